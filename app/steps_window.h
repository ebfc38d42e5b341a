#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

// The window "LANGKAH PERHITUNGAN" (F2): in plain Indonesian text, how the
// last result of a screen was reached. Non-modal; the text can be selected
// and copied. While it is open it follows the screen in front and shows that
// screen's steps anew after every press of its OK.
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
  // While the window is shown: shows the steps of `screen` without raising
  // the window or taking the focus.
  void Follow(const Form* screen);

  // The screen whose steps show (nullptr for none).
  const Form* screen() const { return screen_; }
  // The text shown.
  QString text() const { return text_->toPlainText(); }

  // The steps of the last computation of `screen`, or "Belum ada perhitungan.".
  static QString StepsText(const Form* screen);

 private:
  void Show(const Form* screen);

  QPlainTextEdit* text_;
  const Form* screen_ = nullptr;
};

}  // namespace matematika
