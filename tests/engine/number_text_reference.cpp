#include "tests/engine/number_text_reference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/checked_arithmetic.h"

// The number texts as they were first written: plain extended-precision steps
// (frexp, division by powers of ten, nearbyint) and a digit-by-digit parser.
// The engine's faster versions must give the same texts and values.
namespace matematika::reference {

namespace {

struct DecimalDigits {
  bool negative = false;
  char digits[19] = {};
  int count = 0;
  int exponent = 0;
  int IntegerDigits() const { return exponent + 1 + (count - 18); }
};

Real PowerOfTen(int k);
bool RoundDigitsHalfUp(char* text, int n, int keep);

}  // namespace

namespace {

constexpr int kMaxPowerOfTen = 4932;  // the largest power of ten in the extended range

// The C library's correctly rounded strtold. The texts it gets hold digits
// and an exponent only, never a point, so the program's locale (whose decimal
// point may be a comma) does not change what it reads.
Real ParseCanonical(const char* text) { return std::strtold(text, nullptr); }

struct PowerTable {
  std::array<Real, kMaxPowerOfTen + 1> value{};
  PowerTable() {
    char text[16] = "1e";
    for (int k = 0; k <= kMaxPowerOfTen; ++k) {
      auto [end, ec] = std::to_chars(text + 2, text + sizeof text - 1, k);
      *end = '\0';
      value[static_cast<size_t>(k)] = ParseCanonical(text);
    }
  }
};

// Exact powers of ten: 10^27 = 2^27 · 5^27 and 5^27 < 2^64 fits the mantissa.
constexpr int kExactPowers = 27;
constexpr std::array<Real, kExactPowers + 1> kExactPowerOfTen = [] {
  std::array<Real, kExactPowers + 1> p{};
  Real v = 1;
  for (auto& x : p) {
    x = v;
    v *= 10;
  }
  return p;
}();

void AppendBlanks(std::string& out, int count) {
  if (count > 0) out.append(static_cast<size_t>(count), ' ');
}

void AppendExponentForm(std::string& out, DecimalDigits d, int width) {
  const int shown = std::clamp(width - 8, 2, 18);
  int exponent = d.exponent + (d.count - 18);
  if (RoundDigitsHalfUp(d.digits, d.count, shown)) {
    d.digits[0] = '1';
    ++exponent;
  }
  char text[32];
  int n = 0;
  text[n++] = d.negative ? '-' : ' ';
  text[n++] = d.digits[0];
  text[n++] = '.';
  for (int i = 1; i < shown; ++i) text[n++] = d.digits[i];
  text[n++] = 'E';
  text[n++] = '+';
  for (int div = 1000; div > 0; div /= 10) text[n++] = static_cast<char>('0' + exponent / div % 10);
  AppendBlanks(out, width - n);
  out.append(text, static_cast<size_t>(n));
}

}  // namespace

namespace {

Real PowerOfTen(int k) {
  if (k <= kExactPowers) return kExactPowerOfTen[static_cast<size_t>(std::max(k, 0))];
  static const PowerTable table;
  return table.value[static_cast<size_t>(std::min(k, kMaxPowerOfTen))];
}

bool RoundDigitsHalfUp(char* text, int n, int keep) {
  if (keep >= n) return false;
  if (text[keep] < '5') return false;
  for (int i = keep - 1; i >= 0; --i) {
    if (text[i] != '9') {
      ++text[i];
      return false;
    }
    text[i] = '0';
  }
  return true;
}

DecimalDigits ToDecimalDigits(Real v) {
  if (std::isnan(v)) ThrowFault(FaultKind::InvalidOperation);
  if (std::isinf(v)) ThrowFault(FaultKind::Overflow);
  DecimalDigits d;
  d.negative = std::signbit(v);
  Real m = std::fabs(v);
  if (m >= 10) {
    for (;;) {
      int binaryExponent = 0;
      std::frexp(m, &binaryExponent);
      const int k = ((binaryExponent - 1) * 19728) >> 16;
      if (k == 0) break;
      m /= PowerOfTen(k);
      d.exponent += k;
    }
  }
  auto n = static_cast<std::uint64_t>(std::nearbyint(m * 1e17L));
  constexpr std::uint64_t kTen18 = 1000000000000000000ULL;
  int at = 0;
  if (n >= kTen18) {
    n -= kTen18;
    d.digits[at++] = '1';
  }
  d.count = at + 18;
  for (int i = d.count - 1; i >= at; --i) {
    d.digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return d;
}

}  // namespace

void AppendFixedText(std::string& out, Real v, int width, int decimals) {
  width = std::clamp(width, 0, 255);
  decimals = std::clamp(decimals, 0, 216);
  const DecimalDigits d = ToDecimalDigits(v);
  if (d.exponent > 35) {
    AppendExponentForm(out, d, width);
    return;
  }
  // Integer digits (at most 37) then decimals; the digits beyond the 18 or 19
  // significant ones are zeros.
  char body[1 + 40 + 216];
  char* digits = body + 1;
  const int integerDigits = d.IntegerDigits();
  const int wanted = integerDigits + decimals;
  for (int i = 0; i < wanted; ++i) digits[i] = i < d.count ? d.digits[i] : '0';
  int start = 1;
  if (d.count > wanted) {
    // Round half up on the first digit cut off, the carry running left.
    char scratch[19];
    std::copy(d.digits, d.digits + d.count, scratch);
    const bool carried = RoundDigitsHalfUp(scratch, d.count, wanted);
    std::copy(scratch, scratch + wanted, digits);
    if (carried) {
      body[0] = '1';
      start = 0;
    }
  }
  const int integerLength = integerDigits + (start == 0 ? 1 : 0);
  const int length = (d.negative ? 1 : 0) + integerLength + (decimals > 0 ? 1 + decimals : 0);
  AppendBlanks(out, width - length);
  if (d.negative) out += '-';
  out.append(body + start, static_cast<size_t>(integerLength));
  if (decimals > 0) {
    out += '.';
    out.append(digits + integerDigits, static_cast<size_t>(decimals));
  }
}

matematika::DecimalDigits DecimalDigitsOf(Real v) {
  const DecimalDigits d = ToDecimalDigits(v);
  matematika::DecimalDigits result;
  result.negative = d.negative;
  std::copy(d.digits, d.digits + d.count, result.digits);
  result.count = d.count;
  result.exponent = d.exponent;
  return result;
}

std::string FixedText(Real v, int width, int decimals) {
  std::string out;
  AppendFixedText(out, v, width, decimals);
  return out;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The correctly rounded value of the decimal whose digits are the two spans
// (integer and fraction digits, read as one integer) times 10^exponent10.
Real DecimalValue(std::string_view intDigits, std::string_view fracDigits, std::int64_t exponent10) {
  // Significant digits: drop leading zeros; trailing zeros move into the exponent.
  std::uint64_t n = 0;
  int significant = 0;
  std::int64_t trailingZeros = 0;
  auto take = [&](std::string_view span) {
    for (char c : span) {
      if (significant == 0 && c == '0') continue;
      if (c == '0') {
        ++trailingZeros;
        continue;
      }
      // A non-zero digit: the zeros held back are inner zeros after all.
      for (; trailingZeros > 0; --trailingZeros) {
        if (significant < 19) n *= 10;
        ++significant;
      }
      if (significant < 19) n = n * 10 + static_cast<std::uint64_t>(c - '0');
      ++significant;
    }
  };
  take(intDigits);
  take(fracDigits);
  if (significant == 0) return 0;
  const bool overLong = significant > 19;
  const std::int64_t scale = exponent10 + trailingZeros;
  if (!overLong && scale >= -kExactPowers && scale <= kExactPowers) {
    const Real mantissa = static_cast<Real>(n);
    return scale >= 0 ? mantissa * kExactPowerOfTen[static_cast<size_t>(scale)]
                      : mantissa / kExactPowerOfTen[static_cast<size_t>(-scale)];
  }
  // Rare: many digits or a far exponent. Let the C library round the exact
  // decimal "digits e scale" once.
  std::string canonical;
  canonical.reserve(intDigits.size() + fracDigits.size() + 24);
  canonical.append(intDigits);
  canonical.append(fracDigits);
  canonical += 'e';
  char exponentText[24];
  auto [end, ec] = std::to_chars(exponentText, exponentText + sizeof exponentText, exponent10);
  canonical.append(exponentText, end);
  return ParseCanonical(canonical.c_str());
}

}  // namespace

ParsedNumber ParseNumberAt(std::string_view text) noexcept {
  const size_t n = text.size();
  if (n == 0) return {0, 1};
  size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t intStart = i;
  while (i < n && IsDigit(text[i])) ++i;
  std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  auto fail = [&](size_t at) -> ParsedNumber {
    const auto position = static_cast<int>(std::min<size_t>(at, INT32_MAX - 1)) + 1;
    return {DecimalValue(intDigits, fracDigits, 0), position};
  };
  if (intStart == n) return fail(n);
  if (i < n && text[i] == '.') {
    const size_t fracStart = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      exponentNegative = text[i] == '-';
      ++i;
    }
    if (i == n || !IsDigit(text[i])) return fail(i);
    // Far beyond the extended range the exact exponent no longer matters.
    constexpr std::int64_t kExponentCap = 100000000;
    while (i < n && IsDigit(text[i])) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
      ++i;
    }
    if (exponentNegative) exponent = -exponent;
  }
  if (i < n) return fail(i);
  const auto fractionCount = static_cast<std::int64_t>(fracDigits.size());
  const Real value = DecimalValue(intDigits, fracDigits, exponent - fractionCount);
  return {negative ? -value : value, 0};
}

}  // namespace matematika::reference
