#include "screens/FKALKULATOR1.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/checked_arithmetic.h"

namespace matematika {
namespace {

constexpr AngleUnit kRad = AngleUnit::Radian;
constexpr AngleUnit kDeg = AngleUnit::Degree;

// The result field shows the value right-justified in 20 characters.
std::string Field(std::string_view shown) { return std::string(20 - shown.size(), ' ') + std::string(shown); }

const std::string kNegativeBase =
    "Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r     GUNAKAN OPERASI PERKALIAN BIASA  !!!";
std::string NegativeGroup(std::string_view group) {
  return std::string(group) + "  BERNILAI NEGATIF  !!!\r GUNAKAN OPERATOR PERKALIAN  !!!";
}
const std::string kUnending = "RUMUS TIDAK DAPAT DIHITUNG  !!!";

ScreenOutcome Value(std::string_view x, std::string_view formula, AngleUnit unit) {
  return FunctionValue({{"EDX", std::string(x)}, {"EDFUNGSI", std::string(formula)}}, unit);
}

// The text written into the result field, or "(unwritten)".
std::string Result(const ScreenOutcome& out) {
  return out.texts.empty() ? "(unwritten)" : out.texts.back().second;
}

TEST(FunctionValue, FieldShowsFourDecimalsRightJustified) {
  const ScreenOutcome out = Value("2", "x+3", kRad);
  EXPECT_FALSE(out.message || out.fault);
  using Writes = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(out.texts, (Writes{{"edhasil1", "              5.0000"}}));
}

TEST(FunctionValue, ResultTexts) {
  struct Case {
    const char* x;
    const char* formula;
    AngleUnit unit;
    const char* shown;
  } cases[] = {
      {"3", "x^2+1", kRad, "10.0000"},
      {"", "(2+3)*(4-1)", kRad, "15.0000"},
      {"", "-(2+3)", kRad, "-5.0000"},
      {"", "2*(-3)", kRad, "-6.0000"},
      // A power's base never carries the sign; the exponent runs over a following "^".
      {"", "-2^2", kRad, "-4.0000"},
      {"", "2^3^2", kRad, "8.0000"},
      {"2", "x^0.5", kRad, "1.4142"},
      {"3", "(x)^2", kRad, "9.0000"},
      // A function takes everything up to the next end character, "^" included.
      {"0.5", "(sin(x))^2", kRad, "0.2298"},
      {"0.5", "sin(x)^2", kRad, "-0.9589"},
      {"30", "sin(x)", kDeg, "0.5000"},
      {"45", "tan(x)", kDeg, "1.0000"},
      {"30", "cosec(x)", kDeg, "2.0000"},
      {"60", "sec(x)", kDeg, "2.0000"},
      {"30", "sin(x)", kRad, "-0.9880"},
      {"1000", "log(x)", kRad, "3.0000"},
      {"", "8/2/2", kRad, "2.0000"},
      {"", "2---3", kRad, "-1.0000"},
      {"", "", kRad, "0.0000"},
      {"", "exp(1)", kRad, "0.0000"},
      // tan writes ten decimals before the product takes it.
      {"1", "tan(x)*100000000", kRad, "155740772.4700"},
      // The x field: pi replaced, products and quotients reduced, the rest
      // substituted as text.
      {"pi/2", "sin(x)", kRad, "1.0000"},
      {"pi*pi", "x", kRad, "9.8696"},
      {"2*pi", "x", kRad, "6.2832"},
      {"pi", "2*x", kRad, "6.2832"},
      {"1+2", "x*2", kRad, "5.0000"},
      {"0.00005", "x", kRad, "0.0001"},
      {"", "x", kRad, "0.0000"},
      // "pi" in the formula counts (the legend offers it as a symbol).
      {"", "2*pi", kRad, "6.2832"},
      {"", "sin(pi/2)", kRad, "1.0000"},
      {"", "PI+pi", kRad, "6.2832"},
      // An operator right before ")" meets an empty operand, which reads as 0.
      {"", "(2+)", kRad, "2.0000"},
      {"3", "(x*)", kRad, "0.0000"},
      {"", "(2^)", kRad, "1.0000"},
      {"", "5-", kRad, "5.0000"},
      // Unbalanced parentheses: the missing ")" leaves the last character out.
      {"", "2*(3+1", kRad, "8.0000"},
      {"", "1+2)*5", kRad, "3.0000"},
      // The bounds themselves are numbers.
      {"", "100000000000", kRad, "100000000000.0000"},
      {"", "-100000000000", kRad, "-100000000000.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("x «") + c.x + "» formula «" + c.formula + "»");
    const ScreenOutcome out = Value(c.x, c.formula, c.unit);
    EXPECT_FALSE(out.message || out.fault) << out.message.value_or("");
    EXPECT_EQ(Result(out), Field(c.shown));
  }
}

TEST(FunctionValue, BeyondTenToTheElevenIsInfinite) {
  struct Case {
    const char* formula;
    const char* result;
  } cases[] = {
      {"123456*1000000", "tak hingga"},
      {"-123456*1000000", "- tak hingga"},
      {"100000000000.0001", "tak hingga"},
      // The cosine of 90 degrees converted is tiny, not 0.
      {"tan(90)", "tak hingga"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(Result(Value("", c.formula, kDeg)), c.result);
  }
}

TEST(FunctionValue, StopsWithMessage) {
  struct Case {
    const char* x;
    const char* formula;
    std::string message;
  } cases[] = {
      {"-3", "x^2", kNegativeBase},
      {"-3", "(x)^2", NegativeGroup("(x)")},
      {"", "(-2)^2", NegativeGroup("(-2)")},
      {"2", "1+(x-3*x)^2", NegativeGroup("(x-3*x)")},
      // An x text that brings its own "x" and parentheses would rewrite for ever.
      {"(x)", "x", kUnending},
      {"((x)", "x", kUnending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("x «") + c.x + "» formula «" + c.formula + "»");
    const ScreenOutcome out = Value(c.x, c.formula, kRad);
    EXPECT_EQ(out.message, c.message);
    EXPECT_TRUE(out.texts.empty());
  }
}

TEST(FunctionValue, ArithmeticFaults) {
  struct Case {
    const char* x;
    const char* formula;
    FaultKind kind;
  } cases[] = {
      {"0", "x^2", FaultKind::DivisionByZero},
      {"5", "(x-x)^2", FaultKind::DivisionByZero},  // the zero base becomes an all-zero text
      {"0", "ln(x)", FaultKind::DivisionByZero},
      {"-1", "ln(x)", FaultKind::InvalidOperation},
      {"0", "1/x", FaultKind::DivisionByZero},
      {"0", "cot(x)", FaultKind::DivisionByZero},
      {"", "0/0", FaultKind::InvalidOperation},
      {"", "10^5000", FaultKind::Overflow},
      {"2/0", "x", FaultKind::DivisionByZero},  // in the x field's own reduction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("x «") + c.x + "» formula «" + c.formula + "»");
    const ScreenOutcome out = Value(c.x, c.formula, kRad);
    EXPECT_EQ(out.fault, c.kind);
    EXPECT_TRUE(out.texts.empty());
  }
}

}  // namespace
}  // namespace matematika
