/*
 * Tests QuadraticRoots, which reads a, b and c from the fields EDa, EDb and EDc and returns the
 * texts to write in order. First it blanks all six result fields, then it writes the roots, sum,
 * product, axis of symmetry and extreme value. Real values carry two decimals and the regional
 * separators. Complex roots are a fixed text built from −b, the negated discriminant and 2a. An a
 * of zero gives only the blanks and a message, and an overflow gives only the blanks and a fault.
 */
#include "screens/AKARKUADRAD.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
// The first separator is the decimal mark and the second groups thousands: under kComma one
// thousand is written "1,000.00", under kDot "1.000,00".
const Separators kComma{".", ","};
const Separators kDot{",", "."};

// Every outcome starts with these six blanking writes, in this order, so the result writes that
// follow begin at index 6 (EDX1), 7 (EDX2) and 8 (EDJUMLAH).
const Writes kBlanks{{"EDX1", " "},   {"EDX2", " "},      {"EDJUMLAH", " "},
                     {"EDMAXI", " "}, {"EdSIMETRI", " "}, {"EDKALI", " "}};

// The six values are appended after kBlanks in a different order from the blanks (product before
// axis, extreme last), matching the order the screen writes them.
Writes Results(const char* x1, const char* x2, const char* sum, const char* product, const char* axis,
               const char* extreme) {
  Writes writes = kBlanks;
  writes.insert(writes.end(), {{"EDX1", x1},
                               {"EDX2", x2},
                               {"EDJUMLAH", sum},
                               {"EDKALI", product},
                               {"EdSIMETRI", axis},
                               {"EDMAXI", extreme}});
  return writes;
}

// Worked first row, a = 1, b = −3, c = 2: the roots are 2 and 1, the sum is −b/a = 3, the product
// is c/a = 2, the axis is −b/2a = 1.5 and the extreme is c − b²/4a = 2 − 2.25 = −0.25.
// Non-negative values get a leading space.
TEST(QuadraticRoots, Table) {
  const struct {
    const char *a, *b, *c;
    Writes texts;
  } cases[] = {
      {"1", "-3", "2", Results(" 2.00", " 1.00", " 3.00", " 2.00", " 1.50", "-0.25")},
      {"1", "2", "1", Results("-1.00", "-1.00", "-2.00", " 1.00", "-1.00", " 0.00")},
      // With a < 0 the plus branch of the root gives the smaller root.
      {"-1", "0", "4", Results("-2.00", " 2.00", " 0.00", "-4.00", " 0.00", " 4.00")},
      {"1", "2", "5",
       Results("( -2.00   + i akar( 16.00 ) )/ 2.00", "( -2.00   - i akar( 16.00 ) )/ 2.00", "-2.00", " 5.00",
               "-1.00", " 4.00")},
      // The number texts keep the sign of -b even for a zero b.
      {"1", "", "1",
       Results("( -0.00   + i akar( 4.00 ) )/ 2.00", "( -0.00   - i akar( 4.00 ) )/ 2.00", " 0.00", " 1.00",
               " 0.00", " 1.00")},
      {"-2", "1", "-1",
       Results("( -1.00   + i akar( 7.00 ) )/ -4.00", "( -1.00   - i akar( 7.00 ) )/ -4.00", " 0.50", " 0.50",
               " 0.25", "-0.88")},
      // 1.5 typed before a blank reads as its digits, 15.
      {"1", "1.5 ", "0", Results(" 0.00", "-15.00", "-15.00", " 0.00", "-7.50", "-56.25")},
  };
  for (const auto& c : cases) {
    // Only the three input fields are given, and the separators are fixed to kComma for the whole
    // table.
    const ScreenOutcome out = QuadraticRoots({{"EDa", c.a}, {"EDb", c.b}, {"EDc", c.c}}, kComma);
    EXPECT_EQ(out.texts, c.texts) << c.a << ' ' << c.b << ' ' << c.c;
    EXPECT_FALSE(out.message || out.fault);
  }
}

TEST(QuadraticRoots, NotAQuadratic) {
  // Both an empty field set and an a typed as "0.0" count as no quadratic: only the blanks are
  // written, followed by the message.
  for (const FieldTexts& fields : {FieldTexts{}, FieldTexts{{"EDa", "0.0"}, {"EDb", "2"}, {"EDc", "1"}}}) {
    const ScreenOutcome out = QuadraticRoots(fields, kComma);
    EXPECT_EQ(out.texts, kBlanks);
    EXPECT_EQ(out.message, "BUKAN PERSAMAAN KUADRAT  !!!  ");
  }
}

TEST(QuadraticRoots, RegionalSeparatorsInNumbersButNotInTheComplexText) {
  const FieldTexts real{{"EDa", "1"}, {"EDc", "-1000000"}};
  // With c = −1000000 the roots are ±1000, large enough to show the thousands separator.
  EXPECT_EQ(QuadraticRoots(real, kComma).texts[6].second, "1,000.00");
  EXPECT_EQ(QuadraticRoots(real, kComma).texts[7].second, "-1,000.00");
  EXPECT_EQ(QuadraticRoots(real, kDot).texts[6].second, "1.000,00");
  EXPECT_EQ(QuadraticRoots(real, kDot).texts[7].second, "-1.000,00");

  // With a = 0.5, b = 1 and c = 1 the discriminant is −1. The complex text keeps "." under kDot,
  // while the sum at index 8 uses the regional comma.
  const ScreenOutcome complex = QuadraticRoots({{"EDa", "0.5"}, {"EDb", "1"}, {"EDc", "1"}}, kDot);
  EXPECT_EQ(complex.texts[6].second, "( -1.00   + i akar( 1.00 ) )/ 1.00");
  EXPECT_EQ(complex.texts[8].second, "-2,00");
}

TEST(QuadraticRoots, OverflowKeepsTheBlanks) {
  // With a = 1e-300 and b = 1e300, b/a alone exceeds the range of a double, so only the blanking
  // writes come back, together with the fault.
  const ScreenOutcome out = QuadraticRoots({{"EDa", "1e-300"}, {"EDb", "1e300"}}, kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_EQ(out.texts, kBlanks);
}

}  // namespace
}  // namespace matematika
