#pragma once

#include "engine/checked_arithmetic.h"
#include "engine/real.h"

namespace matematika {

// The 3 x 3 determinant with columns p, q and r by the rule of Sarrus: six
// products of three factors taken left to right, summed left to right as
// p1q2r3 + p2q3r1 + p3q1r2 - p1q3r2 - p2q1r3 - p3q2r1, in extended precision.
inline Real Sarrus(const Real p[3], const Real q[3], const Real r[3]) {
  const auto term = [](Real a, Real b, Real c) { return Mul(Mul(a, b), c); };
  Real sum = Add(term(p[0], q[1], r[2]), term(p[1], q[2], r[0]));
  sum = Add(sum, term(p[2], q[0], r[1]));
  sum = Sub(sum, term(p[0], q[2], r[1]));
  sum = Sub(sum, term(p[1], q[0], r[2]));
  return Sub(sum, term(p[2], q[1], r[0]));
}

}  // namespace matematika
