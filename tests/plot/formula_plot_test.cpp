#include "plot/formula_plot.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "plot/axes.h"
#include "plot/raster.h"

namespace matematika::plot {
namespace {

// Every sample failure lands on y = 0, whatever stopped the run.
TEST(FormulaSample, ValuesAndFailures) {
  struct Case {
    const char* formula;
    const char* x;
    double y;
  } cases[] = {
      {"x*x", "-3.00000000", 9},        {"x^2", "3.00000000", 9},
      {"x^2", "-3.00000000", 0},  // "x" before "^" with a negative x: base 0
      {"x^2", "0.00000000", 0},         {"(x)^2", "-3.00000000", 0},  // a negative group before "^"
      {"(-2*-3)^2", "1.00000000", 0},                                 // t is -6 although the group reads 6
      {"2^x", "-1.00000000", 0.5},      {"1/x", "0.00000000", 0},     // division by zero
      {"ln(x)", "-1.00000000", 0},      {"", "1.00000000", 0},
      {"sin(x*pi/2)", "1.00000000", 1},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(FormulaSample(c.formula, c.x), c.y) << c.formula << " at " << c.x;
  }
}

std::set<std::pair<int, int>> Black(const Raster& raster) {
  const auto black = raster.BlackPixels();
  return {black.begin(), black.end()};
}

// Values whose rows lie beyond the 64-bit range leave no mark and do not stop
// the plot: only the axes and the sample at x = 0 (on the axis) remain.
TEST(PlotFormula, FarValuesLeaveNoMark) {
  for (const char* formula : {"x*100000000000000000000", "-x*100000000000000000000"}) {
    Raster plotted(440, 440);
    ASSERT_NO_THROW(PlotFormula(plotted, formula, kUnitScale)) << formula;
    Raster axes(440, 440);
    DrawAxes(axes);
    EXPECT_EQ(Black(plotted), Black(axes)) << formula;
  }
}

// The plot computed apart (as on a worker thread) and drawn later makes the
// same picture as the plot in one go; the control counts every sample.
TEST(PlotFormula, ComputedApartDrawsTheSamePicture) {
  for (const char* formula : {"sin(x)*x^2+2*x-1", "1/x", "(x)^2", "x*100000000000000000000"}) {
    Raster direct(440, 440);
    EXPECT_TRUE(PlotFormula(direct, formula, kUnitScale)) << formula;
    RunControl control;
    const FormulaPlot plot =
        ComputeFormulaPlot(440, 440, formula, kUnitScale.span, kUnitScale.rowFactor, &control);
    EXPECT_EQ(control.total.load(), 441);
    EXPECT_EQ(control.done.load(), 441);
    Raster later(440, 440);
    DrawFormulaPlot(later, plot);
    EXPECT_EQ(Black(later), Black(direct)) << formula;
  }
}

TEST(PlotFormula, CancelledPlotDrawsNothing) {
  RunControl control;
  control.Cancel();
  Raster raster(440, 440);
  EXPECT_FALSE(PlotFormula(raster, "x*x", kUnitScale, &control));
  EXPECT_TRUE(raster.BlackPixels().empty());
  EXPECT_EQ(control.done.load(), 0);
}

}  // namespace
}  // namespace matematika::plot
