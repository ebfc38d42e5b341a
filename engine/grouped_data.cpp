/*
 * Builds frequency tables of grouped data and computes their statistics. Limits are held as whole
 * units of 10^-d. Raw data reach that form through GroupBySturges, either from Real values or from
 * exact DataText rounded to the display precision. Typed classes reach it through BuildClassTable,
 * which checks their order. Both paths end in CompleteTable, which derives boundaries, midpoints,
 * widths and cumulative counts. DescribeGroupedData turns those table values back into exact
 * fractions with ExactTableValue and derives the mean, quantiles, modes and spread; it needs at
 * least one class and a positive total.
 */
#include "engine/grouped_data.h"

#include <algorithm>
#include <cmath>

#include "engine/checked_arithmetic.h"
#include "engine/decimal_digits.h"
#include "engine/single_data.h"

namespace matematika {

namespace {

// Limits in whole units of 10^-d: whole numbers, exact in extended precision
// up to 2^64, so limits compare and step without rounding errors.
struct UnitScale {
  Real scale;  // 10^d

  // Rounding after scaling makes a value such as 1.7 at one decimal exactly 17 units, even when
  // the product lands slightly off 17.
  Real ToUnits(Real v) const { return std::round(Mul(v, scale)); }
  Real FromUnits(Real units) const { return Div(units, scale); }
};

std::string ClassName(std::size_t index) { return "KELAS KE-" + std::to_string(index + 1); }

// Fills in everything but the limits and frequencies.
FrequencyTable CompleteTable(std::vector<Real> lowerUnits, std::vector<Real> upperUnits,
                             std::vector<Real> frequencies, int decimals) {
  // The three vectors run in parallel, one entry per class; limits come in units, not in display
  // values.
  const UnitScale units{PowerOfTen(decimals)};
  FrequencyTable table;
  table.decimals = decimals;
  for (const Real f : frequencies) table.total = Add(table.total, f);
  Real before = 0;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    FrequencyClass c;
    c.lower = units.FromUnits(lowerUnits[i]);
    c.upper = units.FromUnits(upperUnits[i]);
    // With d = 1, a class of 170 to 179 units gets boundaries 16.95 and 17.95, midpoint 17.45 and
    // width 10 units, which is 1.0.
    c.lowerBoundary = units.FromUnits(Sub(lowerUnits[i], 0.5L));
    c.upperBoundary = units.FromUnits(Add(upperUnits[i], 0.5L));
    c.midpoint = units.FromUnits(Div(Add(lowerUnits[i], upperUnits[i]), 2));
    c.width = units.FromUnits(Add(Sub(upperUnits[i], lowerUnits[i]), 1));
    c.frequency = frequencies[i];
    // For frequencies 2, 3 and 5 this gives "more" counts of 10, 8 and 5 and "less" counts of 2, 5
    // and 10.
    c.cumulativeMore = Sub(table.total, before);
    before = Add(before, frequencies[i]);
    c.cumulativeLess = before;
    // The total is positive here: BuildClassTable rejects a zero sum, and every Sturges value is
    // counted in some class.
    c.relative = Div(c.frequency, table.total);
    table.classes.push_back(c);
  }
  return table;
}

}  // namespace

