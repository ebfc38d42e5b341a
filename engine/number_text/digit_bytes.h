#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/real.h"

// The byte-level helpers that number texts are written and read with: eight
// characters in one word (the low byte holds the first), the exact powers of
// ten, and the reader of plain digit texts. Internal to the engine: the
// number texts and the evaluator include it, nothing outside engine/.
namespace matematika::digit_bytes {

// Exact powers of ten: 10^27 = 2^27 · 5^27 and 5^27 < 2^64 fits the mantissa.
inline constexpr int kExactPowers = 27;
inline constexpr std::array<Real, kExactPowers + 1> kExactPowerOfTen = [] {
  std::array<Real, kExactPowers + 1> p{};
  Real v = 1;
  for (auto& x : p) {
    x = v;
    v *= 10;
  }
  return p;
}();

inline constexpr std::array<std::uint64_t, 20> kIntegerPowerOfTen = [] {
  std::array<std::uint64_t, 20> p{};
  std::uint64_t v = 1;
  for (auto& x : p) {
    x = v;
    v *= 10;
  }
  return p;
}();

// Eight '0' characters read as one word.
inline constexpr std::uint64_t kEightZeros = 0x3030303030303030ULL;

// The C library's correctly rounded strtold. The texts it gets hold digits
// and an exponent only, never a point, so the program's locale (whose decimal
// point may be a comma) does not change what it reads.
inline Real ParseCanonical(const char* text) { return std::strtold(text, nullptr); }

// Reads eight characters at once (the low byte holds the first).
inline std::uint64_t LoadEight(const char* at) {
  std::uint64_t chunk;
  std::memcpy(&chunk, at, sizeof chunk);
  return chunk;
}

// The up to eight characters from k on (k < size) in the low bytes; zero
// bytes, which are no digits, stand past the end. A text of at least eight
// characters gives its last ones from the eight that end it.
inline std::uint64_t ChunkAt(const char* data, size_t size, size_t k) {
  if (k + 8 <= size) return LoadEight(data + k);
  if (size >= 8) return LoadEight(data + size - 8) >> (8 * (8 - (size - k)));
  std::uint64_t chunk = 0;
  for (size_t j = size; j > k; --j) chunk = (chunk << 8) | static_cast<unsigned char>(data[j - 1]);
  return chunk;
}

// How many of the eight characters, from the first, are digits.
inline int DigitRun(std::uint64_t chunk) {
  // A byte is a digit when it lies in 0x30..0x39: subtracting '0' leaves no
  // borrow and adding 6 to the rest stays below 0x10.
  const std::uint64_t low = chunk - kEightZeros;
  const std::uint64_t notDigit = (chunk | low | (low + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
  return notDigit == 0 ? 8 : __builtin_ctzll(notDigit) / 8;
}

// The digits of the chunk's first `run` characters (all digits) as a number.
inline std::uint64_t EightDigitValue(std::uint64_t chunk, int run) {
  std::uint64_t v = (chunk - kEightZeros) << (8 * (8 - run));
  v = (v * 10) + (v >> 8);
  v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
       (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
      32;
  return v;
}

// The first `count` bytes of a chunk.
inline std::uint64_t FirstBytes(int count) { return count == 8 ? ~0ULL : (1ULL << (8 * count)) - 1; }

// The high bit of each non-zero byte of x.
inline std::uint64_t NonZeroBytes(std::uint64_t x) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  return (((x & kLow7) + kLow7) | x) & ~kLow7;
}

// Whether the text holds only zeros from `from` on (size >= 8).
inline bool ZerosToEnd(const char* data, size_t size, size_t from) {
  for (; from + 8 <= size; from += 8) {
    if (LoadEight(data + from) != kEightZeros) return false;
  }
  if (from == size) return true;
  const size_t shift = 8 * (8 - (size - from));
  return LoadEight(data + size - 8) >> shift == kEightZeros >> shift;
}

// The one reader of plain digit texts, as the program writes them, read in
// one pass with the digits in a register: from i on, digits, then at most a
// point and digits, nothing else, with at most 19 digits from the first
// non-zero one up to the zeros that end the text, and at most 27 decimals
// among them. Any other text returns false and is left to the general
// reader (number_text/reading.cpp), which the digits taken and the power of
// ten match: they make the same exact decimal, both exact, so the one
// rounding gives the same value. Inlined where it is called (ParseNumber's
// entry points and the evaluator's x text), as a call would cost a good part
// of the time it saves.
[[gnu::always_inline]] inline bool ReadPlainDigits(std::string_view text, size_t i, Real& magnitude) {
  const char* data = text.data();
  const size_t size = text.size();
  std::uint64_t n = 0;  // the digits taken
  int taken = 0;        // how many of them count, from the first non-zero one
  int decimals = 0;     // how many of them follow the point
  bool fraction = false;
  if (i == size) return false;  // no digit at all
  size_t k = i;
  while (k < size) {
    const std::uint64_t chunk = ChunkAt(data, size, k);
    const int run = DigitRun(chunk);
    if (run == 0) {
      // A point (or anything else) right at the chunk's start.
    } else if (n == 0) {
      // Leading zeros do not count.
      const std::uint64_t notZero = NonZeroBytes(chunk ^ kEightZeros) & FirstBytes(run);
      if (notZero != 0) {
        n = EightDigitValue(chunk, run);
        taken = run - __builtin_ctzll(notZero) / 8;
      }
      if (fraction) decimals += run;
    } else if (fraction && chunk == kEightZeros && ZerosToEnd(data, size, k + 8)) {
      break;  // zeros that end the fraction change nothing
    } else if (taken + run <= 19) {
      n = n * kIntegerPowerOfTen[static_cast<size_t>(run)] + EightDigitValue(chunk, run);
      taken += run;
      if (fraction) decimals += run;
    } else {
      // Past the 19th digit only zeros may follow, behind the point.
      const int room = 19 - taken;
      if (!fraction || !ZerosToEnd(data, size, k + static_cast<size_t>(room))) return false;
      if (room > 0) n = n * kIntegerPowerOfTen[static_cast<size_t>(room)] + EightDigitValue(chunk, room);
      decimals += room;
      break;
    }
    // The next chunk's place does not wait for the count of digits.
    if (run == 8) {
      k += 8;
      continue;
    }
    k += static_cast<size_t>(run);
    if (k == size) break;
    // One point, behind at least one digit.
    if (fraction || data[k] != '.' || k == i) return false;
    fraction = true;
    ++k;
  }
  if (n == 0) {
    magnitude = 0;
    return true;
  }
  if (decimals > kExactPowers) return false;
  const auto mantissa = static_cast<Real>(n);
  magnitude = decimals == 0 ? mantissa : mantissa / kExactPowerOfTen[static_cast<size_t>(decimals)];
  return true;
}

}  // namespace matematika::digit_bytes
