#include "app/widgets/undo_limit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <algorithm>
#include <functional>

namespace matematika {

namespace {

const QString kLimitName = QStringLiteral("matematika_undo_limit");

// Counts the undo steps a field has gathered since its history was last
// dropped, and drops it once they pass the limit. The drop waits for the
// event loop, so that it never runs inside the edit that passed the limit.
class UndoLimit : public QObject {
 public:
  UndoLimit(QObject* field, std::function<void()> drop) : QObject(field), drop_(std::move(drop)) {
    setObjectName(kLimitName);
  }

  void Add(qsizetype steps) {
    // The drop writes the text anew, which the field reports as an edit as
    // long as the text itself; counted, it would arm the next drop, and the
    // next, without end once the text is past half the limit.
    if (dropping_) return;
    steps_ += std::min<qsizetype>(steps, kUndoStepLimit + 1);
    if (steps_ <= kUndoStepLimit || pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          pending_ = false;
          steps_ = 0;
          dropping_ = true;
          drop_();
          dropping_ = false;
        },
        Qt::QueuedConnection);
  }

  void Reset() { steps_ = 0; }

 private:
  std::function<void()> drop_;
  qsizetype steps_ = 0;
  bool pending_ = false;
  bool dropping_ = false;
};

// The characters one edit took out of `before` and put into `after`: one
// edit replaces one stretch, between the common start and the common end.
qsizetype ChangedCharacters(const QString& before, const QString& after) {
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype start = 0;
  while (start < shorter && before[start] == after[start]) ++start;
  qsizetype end = 0;
  while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) ++end;
  return (before.size() - start - end) + (after.size() - start - end);
}

// Writing the text anew clears a single-line field's history; the cursor and
// the selection stay where they were.
void DropLineHistory(QLineEdit* field) {
  const int cursor = field->cursorPosition();
  const int start = field->selectionStart();
  const int length = field->selectionLength();
  field->setText(field->text());
  if (length == 0) {
    field->setCursorPosition(cursor);
  } else if (cursor == start) {
    field->setSelection(start + length, -length);
  } else {
    field->setSelection(start, length);
  }
}

// Writing the text anew is also what frees a multi-line field's history: the
// document keeps the texts its edits removed until then, even after its undo
// stack is cleared. Cursor, selection and scroll position stay, and the
// field's own signals keep quiet, as the text is the same.
void DropAreaHistory(QPlainTextEdit* area) {
  const QTextCursor before = area->textCursor();
  const int anchor = before.anchor();
  const int position = before.position();
  const int scroll = area->verticalScrollBar()->value();
  const QSignalBlocker quiet(area);
  area->setPlainText(area->toPlainText());
  QTextCursor after = area->textCursor();
  after.setPosition(anchor);
  after.setPosition(position, QTextCursor::KeepAnchor);
  area->setTextCursor(after);
  area->verticalScrollBar()->setValue(scroll);
}

// Sends the single-line field's pastes through PasteInto.
class PasteRoute : public QObject {
 public:
  explicit PasteRoute(QLineEdit* field) : QObject(field), field_(field) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != field_) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        PasteInto(field_, QGuiApplication::clipboard()->text());
        return true;
      case QEvent::ContextMenu:
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      case QEvent::MouseButtonRelease:
        // The middle button pastes the selection where the platform has one.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() || field_->isReadOnly()) {
          return false;
        }
        field_->deselect();
        PasteInto(field_, QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
      default:
        return false;
    }
  }

 private:
  void ShowContextMenu(const QPoint& at) {
    QMenu* menu = FieldContextMenu(field_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
  }

  QLineEdit* field_;
};

}  // namespace

void LimitUndoHistory(QLineEdit* field) {
  auto* limit = new UndoLimit(field, [field] { DropLineHistory(field); });
  // textEdited (an edit of the user's) comes before textChanged (any change),
  // so `before` still holds the text the edit started from.
  auto before = std::make_shared<QString>(field->text());
  QObject::connect(field, &QLineEdit::textEdited, limit, [limit, before](const QString& text) {
    limit->Add(ChangedCharacters(*before, text) + 1);
  });
  QObject::connect(field, &QLineEdit::textChanged, limit, [before](const QString& text) { *before = text; });
  field->installEventFilter(new PasteRoute(field));
}

void LimitUndoHistory(QPlainTextEdit* area) {
  auto* limit = new UndoLimit(area, [area] { DropAreaHistory(area); });
  QObject::connect(area->document(), &QTextDocument::contentsChange, limit,
                   [limit](int, int removed, int added) { limit->Add(qsizetype(removed) + added + 1); });
}

QMenu* FieldContextMenu(QLineEdit* field) {
  QMenu* menu = field->createStandardContextMenu();
  // The paste action is the one that calls the field's paste() (connected
  // by name, through triggered() or triggered(bool)).
  for (QAction* action : menu->actions()) {
    const bool byName = QObject::disconnect(action, SIGNAL(triggered()), field, SLOT(paste()));
    if (!byName && !QObject::disconnect(action, &QAction::triggered, field, &QLineEdit::paste)) continue;
    action->setObjectName(QStringLiteral("edit-paste"));
    QObject::connect(action, &QAction::triggered, field,
                     [field] { PasteInto(field, QGuiApplication::clipboard()->text()); });
  }
  return menu;
}

void PasteInto(QLineEdit* field, const QString& text) {
  if (field->isReadOnly()) return;
  // Replacing a long selection is as costly as a long paste: the history
  // keeps one step per character removed, and its storage stays.
  if (text.size() <= kUndoablePasteLength && field->selectionLength() <= kUndoablePasteLength) {
    field->insert(text);
    return;
  }
  // Over the selection, or at the cursor; cut where the field is full.
  const bool selected = field->hasSelectedText();
  const qsizetype start = selected ? field->selectionStart() : field->cursorPosition();
  const qsizetype removed = selected ? field->selectionLength() : 0;
  QString result = field->text();
  const qsizetype room = std::max<qsizetype>(0, field->maxLength() - (result.size() - removed));
  const QString inserted = text.left(room);
  result.replace(start, removed, inserted);
  field->setText(result);
  field->setCursorPosition(int(start + inserted.size()));
  if (auto* limit = field->findChild<QObject*>(kLimitName, Qt::FindDirectChildrenOnly))
    static_cast<UndoLimit*>(limit)->Reset();
}

}  // namespace matematika
