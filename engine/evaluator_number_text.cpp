#include "engine/evaluator_number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/decimal_digits.h"
#include "engine/number_text.h"

namespace matematika {

namespace {

// floor(log2 m) for a normal positive extended value, read from its
// exponent field (what frexp gives, less one).
int BinaryExponent(Real m) {
  static_assert(std::numeric_limits<Real>::digits == 64, "x87 extended layout expected");
  unsigned char bytes[sizeof(Real)];
  std::memcpy(bytes, &m, sizeof bytes);
  const int biased = (bytes[9] & 0x7F) << 8 | bytes[8];
  return biased - 16383;
}

constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The 18 digits of n < 10^18, with leading zeros.
void WriteEighteenDigits(char* to, std::uint64_t n) {
  for (int i = 16; i >= 0; i -= 2) {
    const auto pair = static_cast<unsigned>(n % 100);
    n /= 100;
    to[i] = kTwoDigits[2 * pair];
    to[i + 1] = kTwoDigits[2 * pair + 1];
  }
}

int AppendStrippedFixedText(std::string& out, Real v, int width, int decimals) {
  std::string text;
  AppendFixedText(text, v, width, decimals);
  const size_t blanks = text.find_first_not_of(' ');
  out.append(text, blanks);
  return static_cast<int>(blanks);
}

}  // namespace

int AppendFixedTextUnpadded(std::string& out, Real v, int width, int decimals) {
  if (!std::isfinite(v)) return AppendStrippedFixedText(out, v, width, decimals);  // throws
  width = std::clamp(width, 0, 255);
  decimals = std::clamp(decimals, 0, 216);

  // The scale: divide by powers of ten until the value lies below 16.
  const bool negative = std::signbit(v);
  Real m = std::fabs(v);
  int exponent = 0;
  if (m >= 10) {
    for (;;) {
      const int k = (BinaryExponent(m) * 19728) >> 16;
      if (k == 0) break;
      m /= PowerOfTen(k);
      exponent += k;
    }
  }
  if (exponent > 35) return AppendStrippedFixedText(out, v, width, decimals);

  // N = m·10^17 rounded to nearest, ties to even (the default rounding mode;
  // llrint rounds as nearbyint does, and N < 1.6·10^18 fits).
  auto n = static_cast<std::uint64_t>(std::llrint(m * 1e17L));
  char digits[1 + 40 + 216];  // room for a carry, 37 integer digits and the decimals
  char* significant = digits + 1;
  int count = 18;
  constexpr std::uint64_t kTen18 = 1000000000000000000ULL;
  if (n >= kTen18) {
    n -= kTen18;
    significant[0] = '1';
    WriteEighteenDigits(significant + 1, n);
    count = 19;
  } else {
    WriteEighteenDigits(significant, n);
  }

  const int integerDigits = exponent + 1 + (count - 18);
  const int wanted = integerDigits + decimals;
  char* first = significant;
  if (count > wanted) {
    // Cut after the wanted digits, half up on the first digit cut off.
    if (RoundDigitsHalfUp(significant, count, wanted)) {
      digits[0] = '1';
      first = digits;
    }
  } else {
    std::memset(significant + count, '0', static_cast<size_t>(wanted - count));
  }
  const int integerLength = integerDigits + (first == digits ? 1 : 0);
  const int length = (negative ? 1 : 0) + integerLength + (decimals > 0 ? 1 + decimals : 0);

  if (negative) out += '-';
  out.append(first, static_cast<size_t>(integerLength));
  if (decimals > 0) {
    out += '.';
    out.append(first + integerLength, static_cast<size_t>(decimals));
  }
  return std::max(width - length, 0);
}

}  // namespace matematika
