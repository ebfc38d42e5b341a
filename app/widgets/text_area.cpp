#include "app/widgets/text_area.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include "app/base/text_bridge.h"
#include "app/widgets/undo_limit.h"

namespace matematika {

TextArea::TextArea(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(name);
  setTabChangesFocus(true);
  LimitUndoHistory(this);
}

std::string TextArea::engineText() const { return ToEngineText(toPlainText()); }

void TextArea::setEngineText(const std::string& text) {
  const QString shown = FromEngineText(text);
  FitWrapMode(shown);
  setPlainText(shown);
  FitWrapMode();
}

void TextArea::Paste(const QString& text) {
  FitWrapMode(text);
  insertPlainText(text);
  FitWrapMode();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) FitWrapMode(source->text());
  QPlainTextEdit::insertFromMimeData(source);
  FitWrapMode();
}

namespace {

bool HasLongLine(const QString& text) {
  qsizetype start = 0;
  for (qsizetype end; (end = text.indexOf(u'\n', start)) >= 0; start = end + 1)
    if (end - start > kLongLine) return true;
  return text.size() - start > kLongLine;
}

}  // namespace

void TextArea::FitWrapMode(const QString& coming) {
  bool longLine = HasLongLine(coming);
  for (QTextBlock b = document()->begin(); b.isValid() && !longLine; b = b.next())
    longLine = b.length() - 1 > kLongLine;  // without its line break
  const auto mode = longLine ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != mode) setWordWrapMode(mode);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && enterTarget_ && !(event->modifiers() & Qt::ShiftModifier)) {
    event->accept();
    enterTarget_->setFocus(Qt::OtherFocusReason);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace matematika
