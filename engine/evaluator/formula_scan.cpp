/*
 * Searches formula texts for characters, operand ends, function names, sign pairs and which key
 * characters occur, testing 16 bytes at once with SSE2 compares turned into bit masks, where bit k
 * stands for the byte at offset k of the chunk. Forward searches take the lowest set bit with ctz,
 * and the backward search takes the highest with clz. A text of 16 or more characters ends with
 * one load of its last (or first) 16 bytes, masked to drop positions already seen. Shorter texts
 * fall to 8-byte words or single characters. No function keeps state between calls.
 */
#include "engine/evaluator/formula_scan.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace matematika::formula_scan {

namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }

// SSE2 belongs to x86-64, which the extended Real requires anyway.
constexpr size_t kChunk = 16;

// Unaligned 16-byte load, since text positions carry no alignment.
__m128i Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// For texts shorter than a chunk: eight characters in a 64-bit word, and the
// bytes equal to c marked by their high bit. The lowest mark is always a true
// match (a higher one may follow a borrow from a match below it).
std::uint64_t LoadWord(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// XOR turns each byte equal to c into 0, and subtracting 1 from every byte sets the high bit of a
// zero byte. The & ~x drops bytes whose own high bit was already set. Example: '*' at byte 2 of
// the word makes byte 2 of x zero, so bit 23 is set and ctzll(m) / 8 = 2.
std::uint64_t Matches(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
  return (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
}

// Bit k is set when byte k of the chunk is '+' or '-'.
int SignMask(__m128i chunk) {
  return _mm_movemask_epi8(
      _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('+')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('-'))));
}

}  // namespace

// Runs in three phases: whole chunks from `from` on, then either one masked final chunk (for a
// text of 16 or more characters) or 8-byte words followed by single characters.
size_t FindEither(std::string_view text, size_t from, char a, char b) {
  const char* data = text.data();
  const size_t n = text.size();
  size_t i = from;
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  auto mask = [&](size_t at) {
    const __m128i chunk = Load(data + at);
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, va), _mm_cmpeq_epi8(chunk, vb))));
  };
  for (; i + kChunk <= n; i += kChunk) {
    const unsigned m = mask(i);
    if (m != 0) return i + static_cast<size_t>(__builtin_ctz(m));
  }
  // This covers a scan that ends exactly on a chunk boundary, and a `from` at or past the end,
  // which yields kNone.
  if (i >= n) return kNone;
  if (n >= kChunk) {
    // The last chunk of the text, less the positions before i.
    const size_t last = n - kChunk;
    // Example: n = 20, from = 0. The loop tests positions 0 to 15 and leaves i = 16, so last = 4,
    // and the shift by 12 keeps bits 12 to 15, which stand for positions 16 to 19.
    const unsigned m = mask(last) & (~0u << (i - last));
    return m != 0 ? last + static_cast<size_t>(__builtin_ctz(m)) : kNone;
  }
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t word = LoadWord(data + i);
    const std::uint64_t m = Matches(word, a) | Matches(word, b);
    // The load is little-endian, so the lowest mark is the earliest byte, and its bit index
    // divided by 8 is the byte's offset.
    if (m != 0) return i + static_cast<size_t>(__builtin_ctzll(m) / 8);
  }
  for (; i < n; ++i) {
    if (data[i] == a || data[i] == b) return i;
  }
  return kNone;
}

namespace {

// Compares the name byte by byte at `at`; the caller ensures that name.size() bytes are readable
// there.
bool NameAt(const char* at, std::string_view name) {
  for (size_t k = 0; k < name.size(); ++k) {
    if (at[k] != name[k]) return false;
  }
  return true;
}

}  // namespace

// Sixteen positions at a time are tested for the first two letters and the
// last one, and only those candidates compared in full: a text such as
// «coscoscos...» holds thousands of candidates for "cosec" and "cot" that
// the first two letters alone would let through.
size_t FindName(std::string_view text, std::string_view name) {
  // This test comes before lastStart is computed, because the subtraction would wrap for a text
  // shorter than the name.
  if (text.size() < name.size()) return kNone;
  const char* data = text.data();
  const size_t lastOffset = name.size() - 1;
  const size_t lastStart = text.size() - name.size();
  const __m128i first = _mm_set1_epi8(name[0]);
  const __m128i second = _mm_set1_epi8(name[1]);
  const __m128i final = _mm_set1_epi8(name[lastOffset]);
  size_t i = 0;
  // The bound keeps the load at i + lastOffset, the farthest of the three, inside the text. Each
  // candidate bit marks a start where the first, second and last letters all match.
  for (; i + kChunk + lastOffset <= text.size(); i += kChunk) {
    const __m128i candidates = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi8(Load(data + i), first), _mm_cmpeq_epi8(Load(data + i + 1), second)),
        _mm_cmpeq_epi8(Load(data + i + lastOffset), final));
    // Clearing the lowest bit each round tries the starts in increasing order, so the first full
    // match is the first occurrence.
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(candidates)); mask != 0; mask &= mask - 1) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
      if (NameAt(data + at, name)) return at;
    }
  }
  // Tests scalar-wise the starts the chunk loop could not reach, up to the last start where the
  // name still fits.
  for (; i <= lastStart; ++i) {
    if (NameAt(data + i, name)) return i;
  }
  return kNone;
}

// Reads front(), so the name must not be empty; any first letter other than s, c or t is answered
// by the l flag.
bool Census::HasFirstLetterOf(std::string_view name) const {
  switch (name.front()) {
    case 's':
      return s;
    case 'c':
      return c;
    case 't':
      return t;
    default:
      return l;
  }
}

