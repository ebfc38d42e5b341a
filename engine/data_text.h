#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/real.h"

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
// reported, never read as 1500 or as 1 and 500.
namespace matematika {

inline constexpr std::size_t kMaxDataValues = 1'000'000;

// The most decimals a typed value's precision counts; finer values still take
// part with their full value.
inline constexpr int kMaxDataDecimals = 10;

inline constexpr const char* kNoDataMessage = "DATA MASIH KOSONG  !!!";
inline constexpr const char* kTooManyValuesMessage =
    "DATA TERLALU BANYAK, PALING BANYAK SATU JUTA NILAI  !!!";

struct DataText {
  std::vector<Real> values;
  // The precision the data were typed with: the most decimals of any value
  // ("2.50" has two, "1e-3" three, "2.5e1" none), at most kMaxDataDecimals.
  int decimals = 0;
  std::string message;  // empty when every value was read; then `values` is not empty
};

// Reads the values of a data field. On the first value that is not a number
// the message names it and its position ("DATA KE-7 ( 1.2.3 ) BUKAN BILANGAN  !!!");
// an empty text, or more than kMaxDataValues values, get their own messages.
// `decimalSeparator` is the user's (for instance "," or ".").
DataText ReadDataText(std::string_view text, std::string_view decimalSeparator);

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
// separated as data values are. Blank lines are skipped; classes are counted
// from 1 over the lines that hold something, and a message names the class
// ("KELAS KE-3: ..."). Only the form of each line is checked here; the order
// of the classes and their frequencies are checked when the table is built.
ClassText ReadClassText(std::string_view text, std::string_view decimalSeparator);

}  // namespace matematika
