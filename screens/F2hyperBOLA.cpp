#include "screens/F2hyperBOLA.h"

#include <cmath>

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome HyperbolaIIData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    const conic::CentredConic h = conic::ReadCentredConic(fields);
    const auto [a, b, p, q] = h;
    const Real aa = Mul(a, a);
    const Real bb = Mul(b, b);
    const double c = ToDouble(Sqrt(std::fabs(Add(aa, bb))));

    // R = a^2 + ((a^2 / b^2) * (x - p)) * (x - p), never negative; y = q +- sqrt(R).
    const auto radicand = [=](Real x) { return Add(aa, Mul(Mul(Div(aa, bb), Sub(x, p)), Sub(x, p))); };
    out.Draw({[=](Real x) { return Add(q, Sqrt(radicand(x))); },
              [=](Real x) { return Sub(q, Sqrt(radicand(x))); }});
    // Asymptotes y = (+-a / b) * (x - p) + q.
    out.Draw({[=](Real x) { return Add(Mul(Div(a, b), Sub(x, p)), q); },
              [=](Real x) { return Add(Mul(Div(-a, b), Sub(x, p)), q); }});

    conic::HyperbolaData(out, conic::TransverseAxis::Vertical, h, c, {a, b});
  });
}

Thyper2::Thyper2()
    : ConicForm({.formName = "hyper2",
                 .caption = "HYPERBOLA",
                 .title = "MENGGAMBAR  HYPERBOLA  2",
                 .inputs = {"EDA", "EDB", "EDP", "EDQ"},
                 .emptied = kEmptiedConicInputs}) {
  // (Y - q)^2 / a^2 - (X - p)^2 / b^2 = 1 as two fractions.
  EditField* edq = MakeEdit("EDQ");
  EditField* edp = MakeEdit("EDP");
  EditField* eda = MakeEdit("EDA");
  EditField* edb = MakeEdit("EDB");

  EquationLine numerators(this, kEquationLeft, kEquationTop);
  numerators.Text("(  Y  -  ");
  numerators.Field(edq);
  numerators.Text(") ");
  numerators.RaisedTwo();
  numerators.Gap(numerators.Advance("       "));
  numerators.LargeSign("-");
  numerators.Gap(numerators.Advance("   "));
  numerators.Text("(  X  -");
  numerators.Field(edp);
  numerators.Text(")");
  numerators.RaisedTwo();
  LayOutFractionBars(this, kEquationTop, QString(), eda, edb);

  MakeHyperbolaDataGroup({"Ddirektris", "Y  =  ", "Y  =", "L1 : Y  =", "L2  : Y  ="});

  SetEnterChain({{edq, edp}, {edp, eda}, {eda, edb}});
  SetTabOrder({edq, edp, eda, edb, OK, Button2, Button1});
}

}  // namespace matematika
