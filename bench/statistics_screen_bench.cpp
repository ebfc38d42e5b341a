#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/data_file.h"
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

// A million scores with two decimals in a file with a header row, as a
// spreadsheet saves a column: the file's text read into the data field's
// text, then everything OK on "DATA  TUNGGAL" writes (every field, the sorted
// data, the table's rows, the stem-and-leaf lines) and the bar chart.
// Target: under 1.5 s.
void BM_SingleDataScreenMillionFromFile(benchmark::State& state) {
  std::string file = "nilai\n";
  std::uint32_t seed = 12345;
  for (int i = 0; i < 1'000'000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t hundredths = (seed >> 8) % 10001;
    file += std::to_string(hundredths / 100) + "," + std::to_string(hundredths % 100 / 10) +
            std::to_string(hundredths % 10) + "\n";
  }
  plot::Raster picture(kChartWidth, kChartHeight);
  for (auto _ : state) {
    const ColumnData column = ColumnValues(ReadDelimitedText(file), 0, ",", "BERKAS nilai.csv");
    const SingleDataOutcome outcome = SingleDataStatistics({{"EDDATA", column.text}}, kIndonesian);
    if (outcome.message || outcome.rows.empty()) state.SkipWithError("expected results");
    plot::DrawFrequencyChart(picture, outcome.chart, outcome.decimals, Labels());
    benchmark::DoNotOptimize(outcome.texts.data());
  }
  state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_SingleDataScreenMillionFromFile)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
