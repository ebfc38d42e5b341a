#pragma once

#include "engine/exact_decimal.h"

// The measures of spread that single and grouped data share, from the
// quartiles, the count n and the two sums of deviations from the mean (each
// value, or each class midpoint weighted by its frequency):
//   jangkauan antarkuartil  Q3 - Q1;       simpangan kuartil  (Q3 - Q1)/2;
//   simpangan rata-rata     sum |x - mean| / n;
//   ragam                   sum (x - mean)^2 / n (population), / (n - 1) (sample);
//   simpangan baku          their square roots, rounded to kRootDecimals decimals.
// Every measure is an exact fraction but the roots.
namespace matematika {

inline constexpr int kRootDecimals = 4;

struct Spread {
  // The measures of spread need two values; with one they are left at 0.
  bool hasSpread = false;
  Exact interquartileRange, quartileDeviation;
  Exact sumOfAbsoluteDeviations, sumOfSquaredDeviations;
  Exact meanDeviation, populationVariance, populationDeviation, sampleVariance, sampleDeviation;
};

// The spread of n >= 2 values (or frequencies adding up to n).
Spread SpreadOf(const Exact& q1, const Exact& q3, const Exact& count, Exact sumOfAbsoluteDeviations,
                Exact sumOfSquaredDeviations);

}  // namespace matematika
