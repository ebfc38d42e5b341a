/*
 * Draws the circle (X - a)^2 + (Y - b)^2 = r^2 on the BOLA screen and lays out that screen.
 * SphereData logs the inputs, hands the upper and lower halves of the circle to the plot and logs
 * the equation, without writing any result field. TBOLA is built with the sphere surface picture
 * and no data group, so its report holds only the equation.
 */
#include "screens/FBOLA.h"

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome SphereData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    // The third input is read from EDP but logged under the letter r.
    out.Inputs(fields, {{"a", "EDA"}, {"b", "EDB"}, {"r", "EDP"}});
    // The sign of r does not matter, since only r * r enters the radicand.
    const auto [a, b, r] = conic::ReadThreeNumbers(fields);

    // R = r * r - (x - a) * (x - a); y = b +- sqrt(R). Outside the circle R < 0.
    const auto radicand = [=](Real x) { return Sub(Mul(r, r), Mul(Sub(x, a), Sub(x, a))); };
    // The halves meet where R = 0, at x = a - r and x = a + r. With a = b = 0 and r = 5, x = 3
    // gives R = 25 - 9 = 16 and y = 4 or -4.
    out.Draw({[=](Real x) { return Add(b, Sqrt(radicand(x))); },
              [=](Real x) { return Sub(b, Sqrt(radicand(x))); }});
    out.Detail("Kurva digambar: y = b +/- akar(r * r - (x - a) * (x - a)) = " + out.Full(b) + " +/- akar(" +
               out.Full(Mul(r, r)) + " - (x - " + out.FullOperand(a) + ") * (x - " + out.FullOperand(a) +
               "))");
    // Here the equation is logged after the curve, where the other conic screens log it before.
    out.Equation(out.Shifted("X", a) + "^2 + " + out.Shifted("Y", b) + "^2 = " + out.Operand(r) + "^2");
  });
}

TBOLA::TBOLA()
    : ConicForm({.formName = "BOLA",
                 .caption = "BOLA",
                 .title = "MENGGAMBAR  BOLA ",
                 .inputs = {"EDA", "EDB", "EDP"},
                 .equation = "(X - a)²  +  (Y - b)²  =  r²",
                 .letters = {{"a", "(X - a)²"}, {"b", "(Y - b)²"}, {"r", "r²"}},
                 .emptied = kEmptiedConicInputs,
                 .surface = &plot::kSphereSurface,
                 .dataGroup = false}) {
  // (X - a)^2 + (Y - b)^2 = r^2 on one line.
  EditField* eda = MakeEdit("EDA");
  EditField* edb = MakeEdit("EDB");
  EditField* edp = MakeEdit("EDP");

  // The line is set 26 below kEquationTop, as on the other one-line conic screens.
  EquationLine equation(this, kEquationLeft, kEquationTop + 26);
  equation.Text("(  X  -");
  equation.Field(eda);
  equation.Text(")");
  equation.RaisedTwo("2  ");
  equation.Text("+    (  Y  -   ");
  equation.Field(edb);
  const QLabel* close = equation.Text(") ");
  equation.RaisedTwoIn(close, equation.Advance(")"));
  equation.Text("  =   ");
  equation.Field(edp);
  equation.RaisedTwo("2  ");

  AddToReport({ReportEntry::Line("Persamaan", "(X - {EDA})² + (Y - {EDB})² = {EDP}²")});

  // Enter goes a, b, r along the equation.
  SetEnterChain({{eda, edb}, {edb, edp}});
  SetTabOrder({eda, edb, edp, OK, Button2, Button1});
}

}  // namespace matematika
