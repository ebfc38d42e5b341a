#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/data_text.h"
#include "engine/grouped_data.h"
#include "engine/single_data.h"

namespace {

using namespace matematika;

// 100,000 values with two decimals from 0 to 100, one to five a line, as a
// pasted column or row of scores; the decimal comma of an Indonesian locale.
std::string PastedScores() {
  std::string text;
  std::uint32_t state = 12345;
  for (int i = 0; i < 100000; ++i) {
    state = state * 1664525u + 1013904223u;
    const std::uint32_t hundredths = (state >> 8) % 10001;
    text += std::to_string(hundredths / 100) + "," + std::to_string(hundredths % 100 / 10) +
            std::to_string(hundredths % 10);
    text += i % 5 == 4 ? "\n" : "; ";
  }
  return text;
}

// Everything the single-data screen computes from its data field.
// Target: well under one second (the screen must answer at once).
void BM_SingleData100000(benchmark::State& state) {
  const std::string text = PastedScores();
  for (auto _ : state) {
    DataText data = ReadDataText(text, ",");
    if (data.units.size() != 100000) state.SkipWithError("expected 100,000 values");
    const SingleDataStats stats = DescribeSingleData(std::move(data.units), data.scale);
    benchmark::DoNotOptimize(stats.sampleDeviation);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SingleData100000)->Unit(benchmark::kMillisecond);

// The frequency distribution screen on the same data: Sturges' classes and
// the grouped statistics. Target: well under one second.
void BM_GroupedData100000(benchmark::State& state) {
  const std::string text = PastedScores();
  for (auto _ : state) {
    const DataText data = ReadDataText(text, ",");
    const FrequencyTableOutcome table = GroupBySturges(data);
    const GroupedDataStats stats = DescribeGroupedData(table.table);
    benchmark::DoNotOptimize(stats.sampleDeviation);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_GroupedData100000)->Unit(benchmark::kMillisecond);

// A million values with two decimals, one a line, as a file holds them:
// reading and every measure of the single-data screen. Target: under 1.5 s
// together with the fields, tables and picture.
void BM_SingleDataMillion(benchmark::State& state) {
  std::string text;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 1'000'000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t hundredths = (seed >> 8) % 10001;
    text += std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100) + "\n";
  }
  for (auto _ : state) {
    DataText data = ReadDataText(text, ".");
    if (data.units.size() != 1'000'000) state.SkipWithError("expected 1,000,000 values");
    const SingleDataStats stats = DescribeSingleData(std::move(data.units), data.scale);
    benchmark::DoNotOptimize(stats.sampleDeviation);
  }
  state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_SingleDataMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
