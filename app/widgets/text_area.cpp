/*
 * Keeps a plain-text edit field workable with very large texts and with lines that have no blanks.
 * setText, Paste and insertFromMimeData first ask WithSelectionReplaced whether the result would
 * pass kLargeText; if it would, the whole text goes to ShowLarge, which keeps it in large_ and
 * shows only a summary. Every insertion is bracketed by FitWrapMode calls, so the wrap mode is
 * chosen before the new text is laid out. The textChanged handler empties large_ on any change
 * except the summary write, which showingSummary_ marks.
 */
#include "app/widgets/text_area.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>

#include "app/base/text_bridge.h"
#include "app/widgets/undo_limit.h"

namespace matematika {

TextArea::TextArea(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(name);
  setTabChangesFocus(true);
  LimitUndoHistory(this);
  // Any change but the summary's own ends the large text.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // showingSummary_ is set only while ShowLarge writes its summary; without this check that
    // write would clear the large_ it had just stored.
    if (showingSummary_ || large_.isEmpty()) return;
    large_.clear();
    setProperty("fullText", QVariant());
  });
}

QString TextArea::text() const { return holdsLargeText() ? large_ : toPlainText(); }

std::string TextArea::engineText() const { return ToEngineText(text()); }

void TextArea::setEngineText(const std::string& text) { setText(FromEngineText(text)); }

void TextArea::setText(const QString& text) {
  // A text over kLargeText is never laid out; ShowLarge takes it instead.
  if (text.size() > kLargeText) return ShowLarge(text);
  // The first call checks the old text and the incoming one; the second checks the new document
  // alone, so it returns to word wrap once the long runs are gone.
  FitWrapMode(text);
  setPlainText(text);
  FitWrapMode();
}

QString TextArea::WithSelectionReplaced(const QString& inserted) const {
  // Returning `inserted` makes the caller set it as the whole text, replacing the large text that
  // the summary stands for.
  if (holdsLargeText()) return inserted;  // the summary is no part of the text
  // A null result tells callers to insert normally. For example, 200,000 characters plus 70,000
  // inserted passes 262,144, so the full text is built.
  if (document()->characterCount() + inserted.size() <= kLargeText) return {};
  QString whole = toPlainText();
  const QTextCursor cursor = textCursor();
  whole.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), inserted);
  return whole;
}

void TextArea::Paste(const QString& text) {
  if (const QString whole = WithSelectionReplaced(text); !whole.isNull()) return setText(whole);
  FitWrapMode(text);
  insertPlainText(text);
  FitWrapMode();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) {
    if (const QString whole = WithSelectionReplaced(source->text()); !whole.isNull()) return setText(whole);
    FitWrapMode(source->text());
  }
  QPlainTextEdit::insertFromMimeData(source);
  FitWrapMode();
}

void TextArea::ShowLarge(QString text) {
  // The first lines, each cut short, then how much there is.
  constexpr int kShownLines = 3;
  constexpr qsizetype kShownCharacters = 80;
  QString summary;
  qsizetype start = 0;
  for (int line = 0; line < kShownLines && start < text.size(); ++line) {
    // For "ab\ncd": the first pass ends at 2 and adds "ab\n"; the second finds no newline and ends
    // at 5.
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    const qsizetype length = std::min(end - start, kShownCharacters);
    summary +=
        text.mid(start, length) + (length < end - start ? QStringLiteral(" …\n") : QStringLiteral("\n"));
    start = end + 1;
  }
  // Newlines plus one unless the text ends in one, so "a\nb" and "a\nb\n" both count 2 lines.
  const auto lines = static_cast<Real>(text.count(u'\n') + (text.endsWith(u'\n') ? 0 : 1));
  summary += QStringLiteral("… seluruhnya %1 baris (%2 karakter), terlalu panjang untuk ditampilkan")
                 .arg(Display("%1.0n", lines), Display("%1.0n", static_cast<Real>(text.size())));
  large_ = std::move(text);
  showingSummary_ = true;
  FitWrapMode(summary);
  setPlainText(summary);
  FitWrapMode();
  showingSummary_ = false;
  setProperty("fullText", large_);
}

namespace {

// Whether `text` holds a run of more than kLongLine characters without a
// blank or a line break, which word wrapping cannot break in reasonable time.
bool HasLongRun(QStringView text) {
  qsizetype run = 0;
  for (const QChar c : text) {
    // A run restarts at a blank, tab or newline, or at the paragraph separator QTextDocument uses
    // between blocks.
    run = c == u' ' || c == u'\t' || c == u'\n' || c == QChar::ParagraphSeparator ? 0 : run + 1;
    if (run > kLongLine) return true;
  }
  return false;
}

}  // namespace

void TextArea::FitWrapMode(const QString& coming) {
  bool longRun = HasLongRun(coming);
  for (QTextBlock b = document()->begin(); b.isValid() && !longRun; b = b.next())
    longRun = b.length() - 1 > kLongLine && HasLongRun(b.text());
  const auto mode = longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != mode) setWordWrapMode(mode);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Shift+Enter still starts a new line.
  if (enter && enterTarget_ && !(event->modifiers() & Qt::ShiftModifier)) {
    event->accept();
    enterTarget_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Typing into a large text's summary starts a new text.
  const bool edits = (!event->text().isEmpty() && event->text().front().isPrint()) ||
                     event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                     event->matches(QKeySequence::Cut);
  // Emptying the field first lets the key act on an empty text, and the textChanged handler then
  // drops large_; a read-only field keeps it.
  if (holdsLargeText() && edits && !isReadOnly()) setPlainText(QString());
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace matematika
