#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/real.h"
#include "engine/run_control.h"
#include "plot/axes.h"
#include "plot/canvas.h"
#include "plot/surface.h"

// The plot routine of the two graph screens: a formula in x evaluated once per
// pixel column.
namespace matematika::plot {

// The x text of a sample: FixedText(x, 6, 8), e.g. "-0.04545455".
std::string SampleXText(double x);

// The value of one sample: EvaluateFormula with the graph settings (radians),
// the result text read with ParseNumber and rounded to a double. Any fault or
// error of the run, and a stop, give 0; a fault costs no exception.
double FormulaSample(std::string_view formula, std::string_view xText);
// The same; when the sample fails and `why` is not null, `why` says what
// stopped it (the step that faulted, or the message).
double FormulaSample(std::string_view formula, std::string_view xText, std::string* why);

// The samples of one plot, computed apart from any canvas (so on any thread)
// and drawn later by DrawFormulaPlot.
struct FormulaPlot {
  Centre centre{0, 0};
  // For px = -cx ... +cx (index px + cx): the row of the sample's point, or
  // none where the row cannot be formed as a 64-bit integer.
  std::vector<std::optional<long long>> rows;
  bool cancelled = false;  // the control asked the computation to end: no rows

  // What the worked steps show of the plot.
  int failed = 0;            // samples that failed and lie on the axis
  std::string firstFailure;  // the first of them: its x text and why it failed
  int visible = 0;           // samples that did not fail and whose point lies inside the picture
  double lowestVisible = 0;  // their least and greatest y
  double highestVisible = 0;
  // The columns left out of the picture, as runs of neighbouring columns
  // that were left out for the same kind of reason: failed samples (put on
  // the axis) and points outside the picture.
  struct Skipped {
    double fromX = 0, toX = 0;  // the first and the last sample's x
    int columns = 0;
    bool outside = false;  // the point lies outside the picture (else the sample failed)
    bool xZeroed = false;  // the first failure's x before "^" was put in as 0
    std::string why;       // the first failure's failing step, as the mathematics writes it
  };
  std::vector<Skipped> skipped;
};

// Evaluates `formula` at x = px * (span / W) for px = -cx ... +cx of a
// W x H picture and finds each row, cy - Trunc(y * rowFactor * cy); a failed
// sample has y = 0. With a control: `total` is the number of samples, `done`
// counts them, and a cancel ends the computation between two samples.
FormulaPlot ComputeFormulaPlot(int width, int height, std::string_view formula, Real span, Real rowFactor,
                               RunControl* control = nullptr);

// Draws the two axes again (no ticks), then one black pixel per sample at
// column cx + px and the sample's row; rows outside the picture leave no mark.
// A cancelled plot draws nothing.
void DrawFormulaPlot(Canvas& canvas, const FormulaPlot& plot);

// Both in one, on the canvas's size: a failed sample lands on the horizontal
// axis. Never faults; the caller shows the hint afterwards. Returns false
// (and draws nothing) when the control cancelled it.
bool PlotFormula(Canvas& canvas, std::string_view formula, Real span, Real rowFactor,
                 RunControl* control = nullptr);
inline bool PlotFormula(Canvas& canvas, std::string_view formula, const Scale& scale,
                        RunControl* control = nullptr) {
  return PlotFormula(canvas, formula, scale.span, scale.rowFactor, control);
}

}  // namespace matematika::plot
