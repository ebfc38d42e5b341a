#include "engine/single_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_format.h"

namespace matematika {
namespace {

// A result as a four-decimal field shows it.
std::string Shown(Real v) { return FormatDisplay("%1.4f", v, Separators{}); }

std::vector<std::string> Shown(const std::vector<Real>& values) {
  std::vector<std::string> texts;
  for (const Real v : values) texts.push_back(Shown(v));
  return texts;
}

// Textbook tables, checked against hand computations to the last shown digit.
TEST(DescribeSingleData, TextbookTables) {
  struct Case {
    std::vector<Real> data;
    const char* sum;
    const char* mean;
    const char* median;
    std::vector<std::string> modes;
    const char* q1;
    const char* q3;
    const char* meanDeviation;
    const char* populationVariance;
    const char* populationDeviation;
    const char* sampleVariance;
    const char* sampleDeviation;
  } cases[] = {
      // Odd n: sorted 4 5 6 7 7 8 9; Q1 at position 2, Q3 at 6; mean 46/7,
      // mean deviation 66/49, squared deviations 124/7.
      {{6, 7, 8, 5, 9, 7, 4},
       "46.0000",
       "6.5714",
       "7.0000",
       {"7.0000"},
       "5.0000",
       "8.0000",
       "1.3469",
       "2.5306",
       "1.5908",
       "2.9524",
       "1.7182"},
      // Even n: the median between 5 and 7; Q1 at 2.25 between 4 and 4, Q3 at
      // 6.75 three quarters of the way from 9 to 10.
      {{12, 4, 2, 10, 5, 9, 4, 7},
       "53.0000",
       "6.6250",
       "6.0000",
       {"4.0000"},
       "4.0000",
       "9.7500",
       "2.8750",
       "10.4844",
       "3.2380",
       "11.9821",
       "3.4615"},
      // Two modes.
      {{7, 5, 9, 5, 3, 7},
       "36.0000",
       "6.0000",
       "6.0000",
       {"5.0000", "7.0000"},
       "4.5000",
       "7.5000",
       "1.6667",
       "3.6667",
       "1.9149",
       "4.4000",
       "2.0976"},
      // Negative and decimal values: sorted -2.5 -1 0 1.5 3.25.
      {{1.5L, -2.5L, 0, 3.25L, -1},
       "1.2500",
       "0.2500",
       "0.0000",
       {},
       "-1.7500",
       "2.3750",
       "1.7000",
       "3.9500",
       "1.9875",
       "4.9375",
       "2.2220"},
  };
  for (const auto& c : cases) {
    const SingleDataStats s = DescribeSingleData(c.data);
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(s.count, c.data.size());
    EXPECT_EQ(Shown(s.sum), c.sum);
    EXPECT_EQ(Shown(s.mean), c.mean);
    EXPECT_EQ(Shown(s.median), c.median);
    EXPECT_EQ(Shown(s.modes), c.modes);
    ASSERT_TRUE(s.hasSpread);
    EXPECT_EQ(Shown(s.q1), c.q1);
    EXPECT_EQ(s.q2, s.median);
    EXPECT_EQ(Shown(s.q3), c.q3);
    EXPECT_EQ(s.interquartileRange, s.q3 - s.q1);
    EXPECT_EQ(Shown(s.meanDeviation), c.meanDeviation);
    EXPECT_EQ(Shown(s.populationVariance), c.populationVariance);
    EXPECT_EQ(Shown(s.populationDeviation), c.populationDeviation);
    EXPECT_EQ(Shown(s.sampleVariance), c.sampleVariance);
    EXPECT_EQ(Shown(s.sampleDeviation), c.sampleDeviation);
  }
}

TEST(DescribeSingleData, SortedDataRangeAndFrequencies) {
  const SingleDataStats s = DescribeSingleData({3, -1.5L, 3, 8, 3, -1.5L});
  EXPECT_EQ(s.sorted, (std::vector<Real>{-1.5L, -1.5L, 3, 3, 3, 8}));
  EXPECT_EQ(s.minimum, -1.5L);
  EXPECT_EQ(s.maximum, 8);
  EXPECT_EQ(s.range, 9.5L);
  ASSERT_EQ(s.frequencies.size(), 3u);
  EXPECT_EQ(s.frequencies[0].value, -1.5L);
  EXPECT_EQ(s.frequencies[0].count, 2u);
  EXPECT_EQ(s.frequencies[1].value, 3);
  EXPECT_EQ(s.frequencies[1].count, 3u);
  EXPECT_EQ(s.frequencies[2].count, 1u);
  EXPECT_EQ(s.modes, std::vector<Real>{3});
}

TEST(DescribeSingleData, NoModeWhenAllValuesOccurEquallyOften) {
  EXPECT_TRUE(DescribeSingleData({4, 1, 3, 2}).modes.empty());
  EXPECT_TRUE(DescribeSingleData({2, 1, 1, 2}).modes.empty());
  // One distinct value is the mode.
  EXPECT_EQ(DescribeSingleData({5, 5, 5}).modes, std::vector<Real>{5});
}

// Positions below 1 or above n take the first or the last value.
TEST(DescribeSingleData, QuartilesOfFewValues) {
  struct Case {
    std::vector<Real> sorted;
    Real q1, q2, q3;
  } cases[] = {
      {{2, 6}, 2, 4, 6},     // positions 0.75, 1.5, 2.25
      {{2, 6, 7}, 2, 6, 7},  // 1, 2, 3
      {{1, 2, 3, 4}, 1.25L, 2.5L, 3.75L},
      {{1, 2, 3, 4, 5}, 1.5L, 3, 4.5L},
      {{1, 2, 3, 4, 5, 6}, 1.75L, 3.5L, 5.25L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Quartile(c.sorted, 1), c.q1) << c.sorted.size();
    EXPECT_EQ(Quartile(c.sorted, 2), c.q2) << c.sorted.size();
    EXPECT_EQ(Quartile(c.sorted, 3), c.q3) << c.sorted.size();
  }
}

TEST(DescribeSingleData, OneValueHasNoSpread) {
  const SingleDataStats s = DescribeSingleData({-4.5L});
  EXPECT_EQ(s.count, 1u);
  EXPECT_EQ(s.mean, -4.5L);
  EXPECT_EQ(s.median, -4.5L);
  EXPECT_EQ(s.range, 0);
  EXPECT_EQ(s.modes, std::vector<Real>{-4.5L});
  EXPECT_FALSE(s.hasSpread);
}

TEST(DescribeSingleData, SumsInExtendedPrecision) {
  // 2^64 + 1 - 2^64: a double sum would lose the 1.
  const SingleDataStats s = DescribeSingleData({18446744073709551616.0L, 1, -18446744073709551616.0L});
  EXPECT_EQ(s.sum, 1);
  EXPECT_THROW(DescribeSingleData({1e4000L, 1e4932L}), ArithmeticFault);
}

}  // namespace
}  // namespace matematika
