#include "engine/grouped_data.h"

#include <algorithm>
#include <cmath>

#include "engine/checked_arithmetic.h"
#include "engine/decimal_digits.h"

namespace matematika {

namespace {

// Limits in whole units of 10^-d: whole numbers, exact in extended precision
// up to 2^64, so limits compare and step without rounding errors.
struct UnitScale {
  Real scale;  // 10^d

  Real ToUnits(Real v) const { return std::round(Mul(v, scale)); }
  Real FromUnits(Real units) const { return Div(units, scale); }
};

std::string ClassName(std::size_t index) { return "KELAS KE-" + std::to_string(index + 1); }

// Fills in everything but the limits and frequencies.
FrequencyTable CompleteTable(std::vector<Real> lowerUnits, std::vector<Real> upperUnits,
                             std::vector<Real> frequencies, int decimals) {
  const UnitScale units{PowerOfTen(decimals)};
  FrequencyTable table;
  table.decimals = decimals;
  for (const Real f : frequencies) table.total = Add(table.total, f);
  Real before = 0;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    FrequencyClass c;
    c.lower = units.FromUnits(lowerUnits[i]);
    c.upper = units.FromUnits(upperUnits[i]);
    c.lowerBoundary = units.FromUnits(Sub(lowerUnits[i], 0.5L));
    c.upperBoundary = units.FromUnits(Add(upperUnits[i], 0.5L));
    c.midpoint = units.FromUnits(Div(Add(lowerUnits[i], upperUnits[i]), 2));
    c.width = units.FromUnits(Add(Sub(upperUnits[i], lowerUnits[i]), 1));
    c.frequency = frequencies[i];
    c.cumulativeMore = Sub(table.total, before);
    before = Add(before, frequencies[i]);
    c.cumulativeLess = before;
    c.relative = Div(c.frequency, table.total);
    table.classes.push_back(c);
  }
  return table;
}

}  // namespace

FrequencyTableOutcome GroupBySturges(const std::vector<Real>& values, int decimals) {
  const UnitScale units{PowerOfTen(decimals)};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const Real minUnits = units.ToUnits(*low);
  const Real rangeUnits = Sub(units.ToUnits(*high), minUnits);
  const Real n = static_cast<Real>(values.size());
  const Real sturges = Add(1, Mul(3.3L, std::log10(n)));
  const Real k = std::ceil(sturges);
  const Real widthUnits = std::floor(Div(rangeUnits, k)) + 1;

  const auto count = static_cast<std::size_t>(k);
  std::vector<Real> lower(count), upper(count), frequencies(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    lower[i] = Add(minUnits, Mul(static_cast<Real>(i), widthUnits));
    upper[i] = Sub(Add(lower[i], widthUnits), 1);
  }
  for (const Real v : values) {
    const auto index = static_cast<std::size_t>(std::floor(Div(Sub(units.ToUnits(v), minUnits), widthUnits)));
    frequencies[std::min(index, count - 1)] += 1;
  }
  FrequencyTableOutcome outcome;
  outcome.table = CompleteTable(std::move(lower), std::move(upper), std::move(frequencies), decimals);
  outcome.table.sturges = true;
  outcome.table.sturgesValue = sturges;
  outcome.table.range = units.FromUnits(rangeUnits);
  outcome.table.classWidth = units.FromUnits(widthUnits);
  return outcome;
}

