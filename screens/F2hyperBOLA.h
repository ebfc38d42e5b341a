#pragma once

#include "screens/conic_form.h"

// The hyperbola (Y - q)^2 / a^2 - (X - p)^2 / b^2 = 1, opening up and down:
// its arms, asymptotes and directrices, and its foci, eccentricity,
// directrices, vertices and asymptotes.
namespace matematika {

// OK: from EDA, EDB, EDP and EDQ. With a = 0 it stops at the eccentricity
// before any field is written; with b = 0 it stops at the asymptotes' slopes,
// after everything else is written.
conic::ConicOutcome HyperbolaIIData(const FieldTexts& fields, const Separators& separators);

class Thyper2 : public ConicForm {
  Q_OBJECT
 public:
  Thyper2();

 private:
  conic::ConicOutcome Compute(const FieldTexts& fields, const Separators& separators) const override {
    return HyperbolaIIData(fields, separators);
  }
};

}  // namespace matematika
