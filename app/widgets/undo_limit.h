#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

class QMenu;

// Qt's edit fields keep every edit for undo, without end: a single-line field
// one step per character inserted or removed, a multi-line field the texts it
// replaced. A long session of pastes would grow the program without bound.
// The fields of the screens keep at most kUndoStepLimit steps: past that the
// history is dropped (after the edit, from the event loop, by writing the same
// text anew) and undo starts afresh from the text then shown. A paste of more than kUndoablePasteLength
// characters into a single-line field, or over a selection of more, replaces
// its text as the program writes texts: it cannot be undone, and it leaves no
// steps (and no step storage, which Qt keeps once grown) behind.
namespace matematika {

inline constexpr int kUndoStepLimit = 1024;
inline constexpr int kUndoablePasteLength = 300;

// Bounds the field's undo history and routes its pastes (keyboard, context
// menu, middle button) through PasteInto.
void LimitUndoHistory(QLineEdit* field);
void LimitUndoHistory(QPlainTextEdit* area);

// The field's own context menu, its paste (the action named "edit-paste")
// sent through PasteInto. The caller owns it.
QMenu* FieldContextMenu(QLineEdit* field);

// Pastes `text` into the field as a user's paste does, over its selection,
// cut at its maximum length; a read-only field stays as it is.
void PasteInto(QLineEdit* field, const QString& text);

}  // namespace matematika
