#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <string>

// A multi-line edit field, for texts of many values: data lists and tables of
// classes typed or pasted one a line, and read-only lists of results. Like the
// single-line field it is named by its objectName, moves engine texts
// (one byte a character) and can move the focus on Enter.
//
// Lines wrap at blanks, as usual, so that no number is cut in two, but
// anywhere while the text holds more than kLongLine characters without a
// blank: Qt's search for a blank in a line without one grows with the square
// of its length, and a pasted line of 100,000 such characters would hold the
// window for half a minute. A paste or a text the
// program writes sets the mode before the text is laid out.
//
// A text longer than kLargeText characters (a data file of a million values)
// is kept beside the field and not laid out at all: the field shows its first
// lines and a summary line instead, and every edit, paste or text the program
// writes replaces the whole text. text() and engineText() give the whole text;
// so does the property "fullText", which the copied report reads.
namespace matematika {

inline constexpr qsizetype kLongLine = 2000;
inline constexpr qsizetype kLargeText = 256 * 1024;

class TextArea : public QPlainTextEdit {
  Q_OBJECT
 public:
  TextArea(const QString& name, QWidget* parent);

  // Enter gives the focus to `next` instead of starting a new line; pasted
  // line breaks stay. Without a target Enter starts a new line.
  void setEnterTarget(QWidget* next) { enterTarget_ = next; }

  // The whole text, also when it is too large to be shown.
  QString text() const;
  std::string engineText() const;
  void setEngineText(const std::string& text);
  // Sets the whole text; a large one shows as a summary.
  void setText(const QString& text);
  // Whether the field holds a text too large to show.
  bool holdsLargeText() const { return !large_.isEmpty(); }

  // Pastes `text` over the selection, or at the cursor.
  void Paste(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Wraps anywhere when the text, or `coming`, has a long run without a
  // blank; at blanks otherwise.
  void FitWrapMode(const QString& coming = {});
  // Keeps `text` beside the field and shows its summary.
  void ShowLarge(QString text);
  // The text with the selection replaced by `inserted`.
  QString WithSelectionReplaced(const QString& inserted) const;

  QWidget* enterTarget_ = nullptr;
  QString large_;  // the whole text while the field shows its summary
  bool showingSummary_ = false;
};

}  // namespace matematika
