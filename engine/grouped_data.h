#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/data_text.h"
#include "engine/real.h"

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
//   spread     the mean deviation sum(f·|x - mean|)/n, the population variance
//              sum(f·(x - mean)^2)/n and the sample variance with n - 1.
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

// Checks the typed classes and completes their table: a class whose limits
// run backwards, a negative or non-whole frequency, a class below the one
// before it, overlapping it or leaving a gap after it, and a table whose
// frequencies add up to 0 each get a message naming the class.
FrequencyTableOutcome BuildClassTable(const ClassText& typed);

struct GroupedDataStats {
  Real count = 0;
  Real mean = 0;
  Real median = 0;
  std::size_t medianClass = 0;  // 0-based
  std::vector<Real> modes;      // ascending, empty when there is no mode
  std::vector<std::size_t> modalClasses;

  // As for single data, the spread needs n >= 2.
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

// `table` must have a positive total. Throws ArithmeticFault on overflow.
GroupedDataStats DescribeGroupedData(const FrequencyTable& table);

// Q_i (i = 1, 2, 3) of a table with a positive total, and the class it lies in.
Real GroupedQuartile(const FrequencyTable& table, int i, std::size_t* classIndex = nullptr);

}  // namespace matematika
