#include "screens/FELIP.h"

#include <cmath>

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome EllipseData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    out.Empty({"EDDIREK1", "EDDIREK2", "DIREKTRIS1", "DIREKTRIS2"});
    const auto [a, b, p, q] = conic::ReadCentredConic(fields);
    if (a == b) {
      out.Empty({"EDMAYOR", "EDMINOR", "EDEX", "EDF1X", "EDF1Y", "EDF2X", "EDF2Y"});
      return;
    }

    // R = b^2 - ((b^2 / a^2) * (x - p)) * (x - p); y = q +- sqrt(R).
    const Real aa = Mul(a, a);
    const Real bb = Mul(b, b);
    const auto radicand = [=](Real x) { return Sub(bb, Mul(Mul(Div(bb, aa), Sub(x, p)), Sub(x, p))); };
    const conic::Curve ellipse{[=](Real x) { return Add(q, Sqrt(radicand(x))); },
                               [=](Real x) { return Sub(q, Sqrt(radicand(x))); }};

    if (a > b) {  // major axis horizontal: directrices x = p +- d
      const double c = ToDouble(Sqrt(std::fabs(Sub(aa, bb))));
      out.Draw(ellipse);
      const double e = ToDouble(Div(c, a));
      const double d = ToDouble(std::fabs(Div(a, e)));
      out.DrawGuide({conic::GuideDirection::Vertical, Add(p, d)});
      out.DrawGuide({conic::GuideDirection::Vertical, Sub(p, d)});
      out.Write("EDMAYOR", Mul(2, a));
      out.Write("EDMINOR", Mul(2, b));
      out.Write("EDEX", e);
      out.Write("EDDIREK1", Add(p, d));
      out.Write("EDDIREK2", Sub(p, d));
      out.Write("EDF1X", Add(p, c));
      out.Write("EDF1Y", q);
      out.Write("EDF2X", Sub(p, c));
      out.Write("EDF2Y", q);
    } else {  // major axis vertical: directrices y = q +- d
      const double c = ToDouble(Sqrt(std::fabs(Sub(bb, aa))));
      out.Draw(ellipse);
      const double e = ToDouble(Div(c, b));
      const double d = ToDouble(std::fabs(Div(b, e)));
      out.Write("EDMAYOR", Mul(2, b));
      out.Write("EDMINOR", Mul(2, a));
      out.Write("EDEX", e);
      out.Write("DIREKTRIS1", Add(q, d));
      out.Write("DIREKTRIS2", Sub(q, d));
      out.DrawGuide({conic::GuideDirection::Horizontal, Add(q, d), plot::GuideUnit::Height});
      out.DrawGuide({conic::GuideDirection::Horizontal, Sub(q, d), plot::GuideUnit::Height});
      out.Write("EDF1X", p);
      out.Write("EDF1Y", Add(q, c));
      out.Write("EDF2X", p);
      out.Write("EDF2Y", Sub(q, c));
    }
  });
}

TELIPS::TELIPS()
    : ConicForm({.formName = "ELIPS",
                 .caption = "ELIPS",
                 .title = "MENGGAMBAR  ELIPS",
                 .inputs = {"EDA", "EDB", "EDP", "EDQ"},
                 .emptied = {}}) {
  // (X - p)^2 / a^2 + (Y - q)^2 / b^2 = 1 as two fractions.
  EditField* edp = MakeEdit("EDP");
  EditField* edq = MakeEdit("EDQ");
  EditField* eda = MakeEdit("EDA");
  EditField* edb = MakeEdit("EDB");

  EquationLine numerators(this, kEquationLeft, kEquationTop);
  numerators.Text("(  X  -");
  numerators.Field(edp);
  const QLabel* between = numerators.Text(")       (  Y  -   ");
  numerators.RaisedTwoIn(between, numerators.Advance(")"));
  numerators.Field(edq);
  const QLabel* close = numerators.Text(") ");
  numerators.RaisedTwoIn(close, numerators.Advance(")"));
  LayOutFractionBars(this, kEquationTop, "+", eda, edb);

  MakeDataGroup("DATA  BERKAITAN  dg  ELIPS", 300);
  DataLabel("Sumbu  mayor", 12, 28);
  DataField("EDMAYOR", 130, 28);
  DataLabel("Sumbu  minor", 12, 58);
  DataField("EDMINOR", 130, 58);
  DataLabel("Eksentrisitas", 12, 88);
  DataField("EDEX", 130, 88);
  DataLabel("Direktris", 12, 118);
  DataLabel("X  =  ", 100, 118);
  DataField("EDDIREK1", 130, 118);
  DataLabel("X  =", 210, 118);
  DataField("EDDIREK2", 240, 118);
  DataLabel("Y  =", 100, 148);
  DataField("DIREKTRIS1", 130, 148);
  DataLabel("Y  =", 210, 148);
  DataField("DIREKTRIS2", 240, 148);
  DataLabel("Focus1  =  (   ", 12, 188);
  DataField("EDF1X", 130, 188);
  DataLabel(",", 200, 188);
  DataField("EDF1Y", 210, 188);
  DataLabel("  )", 276, 188);
  DataLabel("Focus2  =  (", 12, 218);
  DataField("EDF2X", 130, 218);
  DataField("EDF2Y", 210, 218);
  DataLabel("  )", 276, 218);

  SetEnterChain({{edp, edq}, {edq, eda}, {eda, edb}});
  SetTabOrder({edp, edq, eda, edb, OK, Button2, Button1});
}

}  // namespace matematika
