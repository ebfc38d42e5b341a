#include "plot/formula_plot.h"

#include <exception>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "plot/mapping.h"

namespace matematika::plot {

std::string SampleXText(double x) { return FixedText(x, 6, 8); }

double FormulaSample(std::string_view formula, std::string_view xText) {
  // A sample that cannot be evaluated lies on the axis and the plot goes on,
  // whatever stopped it: a plot never reports an error of a single sample.
  try {
    const Evaluation run = RunFormula(formula, xText, AngleUnit::Radian, GraphSettings());
    if (run.stopped || run.fault) return 0;
    FaultRecord fault;
    const double y = ToDouble(ParseNumber(run.text), fault);
    return fault.raised() ? 0 : y;
  } catch (const std::exception&) {
    return 0;
  }
}

FormulaPlot ComputeFormulaPlot(int width, int height, std::string_view formula, Real span, Real rowFactor,
                               RunControl* control) {
  FormulaPlot plot;
  plot.centre = {width / 2, height / 2};
  const auto [cx, cy] = plot.centre;
  if (control != nullptr) {
    control->done.store(0, std::memory_order_relaxed);
    control->total.store(2 * static_cast<std::int64_t>(cx) + 1, std::memory_order_relaxed);
  }
  plot.rows.reserve(2 * static_cast<size_t>(cx) + 1);
  std::string xText;
  for (long long px = -cx; px <= cx; ++px) {
    if (CancelRequested(control)) {
      plot.rows.clear();
      plot.cancelled = true;
      return plot;
    }
    xText = SampleXText(SampleX(px, span, width));
    plot.rows.push_back(CurveRow(FormulaSample(formula, xText), rowFactor, cy));
    if (control != nullptr) control->done.fetch_add(1, std::memory_order_relaxed);
  }
  return plot;
}

void DrawFormulaPlot(Canvas& canvas, const FormulaPlot& plot) {
  if (plot.cancelled) return;
  DrawAxes(canvas);
  // Sample px = i - cx lies in column cx + px = i.
  for (size_t i = 0; i < plot.rows.size(); ++i) {
    if (plot.rows[i]) canvas.SetPixel(static_cast<long long>(i), *plot.rows[i], Colour::Black);
  }
}

bool PlotFormula(Canvas& canvas, std::string_view formula, Real span, Real rowFactor, RunControl* control) {
  const FormulaPlot plot =
      ComputeFormulaPlot(canvas.Width(), canvas.Height(), formula, span, rowFactor, control);
  DrawFormulaPlot(canvas, plot);
  return !plot.cancelled;
}

}  // namespace matematika::plot
