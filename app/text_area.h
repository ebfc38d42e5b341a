#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <string>

// A multi-line edit field, for texts of many values: data lists and tables of
// classes typed or pasted one a line, and read-only lists of results. Like the
// single-line field it is named by its objectName, moves engine texts
// (one byte a character) and can move the focus on Enter.
namespace matematika {

class TextArea : public QPlainTextEdit {
  Q_OBJECT
 public:
  TextArea(const QString& name, QWidget* parent);

  // Enter gives the focus to `next` instead of starting a new line; pasted
  // line breaks stay. Without a target Enter starts a new line.
  void setEnterTarget(QWidget* next) { enterTarget_ = next; }

  std::string engineText() const;
  void setEngineText(const std::string& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* enterTarget_ = nullptr;
};

}  // namespace matematika
