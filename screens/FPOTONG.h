#pragma once

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "screens/screen_outcome.h"

// Crossing points of F1(X) = a1X^2 + b1X + c1 and F2(X) = a2X^2 + b2X + c2,
// either of which may be linear.
namespace matematika {

// OK: the four results emptied, then a message, or X1 and Y1 of the one
// crossing point, or X1, X2 and then Y1 (on F1), Y2 (on F2) of two, in "%5.2n".
ScreenOutcome CrossingPoints(const FieldTexts& fields, const Separators& separators);

class TFORMPOTONG : public Form {
  Q_OBJECT
 public:
  TFORMPOTONG();

 private:
  void Button1Click();
  void btselesaiClick() { CloseScreen(); }
};

}  // namespace matematika
