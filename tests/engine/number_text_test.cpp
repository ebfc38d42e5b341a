/*
 * Pins FixedText and ParseNumber to literal expected results: fixed-form texts at a given width
 * and number of decimals, the exponent form for large magnitudes, the caps on width and decimals,
 * and the faults on infinity and NaN. ParseNumberAt is checked both for the value it reads and for
 * the failure position it reports. ParseNumber is checked for correct rounding, overflow and
 * underflow, and for reading FixedText's own texts back. The tests share no state.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/checked_arithmetic.h"

namespace matematika {
namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(FixedText, FixedForm) {
  // Width is a minimum: 3.14159… at width 20 with 30 decimals gives 32 characters and no blanks,
  // while 1/3 at width 120 gives a 32-character text behind 88 blanks.
  struct Case {
    Real v;
    int width, decimals;
    std::string text;
  } cases[] = {
      {3.141592653589793L, 20, 30, "3.141592653589793000000000000000"},
      {1.0L / 3, 120, 30, Blanks(88) + "0.333333333333333330000000000000"},
      {12, 30, 20, "       12.00000000000000000000"},
      {99, 30, 20, "       99.00000000000000000000"},
      {5, 20, 4, Blanks(14) + "5.0000"},
      {-5, 20, 4, Blanks(13) + "-5.0000"},
      {-1.0L / 3, 20, 10, "       -0.3333333333"},
      {0.00005L, 20, 4, Blanks(14) + "0.0001"},
      {-0.00001L, 0, 4, "-0.0000"},
      {-0.0L, 0, 4, "-0.0000"},
      {0, 0, 0, "0"},
      {1e-18L, 20, 30, "0.000000000000000000000000000000"},
      {1e-12L, 20, 30, "0.000000000001000000000000000000"},
      {9.996L, 0, 2, "10.00"},
      {0.999L, 0, 2, "1.00"},
      {1e36L, 20, 4, "1000000000000000000000000000000000000.0000"},
      {123456789.125L, 0, 2, "123456789.13"},
      {2.5L, 0, 0, "3"},
      {1 + 1e-14L, 20, 15, "   1.000000000000010"},
      // From 10 to 16 the scaled value keeps 19 significant digits.
      {100000.0000000000001L, 0, 13, "100000.0000000000001"},
      {131072.0000000000001L, 0, 13, "131072.0000000000000"},
  };
  // The cast to double only makes the value printable in the failure message.
  for (const auto& c : cases) {
    EXPECT_EQ(FixedText(c.v, c.width, c.decimals), c.text) << static_cast<double>(c.v);
  }
}

// 1e36 still comes out in fixed form, but 2^120 (about 1.33e36) and larger values come out as sign
// or blank, mantissa, "E", a sign and four exponent digits; the width decides the mantissa's
// decimals, 11 at width 20 and one at width 2.
TEST(FixedText, ExponentForm) {
  EXPECT_EQ(FixedText(1e40L, 20, 4), " 1.00000000000E+0040");
  EXPECT_EQ(FixedText(1e40L, 120, 30), Blanks(94) + " 1.00000000000000000E+0040");
  EXPECT_EQ(FixedText(std::ldexp(1.0L, 120), 20, 4), " 1.32922799578E+0036");
  EXPECT_EQ(FixedText(-std::ldexp(1.0L, 120), 2, 30), "-1.3E+0036");
  EXPECT_EQ(FixedText(std::numeric_limits<Real>::max(), 20, 30), " 1.18973149536E+4932");
  // Rounding the shown digits can carry into a new leading digit.
  EXPECT_EQ(FixedText(9.999e40L, 10, 0), " 1.0E+0041");
}

TEST(FixedText, ExtremesAndCaps) {
  // A value too small to show rounds to zeros, and a negative one keeps its minus sign.
  EXPECT_EQ(FixedText(std::numeric_limits<Real>::denorm_min(), 0, 3), "0.000");
  EXPECT_EQ(FixedText(-std::numeric_limits<Real>::min(), 0, 1), "-0.0");
  // Width is capped at 255 characters, and decimals at 216, giving "1." followed by 216 zeros.
  EXPECT_EQ(FixedText(1, 1000, 0).size(), 255u);
  EXPECT_EQ(FixedText(1, 0, 1000).size(), 2u + 216u);
  EXPECT_THROW(FixedText(std::numeric_limits<Real>::infinity(), 20, 4), ArithmeticFault);
  EXPECT_THROW(FixedText(std::numeric_limits<Real>::quiet_NaN(), 20, 4), ArithmeticFault);
}

// A failure of 0 means the whole text was read; otherwise it counts from 1, so "7 " fails at 2 on
// the blank, and a text that ends too early fails one past its end, as with "" at 1 and "1.5E" at
// 5. On a failure the value is only what the partial read left, not the prefix's number: "12.5x"
// gives 125 and "-3x" gives 3.
TEST(ParseNumber, ValuesAndFailurePositions) {
  struct Case {
    const char* text;
    Real value;
    int failure;
  } cases[] = {
      {"", 0, 1},
      {"7", 7, 0},
      {"  7", 7, 0},
      {"7 ", 7, 2},
      {"+4", 4, 0},
      {"-2.5", -2.5L, 0},
      {"5.", 5, 0},
      {".5", 0.5L, 0},
      {"2e3", 2000, 0},
      {"1.5E+0040", 1.5e40L, 0},
      {"1e-2", 0.01L, 0},
      {"0.5^2", 5, 4},
      {"12.5x", 125, 5},
      {"-3x", 3, 3},
      {"pi", 0, 1},
      {"-", 0, 2},
      {"1.5E", 15, 5},
      {"1.5E+", 15, 6},
      {"3^2", 3, 2},
      {"1.2.3", 12, 4},
      {"1e5.5", 1, 4},
      {" 1.00000000000E+0040", 1e40L, 0},
      {"2.000000000000000000000000000000", 2, 0},
      {"0.333333333333333330000000000000", 0.33333333333333333L, 0},
      {"3.141592653589793", 3.141592653589793L, 0},
  };
  for (const auto& c : cases) {
    const ParsedNumber p = ParseNumberAt(c.text);
    EXPECT_EQ(p.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(p.failurePosition, c.failure) << '"' << c.text << '"';
  }
}

TEST(ParseNumber, IsCorrectlyRounded) {
  // 0.1 and a long digit string round once, to the nearest extended value.
  EXPECT_EQ(ParseNumber("0.1"), 0.1L);
  EXPECT_EQ(ParseNumber("0.10000000000000000000000000000000000001"), 0.1L);
  EXPECT_EQ(ParseNumber("123456789012345678901234567890"), 123456789012345678901234567890.0L);
  EXPECT_EQ(ParseNumber("1e-4950"), std::numeric_limits<Real>::denorm_min() * 3);  // 2.74 steps
  // Exponents far beyond any representable scale give infinity or zero by their sign.
  EXPECT_TRUE(std::isinf(ParseNumber("1e99999999999999999999")));
  EXPECT_EQ(ParseNumber("1e-99999999999999999999"), 0);
  EXPECT_TRUE(std::signbit(ParseNumber("-0")));
}

TEST(ParseNumber, ReadsBackFixedText) {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-20, 30);
  for (int i = 0; i < 2000; ++i) {
    const Real v = mantissa(random) * std::pow(10.0L, exponent(random));
    const std::string text = FixedText(v, 120, 30);
    const Real back = ParseNumber(text);
    // 18 significant digits survive, 17 decimals below 10.
    const Real tolerance = std::max(std::fabs(v) * 1e-17L, 1e-17L);
    EXPECT_LE(std::fabs(back - v), tolerance) << text;
    // Even where the value read back differs slightly from v, writing it again must give the same
    // text.
    EXPECT_EQ(FixedText(back, 120, 30), text);
  }
}

TEST(ParseNumber, AnyBytes) {
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    std::string text(static_cast<size_t>(random() % 40), '\0');
    // Random texts of up to 39 characters from digits, point, exponent letters, signs, a blank, a
    // letter and a high byte; the failure position must stay between 0 and one past the end.
    for (auto& c : text) c = "0123456789.eE+- x\x80\x00"[random() % 18];
    const ParsedNumber p = ParseNumberAt(text);
    EXPECT_GE(p.failurePosition, 0);
    EXPECT_LE(p.failurePosition, static_cast<int>(text.size()) + 1);
  }
  // A hundred thousand digits overflow to infinity instead of faulting.
  EXPECT_EQ(ParseNumber(std::string(100000, '9')), std::numeric_limits<Real>::infinity());
}

}  // namespace
}  // namespace matematika
