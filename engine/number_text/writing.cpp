#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

#include "engine/decimal_digits.h"
#include "engine/number_text.h"
#include "engine/number_text/digit_bytes.h"

// Writing number texts: FixedText and its relatives, and the decimal digits
// that the display formats share.
namespace matematika {

using namespace digit_bytes;

namespace {

constexpr int kMaxPowerOfTen = 4932;  // the largest power of ten in the extended range

// The powers of ten as the C library rounds them, each found when it is
// first needed (finding all 4933 at once takes a good part of a second's
// tenth). Any thread may ask; each entry is written once, under the lock.
class PowerTable {
 public:
  Real Get(int k) { return Stored(k); }

  // The entry itself, whose bits the integer scaling reads.
  const Real& Stored(int k) {
    Entry& entry = entries_[static_cast<size_t>(k)];
    if (!entry.ready.load(std::memory_order_acquire)) {
      std::lock_guard lock(mutex_);
      if (!entry.ready.load(std::memory_order_relaxed)) {
        char text[16] = "1e";
        auto [end, ec] = std::to_chars(text + 2, text + sizeof text - 1, k);
        *end = '\0';
        entry.value = ParseCanonical(text);
        entry.ready.store(true, std::memory_order_release);
      }
    }
    return entry.value;
  }

 private:
  struct Entry {
    std::atomic<bool> ready{false};
    Real value = 0;
  };
  std::mutex mutex_;
  std::array<Entry, kMaxPowerOfTen + 1> entries_{};
};

// floor(log2 m) for a normal positive extended value, read from its exponent
// field (what frexp gives, less one).
int BinaryExponent(Real m) {
  static_assert(std::numeric_limits<Real>::digits == 64, "x87 extended layout expected");
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&m) + 8, sizeof signAndExponent);
  return (signAndExponent & 0x7FFF) - 16383;
}

// y rounded to the nearest integer, ties to even, for 0 <= y < 2^63: added to
// 2^63 the sum's last mantissa bit is worth 1, so the addition itself rounds
// y as nearbyint does in the default rounding mode, and the sum's 64-bit
// mantissa is 2^63 + that integer.
std::uint64_t NearestInteger(Real y) {
  constexpr Real kTwo63 = 9223372036854775808.0L;
  const Real sum = y + kTwo63;
  std::uint64_t mantissa;
  std::memcpy(&mantissa, &sum, sizeof mantissa);
  return mantissa & ~(1ULL << 63);
}

// The 8 digits of n < 10^8 as ASCII bytes, the first digit in the low byte:
// two 4-digit halves in 32-bit lanes, split into 2-digit pairs in 16-bit
// lanes, then into digits in bytes, each division a multiplication.
[[gnu::always_inline]] inline std::uint64_t EightDigits(std::uint32_t n) {
  const std::uint64_t halves = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
  const std::uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
  const std::uint64_t digits = tens | ((pairs - tens * 10) << 8);
  return digits + kEightZeros;
}

[[noreturn, gnu::cold]] void ThrowNotFinite(Real v) {
  ThrowFault(std::isnan(v) ? FaultKind::InvalidOperation : FaultKind::Overflow);
}

PowerTable& Powers() {
  static PowerTable table;
  return table;
}

// Where the extended value nearest to 10^k is stored, 0 <= k <= 4932.
const Real& StoredPowerOfTen(int k) {
  if (k <= kExactPowers) return kExactPowerOfTen[static_cast<size_t>(k)];
  return Powers().Stored(k);
}

// The magnitude of v as the number texts carry it: divided by powers of ten
// until it lies below 16 (each divisor 10^k with k from the binary exponent,
// floor(b·19728 / 65536)), then N = m·10^17 rounded to the nearest integer,
// ties to even.
struct Scaled {
  std::uint64_t n = 0;  // N, below 1.6·10^18
  int exponent = 0;     // the sum of the k
  bool negative = false;
};

