#include "plot/formula_plot.h"

#include <exception>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/formula_steps.h"
#include "engine/number_text.h"
#include "engine/step_text.h"
#include "plot/mapping.h"

namespace matematika::plot {

std::string SampleXText(double x) { return FixedText(x, 6, 8); }

namespace {

struct SampleValue {
  double y = 0;
  bool failed = false;
};

// What the mathematics says of a failed sample: its failing step and
// whether its x before "^" was put in as 0.
struct FailureNote {
  std::string step;
  bool xZeroed = false;
};

// One sample; when it fails and `why` is not null, `why` says what stopped
// it, and `note` (when not null) the same as the mathematics writes it.
SampleValue EvaluateSample(std::string_view formula, std::string_view xText, std::string* why,
                           FailureNote* note = nullptr) {
  // A sample that cannot be evaluated lies on the axis and the plot goes on,
  // whatever stopped it: a plot never reports an error of a single sample.
  try {
    FormulaSteps steps(nullptr);
    steps.SetMathematics(nullptr, 2);
    const Evaluation run = RunFormula(formula, xText, AngleUnit::Radian, GraphSettings(), nullptr,
                                      why != nullptr ? &steps : nullptr);
    if ((run.stopped || run.fault) && note != nullptr) {
      note->xZeroed = steps.xZeroedBeforePower();
      note->step = steps.mathFailure();
      if (note->step.empty() && run.fault) note->step = FaultExplanation(*run.fault);
    }
    if (run.stopped || run.fault) {
      if (why != nullptr) {
        if (run.stopped) {
          *why = "berhenti, " + steps.failure();
        } else {
          *why = steps.failure().empty() ? FaultExplanation(*run.fault) : steps.failure();
        }
      }
      return {0, true};
    }
    FaultRecord fault;
    const double y = ToDouble(ParseNumber(run.text), fault);
    if (!fault.raised()) return {y, false};
    if (why != nullptr) *why = "nilainya di luar jangkauan double, " + FaultExplanation(fault.kind());
    return {0, true};
  } catch (const std::exception& e) {
    if (why != nullptr) *why = e.what();
    return {0, true};
  }
}

}  // namespace

double FormulaSample(std::string_view formula, std::string_view xText) {
  return EvaluateSample(formula, xText, nullptr).y;
}

double FormulaSample(std::string_view formula, std::string_view xText, std::string* why) {
  return EvaluateSample(formula, xText, why).y;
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
  bool lastFailed = false;
  bool lastSkipped = false;
  for (long long px = -cx; px <= cx; ++px) {
    if (CancelRequested(control)) {
      plot.rows.clear();
      plot.cancelled = true;
      return plot;
    }
    const double x = SampleX(px, span, width);
    xText = SampleXText(x);
    std::string why;
    // The first sample of a run of failures says why; the others are only counted.
    FailureNote note;
    const SampleValue sample = EvaluateSample(
        formula, xText, plot.failed == 0 || !lastFailed ? &why : nullptr, lastFailed ? nullptr : &note);
    if (sample.failed && plot.failed++ == 0) plot.firstFailure = "x = " + xText + ": " + why;
    const std::optional<long long> row = CurveRow(sample.y, rowFactor, cy);
    const bool inside = row && *row >= 0 && *row < height && cx + px < width;
    if (!sample.failed && inside) {
      if (plot.visible == 0 || sample.y < plot.lowestVisible) plot.lowestVisible = sample.y;
      if (plot.visible == 0 || sample.y > plot.highestVisible) plot.highestVisible = sample.y;
      ++plot.visible;
    }
    if (sample.failed || !inside) {
      const bool outside = !sample.failed;
      if (plot.skipped.empty() || plot.skipped.back().outside != outside || !lastSkipped) {
        FormulaPlot::Skipped run;
        run.fromX = x;
        run.outside = outside;
        if (!outside) {
          run.why = note.step;
          run.xZeroed = note.xZeroed;
        }
        plot.skipped.push_back(std::move(run));
      }
      plot.skipped.back().toX = x;
      ++plot.skipped.back().columns;
    }
    lastFailed = sample.failed;
    lastSkipped = sample.failed || !inside;
    plot.rows.push_back(row);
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
