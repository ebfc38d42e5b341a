/*
 * Computes an ellipse's data and builds its screen. EllipseData writes everything into a
 * ConicOutcome through one conic::Recorder: the input lines, the equation, the two half-curves y =
 * q ± sqrt(R), the directrix guides and each data field with its formula. Comparing a with b
 * decides whether the major axis is horizontal or vertical. The TELIPS constructor lays out the
 * equation's edit fields and the data group whose field names EllipseData writes. It also sets the
 * report lines that read those same names, and the Enter and Tab order.
 */
#include "screens/FELIP.h"

#include <cmath>

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome EllipseData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    // Each branch below writes only its own directrix pair, so both pairs are emptied here first.
    // Without this, a vertical ellipse would still show an earlier horizontal ellipse's EDDIREK
    // values.
    out.Empty({"EDDIREK1", "EDDIREK2", "DIREKTRIS1", "DIREKTRIS2"});
    out.Inputs(fields, {{"a", "EDA"}, {"b", "EDB"}, {"p", "EDP"}, {"q", "EDQ"}});
    const auto [a, b, p, q] = conic::ReadCentredConic(fields);
    out.Step("a dan b diambil nilai mutlaknya: a = " + out.N(a) + ", b = " + out.N(b));
    // The early return is needed because with a = b the later steps divide by zero: a = b = 3
    // gives c = sqrt|9 - 9| = 0, e = 0 / 3 = 0, and then d = a / e.
    if (a == b) {
      out.Step("a = b (lingkaran): tidak ada yang digambar dan data dikosongkan.");
      out.Empty({"EDMAYOR", "EDMINOR", "EDEX", "EDF1X", "EDF1Y", "EDF2X", "EDF2Y"});
      return;
    }

    // R = b^2 - ((b^2 / a^2) * (x - p)) * (x - p); y = q +- sqrt(R).
    const Real aa = Mul(a, a);
    const Real bb = Mul(b, b);
    // The radicand is R = b² - (b²/a²)(x - p)². For example, a = 4, b = 2, p = 0 at x = 4 gives R
    // = 4 - (4/16)·16 = 0, so both half-curves meet at y = q.
    const auto radicand = [=](Real x) { return Sub(bb, Mul(Mul(Div(bb, aa), Sub(x, p)), Sub(x, p))); };
    // The first function is the upper half of the ellipse and the second the lower half; the
    // Recorder draws both as one curve.
    const conic::Curve ellipse{[=](Real x) { return Add(q, Sqrt(radicand(x))); },
                               [=](Real x) { return Sub(q, Sqrt(radicand(x))); }};
    out.Equation(out.Shifted("X", p) + "^2 / " + out.N(a) + "^2 + " + out.Shifted("Y", q) + "^2 / " +
                 out.N(b) + "^2 = 1");
    out.Detail(
        "Kurva digambar: y = q + akar(R) dan y = q - akar(R), R = b*b - ((b*b / (a*a)) * (x - p)) * (x - p)");
    out.Detail("  = " + out.Full(q) + " +/- akar(" + out.Full(bb) + " - ((" + out.Full(bb) + " / " +
               out.Full(aa) + ") * (x - " + out.FullOperand(p) + ")) * (x - " + out.FullOperand(p) + "))");

    if (a > b) {  // major axis horizontal: directrices x = p +- d
      out.Step("a > b: sumbu mayor mendatar");
      // Worked example for a = 5, b = 3: c = sqrt(25 - 9) = 4, e = 4/5 = 0.8 and d = |5 / 0.8| =
      // 6.25. The directrices are then x = p ± 6.25 and the foci (p ± 4, q).
      const double c = ToDouble(Sqrt(std::fabs(Sub(aa, bb))));
      out.Step("c = akar|a*a - b*b| = akar|" + out.N(aa) + " - " + out.N(bb) + "| = " + out.N(c));
      out.Draw(ellipse);
      const double e = ToDouble(Div(c, a));
      out.Step("e = c / a = " + out.N(c) + " / " + out.N(a) + " = " + out.N(e));
      const double d = ToDouble(std::fabs(Div(a, e)));
      out.Step("d = |a / e| = " + out.N(d) + " (jarak direktris dari pusat)");
      out.DrawGuide({conic::GuideDirection::Vertical, Add(p, d)});
      out.DrawGuide({conic::GuideDirection::Vertical, Sub(p, d)});
      out.Detail("Direktris digambar: x = p + d dan x = p - d");
      out.Write("EDMAYOR", Mul(2, a), "Sumbu mayor", "2 * a = 2 * " + out.Operand(a));
      out.Write("EDMINOR", Mul(2, b), "Sumbu minor", "2 * b = 2 * " + out.Operand(b));
      out.Write("EDEX", e, "Eksentrisitas", "e");
      out.Write("EDDIREK1", Add(p, d), "Direktris X", "p + d = " + out.Operand(p) + " + " + out.Operand(d));
      out.Write("EDDIREK2", Sub(p, d), "Direktris X", "p - d = " + out.Operand(p) + " - " + out.Operand(d));
      out.Write("EDF1X", Add(p, c), "Focus1 X", "p + c = " + out.Operand(p) + " + " + out.Operand(c));
      out.Write("EDF1Y", q, "Focus1 Y", "q");
      out.Write("EDF2X", Sub(p, c), "Focus2 X", "p - c = " + out.Operand(p) + " - " + out.Operand(c));
      out.Write("EDF2Y", q, "Focus2 Y", "q");
    } else {  // major axis vertical: directrices y = q +- d
      // Only a < b reaches here, since a == b has already returned. For a = 3, b = 5, c = 4, e =
      // 0.8 and d = 6.25, so the directrices are y = q ± 6.25 and the foci (p, q ± 4).
      out.Step("a < b: sumbu mayor tegak");
      const double c = ToDouble(Sqrt(std::fabs(Sub(bb, aa))));
      out.Step("c = akar|b*b - a*a| = akar|" + out.N(bb) + " - " + out.N(aa) + "| = " + out.N(c));
      out.Draw(ellipse);
      const double e = ToDouble(Div(c, b));
      out.Step("e = c / b = " + out.N(c) + " / " + out.N(b) + " = " + out.N(e));
      const double d = ToDouble(std::fabs(Div(b, e)));
      out.Step("d = |b / e| = " + out.N(d) + " (jarak direktris dari pusat)");
      // This branch writes DIREKTRIS1 and DIREKTRIS2, the fields of the "Y =" row, and leaves
      // EDDIREK1 and EDDIREK2 as they were emptied at the start.
      out.Write("EDMAYOR", Mul(2, b), "Sumbu mayor", "2 * b = 2 * " + out.Operand(b));
      out.Write("EDMINOR", Mul(2, a), "Sumbu minor", "2 * a = 2 * " + out.Operand(a));
      out.Write("EDEX", e, "Eksentrisitas", "e");
      out.Write("DIREKTRIS1", Add(q, d), "Direktris Y", "q + d = " + out.Operand(q) + " + " + out.Operand(d));
      out.Write("DIREKTRIS2", Sub(q, d), "Direktris Y", "q - d = " + out.Operand(q) + " - " + out.Operand(d));
      // These horizontal guides pass plot::GuideUnit::Height, where the vertical guides of the
      // other branch use the default unit.
      out.DrawGuide({conic::GuideDirection::Horizontal, Add(q, d), plot::GuideUnit::Height});
      out.DrawGuide({conic::GuideDirection::Horizontal, Sub(q, d), plot::GuideUnit::Height});
      out.Detail("Direktris digambar: y = q + d dan y = q - d");
      out.Write("EDF1X", p, "Focus1 X", "p");
      out.Write("EDF1Y", Add(q, c), "Focus1 Y", "q + c = " + out.Operand(q) + " + " + out.Operand(c));
      out.Write("EDF2X", p, "Focus2 X", "p");
      out.Write("EDF2Y", Sub(q, c), "Focus2 Y", "q - c = " + out.Operand(q) + " - " + out.Operand(c));
    }
  });
}

