#pragma once

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "screens/screen_outcome.h"

// Roots of F(X) = aX^2 + bX + c: the roots (numbers when real, a formula text
// when complex), their sum and product, the axis of symmetry and the extreme value.
namespace matematika {

// OK: the six results blanked, then the message for a = 0, or the roots
// EDX1 and EDX2 followed by EDJUMLAH, EDKALI, EdSIMETRI and EDMAXI.
ScreenOutcome QuadraticRoots(const FieldTexts& fields, const Separators& separators);

class TFORMAKAR : public Form {
  Q_OBJECT
 public:
  TFORMAKAR();

 private:
  void Button1Click();
  void btselesaiClick() { CloseScreen(); }
  void Button2Click() { CloseScreen(); }
};

}  // namespace matematika
