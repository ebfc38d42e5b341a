#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exact_decimal.h"
#include "engine/real.h"
#include "engine/run_control.h"

// The data texts of the statistics screens: values typed or pasted into one
// field, and tables of classes typed one class a line.
//
// Values are separated by blanks, tabs, semicolons, line breaks, or a comma
// followed by a blank or a line break (or ending the text). A comma with a
// digit after it belongs to the value, so with a decimal comma "1,5; 2,5" is
// 1.5 and 2.5. A value is read as every number field reads a number text
// (an optional sign, digits, an optional point and digits, an optional
// exponent), with the user's decimal separator accepted in place of the
// point; it must hold at least one digit and nothing else. Thousands
// separators are not part of a value: "1,500" with a decimal point is
// reported, never read as 1500 or as 1 and 500. Values are read exactly, as
// whole numbers of a common unit 10^-scale; an exponent beyond
// ±kMaxExactExponent, and a value of 10^kMaxDataMagnitude or more in size
// (which no picture could place), are refused as out of range. Texts are UTF-8: a value
// with characters that are not digits is quoted as typed.
namespace matematika {

inline constexpr std::size_t kMaxDataValues = 1'000'000;

// Values are smaller in size than 10^kMaxDataMagnitude: their fences and
// pictures stay within the range of a double.
inline constexpr long kMaxDataMagnitude = 307;

// The most decimals a typed value's precision counts; finer values still take
// part with their full value.
inline constexpr int kMaxDataDecimals = 10;

// The longest value text read; a longer one is refused before it is read.
inline constexpr std::size_t kMaxValueCharacters = 1000;

inline constexpr const char* kNoDataMessage = "DATA MASIH KOSONG  !!!";
inline constexpr const char* kTooManyValuesMessage =
    "DATA TERLALU BANYAK, PALING BANYAK SATU JUTA NILAI  !!!";

struct DataText {
  // Value i is units[i] / 10^scale, exactly.
  std::vector<mpz_class> units;
  long scale = 0;
  // The precision the data were typed with: the most decimals of any value
  // ("2.50" has two, "1e-3" three, "2.5e1" none), at most kMaxDataDecimals.
  int decimals = 0;
  std::string message;  // empty when every value was read; then `units` is not empty
  // Where the user's thousands separator is ".", the values written with one
  // point and exactly three digits after it ("1.500"), which a reader of that
  // locale may mean as thousands; the first few, as typed.
  std::vector<std::string> pointThousands;
  std::size_t pointThousandsCount = 0;

  // The values, rounded to extended precision (for pictures and tests).
  std::vector<Real> Values() const;
};

// "DATA KE-3 ( 1e5000 ) DI LUAR JANGKAUAN  !!!": a value beyond the exact range.
inline constexpr const char* kOutOfRangeWords = " DI LUAR JANGKAUAN  !!!";

// "DATA KE-1 ( 12345678901234567890... ) TERLALU PANJANG ...": a value text
// longer than kMaxValueCharacters.
inline constexpr const char* kTooLongWords = " TERLALU PANJANG (PALING BANYAK 1000 KARAKTER)  !!!";

// A piece of input as a message quotes it: "( text )", cut after 20
// characters (a character being one UTF-8 sequence) with "...".
std::string QuotedInput(std::string_view text);

// Reads the values of a data field. On the first value that is not a number
// the message names it and its position ("DATA KE-7 ( 1.2.3 ) BUKAN BILANGAN  !!!");
// an empty text, or more than kMaxDataValues values, get their own messages.
// `decimalSeparator` is the user's (for instance "," or ".").
// `thousandsSeparator` only flags "1.500" (see pointThousands). With a
// control, the reading counts its bytes as done of total and stops early when
// cancelled (the message is then empty and no values are kept).
DataText ReadDataText(std::string_view text, std::string_view decimalSeparator,
                      std::string_view thousandsSeparator = {}, RunControl* control = nullptr);

// One class typed by the pupil, as read: limits and frequency.
struct TypedClass {
  Real lower = 0;
  Real upper = 0;
  Real frequency = 0;
};

struct ClassText {
  std::vector<TypedClass> classes;
  int decimals = 0;  // the limits' precision, as for data values
  std::string message;
};

// Reads a table of classes, one a line: lower limit, upper limit, frequency,
// separated as data values are, or with the limits joined by a dash as a
// textbook writes them ("150-154 4", "150 – 154 4"). Blank lines are skipped; classes are counted
// from 1 over the lines that hold something, and a message names the class
// ("KELAS KE-3: ..."). Only the form of each line is checked here; the order
// of the classes and their frequencies are checked when the table is built.
ClassText ReadClassText(std::string_view text, std::string_view decimalSeparator);

}  // namespace matematika