// Scale in extended arithmetic, step by step as written above. Kept for the
// encodings that the integer steps below leave alone: infinities, NaNs,
// subnormals and the invalid encodings without the integer bit.
[[gnu::noinline]] Scaled ScaleByExtendedSteps(Real v) {
  if (!(std::fabs(v) <= std::numeric_limits<Real>::max())) ThrowNotFinite(v);
  Scaled s;
  s.negative = std::signbit(v);
  Real m = std::fabs(v);
  if (m >= 10) {
    int b = BinaryExponent(m);
    for (;;) {
      const int k = (b * 19728) >> 16;
      if (k == 0) break;
      m /= StoredPowerOfTen(k);
      s.exponent += k;
      // Below 16 the binary exponent is at most 3, which makes k 0.
      if (m < 16) break;
      b = BinaryExponent(m);
    }
  }
  s.n = NearestInteger(m * 1e17L);
  return s;
}

__extension__ using Wide = unsigned __int128;

// A positive normal extended value as integers: mantissa · 2^(exponent − 63),
// the mantissa's top bit set.
struct Unpacked {
  std::uint64_t mantissa;
  int exponent;
};

Unpacked Unpack(const Real& v) {
  Unpacked u;
  std::uint16_t signAndExponent;
  std::memcpy(&u.mantissa, &v, sizeof u.mantissa);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + 8, sizeof signAndExponent);
  u.exponent = (signAndExponent & 0x7FFF) - 16383;
  return u;
}

// high·2^64 + low divided by 2^shift and rounded to the nearest integer,
// ties to even, for 0 < shift < 64 and a quotient below 2^64; the quotient
// may round up to 2^64, which `carry` then tells.
std::uint64_t RoundShift(std::uint64_t high, std::uint64_t low, int shift, bool& carry) {
  const std::uint64_t quotient = (high << (64 - shift)) | (low >> shift);
  const std::uint64_t rest = low & ((1ULL << shift) - 1);
  const std::uint64_t half = 1ULL << (shift - 1);
  const bool up = rest > half || (rest == half && (quotient & 1) != 0);
  carry = up && quotient == ~0ULL;
  return quotient + (up ? 1 : 0);
}

// (high·2^64 + low) / d and its remainder, for high < d.
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t d, std::uint64_t& remainder) {
#if defined(__x86_64__)
  std::uint64_t quotient;
  asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(d) : "cc");
  return quotient;
#else
  const Wide n = (Wide{high} << 64) | low;
  remainder = static_cast<std::uint64_t>(n % d);
  return static_cast<std::uint64_t>(n / d);
#endif
}

// A divisor's mantissa (top bit set) and exponent as Unpacked has them,
// with floor((2^128 − 1) / mantissa) − 2^64 when it is known: dividing by it
// then takes two multiplications instead of a division.
struct Divisor {
  std::uint64_t mantissa = 0;
  int exponent = 0;
  std::uint64_t inverse = 0;
};

// 10^k for k up to the exact powers: 5^k moved up to the top bit.
constexpr std::array<Divisor, kExactPowers + 1> kExactDivisors = [] {
  std::array<Divisor, kExactPowers + 1> table{};
  Wide power = 1;
  for (int k = 0; k <= kExactPowers; ++k, power *= 10) {
    int length = 0;
    while ((power >> length) > 1) ++length;
    const Wide mantissa = power << (127 - length) >> 64;
    table[static_cast<size_t>(k)] = {static_cast<std::uint64_t>(mantissa), length,
                                     static_cast<std::uint64_t>(~Wide{0} / mantissa)};
  }
  return table;
}();

// (high·2^64 + low) / d with its remainder, for high < d and d's top bit set,
// through d's inverse (the two-by-one division of Möller and Granlund).
std::uint64_t DivideByInverse(std::uint64_t high, std::uint64_t low, const Divisor& d,
                              std::uint64_t& remainder) {
  const Wide estimate = Wide{d.inverse} * high + ((Wide{high} << 64) | low);
  auto q = static_cast<std::uint64_t>(estimate >> 64) + 1;
  std::uint64_t r = low - q * d.mantissa;
  if (r > static_cast<std::uint64_t>(estimate)) {
    --q;
    r += d.mantissa;
  }
  if (r >= d.mantissa) {
    ++q;
    r -= d.mantissa;
  }
  remainder = r;
  return q;
}

