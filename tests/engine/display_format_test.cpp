/*
 * Tests FormatDisplay, which writes a Real from a printf-like format: "%w.df" gives fixed decimals
 * padded on the left to width w, and "%w.dn" also groups the thousands.
 */
#include "engine/display_format.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

// Separators hold the decimal mark, then the group mark.
const Separators kComma{".", ","};
const Separators kDot{",", "."};

TEST(DisplayFormat, Table) {
  struct Case {
    const char* format;
    Real v;
    const Separators& separators;
    // A value rounding to zero shows no minus sign (-0.0004 gives "0.000"), and a text wider than
    // its width is never cut.
    const char* text;
  } cases[] = {
      {"%10.4f", 4, kComma, "    4.0000"},
      {"%10.4f", -29.933606208922594L, kComma, "  -29.9336"},
      {"%10.3f", 1.9984L, kComma, "     1.998"},
      {"%10.3f", -0.0004L, kComma, "     0.000"},
      {"%10.3f", -0.0005L, kComma, "    -0.001"},
      {"%8.2f", 0.125L, kComma, "    0.13"},
      {"%8.2f", 1234567.891L, kComma, "1234567.89"},
      {"%4.2f", -0.5L, kComma, "-0.50"},
      {"%3.2f", 2.236L, kDot, "2,24"},
      {"%8.2n", 1234.5L, kComma, "1,234.50"},
      {"%8.2n", 1234.5L, kDot, "1.234,50"},
      {"%8.2n", -1234567.5L, kComma, "-1,234,567.50"},
      {"%8.2n", 999.999L, kComma, "1,000.00"},
      {"%8.2n", 1.001L, kComma, "    1.00"},
      {"%8.2n", -0.001L, kComma, "    0.00"},
      {"%5.2n", 2, kComma, " 2.00"},
      {"%5.2n", 100, Separators{",", "\u00a0"}, "100,00"},
      {"%5.2n", 1000, Separators{",", "\u00a0"}, "1\u00a0000,00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDisplay(c.format, c.v, c.separators), c.text)
        << c.format << ' ' << static_cast<double>(c.v);
  }
}

TEST(DisplayFormat, PadsByCharactersNotBytes) {
  // "1 000,00" with a two-byte group separator is 8 characters: no padding at width 8.
  EXPECT_EQ(FormatDisplay("%8.2n", 1000, Separators{",", "\u00a0"}), "1\u00a0000,00");
  // One more character of width adds a single blank in front.
  EXPECT_EQ(FormatDisplay("%9.2n", 1000, Separators{",", "\u00a0"}), " 1\u00a0000,00");
}

}  // namespace
}  // namespace matematika
