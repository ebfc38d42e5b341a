#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/display_format.h"
#include "engine/real.h"
#include "screens/screen_outcome.h"

// The texts both statistics screens write: their result fields, the rows of
// their read-only table, and the message that a measure of spread needs two
// values. Result fields are 14 characters wide, right-justified, with the
// user's separators (the display formats' half-up rounding): counts without
// decimals, data values (minimum, maximum, range, sum, modes of single data,
// class limits) at the data's precision, and computed measures (mean, median,
// quartiles, spread) with four decimals.
namespace matematika {

// A result field's text.
std::string CountText(Real v, const Separators& separators);
std::string ValueText(Real v, int decimals, const Separators& separators);
std::string MeasureText(Real v, const Separators& separators);

// A table cell: the same formats without the padding.
std::string CellText(Real v, int decimals, const Separators& separators);
// A relative frequency (a fraction) as a percentage with two decimals.
std::string PercentText(Real fraction, const Separators& separators);

// Every mode, "; " between them (the decimal separator may be a comma), or
// "tidak ada".
std::string ModesText(const std::vector<Real>& modes, int decimals, const Separators& separators);
inline constexpr const char* kNoMode = "tidak ada";

// Values in the data field's own form, ready to be read again: no thousands
// separators, blanks between values, ten values a line.
std::string ValuesText(const std::vector<Real>& values, int decimals, const Separators& separators);

// A result field's line in the worked steps: "Rata-rata = jumlah / n =     2,5000",
// with how the measure is found and the text as the field shows it.
std::string StatisticsStep(std::string_view field, std::string_view shown);

// Writes the measures of spread of single or grouped data, field by field in
// the order both screens show them, through `write(field, text)`; their texts
// are empty when the data hold a single value.
template <typename Stats, typename Write>
void WriteSpread(const Stats& s, const Separators& separators, const Write& write) {
  for (const auto& [field, value] : {std::pair{"EDQ1", s.q1},
                                     {"EDQ2", s.q2},
                                     {"EDQ3", s.q3},
                                     {"EDJAK", s.interquartileRange},
                                     {"EDSR", s.meanDeviation},
                                     {"EDRAGAM", s.populationVariance},
                                     {"EDSB", s.populationDeviation},
                                     {"EDRAGAMS", s.sampleVariance},
                                     {"EDSBS", s.sampleDeviation}})
    write(field, s.hasSpread ? MeasureText(value, separators) : std::string());
}

// The rows of a read-only table, cell texts by column.
using TableRows = std::vector<std::vector<std::string>>;

// What OK on a statistics screen does beyond its field texts: the table it
// fills (when `writesTable`) and, in order, the fields, the table, the
// picture, then the message.
struct StatisticsOutcome : ScreenOutcome {
  bool writesTable = false;
  TableRows rows;
};

}  // namespace matematika
