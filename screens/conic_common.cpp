#include "screens/conic_common.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/checked_arithmetic.h"

namespace matematika::conic {

void Recorder::Write(std::string_view field, Real value) {
  outcome_.texts.emplace_back(std::string(field), FormatDisplay("%3.2f", value, separators_));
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
    for (const plot::Branch& branch : curve) plot::DrawCurve(canvas, plot::kUnitScale, {branch});
  }
  for (const Guide& guide : outcome.guides) {
    if (guide.direction == GuideDirection::Vertical) {
      plot::DrawVerticalGuide(canvas, guide.value);
    } else {
      plot::DrawHorizontalGuide(canvas, guide.value, guide.unit);
    }
  }
}

CentredConic ReadCentredConic(const FieldTexts& fields) {
  CentredConic conic{};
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

void HyperbolaData(Recorder& out, TransverseAxis axis, const CentredConic& h, double c,
                   AsymptoteSlope slope) {
  const double e = ToDouble(Div(c, h.a));
  const double d = ToDouble(std::fabs(Div(h.a, e)));

  // Along the transverse axis the centre coordinate moves; across it the
  // other one stays.
  const bool horizontal = axis == TransverseAxis::Horizontal;
  const Real along = horizontal ? h.p : h.q;
  const Real across = horizontal ? h.q : h.p;
  const auto writePoint = [&](std::string_view xField, std::string_view yField, Real alongValue) {
    out.Write(xField, horizontal ? alongValue : across);
    out.Write(yField, horizontal ? across : alongValue);
  };

  const Real directrix1 = Add(along, d);
  const Real directrix2 = Sub(along, d);
  out.Write("EDEX", e);
  out.Write("EDDIREK1", directrix1);
  out.Write("EDDIREK2", directrix2);
  const GuideDirection lines = horizontal ? GuideDirection::Vertical : GuideDirection::Horizontal;
  out.DrawGuide({lines, directrix1});
  out.DrawGuide({lines, directrix2});

  writePoint("EDF1X", "EDF1Y", Add(along, c));
  writePoint("EDF2X", "EDF2Y", Sub(along, c));
  writePoint("EDP1X", "EDP1Y", Add(along, h.a));
  writePoint("EDP2X", "EDP2Y", Sub(along, h.a));

  const double s1 = ToDouble(Div(slope.rise, slope.run));
  const double s2 = ToDouble(Div(-slope.rise, slope.run));
  const double i1 = ToDouble(Add(Mul(s2, h.p), h.q));
  const double i2 = ToDouble(Add(Mul(s1, h.p), h.q));
  out.Write("ASIMP1", s1);
  out.Write("ASIMP2", s2);
  out.Write("EDCAS1", i1);
  out.Write("EDCAS2", i2);
}

}  // namespace matematika::conic
