#pragma once

#include <cstdint>

// The practice generators' own random numbers: SplitMix64 and a mapping to
// ranges that is written out here, so that a seed gives the same problems on
// every machine and with every standard library.
namespace matematika::practice {

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // A whole number in [lo, hi]: the high 64 bits of Next() times the span.
  long Int(long lo, long hi) {
    const auto span = static_cast<unsigned __int128>(static_cast<std::uint64_t>(hi - lo) + 1);
    return lo + static_cast<long>((static_cast<unsigned __int128>(Next()) * span) >> 64);
  }
  // A whole number in [lo, hi] other than zero (lo < 0 < hi).
  long NonZero(long lo, long hi) {
    const long v = Int(lo, hi - 1);
    return v >= 0 ? v + 1 : v;
  }
  // -1 or 1.
  long Sign() { return Int(0, 1) ? 1 : -1; }
  // One of n choices.
  int Pick(int n) { return static_cast<int>(Int(0, n - 1)); }

 private:
  std::uint64_t state_;
};

}  // namespace matematika::practice