// ORs the compare results of every chunk per character class and reduces each to one flag with
// movemask only at the end, so the loop has no branches.
Census TakeCensus(std::string_view text) {
  const char* data = text.data();
  __m128i s = _mm_setzero_si128(), c = s, t = s, l = s, power = s, product = s;
  size_t i = 0;
  for (; i + kChunk <= text.size(); i += kChunk) {
    const __m128i chunk = Load(data + i);
    s = _mm_or_si128(s, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('s')));
    c = _mm_or_si128(c, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('c')));
    t = _mm_or_si128(t, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('t')));
    l = _mm_or_si128(l, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('l')));
    power = _mm_or_si128(power, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('^')));
    product = _mm_or_si128(product, _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('*')),
                                                 _mm_cmpeq_epi8(chunk, _mm_set1_epi8('/'))));
  }
  // Seeing characters twice is harmless because flags are only ever ORed. Setting i to the size
  // afterwards skips the scalar loop.
  if (i < text.size() && text.size() >= kChunk) {
    // The last chunk of the text, overlapping what was seen.
    const __m128i chunk = Load(data + text.size() - kChunk);
    s = _mm_or_si128(s, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('s')));
    c = _mm_or_si128(c, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('c')));
    t = _mm_or_si128(t, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('t')));
    l = _mm_or_si128(l, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('l')));
    power = _mm_or_si128(power, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('^')));
    product = _mm_or_si128(product, _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('*')),
                                                 _mm_cmpeq_epi8(chunk, _mm_set1_epi8('/'))));
    i = text.size();
  }
  Census census;
  census.s = _mm_movemask_epi8(s) != 0;
  census.c = _mm_movemask_epi8(c) != 0;
  census.t = _mm_movemask_epi8(t) != 0;
  census.l = _mm_movemask_epi8(l) != 0;
  census.power = _mm_movemask_epi8(power) != 0;
  census.productOrQuotient = _mm_movemask_epi8(product) != 0;
  // This loop covers the whole text when it is shorter than 16 characters.
  for (; i < text.size(); ++i) {
    const char ch = data[i];
    census.s |= ch == 's';
    census.c |= ch == 'c';
    census.t |= ch == 't';
    census.l |= ch == 'l';
    census.power |= ch == '^';
    census.productOrQuotient |= ch == '*' || ch == '/';
  }
  return census;
}

bool HasSignPair(std::string_view text) {
  const char* data = text.data();
  size_t i = 0;
  for (; i + kChunk + 1 <= text.size(); i += kChunk) {
    // Bit k of the first mask marks a sign at i + k, and bit k of the second a sign at i + k + 1,
    // so their AND finds a pair that starts in the chunk. The loop bound keeps the shifted load
    // inside the text.
    if ((SignMask(Load(data + i)) & SignMask(Load(data + i + 1))) != 0) return true;
  }
  for (; i + 1 < text.size(); ++i) {
    if (IsSign(data[i]) && IsSign(data[i + 1])) return true;
  }
  return false;
}

// Walks down in chunks that end at `end` and takes the highest set bit; end must not exceed the
// text's size. Example: end = 20 tests positions 4 to 19 and leaves i = 4, after which the first
// chunk is masked with 0b1111 for positions 0 to 3.
size_t LastBefore(std::string_view text, char c, size_t end) {
  const char* data = text.data();
  const __m128i vc = _mm_set1_epi8(c);
  auto mask = [&](size_t at) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(data + at), vc)));
  };
  size_t i = end;
  for (; i >= kChunk; i -= kChunk) {
    const unsigned m = mask(i - kChunk);
    if (m != 0) return i - kChunk + static_cast<size_t>(31 - __builtin_clz(m));
  }
  // The whole chunks ended exactly at position 0.
  if (i == 0) return kNone;
  if (text.size() >= kChunk) {
    // The text's first chunk, less the positions from i on.
    const unsigned m = mask(0) & ((1u << i) - 1);
    return m == 0 ? kNone : static_cast<size_t>(31 - __builtin_clz(m));
  }
  while (i > 0) {
    if (data[--i] == c) return i;
  }
  return kNone;
}

// Follows the same phases as FindEither, except that a short text is walked character by
// character, without 8-byte words.
size_t FindOperandEnd(std::string_view text, size_t from, bool productEnds) {
  const char* data = text.data();
  const size_t n = text.size();
  size_t i = from;
  auto mask = [&](size_t at) {
    const __m128i chunk = Load(data + at);
    __m128i end = _mm_or_si128(
        _mm_cmpeq_epi8(chunk, _mm_set1_epi8(')')),
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('+')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('-'))));
    if (productEnds) {
      end = _mm_or_si128(end, _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('*')),
                                           _mm_cmpeq_epi8(chunk, _mm_set1_epi8('/'))));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(end));
  };
  for (; i + kChunk <= n; i += kChunk) {
    const unsigned m = mask(i);
    if (m != 0) return i + static_cast<size_t>(__builtin_ctz(m));
  }
  if (i >= n) return kNone;
  if (n >= kChunk) {
    // The last chunk of the text, less the positions before i.
    const size_t last = n - kChunk;
    const unsigned m = mask(last) & (~0u << (i - last));
    return m != 0 ? last + static_cast<size_t>(__builtin_ctz(m)) : kNone;
  }
  for (; i < n; ++i) {
    const char ch = data[i];
    if (ch == '+' || ch == '-' || ch == ')' || (productEnds && (ch == '*' || ch == '/'))) return i;
  }
  return kNone;
}

}  // namespace matematika::formula_scan
