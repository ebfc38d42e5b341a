#pragma once

#include <cmath>
#include <cstdint>

#include "engine/real.h"

// Arithmetic in extended precision whose faults are detected explicitly and
// thrown as ArithmeticFault: division by zero, overflow (a result of ±∞) and
// invalid operation (a NaN result). Underflow and inexact results pass.
// No floating-point traps or fenv state are used.
namespace matematika {

namespace detail {
inline Real Checked(Real r) {
  if (std::isnan(r)) ThrowFault(FaultKind::InvalidOperation);
  if (std::isinf(r)) ThrowFault(FaultKind::Overflow);
  return r;
}
}  // namespace detail

inline Real Add(Real a, Real b) { return detail::Checked(a + b); }
inline Real Sub(Real a, Real b) { return detail::Checked(a - b); }
inline Real Mul(Real a, Real b) { return detail::Checked(a * b); }

inline Real Div(Real a, Real b) {
  if (b == 0) {
    ThrowFault(a == 0 || std::isnan(a) ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
  }
  return detail::Checked(a / b);
}

// Natural logarithm: ln 0 is a division by zero, ln of a negative number invalid.
inline Real Ln(Real a) {
  if (a == 0) ThrowFault(FaultKind::DivisionByZero);
  if (a < 0 || std::isnan(a)) ThrowFault(FaultKind::InvalidOperation);
  return detail::Checked(std::log(a));
}

inline Real Exp(Real a) { return detail::Checked(std::exp(a)); }

// Sine and cosine of an argument of magnitude 2^63 or more yield 0, as the
// processor's own instructions leave such arguments unreduced.
inline constexpr Real kTrigArgumentLimit = 9223372036854775808.0L;  // 2^63

inline Real Sin(Real a) {
  if (std::fabs(a) >= kTrigArgumentLimit) return 0;
  return detail::Checked(std::sin(a));
}

inline Real Cos(Real a) {
  if (std::fabs(a) >= kTrigArgumentLimit) return 0;
  return detail::Checked(std::cos(a));
}

// Square root: of ±0 it is +0, of a negative number an invalid operation.
inline Real Sqrt(Real a) {
  if (a == 0) return 0;
  if (a < 0 || std::isnan(a)) ThrowFault(FaultKind::InvalidOperation);
  return detail::Checked(std::sqrt(a));
}

// Rounds to a double (53-bit mantissa, to nearest); beyond the double range
// this is an overflow.
inline double ToDouble(Real a) {
  if (std::isnan(a)) ThrowFault(FaultKind::InvalidOperation);
  const double d = static_cast<double>(a);
  if (std::isinf(d)) ThrowFault(FaultKind::Overflow);
  return d;
}

// Rounds toward zero to a 64-bit integer; outside that range an invalid operation.
inline std::int64_t Trunc(Real a) {
  const Real t = std::trunc(a);
  if (!(t >= -kTrigArgumentLimit && t < kTrigArgumentLimit)) {
    ThrowFault(FaultKind::InvalidOperation);
  }
  return static_cast<std::int64_t>(t);
}

}  // namespace matematika
