#pragma once

#include <cstddef>
#include <vector>

#include "engine/exact_decimal.h"
#include "engine/real.h"
#include "engine/run_control.h"
#include "engine/spread.h"

// Statistics of single (ungrouped) data, as taught at school, computed
// exactly: the values are whole numbers of one unit 10^-scale (as the data
// field reads them), and every measure is an exact fraction, rounded only
// when it is written. The square roots are rounded to kRootDecimals decimals.
//
// Quartiles: with the data sorted, x(1) <= ... <= x(n), Q_i lies at the
// position p = i(n + 1)/4 and is interpolated between the neighbours:
// Q_i = x(k) + (p - k)(x(k + 1) - x(k)) with k the whole part of p. A position
// below 1 takes x(1) and one above n takes x(n) (for n = 2 and n = 3 some
// positions fall outside the data). The median is Q2, the middle value for an
// odd n and the mean of the two middle values for an even n. Deciles D_i lie
// at i(n + 1)/10 and percentiles P_i at i(n + 1)/100, in the same way.
//
// Spread: as engine/spread.h says, from the deviations of the values.
//
// Box plot: the inner fences Q1 - 1.5·IQR and Q3 + 1.5·IQR, the outer ones at
// 3·IQR; values beyond the inner fences are outliers (pencilan), beyond the
// outer ones extreme; the whiskers reach the smallest and largest values
// within the inner fences.
namespace matematika {

inline constexpr const char* kSpreadNeedsTwoMessage =
    "KUARTIL, SIMPANGAN DAN RAGAM MEMERLUKAN PALING SEDIKIT DUA DATA  !!!";

struct ValueCount {
  Real value = 0;
  std::size_t count = 0;
};

// A position in the sorted data (1-based) and the value found there.
struct Located {
  Exact position;  // i(n + 1)/m before it is held to [1, n]
  Exact value;
};

struct BoxPlot {
  Exact lowerInner, upperInner;  // Q1 - 1.5 IQR, Q3 + 1.5 IQR
  Exact lowerOuter, upperOuter;  // Q1 - 3 IQR, Q3 + 3 IQR
  Exact lowerWhisker, upperWhisker;
  std::vector<Exact> outliers;  // ascending, every value beyond an inner fence
  std::size_t extremes = 0;     // how many of them lie beyond an outer fence
};

struct SingleDataStats : Spread {
  std::size_t count = 0;
  long scale = 0;                 // value = units / 10^scale
  std::vector<mpz_class> sorted;  // the units, ascending
  Exact sum, mean, median, minimum, maximum, range;
  // Every value that occurs most often, ascending; empty when the data hold
  // two or more distinct values that all occur equally often (no mode).
  std::vector<Exact> modes;
  std::size_t modeCount = 0;  // how often each mode occurs
  struct Frequency {
    mpz_class units;
    std::size_t count = 0;
  };
  std::vector<Frequency> frequencies;  // the distinct values, ascending

  Located q1, q2, q3;  // q1 and q3 with the spread
  BoxPlot box;

  Exact Value(const mpz_class& units) const;
  // The bars of the frequency chart.
  std::vector<ValueCount> Chart() const;
};

// `units` (at least one value) at the unit 10^-scale. With a control that is
// cancelled the work stops between its stages, leaving the stats unfinished.
SingleDataStats DescribeSingleData(std::vector<mpz_class> units, long scale,
                                   const RunControl* control = nullptr);
// The same for extended values with up to `decimals` decimals (tests, small tools).
SingleDataStats DescribeSingleData(const std::vector<Real>& values, int decimals = 4);

// The value at position i(n + 1)/m of the sorted units (m = 4 quartiles,
// 10 deciles, 100 percentiles), interpolated as the quartiles are.
Located Quantile(const std::vector<mpz_class>& sorted, long scale, int i, int m);

}  // namespace matematika
