/*
 * Builds the record of one OK press on the conic screens and replays it. Recorder appends field
 * texts, steps, detail lines, curves and guides to a ConicOutcome it holds by reference, so that
 * outcome must outlive it. DrawOutcome later paints the curves, then the guides. The readers turn
 * EDA, EDB, EDP and EDQ into doubles, and HyperbolaData writes the data both hyperbola screens
 * share through a Recorder.
 */
#include "screens/conic_common.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/checked_arithmetic.h"
#include "engine/step_text.h"
#include "screens/screen_steps.h"

namespace matematika::conic {

void Recorder::Write(std::string_view field, Real value) {
  // Texts are appended in call order, and the "%3.2f" text is exactly what the field will show.
  outcome_.texts.emplace_back(std::string(field), FormatDisplay("%3.2f", value, separators_));
}

void Recorder::Write(std::string_view field, Real value, std::string_view label, std::string_view formula) {
  Write(field, value);
  // The step quotes the text just appended, so the step and the field always agree, while the
  // detail line adds the value with every digit.
  const std::string& shown = outcome_.texts.back().second;
  Step("  " + std::string(label) + " = " + std::string(formula) + " = " + shown);
  Detail("  " + std::string(label) + " = " + Full(value) + ", dua desimal (format %3.2f) = " + shown);
}

void Recorder::Step(std::string line) { outcome_.steps.Add(std::move(line)); }

void Recorder::Detail(std::string line) { outcome_.detail.Add(std::move(line)); }

void Recorder::Equation(std::string equation) {
  Step("Persamaan kurva: " + equation);
  // The caption keeps the bare equation without the step's prefix.
  outcome_.equation = std::move(equation);
}

std::string Recorder::N(Real v) const { return MathNumber(v, 2, separators_); }

std::string Recorder::Operand(Real v) const { return MathOperand(v, 2, separators_); }

std::string Recorder::Shifted(const char* variable, Real centre) const {
  // The centre is compared as shown at two decimals, so a centre that rounds to 0 gives the bare
  // variable. For example, a centre of -2 gives "(X + 2)" and a centre of 2 gives "(X - 2)".
  if (N(centre) == "0") return variable;
  const std::string magnitude = N(std::fabs(centre));
  return "(" + std::string(variable) + (centre < 0 ? " + " : " - ") + magnitude + ")";
}

std::string Recorder::Full(Real v) const { return StepNumber(v, separators_); }

std::string Recorder::FullOperand(Real v) const { return StepOperand(v, separators_); }

void Recorder::Inputs(const FieldTexts& fields,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> named) {
  Step("Masukan:");
  Detail("Masukan:");
  // Each input is echoed to the steps and the detail in the same words.
  for (const auto& [name, field] : named) {
    Step(ReadDoubleLine(name, TextOf(fields, field)));
    Detail(ReadDoubleLine(name, TextOf(fields, field)));
  }
}

void Recorder::Empty(std::string_view field) {
  outcome_.texts.emplace_back(std::string(field), std::string());
}

void Recorder::Empty(std::initializer_list<std::string_view> fields) {
  for (const std::string_view field : fields) Empty(field);
}

void Recorder::Draw(Curve curve) { outcome_.curves.push_back(std::move(curve)); }

void Recorder::DrawGuide(Guide guide) { outcome_.guides.push_back(guide); }

void DrawOutcome(plot::Canvas& canvas, const ConicOutcome& outcome) {
  for (const Curve& curve : outcome.curves) {
    // Each branch is handed to DrawCurve in a call of its own, on the unit scale.
    for (const plot::Branch& branch : curve) plot::DrawCurve(canvas, plot::kUnitScale, {branch});
  }
  for (const Guide& guide : outcome.guides) {
    if (guide.direction == GuideDirection::Vertical) {
      // Vertical guides take only their position, while horizontal ones also take their unit.
      plot::DrawVerticalGuide(canvas, guide.value);
    } else {
      plot::DrawHorizontalGuide(canvas, guide.value, guide.unit);
    }
  }
}

CentredConic ReadCentredConic(const FieldTexts& fields) {
  CentredConic conic{};
  // Negative semi-axes count as positive, while the centre p, q keeps its sign.
  conic.a = std::fabs(ReadDouble(fields, "EDA"));
  conic.b = std::fabs(ReadDouble(fields, "EDB"));
  conic.p = ReadDouble(fields, "EDP");
  conic.q = ReadDouble(fields, "EDQ");
  return conic;
}

ThreeNumbers ReadThreeNumbers(const FieldTexts& fields) {
  ThreeNumbers numbers{};
  numbers.a = ReadDouble(fields, "EDA");
  numbers.b = ReadDouble(fields, "EDB");
  numbers.p = ReadDouble(fields, "EDP");
  return numbers;
}

void HyperbolaData(Recorder& out, TransverseAxis axis, const CentredConic& h, double c, AsymptoteSlope slope,
                   std::pair<const char*, const char*> names) {
  out.Step("e = c / a = " + out.N(c) + " / " + out.N(h.a));
  // Example: with a = 3, b = 4, c = 5, centre (1, 2) and a horizontal axis, e = 5 / 3 (about 1.67)
  // and d = 3 / e = 1.8.
  const double e = ToDouble(Div(c, h.a));
  out.Step("  = " + out.N(e));
  const double d = ToDouble(std::fabs(Div(h.a, e)));
  out.Step("d = |a / e| = |" + out.N(h.a) + " / " + out.N(e) + "| = " + out.N(d) +
           " (jarak direktris dari pusat)");

  // Along the transverse axis the centre coordinate moves; across it the
  // other one stays.
  const bool horizontal = axis == TransverseAxis::Horizontal;
  // On a horizontal axis the points move in x from p and keep y = q; on a vertical one they move
  // in y from q and keep x = p.
  const Real along = horizontal ? h.p : h.q;
  const Real across = horizontal ? h.q : h.p;
  const char* alongName = horizontal ? "p" : "q";
  const char* acrossName = horizontal ? "q" : "p";
  const std::string alongText = out.Operand(along);
  // Writes a point's X and Y fields, each with its own step formula: the moving coordinate shows
  // the plus-or-minus formula, and the fixed one shows "q = ..." or "p = ...".
  const auto writePoint = [&](const char* name, std::string_view xField, std::string_view yField,
                              Real alongValue, const std::string& formula) {
    const std::string acrossFormula = std::string(acrossName) + " = " + out.N(across);
    const std::string alongFormula = formula;
    out.Write(xField, horizontal ? alongValue : across, std::string(name) + " X",
              horizontal ? alongFormula : acrossFormula);
    out.Write(yField, horizontal ? across : alongValue, std::string(name) + " Y",
              horizontal ? acrossFormula : alongFormula);
  };
  // Builds step text such as "p + c = 1 + 5".
  const auto plusMinus = [&](const char* sign, const char* term, Real value) {
    return std::string(alongName) + ' ' + sign + ' ' + term + " = " + alongText + ' ' + sign + ' ' +
           out.Operand(value);
  };

  // In the example the directrices are x = 2.8 and x = -0.8, drawn as vertical lines; a vertical
  // axis gives horizontal lines with the default width unit.
  const Real directrix1 = Add(along, d);
  const Real directrix2 = Sub(along, d);
  const std::string at = horizontal ? "Direktris X" : "Direktris Y";
  out.Write("EDEX", e, "Eksentrisitas", "e");
  out.Write("EDDIREK1", directrix1, at, plusMinus("+", "d", d));
  out.Write("EDDIREK2", directrix2, at, plusMinus("-", "d", d));
  const GuideDirection lines = horizontal ? GuideDirection::Vertical : GuideDirection::Horizontal;
  out.DrawGuide({lines, directrix1});
  out.DrawGuide({lines, directrix2});

  // In the example the foci are (6, 2) and (-4, 2), and the vertices are (4, 2) and (-2, 2).
  writePoint("Focus1", "EDF1X", "EDF1Y", Add(along, c), plusMinus("+", "c", c));
  writePoint("Focus2", "EDF2X", "EDF2Y", Sub(along, c), plusMinus("-", "c", c));
  writePoint("Titik puncak 1", "EDP1X", "EDP1Y", Add(along, h.a), plusMinus("+", "a", h.a));
  writePoint("Titik puncak 2", "EDP2X", "EDP2Y", Sub(along, h.a), plusMinus("-", "a", h.a));

  const auto [rise, run] = names;
  // With rise 4 and run 3, s1 is about 1.33 and s2 about -1.33. L1's intercept q - s1 p is
  // computed as s2 p + q = 2 - 1.33, shown as 0.67, and L2's is 3.33.
  const double s1 = ToDouble(Div(slope.rise, slope.run));
  const double s2 = ToDouble(Div(-slope.rise, slope.run));
  const double i1 = ToDouble(Add(Mul(s2, h.p), h.q));
  const double i2 = ToDouble(Add(Mul(s1, h.p), h.q));
  const std::string ratio = out.N(slope.rise) + " / " + out.N(slope.run);
  out.Write("ASIMP1", s1, "Asimptot L1, kemiringan", std::string(rise) + " / " + run + " = " + ratio);
  out.Write("ASIMP2", s2, "Asimptot L2, kemiringan", std::string("-") + rise + " / " + run + " = -" + ratio);
  out.Write("EDCAS1", i1, "Asimptot L1, titik potong sumbu Y",
            "(-" + std::string(rise) + " / " + run + ") * p + q = " + out.Operand(s2) + " * " +
                out.Operand(h.p) + " + " + out.Operand(h.q));
  out.Write("EDCAS2", i2, "Asimptot L2, titik potong sumbu Y",
            "(" + std::string(rise) + " / " + run + ") * p + q = " + out.Operand(s1) + " * " +
                out.Operand(h.p) + " + " + out.Operand(h.q));
}

}  // namespace matematika::conic
