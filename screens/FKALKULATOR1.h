#pragma once

#include <QLabel>

#include "app/widgets/form.h"
#include "engine/evaluator.h"
#include "engine/run_control.h"
#include "screens/screen_outcome.h"

// The calculator: the value of a formula in x at one x, with four decimals,
// and the legend of the formula language's symbols.
namespace matematika {

// OK on the calculator, from the texts of EDX and EDFUNGSI: the text for
// edhasil1 ("tak hingga", "- tak hingga" or the value with four decimals in
// 20 characters), or the evaluator's message, or the fault that ended it. A
// cancelled control ends it with an empty outcome.
ScreenOutcome FunctionValue(const FieldTexts& fields, AngleUnit unit, const RunControl* control = nullptr);

class TFRKALKULATOR : public Form {
  Q_OBJECT
 public:
  TFRKALKULATOR();

 private:
  void JALANKANClick();
  void Button1Click();
  void EDXExit();

  EditField* EDX;
  EditField* EDFUNGSI;
  EditField* edhasil1;
  QLabel* satuan;
};

}  // namespace matematika
