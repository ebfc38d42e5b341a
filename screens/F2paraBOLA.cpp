/*
 * Works out the parabola (X - a)^2 = 4p (Y - b) for the PARA2 screen and lays that screen out.
 * ParabolaIIData logs the inputs and the equation through a Recorder and draws the curve as one
 * function of x. It then writes the focus, vertex, directrix and axis, and draws the directrix as
 * a horizontal guide line between the last two fields. TPARA2 builds the one-line equation, a data
 * group with four result rows, and the report lines.
 */
#include "screens/F2paraBOLA.h"

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome ParabolaIIData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    out.Inputs(fields, {{"a", "EDA"}, {"b", "EDB"}, {"p", "EDP"}});
    const auto [a, b, p] = conic::ReadThreeNumbers(fields);
    out.Equation(out.Shifted("X", a) + "^2 = 4 \xd7 " + out.Operand(p) + " \xd7 " + out.Shifted("Y", b));

    // y = ((x - a) * (x - a)) / (4 * p) + b: one branch, a point in every column.
    out.Draw({[=](Real x) { return Add(Div(Mul(Sub(x, a), Sub(x, a)), Mul(4, p)), b); }});
    // With a = 0, b = 0 and p = 1 the curve drawn is y = x^2 / 4, through the vertex (0, 0) and
    // the points (2, 1) and (-2, 1); a negative p turns it downward.
    out.Detail("Kurva digambar: y = ((x - a) * (x - a)) / (4 * p) + b = ((x - " + out.FullOperand(a) +
               ") * (x - " + out.FullOperand(a) + ")) / " + out.FullOperand(Mul(4, p)) + " + " +
               out.FullOperand(b));

    // The focus lies p above the vertex, or below it when p < 0: (0, 1) in that example.
    out.Write("EDF1Y", Add(b, p), "Focus Y", "b + p = " + out.Operand(b) + " + " + out.Operand(p));
    out.Write("EDF1X", a, "Focus X", "a");
    out.Write("EDP1X", a, "Titik puncak X", "a");
    out.Write("EDP1Y", b, "Titik puncak Y", "b");
    // The directrix lies p on the other side, y = 0 - 1 = -1 in the example; one value feeds both
    // the field and the guide line.
    const double directrix = ToDouble(Sub(b, p));
    out.Write("EDDIREK1", directrix, "Direktris Y", "b - p = " + out.Operand(b) + " - " + out.Operand(p));
    out.DrawGuide({conic::GuideDirection::Horizontal, directrix});
    out.Detail("Direktris digambar: y = b - p");
    // The axis of symmetry is the vertical line through the vertex, so it is simply a.
    out.Write("EDSUMBU", a, "Sumbu parabola X", "a");
  });
}

TPARA2::TPARA2()
    : ConicForm({.formName = "PARA2",
                 .caption = "PARABOLA  ",
                 .title = "MENGGAMBAR  PARABOLA   II",
                 .inputs = {"EDA", "EDB", "EDP"},
                 .equation = "(X - a)²  =  4p (Y - b)",
                 .letters = {{"a", "(X - a)²"}, {"b", "(Y - b)"}, {"p", "4p"}},
                 .emptied = kEmptiedConicInputs}) {
  // (X - a)^2 = 4p (Y - b) on one line.
  EditField* eda = MakeEdit("EDA");
  EditField* edp = MakeEdit("EDP");
  EditField* edb = MakeEdit("EDB");

  EquationLine equation(this, kEquationLeft, kEquationTop + 26);
  equation.Text("(  X  -");
  equation.Field(eda);
  equation.Text(")");
  equation.RaisedTwo();
  equation.Text("  =       4");
  equation.Field(edp);
  equation.Text("     (  Y  -   ");
  equation.Field(edb);
  equation.Text(") ");

  // A height of 210 holds a fourth row, the axis at 148, below the three rows that PARA1 also has.
  MakeDataGroup("DATA  BERKAITAN dg  PARABOLA", 210);
  DataLabel("Focus  =  (   ", 12, 28);
  DataField("EDF1X", 130, 28);
  DataLabel(",", 200, 28);
  DataField("EDF1Y", 210, 28);
  DataLabel("  )", 276, 28);
  DataLabel("Direktris", 12, 68);
  DataLabel("Y  =  ", 96, 68);
  DataField("EDDIREK1", 130, 68);
  DataLabel("Titik puncak", 12, 108);
  DataLabel("X1  =", 96, 108);
  DataField("EDP1X", 130, 108);
  DataLabel("Y1  =", 206, 108);
  DataField("EDP1Y", 240, 108);
  DataLabel("Sumbu parabola", 12, 148);
  DataLabel("X  =", 110, 148);
  DataField("EDSUMBU", 140, 148);

  // Each name in braces is one of the screen's fields, so the lines quote the inputs and the four
  // results written above.
  AddToReport({ReportEntry::Line("Persamaan", "(X - {EDA})² = 4({EDP})(Y - {EDB})"),
               ReportEntry::Line("Focus", "({EDF1X}; {EDF1Y})"),
               ReportEntry::Line("Direktris", "Y = {EDDIREK1}"),
               ReportEntry::Line("Titik puncak", "({EDP1X}; {EDP1Y})"),
               ReportEntry::Line("Sumbu parabola", "X = {EDSUMBU}")});

  // Enter goes a, p, b, the order of the fields along the equation.
  SetEnterChain({{eda, edp}, {edp, edb}});
  SetTabOrder({eda, edp, edb, OK, Button2, Button1});
}

}  // namespace matematika
