#pragma once

#include "screens/conic_form.h"

// The circle (X - a)^2 + (Y - b)^2 = r^2, the plane section of a sphere: it
// is drawn, nothing is reported.
namespace matematika {

// OK: from EDA, EDB and EDP (r; only r^2 counts).
conic::ConicOutcome SphereData(const FieldTexts& fields, const Separators& separators);

class TBOLA : public ConicForm {
  Q_OBJECT
 public:
  TBOLA();

 private:
  conic::ConicOutcome Compute(const FieldTexts& fields, const Separators& separators) const override {
    return SphereData(fields, separators);
  }
};

}  // namespace matematika
