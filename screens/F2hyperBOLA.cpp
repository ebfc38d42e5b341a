/*
 * Works out the hyperbola that opens up and down for the hyper2 screen and lays that screen out.
 * HyperbolaIIData logs the inputs and the equation through a Recorder, hands the two arms and then
 * the two asymptotes to the plot, and passes the numbers to the shared hyperbola data writer with
 * a vertical transverse axis. Thyper2 gives ConicForm its inputs and captions and builds the
 * equation as two fractions. It then routes Compute to HyperbolaIIData.
 */
#include "screens/F2hyperBOLA.h"

#include <cmath>

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome HyperbolaIIData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    out.Inputs(fields, {{"a", "EDA"}, {"b", "EDB"}, {"p", "EDP"}, {"q", "EDQ"}});
    const conic::CentredConic h = conic::ReadCentredConic(fields);
    const auto [a, b, p, q] = h;
    out.Step("a dan b diambil nilai mutlaknya: a = " + out.N(a) + ", b = " + out.N(b));
    out.Equation(out.Shifted("Y", q) + "^2 / " + out.N(a) + "^2 - " + out.Shifted("X", p) + "^2 / " +
                 out.N(b) + "^2 = 1");
    const Real aa = Mul(a, a);
    const Real bb = Mul(b, b);
    // c is the distance from the centre to a focus along Y: with a = 3 and b = 4 it is akar(9 +
    // 16) = 5.
    const double c = ToDouble(Sqrt(std::fabs(Add(aa, bb))));
    out.Step("c = akar|a*a + b*b| = akar|" + out.N(aa) + " + " + out.N(bb) + "| = " + out.N(c));

    // R = a^2 + ((a^2 / b^2) * (x - p)) * (x - p), never negative; y = q +- sqrt(R).
    const auto radicand = [=](Real x) { return Add(aa, Mul(Mul(Div(aa, bb), Sub(x, p)), Sub(x, p))); };
    // Both arms have a point at every x. At x = p, R = a^2, so they pass the vertices (p, q + a)
    // and (p, q - a). With a = 3, b = 4, p = q = 0 and x = 4, R = 9 + (9 / 16) * 16 = 18.
    out.Draw({[=](Real x) { return Add(q, Sqrt(radicand(x))); },
              [=](Real x) { return Sub(q, Sqrt(radicand(x))); }});
    out.Detail("Kurva digambar: y = q +/- akar(R), R = a*a + ((a*a / (b*b)) * (x - p)) * (x - p)");
    out.Detail("  = " + out.Full(q) + " +/- akar(" + out.Full(aa) + " + ((" + out.Full(aa) + " / " +
               out.Full(bb) + ") * (x - " + out.FullOperand(p) + ")) * (x - " + out.FullOperand(p) + "))");
    // Asymptotes y = (+-a / b) * (x - p) + q.
    out.Draw({[=](Real x) { return Add(Mul(Div(a, b), Sub(x, p)), q); },
              [=](Real x) { return Add(Mul(Div(-a, b), Sub(x, p)), q); }});
    // These slopes divide by b, so b = 0 leaves both asymptotes without any defined point.
    out.Detail("Asimptot digambar: y = (a / b) * (x - p) + q dan y = (-a / b) * (x - p) + q");

    // The pair and its letters follow the drawn slope a / b, the reverse of the horizontal
    // hyperbola's {b, a}.
    conic::HyperbolaData(out, conic::TransverseAxis::Vertical, h, c, {a, b}, {"a", "b"});
  });
}

Thyper2::Thyper2()
    : ConicForm(
          {.formName = "hyper2",
           .caption = "HYPERBOLA",
           .title = "MENGGAMBAR  HYPERBOLA  2",
           .inputs = {"EDA", "EDB", "EDP", "EDQ"},
           .equation = "(Y - q)² / a²  -  (X - p)² / b²  =  1",
           .letters = {{"a", "(Y - q)² / a²"}, {"b", "(X - p)² / b²"}, {"p", "(X - p)²"}, {"q", "(Y - q)²"}},
           .emptied = kEmptiedConicInputs}) {
  // (Y - q)^2 / a^2 - (X - p)^2 / b^2 = 1 as two fractions.
  EditField* edq = MakeEdit("EDQ");
  EditField* edp = MakeEdit("EDP");
  EditField* eda = MakeEdit("EDA");
  EditField* edb = MakeEdit("EDB");

  // Unlike HYPER1, the minus between the fractions is drawn in this top row with LargeSign, with a
  // Gap on each side.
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
  // The sign is empty because the minus is already in the top row; the fraction bars carry only a
  // and b.
  LayOutFractionBars(this, kEquationTop, QString(), eda, edb);

  AddToReport({ReportEntry::Line("Persamaan", "(Y - {EDQ})²/{EDA}² - (X - {EDP})²/{EDB}² = 1")});
  // The labels are ordered as in HYPER1, with Y in place of X for the directrices.
  MakeHyperbolaDataGroup({"Ddirektris", "Y  =  ", "Y  =", "L1 : Y  =", "L2  : Y  ="});

  // Enter goes q, p, a, b along the equation, then Tab continues to the buttons.
  SetEnterChain({{edq, edp}, {edp, eda}, {eda, edb}});
  SetTabOrder({edq, edp, eda, edb, OK, Button2, Button1});
}

}  // namespace matematika
