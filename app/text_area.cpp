/*
 * Sets up the multi-line field so Tab leaves it and its undo history is limited, moves its text to
 * and from engine text, and turns Enter into a focus move when a target is set.
 */
#include "app/text_area.h"

#include <QKeyEvent>

#include "app/text_bridge.h"
#include "app/undo_limit.h"

namespace matematika {

TextArea::TextArea(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(name);
  setTabChangesFocus(true);
  LimitUndoHistory(this);
}

std::string TextArea::engineText() const { return ToEngineText(toPlainText()); }

void TextArea::setEngineText(const std::string& text) { setPlainText(FromEngineText(text)); }

void TextArea::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Shift+Enter falls through to the base class and still starts a new line.
  if (enter && enterTarget_ && !(event->modifiers() & Qt::ShiftModifier)) {
    event->accept();
    enterTarget_->setFocus(Qt::OtherFocusReason);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace matematika