// m / d as the extended division rounds it (to nearest, ties to even): the
// mantissas' exact quotient to 64 bits, the remainder deciding the rounding.
// Both normal, m >= d, so the quotient neither overflows nor underflows.
void DivideRounded(Unpacked& m, const Divisor& d) {
  std::uint64_t high = m.mantissa;
  std::uint64_t low = 0;
  m.exponent -= d.exponent + 1;
  if (m.mantissa >= d.mantissa) {
    // The quotient of the mantissas lies in [1, 2): 63 bits after the point.
    low = m.mantissa << 63;
    high = m.mantissa >> 1;
    ++m.exponent;
  }
  std::uint64_t remainder;
  std::uint64_t q = d.inverse != 0 || d.mantissa == ~0ULL ? DivideByInverse(high, low, d, remainder)
                                                          : DivideWide(high, low, d.mantissa, remainder);
  const std::uint64_t beyondHalf = d.mantissa - remainder;  // remainder vs d/2 without overflow
  if (remainder > beyondHalf || (remainder == beyondHalf && (q & 1) != 0)) {
    if (++q == 0) {
      q = 1ULL << 63;
      ++m.exponent;
    }
  }
  m.mantissa = q;
}

// 10^k as a divisor: exact with its inverse up to 10^27, else the stored
// power's bits.
Divisor PowerOfTenDivisor(int k) {
  if (k <= kExactPowers) return kExactDivisors[static_cast<size_t>(k)];
  const Unpacked p = Unpack(StoredPowerOfTen(k));
  return {p.mantissa, p.exponent, 0};
}

// Scale with integer steps that round exactly as the extended operations
// above do: each division by 10^k is the correctly rounded quotient of the
// mantissas, m·10^17 is rounded to 64 bits and then to an integer, both
// ties to even, as the extended product and NearestInteger round it.
inline Scaled Scale(Real v) {
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + 8, sizeof signAndExponent);
  Unpacked m = Unpack(v);
  const int field = signAndExponent & 0x7FFF;
  if (field == 0x7FFF || (m.mantissa >> 63) == 0) {
    if (field == 0 && m.mantissa == 0) return Scaled{0, 0, (signAndExponent >> 15) != 0};
    return ScaleByExtendedSteps(v);
  }
  Scaled s;
  s.negative = (signAndExponent >> 15) != 0;
  if (m.exponent > 3 || (m.exponent == 3 && m.mantissa >= 0xA000000000000000ULL)) {
    // 10 and more.
    for (;;) {
      const int k = (m.exponent * 19728) >> 16;
      if (k == 0) break;
      DivideRounded(m, PowerOfTenDivisor(k));
      s.exponent += k;
      if (m.exponent <= 3) break;  // below 16
    }
  }
  // m·10^17 exactly, below 2^121, rounded to its top 64 bits as the
  // extended product rounds it.
  constexpr std::uint64_t kTen17 = 100000000000000000ULL;
  const Wide product = Wide{m.mantissa} * kTen17;
  const auto productHigh = static_cast<std::uint64_t>(product >> 64);
  const int productShift = 64 - __builtin_clzll(productHigh);  // 56 or 57
  bool carry;
  const std::uint64_t rounded =
      RoundShift(productHigh, static_cast<std::uint64_t>(product), productShift, carry);
  // N is rounded · 2^-fractionShift (or 2^(64 − fractionShift) after a
  // carry) rounded to an integer; m < 16 makes fractionShift at least 3.
  const int fractionShift = 63 - productShift - m.exponent;
  if (fractionShift < 64) {
    bool unused;
    s.n = carry ? 1ULL << (64 - fractionShift) : RoundShift(0, rounded, fractionShift, unused);
  } else if (fractionShift == 64) {
    s.n = carry || rounded > (1ULL << 63) ? 1 : 0;  // exactly one half rounds to 0
  }
  return s;
}

