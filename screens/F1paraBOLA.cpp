/*
 * Works out the parabola (Y - b)^2 = 4p (X - a) for the PARA1 screen and lays that screen out.
 * ParabolaIData logs the inputs and the equation through a Recorder, hands the upper and lower
 * halves of the curve to the plot, then writes the focus and the vertex. Last it draws the
 * directrix as a vertical guide line and writes it. TPARA1 builds the one-line equation with its
 * three edit fields, a data group for the results, and the report lines that quote them.
 */
#include "screens/F1paraBOLA.h"

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome ParabolaIData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    out.Inputs(fields, {{"a", "EDA"}, {"b", "EDB"}, {"p", "EDP"}});
    // The numbers keep their signs, so a negative p puts the curve, and the focus, on the left of
    // the vertex.
    const auto [a, b, p] = conic::ReadThreeNumbers(fields);
    out.Equation(out.Shifted("Y", b) + "^2 = 4 \xd7 " + out.Operand(p) + " \xd7 " + out.Shifted("X", a));

    // R = (x - a) * (4 * p); y = b +- sqrt(R). Behind the vertex R < 0.
    const auto radicand = [=](Real x) { return Mul(Sub(x, a), Mul(4, p)); };
    // Both halves use the same radicand, which is 0 at x = a, so they start together at the vertex
    // (a, b). With a = 1, b = 2 and p = 3, x = 4 gives R = 3 * 12 = 36 and y = 2 + 6 = 8 or 2 - 6
    // = -4.
    out.Draw({[=](Real x) { return Add(b, Sqrt(radicand(x))); },
              [=](Real x) { return Sub(b, Sqrt(radicand(x))); }});
    out.Detail("Kurva digambar: y = b +/- akar((x - a) * (4 * p)) = " + out.Full(b) + " +/- akar((x - " +
               out.FullOperand(a) + ") * " + out.FullOperand(Mul(4, p)) + ")");

    out.Write("EDF1Y", b, "Focus Y", "b");
    // The focus lies p beyond the vertex along the X axis: with a = 1 and p = 3 it is at X = 4,
    // with b as its Y.
    out.Write("EDF1X", Add(a, p), "Focus X", "a + p = " + out.Operand(a) + " + " + out.Operand(p));
    out.Write("EDP1X", a, "Titik puncak X", "a");
    out.Write("EDP1Y", b, "Titik puncak Y", "b");
    // The directrix lies the same distance p on the other side of the vertex, x = 1 - 3 = -2 in
    // that example. This one value feeds both the guide line and the EDDIREK1 field.
    const double directrix = ToDouble(Sub(a, p));
    out.DrawGuide({conic::GuideDirection::Vertical, directrix});
    out.Detail("Direktris digambar: x = a - p");
    out.Write("EDDIREK1", directrix, "Direktris X", "a - p = " + out.Operand(a) + " - " + out.Operand(p));
  });
}

TPARA1::TPARA1()
    : ConicForm({.formName = "PARA1",
                 .caption = "PARABOLA  I",
                 .title = "MENGGAMBAR  PARABOLA   1",
                 .inputs = {"EDA", "EDB", "EDP"},
                 .equation = "(Y - b)²  =  4p (X - a)",
                 .letters = {{"a", "(X - a)"}, {"b", "(Y - b)²"}, {"p", "4p"}},
                 .emptied = kEmptiedConicInputs}) {
  // (Y - b)^2 = 4p (X - a) on one line.
  EditField* edb = MakeEdit("EDB");
  EditField* edp = MakeEdit("EDP");
  EditField* eda = MakeEdit("EDA");

  EquationLine equation(this, kEquationLeft, kEquationTop + 26);
  equation.Text("     (  Y  -   ");
  equation.Field(edb);
  const QLabel* close = equation.Text(") ");
  equation.RaisedTwoIn(close, equation.Advance(")"));
  equation.Text("  =       4");
  equation.Field(edp);
  equation.Text("(  X  -");
  equation.Field(eda);
  equation.Text(")");

  // A height of 170 holds the three result rows placed at 28, 68 and 108.
  MakeDataGroup("DATA  BERKAITAN dg  PARABOLA", 170);
  DataLabel("Focus1  =  (   ", 12, 28);
  DataField("EDF1X", 130, 28);
  DataLabel(",", 200, 28);
  DataField("EDF1Y", 210, 28);
  DataLabel("  )", 276, 28);
  DataLabel("Direktris", 12, 68);
  DataLabel("X  =  ", 96, 68);
  DataField("EDDIREK1", 130, 68);
  DataLabel("Titik puncak", 12, 108);
  DataLabel("X1  =", 96, 108);
  DataField("EDP1X", 130, 108);
  DataLabel("Y1  =", 206, 108);
  DataField("EDP1Y", 240, 108);

  // Each name in braces is one of the screen's fields, so every line quotes the equation's inputs
  // or a result written above.
  AddToReport({ReportEntry::Line("Persamaan", "(Y - {EDB})² = 4({EDP})(X - {EDA})"),
               ReportEntry::Line("Focus1", "({EDF1X}; {EDF1Y})"),
               ReportEntry::Line("Direktris", "X = {EDDIREK1}"),
               ReportEntry::Line("Titik puncak", "({EDP1X}; {EDP1Y})")});

  // Enter goes b, p, a, the order of the fields along the equation.
  SetEnterChain({{edb, edp}, {edp, eda}});
  SetTabOrder({edb, edp, eda, OK, Button2, Button1});
}

}  // namespace matematika
