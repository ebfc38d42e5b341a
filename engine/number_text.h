#pragma once

#include <string>
#include <string_view>

#include "engine/real.h"

// Number texts: the fixed-point texts that the formula rewriter splices into a
// formula, and the parser that reads them (and every number field) back.
namespace matematika {

// The number text of v with `decimals` decimals, right-justified with blanks
// in a field of `width` characters (a longer text is not cut). Magnitudes of
// 2^120 and more take the exponent form " d.dddE+eeee". At most 18 significant
// digits carry the value (19 when the scaled value lies from 10 to 16).
// A width above 255 counts as 255, decimals above 216 as 216.
// Throws ArithmeticFault for ±∞ (overflow) and NaN (invalid), which no checked
// computation produces.
std::string FixedText(Real v, int width, int decimals);
void AppendFixedText(std::string& out, Real v, int width, int decimals);

// Appends FixedText(v, width, decimals) without its leading blanks and returns
// how many blanks FixedText puts in front. The formula rewriter strips those
// blanks at its next clean-up, so it never needs to write them.
int AppendFixedTextUnpadded(std::string& out, Real v, int width, int decimals);

// What reading back the number text of v gives, found without writing it:
// ParseNumber of the text's digits (the text without its "-"), the text's
// length without blanks, and whether it begins with "-".
struct FixedTextReadBack {
  Real magnitude = 0;
  int length = 0;
  bool negative = false;
};
// False for the exponent form, which this leaves to writing the text.
bool ReadBackFixedText(Real v, int decimals, FixedTextReadBack& out);

struct ParsedNumber {
  Real value;
  int failurePosition;  // 0 on success, else the 1-based position of the first bad character
};

// Reads a number: blanks, an optional sign, digits, an optional "." and
// digits, an optional exponent "E"/"e" with sign and digits, and nothing else.
// On success the value is correctly rounded from the exact decimal; on a
// failure it is the integer made of every mantissa digit read so far, with no
// sign, point or exponent. Never throws; any text gives a value.
ParsedNumber ParseNumberAt(std::string_view text) noexcept;

// ParseNumberAt(text).value.
Real ParseNumber(std::string_view text) noexcept;

}  // namespace matematika
