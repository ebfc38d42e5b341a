/*
 * Checks two companions of FixedText against it. AppendFixedTextUnpadded appends the text without
 * its leading blanks and returns how many there are, and prepending that many blanks must give
 * exactly FixedText, on edge values and random ones. ReadBackFixedText gives the magnitude, sign
 * and length of a text, and these must match writing the text at width 20 and parsing it, bit for
 * bit, at random values, halves, powers of ten and below 10 with every digit shown. Infinity and
 * NaN must fault just as in FixedText.
 */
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

// Rebuilds the full text from the blank count and the unpadded part, so it equals FixedText
// exactly when the two agree.
std::string Padded(Real v, int width, int decimals) {
  std::string unpadded;
  const int blanks = AppendFixedTextUnpadded(unpadded, v, width, decimals);
  return std::string(static_cast<size_t>(blanks), ' ') + unpadded;
}

// Values at the digit thresholds 10 and 16, halves that round, tiny and subnormal values, and
// magnitudes that switch to the exponent form (1e40, -1e300, 1e4000).
const Real kEdgeValues[] = {0.0L,
                            -0.0L,
                            1,
                            -1,
                            0.5L,
                            9.99999999999999999L,
                            10,
                            15.999999999999999999L,
                            16,
                            99.99999999999999999L,
                            1.0L / 3,
                            -1.0L / 3,
                            0.00005L,
                            1e-18L,
                            1e-12L,
                            123456789.125L,
                            1e36L,
                            std::ldexp(1.0L, 120),
                            -std::ldexp(1.0L, 120),
                            std::ldexp(1.0L, 120) * (1 - 1e-19L),
                            1e40L,
                            -1e300L,
                            1e4000L,
                            4e-4950L,
                            2.5L,
                            0.125L,
                            999999999999999999.5L};
// The shape {-5, -5} makes both functions meet a negative width and negative decimals, where they
// must still agree.
const int kShapes[][2] = {{0, 0},   {2, 0},    {2, 30},   {6, 1},     {20, 4},    {20, 10}, {20, 30},
                          {30, 20}, {120, 30}, {120, 80}, {120, 120}, {300, 300}, {-5, -5}};

TEST(AppendFixedTextUnpadded, MatchesFixedTextOnEdgeValues) {
  for (Real v : kEdgeValues) {
    for (const auto& shape : kShapes) {
      SCOPED_TRACE(FixedText(v, 40, 20) + " width " + std::to_string(shape[0]) + " decimals " +
                   std::to_string(shape[1]));
      EXPECT_EQ(Padded(v, shape[0], shape[1]), FixedText(v, shape[0], shape[1]));
    }
  }
}

TEST(AppendFixedTextUnpadded, MatchesFixedTextOnRandomValues) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    // Random mantissa bits over a wide range of binary exponents.
    const Real mantissa = static_cast<Real>(random() | 1ULL << 63) / 18446744073709551616.0L;
    const int exponent = static_cast<int>(random() % 500) - 250;
    Real v = std::ldexp(mantissa, exponent);
    if (random() % 2) v = -v;
    const int width = static_cast<int>(random() % 130);
    const int decimals = static_cast<int>(random() % 40);
    const std::string expected = FixedText(v, width, decimals);
    if (Padded(v, width, decimals) != expected) {
      ADD_FAILURE() << "width " << width << " decimals " << decimals << ": " << expected;
      return;
    }
  }
}

// ReadBackFixedText must give what writing the text and reading it gives.
// Returns a description of the difference, or "" when there is none.
std::string ReadBackDifference(Real v, int decimals) {
  std::string text;
  // Only the unpadded text is kept, so its length is what back.length must equal.
  AppendFixedTextUnpadded(text, v, 20, decimals);
  FixedTextReadBack back;
  // A refusal passes only for an exponent-form text, whose digits cannot be read back as a
  // fixed-form magnitude; refusing a fixed-form text is reported.
  if (!ReadBackFixedText(v, decimals, back)) {
    return text.find('E') == std::string::npos ? "refused: " + text : "";
  }
  const bool negative = text[0] == '-';
  // The sign is stripped before parsing, because back.magnitude holds only the magnitude and
  // back.negative holds the sign.
  const Real magnitude = ParseNumber(std::string_view(text).substr(negative ? 1 : 0));
  // Compares the ten bytes that hold the extended value, so a zero's sign counts and padding bytes
  // are ignored.
  if (std::memcmp(&magnitude, &back.magnitude, 10) != 0 || back.length != static_cast<int>(text.size()) ||
      back.negative != negative) {
    return "decimals " + std::to_string(decimals) + ": " + text + " read back as " +
           FixedText(back.magnitude, 40, 30) + " length " + std::to_string(back.length);
  }
  return "";
}

