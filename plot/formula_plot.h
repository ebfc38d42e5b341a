#pragma once

#include <string>
#include <string_view>

#include "engine/real.h"
#include "plot/canvas.h"
#include "plot/surface.h"

// The plot routine of the two graph screens: a formula in x evaluated once per
// pixel column.
namespace matematika::plot {

// The x text of a sample: FixedText(x, 6, 8), e.g. "-0.04545455".
std::string SampleXText(double x);

// The value of one sample: EvaluateFormula with the graph settings (radians),
// the result text read with ParseNumber and rounded to a double. Any fault or
// error of the run, and a stop, give 0.
double FormulaSample(std::string_view formula, std::string_view xText);

// Draws the two axes again (no ticks), then for px = -cx ... +cx evaluates
// `formula` at x = px * (span / W) and sets one black pixel at column cx + px,
// row cy - Trunc(y * rowFactor * cy). A failed sample lands on the horizontal
// axis; a row outside the picture, or beyond the 64-bit range, leaves no mark.
// Never faults; the caller shows the hint afterwards.
void PlotFormula(Canvas& canvas, std::string_view formula, Real span, Real rowFactor);
inline void PlotFormula(Canvas& canvas, std::string_view formula, const Scale& scale) {
  PlotFormula(canvas, formula, scale.span, scale.rowFactor);
}

}  // namespace matematika::plot