// Writes the digits of N: a "1" and 18 digits from 10^18 on, else 18 digits
// with leading zeros. Returns their count.
int WriteDigits(char* to, std::uint64_t n) {
  constexpr std::uint64_t kTen8 = 100000000;
  const std::uint64_t high = n / kTen8;
  const auto top = static_cast<std::uint32_t>(high / kTen8);  // below 160
  const int lead = top >= 100 ? 1 : 0;
  const std::uint32_t topPair = top - 100 * static_cast<std::uint32_t>(lead);
  const std::uint64_t middle = EightDigits(static_cast<std::uint32_t>(high - top * kTen8));
  const std::uint64_t low = EightDigits(static_cast<std::uint32_t>(n - high * kTen8));
  to[0] = '1';
  to += lead;
  to[0] = static_cast<char>('0' + topPair / 10);
  to[1] = static_cast<char>('0' + topPair % 10);
  std::memcpy(to + 2, &middle, sizeof middle);
  std::memcpy(to + 10, &low, sizeof low);
  return 18 + lead;
}

// The digits of N as WriteDigits writes them, held in three words (the
// first digit in the low byte of the first) with '0' bytes behind the last.
struct DigitWords {
  std::array<std::uint64_t, 3> word;
  int count;
};

DigitWords SplitDigits(std::uint64_t n) {
  constexpr std::uint64_t kTen8 = 100000000;
  const std::uint64_t high = n / kTen8;
  const auto top = static_cast<std::uint32_t>(high / kTen8);  // below 160
  const int lead = top >= 100 ? 1 : 0;
  const std::uint32_t topPair = top - 100 * static_cast<std::uint32_t>(lead);
  const std::uint64_t pair = (topPair / 10 + '0') | static_cast<std::uint64_t>(topPair % 10 + '0') << 8;
  const std::uint64_t head = lead != 0 ? '1' | pair << 8 : pair;
  const int headBits = 16 + 8 * lead;
  const std::uint64_t middle = EightDigits(static_cast<std::uint32_t>(high - top * kTen8));
  const std::uint64_t low = EightDigits(static_cast<std::uint32_t>(n - high * kTen8));
  return {{head | middle << headBits, middle >> (64 - headBits) | low << headBits,
           low >> (64 - headBits) | kEightZeros << headBits},
          18 + lead};
}

// Writes the digits with the point after the first `integerDigits` of them
// (behind '0's when there are more integer digits than digits) over a text
// of at least 24 characters that is already all '0's. Whole words only: the
// digits moved one place to the right for the fraction, then the integer
// digits, then the word that holds the point, blended from both in registers.
void WriteDigitsAndPoint(char* at, const DigitWords& d, int integerDigits) {
  std::array<std::uint64_t, 3> shifted;
  for (int k = 0; k < 3; ++k) {
    shifted[static_cast<size_t>(k)] =
        d.word[static_cast<size_t>(k)] << 8 | (k > 0 ? d.word[static_cast<size_t>(k - 1)] >> 56 : 0);
    std::memcpy(at + 8 * k, &shifted[static_cast<size_t>(k)], 8);
  }
  const int pointWord = integerDigits / 8;
  for (int k = 0; k < std::min(pointWord, 3); ++k)
    std::memcpy(at + 8 * k, &d.word[static_cast<size_t>(k)], 8);
  if (pointWord >= 3) {
    at[integerDigits] = '.';
    return;
  }
  const int bit = 8 * (integerDigits % 8);
  const std::uint64_t before = (1ULL << bit) - 1;
  const std::uint64_t point = 0xFFULL << bit;
  const std::uint64_t blended = (d.word[static_cast<size_t>(pointWord)] & before) |
                                (std::uint64_t{'.'} << bit) |
                                (shifted[static_cast<size_t>(pointWord)] & ~(before | point));
  std::memcpy(at + 8 * pointWord, &blended, 8);
}

inline DecimalDigits Decompose(Real v) {
  const Scaled s = Scale(v);
  DecimalDigits d;
  d.negative = s.negative;
  d.exponent = s.exponent;
  d.count = WriteDigits(d.digits, s.n);
  return d;
}

