#pragma once

#include <vector>

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "engine/sample_sum.h"
#include "screens/screen_outcome.h"

// What the area and definite-integral screens share: their controls, and OK,
// which sums f over the interval with SampleSum, in absolute mode on the area
// screen and with the sign of f kept on the integral screen.
namespace matematika {

// OK on the area (absolute) or integral (signed) screen, from the texts of
// EDX, EDX1 and EDFUNGSI: the text for EDHASIL, or a message, or the fault of
// a bound or a sample. A cancelled control ends it with an empty outcome.
ScreenOutcome AreaOrIntegral(const FieldTexts& fields, SumMode mode, const Separators& separators,
                             RunControl* control = nullptr);

// The controls and the OK of the area and integral screens; they differ in
// their captions and in the mode of the sum.
class SumScreen : public Form {
  Q_OBJECT
 public:
  struct Captions {
    QString formName, caption, title, resultLabel;
    std::vector<QString> hint;  // labels side by side on one line
  };
  SumScreen(const Captions& captions, SumMode mode);

 private:
  void JALANKANClick();

  SumMode mode_;
  EditField* EDX;
  EditField* EDX1;
  EditField* EDFUNGSI;
  EditField* EDHASIL;
};

}  // namespace matematika
