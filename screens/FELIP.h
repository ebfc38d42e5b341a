#pragma once

#include "screens/conic_form.h"

// The ellipse (X - p)^2 / a^2 + (Y - q)^2 / b^2 = 1: its curve, its
// directrices, and its axes, eccentricity, directrices and foci.
namespace matematika {

// OK: from EDA, EDB, EDP and EDQ. The directrix fields of both orientations
// are emptied first. With a = b (a circle, which has no directrices) every
// other data field is emptied too and nothing is drawn, so no earlier
// ellipse's data stand next to the new equation.
conic::ConicOutcome EllipseData(const FieldTexts& fields, const Separators& separators);

class TELIPS : public ConicForm {
  Q_OBJECT
 public:
  TELIPS();

 private:
  conic::ConicOutcome Compute(const FieldTexts& fields, const Separators& separators) const override {
    return EllipseData(fields, separators);
  }
};

}  // namespace matematika
