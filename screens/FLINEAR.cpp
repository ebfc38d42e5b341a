/*
 * Solves a system of two linear equations in X and Y, or of three in X, Y and Z, by Cramer's rule
 * on one form. LinearSystem2 and LinearSystem3 take the coefficient texts, blank their result
 * fields, and log the inputs and determinants with the numbers put in. They then return the solved
 * values formatted "%5.2n", or, when D is exactly zero, the no-unique-solution message. The
 * three-unknown determinants come from Sarrus, and SarrusLine logs them term by term. TLINEAR lays
 * out both groups with absolute geometry and wires the Enter and Tab chains, report lines and
 * accessible names. Its OK buttons pass the field texts and the user's separators to the solvers.
 */
#include "screens/FLINEAR.h"

#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "app/base/text_bridge.h"
#include "engine/step_text.h"
#include "screens/apply_outcome.h"
#include "screens/sarrus.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// Both solvers use this message when the main determinant is zero.
constexpr const char* kNoUniqueSolution = " TIDAK MEMPUNYAI PENYELESAIAN TUNGGAL  ";

// The steps' number texts: negative ones in parentheses where they stand as operands.
// Every number these screens show is a double (the fields are read as doubles and
// every result is stored as one), so each is written as its double's shortest
// text: a typed 0.1 shows as 0.1, not as the extended value of that double.
struct StepNumbers {
  // This is a reference, so a StepNumbers must not outlive the Separators it was built from. Both
  // solvers build it from their own parameter inside the recorded lambda.
  const Separators& separators;
  std::string operator()(double v) const { return StepNumber(v, separators); }
  std::string Operand(double v) const { return StepOperand(v, separators); }
};

// "name = p1q2r3 + p2q3r1 + p3q1r2 - p1q3r2 - p2q1r3 - p3q2r1", with the numbers put in.
std::string SarrusLine(const char* name, const Real p[3], const Real q[3], const Real r[3],
                       const StepNumbers& n) {
  // p, q and r are columns indexed by row, so the six terms are those of the determinant that has
  // p, q and r as its first, second and third columns. Passing d in place of a therefore gives the
  // line for Dx.
  const auto term = [&](Real a, Real b, Real c) {
    return n.Operand(a) + "*" + n.Operand(b) + "*" + n.Operand(c);
  };
  return std::string(name) + " = " + term(p[0], q[1], r[2]) + " + " + term(p[1], q[2], r[0]) + " + " +
         term(p[2], q[0], r[1]) + " - " + term(p[0], q[2], r[1]) + " - " + term(p[1], q[0], r[2]) + " - " +
         term(p[2], q[1], r[0]);
}

}  // namespace

