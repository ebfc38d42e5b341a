#include "practice/code.h"

#include <algorithm>
#include <cstdint>

#include "practice/random.h"

namespace matematika::practice {

namespace {

// 30 bits: 26 of content and 4 of check. Content, low bits first: version
// (3), level (2), count (2), topics (11), seed (8).
constexpr int kContentBits = 26;
constexpr std::uint32_t kMask30 = (1u << 30) - 1;
// An odd multiplier scrambles the 30 bits so that neighbouring seeds give
// codes that look nothing alike; its inverse modulo 2^30 undoes it.
constexpr std::uint32_t kScramble = 0x2545F491u & kMask30;

std::uint32_t CheckBits(std::uint32_t content) {
  return static_cast<std::uint32_t>(SplitMix64(content).Next() >> 60);
}

std::uint32_t Inverse(std::uint32_t a) {
  std::uint32_t x = a;  // Newton's iteration for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i) x *= 2 - a * x;
  return x & kMask30;
}

int CountIndex(int count) { return count == 5 ? 0 : count == 10 ? 1 : count == 20 ? 2 : -1; }

// Multiplication by the field element 2 in GF(32) = GF(2)[t]/(t⁵ + t² + 1).
int TimesTwo(int v) {
  v <<= 1;
  return v & 32 ? (v ^ 0x25) : v;
}

// The check character's rule: over the characters' values d₁ … dₙ, the sum
// r ← 2·r + dᵢ in GF(32) ends at 0 (a Damm check on the quasigroup
// x∗y = 2x + y). A changed character changes every later r, since both
// multiplication by 2 and addition are one to one; swapped neighbours d, e
// leave r equal only when 2d + e = 2e + d, that is d = e.
int CheckRemainder(const std::string& values) {
  int r = 0;
  for (char v : values) r = TimesTwo(r) ^ v;
  return r;
}

int Value(char c) {
  const char* at = std::find(kCodeAlphabet, kCodeAlphabet + 32, c);
  return at == kCodeAlphabet + 32 || c == '\0' ? -1 : static_cast<int>(at - kCodeAlphabet);
}

}  // namespace

std::string EncodeCode(const RoundSettings& settings) {
  std::uint32_t topics = 0;
  for (Topic t : settings.topics) topics |= 1u << static_cast<int>(t);
  const std::uint32_t content = static_cast<std::uint32_t>(settings.version - 1) |
                                static_cast<std::uint32_t>(settings.level) << 3 |
                                static_cast<std::uint32_t>(CountIndex(settings.count)) << 5 | topics << 7 |
                                static_cast<std::uint32_t>(settings.seed) << 18;
  const std::uint32_t word = ((content | CheckBits(content) << kContentBits) * kScramble) & kMask30;
  std::string values(kOldCodeLength, '\0');
  for (int i = kOldCodeLength - 1, w = static_cast<int>(word); i >= 0; --i, w >>= 5)
    values[static_cast<size_t>(i)] = static_cast<char>(w & 31);
  // The check character c makes the remainder 0: 2·r + c = 0, so c = 2·r.
  if (settings.version >= kFirstCheckedVersion) values += static_cast<char>(TimesTwo(CheckRemainder(values)));
  std::string code;
  for (char v : values) code += kCodeAlphabet[static_cast<int>(v)];
  return code;
}

std::optional<RoundSettings> DecodeCode(const std::string& typed) {
  std::string code;
  for (char c : typed) {
    if (c == ' ' || c == '\t') continue;
    code += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  if (code.size() != kCodeLength && code.size() != kOldCodeLength) return std::nullopt;
  std::string values;
  for (char c : code) {
    if (Value(c) < 0) return std::nullopt;
    values += static_cast<char>(Value(c));
  }
  const bool checked = code.size() == kCodeLength;
  if (checked && CheckRemainder(values) != 0) return std::nullopt;
  std::uint32_t word = 0;
  for (int i = 0; i < kOldCodeLength; ++i)
    word = word << 5 | static_cast<std::uint32_t>(values[static_cast<size_t>(i)]);
  word = (word * Inverse(kScramble)) & kMask30;
  const std::uint32_t content = word & ((1u << kContentBits) - 1);
  if (word >> kContentBits != CheckBits(content)) return std::nullopt;
  RoundSettings s;
  s.version = static_cast<int>(content & 7) + 1;
  const int level = static_cast<int>(content >> 3 & 3), count = static_cast<int>(content >> 5 & 3);
  const std::uint32_t topics = content >> 7 & 0x7ff;
  s.seed = static_cast<int>(content >> 18);
  if (s.version > kGeneratorVersion || level > 2 || count > 2 || topics == 0) return std::nullopt;
  // Each version has its own length of code: a checked code never stands for
  // an older round, nor a six-character code for a newer one.
  if (checked != (s.version >= kFirstCheckedVersion)) return std::nullopt;
  s.level = static_cast<Level>(level);
  s.count = count == 0 ? 5 : count == 1 ? 10 : 20;
  for (int t = 0; t < kTopicCount; ++t)
    if (topics >> t & 1) s.topics.push_back(static_cast<Topic>(t));
  return s;
}

}  // namespace matematika::practice
