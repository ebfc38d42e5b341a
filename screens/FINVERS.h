#pragma once

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "screens/screen_outcome.h"

// Matrix inverse: the determinant, adjoint and inverse of a 2 x 2 matrix
// (EDA.., EDB.., EDC.., EDD1) and, apart from it, of a 3 x 3 matrix
// (A.., B.., C.., edD).
namespace matematika {

// OK of order 2: EDD1 "%8.2f", then the message for a zero determinant, or the
// adjoint EDB11..EDB22 and the inverse EDC11..EDC22 in "%4.2f".
ScreenOutcome InverseOrder2(const FieldTexts& fields, const Separators& separators);
// OK of order 3: edD "%8.2f", then the message for a zero determinant, or the
// adjoint B11..B33 ("%4.2f", B23 and B33 "%8.2f") and the inverse C11..C33 ("%4.2f").
ScreenOutcome InverseOrder3(const FieldTexts& fields, const Separators& separators);

class TINVERS : public Form {
  Q_OBJECT
 public:
  TINVERS();
  void FormCreate() override;

 private:
  void Button3Click();
  void BTOKClick();
  void Button2Click() { FormCreate(); }
  void Button1Click() { CloseScreen(); }
};

}  // namespace matematika