ScreenOutcome LinearSystem2(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome([&](ScreenOutcome& out) {
    // The results are blanked before anything can fail, so a run that stops at D = 0 still carries
    // blank X and Y texts.
    out.texts = {{"ED1X", " "}, {"ED1Y", " "}};
    StepLog& steps = out.steps;
    const StepNumbers n{separators};
    steps.Add("Masukan (a X + b Y = c):");
    for (const auto& [label, field] : {std::pair{"a1", "ED1A1"},
                                       {"b1", "ED1B1"},
                                       {"c1", "ED1C1"},
                                       {"a2", "ED1A2"},
                                       {"b2", "ED1B2"},
                                       {"c2", "ED1C2"}})
      steps.Add(ReadDoubleLine(label, TextOf(fields, field)));
    // Each field is read once as a double; the Cramer products are formed in Real and converted
    // back to double.
    const double a1 = ReadDouble(fields, "ED1A1");
    const double c1 = ReadDouble(fields, "ED1C1");
    const double a2 = ReadDouble(fields, "ED1A2");
    const double c2 = ReadDouble(fields, "ED1C2");
    const double b1 = ReadDouble(fields, "ED1B1");
    const double b2 = ReadDouble(fields, "ED1B2");
    // Worked example: X + Y = 3 and X - Y = 1 give D = 1*(-1) - 1*1 = -2, Dx = 3*(-1) - 1*1 = -4
    // and Dy = 1*1 - 1*3 = -2, so X = 2 and Y = 1.
    const double d = ToDouble(Sub(Mul(a1, b2), Mul(a2, b1)));
    const double dx = ToDouble(Sub(Mul(c1, b2), Mul(c2, b1)));
    const double dy = ToDouble(Sub(Mul(a1, c2), Mul(a2, c1)));
    steps.Add("Aturan Cramer:");
    steps.Add("D  = a1*b2 - a2*b1 = " + n.Operand(a1) + "*" + n.Operand(b2) + " - " + n.Operand(a2) + "*" +
              n.Operand(b1) + " = " + n(d));
    steps.Add("Dx = c1*b2 - c2*b1 = " + n.Operand(c1) + "*" + n.Operand(b2) + " - " + n.Operand(c2) + "*" +
              n.Operand(b1) + " = " + n(dx));
    steps.Add("Dy = a1*c2 - a2*c1 = " + n.Operand(a1) + "*" + n.Operand(c2) + " - " + n.Operand(a2) + "*" +
              n.Operand(c1) + " = " + n(dy));
    // The test is an exact comparison with zero, so a tiny non-zero D left by rounding goes on to
    // the divisions.
    if (d == 0) {
      steps.Add("D = 0: tidak ada penyelesaian tunggal.");
      out.message = kNoUniqueSolution;
      return;
    }
    const double x = ToDouble(Div(dx, d));
    steps.Add("X = Dx / D = " + n(dx) + " / " + n.Operand(d) + " = " + n(x));
    const double y = ToDouble(Div(dy, d));
    steps.Add("Y = Dy / D = " + n(dy) + " / " + n.Operand(d) + " = " + n(y));
    // Only these shown texts go into the fields; the steps above keep the full doubles.
    const std::string xShown = FormatDisplay("%5.2n", x, separators);
    const std::string yShown = FormatDisplay("%5.2n", y, separators);
    steps.Add("  " + ResultLine("NILAI X", xShown));
    steps.Add("  " + ResultLine("NILAI Y", yShown));
    out.texts.emplace_back("ED1X", xShown);
    out.texts.emplace_back("ED1Y", yShown);
  });
}

