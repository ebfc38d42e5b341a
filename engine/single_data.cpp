#include "engine/single_data.h"

#include <algorithm>
#include <cmath>

#include "engine/checked_arithmetic.h"

namespace matematika {

Real Quartile(const std::vector<Real>& sorted, int i) {
  const std::size_t n = sorted.size();
  // i(n + 1) is a whole number: the position is exact in quarters.
  const Real position = static_cast<Real>(static_cast<std::size_t>(i) * (n + 1)) / 4;
  if (position <= 1) return sorted.front();
  if (position >= static_cast<Real>(n)) return sorted.back();
  const auto k = static_cast<std::size_t>(position);  // 1-based, 1 <= k < n
  const Real fraction = position - static_cast<Real>(k);
  const Real below = sorted[k - 1];
  if (fraction == 0) return below;
  return Add(below, Mul(fraction, Sub(sorted[k], below)));
}

SingleDataStats DescribeSingleData(std::vector<Real> values) {
  SingleDataStats stats;
  std::sort(values.begin(), values.end());
  stats.sorted = std::move(values);
  const std::vector<Real>& x = stats.sorted;
  const std::size_t n = x.size();
  stats.count = n;
  stats.minimum = x.front();
  stats.maximum = x.back();
  stats.range = Sub(stats.maximum, stats.minimum);

  Real sum = 0;
  for (const Real v : x) sum = Add(sum, v);
  stats.sum = sum;
  stats.mean = Div(sum, static_cast<Real>(n));
  stats.median = Quartile(x, 2);

  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && x[j] == x[i]) ++j;
    stats.frequencies.push_back({x[i], j - i});
    i = j;
  }
  std::size_t most = 0;
  std::size_t least = n;
  for (const auto& f : stats.frequencies) {
    most = std::max(most, f.count);
    least = std::min(least, f.count);
  }
  if (stats.frequencies.size() == 1 || most != least) {
    for (const auto& f : stats.frequencies)
      if (f.count == most) stats.modes.push_back(f.value);
  }

  if (n < 2) return stats;
  stats.hasSpread = true;
  stats.q1 = Quartile(x, 1);
  stats.q2 = stats.median;
  stats.q3 = Quartile(x, 3);
  stats.interquartileRange = Sub(stats.q3, stats.q1);
  Real absolute = 0;
  Real squares = 0;
  for (const Real v : x) {
    const Real d = Sub(v, stats.mean);
    absolute = Add(absolute, std::fabs(d));
    squares = Add(squares, Mul(d, d));
  }
  stats.meanDeviation = Div(absolute, static_cast<Real>(n));
  stats.populationVariance = Div(squares, static_cast<Real>(n));
  stats.populationDeviation = Sqrt(stats.populationVariance);
  stats.sampleVariance = Div(squares, static_cast<Real>(n - 1));
  stats.sampleDeviation = Sqrt(stats.sampleVariance);
  return stats;
}

}  // namespace matematika
