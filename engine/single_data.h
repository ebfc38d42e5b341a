#pragma once

#include <cstddef>
#include <vector>

#include "engine/real.h"

// Statistics of single (ungrouped) data, as taught at school.
//
// Quartiles: with the data sorted, x(1) <= ... <= x(n), Q_i lies at the
// position p = i(n + 1)/4 and is interpolated between the neighbours:
// Q_i = x(k) + (p - k)(x(k + 1) - x(k)) with k the whole part of p. A position
// below 1 takes x(1) and one above n takes x(n) (for n = 2 and n = 3 some
// positions fall outside the data). The median is Q2, the middle value for an
// odd n and the mean of the two middle values for an even n.
//
// Spread: the mean deviation is the mean of |x - mean|; the population
// variance divides the sum of squared deviations by n, the sample variance by
// n - 1; the standard deviations are their square roots.
//
// All sums are taken in extended precision through the checked operations,
// so an overflow reaches the handler guard as an arithmetic fault. Rounding
// for the screen is the display formats' (half up on the decimal form).
namespace matematika {

inline constexpr const char* kSpreadNeedsTwoMessage =
    "KUARTIL, SIMPANGAN DAN RAGAM MEMERLUKAN PALING SEDIKIT DUA DATA  !!!";

struct ValueCount {
  Real value = 0;
  std::size_t count = 0;
};

struct SingleDataStats {
  std::size_t count = 0;
  Real sum = 0;
  Real mean = 0;
  Real median = 0;
  Real minimum = 0;
  Real maximum = 0;
  Real range = 0;
  // Every value that occurs most often, ascending; empty when the data hold
  // two or more distinct values that all occur equally often (no mode).
  std::vector<Real> modes;
  std::vector<Real> sorted;
  std::vector<ValueCount> frequencies;  // the distinct values, ascending

  // The measures of spread need two values; with one they are left at 0.
  bool hasSpread = false;
  Real q1 = 0;
  Real q2 = 0;
  Real q3 = 0;
  Real interquartileRange = 0;
  Real meanDeviation = 0;
  Real populationVariance = 0;
  Real populationDeviation = 0;
  Real sampleVariance = 0;
  Real sampleDeviation = 0;
};

// `values` must hold at least one value. Throws ArithmeticFault on overflow.
SingleDataStats DescribeSingleData(std::vector<Real> values);

// Q_i (i = 1, 2, 3) of sorted, non-empty data by the position i(n + 1)/4.
Real Quartile(const std::vector<Real>& sorted, int i);

}  // namespace matematika