ScreenOutcome LinearSystem3(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome([&](ScreenOutcome& out) {
    // There are seven result fields, the three unknowns and the four determinants, and all are
    // blanked first, so a run that ends at D = 0 carries a blank for each of them.
    const char* const results[] = {"ED2X", "ED2Y", "ED2Z", "edd", "eddx", "eddy", "eddz"};
    for (const char* name : results) out.texts.emplace_back(name, " ");
    StepLog& steps = out.steps;
    const StepNumbers n{separators};
    steps.Add("Masukan (a X + b Y + c Z = d):");
    for (const char letter : {'A', 'B', 'C', 'D'}) {
      for (int i = 1; i <= 3; ++i) {
        // Field names run from ED2A1 to ED2D3, with the letter for the column and the digit for
        // the equation. The label lower-cases the letter, so ED2C2 is logged as c2.
        const std::string field = "ED2" + std::string(1, letter) + std::to_string(i);
        const std::string label = std::string(1, static_cast<char>(letter - 'A' + 'a')) + std::to_string(i);
        steps.Add(ReadDoubleLine(label, TextOf(fields, field)));
      }
    }

    // The coefficient columns, read in the order a1 c1 a2 c2 a3 c3 b1 d1 b2 d2 b3 d3.
    Real a[3], b[3], c[3], d[3];
    // Each array is one coefficient column, and index i holds equation i + 1.
    for (int i = 0; i < 3; ++i) {
      const std::string row(1, static_cast<char>('1' + i));
      a[i] = ReadDouble(fields, "ED2A" + row);
      c[i] = ReadDouble(fields, "ED2C" + row);
    }
    for (int i = 0; i < 3; ++i) {
      const std::string row(1, static_cast<char>('1' + i));
      b[i] = ReadDouble(fields, "ED2B" + row);
      d[i] = ReadDouble(fields, "ED2D" + row);
    }
    steps.Add("Aturan Cramer, determinan dengan aturan Sarrus:");
    steps.Add(SarrusLine("D ", a, b, c, n));
    // Dx, Dy and Dz replace the first, second and third column respectively with the right-hand
    // sides d.
    const double det = ToDouble(Sarrus(a, b, c));
    steps.Add("   = " + n(det));
    steps.Add(SarrusLine("Dx", d, b, c, n));
    const double detX = ToDouble(Sarrus(d, b, c));
    steps.Add("   = " + n(detX));
    steps.Add(SarrusLine("Dy", a, d, c, n));
    const double detY = ToDouble(Sarrus(a, d, c));
    steps.Add("   = " + n(detY));
    steps.Add(SarrusLine("Dz", a, b, d, n));
    const double detZ = ToDouble(Sarrus(a, b, d));
    steps.Add("   = " + n(detZ));
    // As with two unknowns, only an exactly zero determinant stops the run, and all four
    // determinants have been logged by then.
    if (det == 0) {
      steps.Add("D = 0: tidak ada penyelesaian tunggal.");
      out.message = kNoUniqueSolution;
      return;
    }
    // values lines up with results and labels: X, Y and Z at 0 to 2, then D, Dx, Dy and Dz at 3 to
    // 6. So values[k + 4] is the determinant that unknown k is solved from; for example, k = 1
    // takes values[5], which is Dy.
    const double values[] = {
        ToDouble(Div(detX, det)), ToDouble(Div(detY, det)), ToDouble(Div(detZ, det)), det, detX, detY, detZ};
    const char* const unknowns[] = {"X", "Y", "Z"};
    const char* const determinants[] = {"Dx", "Dy", "Dz"};
    for (int k = 0; k < 3; ++k) {
      steps.Add(std::string(unknowns[k]) + " = " + determinants[k] + " / D = " + n(values[k + 4]) + " / " +
                n.Operand(det) + " = " + n(values[k]));
    }
    const char* const labels[] = {"NILAI X", "NILAI Y", "NILAI Z", "D", "Dx", "Dy", "Dz"};
    // Each of the seven values is formatted once, and the same text is both logged and written to
    // its field.
    for (int k = 0; k < 7; ++k) {
      const std::string shown = FormatDisplay("%5.2n", values[k], separators);
      steps.Add("  " + ResultLine(labels[k], shown));
      out.texts.emplace_back(results[k], shown);
    }
  });
}

// The form.

namespace {

constexpr int kFieldWidth = 60;
constexpr int kFieldHeight = 22;

}  // namespace

