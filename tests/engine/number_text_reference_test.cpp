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

// A value from its bits: the 64-bit mantissa (integer bit included), the
// 15-bit exponent field and the sign.
Real FromBits(std::uint64_t mantissa, int exponentField, bool negative) {
  Real v = 0;
  const auto signAndExponent = static_cast<std::uint16_t>(exponentField | (negative ? 0x8000 : 0));
  std::memcpy(&v, &mantissa, sizeof mantissa);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &signAndExponent, sizeof signAndExponent);
  return v;
}

// The digits, count, exponent and sign, or the fault's kind.
template <typename Decompose>
std::string DigitsOutcome(Decompose decompose, Real v) {
  try {
    const DecimalDigits d = decompose(v);
    std::string outcome(1, d.negative ? '-' : '+');
    outcome.append(d.digits, static_cast<size_t>(d.count));
    outcome += 'e';
    outcome += std::to_string(d.exponent);
    return outcome;
  } catch (const ArithmeticFault& fault) {
    return std::string("fault ") + fault.what();
  }
}

bool SameDigits(Real v) {
  const std::string expected = DigitsOutcome(reference::DecimalDigitsOf, v);
  const std::string digits = DigitsOutcome(ToDecimalDigits, v);
  if (digits != expected) {
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
    std::memcpy(&mantissa, &v, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + 8, sizeof signAndExponent);
    ADD_FAILURE() << "bits " << std::hex << signAndExponent << ":" << mantissa << std::dec << "\n expected "
                  << expected << "\n digits   " << digits;
  }
  return digits == expected;
}

// The integer steps against the extended ones, value by value: every
// division by a power of ten (the exact ones up to 10^27 and the stored ones
// beyond), the rounding of m·10^17 to 64 bits and then to an integer, the
// carries of both, and the thresholds 10 and 16 where the scaling stops.
TEST(NumberTextAgainstReference, DigitsOfManyValues) {
  std::mt19937_64 random(14);
  for (int i = 0; i < 3000000; ++i) {
    const bool negative = (random() & 1) != 0;
    const std::uint64_t mantissa = random() | 1ULL << 63;
    Real v;
    switch (i % 4) {
      case 0:  // anywhere in the normal range
        v = FromBits(mantissa, 1 + static_cast<int>(random() % 32766), negative);
        break;
      case 1:  // the magnitudes that formulas meet, 10^-21 to 10^39
        v = FromBits(mantissa, 16383 - 70 + static_cast<int>(random() % 200), negative);
        break;
      case 2: {  // a few units of the last place from 10^k or 16·10^k
        const Real power = PowerOfTen(static_cast<int>(random() % 4932)) * ((random() & 1) != 0 ? 16 : 1);
        std::uint64_t bits;
        std::memcpy(&bits, &power, sizeof bits);
        const auto step = static_cast<std::int64_t>(random() % 9) - 4;
        const std::uint64_t near = bits + static_cast<std::uint64_t>(step);
        if ((near >> 63) == 0) continue;  // stepped past the binade; the next power takes over
        int exponent;
        std::frexp(power, &exponent);
        v = FromBits(near, exponent - 1 + 16383, negative);
        break;
      }
      default:  // the mantissas of the last binade below 10^k for small k
        v = std::ldexp(static_cast<Real>(mantissa) / 18446744073709551616.0L,
                       static_cast<int>(random() % 100) - 3);
        break;
    }
    if (!SameDigits(v)) return;
  }
}

TEST(NumberTextAgainstReference, DigitsOfNearTies) {
  // Values next to d.ddd…d5·10^e with 18 digits before the 5: after the
  // scaling, m·10^17 lies next to a half, where the two roundings decide.
  std::mt19937_64 random(15);
  for (int i = 0; i < 150000; ++i) {
    const std::uint64_t n = 100000000000000000ULL + random() % 1500000000000000000ULL;
    const int e = static_cast<int>(random() % 9860) - 4930;
    Real v = ParseNumber(std::to_string(n) + "5e" + std::to_string(e - 18));
    if (!std::isfinite(v) || v == 0) continue;
    for (int step = 0; step < 3; ++step, v = std::nextafter(v, 0.0L)) {
      if (!SameDigits(v) || !SameDigits(std::nextafter(v, std::numeric_limits<Real>::infinity()))) return;
    }
  }
  // Below 10^-16 N is a few units, and m·10^17 next to j + 1/2 rounds to
  // exactly j + 1/2 first, then to the even neighbour.
  for (int j = 0; j < 2000; ++j) {
    Real v = ParseNumber(std::to_string(j) + "5e-18");
    for (int step = 0; step < 3; ++step, v = std::nextafter(v, 0.0L)) {
      if (!SameDigits(v) || !SameDigits(std::nextafter(v, std::numeric_limits<Real>::infinity()))) return;
    }
  }
}

