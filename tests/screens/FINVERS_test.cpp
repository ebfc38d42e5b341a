/*
 * Tests InverseOrder2 and InverseOrder3, which read a 2×2 or 3×3 matrix and write the determinant,
 * then the adjoint B, then the inverse C = B / D, entry by entry. A zero determinant stops after
 * its own text and sets a message. An overflowing quotient stops with a fault and keeps the texts
 * already written. Some cells are padded to eight characters and others are not, so the expected
 * strings are compared exactly.
 */
#include "screens/FINVERS.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kComma{".", ","};

// Fills fields A11 to A33 in row order: entry k goes to row 1 + k/3 and column 1 + k%3.
FieldTexts Order3(const std::vector<const char*>& entries) {
  FieldTexts fields;
  for (size_t k = 0; k < entries.size(); ++k) {
    fields[std::string{'A', static_cast<char>('1' + k / 3), static_cast<char>('1' + k % 3)}] = entries[k];
  }
  return fields;
}

TEST(InverseOrder2, RegularMatrix) {
  // Example: D = 4·6 − 7·2 = 10. The adjoint swaps the diagonal and negates the other two entries,
  // and C = B / 10.
  const ScreenOutcome out =
      InverseOrder2({{"EDA11", "4"}, {"EDA12", "7"}, {"EDA21", "2"}, {"EDA22", "6"}}, kComma);
  EXPECT_EQ(out.texts, (Writes{{"EDD1", "   10.00"},
                               {"EDB11", "6.00"},
                               {"EDB12", "-7.00"},
                               {"EDB21", "-2.00"},
                               {"EDB22", "4.00"},
                               {"EDC11", "0.60"},
                               {"EDC12", "-0.70"},
                               {"EDC21", "-0.20"},
                               {"EDC22", "0.40"}}));
  EXPECT_FALSE(out.message || out.fault);
}

TEST(InverseOrder2, ZeroDeterminantIsShownBeforeTheMessage) {
  // Missing fields read as zero. In the second matrix the rows are in proportion, so D = 4 − 4 =
  // 0.
  for (const FieldTexts& fields :
       {FieldTexts{}, FieldTexts{{"EDA11", "1"}, {"EDA12", "2"}, {"EDA21", "2"}, {"EDA22", "4"}}}) {
    const ScreenOutcome out = InverseOrder2(fields, kComma);
    EXPECT_EQ(out.texts, (Writes{{"EDD1", "    0.00"}}));
    EXPECT_EQ(out.message, "DETERMINAN = 0  !!!");
  }
}

TEST(InverseOrder2, OverflowingQuotientKeepsTheTextsBeforeIt) {
  // D is a tiny subnormal; a22 / D is beyond the double range.
  const ScreenOutcome out = InverseOrder2({{"EDA11", "1e-310"}, {"EDA22", "1e-10"}}, kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_EQ(
      out.texts,
      (Writes{
          {"EDD1", "    0.00"}, {"EDB11", "0.00"}, {"EDB12", "0.00"}, {"EDB21", "0.00"}, {"EDB22", "0.00"}}));
}

TEST(InverseOrder3, AdjointThenInverseWithTwoWideCells) {
  // D = 1·(0 − 24) − 2·(0 − 20) + 3·(0 − 5) = 1, so C equals B. Only edD, B23 and B33 are padded.
  const ScreenOutcome out = InverseOrder3(Order3({"1", "2", "3", "0", "1", "4", "5", "6", "0"}), kComma);
  EXPECT_EQ(out.texts, (Writes{{"edD", "    1.00"},
                               {"B11", "-24.00"},
                               {"B12", "18.00"},
                               {"B13", "5.00"},
                               {"B21", "20.00"},
                               {"B22", "-15.00"},
                               {"B23", "   -4.00"},
                               {"B31", "-5.00"},
                               {"B32", "4.00"},
                               {"B33", "    1.00"},
                               {"C11", "-24.00"},
                               {"C12", "18.00"},
                               {"C13", "5.00"},
                               {"C21", "20.00"},
                               {"C22", "-15.00"},
                               {"C23", "-4.00"},
                               {"C31", "-5.00"},
                               {"C32", "4.00"},
                               {"C33", "1.00"}}));
  EXPECT_FALSE(out.message || out.fault);
}

TEST(InverseOrder3, DiagonalMatrix) {
  const ScreenOutcome out = InverseOrder3(Order3({"2", "0", "0", "0", "4", "0", "0", "0", "5"}), kComma);
  ASSERT_EQ(out.texts.size(), 19u);
  EXPECT_EQ(out.texts[0].second, "   40.00");
  // D = 2·4·5 = 40, B33 = 2·4 = 8 and C11 = 20 / 40 = 0.5. The negated zero in B12 prints without
  // a minus sign.
  EXPECT_EQ(out.texts[2].second, "0.00");      // B12, a negated zero
  EXPECT_EQ(out.texts[6].second, "    0.00");  // B23
  EXPECT_EQ(out.texts[9].second, "    8.00");  // B33
  EXPECT_EQ(out.texts[10].second, "0.50");     // C11
  EXPECT_EQ(out.texts[14].second, "0.25");     // C22
  EXPECT_EQ(out.texts[18].second, "0.20");     // C33
}

TEST(InverseOrder3, DeterminantByTheRuleOfSarrus) {
  // A typed value before the start-up blank reads as its digits: 1.5 followed by a blank is 15.
  EXPECT_EQ(InverseOrder3(Order3({"1.5 ", " ", " ", " ", "1", " ", " ", " ", "1"}), kComma).texts[0].second,
            "   15.00");
  // Every one of the six terms counts with its sign.
  EXPECT_EQ(InverseOrder3(Order3({"2", "3", "5", "7", "11", "13", "17", "19", "23"}), kComma).texts[0].second,
            "  -78.00");
}

TEST(InverseOrder3, ZeroDeterminant) {
  // Blank entries read as zero, so only edD is written before the message.
  const ScreenOutcome out = InverseOrder3(Order3({" ", " ", " ", " ", " ", " ", " ", " ", " "}), kComma);
  EXPECT_EQ(out.texts, (Writes{{"edD", "    0.00"}}));
  EXPECT_EQ(out.message, " D = 0 !!!!");
}

TEST(InverseOrder3, OverflowWritesNothingAfterTheDeterminant) {
  // D = 1e-310·1e-5·1e-5 is not zero, but the quotients overflow. Unlike order 2, no adjoint text
  // comes before the fault.
  const ScreenOutcome out =
      InverseOrder3(Order3({"1e-310", "0", "0", "0", "1e-5", "0", "0", "0", "1e-5"}), kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_EQ(out.texts, (Writes{{"edD", "    0.00"}}));
}

}  // namespace
}  // namespace matematika
