/*
 * Tests the solvers for two and three linear equations. The field names map to coefficients: ED1A1
 * is a1, ED1B1 is b1, ED1C1 is c1. Missing fields read as zero, as the cases with omitted fields
 * show. Each solver first blanks its result fields with " " and then writes the solutions and, for
 * three unknowns, the determinants D, Dx, Dy and Dz. When D is zero it leaves the blanks and sets
 * a message. The steps text records each determinant with the operands put in.
 */
#include "screens/FLINEAR.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kComma{".", ","};
// The first text is the decimal separator and the second the thousands separator, so 1234.5 shows
// as "1,234.50" or "1.234,50".
const Separators kDot{",", "."};

TEST(LinearSystem2, Solutions) {
  const struct {
    FieldTexts fields;
    const char *x, *y;
  } cases[] = {
      // X + Y = 3, X - Y = 1, around the start-up blanks.
      {{{"ED1A1", " 1"}, {"ED1B1", "1"}, {"ED1C1", " 3"}, {"ED1A2", " 1"}, {"ED1B2", " -1"}, {"ED1C2", " 1"}},
       " 2.00",
       " 1.00"},
      // 1.5 typed in front of the start-up blank reads as 15: 15X + Y = 31, Y = 1.
      {{{"ED1A1", "1.5 "}, {"ED1B1", "1"}, {"ED1C1", "31"}, {"ED1B2", "1"}, {"ED1C2", "1"}},
       " 2.00",
       " 1.00"},
      {{{"ED1A1", "4"}, {"ED1C1", "-2"}, {"ED1B2", "3"}, {"ED1C2", "0"}}, "-0.50", " 0.00"},
  };
  for (const auto& c : cases) {
    const ScreenOutcome out = LinearSystem2(c.fields, kComma);
    // Results are right-justified to at least five characters with two decimals: " 2.00", "-0.50",
    // "12.00".
    EXPECT_EQ(out.texts, (Writes{{"ED1X", " "}, {"ED1Y", " "}, {"ED1X", c.x}, {"ED1Y", c.y}}));
    EXPECT_FALSE(out.message || out.fault);
  }
}

// The steps write each number as the double the screen computes with: a typed
// 0.1 is 0.1 there, not the extended value of that double.
TEST(LinearSystems, StepsWriteTheNumbersAsTyped) {
  const ScreenOutcome two = LinearSystem2(
      {{"ED1A1", "0.1"}, {"ED1B1", "1"}, {"ED1C1", "0.3"}, {"ED1A2", "1"}, {"ED1B2", "1"}, {"ED1C2", "2"}},
      kComma);
  const std::string twoSteps = two.steps.Text();
  EXPECT_NE(twoSteps.find("D  = a1*b2 - a2*b1 = 0.1*1 - 1*1 = -0.9\n"), std::string::npos) << twoSteps;
  // Dx puts c1 and c2 in place of a1 and a2: 0.3·1 − 2·1 = -1.7.
  EXPECT_NE(twoSteps.find("Dx = c1*b2 - c2*b1 = 0.3*1 - 2*1 = -1.7\n"), std::string::npos) << twoSteps;

  // Only the diagonal a1, b2, c3 and d1 are set, so D's first term is a1·b2·c3 and Dx's is
  // d1·b2·c3.
  FieldTexts fields = {{"ED2A1", "0.1"}, {"ED2B2", "1"}, {"ED2C3", "1"}, {"ED2D1", "0.2"}};
  const std::string threeSteps = LinearSystem3(fields, kComma).steps.Text();
  EXPECT_NE(threeSteps.find("D  = 0.1*1*1 + "), std::string::npos) << threeSteps;
  EXPECT_NE(threeSteps.find("Dx = 0.2*1*1 + "), std::string::npos) << threeSteps;
}

TEST(LinearSystem2, NoUniqueSolutionLeavesTheBlanks) {
  // Both systems have D = 0: all zeros, and 1·2 − 2·1 = 0.
  for (const FieldTexts& fields : {FieldTexts{}, FieldTexts{{"ED1A1", "1"},
                                                            {"ED1B1", "1"},
                                                            {"ED1C1", "1"},
                                                            {"ED1A2", "2"},
                                                            {"ED1B2", "2"},
                                                            {"ED1C2", "3"}}}) {
    const ScreenOutcome out = LinearSystem2(fields, kComma);
    EXPECT_EQ(out.texts, (Writes{{"ED1X", " "}, {"ED1Y", " "}}));
    EXPECT_EQ(out.message, " TIDAK MEMPUNYAI PENYELESAIAN TUNGGAL  ");
  }
}

