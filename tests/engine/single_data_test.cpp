#include "engine/single_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace matematika {
namespace {

// A result as a four-decimal field shows it.
std::string Shown(const Exact& v) { return FormatExact(v, 4, false, Separators{}); }
std::string Shown(const Located& at) { return Shown(at.value); }

std::vector<std::string> Shown(const std::vector<Exact>& values) {
  std::vector<std::string> texts;
  for (const Exact& v : values) texts.push_back(Shown(v));
  return texts;
}

Exact Q(long num, long den = 1) {
  Exact q(num, den);
  q.canonicalize();
  return q;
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
    EXPECT_EQ(s.q2.value, s.median);
    EXPECT_EQ(Shown(s.q3), c.q3);
    EXPECT_EQ(s.interquartileRange, s.q3.value - s.q1.value);
    EXPECT_EQ(s.quartileDeviation, s.interquartileRange / 2);
    EXPECT_EQ(Shown(s.meanDeviation), c.meanDeviation);
    EXPECT_EQ(Shown(s.populationVariance), c.populationVariance);
    EXPECT_EQ(Shown(s.populationDeviation), c.populationDeviation);
    EXPECT_EQ(Shown(s.sampleVariance), c.sampleVariance);
    EXPECT_EQ(Shown(s.sampleDeviation), c.sampleDeviation);
  }
}

TEST(DescribeSingleData, SortedDataRangeAndFrequencies) {
  const SingleDataStats s = DescribeSingleData({3, -1.5L, 3, 8, 3, -1.5L}, 1);
  EXPECT_EQ(s.sorted, (std::vector<mpz_class>{-15, -15, 30, 30, 30, 80}));
  EXPECT_EQ(s.minimum, Q(-3, 2));
  EXPECT_EQ(s.maximum, Q(8));
  EXPECT_EQ(s.range, Q(19, 2));
  ASSERT_EQ(s.frequencies.size(), 3u);
  EXPECT_EQ(s.Value(s.frequencies[0].units), Q(-3, 2));
  EXPECT_EQ(s.frequencies[0].count, 2u);
  EXPECT_EQ(s.Value(s.frequencies[1].units), Q(3));
  EXPECT_EQ(s.frequencies[1].count, 3u);
  EXPECT_EQ(s.frequencies[2].count, 1u);
  EXPECT_EQ(s.modes, std::vector<Exact>{Q(3)});
}

TEST(DescribeSingleData, NoModeWhenAllValuesOccurEquallyOften) {
  EXPECT_TRUE(DescribeSingleData({4, 1, 3, 2}).modes.empty());
  EXPECT_TRUE(DescribeSingleData({2, 1, 1, 2}).modes.empty());
  // One distinct value is the mode.
  EXPECT_EQ(DescribeSingleData({5, 5, 5}).modes, std::vector<Exact>{Q(5)});
}

// Positions below 1 or above n take the first or the last value.
TEST(DescribeSingleData, QuartilesOfFewValues) {
  struct Case {
    std::vector<mpz_class> sorted;
    Exact q1, q2, q3;
  } cases[] = {
      {{2, 6}, Q(2), Q(4), Q(6)},     // positions 0.75, 1.5, 2.25
      {{2, 6, 7}, Q(2), Q(6), Q(7)},  // 1, 2, 3
      {{1, 2, 3, 4}, Q(5, 4), Q(5, 2), Q(15, 4)},
      {{1, 2, 3, 4, 5}, Q(3, 2), Q(3), Q(9, 2)},
      {{1, 2, 3, 4, 5, 6}, Q(7, 4), Q(7, 2), Q(21, 4)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Quantile(c.sorted, 0, 1, 4).value, c.q1) << c.sorted.size();
    EXPECT_EQ(Quantile(c.sorted, 0, 2, 4).value, c.q2) << c.sorted.size();
    EXPECT_EQ(Quantile(c.sorted, 0, 3, 4).value, c.q3) << c.sorted.size();
  }
}