// The config names the four inputs and the equation shown. It pairs each letter with the term it
// belongs to and lists nothing to empty.
TELIPS::TELIPS()
    : ConicForm(
          {.formName = "ELIPS",
           .caption = "ELIPS",
           .title = "MENGGAMBAR  ELIPS",
           .inputs = {"EDA", "EDB", "EDP", "EDQ"},
           .equation = "(X - p)² / a²  +  (Y - q)² / b²  =  1",
           .letters = {{"a", "(X - p)² / a²"}, {"b", "(Y - q)² / b²"}, {"p", "(X - p)²"}, {"q", "(Y - q)²"}},
           .emptied = {}}) {
  // (X - p)^2 / a^2 + (Y - q)^2 / b^2 = 1 as two fractions.
  EditField* edp = MakeEdit("EDP");
  EditField* edq = MakeEdit("EDQ");
  EditField* eda = MakeEdit("EDA");
  EditField* edb = MakeEdit("EDB");

  // The numerator row holds the p and q fields, each followed by a raised 2 after its closing
  // bracket. LayOutFractionBars then puts a and b under the fraction bars, joined by "+".
  EquationLine numerators(this, kEquationLeft, kEquationTop);
  numerators.Text("(  X  -");
  numerators.Field(edp);
  const QLabel* between = numerators.Text(")       (  Y  -   ");
  numerators.RaisedTwoIn(between, numerators.Advance(")"));
  numerators.Field(edq);
  const QLabel* close = numerators.Text(") ");
  numerators.RaisedTwoIn(close, numerators.Advance(")"));
  LayOutFractionBars(this, kEquationTop, "+", eda, edb);

  // The data field names here must match the names EllipseData writes and the names the report
  // entries read.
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

  // Line entries name fields in braces and Value entries name a single field; each of these fields
  // is created above.
  AddToReport(
      {ReportEntry::Line("Persamaan", "(X - {EDP})²/{EDA}² + (Y - {EDQ})²/{EDB}² = 1"),
       ReportEntry::Value("Sumbu  mayor", "EDMAYOR"), ReportEntry::Value("Sumbu  minor", "EDMINOR"),
       ReportEntry::Value("Eksentrisitas", "EDEX"), ReportEntry::Line("Direktris", "X = {EDDIREK1}"),
       ReportEntry::Line("Direktris", "X = {EDDIREK2}"), ReportEntry::Line("Direktris", "Y = {DIREKTRIS1}"),
       ReportEntry::Line("Direktris", "Y = {DIREKTRIS2}"), ReportEntry::Line("Focus1", "({EDF1X}; {EDF1Y})"),
       ReportEntry::Line("Focus2", "({EDF2X}; {EDF2Y})")});

  // Enter moves p → q → a → b, the same order in which Tab starts before going on to the buttons.
  SetEnterChain({{edp, edq}, {edq, eda}, {eda, edb}});
  SetTabOrder({edp, edq, eda, edb, OK, Button2, Button1});
}

}  // namespace matematika
