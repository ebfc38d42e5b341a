#pragma once

#include "screens/conic_form.h"

// The hyperbola (X - p)^2 / a^2 - (Y - q)^2 / b^2 = 1, opening left and right:
// its arms, asymptotes and directrices, and its foci, eccentricity,
// directrices, vertices and asymptotes.
namespace matematika {

// OK: from EDA, EDB, EDP and EDQ. With a = 0 it stops at the eccentricity
// (a division by zero, or 0 / 0 when b = 0 too) before any field is written.
conic::ConicOutcome HyperbolaIData(const FieldTexts& fields, const Separators& separators);

class THYPER1 : public ConicForm {
  Q_OBJECT
 public:
  THYPER1();

 private:
  conic::ConicOutcome Compute(const FieldTexts& fields, const Separators& separators) const override {
    return HyperbolaIData(fields, separators);
  }
};

}  // namespace matematika