TEST(DescribeSingleData, OneValueHasNoSpread) {
  const SingleDataStats s = DescribeSingleData({-4.5L});
  EXPECT_EQ(s.count, 1u);
  EXPECT_EQ(s.mean, Q(-9, 2));
  EXPECT_EQ(s.median, Q(-9, 2));
  EXPECT_EQ(s.range, Q(0));
  EXPECT_EQ(s.modes, std::vector<Exact>{Q(-9, 2)});
  EXPECT_FALSE(s.hasSpread);
}

// Sums and spread stay exact whatever the magnitude: 2^64 + 1 - 2^64 keeps
// its 1, and values far beyond the extended range add up.
TEST(DescribeSingleData, ExactForAnyMagnitude) {
  const mpz_class big = mpz_class(1) << 64;
  EXPECT_EQ(DescribeSingleData({big, 1, -big}, 0).sum, Q(1));
  const mpz_class huge = PowerOfTenExact(300);
  const SingleDataStats s = DescribeSingleData({huge, 2 * huge}, 0);
  EXPECT_EQ(s.mean, Exact(3 * huge) / 2);
  EXPECT_EQ(s.populationVariance, Exact(huge * huge) / 4);
  EXPECT_EQ(s.populationDeviation, Exact(huge) / 2);
}

// Deciles and percentiles at k(n + 1)/10 and k(n + 1)/100, interpolated:
// hand-computed on 1 .. 9 (n = 9) and on 2 4 6 8 10 12 (n = 6).
TEST(DescribeSingleData, DecilesAndPercentiles) {
  const std::vector<mpz_class> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(Quantile(nine, 0, 1, 10).value, Q(1));       // position 1
  EXPECT_EQ(Quantile(nine, 0, 3, 10).value, Q(3));       // 3
  EXPECT_EQ(Quantile(nine, 0, 25, 100).value, Q(5, 2));  // 2.5
  EXPECT_EQ(Quantile(nine, 0, 99, 100).value, Q(9));     // 9.9 above n
  const std::vector<mpz_class> six{2, 4, 6, 8, 10, 12};
  EXPECT_EQ(Quantile(six, 0, 7, 10).position, Q(49, 10));  // 4.9
  EXPECT_EQ(Quantile(six, 0, 7, 10).value, Q(98, 10));     // 8 + 0.9·2
  EXPECT_EQ(Quantile(six, 0, 10, 100).value, Q(2));        // 0.7 below 1
  EXPECT_EQ(Quantile(six, 1, 5, 10).value, Q(7, 10));      // units of 0.1: 0.6 + 0.5·0.2
}

// The box plot's fences and outliers: 1 2 3 4 5 6 7 8 30 100 (n = 10), Q1 at
// 2.75 = 2.75, Q3 at 8.25 = 13.5, IQR 10.75; inner fences -13.375 and 29.625,
// outer ones -29.5 and 45.75: 30 is an outlier, 100 an extreme one.
TEST(DescribeSingleData, BoxPlotFencesAndOutliers) {
  const SingleDataStats s = DescribeSingleData({1, 2, 3, 4, 5, 6, 7, 8, 30, 100}, 0);
  EXPECT_EQ(s.q1.value, Q(11, 4));
  EXPECT_EQ(s.q3.value, Q(27, 2));
  EXPECT_EQ(s.quartileDeviation, Q(43, 8));
  EXPECT_EQ(s.box.lowerInner, Q(-107, 8));
  EXPECT_EQ(s.box.upperInner, Q(237, 8));
  EXPECT_EQ(s.box.lowerOuter, Q(-59, 2));
  EXPECT_EQ(s.box.upperOuter, Q(183, 4));
  EXPECT_EQ(s.box.outliers, (std::vector<Exact>{Q(30), Q(100)}));
  EXPECT_EQ(s.box.extremes, 1u);
  EXPECT_EQ(s.box.lowerWhisker, Q(1));
  EXPECT_EQ(s.box.upperWhisker, Q(8));
  EXPECT_TRUE(DescribeSingleData({1, 2, 3, 4}, 0).box.outliers.empty());
}

}  // namespace
}  // namespace matematika
