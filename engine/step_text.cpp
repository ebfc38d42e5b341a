/*
 * Builds the text pieces of the worked steps: quoted texts, numbers at several precisions,
 * readings of typed number fields and explanations of arithmetic faults. ShortestText, behind
 * StepNumber and StepOperand, relies on std::to_chars' shortest round-trip form, while MathNumber
 * rounds to a given count of decimals through FixedText or scientific to_chars. ReadingOf and
 * ReadingOfDouble run ParseNumberAt and turn its failure position and value into a sentence, with
 * PartialReading explaining texts read only in part. The step numbers put the caller's decimal
 * separator in place of '.', while PlainNumber keeps '.'.
 */
#include "engine/step_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/number_text.h"

namespace matematika {

namespace {

// The two single-byte quote characters that Quoted puts around a text.
constexpr char kOpenQuote = '\xab';
constexpr char kCloseQuote = '\xbb';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops leading blanks, then the trailing zeros after a point and a bare point, so "12.500"
// becomes "12.5" and "3.000" becomes "3". A text without a point keeps its zeros, so "100" stays
// "100". A "-0" left by rounding becomes "0".
std::string TrimmedNumberText(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  // An exponent text is returned untouched, because cutting trailing zeros would eat exponent
  // digits ("E+20" would become "E+2").
  if (text.find('E') != std::string::npos) return text;
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

// The shortest round-trip text of v with the point replaced by the user's.
template <class Value>
std::string ShortestText(Value v, const Separators& separators) {
  // Zero returns "0" before the range test, so -0 shows no sign. From 1e-7 up to below 1e16 the
  // fixed form is used, otherwise scientific. Neither form is given a precision, so to_chars
  // writes the shortest text that reads back as v: 1e16 gives "1e+16", shown as "1E+16".
  if (std::isnan(v)) return "bukan bilangan";
  if (std::isinf(v)) return v > 0 ? "tak hingga" : "- tak hingga";
  if (v == 0) return "0";
  const Value magnitude = std::fabs(v);
  const bool plain = magnitude >= static_cast<Value>(1e-7L) && magnitude < static_cast<Value>(1e16L);
  char buffer[128];
  const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
  std::string text;
  for (const char* c = buffer; c != result.ptr; ++c) {
    if (*c == '.') {
      text += separators.decimal;
    } else if (*c == 'e') {
      text += 'E';
    } else {
      text += *c;
    }
  }
  return text;
}

// What was wrong with a text that ParseNumber read only in part, and the value it took.
std::string PartialReading(std::string_view text, const ParsedNumber& parsed) {
  // failurePosition is 1-based, so text[at - 1] is the character the reading stopped at, and a
  // position past the end means the text ran out. For "1,5" the reading fails at 2, before is "1",
  // and the comma gets the decimal-point hint.
  const auto at = static_cast<size_t>(parsed.failurePosition);
  const std::string value = PlainNumber(parsed.value);
  const std::string_view before = text.substr(0, std::min(at - 1, text.size()));
  bool digits = false;
  for (const char c : before) digits = digits || IsDigit(c);
  std::string line = Quoted(text) + " dibaca sebagai " + value + ": ";
  if (!digits) return line + "bukan bilangan";
  if (at > text.size()) {
    line += "bilangannya tidak lengkap";
  } else if (text[at - 1] == ',') {
    line += "gunakan titik desimal";
  } else {
    line += "terbaca hanya sampai sebelum " + Quoted(text.substr(at - 1, 1)) + " (karakter ke-" +
            std::to_string(at) + ")";
  }
  // A failure keeps the digits only: no sign, no point, no exponent.
  const bool lost = before.find_first_of("-.eE") != std::string_view::npos;
  if (lost) line += ", angka-angkanya diambil tanpa tanda, titik dan eksponen";
  return line;
}

}  // namespace

// Reserves room for the text plus the two one-byte quotes.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += kOpenQuote;
  quoted += text;
  quoted += kCloseQuote;
  return quoted;
}

std::string PlainNumber(Real v) {
  if (std::isnan(v)) return "bukan bilangan";
  if (std::isinf(v)) return v > 0 ? "tak hingga" : "- tak hingga";
  constexpr Real kExponentForm = 1329227995784915872903807060280344576.0L;  // 2^120
  // Below 2^120 the value is written with 18 decimals and no width. From 2^120 on it takes the
  // exponent form. Both are then trimmed.
  return TrimmedNumberText(std::fabs(v) >= kExponentForm ? FixedText(v, 26, 0) : FixedText(v, 0, 18));
}

std::string StepNumber(double v, const Separators& separators) { return ShortestText(v, separators); }

std::string StepNumber(Real v, const Separators& separators) { return ShortestText(v, separators); }

namespace {
template <typename Value>
std::string OperandText(Value v, const Separators& separators) {
  const std::string text = StepNumber(v, separators);
  // The test is on the value, so -0 prints as "0" without parentheses, and NaN, which compares
  // false, gets none either.
  return v < 0 ? "(" + text + ")" : text;
}
}  // namespace

std::string StepOperand(double v, const Separators& separators) { return OperandText(v, separators); }

std::string StepOperand(Real v, const Separators& separators) { return OperandText(v, separators); }

std::string MathNumber(Real v, int decimals, const Separators& separators) {
  if (std::isnan(v) || std::isinf(v)) return PlainNumber(v);
  if (v == 0) return "0";
  const Real magnitude = std::fabs(v);
  Real unit = 1;
  // unit is 10^-decimals. A magnitude below unit / 2 would round to 0, so it takes the exponent
  // form. With decimals 4, 0.00001 < 0.00005, to_chars gives "1.0000e-05", the mantissa trims to
  // "1", and the result is "1E-05".
  for (int i = 0; i < decimals; ++i) unit /= 10;
  std::string text;
  if (magnitude >= 1e11L || magnitude < unit / 2) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, decimals).ptr;
    std::string mantissa(buffer, std::find(buffer, end, 'e'));
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    const char* e = std::find(buffer, end, 'e');
    int exponent = 0;
    // A '+' after the 'e' is skipped, because std::from_chars does not accept a leading plus sign.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    char sign = exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(std::abs(exponent));
    // Pads the exponent to at least two digits, as in "E+05".
    if (digits.size() < 2) digits.insert(0, "0");
    text = mantissa + "E" + sign + digits;
  } else {
    text = TrimmedNumberText(FixedText(v, 0, decimals));
  }
  std::string shown;
  for (const char c : text) {
    if (c == '.') {
      shown += separators.decimal;
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string MathOperand(Real v, int decimals, const Separators& separators) {
  const std::string text = MathNumber(v, decimals, separators);
  // The test is on the text, so "- tak hingga" for negative infinity is also put in parentheses.
  return text.front() == '-' ? "(" + text + ")" : text;
}

std::string PowerOfTenText(Real v, const Separators& separators, int decimals) {
  if (v != 0 && std::isfinite(v)) {
    const Real magnitude = std::fabs(v);
    // Rounds log10 to the nearest whole exponent and accepts it within a relative 1e-9. 1e-13
    // gives "10^-13" and 1 gives "10^0". For 0.5 the rounded exponent is 0, and since |0.5 - 1| is
    // too far off, the value goes to MathNumber.
    const int exponent = static_cast<int>(std::lround(std::log10(magnitude)));
    const Real power = std::pow(10.0L, static_cast<Real>(exponent));
    if (std::fabs(magnitude - power) <= power * 1e-9L)
      return std::string(v < 0 ? "-" : "") + "10^" + std::to_string(exponent);
  }
  return MathNumber(v, decimals, separators);
}

bool ReadWhole(std::string_view text) { return text.empty() || ParseNumberAt(text).failurePosition == 0; }

std::string ReadingOf(std::string_view text) {
  if (text.empty()) return "(kosong) dibaca sebagai 0";
  const ParsedNumber parsed = ParseNumberAt(text);
  if (parsed.failurePosition != 0) return PartialReading(text, parsed);
  if (std::isinf(parsed.value)) {
    return Quoted(text) + " dibaca sebagai " + PlainNumber(parsed.value) + ": eksponen di luar jangkauan";
  }
  // Only digits before any exponent letter count, so "0e5" reads plainly as 0, while "1e-9999",
  // which parses to 0 with a nonzero digit, is reported as too small.
  bool nonZeroDigit = false;
  for (size_t i = 0; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i)
    nonZeroDigit = nonZeroDigit || (IsDigit(text[i]) && text[i] != '0');
  if (parsed.value == 0 && nonZeroDigit) {
    return Quoted(text) + " dibaca sebagai 0: eksponen di luar jangkauan, bilangannya terlalu kecil";
  }
  return Quoted(text) + " dibaca sebagai " + PlainNumber(parsed.value);
}

std::string ReadingOfDouble(std::string_view text) {
  const ParsedNumber parsed = ParseNumberAt(text);
  // Failed and empty readings go to ReadingOf unchanged. A value that is finite as Real but
  // infinite as double, or nonzero but 0 as double, gets its own double-range sentence.
  if (parsed.failurePosition != 0 || text.empty()) return ReadingOf(text);
  if (std::isinf(static_cast<double>(parsed.value))) {
    return Quoted(text) + " di luar jangkauan bilangan double (sampai kira-kira 1.8E+308): " +
           FaultText(FaultKind::Overflow) + ".";
  }
  if (parsed.value != 0 && static_cast<double>(parsed.value) == 0) {
    return Quoted(text) + " dibaca sebagai 0: terlalu kecil untuk bilangan double";
  }
  return ReadingOf(text);
}

std::string FaultExplanation(FaultKind kind) {
  std::string meaning;
  switch (kind) {
    case FaultKind::DivisionByZero:
      meaning = "pembagian dengan nol";
      break;
    case FaultKind::Overflow:
      meaning = "hasilnya terlalu besar";
      break;
    case FaultKind::InvalidOperation:
      meaning = "operasi tidak sah";
      break;
  }
  return meaning + " (" + FaultText(kind) + ".)";
}

}  // namespace matematika
