// FixedText and ParseNumber take shortcuts (integer digit writing, eight
// digits at a time, one rounding where it is exact); the plain first version
// kept in number_text_reference.cpp must give the same texts and values.
#include "tests/engine/number_text_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "engine/number_text.h"

namespace matematika {
namespace {

// Every shape a step of the formula rewriter, a screen or a display uses,
// and a few that cut digits or pad.
constexpr int kShapes[][2] = {{0, 0},    {2, 0},    {2, 30},    {6, 1},     {6, 8},
                              {10, 10},  {20, 4},   {20, 10},   {20, 30},   {30, 20},
                              {120, 30}, {120, 80}, {120, 120}, {255, 216}, {300, 300}};

// Both texts, padded and unpadded, for every shape; false after the first
// difference, which it reports.
bool SameTexts(Real v) {
  for (const auto& shape : kShapes) {
    const std::string expected = reference::FixedText(v, shape[0], shape[1]);
    const std::string text = FixedText(v, shape[0], shape[1]);
    std::string unpadded;
    const int blanks = AppendFixedTextUnpadded(unpadded, v, shape[0], shape[1]);
    if (text != expected || std::string(static_cast<size_t>(blanks), ' ') + unpadded != expected) {
      ADD_FAILURE() << "value " << reference::FixedText(v, 0, 40) << " width " << shape[0] << " decimals "
                    << shape[1] << "\n expected «" << expected << "»\n text     «" << text << "»\n unpadded «"
                    << unpadded << "» after " << blanks << " blanks";
      return false;
    }
  }
  return true;
}

// v, -v and the neighbours of v that are finite.
bool SameTextsAround(Real v) {
  const Real above = std::nextafter(v, std::numeric_limits<Real>::infinity());
  return SameTexts(v) && SameTexts(-v) && SameTexts(std::nextafter(v, 0.0L)) &&
         (std::isinf(above) || SameTexts(above));
}

TEST(NumberTextAgainstReference, PowersOfTen) {
  for (int k = -30; k <= 36; ++k) {
    SCOPED_TRACE("10^" + std::to_string(k));
    if (!SameTextsAround(ParseNumber("1e" + std::to_string(k)))) return;
  }
}

TEST(NumberTextAgainstReference, Boundaries) {
  const Real values[] = {0.0L,
                         -0.0L,
                         1,
                         9.999999999999999999L,
                         10,
                         15.99999999999999999L,
                         16,
                         99.99999999999999999L,
                         999999999999999999.5L,
                         1e18L,
                         18446744073709551616.0L,  // 2^64
                         std::ldexp(1.0L, 120),
                         std::ldexp(1.0L, 120) * (1 - 1e-19L),
                         9.999e40L,
                         std::numeric_limits<Real>::max(),
                         std::numeric_limits<Real>::min(),
                         std::numeric_limits<Real>::denorm_min(),
                         std::numeric_limits<double>::max(),
                         1.0L / 3,
                         2.0L / 3,
                         3.141592653589793L};
  for (Real v : values) {
    if (!SameTextsAround(v)) return;
  }
}

TEST(NumberTextAgainstReference, HalfwayCases) {
  // m·10^17 exactly halfway between two integers: m = j / 2^18 with j odd
  // (10^17 = 2^17·5^17), so N rounds to the even neighbour.
  std::mt19937 random(18);
  for (int i = 0; i < 2000; ++i) {
    const auto j = static_cast<Real>(2 * (random() % 1300000) + 1);
    if (!SameTexts(std::ldexp(j, -18))) return;
  }
  // A decimal cut off at a 5: rounded half up, the carry running left.
  const Real cut[] = {0.125L,  0.5L, 2.5L, 0.00005L, 9.5L, 99.95L, 0.9999999995L, 1.0000000000000005L,
                      12345.5L};
  for (Real v : cut) {
    if (!SameTexts(v)) return;
  }
}

TEST(NumberTextAgainstReference, RandomValues) {
  std::mt19937_64 random(2024);
  for (int i = 0; i < 300000; ++i) {
    // Random mantissa bits over the range the texts meet, and now and then
    // anywhere in the extended range.
    const Real mantissa = static_cast<Real>(random() | 1ULL << 63) / 18446744073709551616.0L;
    const int exponent =
        i % 50 == 0 ? static_cast<int>(random() % 32000) - 16000 : static_cast<int>(random() % 260) - 130;
    const Real v = std::ldexp(random() % 2 ? -mantissa : mantissa, exponent);
    const int width = static_cast<int>(random() % 130);
    const int decimals = static_cast<int>(random() % 45);
    const std::string expected = reference::FixedText(v, width, decimals);
    if (FixedText(v, width, decimals) != expected) {
      ADD_FAILURE() << "width " << width << " decimals " << decimals << ": expected «" << expected
                    << "» got «" << FixedText(v, width, decimals) << "»";
      return;
    }
  }
}

bool SameParse(const std::string& text) {
  const ParsedNumber expected = reference::ParseNumberAt(text);
  const ParsedNumber got = ParseNumberAt(text);
  // Compared bit for bit: the sign of a zero counts.
  const bool same = std::memcmp(&expected.value, &got.value, 10) == 0 &&
                    expected.failurePosition == got.failurePosition && ParseNumber(text) == got.value;
  if (!same) {
    ADD_FAILURE() << "«" << text << "»: expected " << reference::FixedText(expected.value, 0, 40) << " at "
                  << expected.failurePosition << ", got " << reference::FixedText(got.value, 0, 40) << " at "
                  << got.failurePosition;
  }
  return same;
}

TEST(NumberTextAgainstReference, ParsesNumberTexts) {
  std::mt19937_64 random(77);
  for (int i = 0; i < 100000; ++i) {
    const Real mantissa = static_cast<Real>(random() | 1ULL << 63) / 18446744073709551616.0L;
    const Real v = std::ldexp(random() % 2 ? -mantissa : mantissa, static_cast<int>(random() % 300) - 150);
    const auto& shape = kShapes[random() % std::size(kShapes)];
    if (!SameParse(FixedText(v, shape[0], shape[1]))) return;
  }
}

TEST(NumberTextAgainstReference, ParsesAnyText) {
  // Digit runs of every length around the eight-character steps and the 19
  // significant digits, zeros before, inside and behind them, points,
  // exponents, signs, blanks and stray characters.
  static const char* const kPieces[] = {"0",
                                        "00000000",
                                        "000000000000",
                                        "1",
                                        "5",
                                        "9",
                                        "12345678",
                                        "99999999",
                                        "1234567890123456789",
                                        "5000000000000000000001",
                                        ".",
                                        "e",
                                        "E+",
                                        "e-",
                                        "E0040",
                                        "-",
                                        "+",
                                        " ",
                                        "        ",
                                        "x",
                                        "^",
                                        "*",
                                        "3"};
  std::mt19937 random(5);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int pieces = 1 + static_cast<int>(random() % 7);
    for (int p = 0; p < pieces; ++p) text += kPieces[random() % std::size(kPieces)];
    if (!SameParse(text)) return;
  }
  // Halfway between two extended values, and just either side of it.
  const char* const halfway[] = {"0.100000000000000000001355252715606880542509316001087427139282226562500",
                                 "9223372036854775808.5",
                                 "9223372036854775809",
                                 "18446744073709551615.5",
                                 "18446744073709551616.5",
                                 "1.00000000000000000002710505431213761085018632002174854278564453125",
                                 "1.00000000000000000002710505431213761085018632002174854278564453124",
                                 "1.00000000000000000002710505431213761085018632002174854278564453126"};
  for (const char* text : halfway) {
    if (!SameParse(text)) return;
  }
  for (int k = -30; k <= 36; ++k) {
    if (!SameParse("1e" + std::to_string(k)) ||
        !SameParse(FixedText(ParseNumber("1e" + std::to_string(k)), 20, 30))) {
      return;
    }
  }
}

}  // namespace
}  // namespace matematika
