#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

// The window "LANGKAH PERHITUNGAN" (F2): in plain Indonesian text, how the
// last result of a screen was reached. Non-modal; the text can be selected
// and copied.
namespace matematika {

class Form;

inline constexpr const char* kNoStepsText = "Belum ada perhitungan.";

class StepsWindow : public QWidget {
  Q_OBJECT
 public:
  StepsWindow();

  // Shows the steps of `screen` (nullptr when no calculator screen is open)
  // and brings the window to the front.
  void ShowFor(const Form* screen);

  // The text shown.
  QString text() const { return text_->toPlainText(); }

 private:
  // The steps of the last computation of `screen`. The worked steps of each
  // screen are filled in here; until a screen keeps its steps, it has none.
  static QString StepsText(const Form* screen);

  QPlainTextEdit* text_;
};

}  // namespace matematika
