/*
 * Reads and writes decimal texts exactly, using GMP integers and fractions. `ReadExactDecimal`
 * turns a text into an integer and a power-of-ten scale without any rounding. `FormatExact` rounds
 * a fraction once, half away from zero, and lays out signs, separators and padding. `RoundedSqrt`
 * gives a correctly rounded square root as an exact fraction. `ToReal` converts an exact value to
 * extended precision for drawing. `PowerOfTenExact` supplies the 10^k factors that reading,
 * formatting and root-taking share.
 */
#include "engine/exact_decimal.h"

#include <algorithm>
#include <cstdint>

namespace matematika {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a multi-byte separator
// pads as one column.
int CharacterCount(std::string_view text) {
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Digits into `units`: short runs through a machine word, long ones through GMP.
void SetDigits(mpz_class& units, std::string_view digits) {
  // Eighteen digits stay below 10^18, which fits a signed 64-bit word without overflow.
  if (digits.size() <= 18) {
    std::int64_t v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    units = static_cast<long>(v);
  } else {
    units.set_str(std::string(digits), 10);
  }
}

}  // namespace

mpz_class PowerOfTenExact(unsigned long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
  return p;
}

// `units` and `scale` are written only on `Number`. Worked examples: "2.50e1" gives 25 with scale
// 0, "-0.05" gives -5 with scale 2, "007" gives 7 with scale 0, and "5." reads as 5. A lone ".",
// "1e", "1e+" and any trailing character give `NotANumber`.
ExactRead ReadExactDecimal(std::string_view text, mpz_class& units, long& scale) {
  size_t i = 0;
  const size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t integerStart = i;
  while (i < n && IsDigit(text[i])) ++i;
  std::string_view integer = text.substr(integerStart, i - integerStart);
  std::string_view fraction;
  if (i < n && text[i] == '.') {
    const size_t fractionStart = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fraction = text.substr(fractionStart, i - fractionStart);
  }
  if (integer.empty() && fraction.empty()) return ExactRead::NotANumber;
  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == n) return ExactRead::NotANumber;
    const size_t exponentStart = i;
    while (i < n && IsDigit(text[i])) {
      // The clamp keeps a huge exponent from overflowing; any clamped value already lies beyond
      // `kMaxExactExponent`, so it still ends as `OutOfRange`.
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000L);
      ++i;
    }
    if (i == exponentStart) return ExactRead::NotANumber;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return ExactRead::NotANumber;
  if (exponent > kMaxExactExponent || exponent < -kMaxExactExponent) return ExactRead::OutOfRange;
  // Trailing zeros of the fraction carry no value; they are kept out of the
  // scale so that "2.50" and "2.5" need the same.
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  while (integer.size() > 1 && integer.front() == '0') integer.remove_prefix(1);
  if (fraction.empty()) {
    SetDigits(units, integer.empty() ? std::string_view("0") : integer);
  } else if (integer.empty() || integer == "0") {
    SetDigits(units, fraction);
  } else {
    std::string digits;
    digits.reserve(integer.size() + fraction.size());
    digits.append(integer).append(fraction);
    SetDigits(units, digits);
  }
  if (negative) units = -units;
  scale = static_cast<long>(fraction.size()) - exponent;
  return ExactRead::Number;
}

std::string FormatExact(const Exact& v, int decimals, bool grouped, const Separators& separators, int width) {
  // |v| · 10^d rounded half up: floor((2·|num|·10^d + den) / (2·den)).
  mpz_class scaled =
      abs(v.get_num()) * PowerOfTenExact(static_cast<unsigned long>(decimals)) * 2 + v.get_den();
  mpz_class twice = v.get_den() * 2;
  mpz_fdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), twice.get_mpz_t());
  std::string digits = scaled.get_str();
  // Pads with leading zeros so at least one integer digit remains, e.g. "13" with d = 2 becomes
  // "013" and prints as "0.13".
  if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
  const std::string integerPart = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  std::string body;
  // A value that rounds to zero prints unsigned: -1/1000 with d = 2 gives "0.00".
  if (sgn(v) < 0 && scaled != 0) body += '-';
  for (size_t i = 0; i < integerPart.size(); ++i) {
    // A separator goes before each digit that starts a group of three counted from the right, e.g.
    // 1234567 prints as 1,234,567.
    if (grouped && i > 0 && (integerPart.size() - i) % 3 == 0) body += separators.thousands;
    body += integerPart[i];
  }
  if (decimals > 0) {
    body += separators.decimal;
    body += digits.substr(integerPart.size());
  }
  // With the default width of 0, or a body already wider than `width`, no blanks are added.
  const int padding = width - CharacterCount(body);
  return padding > 0 ? std::string(static_cast<size_t>(padding), ' ') + body : body;
}

Exact RoundedSqrt(const Exact& v, int decimals) {
  // t = v · 10^(2d); s = floor(sqrt(t)) = isqrt(floor(t)); one more when
  // (s + 1/2)^2 <= t, that is (2s + 1)^2 · den <= 4 · num.
  const mpz_class power = PowerOfTenExact(static_cast<unsigned long>(decimals));
  const mpz_class num = v.get_num() * power * power;
  mpz_class floorT;
  mpz_fdiv_q(floorT.get_mpz_t(), num.get_mpz_t(), v.get_den().get_mpz_t());
  mpz_class s;
  mpz_sqrt(s.get_mpz_t(), floorT.get_mpz_t());
  const mpz_class odd = 2 * s + 1;
  // Example: v = 9/400 (0.0225), d = 1: floorT = 2 and s = 1, then 3²·400 = 3600 ≤ 3600, so s
  // becomes 2 and the result is 0.2. For v = 2, d = 1: s = 14 and 29²·1 = 841 > 800, so the result
  // is 1.4.
  if (odd * odd * v.get_den() <= 4 * num) s += 1;
  Exact root(s, power);
  // `canonicalize` reduces s/10^d to lowest terms, as GMP requires of an `mpq_class` before
  // arithmetic on it.
  root.canonicalize();
  return root;
}

Real ToReal(const Exact& v) {
  // Numerator and denominator of a machine word divide in extended precision,
  // correctly rounded; larger ones go through a double, enough for a picture.
  if (v.get_num().fits_slong_p() && v.get_den().fits_slong_p())
    return static_cast<Real>(v.get_num().get_si()) / static_cast<Real>(v.get_den().get_si());
  return static_cast<Real>(v.get_d());
}

}  // namespace matematika
