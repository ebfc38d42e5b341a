/*
 * Scans formula text with SSE2, sixteen bytes per unaligned load. Each scan then finishes the
 * remaining bytes one at a time, and its loop bounds keep every load inside the text. The results
 * are positions from the text's start, or `kNone` when nothing matches. `FindEither`, `FindName`
 * and `FindOperandEnd` locate characters, names and operand ends. `TakeCensus` reports which
 * letters and operators occur anywhere, `HasSignPair` detects adjacent signs, and `LastBefore`
 * searches backwards. Inside each chunk, `__builtin_ctz` on the byte mask picks the lowest set
 * bit, which is the leftmost match, so results match a plain left-to-right scan.
 */
#include "engine/formula_scan.h"

#include <emmintrin.h>
#include <string.h>

namespace matematika::formula_scan {

namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }

// SSE2 belongs to x86-64, which the extended Real requires anyway.
constexpr size_t kChunk = 16;

// An unaligned load, so the text needs no particular alignment.
__m128i Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// Bit k is set when byte k of the chunk is '+' or '-'.
int SignMask(__m128i chunk) {
  return _mm_movemask_epi8(
      _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('+')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('-'))));
}

}  // namespace

// Example: if a chunk starting at 16 matches at bytes 3 and 9, the mask's lowest bit gives 19. A
// `from` past the end skips both loops and returns `kNone`.
size_t FindEither(std::string_view text, size_t from, char a, char b) {
  const char* data = text.data();
  size_t i = from;
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  for (; i + kChunk <= text.size(); i += kChunk) {
    const __m128i chunk = Load(data + i);
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, va), _mm_cmpeq_epi8(chunk, vb)));
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
  for (; i < text.size(); ++i) {
    if (data[i] == a || data[i] == b) return i;
  }
  return kNone;
}

namespace {

// The caller guarantees `name.size()` bytes are readable from `at`.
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
  // `name` needs at least two characters, because `name[1]` is read.
  if (text.size() < name.size()) return kNone;
  const char* data = text.data();
  const size_t lastOffset = name.size() - 1;
  const size_t lastStart = text.size() - name.size();
  const __m128i first = _mm_set1_epi8(name[0]);
  const __m128i second = _mm_set1_epi8(name[1]);
  const __m128i final = _mm_set1_epi8(name[lastOffset]);
  size_t i = 0;
  // The bound keeps the load at `i + lastOffset` inside the text; the load at `i + 1` is then
  // covered too, since `lastOffset` is at least 1.
  for (; i + kChunk + lastOffset <= text.size(); i += kChunk) {
    const __m128i candidates = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi8(Load(data + i), first), _mm_cmpeq_epi8(Load(data + i + 1), second)),
        _mm_cmpeq_epi8(Load(data + i + lastOffset), final));
    // `mask &= mask - 1` clears the lowest bit, so candidates are tried from left to right.
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(candidates)); mask != 0; mask &= mask - 1) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
      if (NameAt(data + at, name)) return at;
    }
  }
  // Continues from the first start not covered by a whole chunk, up to the last start that still
  // fits the name.
  for (; i <= lastStart; ++i) {
    if (NameAt(data + i, name)) return i;
  }
  return kNone;
}

// Any first letter other than s, c or t falls to `l`, which covers "ln" and "log".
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

// Comparison results are OR-ed across all chunks and reduced to flags only once, after the loop.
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
  Census census;
  census.s = _mm_movemask_epi8(s) != 0;
  census.c = _mm_movemask_epi8(c) != 0;
  census.t = _mm_movemask_epi8(t) != 0;
  census.l = _mm_movemask_epi8(l) != 0;
  census.power = _mm_movemask_epi8(power) != 0;
  census.productOrQuotient = _mm_movemask_epi8(product) != 0;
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
  // The load at `i + 1` shifts the chunk by one byte, so bit k of the AND is set when bytes `i+k`
  // and `i+k+1` are both signs, as in "+-". The bound `i + 17` keeps that second load inside the
  // text.
  for (; i + kChunk + 1 <= text.size(); i += kChunk) {
    if ((SignMask(Load(data + i)) & SignMask(Load(data + i + 1))) != 0) return true;
  }
  for (; i + 1 < text.size(); ++i) {
    if (IsSign(data[i]) && IsSign(data[i + 1])) return true;
  }
  return false;
}

// Searches only positions below `end`, which must not exceed the text size; `memrchr` is a GNU
// extension.
size_t LastBefore(std::string_view text, char c, size_t end) {
  const void* at = memrchr(text.data(), c, end);
  return at == nullptr ? kNone : static_cast<size_t>(static_cast<const char*>(at) - text.data());
}

// ')', '+' and '-' always end an operand, while '*' and '/' end one only with `productEnds`.
// Example: in "2.5*3+1" from 0, the result is 3 with `productEnds` and 5 without it.
size_t FindOperandEnd(std::string_view text, size_t from, bool productEnds) {
  const char* data = text.data();
  size_t i = from;
  for (; i + kChunk <= text.size(); i += kChunk) {
    const __m128i chunk = Load(data + i);
    __m128i end = _mm_or_si128(
        _mm_cmpeq_epi8(chunk, _mm_set1_epi8(')')),
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('+')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('-'))));
    if (productEnds) {
      end = _mm_or_si128(end, _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('*')),
                                           _mm_cmpeq_epi8(chunk, _mm_set1_epi8('/'))));
    }
    const int mask = _mm_movemask_epi8(end);
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
  for (; i < text.size(); ++i) {
    const char ch = data[i];
    if (ch == '+' || ch == '-' || ch == ')' || (productEnds && (ch == '*' || ch == '/'))) return i;
  }
  return kNone;
}

}  // namespace matematika::formula_scan