namespace {

// Sturges' classes for whole units of 10^-decimals.
FrequencyTableOutcome GroupUnitsBySturges(const std::vector<Real>& units, int decimals) {
  const UnitScale scale{PowerOfTen(decimals)};
  // Dereferencing both iterators needs at least one value.
  const auto [low, high] = std::minmax_element(units.begin(), units.end());
  const Real minUnits = *low;
  const Real rangeUnits = Sub(*high, minUnits);
  const Real n = static_cast<Real>(units.size());
  // For n = 20, log10 20 ≈ 1.301, so sturges ≈ 5.293 and k = 6.
  const Real sturges = Add(1, Mul(3.3L, std::log10(n)));
  const Real k = std::ceil(sturges);
  // The range is floored and then raised by one unit, so k classes span more than the range. A
  // range of 47 units with k = 6 gives width 8 (48 units); a range of 48 gives width 9.
  const Real widthUnits = std::floor(Div(rangeUnits, k)) + 1;

  const auto count = static_cast<std::size_t>(k);
  std::vector<Real> lower(count), upper(count), frequencies(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    lower[i] = Add(minUnits, Mul(static_cast<Real>(i), widthUnits));
    upper[i] = Sub(Add(lower[i], widthUnits), 1);
  }
  for (const Real v : units) {
    // With width 8 units, a value 47 units above the minimum falls in class floor(47/8) = 5; min
    // keeps the index inside the table.
    const auto index = static_cast<std::size_t>(std::floor(Div(Sub(v, minUnits), widthUnits)));
    frequencies[std::min(index, count - 1)] += 1;
  }
  FrequencyTableOutcome outcome;
  outcome.table = CompleteTable(std::move(lower), std::move(upper), std::move(frequencies), decimals);
  outcome.table.sturges = true;
  outcome.table.sturgesValue = sturges;
  outcome.table.range = scale.FromUnits(rangeUnits);
  outcome.table.classWidth = scale.FromUnits(widthUnits);
  return outcome;
}

}  // namespace

FrequencyTableOutcome GroupBySturges(const std::vector<Real>& values, int decimals) {
  const UnitScale scale{PowerOfTen(decimals)};
  std::vector<Real> units;
  units.reserve(values.size());
  for (const Real v : values) units.push_back(scale.ToUnits(v));
  return GroupUnitsBySturges(units, decimals);
}

FrequencyTableOutcome GroupBySturges(const DataText& data) {
  // The data's units at the display precision, rounded half away from zero
  // when the data were finer, and with zeros put back where the text wrote
  // more decimals than the values need ("17.0" is 170 tenths).
  const long drop = data.scale - data.decimals;
  const mpz_class divisor = PowerOfTenExact(static_cast<unsigned long>(std::max(drop, 0L)));
  const mpz_class multiplier = PowerOfTenExact(static_cast<unsigned long>(std::max(-drop, 0L)));
  const mpz_class limit = PowerOfTenExact(18);
  std::vector<Real> units;
  units.reserve(data.units.size());
  mpz_class u;
  for (const mpz_class& v : data.units) {
    if (drop > 0) {
      // Rounding half away from zero works on the magnitude: with two decimals shown at one, -175
      // gives (350 + 10) / 20 = 18, then -18 tenths.
      u = abs(v) * 2 + divisor;
      mpz_fdiv_q(u.get_mpz_t(), u.get_mpz_t(), mpz_class(divisor * 2).get_mpz_t());
      if (sgn(v) < 0) u = -u;
    } else {
      u = v * multiplier;
    }
    // Below 10^18 a value fits in a long for get_si and stays a whole number that extended
    // precision holds exactly.
    if (abs(u) >= limit) return {{}, "DATA TERLALU BESAR UNTUK DIKELOMPOKKAN (PALING BANYAK 18 ANGKA)  !!!"};
    units.push_back(static_cast<Real>(u.get_si()));
  }
  return GroupUnitsBySturges(units, data.decimals);
}

// Classes are checked in order and the first failure returns with no table.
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
  // An empty list skips the loop, so emptiness is caught here.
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

Exact ExactTableValue(Real v, int decimals) {
  // Twice the units: boundaries and midpoints are halves of a unit.
  const Real halves = std::round(v * PowerOfTen(decimals) * 2);
  Exact exact(mpz_class(static_cast<long>(halves)),
              PowerOfTenExact(static_cast<unsigned long>(decimals)) * 2);
  exact.canonicalize();
  return exact;
}

namespace {

Exact Whole(Real v) { return Exact(mpz_class(static_cast<long>(v))); }

}  // namespace

