#pragma once

#include "screens/conic_form.h"

// The parabola (X - a)^2 = 4p (Y - b), opening up (p > 0) or down (p < 0):
// its curve and directrix, and its focus, directrix, vertex and axis.
namespace matematika {

// OK: from EDA, EDB and EDP, signs kept. With p = 0 every sample faults and
// only the directrix is drawn; the data are still written.
conic::ConicOutcome ParabolaIIData(const FieldTexts& fields, const Separators& separators);

class TPARA2 : public ConicForm {
  Q_OBJECT
 public:
  TPARA2();

 private:
  conic::ConicOutcome Compute(const FieldTexts& fields, const Separators& separators) const override {
    return ParabolaIIData(fields, separators);
  }
};

}  // namespace matematika
