// One whole plot of the unit-scale graph screen, into a picture in memory:
// 441 runs of the formula rewriter and their pixels.
#include <benchmark/benchmark.h>

#include "plot/formula_plot.h"
#include "plot/raster.h"
#include "plot/surface.h"

namespace matematika::plot {
namespace {

void PlotOnUnitScale(benchmark::State& state, const char* formula) {
  const Surface& surface = kUnitGraphSurface;
  Raster raster(surface.width, surface.height);
  for (auto _ : state) {
    PlotFormula(raster, formula, surface.scale);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (surface.width + 1));
}

BENCHMARK_CAPTURE(PlotOnUnitScale, polynomial_and_sine, "sin(x)*x^2+2*x-1")->Unit(benchmark::kMillisecond);
// Half the samples fail (a power of a negative x) and every value lies far outside.
BENCHMARK_CAPTURE(PlotOnUnitScale, far_values, "x^2*100000000000000000000")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace matematika::plot
