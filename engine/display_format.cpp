/*
 * Formats a value for a result field: the format text gives width, decimals and grouping,
 * ToDecimalDigits gives the value's significant digits, and these are rounded half up to the
 * wanted decimals, split into integer and decimal parts, then written with sign, separators and
 * leading blanks.
 */
#include "engine/display_format.h"

#include <algorithm>
#include <stdexcept>

#include "engine/decimal_digits.h"

namespace matematika {

namespace {

struct FormatShape {
  int width = 0;
  int decimals = 0;
  bool grouped = false;
};

int ReadInt(std::string_view text, size_t& i) {
  int value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
  return value;
}

FormatShape ParseFormat(std::string_view format) {
  FormatShape shape;
  size_t i = 0;
  if (i < format.size() && format[i] == '%') ++i;
  shape.width = ReadInt(format, i);
  if (i < format.size() && format[i] == '.') {
    ++i;
    shape.decimals = ReadInt(format, i);
  }
  // Exactly one 'f' or 'n' must end the text after the width and decimals; an empty or longer
  // format throws.
  if (i + 1 != format.size() || (format[i] != 'f' && format[i] != 'n')) {
    throw std::invalid_argument("unknown display format");
  }
  shape.grouped = format[i] == 'n';
  shape.decimals = std::min(shape.decimals, 216);
  return shape;
}

// Characters, not bytes: a separator may be a multi-byte UTF-8 character.
int CharacterCount(std::string_view text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one for each character.
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string FormatDisplay(std::string_view format, Real v, const Separators& separators) {
  const FormatShape shape = ParseFormat(format);
  const DecimalDigits d = ToDecimalDigits(v);

  // Integer digits and decimals as the number texts round them; digits past the
  // significant ones are zeros.
  const int integerDigits = d.IntegerDigits();
  // With two integer digits and two decimals, wanted is 4: digits "12345…" are rounded after four
  // to "1235", then split into "12" and "35".
  const int wanted = integerDigits + shape.decimals;
  std::string digits(static_cast<size_t>(std::max(wanted, d.count)), '0');
  std::copy(d.digits, d.digits + d.count, digits.begin());
  const bool carried = RoundDigitsHalfUp(digits.data(), d.count, wanted);
  digits.resize(static_cast<size_t>(wanted));
  // A carry out of the first digit leaves all zeros, so "999" kept at three digits becomes "1000".
  if (carried) digits.insert(digits.begin(), '1');
  std::string integerPart = digits.substr(0, digits.size() - static_cast<size_t>(shape.decimals));
  const std::string decimalPart = digits.substr(integerPart.size());
  // Leading zeros of the integer part go, one "0" stays.
  const size_t firstNonZero = integerPart.find_first_not_of('0');
  // The min keeps the last digit, so "000" becomes "0" and "0012" becomes "12".
  integerPart.erase(0, std::min(firstNonZero, integerPart.size() - 1));

  // The test runs over the rounded digits, so a value that rounds to all zeros, such as -0.001 at
  // two decimals, gets no "-".
  const bool allZero = digits.find_first_not_of('0') == std::string::npos;
  std::string body;
  if (d.negative && !allZero) body += '-';
  for (size_t i = 0; i < integerPart.size(); ++i) {
    // A separator goes before each digit after the first that has a multiple of three digits from
    // it to the end: "1234567" becomes "1,234,567".
    if (shape.grouped && i > 0 && (integerPart.size() - i) % 3 == 0) body += separators.thousands;
    body += integerPart[i];
  }
  if (shape.decimals > 0) {
    body += separators.decimal;
    body += decimalPart;
  }
  // A body already at or over the width is returned whole, never cut.
  const int padding = shape.width - CharacterCount(body);
  return padding > 0 ? std::string(static_cast<size_t>(padding), ' ') + body : body;
}

}  // namespace matematika
