#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "plot/chart.h"
#include "plot/raster.h"
#include "screens/FDATATUNGGAL.h"
#include "screens/FDISTRIBUSI.h"

namespace {

using namespace matematika;

// 100,000 pasted scores with two decimals, five a line, decimal comma.
std::string PastedScores() {
  std::string text;
  std::uint32_t state = 12345;
  for (int i = 0; i < 100000; ++i) {
    state = state * 1664525u + 1013904223u;
    const std::uint32_t hundredths = (state >> 8) % 10001;
    text += std::to_string(hundredths / 100) + "," + std::to_string(hundredths % 100 / 10) +
            std::to_string(hundredths % 10);
    text += i % 5 == 4 ? "\n" : " ";
  }
  return text;
}

const Separators kIndonesian{",", "."};

plot::LabelText Labels() {
  return [](Real v, int decimals) { return CellText(v, decimals, kIndonesian); };
}

// What OK on "DATA  TUNGGAL" computes for 100,000 values: every field text
// (the sorted data among them), the table's rows and the bar chart.
// Target: under half a second, so that with the window's own work the answer
// comes within a second.
void BM_SingleDataScreen100000(benchmark::State& state) {
  const FieldTexts fields{{"EDDATA", PastedScores()}};
  plot::Raster picture(kChartWidth, kChartHeight);
  for (auto _ : state) {
    const SingleDataOutcome outcome = SingleDataStatistics(fields, kIndonesian);
    if (outcome.message || outcome.rows.empty()) state.SkipWithError("expected results");
    plot::DrawFrequencyChart(picture, outcome.chart, outcome.decimals, Labels());
    benchmark::DoNotOptimize(outcome.texts.data());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SingleDataScreen100000)->Unit(benchmark::kMillisecond);

// OK on "DISTRIBUSI  FREKUENSI" for the same raw data, with the histogram.
// Target: under half a second.
void BM_DistributionScreen100000(benchmark::State& state) {
  const FieldTexts fields{{"EDDATA", PastedScores()}};
  plot::Raster picture(kChartWidth, kChartHeight);
  for (auto _ : state) {
    const GroupedDataOutcome outcome = GroupedDataStatistics(fields, ClassSource::RawData, kIndonesian);
    if (outcome.message || !outcome.chart) state.SkipWithError("expected results");
    plot::DrawHistogram(picture, *outcome.chart, Labels());
    benchmark::DoNotOptimize(outcome.texts.data());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_DistributionScreen100000)->Unit(benchmark::kMillisecond);

}  // namespace
