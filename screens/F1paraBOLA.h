#pragma once

#include "screens/conic_form.h"

// The parabola (Y - b)^2 = 4p (X - a), opening to the right (p > 0) or to the
// left (p < 0): its curve and directrix, and its focus, directrix and vertex.
namespace matematika {

// OK: from EDA, EDB and EDP, signs kept.
conic::ConicOutcome ParabolaIData(const FieldTexts& fields, const Separators& separators);

class TPARA1 : public ConicForm {
  Q_OBJECT
 public:
  TPARA1();

 private:
  conic::ConicOutcome Compute(const FieldTexts& fields, const Separators& separators) const override {
    return ParabolaIData(fields, separators);
  }
};

}  // namespace matematika
