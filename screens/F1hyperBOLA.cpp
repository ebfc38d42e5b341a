/*
 * Works out the hyperbola that opens left and right for the HYPER1 screen and lays that screen
 * out. HyperbolaIData runs inside RecordOutcome: a Recorder logs the inputs, the equation and each
 * step, hands the two arms and then the two asymptotes to the plot, and finally passes the numbers
 * to the shared hyperbola data writer. THYPER1 gives ConicForm its inputs and captions, places the
 * edit fields inside an equation drawn as two fractions, and routes Compute to HyperbolaIData.
 */
#include "screens/F1hyperBOLA.h"

#include <cmath>

#include "engine/checked_arithmetic.h"

namespace matematika {

conic::ConicOutcome HyperbolaIData(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<conic::ConicOutcome>([&](conic::ConicOutcome& outcome) {
    conic::Recorder out(outcome, separators);
    out.Inputs(fields, {{"a", "EDA"}, {"b", "EDB"}, {"p", "EDP"}, {"q", "EDQ"}});
    const conic::CentredConic h = conic::ReadCentredConic(fields);
    const auto [a, b, p, q] = h;
    out.Step("a dan b diambil nilai mutlaknya: a = " + out.N(a) + ", b = " + out.N(b));
    out.Equation(out.Shifted("X", p) + "^2 / " + out.N(a) + "^2 - " + out.Shifted("Y", q) + "^2 / " +
                 out.N(b) + "^2 = 1");
    // The squares are computed once and reused by c, the radicand and the detail lines.
    const Real aa = Mul(a, a);
    const Real bb = Mul(b, b);
    // c is the distance from the centre to a focus: with a = 3 and b = 4, aa = 9, bb = 16 and c =
    // akar(25) = 5. It becomes a plain double here, the form the data writer takes.
    const double c = ToDouble(Sqrt(std::fabs(Add(aa, bb))));
    out.Step("c = akar|a*a + b*b| = akar|" + out.N(aa) + " + " + out.N(bb) + "| = " + out.N(c));

    // R = -b^2 + ((b^2 / a^2) * (x - p)) * (x - p); y = q +- sqrt(R).
    const auto radicand = [=](Real x) { return Add(-bb, Mul(Mul(Div(bb, aa), Sub(x, p)), Sub(x, p))); };
    // The first function is the upper arm and the second the lower one, both on the same radicand.
    // At x = p + a, R = -b^2 + (b^2 / a^2) * a^2 = 0, so the two arms meet at the vertex (p + a,
    // q).
    out.Draw({[=](Real x) { return Add(q, Sqrt(radicand(x))); },
              [=](Real x) { return Sub(q, Sqrt(radicand(x))); }});
    out.Detail("Kurva digambar: y = q +/- akar(R), R = -b*b + ((b*b / (a*a)) * (x - p)) * (x - p)");
    out.Detail("  = " + out.Full(q) + " +/- akar(-" + out.Full(bb) + " + ((" + out.Full(bb) + " / " +
               out.Full(aa) + ") * (x - " + out.FullOperand(p) + ")) * (x - " + out.FullOperand(p) + "))");
    // Asymptotes y = (+-b / a) * (x - p) + q.
    out.Draw({[=](Real x) { return Add(Mul(Div(b, a), Sub(x, p)), q); },
              [=](Real x) { return Add(Mul(Div(-b, a), Sub(x, p)), q); }});
    // The asymptote slopes divide by a, so a = 0 leaves these two lines without any defined point.
    out.Detail("Asimptot digambar: y = (b / a) * (x - p) + q dan y = (-b / a) * (x - p) + q");

    // The pair and its letters come in the order of the drawn slope b / a; the vertical hyperbola
    // passes {a, b} instead.
    conic::HyperbolaData(out, conic::TransverseAxis::Horizontal, h, c, {b, a}, {"b", "a"});
  });
}

THYPER1::THYPER1()
    : ConicForm(
          {.formName = "HYPER1",
           .caption = "HYPERBOLA",
           .title = "MENGGAMBAR  HYPERBOLA  1",
           .inputs = {"EDA", "EDB", "EDP", "EDQ"},
           .equation = "(X - p)² / a²  -  (Y - q)² / b²  =  1",
           .letters = {{"a", "(X - p)² / a²"}, {"b", "(Y - q)² / b²"}, {"p", "(X - p)²"}, {"q", "(Y - q)²"}},
           .emptied = kEmptiedConicInputs,
           // The one caption with a single blank between the words.
           .clearCaption = "HAPUS GAMBAR"}) {
  // (X - p)^2 / a^2 - (Y - q)^2 / b^2 = 1 as two fractions.
  EditField* edp = MakeEdit("EDP");
  EditField* edq = MakeEdit("EDQ");
  EditField* eda = MakeEdit("EDA");
  EditField* edb = MakeEdit("EDB");

  // Each Text and Field call places its piece after the previous one. RaisedTwoIn sets the
  // exponent 2 inside the label that closes a bracket, at the offset that Advance(")") measures.
  EquationLine numerators(this, kEquationLeft, kEquationTop);
  numerators.Text("(  X  -");
  numerators.Field(edp);
  const QLabel* between = numerators.Text(")       (  Y  -   ");
  numerators.RaisedTwoIn(between, numerators.Advance(")"));
  numerators.Field(edq);
  const QLabel* close = numerators.Text(") ");
  numerators.RaisedTwoIn(close, numerators.Advance(")"));
  // The denominators a and b go under the fraction bars, and the minus between the two fractions
  // is drawn here, not in the top row.
  LayOutFractionBars(this, kEquationTop, "-", eda, edb);

  AddToReport({ReportEntry::Line("Persamaan", "(X - {EDP})²/{EDA}² - (Y - {EDQ})²/{EDB}² = 1")});
  MakeHyperbolaDataGroup({"Didirektris", "X  =  ", "X  =", "L1  : Y =", "L2  : Y ="});

  // Enter moves p, q, a, b in the order the fields stand in the equation; Tab then goes on to the
  // three buttons.
  SetEnterChain({{edp, edq}, {edq, eda}, {eda, edb}});
  SetTabOrder({edp, edq, eda, edb, OK, Button2, Button1});
}

}  // namespace matematika
