#pragma once

#include <exception>

namespace matematika {

// Extended precision: x86-64 long double, 64-bit mantissa and 15-bit exponent.
using Real = long double;

static_assert(sizeof(Real) >= 10, "Real must be the x87 extended type");

enum class FaultKind { DivisionByZero, Overflow, InvalidOperation };

// The platform's texts for the three arithmetic faults, without a full stop.
const char* FaultText(FaultKind kind) noexcept;

// The one fault type of all checked arithmetic. Screens let it reach the
// handler guard, which shows the general error box; the limit and tangent
// retries and the per-sample catches of the plots catch it.
class ArithmeticFault : public std::exception {
 public:
  explicit ArithmeticFault(FaultKind kind) noexcept : kind_(kind) {}
  FaultKind kind() const noexcept { return kind_; }
  const char* what() const noexcept override { return FaultText(kind_); }

 private:
  FaultKind kind_;
};

[[noreturn]] void ThrowFault(FaultKind kind);

}  // namespace matematika