TEST(LinearSystem2, RegionalSeparators) {
  // X = 1234.5, Y = -2.
  const FieldTexts fields{{"ED1A1", "1"}, {"ED1C1", "1234.5"}, {"ED1B2", "1"}, {"ED1C2", "-2"}};
  // The first two writes are the blanks, so index 2 is ED1X and index 3 is ED1Y.
  EXPECT_EQ(LinearSystem2(fields, kComma).texts[2].second, "1,234.50");
  EXPECT_EQ(LinearSystem2(fields, kComma).texts[3].second, "-2.00");
  EXPECT_EQ(LinearSystem2(fields, kDot).texts[2].second, "1.234,50");
  EXPECT_EQ(LinearSystem2(fields, kDot).texts[3].second, "-2,00");
}

// The seven result fields are blanked in this order before any result is written.
const Writes kBlanks3{{"ED2X", " "}, {"ED2Y", " "}, {"ED2Z", " "}, {"edd", " "},
                      {"eddx", " "}, {"eddy", " "}, {"eddz", " "}};

TEST(LinearSystem3, SolutionAndDeterminants) {
  // X + Y + Z = 6, X - Y + Z = 2, 2X + Y - Z = 1.
  const FieldTexts fields{{"ED2A1", "1"}, {"ED2B1", "1"},  {"ED2C1", "1"},  {"ED2D1", "6"},
                          {"ED2A2", "1"}, {"ED2B2", "-1"}, {"ED2C2", "1"},  {"ED2D2", "2"},
                          {"ED2A3", "2"}, {"ED2B3", "1"},  {"ED2C3", "-1"}, {"ED2D3", "1"}};
  const ScreenOutcome out = LinearSystem3(fields, kComma);
  Writes expected = kBlanks3;
  expected.insert(expected.end(), {{"ED2X", " 1.00"},
                                   {"ED2Y", " 2.00"},
                                   {"ED2Z", " 3.00"},
                                   {"edd", " 6.00"},
                                   {"eddx", " 6.00"},
                                   {"eddy", "12.00"},
                                   {"eddz", "18.00"}});
  EXPECT_EQ(out.texts, expected);
  EXPECT_FALSE(out.message || out.fault);
}

TEST(LinearSystem3, EachDeterminantReplacesItsOwnColumn) {
  // A system whose columns all differ: X = 1, Y = -2, Z = 3 with D = 179.
  const FieldTexts fields{{"ED2A1", "2"}, {"ED2B1", "3"}, {"ED2C1", "5"},  {"ED2D1", "11"},
                          {"ED2A2", "7"}, {"ED2B2", "1"}, {"ED2C2", "-4"}, {"ED2D2", "-7"},
                          {"ED2A3", "3"}, {"ED2B3", "8"}, {"ED2C3", "6"},  {"ED2D3", "5"}};
  const ScreenOutcome out = LinearSystem3(fields, kComma);
  // There are 7 blanks followed by 7 results. The slice past the blanks checks that Dy/D =
  // −358/179 = −2 and Dz/D = 537/179 = 3.
  ASSERT_EQ(out.texts.size(), 14u);
  EXPECT_EQ(Writes(out.texts.begin() + 7, out.texts.end()), (Writes{{"ED2X", " 1.00"},
                                                                    {"ED2Y", "-2.00"},
                                                                    {"ED2Z", " 3.00"},
                                                                    {"edd", "179.00"},
                                                                    {"eddx", "179.00"},
                                                                    {"eddy", "-358.00"},
                                                                    {"eddz", "537.00"}}));
}

TEST(LinearSystem3, NoUniqueSolutionLeavesTheBlanks) {
  const ScreenOutcome out = LinearSystem3({}, kComma);
  EXPECT_EQ(out.texts, kBlanks3);
  EXPECT_EQ(out.message, " TIDAK MEMPUNYAI PENYELESAIAN TUNGGAL  ");
}

TEST(LinearSystem3, OverflowKeepsTheBlanks) {
  // D = 1e200³ = 1e600, which is beyond the double range. The fault leaves only the blanks
  // written.
  const ScreenOutcome out =
      LinearSystem3({{"ED2A1", "1e200"}, {"ED2B2", "1e200"}, {"ED2C3", "1e200"}}, kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_EQ(out.texts, kBlanks3);
}

}  // namespace
}  // namespace matematika