TEST(ReadBackFixedText, MatchesTheTextReadBack) {
  for (Real v : kEdgeValues) {
    for (const auto& shape : kShapes) EXPECT_EQ(ReadBackDifference(v, shape[1]), "");
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 300000; ++i) {
    const Real mantissa = static_cast<Real>(random() | 1ULL << 63) / 18446744073709551616.0L;
    Real v = std::ldexp(mantissa, static_cast<int>(random() % 200) - 80);
    if (random() % 2) v = -v;
    const int decimals = static_cast<int>(random() % 40);
    const std::string difference = ReadBackDifference(v, decimals);
    if (!difference.empty()) {
      ADD_FAILURE() << difference;
      return;
    }
  }
}

// Values on and beside the halves where the text rounds, and every power of
// ten, over the decimals where rounding happens.
TEST(ReadBackFixedText, MatchesAtHalvesAndPowersOfTen) {
  std::mt19937_64 random(12);
  for (int decimals = 0; decimals <= 20; ++decimals) {
    for (int i = 0; i < 4000; ++i) {
      // (n + 0.5) / 10^d puts a 5 just past the last shown decimal, and the factor 10^s moves it s
      // places left: n = 123, d = 2, s = 0 gives 1.235. Since the division and product round, both
      // neighbours are checked as well.
      const Real half = (static_cast<Real>(random() % 100000000000ULL) + 0.5L) /
                        std::pow(10.0L, static_cast<Real>(decimals)) *
                        std::pow(10.0L, static_cast<Real>(random() % 12));
      for (Real v : {half, std::nextafter(half, 0.0L), std::nextafter(half, 1e40L)}) {
        const std::string difference = ReadBackDifference(v, decimals);
        if (!difference.empty()) {
          ADD_FAILURE() << difference;
          return;
        }
      }
    }
  }
  for (int k = -30; k <= 36; ++k) {
    const Real p = std::pow(10.0L, static_cast<Real>(k));
    // Each power of ten from 10^-30 to 10^36, its neighbours and its negation, at decimals from
    // none up to the cap of 216.
    for (Real v : {p, std::nextafter(p, 0.0L), std::nextafter(p, 1e40L), -p}) {
      for (int decimals : {0, 1, 2, 5, 17, 18, 19, 30, 216}) EXPECT_EQ(ReadBackDifference(v, decimals), "");
    }
  }
}

// Below 10 with every digit shown: values whose product with 10^17 lies on
// or beside a half, those that show "10.", and the smallest ones.
TEST(ReadBackFixedText, MatchesBelowTenWithEveryDigit) {
  std::vector<Real> values = {std::nextafter(10.0L, 0.0L),
                              9.999999999999999995L,
                              9.9999999999999999949L,
                              std::numeric_limits<Real>::min(),
                              std::numeric_limits<Real>::denorm_min(),
                              5e-18L,
                              4.9999999999999999e-18L};
  std::mt19937_64 random(13);
  for (int i = 0; i < 20000; ++i) {
    // With n below 10^18, (n + 0.5) / 10^17 stays below 10 and has a 5 in the 18th decimal: n = 1
    // gives 1.5e-17.
    const Real half = (static_cast<Real>(random() % 1000000000000000000ULL) + 0.5L) / 1e17L;
    values.insert(values.end(), {half, std::nextafter(half, 0.0L), std::nextafter(half, 10.0L)});
  }
  for (const Real v : values) {
    // Every one of these decimal counts is past the 17th decimal, so every digit of the value is
    // shown.
    for (const int decimals : {22, 30, 216}) {
      for (const Real signed_ : {v, -v}) {
        const std::string difference = ReadBackDifference(signed_, decimals);
        if (!difference.empty()) {
          ADD_FAILURE() << difference;
          return;
        }
      }
    }
  }
}

TEST(AppendFixedTextUnpadded, FaultsAsFixedText) {
  std::string out;
  // INFINITY and NAN are float macros, converted to Real by the call.
  EXPECT_THROW(AppendFixedTextUnpadded(out, INFINITY, 20, 30), ArithmeticFault);
  EXPECT_THROW(AppendFixedTextUnpadded(out, NAN, 20, 30), ArithmeticFault);
}

}  // namespace
}  // namespace matematika
