#include "engine/single_data.h"

#include <algorithm>
#include <cmath>

namespace matematika {

namespace {

Exact ValueOf(const mpz_class& units, const mpz_class& unit) {
  Exact v(units, unit);
  v.canonicalize();
  return v;
}

}  // namespace

Exact SingleDataStats::Value(const mpz_class& units) const {
  return ValueOf(units, PowerOfTenExact(static_cast<unsigned long>(scale)));
}

std::vector<ValueCount> SingleDataStats::Chart() const {
  std::vector<ValueCount> bars;
  bars.reserve(frequencies.size());
  for (const Frequency& f : frequencies) bars.push_back({ToReal(Value(f.units)), f.count});
  return bars;
}

Located Quantile(const std::vector<mpz_class>& sorted, long scale, int i, int m) {
  const std::size_t n = sorted.size();
  const mpz_class unit = PowerOfTenExact(static_cast<unsigned long>(scale));
  Located at;
  at.position = Exact(mpz_class(static_cast<unsigned long>(i)) * (n + 1), m);
  at.position.canonicalize();
  if (at.position <= 1) {
    at.value = ValueOf(sorted.front(), unit);
  } else if (at.position >= static_cast<unsigned long>(n)) {
    at.value = ValueOf(sorted.back(), unit);
  } else {
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), at.position.get_num_mpz_t(), at.position.get_den_mpz_t());
    const auto k = whole.get_ui();  // 1-based, 1 <= k < n
    const Exact fraction = at.position - whole;
    at.value = ValueOf(sorted[k - 1], unit) + fraction * ValueOf(sorted[k] - sorted[k - 1], unit);
  }
  return at;
}

SingleDataStats DescribeSingleData(std::vector<mpz_class> units, long scale) {
  SingleDataStats stats;
  std::sort(units.begin(), units.end());
  stats.sorted = std::move(units);
  stats.scale = scale;
  const std::vector<mpz_class>& x = stats.sorted;
  const std::size_t n = x.size();
  const mpz_class unit = PowerOfTenExact(static_cast<unsigned long>(scale));
  stats.count = n;
  stats.minimum = ValueOf(x.front(), unit);
  stats.maximum = ValueOf(x.back(), unit);
  stats.range = stats.maximum - stats.minimum;

  mpz_class sum = 0;
  mpz_class squares = 0;
  for (const mpz_class& v : x) {
    sum += v;
    mpz_addmul(squares.get_mpz_t(), v.get_mpz_t(), v.get_mpz_t());
  }
  stats.sum = ValueOf(sum, unit);
  stats.mean = stats.sum / static_cast<unsigned long>(n);
  stats.q2 = Quantile(x, scale, 2, 4);
  stats.median = stats.q2.value;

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
    stats.modeCount = most;
    for (const auto& f : stats.frequencies)
      if (f.count == most) stats.modes.push_back(ValueOf(f.units, unit));
  }

  if (n < 2) return stats;
  stats.hasSpread = true;
  stats.q1 = Quantile(x, scale, 1, 4);
  stats.q3 = Quantile(x, scale, 3, 4);
  stats.interquartileRange = stats.q3.value - stats.q1.value;
  stats.quartileDeviation = stats.interquartileRange / 2;

  // In units: sum |n·x - S| / n and (n·sum x^2 - S^2) / n are the sums of the
  // deviations from the mean S/n.
  const mpz_class count(static_cast<unsigned long>(n));
  mpz_class absolute = 0;
  for (const mpz_class& v : x) absolute += abs(count * v - sum);
  stats.sumOfAbsoluteDeviations = Exact(absolute, count * unit);
  stats.sumOfAbsoluteDeviations.canonicalize();
  stats.sumOfSquaredDeviations = Exact(count * squares - sum * sum, count * unit * unit);
  stats.sumOfSquaredDeviations.canonicalize();
  stats.meanDeviation = stats.sumOfAbsoluteDeviations / count;
  stats.populationVariance = stats.sumOfSquaredDeviations / count;
  stats.populationDeviation = RoundedSqrt(stats.populationVariance, kRootDecimals);
  stats.sampleVariance = stats.sumOfSquaredDeviations / (count - 1);
  stats.sampleDeviation = RoundedSqrt(stats.sampleVariance, kRootDecimals);

  BoxPlot& box = stats.box;
  const Exact& q1 = stats.q1.value;
  const Exact& q3 = stats.q3.value;
  box.lowerInner = q1 - stats.interquartileRange * Exact(3, 2);
  box.upperInner = q3 + stats.interquartileRange * Exact(3, 2);
  box.lowerOuter = q1 - stats.interquartileRange * 3;
  box.upperOuter = q3 + stats.interquartileRange * 3;
  box.lowerWhisker = stats.maximum;
  box.upperWhisker = stats.minimum;
  for (const auto& f : stats.frequencies) {
    const Exact v = ValueOf(f.units, unit);
    if (v < box.lowerInner || v > box.upperInner) {
      box.outliers.insert(box.outliers.end(), f.count, v);
      if (v < box.lowerOuter || v > box.upperOuter) box.extremes += f.count;
    } else {
      box.lowerWhisker = std::min(box.lowerWhisker, v);
      box.upperWhisker = std::max(box.upperWhisker, v);
    }
  }
  return stats;
}

SingleDataStats DescribeSingleData(const std::vector<Real>& values, int decimals) {
  std::vector<mpz_class> units;
  units.reserve(values.size());
  const Real scale = std::pow(10.0L, decimals);
  for (const Real v : values) units.emplace_back(static_cast<long>(std::llround(v * scale)));
  return DescribeSingleData(std::move(units), decimals);
}

}  // namespace matematika
