#pragma once

#include <cmath>
#include <cstdint>

#include "engine/real.h"

// Arithmetic in extended precision whose faults are detected explicitly and
// thrown as ArithmeticFault (or recorded, in the forms that take a
// FaultRecord): division by zero, overflow (a result of ±∞) and invalid
// operation (a NaN result). Underflow and inexact results pass. No
// floating-point traps or fenv state are used.
namespace matematika {

// The first fault of a computation, kept instead of thrown. Each checked
// operation has a form that records its fault here and goes on (its value is
// then of no use); the evaluator runs on these forms, so that a plot's or a
// sum's failing sample costs no exception. The throwing forms below are the
// same rules.
class FaultRecord {
 public:
  void Raise(FaultKind kind) {
    if (!raised_) {
      raised_ = true;
      kind_ = kind;
    }
  }
  bool raised() const { return raised_; }
  FaultKind kind() const { return kind_; }
  void ThrowIfRaised() const {
    if (raised_) ThrowFault(kind_);
  }

 private:
  bool raised_ = false;
  FaultKind kind_ = FaultKind::InvalidOperation;
};

namespace detail {
inline Real Checked(Real r, FaultRecord& fault) {
  if (std::isnan(r)) {
    fault.Raise(FaultKind::InvalidOperation);
  } else if (std::isinf(r)) {
    fault.Raise(FaultKind::Overflow);
  }
  return r;
}
}  // namespace detail

// Runs `operation` (a callable taking a FaultRecord&) and throws the fault it
// recorded: the throwing form of a recording computation.
template <typename Operation>
auto ThrowingRecorded(Operation operation) {
  FaultRecord fault;
  const auto r = operation(fault);
  fault.ThrowIfRaised();
  return r;
}

inline Real Add(Real a, Real b, FaultRecord& fault) { return detail::Checked(a + b, fault); }
inline Real Sub(Real a, Real b, FaultRecord& fault) { return detail::Checked(a - b, fault); }
inline Real Mul(Real a, Real b, FaultRecord& fault) { return detail::Checked(a * b, fault); }

inline Real Div(Real a, Real b, FaultRecord& fault) {
  if (b == 0) {
    fault.Raise(a == 0 || std::isnan(a) ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return 0;
  }
  return detail::Checked(a / b, fault);
}

// Natural logarithm: ln 0 is a division by zero, ln of a negative number invalid.
inline Real Ln(Real a, FaultRecord& fault) {
  if (a == 0) {
    fault.Raise(FaultKind::DivisionByZero);
    return 0;
  }
  if (a < 0 || std::isnan(a)) {
    fault.Raise(FaultKind::InvalidOperation);
    return 0;
  }
  return detail::Checked(std::log(a), fault);
}

inline Real Exp(Real a, FaultRecord& fault) { return detail::Checked(std::exp(a), fault); }

// Sine and cosine of an argument of magnitude 2^63 or more yield 0, as the
// processor's own instructions leave such arguments unreduced.
inline constexpr Real kTrigArgumentLimit = 9223372036854775808.0L;  // 2^63

inline Real Sin(Real a, FaultRecord& fault) {
  if (std::fabs(a) >= kTrigArgumentLimit) return 0;
  return detail::Checked(std::sin(a), fault);
}

inline Real Cos(Real a, FaultRecord& fault) {
  if (std::fabs(a) >= kTrigArgumentLimit) return 0;
  return detail::Checked(std::cos(a), fault);
}

// Square root: of ±0 it is +0, of a negative number an invalid operation.
inline Real Sqrt(Real a, FaultRecord& fault) {
  if (a == 0) return 0;
  if (a < 0 || std::isnan(a)) {
    fault.Raise(FaultKind::InvalidOperation);
    return 0;
  }
  return detail::Checked(std::sqrt(a), fault);
}

// Rounds to a double (53-bit mantissa, to nearest); beyond the double range
// this is an overflow.
inline double ToDouble(Real a, FaultRecord& fault) {
  if (std::isnan(a)) {
    fault.Raise(FaultKind::InvalidOperation);
    return 0;
  }
  const double d = static_cast<double>(a);
  if (std::isinf(d)) fault.Raise(FaultKind::Overflow);
  return d;
}

inline Real Add(Real a, Real b) {
  return ThrowingRecorded([&](FaultRecord& f) { return Add(a, b, f); });
}
inline Real Sub(Real a, Real b) {
  return ThrowingRecorded([&](FaultRecord& f) { return Sub(a, b, f); });
}
inline Real Mul(Real a, Real b) {
  return ThrowingRecorded([&](FaultRecord& f) { return Mul(a, b, f); });
}
inline Real Div(Real a, Real b) {
  return ThrowingRecorded([&](FaultRecord& f) { return Div(a, b, f); });
}
inline Real Ln(Real a) {
  return ThrowingRecorded([&](FaultRecord& f) { return Ln(a, f); });
}
inline Real Exp(Real a) {
  return ThrowingRecorded([&](FaultRecord& f) { return Exp(a, f); });
}
inline Real Sin(Real a) {
  return ThrowingRecorded([&](FaultRecord& f) { return Sin(a, f); });
}
inline Real Cos(Real a) {
  return ThrowingRecorded([&](FaultRecord& f) { return Cos(a, f); });
}
inline Real Sqrt(Real a) {
  return ThrowingRecorded([&](FaultRecord& f) { return Sqrt(a, f); });
}
inline double ToDouble(Real a) {
  return ThrowingRecorded([&](FaultRecord& f) { return ToDouble(a, f); });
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
