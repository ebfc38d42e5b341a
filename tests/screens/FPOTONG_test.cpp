#include "screens/FPOTONG.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kComma{".", ","};

const Writes kEmptied{{"EDX1", ""}, {"EDX2", ""}, {"EDY1", ""}, {"EDY2", ""}};

Writes After(const Writes& results) {
  Writes writes = kEmptied;
  writes.insert(writes.end(), results.begin(), results.end());
  return writes;
}

TEST(CrossingPoints, Table) {
  const struct {
    FieldTexts fields;
    Writes texts;
  } cases[] = {
      // X^2 and X + 2.
      {{{"EDa1", "1"}, {"EDB2", "1"}, {"EDC2", "2"}},
       After({{"EDX1", " 2.00"}, {"EDX2", "-1.00"}, {"EDY1", " 4.00"}, {"EDY2", " 1.00"}})},
      // Two lines: 2X + 1 and X + 3.
      {{{"EDb1", "2"}, {"EDc1", "1"}, {"EDB2", "1"}, {"EDC2", "3"}},
       After({{"EDX1", " 2.00"}, {"EDY1", " 5.00"}})},
      // X^2 touches 2X - 1.
      {{{"EDa1", "1"}, {"EDB2", "2"}, {"EDC2", "-1"}},
       After({{"EDX1", " 1.00"}, {"EDX2", " 1.00"}, {"EDY1", " 1.00"}, {"EDY2", " 1.00"}})},
      // -X^2 + 4 and nothing: with A < 0 the plus branch gives the smaller value.
      {{{"EDa1", "-1"}, {"EDc1", "4"}},
       After({{"EDX1", "-2.00"}, {"EDX2", " 2.00"}, {"EDY1", " 0.00"}, {"EDY2", " 0.00"}})},
      // 2X^2 + 3X - 1 and X^2 + X + 2: X = -3 or 1.
      {{{"EDa1", "2"}, {"EDb1", "3"}, {"EDc1", "-1"}, {"EDA2", "1"}, {"EDB2", "1"}, {"EDC2", "2"}},
       After({{"EDX1", " 1.00"}, {"EDX2", "-3.00"}, {"EDY1", " 4.00"}, {"EDY2", " 8.00"}})},
  };
  for (const auto& c : cases) {
    const ScreenOutcome out = CrossingPoints(c.fields, kComma);
    EXPECT_EQ(out.texts, c.texts);
    EXPECT_FALSE(out.message || out.fault);
  }
}

TEST(CrossingPoints, Messages) {
  const struct {
    FieldTexts fields;
    const char* message;
  } cases[] = {
      {{{"EDa1", "1"}, {"EDc1", "1"}}, "  TIDAK BERPOTONGAN  !!!"},
      {{{"EDb1", "1"}, {"EDc1", "1"}, {"EDB2", "1"}, {"EDC2", "3"}},
       " F1(X) = F2(X) ATAU  TIDAK BERPOTONGAN  !!!"},
      {{}, " F1(X) = F2(X) ATAU  TIDAK BERPOTONGAN  !!!"},
      {{{"EDa1", "2"}, {"EDA2", "2"}}, " F1(X) = F2(X) ATAU  TIDAK BERPOTONGAN  !!!"},
  };
  for (const auto& c : cases) {
    const ScreenOutcome out = CrossingPoints(c.fields, kComma);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.texts, kEmptied);
  }
}

TEST(CrossingPoints, Faults) {
  // The discriminant overflows before any test, even for two lines.
  ScreenOutcome out = CrossingPoints({{"EDb1", "1e200"}, {"EDc1", "1"}}, kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_EQ(out.texts, kEmptied);

  // One crossing point: x and y are both computed before either is written,
  // so an overflow in y leaves all four fields empty. x² − 7x + 8 meets
  // x² − 2x + 1e308 at x ≈ −2·10^307, where F1(x) overflows.
  out = CrossingPoints(
      {{"EDa1", "1"}, {"EDb1", "-7"}, {"EDc1", "8"}, {"EDA2", "1"}, {"EDB2", "-2"}, {"EDC2", "1e308"}},
      kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_EQ(out.texts, kEmptied);

  // Two points: X1 and X2 are written before Y1 and Y2 are computed, so Y1's
  // overflow comes after them: 1e-150 X^2 meets 1e150 X at X = 1e300.
  out = CrossingPoints({{"EDa1", "1e-150"}, {"EDB2", "1e150"}}, kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  ASSERT_EQ(out.texts.size(), 6u);
  EXPECT_EQ(out.texts[4].first, "EDX1");
  EXPECT_EQ(out.texts[5].first, "EDX2");
}

}  // namespace
}  // namespace matematika
