#pragma once

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "screens/screen_outcome.h"

// Linear systems by Cramer's rule: a1 X + b1 Y = c1, a2 X + b2 Y = c2 (ED1..)
// and, apart from it, ai X + bi Y + ci Z = di for i = 1, 2, 3 (ED2..).
namespace matematika {

// OK of the two-unknown group: ED1X and ED1Y blanked, then the message for a
// zero determinant or X and Y in "%5.2n".
ScreenOutcome LinearSystem2(const FieldTexts& fields, const Separators& separators);
// OK of the three-unknown group: the seven results blanked, then the message
// for a zero determinant or X, Y, Z, D, Dx, Dy, Dz in "%5.2n".
ScreenOutcome LinearSystem3(const FieldTexts& fields, const Separators& separators);

class TLINEAR : public Form {
  Q_OBJECT
 public:
  TLINEAR();
  void FormCreate() override;

 private:
  void BT1Click();
  void Button1Click();
  void Button2Click() { FormCreate(); }
  void btselesaiClick() { CloseScreen(); }
};

}  // namespace matematika
