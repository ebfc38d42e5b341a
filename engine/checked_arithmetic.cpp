/*
 * Gives each fault kind its message text and throws a fault as ArithmeticFault.
 */
#include "engine/checked_arithmetic.h"

namespace matematika {

const char* FaultText(FaultKind kind) noexcept {
  switch (kind) {
    case FaultKind::DivisionByZero:
      return "Floating point division by zero";
    case FaultKind::Overflow:
      return "Floating point overflow";
    case FaultKind::InvalidOperation:
      return "Invalid floating point operation";
  }
  // Reached only by a value outside the three enumerators.
  return "Invalid floating point operation";
}

void ThrowFault(FaultKind kind) { throw ArithmeticFault(kind); }

}  // namespace matematika