// The exponent form " d.ddddE+eeee" without blanks in front; returns its length.
int WriteExponentForm(char* text, DecimalDigits d, int width) {
  const int shown = std::clamp(width - 8, 2, 18);
  int exponent = d.exponent + (d.count - 18);
  if (RoundDigitsHalfUp(d.digits, d.count, shown)) {
    d.digits[0] = '1';
    ++exponent;
  }
  int n = 0;
  text[n++] = d.negative ? '-' : ' ';
  text[n++] = d.digits[0];
  text[n++] = '.';
  for (int i = 1; i < shown; ++i) text[n++] = d.digits[i];
  text[n++] = 'E';
  text[n++] = '+';
  for (int div = 1000; div > 0; div /= 10) text[n++] = static_cast<char>('0' + exponent / div % 10);
  return n;
}

// Appends the exponent form and returns the count of blanks that fill it to
// the width; the form's own leading blank of a positive value counts as one
// of them and is not written.
int AppendExponentForm(std::string& out, const DecimalDigits& d, int width) {
  char text[32];
  const int length = WriteExponentForm(text, d, width);
  const int skip = text[0] == ' ' ? 1 : 0;
  out.append(text + skip, static_cast<size_t>(length - skip));
  return std::max(width - length, 0) + skip;
}

// n, with what the compiler knows of its bounds forgotten: for a copy of
// a known bound it inlines a string instruction that starts slowly, where
// the library's copy is fast for the few dozen characters of a number text.
size_t UnboundedSize(int n) {
  auto size = static_cast<size_t>(n);
  asm("" : "+r"(size));
  return size;
}

// 255 blanks then 255 zeros: the most that a number text's blanks or its
// characters can take.
constexpr int kFill = 255;
constexpr std::array<char, 2 * kFill> kBlanksThenZeros = [] {
  std::array<char, 2 * kFill> fill{};
  for (int i = 0; i < 2 * kFill; ++i) fill[static_cast<size_t>(i)] = i < kFill ? ' ' : '0';
  return fill;
}();

// Appends the number text of v, with its blanks in front only when `padded`;
// returns the count of those blanks.
int AppendNumberText(std::string& out, Real v, int width, int decimals, bool padded) {
  width = std::clamp(width, 0, 255);
  decimals = std::clamp(decimals, 0, 216);
  const Scaled s = Scale(v);
  if (s.exponent > 35) {
    const DecimalDigits d = Decompose(v);
    if (!padded) return AppendExponentForm(out, d, width);
    std::string text;
    const int blanks = AppendExponentForm(text, d, width);
    out.append(static_cast<size_t>(blanks), ' ');
    out += text;
    return blanks;
  }
  if (decimals > 0) {
    // With at least 24 characters behind the sign every digit is shown (the
    // decimals reach past the 19th), so nothing rounds: the text is written
    // straight into `out`, its digits from registers.
    const DigitWords d = SplitDigits(s.n);
    const int integerDigits = s.exponent + 1 + (d.count - 18);  // 1 to 37
    const int body = integerDigits + 1 + decimals;
    if (body >= 24) {
      const int length = body + (s.negative ? 1 : 0);
      const int blanks = std::max(width - length, 0);
      // Blanks and zeros copied from a constant (filling them in place
      // would cost more than copying for texts this short).
      const int filled = padded ? blanks + length : length;
      const size_t start = out.size();
      out.append(kBlanksThenZeros.data() + kFill - (padded ? blanks : 0), UnboundedSize(filled));
      char* at = out.data() + start + (filled - length);
      if (s.negative) *at++ = '-';
      WriteDigitsAndPoint(at, d, integerDigits);
      return blanks;
    }
  }
  // The digits followed by zeros, which stand for every digit past the
  // significant ones. The copies below have fixed sizes, cheaper than exact
  // ones; what they write past the text's end is not part of it.
  constexpr int kCopy = 24;  // at least the 19 digits, from any point
  char digits[64];
  std::memset(digits, '0', sizeof digits);
  const int count = WriteDigits(digits, s.n);
  const int integerDigits = s.exponent + 1 + (count - 18);  // 1 to 37
  const int wanted = integerDigits + decimals;
  // More digits than shown: cut after the last one shown, half up on the
  // first digit cut off, the carry running left (all shown digits are then
  // zeros, behind a new "1").
  const bool carried = count > wanted && RoundDigitsHalfUp(digits, count, wanted);
  char text[2 + 40 + 1 + 216 + 64];
  char* at = text;
  if (s.negative) *at++ = '-';
  if (carried) *at++ = '1';
  std::memcpy(at, digits, 40);
  at += integerDigits;
  if (decimals > 0) {
    *at++ = '.';
    std::memcpy(at, digits + integerDigits, kCopy);
    std::memset(at + kCopy, '0', 64);
    if (decimals > kCopy + 64) std::memset(at + kCopy + 64, '0', static_cast<size_t>(decimals - kCopy - 64));
    at += decimals;
  }
  const auto length = static_cast<int>(at - text);
  const int blanks = std::max(width - length, 0);
  if (padded) out.append(static_cast<size_t>(blanks), ' ');
  out.append(text, static_cast<size_t>(length));
  return blanks;
}

}  // namespace