TEST(NumberTextAgainstReference, EncodingsBeyondTheNormalOnes) {
  const std::uint64_t top = 1ULL << 63;
  const Real values[] = {
      FromBits(0, 0, false),                      // zero
      FromBits(0, 0, true),                       // negative zero
      FromBits(1, 0, false),                      // the smallest subnormal
      FromBits(top - 1, 0, true),                 // the largest subnormal
      FromBits(top, 0, false),                    // a pseudo-denormal
      FromBits(top - 1, 16383, false),            // an unnormal near 1
      FromBits(0, 16400, true),                   // an unnormal zero
      FromBits(top, 0x7FFF, false),               // infinity
      FromBits(top, 0x7FFF, true),                // negative infinity
      FromBits(top | 1ULL << 62, 0x7FFF, false),  // a quiet NaN
      FromBits(top | 1, 0x7FFF, false),           // a signalling NaN
      FromBits(0, 0x7FFF, false),                 // a pseudo-infinity
      FromBits(12345, 0x7FFF, false),             // a pseudo-NaN
      FromBits(~0ULL, 0x7FFE, false),             // the largest finite value
      FromBits(top, 1, false),                    // the smallest normal
  };
  for (Real v : values) {
    if (!SameDigits(v)) return;
    for (const auto& shape : kShapes) {
      std::string expected, text;
      try {
        expected = reference::FixedText(v, shape[0], shape[1]);
      } catch (const ArithmeticFault& fault) {
        expected = fault.what();
      }
      try {
        text = FixedText(v, shape[0], shape[1]);
      } catch (const ArithmeticFault& fault) {
        text = fault.what();
      }
      ASSERT_EQ(text, expected) << "width " << shape[0] << " decimals " << shape[1];
    }
  }
}

TEST(NumberTextAgainstReference, EighteenAndNineteenDigits) {
  // Texts of every width at the point where N reaches 10^18 and a 19th
  // digit appears, and from 10^35 to 10^37 around the exponent form.
  const char* const texts[] = {"9.999999999999999995",
                               "9.99999999999999999",
                               "9.999999999999999999",
                               "15.99999999999999999",
                               "15.999999999999999995",
                               "999999999999999999",
                               "999999999999999999.5",
                               "1999999999999999999",
                               "1000000000000000000",
                               "9.99999999999999999e35",
                               "1e36",
                               "1.5e36",
                               "9.99999999999999999e36"};
  for (const char* text : texts) {
    const Real v = ParseNumber(text);
    if (!SameTextsAround(v) || !SameDigits(v)) return;
    for (int decimals = 0; decimals <= 40; ++decimals) {
      for (int width : {0, 1, 23, 24, 25, 40, 255}) {
        ASSERT_EQ(FixedText(v, width, decimals), reference::FixedText(v, width, decimals))
            << text << " width " << width << " decimals " << decimals;
      }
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

TEST(NumberTextAgainstReference, ParsesManyDigitStrings) {
  // Runs of digits, mostly zeros among them, around a point, with and
  // without an exponent: where the 19 significant digits end inside an
  // eight-digit step, how many zeros are held back behind them, and the
  // scales either side of the exact powers.
  std::mt19937_64 random(16);
  std::string text;
  for (int i = 0; i < 1000000; ++i) {
    text.clear();
    if (random() % 8 == 0) text += random() % 2 ? '-' : '+';
    const int length = 1 + static_cast<int>(random() % 40);
    const int point = static_cast<int>(random() % (length + 8));  // past the end: no point
    const int zeros = static_cast<int>(random() % 4);             // how often a digit is a zero
    for (int d = 0; d < length; ++d) {
      if (d == point) text += '.';
      text += static_cast<int>(random() % 4) < zeros ? '0' : static_cast<char>('0' + random() % 10);
    }
    if (random() % 3 == 0) {
      text += 'e';
      text += std::to_string(static_cast<int>(random() % 80) - 40);
    }
    if (!SameParse(text)) return;
  }
}

TEST(NumberTextAgainstReference, ParsesDigitsBeforeZerosToTheEnd) {
  // Texts as the program writes them, digits and a run of zeros that ends
  // the text, and ones that only look so: a digit or a character behind the
  // zeros, the point on an eight-character step, 19 and 20 digits, 27 and
  // 28 decimals.
  for (const char* text : {"12345678.5",
                           "1234567812345678.5",
                           "12345678.00000000",
                           "1234567890123456789.000000000",
                           "1234567890123456789000.5",
                           "9999999999999999999.9",
                           "99999999999999999999.0",
                           "0.000000000000000000000000001",
                           "0.0000000000000000000000000001",
                           "0.000000000000000000000000000000",
                           "-0.00000000",
                           "1.00000000000000000000000000001",
                           "2.000000000000000000000000000000",
                           "2.0000000000000000000000000000001",
                           "2.00000000 ",
                           ".50000000",
                           "50000000.",
                           "00000000000000000000000000000012.5",
                           "12345.678901234567890000001",
                           "12345.67890123456789000000000000",
                           "12345.6789012345678900000000000e"}) {
    if (!SameParse(text)) return;
  }
  std::mt19937_64 random(29);
  std::string text;
  for (int i = 0; i < 300000; ++i) {
    text.assign(random() % 4 == 0 ? random() % 12 : 0, ' ');
    if (random() % 4 == 0) text += random() % 2 ? '-' : '+';
    const int length = 1 + static_cast<int>(random() % 26);
    const int point = static_cast<int>(random() % (length + 4));  // past the end: at the end or none
    const int zeros = static_cast<int>(random() % 4);
    for (int d = 0; d < length; ++d) {
      if (d == point) text += '.';
      text += static_cast<int>(random() % 4) < zeros ? '0' : static_cast<char>('0' + random() % 10);
    }
    if (point == length) text += '.';
    text.append(random() % 41, '0');
    switch (random() % 8) {
      case 0:
        text += static_cast<char>('1' + random() % 9);
        break;
      case 1:
        text += " x"[random() % 2];
        break;
      default:
        break;
    }
    if (!SameParse(text)) return;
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
