#include <benchmark/benchmark.h>

#include "engine/number_text.h"

namespace {

using matematika::Real;

// Number texts of one shape for values that move a little each time.
void TimeFixedText(benchmark::State& state, int width, int decimals) {
  Real v = 1.0L / 3;
  std::string out;
  for (auto _ : state) {
    out.clear();
    matematika::AppendFixedText(out, v, width, decimals);
    benchmark::DoNotOptimize(out.data());
    v += 1e-3L;
  }
}

void BM_FixedTextWide(benchmark::State& state) { TimeFixedText(state, 120, 30); }
BENCHMARK(BM_FixedTextWide);

void BM_ParseNumber32(benchmark::State& state) {
  const std::string text = "12345.67890123456789000000000000";  // 32 characters
  for (auto _ : state) benchmark::DoNotOptimize(matematika::ParseNumber(text));
}
BENCHMARK(BM_ParseNumber32);

void BM_ParseNumberPadded(benchmark::State& state) {
  const std::string text = std::string(88, ' ') + "0.333333333333333330000000000000";
  for (auto _ : state) benchmark::DoNotOptimize(matematika::ParseNumber(text));
}
BENCHMARK(BM_ParseNumberPadded);

// A field's few decimals: the digits and the point written as whole words
// in registers, the path of most texts a screen shows.
void BM_FixedTextNarrow(benchmark::State& state) { TimeFixedText(state, 20, 4); }
BENCHMARK(BM_FixedTextNarrow);

// A text the plain reader leaves to the general one: its digits still read
// eight at a time, then the exponent.
void BM_ParseNumberExponent(benchmark::State& state) {
  const std::string text = "1.2345678901234567E+0040";
  for (auto _ : state) benchmark::DoNotOptimize(matematika::ParseNumber(text));
}
BENCHMARK(BM_ParseNumberExponent);

}  // namespace
