/*
 * Checks the checked arithmetic functions: which inputs throw an ArithmeticFault of which kind,
 * the message each kind carries, and which edge inputs return a result quietly instead. FaultKinds
 * runs a table of named operations that must each throw, and QuietResults fixes the results at
 * zero, on underflow and at the 2^63 limits.
 */
#include "engine/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace matematika {
namespace {

constexpr Real kMax = std::numeric_limits<Real>::max();

struct FaultCase {
  const char* name;
  std::function<void()> operation;
  FaultKind kind;
};

TEST(CheckedArithmetic, FaultKinds) {
  // 0/0 is InvalidOperation while a nonzero number over zero is DivisionByZero; ln of either
  // signed zero counts as division by zero, and Trunc faults just past the int64 range on both
  // sides.
  const FaultCase cases[] = {
      {"1/0", [] { Div(1, 0); }, FaultKind::DivisionByZero},
      {"-1/0", [] { Div(-1, 0); }, FaultKind::DivisionByZero},
      {"0/0", [] { Div(0, 0); }, FaultKind::InvalidOperation},
      {"ln 0", [] { Ln(0); }, FaultKind::DivisionByZero},
      {"ln -0", [] { Ln(-0.0L); }, FaultKind::DivisionByZero},
      {"ln -1", [] { Ln(-1); }, FaultKind::InvalidOperation},
      {"max+max", [] { Add(kMax, kMax); }, FaultKind::Overflow},
      {"-max-max", [] { Sub(-kMax, kMax); }, FaultKind::Overflow},
      {"max*2", [] { Mul(kMax, 2); }, FaultKind::Overflow},
      {"max/0.5", [] { Div(kMax, 0.5L); }, FaultKind::Overflow},
      {"e^20000", [] { Exp(20000); }, FaultKind::Overflow},
      {"sqrt -1", [] { Sqrt(-1); }, FaultKind::InvalidOperation},
      {"double of 1e309", [] { ToDouble(1e309L); }, FaultKind::Overflow},
      {"trunc 2^63", [] { Trunc(9223372036854775808.0L); }, FaultKind::InvalidOperation},
      {"trunc -2^63-1", [] { Trunc(-9223372036854775809.0L); }, FaultKind::InvalidOperation},
  };
  for (const auto& c : cases) {
    try {
      c.operation();
      // Reached only when the operation returned, so every case must throw; the name shows which
      // one did not.
      ADD_FAILURE() << c.name << " did not fault";
    } catch (const ArithmeticFault& fault) {
      EXPECT_EQ(fault.kind(), c.kind) << c.name;
    }
  }
}

TEST(CheckedArithmetic, FaultTexts) {
  EXPECT_STREQ(ArithmeticFault(FaultKind::DivisionByZero).what(), "Floating point division by zero");
  EXPECT_STREQ(ArithmeticFault(FaultKind::Overflow).what(), "Floating point overflow");
  EXPECT_STREQ(ArithmeticFault(FaultKind::InvalidOperation).what(), "Invalid floating point operation");
}

TEST(CheckedArithmetic, QuietResults) {
  EXPECT_EQ(Sqrt(0), 0);
  EXPECT_EQ(Sqrt(-0.0L), 0);
  EXPECT_FALSE(std::signbit(Sqrt(-0.0L)));
  EXPECT_EQ(Sqrt(9), 3);
  // Underflow passes silently.
  EXPECT_EQ(Exp(-20000), 0);
  EXPECT_EQ(Mul(1e-4000L, 1e-4000L), 0);
  // Sine and cosine give 0 from 2^63 up.
  EXPECT_EQ(Sin(9223372036854775808.0L), 0);
  EXPECT_EQ(Cos(-9223372036854775808.0L), 0);
  EXPECT_NE(Sin(9223372036854775807.0L), 0);
  // Trunc rounds toward zero: -2.9 gives -2.
  EXPECT_EQ(Trunc(-2.9L), -2);
  EXPECT_EQ(Trunc(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Trunc(9223372036854775807.5L), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ToDouble(0.1L), 0.1);
  // The tolerance of 1e-18 is below the spacing of doubles near 3, so the quotient must convert to
  // exactly 3.0.
  EXPECT_NEAR(static_cast<double>(Div(Ln(1000), Ln(10))), 3.0, 1e-18);
}

}  // namespace
}  // namespace matematika
