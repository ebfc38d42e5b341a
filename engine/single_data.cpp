#include "engine/single_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace matematika {

namespace {

// Sums of up to 2^20 small values (below 2^40) and their squares (below
// 2^80) stay below 2^100, well inside 128 bits.
constexpr std::size_t kMostSmallValues = std::size_t{1} << 20;

using Wide = __int128;

// A machine integer of up to 128 bits as a GMP integer.
mpz_class FromWide(Wide v) {
  const bool negative = v < 0;
  auto magnitude = negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
  const std::uint64_t words[2] = {static_cast<std::uint64_t>(magnitude),
                                  static_cast<std::uint64_t>(magnitude >> 64)};
  mpz_class z;
  mpz_import(z.get_mpz_t(), 2, -1, sizeof(std::uint64_t), 0, 0, words);
  if (negative) z = -z;
  return z;
}

// Sorts the units and sums them (and their squares) as machine integers when
// every value fits in 40 bits (twelve digits at the data's precision, as
// nearly all data have): no square and no sum of a million of them then leaves
// 128 bits, and the results are the same exact integers, many times faster
// than GMP's, which allocate and compare through calls.
bool SortAndSumSmall(std::vector<mpz_class>& units, mpz_class& sum, mpz_class& squares,
                     const RunControl* control) {
  constexpr long kSmall = 1L << 40;
  std::vector<long> keys;
  keys.reserve(units.size());
  for (const mpz_class& u : units) {
    if (!u.fits_slong_p()) return false;
    const long k = u.get_si();
    if (k >= kSmall || k <= -kSmall) return false;
    keys.push_back(k);
  }
  if (CancelRequested(control)) return true;
  std::sort(keys.begin(), keys.end());
  if (CancelRequested(control)) return true;
  Wide s = 0;
  Wide q = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    units[i] = keys[i];  // into the integer's own limb: no allocation
    s += keys[i];
    q += static_cast<Wide>(keys[i]) * keys[i];
  }
  sum = FromWide(s);
  squares = FromWide(q);
  return true;
}

// sum |n·x - S| over sorted small units, as SortAndSumSmall holds them.
mpz_class SmallAbsoluteDeviations(const std::vector<mpz_class>& sorted, const mpz_class& sum) {
  const Wide n = static_cast<Wide>(sorted.size());
  // |S| < n·2^40 < 2^60 for up to a million values.
  const Wide s = static_cast<Wide>(sum.get_si());
  Wide total = 0;
  for (const mpz_class& v : sorted) {
    const Wide d = n * v.get_si() - s;
    total += d < 0 ? -d : d;
  }
  return FromWide(total);
}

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

SingleDataStats DescribeSingleData(std::vector<mpz_class> units, long scale, const RunControl* control) {
  SingleDataStats stats;
  mpz_class sum = 0;
  mpz_class squares = 0;
  const bool small = units.size() <= kMostSmallValues && SortAndSumSmall(units, sum, squares, control);
  if (CancelRequested(control)) return stats;
  if (!small) {
    std::sort(units.begin(), units.end());
    for (const mpz_class& v : units) {
      sum += v;
      mpz_addmul(squares.get_mpz_t(), v.get_mpz_t(), v.get_mpz_t());
    }
  }
  stats.sorted = std::move(units);
  stats.scale = scale;
  const std::vector<mpz_class>& x = stats.sorted;
  const std::size_t n = x.size();
  const mpz_class unit = PowerOfTenExact(static_cast<unsigned long>(scale));
  stats.count = n;
  stats.minimum = ValueOf(x.front(), unit);
  stats.maximum = ValueOf(x.back(), unit);
  stats.range = stats.maximum - stats.minimum;

  stats.sum = ValueOf(sum, unit);
  stats.mean = stats.sum / static_cast<unsigned long>(n);
  stats.q2 = Quantile(x, scale, 2, 4);
  stats.median = stats.q2.value;

  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && (small ? x[j].get_si() == x[i].get_si() : x[j] == x[i])) ++j;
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

  if (n < 2 || CancelRequested(control)) return stats;
  stats.q1 = Quantile(x, scale, 1, 4);
  stats.q3 = Quantile(x, scale, 3, 4);
  // In units: sum |n·x - S| / n and (n·sum x^2 - S^2) / n are the sums of the
  // deviations from the mean S/n.
  const mpz_class count(static_cast<unsigned long>(n));
  mpz_class absolute = 0;
  if (small) {
    absolute = SmallAbsoluteDeviations(x, sum);
  } else {
    for (const mpz_class& v : x) absolute += abs(count * v - sum);
  }
  Exact absoluteSum(absolute, count * unit);
  absoluteSum.canonicalize();
  Exact squaredSum(count * squares - sum * sum, count * unit * unit);
  squaredSum.canonicalize();
  static_cast<Spread&>(stats) =
      SpreadOf(stats.q1.value, stats.q3.value, Exact(count), std::move(absoluteSum), std::move(squaredSum));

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
