#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/data_text.h"
#include "engine/real.h"
#include "engine/spread.h"

// Grouped data: the frequency distribution table and the statistics of
// grouped data, with the formulas taught at school.
//
// Limits are held at a precision of d decimals, one unit u = 10^-d (the data's
// or the typed limits' precision). A class a – b has the boundaries a - u/2
// (tepi bawah) and b + u/2 (tepi atas), the width c = b - a + u and the
// midpoint (a + b)/2. Classes follow each other without gap or overlap: the
// next lower limit is the previous upper limit plus one unit.
//
// From raw data the classes follow Sturges' rule: k = 1 + 3.3 log n rounded
// up, the first lower limit is the minimum, and the width is the range
// divided by k rounded up to a whole unit; when the division leaves no
// remainder the width is one unit more, so that the k classes always reach
// the maximum.
//
// Grouped statistics, with L a class's lower boundary, F the cumulative
// frequency before it, f its frequency and c its width:
//   mean       sum(f·x) / n, x the midpoints;
//   quartile   Q_i = L + ((i·n/4 - F)/f)·c in the first class whose cumulative
//              frequency reaches i·n/4; the median is Q2 = L + ((n/2 - F)/f)·c;
//   mode       L + (d1/(d1 + d2))·c in a class of the highest frequency, d1 and
//              d2 its excess over the class before and after (a missing
//              neighbour counts as 0); when d1 + d2 = 0 the midpoint. Every
//              class of the highest frequency gives a mode; when all classes
//              have the same frequency there is none;
//   quantiles  deciles D_i and percentiles P_i as the quartiles, at i·n/10 and
//              i·n/100;
//   spread     as engine/spread.h says, with the deviations of the class
//              midpoints x weighted by f: sum(f·|x - mean|), sum(f·(x - mean)^2).
// The statistics are exact fractions of the table's limits and frequencies.
namespace matematika {

struct FrequencyClass {
  Real lower = 0;  // class limits
  Real upper = 0;
  Real lowerBoundary = 0;  // tepi bawah
  Real upperBoundary = 0;  // tepi atas
  Real midpoint = 0;
  Real width = 0;
  Real frequency = 0;
  Real cumulativeLess = 0;  // frequencies up to this class: "kurang dari" its upper boundary
  Real cumulativeMore = 0;  // frequencies from this class on: "lebih dari" its lower boundary
  Real relative = 0;        // frequency / n
};

struct FrequencyTable {
  std::vector<FrequencyClass> classes;
  int decimals = 0;  // of the limits; boundaries and midpoints need one more
  Real total = 0;    // n, the sum of the frequencies

  // Set when the classes were made from raw data by Sturges' rule.
  bool sturges = false;
  Real sturgesValue = 0;  // 1 + 3.3 log n before it is rounded up
  Real range = 0;         // maximum - minimum of the data
  Real classWidth = 0;    // c, the range / k rounded up
};

struct FrequencyTableOutcome {
  FrequencyTable table;
  std::string message;  // a message means no table
};

// Classes for raw data (at least one value) by Sturges' rule; `decimals` is
// the data's precision (DataText::decimals).
FrequencyTableOutcome GroupBySturges(const std::vector<Real>& values, int decimals);
// The same for data read exactly; a value beyond 18 digits at the data's
// precision gets a message.
FrequencyTableOutcome GroupBySturges(const DataText& data);

// Checks the typed classes and completes their table: a class whose limits
// run backwards, a negative or non-whole frequency, a class below the one
// before it, overlapping it or leaving a gap after it, and a table whose
// frequencies add up to 0 each get a message naming the class.
FrequencyTableOutcome BuildClassTable(const ClassText& typed);

// A quantile of grouped data, with the numbers put into
// L + ((position - F)/f)·c.
struct GroupedLocated {
  Exact position;  // i·n/m
  std::size_t classIndex = 0;
  Exact lowerBoundary, before, frequency, width;  // L, F, f, c
  Exact value;
};

struct GroupedMode {
  std::size_t classIndex = 0;
  Exact lowerBoundary, d1, d2, width;
  Exact value;  // L + (d1/(d1 + d2))·c, or the midpoint when d1 + d2 = 0
};

struct GroupedDataStats : Spread {
  Exact count, sumOfProducts, mean;  // n, sum f·x, sum f·x / n
  Exact median;
  std::size_t medianClass = 0;  // 0-based
  std::vector<Exact> modes;     // ascending, empty when there is no mode
  std::vector<std::size_t> modalClasses;
  std::vector<GroupedMode> modeSteps;

  GroupedLocated q1, q2, q3;  // q1 and q3 with the spread, which needs n >= 2
};

// `table` must have a positive total.
GroupedDataStats DescribeGroupedData(const FrequencyTable& table);

// The value at i·n/m (m = 4 quartiles, 10 deciles, 100 percentiles) of a
// table with a positive total, with the numbers put in.
GroupedLocated GroupedQuantile(const FrequencyTable& table, int i, int m);
// Q_i (i = 1, 2, 3), and the class it lies in.
Real GroupedQuartile(const FrequencyTable& table, int i, std::size_t* classIndex = nullptr);

// A table value (a limit, boundary, midpoint, width or frequency) exactly:
// every one is a whole number of half units.
Exact ExactTableValue(Real v, int decimals);

}  // namespace matematika
