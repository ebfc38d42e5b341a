#include "screens/FLIMIT1.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kComma{".", ","};

ScreenOutcome Limit(const char* formula, const char* a, const Separators& separators = kComma) {
  return LimitValue({{"EDFUNGSI", formula}, {"EDX", a}}, separators);
}

TEST(Limit, Results) {
  const struct {
    const char *formula, *a, *result;
  } cases[] = {
      {"(x^2-4)/(x-2)", "2", "    4.0000"},  // first attempt, x = 2.0000000000001
      {"(x*x*x-8)/(x-2)", "2", "   12.0000"},
      {"sin(x)/x", "0", "    1.0000"},
      {"(2^x-1)/x", "0", "    0.6931"},
      {"1/x", "0", "+  TAK HINGGA "},
      {"-1/(x-1)", "1", "-  TAK HINGGA "},
      {"1/(x*x)", "0", "+  TAK HINGGA "},
      {"ln(x)", "0", "  -29.9336"},  // the logarithm of 10^-13
      {"x*x", "-2", "    4.0000"},
      // x·x reads as 0 up to the sixth attempt, x = 0.0000000111111.
      {"(1-cos(x))/(x*x)", "0", "    0.5000"},
      {"2*x+1", "pi/2", "    4.1416"},
      {"tan(x)", "pi/2", "-  TAK HINGGA "},
      {"10000000", "", "+  TAK HINGGA "},
      {"-10000000", "", "-  TAK HINGGA "},
      {"9999999.9999", "", "9999999.9999"},
      // The steps add up: the ninth attempt is at 0.0000111111111, the first
      // point past 0.00001.
      {"ln(x-0.00001)", "0", "  -13.7102"},
      // Twelve attempts to the right fault; the thirteenth is at a - 0.0888888888889.
      {"ln(-x)", "0", "   -2.4204"},
      // At 100000 the number text keeps the first step (19 digits from 10 to 16
      // after scaling), rounded to the extended value 100000 + 0.99476·10^-13;
      // from 131072 on the step is lost and the first attempt is at a itself.
      {"(x-100000)*10000000000000", "100000", "    0.9948"},
      {"(x-131072)*10000000000000", "131072", "    0.0000"},
  };
  for (const auto& c : cases) {
    const ScreenOutcome out = Limit(c.formula, c.a);
    EXPECT_EQ(out.texts, (Writes{{"edhasil1", c.result}})) << c.formula << " at " << c.a;
    EXPECT_FALSE(out.message || out.fault) << c.formula << " at " << c.a;
  }
}

TEST(Limit, ThirteenFailedAttemptsShowTheMessage) {
  for (const auto& [formula, a] : {std::pair{"x^2", "-2"}, {"(x-3)^2", "2"}, {"1/0", "5"}}) {
    const ScreenOutcome out = Limit(formula, a);
    EXPECT_TRUE(out.texts.empty()) << formula;
    EXPECT_EQ(out.message,
              "BILA MUNGKIN UBAHLAH OPERASI PANGKAT\rdg PERKALIAN  !!!\rMUNGKIN TIDAK MEMPUNYAI LIMIT")
        << formula;
  }
}

TEST(Limit, FaultInTheXFieldIsNotRetried) {
  const ScreenOutcome out = Limit("x", "1/0");
  EXPECT_TRUE(out.texts.empty());
  EXPECT_EQ(out.fault, FaultKind::DivisionByZero);
}

TEST(Limit, UsesTheRegionalDecimalSeparator) {
  EXPECT_EQ(Limit("x*1000", "2", {",", "."}).texts, (Writes{{"edhasil1", " 2000,0000"}}));
}

}  // namespace
}  // namespace matematika
