#include "screens/singgung2.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kComma{".", ","};

const Writes kBlanks{{"EDA", " "}, {"EDB", " "}, {"EDC", " "}, {"edhasil", " "}};

ScreenOutcome Tangent(const char* formula, const char* x) {
  return TangentLine({{"EDFUNGSI", formula}, {"EDX", x}}, kComma);
}

Writes Line(const char* gradient, const char* intercept) {
  Writes writes = kBlanks;
  writes.insert(writes.end(), {{"EDA", gradient}, {"EDB", intercept}, {"edhasil", gradient}});
  return writes;
}

Writes Vertical(const char* c) {
  Writes writes = kBlanks;
  writes.emplace_back("EDC", c);
  return writes;
}

TEST(Tangent, Results) {
  const struct {
    const char *formula, *x;
    Writes texts;
  } cases[] = {
      // The two values as doubles are 90 units of the last place apart.
      {"x*x", "1", Line("     1.998", "    -0.998")},
      {"x", "1", Line("     0.999", "     0.001")},
      {"1", "0", Line("     0.000", "     1.000")},
      {"x*x", "0", Line("     0.000", "     0.000")},
      {"x^2", "0", Line("     0.000", "     0.000")},
      {"sin(x)", "pi/2", Line("     0.000", "     1.000")},
      {"", "", Line("     0.000", "     0.000")},
      {"x", "1+2", Line("     0.999", "     0.001")},  // the x field counts as 1
      // Points 10^-14 apart, but both values are 10^8 as doubles.
      {"x*x", "10000", Line("     0.000", "99999999.900")},
      {"x^0.5", "0", Vertical("    0.0000")},
      // The first attempt divides by zero at x = 0; the retry steps 10^-13.
      {"1/x", "-0.00000000000001", Vertical("    0.0000")},
      {"(x+2)^0.5", "-2", Vertical("   -2.0000")},  // left of 0: c = x1 - 10^-6
  };
  for (const auto& c : cases) {
    const ScreenOutcome out = Tangent(c.formula, c.x);
    EXPECT_EQ(out.texts, c.texts) << c.formula << " at " << c.x;
    EXPECT_FALSE(out.message || out.fault) << c.formula << " at " << c.x;
  }
}

// The line's step puts a negative intercept in parentheses, as the steps
// write every negative operand, in the program's detail and in the
// mathematics alike.
TEST(Tangent, TheLineStepWritesANegativeInterceptInParentheses) {
  const ScreenOutcome square = Tangent("x*x", "1");
  EXPECT_NE(square.detail.Text().find("  Y = 1.998 X + (-0.998)\n"), std::string::npos);
  EXPECT_NE(square.steps.Text().find("Persamaan garis singgung: Y = 1.998 X + (-0.998)\n"),
            std::string::npos);
  EXPECT_NE(square.steps.Text().find("  c = 1 - 1.998 \xd7 1 + 10^-4 = -0.998\n"), std::string::npos);
  EXPECT_NE(Tangent("x", "1").detail.Text().find("  Y = 0.999 X + 0.001\n"), std::string::npos);
}

TEST(Tangent, SixFailedAttemptsShowTheMessage) {
  for (const auto& [formula, x] : {std::pair{"x^2", "-1"}, {"ln(x)", "-1"}}) {
    const ScreenOutcome out = Tangent(formula, x);
    EXPECT_EQ(out.texts, kBlanks) << formula;
    EXPECT_EQ(out.message,
              "BILA MUNGKIN UBAHLAH OPERASI PANGKAT\rdg PERKALIAN  !!!\rMUNGKIN TIDAK MEMPUNYAI LIMIT")
        << formula;
  }
}

TEST(Tangent, FaultsOutsideTheAttemptsLeaveTheBlanks) {
  const struct {
    const char *formula, *x;
    FaultKind fault;
  } cases[] = {
      {"x*x", "20000", FaultKind::InvalidOperation},  // both points coincide: 0/0
      {"x*x", "16000", FaultKind::InvalidOperation},
      {"x", "1/0", FaultKind::DivisionByZero},
  };
  for (const auto& c : cases) {
    const ScreenOutcome out = Tangent(c.formula, c.x);
    EXPECT_EQ(out.texts, kBlanks) << c.x;
    EXPECT_EQ(out.fault, c.fault) << c.x;
  }
}

// The attempts count over both samples, and a retry advances from the point
// the failed attempt reached.
TEST(TwoPointSlope, RetriesCarryOverToTheSecondSample) {
  const struct {
    const char *formula, *x0, *first, *second;
  } cases[] = {
      {"x", "1", "   1.000000000000010", "   1.000000000000020"},
      // The second sample faults at 2·10^-14 and retries 10^-13 further on.
      {"1/(x-0.00000000000002)", "0", "   0.000000000000010", "   0.000000000000120"},
      // Three attempts fault to the right; the fourth steps -10^-11.
      {"ln(-x)", "0", "  -0.000000000008890", "  -0.000000000018890"},
  };
  for (const auto& c : cases) {
    const SlopeSamples samples = TwoPointSlope(c.x0, c.formula);
    EXPECT_FALSE(samples.stopped) << c.formula;
    EXPECT_EQ(samples.first.xText, c.first) << c.formula;
    EXPECT_EQ(samples.second.xText, c.second) << c.formula;
  }
}

}  // namespace
}  // namespace matematika
