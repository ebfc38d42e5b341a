#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/checked_arithmetic.h"
#include "engine/number_text.h"

namespace matematika {
namespace {

std::string Padded(Real v, int width, int decimals) {
  std::string unpadded;
  const int blanks = AppendFixedTextUnpadded(unpadded, v, width, decimals);
  return std::string(static_cast<size_t>(blanks), ' ') + unpadded;
}

TEST(AppendFixedTextUnpadded, MatchesFixedTextOnEdgeValues) {
  const Real values[] = {0.0L,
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
  const int shapes[][2] = {{0, 0},   {2, 0},    {2, 30},   {6, 1},     {20, 4},    {20, 10}, {20, 30},
                           {30, 20}, {120, 30}, {120, 80}, {120, 120}, {300, 300}, {-5, -5}};
  for (Real v : values) {
    for (const auto& shape : shapes) {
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

TEST(AppendFixedTextUnpadded, FaultsAsFixedText) {
  std::string out;
  EXPECT_THROW(AppendFixedTextUnpadded(out, INFINITY, 20, 30), ArithmeticFault);
  EXPECT_THROW(AppendFixedTextUnpadded(out, NAN, 20, 30), ArithmeticFault);
}

}  // namespace
}  // namespace matematika