// The scan stops at the first class whose cumulative count reaches i·n/m, or at the last class.
// For frequencies 2, 3 and 5 with n = 10, Q1 sits at 5/2. Class 0 (cumulative 2) falls short, so
// the scan stops at class 1 with F = 2, f = 3 and value L + (1/2)/3·c.
GroupedLocated GroupedQuantile(const FrequencyTable& table, int i, int m) {
  GroupedLocated at;
  const int d = table.decimals;
  at.position = Whole(table.total) * i / m;
  std::size_t j = 0;
  while (j + 1 < table.classes.size() && Whole(table.classes[j].cumulativeLess) < at.position) ++j;
  at.classIndex = j;
  const FrequencyClass& c = table.classes[j];
  at.lowerBoundary = ExactTableValue(c.lowerBoundary, d);
  at.frequency = Whole(c.frequency);
  at.before = Whole(c.cumulativeLess) - at.frequency;
  at.width = ExactTableValue(c.width, d);
  // An empty class holding the position (only when it ends the table) is
  // passed at its lower boundary.
  at.value = at.frequency == 0 ? at.lowerBoundary
                               : at.lowerBoundary + (at.position - at.before) / at.frequency * at.width;
  return at;
}

// The class index is written only when a pointer is given; the exact value is rounded to Real.
Real GroupedQuartile(const FrequencyTable& table, int i, std::size_t* classIndex) {
  const GroupedLocated at = GroupedQuantile(table, i, 4);
  if (classIndex) *classIndex = at.classIndex;
  return ToReal(at.value);
}

// classes.front() and the division by n need at least one class and a positive total.
GroupedDataStats DescribeGroupedData(const FrequencyTable& table) {
  GroupedDataStats stats;
  const auto& classes = table.classes;
  const int d = table.decimals;
  const Exact n = Whole(table.total);
  stats.count = n;
  std::vector<Exact> midpoints, frequencies;
  for (const auto& c : classes) {
    midpoints.push_back(ExactTableValue(c.midpoint, d));
    frequencies.push_back(Whole(c.frequency));
    stats.sumOfProducts += frequencies.back() * midpoints.back();
  }
  stats.mean = stats.sumOfProducts / n;
  stats.q2 = GroupedQuantile(table, 2, 4);
  stats.median = stats.q2.value;
  stats.medianClass = stats.q2.classIndex;

  Real most = 0;
  Real least = classes.front().frequency;
  for (const auto& c : classes) {
    most = std::max(most, c.frequency);
    least = std::min(least, c.frequency);
  }
  // A single class always has a mode. Several classes that share one frequency have none.
  if (classes.size() == 1 || most != least) {
    for (std::size_t j = 0; j < classes.size(); ++j) {
      if (classes[j].frequency != most) continue;
      GroupedMode mode;
      mode.classIndex = j;
      mode.lowerBoundary = ExactTableValue(classes[j].lowerBoundary, d);
      mode.width = ExactTableValue(classes[j].width, d);
      // For frequencies 2, 5 and 3 at j = 1, d1 = 3 and d2 = 2, so the mode is L + 3/5·c.
      mode.d1 = frequencies[j] - (j > 0 ? frequencies[j - 1] : Exact(0));
      mode.d2 = frequencies[j] - (j + 1 < classes.size() ? frequencies[j + 1] : Exact(0));
      mode.value = mode.d1 + mode.d2 == 0 ? midpoints[j]
                                          : mode.lowerBoundary + mode.d1 / (mode.d1 + mode.d2) * mode.width;
      stats.modalClasses.push_back(j);
      // Two neighbouring classes of the highest frequency share their boundary as a mode.
      if (stats.modes.empty() || stats.modes.back() != mode.value) stats.modes.push_back(mode.value);
      stats.modeSteps.push_back(std::move(mode));
    }
  }

  // With n below 2, q1, q3 and the spread are left at their defaults.
  if (n < 2) return stats;
  stats.q1 = GroupedQuantile(table, 1, 4);
  stats.q3 = GroupedQuantile(table, 3, 4);
  Exact absoluteSum, squaredSum;
  for (std::size_t j = 0; j < classes.size(); ++j) {
    const Exact deviation = midpoints[j] - stats.mean;
    absoluteSum += frequencies[j] * abs(deviation);
    squaredSum += frequencies[j] * deviation * deviation;
  }
  // Only the Spread base part of stats is overwritten; the fields set above stay as they are.
  static_cast<Spread&>(stats) =
      SpreadOf(stats.q1.value, stats.q3.value, n, std::move(absoluteSum), std::move(squaredSum));
  return stats;
}

}  // namespace matematika
