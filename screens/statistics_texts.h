#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display_format.h"
#include "engine/exact_decimal.h"
#include "engine/real.h"
#include "engine/spread.h"
#include "engine/step_log.h"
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

// The same from exact values, correctly rounded whatever the magnitude.
std::string CountText(std::size_t n, const Separators& separators);
std::string ValueText(const Exact& v, int decimals, const Separators& separators);
std::string MeasureText(const Exact& v, const Separators& separators);
std::string CellText(const Exact& v, int decimals, const Separators& separators);
std::string PercentText(const Exact& fraction, const Separators& separators);
std::string ModesText(const std::vector<Exact>& modes, int decimals, const Separators& separators);
// units / 10^scale with `decimals` decimals, no padding; `grouped` puts the
// thousands separator in.
std::string UnitsText(const mpz_class& units, long scale, int decimals, bool grouped,
                      const Separators& separators);
// Sorted data in the data field's form (as ValuesText).
std::string ValuesText(const std::vector<mpz_class>& units, long scale, int decimals,
                       const Separators& separators);

// A k field of desil (most 9) or persentil (most 99): nothing when it is
// empty, the k when it is a whole number from 1 to `most`, else a message
// naming the measure ("DESIL KE-k: k HARUS BILANGAN BULAT 1 SAMPAI 9  !!!").
struct KField {
  std::optional<int> k;
  std::string message;
};
KField ReadK(std::string_view text, int most, const char* name);

// Separators as UTF-8, for texts that are UTF-8 (the worked steps of the
// statistics screens and their messages).
Separators Utf8Separators(const Separators& separators);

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
// the order both screens show them (EDQ1, EDQ2, EDQ3, EDJAK, EDSR, EDRAGAM,
// EDSB, EDRAGAMS, EDSBS) through `write(field, text)`; their texts are empty
// when the data hold a single value. SpreadText gives one more such text.
std::string SpreadText(const Spread& s, const Exact& measure, const Separators& separators);
using WriteText = std::function<void(const char* field, std::string text)>;
void WriteSpread(const Spread& s, const Exact& q1, const Exact& q2, const Exact& q3,
                 const Separators& separators, const WriteText& write);

// The worked steps of the spread from the interquartile range on, with the
// numbers put in: `weight` is what weights a deviation in the sums (nothing
// for single data, "f·" for grouped), `n` and `nLessOne` as the steps write
// the count; `showAbsoluteSum` gives Σ|x − x̄| a line of its own first.
// `separators` are UTF-8.
void AddSpreadSteps(StepLog& steps, const Spread& s, const Exact& q1, const Exact& q3,
                    std::string_view weight, const std::string& n, const std::string& nLessOne,
                    bool showAbsoluteSum, const Separators& separators);

// Where the user's thousands separator is ".", the values written with one
// point and three digits after it are read with a decimal point: "Perhatian:
// 1.500 dibaca sebagai 1,5; 2.250 dibaca sebagai 2,25 (titik dibaca sebagai
// tanda desimal, bukan pemisah ribuan)." for the hint line and the steps;
// empty when there is none. `shown` are the first few as typed, `count` how
// many there are; `separators` are UTF-8.
std::string PointThousandsNote(const std::vector<std::string>& shown, std::size_t count,
                               const Separators& separators);

// The rows of a read-only table, cell texts by column.
using TableRows = std::vector<std::vector<std::string>>;

// What OK on a statistics screen does beyond its field texts: the table it
// fills (when `writesTable`) and, in order, the fields, the table, the
// picture, then the message.
struct StatisticsOutcome : ScreenOutcome {
  bool writesTable = false;
  TableRows rows;
  bool lastRowTotal = false;  // the table's last row adds up the others (JUMLAH)
  // What the hint line under the data adds for this input: the values that a
  // reader of a locale with the thousands separator "." may mean otherwise.
  std::string hint;
  // The input was refused: every result field, the table and the picture are
  // emptied, so nothing on the screen pairs the new input with old results.
  bool rejected = false;
};

// A refused input: empties `fields` and the table, keeps `message`.
void RejectInput(StatisticsOutcome& out, std::span<const char* const> fields, std::string message);

// The message for an arithmetic fault of a statistics press, in the screens'
// own style, instead of the general error box.
inline constexpr const char* kTooLargeMessage = "HASIL TERLALU BESAR UNTUK DIHITUNG  !!!";

}  // namespace matematika
