// The area screen and the definite-integral screen share AreaOrIntegral;
// they differ only in the mode of the sum.
#include "screens/sum_screen.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
// Separators with a decimal point and a thousands comma, so a thousand shows as "1,000.00" in the
// table below.
const Separators kComma{".", ","};

// Puts the lower bound, upper bound and formula into the fields EDX, EDX1 and EDFUNGSI and runs
// the shared computation in the given mode.
ScreenOutcome Sum(const char* lower, const char* upper, const char* formula, SumMode mode,
                  const Separators& separators = kComma) {
  return AreaOrIntegral({{"EDX", lower}, {"EDX1", upper}, {"EDFUNGSI", formula}}, mode, separators);
}

TEST(AreaAndIntegral, Results) {
  const struct {
    const char *lower, *upper, *formula, *area, *integral;
  } cases[] = {
      {"0", "1", "1", "    1.00", "    1.00"},
      {"0", "2", "x", "    2.00", "    2.00"},
      {"0", "1", "x*x", "    0.33", "    0.33"},
      {"0", "1", "x-0.5", "    0.25", "    0.00"},
      {"0", "1", "-1", "    1.00", "   -1.00"},
      {"-1", "1", "x*x", "    0.67", "    0.67"},
      {"0", "1", "(x)^2", "    0.33", "    0.33"},  // the zero group at x = 0 becomes 10^-12
      {"0", "pi", "sin(x)", "    2.00", "    2.00"},
      {"0", "6.283185307179586", "sin(x)", "    4.00", "    0.00"},
      {"0", "2*pi", "1", "    2.00", "    2.00"},  // the upper bound reads as 2
      {"3", "1", "x", "    0.00", "    0.00"},     // one sample: 0.003 + 0.001
      {"3", "1", "-1000", "    1.00", "   -1.00"},
      {"0", "1", "", "    0.00", "    0.00"},
      {"0", "1", "1000", "1,000.00", "1,000.00"},
  };
  // Several rows share a formula, so each failure names the lower bound as well.
  for (const auto& c : cases) {
    const ScreenOutcome area = Sum(c.lower, c.upper, c.formula, SumMode::Absolute);
    EXPECT_EQ(area.texts, (Writes{{"EDHASIL", c.area}})) << c.formula << " from " << c.lower;
    // Only the area run is checked for the absence of a message or fault.
    EXPECT_FALSE(area.message || area.fault) << c.formula << " from " << c.lower;
    const ScreenOutcome integral = Sum(c.lower, c.upper, c.formula, SumMode::Signed);
    EXPECT_EQ(integral.texts, (Writes{{"EDHASIL", c.integral}})) << c.formula << " from " << c.lower;
  }
}

// Swapping the separators turns the same thousand into "1.000,00".
TEST(AreaAndIntegral, UsesTheRegionalSeparators) {
  EXPECT_EQ(Sum("0", "1", "1000", SumMode::Signed, {",", "."}).texts, (Writes{{"EDHASIL", "1.000,00"}}));
}

// Whenever a message or a fault comes out, nothing is written to EDHASIL.
TEST(AreaAndIntegral, MessagesAndFaultsLeaveTheResultAlone) {
  // x^2 from a negative lower bound ends in a message, not a fault.
  const ScreenOutcome negativeBase = Sum("-1", "1", "x^2", SumMode::Absolute);
  EXPECT_TRUE(negativeBase.texts.empty());
  EXPECT_EQ(negativeBase.message,
            "Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r     GUNAKAN OPERASI PERKALIAN BIASA  !!!");

  // An interval from 0 to 20000 is refused with a message before any result is written.
  const ScreenOutcome tooLong = Sum("0", "20000", "x", SumMode::Signed);
  EXPECT_TRUE(tooLong.texts.empty());
  EXPECT_EQ(tooLong.message, "INTERVAL TERLALU PANJANG  !!!");

  // x^2 from 0 faults, while (x)^2 from 0 in the results table succeeds.
  const struct {
    const char *lower, *formula;
    FaultKind fault;
  } faults[] = {
      {"0", "x^2", FaultKind::DivisionByZero},  // a zero base that is not a group
      {"-1", "ln(x)", FaultKind::InvalidOperation},
      {"0", "1/x", FaultKind::DivisionByZero},
  };
  // Every row runs to the upper bound 1 as an area.
  for (const auto& f : faults) {
    const ScreenOutcome out = Sum(f.lower, "1", f.formula, SumMode::Absolute);
    EXPECT_TRUE(out.texts.empty()) << f.formula;
    EXPECT_EQ(out.fault, f.fault) << f.formula;
  }
}

}  // namespace
}  // namespace matematika
