#include "engine/sample_sum.h"

#include <cmath>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "engine/text_ops.h"

namespace matematika {

namespace {

// Added in extended precision; only the stored results are rounded to doubles.
constexpr Real kStep = 0.001L;

double NextSamplePoint(double x) { return ToDouble(Add(x, kStep)); }

// A step moves a point by less than 0.0021: rounding takes the new point no
// further from x + 0.001 than the old point x is.
constexpr Real kLongestStep = 0.0021L;

// The samples from x to b, counted without evaluating (the points depend on
// the bounds alone), or limit + 1 for any count above the limit.
std::int64_t CountSamples(double x, double b, std::int64_t limit) {
  if (Sub(b, x) > kLongestStep * static_cast<Real>(limit)) return limit + 1;
  for (std::int64_t count = 1;; ++count) {
    const double next = NextSamplePoint(x);
    if (!(next <= b)) return count;
    // From 2^44 on the step no longer moves the point, which then never passes b.
    if (next == x || count >= limit) return limit + 1;
    x = next;
  }
}

}  // namespace

SampleSumOutcome SampleSum(std::string_view lower, std::string_view upper, std::string_view formula,
                           SumMode mode, const SampleVisitor& visit) {
  SampleSumOutcome outcome;
  const double b = ToDouble(ParseNumber(ReplacePi(upper)));
  // The lower bound's text goes to the first sample as typed, "pi" replaced.
  std::string xText = ReplacePi(lower);
  double x = ToDouble(ParseNumber(xText));

  if (CountSamples(x, b, kMaxSamples) > kMaxSamples) {
    outcome.stopped = true;
    outcome.message = kIntervalTooLongMessage;
    return outcome;
  }

  const auto& settings = AreaSettings();
  double sum = 0;
  do {
    Evaluation evaluation = EvaluateFormula(formula, xText, AngleUnit::Radian, settings);
    if (evaluation.stopped) {
      outcome.stopped = true;
      outcome.message = std::move(evaluation.message);
      return outcome;
    }
    x = NextSamplePoint(x);
    const double v = ToDouble(ParseNumber(evaluation.text));
    if (visit) visit(xText, v);
    xText = FixedText(x, 10, 10);
    const Real term = Mul(kStep, v);
    sum = ToDouble(Add(sum, mode == SumMode::Absolute ? std::fabs(term) : term));
    ++outcome.samples;
  } while (x <= b);

  outcome.sum = ToDouble(Add(sum, kStep));
  return outcome;
}

}  // namespace matematika
