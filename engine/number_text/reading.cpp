#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/number_text.h"
#include "engine/number_text/digit_bytes.h"

// Reading number texts: ParseNumber and ParseNumberAt.
namespace matematika {

using namespace digit_bytes;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Rare: many digits or a far exponent. The C library rounds the exact
// decimal "digits e exponent10" once.
[[gnu::noinline]] Real RoundedByLibrary(std::int64_t exponent10, std::string_view intDigits,
                                        std::string_view fracDigits) {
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

// The mantissa digits read so far, as the exact decimal they make: up to 19
// significant digits in an integer, the zeros behind the last non-zero digit
// held back (they may still turn out to be inner zeros), and whether a
// non-zero digit came after the 19th significant one.
class DigitAccumulator {
 public:
  void Take(char c) {
    if (c == '0') {
      if (significant_ > 0) ++heldZeros_;
      return;
    }
    if (significant_ + heldZeros_ >= 19) {
      overLong_ = true;
      return;
    }
    n_ = n_ * kIntegerPowerOfTen[static_cast<size_t>(heldZeros_ + 1)] + static_cast<std::uint64_t>(c - '0');
    significant_ += static_cast<int>(heldZeros_) + 1;
    heldZeros_ = 0;
  }

  void TakeZeros(int count) {
    if (significant_ > 0) heldZeros_ += count;
  }

  // The first `count` characters of the chunk, all digits (1 to 8 of them).
  void TakeRun(std::uint64_t chunk, int count) {
    if (overLong_) return;
    // The high bit of each byte that holds a non-zero digit.
    const std::uint64_t notZero = NonZeroBytes(chunk ^ kEightZeros) & FirstBytes(count);
    if (notZero == 0) {
      if (significant_ > 0) heldZeros_ += count;
      return;
    }
    // Zeros in front of the run's first non-zero digit and behind its last.
    const int first = __builtin_ctzll(notZero) / 8;
    const int end = (64 - __builtin_clzll(notZero)) / 8;
    if (significant_ == 0) {
      // Leading zeros do not count.
      n_ = EightDigitValue(chunk >> (8 * first), end - first);
      significant_ = end - first;
    } else {
      const std::int64_t grown = heldZeros_ + end;
      if (significant_ + grown > 19) {
        overLong_ = true;
        return;
      }
      n_ = n_ * kIntegerPowerOfTen[static_cast<size_t>(grown)] + EightDigitValue(chunk, end);
      significant_ += static_cast<int>(grown);
    }
    heldZeros_ = count - end;
  }

  // The correctly rounded value of the digits times 10^exponent10; the
  // spans hold every mantissa digit for the rare case that needs them all.
  Real Value(std::int64_t exponent10, std::string_view intDigits, std::string_view fracDigits) const {
    if (significant_ == 0 && !overLong_) return 0;
    const std::int64_t scale = exponent10 + heldZeros_;
    if (!overLong_ && scale >= -kExactPowers && scale <= kExactPowers) {
      // Both operands exact: one rounding.
      const auto mantissa = static_cast<Real>(n_);
      return scale >= 0 ? mantissa * kExactPowerOfTen[static_cast<size_t>(scale)]
                        : mantissa / kExactPowerOfTen[static_cast<size_t>(-scale)];
    }
    return RoundedByLibrary(exponent10, intDigits, fracDigits);
  }

 private:
  std::uint64_t n_ = 0;
  int significant_ = 0;
  std::int64_t heldZeros_ = 0;
  bool overLong_ = false;
};

// Reads the digits from i on into the accumulator; returns the position of
// the first character that is not a digit. Eight characters at a time; the
// last few of a text of at least eight are read from the eight that end it.
size_t ReadDigits(std::string_view text, size_t i, DigitAccumulator& digits) {
  const size_t n = text.size();
  const char* data = text.data();
  while (i + 8 <= n) {
    const std::uint64_t chunk = LoadEight(data + i);
    if (chunk == kEightZeros) {
      // Eight zeros, as behind the digits of most number texts.
      digits.TakeZeros(8);
      i += 8;
      continue;
    }
    const int run = DigitRun(chunk);
    if (run < 8) {
      if (run > 0) digits.TakeRun(chunk, run);
      return i + static_cast<size_t>(run);
    }
    // The next position does not wait for the count of digits.
    digits.TakeRun(chunk, 8);
    i += 8;
  }
  if (i < n && n >= 8) {
    const std::uint64_t chunk = ChunkAt(data, n, i);
    const int run = DigitRun(chunk);
    if (run > 0) digits.TakeRun(chunk, run);
    return i + static_cast<size_t>(run);
  }
  for (; i < n && IsDigit(data[i]); ++i) digits.Take(data[i]);
  return i;
}

// The first position from i on that is not a blank.
size_t SkipBlanks(std::string_view text, size_t i) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  while (i + 8 <= text.size()) {
    const std::uint64_t different = LoadEight(text.data() + i) ^ kBlanks;
    if (different != 0) return i + static_cast<size_t>(__builtin_ctzll(different) / 8);
    i += 8;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// ParseNumberAt; inlined into the two entry points.
[[gnu::always_inline]] inline ParsedNumber Parse(std::string_view text) {
  const size_t n = text.size();
  if (n == 0) return {0, 1};
  size_t i = SkipBlanks(text, 0);
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  Real magnitude;
  if (n >= 8 && ReadPlainDigits(text, i, magnitude)) return {negative ? -magnitude : magnitude, 0};
  DigitAccumulator digits;
  const size_t intStart = i;
  i = ReadDigits(text, i, digits);
  const std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  // A failure yields the integer made of every mantissa digit read so far.
  auto fail = [&](size_t at) -> ParsedNumber {
    const auto position = static_cast<int>(std::min<size_t>(at, INT32_MAX - 1)) + 1;
    return {digits.Value(0, intDigits, fracDigits), position};
  };
  if (intStart == n) return fail(n);
  if (i < n && text[i] == '.') {
    const size_t fracStart = ++i;
    i = ReadDigits(text, i, digits);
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
  const Real value = digits.Value(exponent - fractionCount, intDigits, fracDigits);
  return {negative ? -value : value, 0};
}

}  // namespace

ParsedNumber ParseNumberAt(std::string_view text) noexcept { return Parse(text); }

Real ParseNumber(std::string_view text) noexcept { return Parse(text).value; }

}  // namespace matematika