TLINEAR::TLINEAR() : Form("LINEAR", "PRNYELESAIAN FUNGSI LINEAR") {
  QLabel* title = MakeTitle("PENYELESAIAN  FUNGSI  LINEAR");
  // Each edit gets a fixed geometry inside its parent; the width defaults to kFieldWidth, and the
  // result fields pass wider ones.
  const auto place = [this](const QString& name, QWidget* parent, int x, int y, int width = kFieldWidth) {
    EditField* edit = MakeEdit(name, parent);
    edit->setGeometry(x, y, width, kFieldHeight);
    return edit;
  };

  // Two unknowns.
  auto* group1 = new QGroupBox("FUNGSI LINEAR DENGAN DUA VARIABEL", this);
  group1->setGeometry(10, 30, 600, 130);
  const char* const yLabels[] = {"Y       =  ", "Y       ="};
  for (int i = 0; i < 2; ++i) {
    // Rows are 30 pixels apart, starting at 26, and the labels sit 3 pixels lower so they line up
    // with the text in the edits.
    const int y = 26 + i * 30;
    const QString row = QString::number(i + 1);
    place("ED1A" + row, group1, 10, y);
    MakeLabelAt("X     +", group1, 76, y + 3);
    place("ED1B" + row, group1, 130, y);
    MakeLabelAt(yLabels[i], group1, 196, y + 3);
    place("ED1C" + row, group1, 260, y);
  }
  MakeLabelAt("NILAI  X  =", group1, 340, 29);
  place("ED1X", group1, 420, 26, 100);
  MakeLabelAt("NILAI  Y  =", group1, 340, 59);
  place("ED1Y", group1, 420, 56, 100);
  QPushButton* bt1 = MakeButton(
      "BT1", "OK", [this] { BT1Click(); }, group1);
  bt1->setGeometry(420, 90, 80, 28);

  // Three unknowns.
  auto* group2 = new QGroupBox("FUNGSI LINEAR DENGAN 3 VARIABEL", this);
  group2->setGeometry(10, 170, 600, 230);
  const char* const labels[3][3] = {
      {"X   +", "Y   +", "Z  ="}, {"X   +", "Y  +", "Z   ="}, {"X   +", "Y   +", "Z   ="}};
  for (int i = 0; i < 3; ++i) {
    const int y = 26 + i * 30;
    const QString row = QString::number(i + 1);
    for (int k = 0; k < 4; ++k) {
      // Column k of the three-unknown group sits at x = 10 + 110k, giving A at 10, B at 120, C at
      // 230 and D at 340. A sign label sits 66 pixels to the right of each of the first three.
      place(QString("ED2") + QChar("ABCD"[k]) + row, group2, 10 + k * 110, y);
      if (k < 3) MakeLabelAt(labels[i][k], group2, 76 + k * 110, y + 3);
    }
  }
  const char* const resultNames[] = {"ED2X", "ED2Y", "ED2Z"};
  const char* const resultLabels[] = {"NILAI   X  =", "NILAI  Y  =", "NILAI  Z  ="};
  const char* const detNames[] = {"edd", "eddx", "eddy", "eddz"};
  const char* const detLabels[] = {"D  =", "Dx  =", "Dy  =", "Dz   ="};
  for (int k = 0; k < 3; ++k) {
    MakeLabelAt(resultLabels[k], group2, 10 + k * 150, 129);
    place(resultNames[k], group2, 80 + k * 150, 126, 70);
  }
  for (int k = 0; k < 4; ++k) {
    MakeLabelAt(detLabels[k], group2, 10 + k * 120, 169);
    place(detNames[k], group2, 50 + k * 120, 166, 70);
  }
  QPushButton* button1 = MakeButton(
      "Button1", "OK", [this] { Button1Click(); }, group2);
  button1->setGeometry(500, 124, 80, 28);

  QPushButton* btselesai = MakeButton("btselesai", "SELESAI", [this] { btselesaiClick(); });
  QPushButton* button2 = MakeButton("Button2", "BATAL", [this] { Button2Click(); });
  btselesai->setGeometry(420, 410, 90, 30);
  button2->setGeometry(520, 410, 90, 30);
  setFixedSize(620, 450);
  PlaceTitleOnTop(title);

  // Enter runs through the coefficients row by row.
  const char* const chain2[] = {"ED1A1", "ED1B1", "ED1C1", "ED1A2", "ED1B2", "ED1C2"};
  // Enter moves along each equation and then on to the next one; ED1C2 and ED2D3, which end their
  // chains, get no target here.
  for (int k = 0; k + 1 < 6; ++k) field(chain2[k])->setEnterTarget(field(chain2[k + 1]));
  std::vector<EditField*> chain3;
  for (int i = 1; i <= 3; ++i)
    for (const char column : {'A', 'B', 'C', 'D'})
      chain3.push_back(field(QString("ED2%1%2").arg(QChar(column)).arg(i)));
  // chain3 runs ED2A1, ED2B1, ED2C1, ED2D1, ED2A2 and so on.
  for (size_t k = 0; k + 1 < chain3.size(); ++k) chain3[k]->setEnterTarget(chain3[k + 1]);

  // Tab order as laid out: column by column in each group.
  std::vector<QWidget*> order;
  // The two-unknown group tabs down each column before moving right, then goes to its OK and to
  // SELESAI before the three-unknown group.
  for (const char* name : {"ED1A1", "ED1A2", "ED1B1", "ED1B2", "ED1C1", "ED1C2", "ED1X", "ED1Y"})
    order.push_back(field(name));
  order.insert(order.end(), {bt1, btselesai});
  // In the three-unknown group the A column comes last, after D.
  for (const char column : {'B', 'C', 'D', 'A'})
    for (int i = 1; i <= 3; ++i) order.push_back(field(QString("ED2%1%2").arg(QChar(column)).arg(i)));
  for (const char* name : {"ED2X", "ED2Y", "ED2Z"}) order.push_back(field(name));
  order.push_back(button1);
  for (const char* name : detNames) order.push_back(field(name));
  order.push_back(button2);
  // Consecutive pairs are chained into one tab sequence that ends at BATAL.
  for (size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

  AddToReport({ReportEntry::Heading("FUNGSI LINEAR DENGAN DUA VARIABEL"),
               ReportEntry::Line("Persamaan 1", "{ED1A1} X + {ED1B1} Y = {ED1C1}"),
               ReportEntry::Line("Persamaan 2", "{ED1A2} X + {ED1B2} Y = {ED1C2}"),
               ReportEntry::Value("NILAI  X  =", "ED1X"), ReportEntry::Value("NILAI  Y  =", "ED1Y"),
               ReportEntry::Heading("FUNGSI LINEAR DENGAN 3 VARIABEL")});
  // One report line per equation, with %1 filled in by the equation's number in every field name.
  for (int i = 1; i <= 3; ++i) {
    AddToReport({ReportEntry::Line(QString("Persamaan %1").arg(i),
                                   QString("{ED2A%1} X + {ED2B%1} Y + {ED2C%1} Z = {ED2D%1}").arg(i))});
  }
  for (int k = 0; k < 3; ++k) AddToReport({ReportEntry::Value(resultLabels[k], resultNames[k])});
  for (int k = 0; k < 4; ++k) AddToReport({ReportEntry::Value(detLabels[k], detNames[k])});
  // A screen reader names each coefficient by its equation and its unknown.
  const auto nameRow = [this](const QString& prefix, int equation, const QString& system,
                              std::initializer_list<const char*> parts) {
    // The column counter picks the letter, so the number of parts decides which fields are named:
    // three parts name A to C, and four name A to D. Example: prefix ED2, equation 3 and the third
    // part give field ED2C3 the name "persamaan 3, koefisien z (tiga variabel)".
    int column = 0;
    for (const char* part : parts) {
      field(QStringLiteral("%1%2%3").arg(prefix).arg(QChar(u'A' + column++)).arg(equation))
          ->setAccessibleName(
              QStringLiteral("persamaan %1, %2%3").arg(equation).arg(QString::fromUtf8(part), system));
    }
  };
  for (int i = 1; i <= 2; ++i)
    nameRow(QStringLiteral("ED1"), i, QString(), {"koefisien x", "koefisien y", "ruas kanan"});
  for (int i = 1; i <= 3; ++i) {
    nameRow(QStringLiteral("ED2"), i, QStringLiteral(" (tiga variabel)"),
            {"koefisien x", "koefisien y", "koefisien z", "ruas kanan"});
  }
}

// The coefficients start over; the results keep their texts.
void TLINEAR::FormCreate() {
  // ED1B1 alone is set empty, while the other five two-unknown coefficients get a single space;
  // every three-unknown coefficient is set empty.
  for (const char* name : {"ED1A1", "ED1C1", "ED1A2", "ED1B2", "ED1C2"}) field(name)->setEngineText(" ");
  field("ED1B1")->setEngineText("");
  for (const char column : {'A', 'B', 'C', 'D'})
    for (int i = 1; i <= 3; ++i) field(QString("ED2%1%2").arg(QChar(column)).arg(i))->setEngineText("");
}

void TLINEAR::BT1Click() {
  // Only the six coefficient fields are read; the result fields play no part.
  ApplyOutcome(*this, LinearSystem2(ReadFields(*this, {"ED1A1", "ED1B1", "ED1C1", "ED1A2", "ED1B2", "ED1C2"}),
                                    UserSeparators()));
}

void TLINEAR::Button1Click() {
  // The twelve fields are listed equation by equation, but LinearSystem3 looks them up by name, so
  // the order of this list does not matter.
  ApplyOutcome(*this, LinearSystem3(ReadFields(*this, {"ED2A1", "ED2B1", "ED2C1", "ED2D1", "ED2A2", "ED2B2",
                                                       "ED2C2", "ED2D2", "ED2A3", "ED2B3", "ED2C3", "ED2D3"}),
                                    UserSeparators()));
}

}  // namespace matematika