Real PowerOfTen(int k) {
  if (k <= kExactPowers) return kExactPowerOfTen[static_cast<size_t>(std::max(k, 0))];
  return Powers().Get(std::min(k, kMaxPowerOfTen));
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

DecimalDigits ToDecimalDigits(Real v) { return Decompose(v); }

void AppendFixedText(std::string& out, Real v, int width, int decimals) {
  AppendNumberText(out, v, width, decimals, true);
}

int AppendFixedTextUnpadded(std::string& out, Real v, int width, int decimals) {
  return AppendNumberText(out, v, width, decimals, false);
}

bool ReadBackFixedText(Real v, int decimals, FixedTextReadBack& out) {
  decimals = std::clamp(decimals, 0, 216);
  const Real a = std::fabs(v);
  if (decimals >= 22 && a < 10) {
    // Below 10 the text shows N = NearestInteger(a·10^17) with 17 decimals
    // (as Scale finds it, in the extended steps or the integer ones that
    // stand in for them), every digit of it from 22 decimals on. N as a
    // value is the sum of NearestInteger less 2^63 again.
    constexpr Real kTwo63 = 9223372036854775808.0L;
    const Real n = (a * 1e17L + kTwo63) - kTwo63;
    const int integerDigits = n >= 1e18L ? 2 : 1;  // 9.99…95 and up show "10."
    out.magnitude = n / kExactPowerOfTen[17];
    out.negative = std::signbit(v);
    out.length = integerDigits + 1 + decimals + (out.negative ? 1 : 0);
    return true;
  }
  const Scaled s = Scale(v);
  if (s.exponent > 35) return false;  // the exponent form
  // The text shows the digits of N with integerDigits of them before the
  // point: the value N·10^(exponent − 17), cut to `decimals` decimals.
  const int count = s.n >= kIntegerPowerOfTen[18] ? 19 : 18;
  const int integerDigits = s.exponent + 1 + (count - 18);
  std::uint64_t shown = s.n;
  int scale = s.exponent - 17;
  int length = integerDigits + (decimals > 0 ? 1 + decimals : 0);
  const int wanted = integerDigits + decimals;
  // Past the 24th character every digit is shown (see AppendNumberText).
  const bool everyDigit = decimals > 0 && integerDigits + 1 + decimals >= 24;
  if (!everyDigit && count > wanted) {
    // Half up on the first digit cut off; a carry past the first shown digit
    // writes one more digit, a "1".
    const int cut = count - wanted;
    shown = s.n / kIntegerPowerOfTen[static_cast<size_t>(cut)];
    if (s.n / kIntegerPowerOfTen[static_cast<size_t>(cut - 1)] % 10 >= 5) ++shown;
    if (shown == kIntegerPowerOfTen[static_cast<size_t>(wanted)]) ++length;
    scale = -decimals;
  }
  // The text read back is the exact decimal shown, rounded once; N and the
  // power of ten are both exact, so one multiplication or division rounds it
  // the same way.
  const auto mantissa = static_cast<Real>(shown);
  out.magnitude = scale >= 0 ? mantissa * kExactPowerOfTen[static_cast<size_t>(scale)]
                             : mantissa / kExactPowerOfTen[static_cast<size_t>(-scale)];
  out.negative = s.negative;
  out.length = length + (s.negative ? 1 : 0);
  return true;
}

std::string FixedText(Real v, int width, int decimals) {
  std::string out;
  AppendFixedText(out, v, width, decimals);
  return out;
}

}  // namespace matematika
