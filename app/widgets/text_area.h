#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <string>

// A multi-line edit field, for texts of many values: data lists and tables of
// classes typed or pasted one a line, and read-only lists of results. Like the
// single-line field it is named by its objectName, moves engine texts
// (one byte a character) and can move the focus on Enter.
//
// Lines wrap at blanks, as usual, but anywhere while a line of the text is
// longer than kLongLine characters: Qt's search for a blank in a line without
// one grows with the square of its length, and a pasted line of 100,000
// characters would hold the window for half a minute. A paste or a text the
// program writes sets the mode before the text is laid out.
namespace matematika {

inline constexpr qsizetype kLongLine = 2000;

class TextArea : public QPlainTextEdit {
  Q_OBJECT
 public:
  TextArea(const QString& name, QWidget* parent);

  // Enter gives the focus to `next` instead of starting a new line; pasted
  // line breaks stay. Without a target Enter starts a new line.
  void setEnterTarget(QWidget* next) { enterTarget_ = next; }

  std::string engineText() const;
  void setEngineText(const std::string& text);

  // Pastes `text` over the selection, or at the cursor.
  void Paste(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Wraps anywhere when the text, or `coming`, has a long line; at blanks
  // otherwise.
  void FitWrapMode(const QString& coming = {});

  QWidget* enterTarget_ = nullptr;
};

}  // namespace matematika
