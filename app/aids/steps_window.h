#pragma once

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

// The window "LANGKAH PERHITUNGAN" (F2): in plain Indonesian text, how the
// last result of a screen was reached. Non-modal; the text can be selected
// and copied. While it is open it follows the screen in front and shows that
// screen's steps anew after every press of its OK. The steps open with the
// mathematics; the check box "tampilkan rincian" (off at first, kept while
// the program runs) adds the program's own detail of the same run under
// the heading "RINCIAN PERHITUNGAN PROGRAM".
namespace matematika {

class Form;

inline constexpr const char* kNoStepsText = "Belum ada perhitungan.";
inline constexpr const char* kDetailHeading = "RINCIAN PERHITUNGAN PROGRAM";

// The steps of the last computation of `screen`: its mathematics, and with
// `withDetail` the program's detail under its heading where the screen keeps
// one; "Belum ada perhitungan." before the first (or for nullptr).
QString StepsTextOf(const Form* screen, bool withDetail);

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

  // Whether the check box "tampilkan rincian" is on; setting it shows the
  // steps anew.
  bool detailShown() const { return detail_->isChecked(); }
  void SetDetailShown(bool shown) { detail_->setChecked(shown); }

 private:
  void Show(const Form* screen);

  QPlainTextEdit* text_;
  QCheckBox* detail_;
  const Form* screen_ = nullptr;
};

}  // namespace matematika
