#include "plot/formula_plot.h"

#include <exception>
#include <optional>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "plot/axes.h"
#include "plot/mapping.h"

namespace matematika::plot {

std::string SampleXText(double x) { return FixedText(x, 6, 8); }

double FormulaSample(std::string_view formula, std::string_view xText) {
  // A sample that cannot be evaluated lies on the axis and the plot goes on,
  // whatever stopped it: a plot never reports an error of a single sample.
  try {
    const Evaluation run = EvaluateFormula(formula, xText, AngleUnit::Radian, GraphSettings());
    if (run.stopped) return 0;
    return ToDouble(ParseNumber(run.text));
  } catch (const std::exception&) {
    return 0;
  }
}

void PlotFormula(Canvas& canvas, std::string_view formula, Real span, Real rowFactor) {
  DrawAxes(canvas);
  const Centre centre = CentreOf(canvas);
  std::string xText;
  for (long long px = -centre.cx; px <= centre.cx; ++px) {
    xText = SampleXText(SampleX(px, span, canvas.Width()));
    const double y = FormulaSample(formula, xText);
    if (const std::optional<long long> row = CurveRow(y, rowFactor, centre.cy)) {
      canvas.SetPixel(centre.cx + px, *row, Colour::Black);
    }
  }
}

}  // namespace matematika::plot