FrequencyTableOutcome BuildClassTable(const ClassText& typed) {
  FrequencyTableOutcome outcome;
  const UnitScale units{PowerOfTen(typed.decimals)};
  std::vector<Real> lower, upper, frequencies;
  for (std::size_t i = 0; i < typed.classes.size(); ++i) {
    const TypedClass& c = typed.classes[i];
    const Real a = units.ToUnits(c.lower);
    const Real b = units.ToUnits(c.upper);
    if (a > b) {
      outcome.message = ClassName(i) + ": BATAS BAWAH LEBIH BESAR DARI BATAS ATAS  !!!";
    } else if (c.frequency < 0) {
      outcome.message = ClassName(i) + ": FREKUENSI TIDAK BOLEH NEGATIF  !!!";
    } else if (c.frequency != std::floor(c.frequency)) {
      outcome.message = ClassName(i) + ": FREKUENSI HARUS BILANGAN BULAT  !!!";
    } else if (i > 0 && a < lower.back()) {
      outcome.message =
          ClassName(i) + " LEBIH KECIL DARI " + ClassName(i - 1) + ", URUTKAN KELAS DARI KECIL KE BESAR  !!!";
    } else if (i > 0 && a <= upper.back()) {
      outcome.message = ClassName(i) + " BERTUMPANG TINDIH DENGAN " + ClassName(i - 1) + "  !!!";
    } else if (i > 0 && a > Add(upper.back(), 1)) {
      outcome.message = "ADA CELAH ANTARA " + ClassName(i - 1) + " DAN " + ClassName(i) + "  !!!";
    }
    if (!outcome.message.empty()) return outcome;
    lower.push_back(a);
    upper.push_back(b);
    frequencies.push_back(c.frequency + 0);  // a typed -0 counts as 0
  }
  if (typed.classes.empty()) {
    outcome.message = "TABEL KELAS MASIH KOSONG  !!!";
    return outcome;
  }
  Real total = 0;
  for (const Real f : frequencies) total = Add(total, f);
  if (total == 0) {
    outcome.message = "JUMLAH FREKUENSI MASIH NOL  !!!";
    return outcome;
  }
  outcome.table = CompleteTable(std::move(lower), std::move(upper), std::move(frequencies), typed.decimals);
  return outcome;
}

Real GroupedQuartile(const FrequencyTable& table, int i, std::size_t* classIndex) {
  const Real position = Div(Mul(static_cast<Real>(i), table.total), 4);
  std::size_t j = 0;
  while (j + 1 < table.classes.size() && table.classes[j].cumulativeLess < position) ++j;
  if (classIndex) *classIndex = j;
  const FrequencyClass& c = table.classes[j];
  const Real before = Sub(c.cumulativeLess, c.frequency);
  return Add(c.lowerBoundary, Mul(Div(Sub(position, before), c.frequency), c.width));
}

GroupedDataStats DescribeGroupedData(const FrequencyTable& table) {
  GroupedDataStats stats;
  const auto& classes = table.classes;
  const Real n = table.total;
  stats.count = n;
  Real weighted = 0;
  for (const auto& c : classes) weighted = Add(weighted, Mul(c.frequency, c.midpoint));
  stats.mean = Div(weighted, n);
  stats.median = GroupedQuartile(table, 2, &stats.medianClass);

  Real most = 0;
  Real least = classes.front().frequency;
  for (const auto& c : classes) {
    most = std::max(most, c.frequency);
    least = std::min(least, c.frequency);
  }
  if (classes.size() == 1 || most != least) {
    for (std::size_t j = 0; j < classes.size(); ++j) {
      const FrequencyClass& c = classes[j];
      if (c.frequency != most) continue;
      const Real d1 = Sub(c.frequency, j > 0 ? classes[j - 1].frequency : 0);
      const Real d2 = Sub(c.frequency, j + 1 < classes.size() ? classes[j + 1].frequency : 0);
      const Real mode = d1 + d2 == 0 ? c.midpoint : Add(c.lowerBoundary, Mul(Div(d1, Add(d1, d2)), c.width));
      stats.modalClasses.push_back(j);
      // Two neighbouring classes of the highest frequency share their boundary as a mode.
      if (stats.modes.empty() || stats.modes.back() != mode) stats.modes.push_back(mode);
    }
  }

  if (n < 2) return stats;
  stats.hasSpread = true;
  stats.q1 = GroupedQuartile(table, 1);
  stats.q2 = stats.median;
  stats.q3 = GroupedQuartile(table, 3);
  stats.interquartileRange = Sub(stats.q3, stats.q1);
  Real absolute = 0;
  Real squares = 0;
  for (const auto& c : classes) {
    const Real d = Sub(c.midpoint, stats.mean);
    absolute = Add(absolute, Mul(c.frequency, std::fabs(d)));
    squares = Add(squares, Mul(c.frequency, Mul(d, d)));
  }
  stats.meanDeviation = Div(absolute, n);
  stats.populationVariance = Div(squares, n);
  stats.populationDeviation = Sqrt(stats.populationVariance);
  stats.sampleVariance = Div(squares, Sub(n, 1));
  stats.sampleDeviation = Sqrt(stats.sampleVariance);
  return stats;
}

}  // namespace matematika
