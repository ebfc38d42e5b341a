#pragma once

#include <exception>
#include <limits>

namespace matematika {

// Extended precision: x86-64 long double, 64-bit mantissa and 15-bit exponent.
using Real = long double;

// The number texts' digits follow from the exact rounding of this format, so
// any other long double would show other digits: refuse to build on it.
static_assert(std::numeric_limits<Real>::digits == 64 && std::numeric_limits<Real>::max_exponent == 16384 &&
                  std::numeric_limits<Real>::radix == 2,
              "matematika's engine needs long double to be the x87 80-bit extended format (64-bit mantissa, "
              "15-bit exponent), as GCC and Clang on x86-64 Linux and mingw-w64 make it; on this platform "
              "it is another format, and the number texts would not be the same digit for digit");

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
