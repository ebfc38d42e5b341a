/*
 * Finds where two functions of the form aX^2 + bX + c meet, with worked steps. CrossingPoints
 * reads the six coefficients and subtracts F2 from F1. It then takes one of four cases: a constant
 * difference, a linear difference with one root, a negative discriminant, or the quadratic formula
 * with two roots. It records field texts, steps and a message in a ScreenOutcome and touches no
 * widget. TFORMPOTONG builds the form, and its OK handler hands the read fields to CrossingPoints
 * and the outcome to ApplyOutcome.
 */
#include "screens/FPOTONG.h"

#include <QGroupBox>
#include <QLabel>
#include <array>

#include "app/base/text_bridge.h"
#include "engine/step_text.h"
#include "screens/apply_outcome.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// ((a·x)·x + b·x) + c, rounded to a double.
double Quadratic(double a, double b, double c, double x) {
  // Every step goes through the checked Add and Mul, so an overflowing term stops the press
  // instead of yielding a number.
  return ToDouble(Add(Add(Mul(Mul(a, x), x), Mul(b, x)), c));
}

}  // namespace

ScreenOutcome CrossingPoints(const FieldTexts& fields, const Separators& separators) {
  // The four result fields are blanked first, so each early return below leaves them empty and
  // only the message shows.
  return RecordOutcome([&](ScreenOutcome& out) {
    for (const char* name : {"EDX1", "EDX2", "EDY1", "EDY2"}) out.texts.emplace_back(name, "");
    StepLog& steps = out.steps;
    const auto [n, o, result] = StepWritersFor(out, separators);
    steps.Add("Masukan:");
    for (const auto& [label, field] : {std::pair{"a1", "EDa1"},
                                       {"b1", "EDb1"},
                                       {"c1", "EDc1"},
                                       {"a2", "EDA2"},
                                       {"b2", "EDB2"},
                                       {"c2", "EDC2"}})
      steps.Add(ReadDoubleLine(label, TextOf(fields, field)));
    const double a1 = ReadDouble(fields, "EDa1");
    const double c1 = ReadDouble(fields, "EDc1");
    const double b1 = ReadDouble(fields, "EDb1");
    const double a2 = ReadDouble(fields, "EDA2");
    const double c2 = ReadDouble(fields, "EDC2");
    const double b2 = ReadDouble(fields, "EDB2");

    // F1 - F2 = AX^2 + BX + C, its discriminant taken before any test.
    const double a = ToDouble(Sub(a1, a2));
    const double b = ToDouble(Sub(b1, b2));
    const double c = ToDouble(Sub(c1, c2));
    steps.Add("F1(X) = " + n(a1) + " X*X + " + o(b1) + " X + " + o(c1) + ", F2(X) = " + n(a2) + " X*X + " +
              o(b2) + " X + " + o(c2));
    steps.Add("F1(X) - F2(X) = A X*X + B X + C = 0:");
    steps.Add("  A = a1 - a2 = " + n(a) + ", B = b1 - b2 = " + n(b) + ", C = c1 - c2 = " + n(c));
    steps.Add("D = B*B - 4*A*C = " + o(b) + " * " + o(b) + " - 4 * " + o(a) + " * " + o(c));
    const double q = ToDouble(Sub(Mul(b, b), Mul(Mul(4, a), c)));
    steps.Add("  = " + n(q));

    // With A and B both zero the difference is the constant C. Zero means the functions coincide
    // and anything else means they never meet, and one message covers both.
    if (a == 0 && b == 0) {
      steps.Add("A = 0 dan B = 0: kedua fungsi sama atau tidak berpotongan.");
      out.message = " F1(X) = F2(X) ATAU  TIDAK BERPOTONGAN  !!!";
      return;
    }
    // A linear difference has one root. For example, F1 = X + 1 and F2 = 2X - 3 give B = -1 and C
    // = 4, so X = -4 / -1 = 4 and Y = F1(4) = 5, which F2(4) also gives. Here D is just B*B and
    // goes unused.
    if (a == 0) {
      steps.Add("A = 0: satu titik potong, X = -C / B");
      const double x = ToDouble(Div(-c, b));
      steps.Add("X1 = " + n(-c) + " / " + o(b) + " = " + n(x));
      // Both values are computed before either is written: an overflow in y
      // leaves X1 empty too.
      const double y = Quadratic(a1, b1, c1, x);
      steps.Add("Y1 = F1(X1) = (a1 * X1) * X1 + b1 * X1 + c1 = " + n(y));
      result("X1", "EDX1", FormatDisplay("%5.2n", x, separators));
      result("Y1", "EDY1", FormatDisplay("%5.2n", y, separators));
      return;
    }
    // This is reached only with A nonzero, so the formula below never divides by 2*A = 0.
    if (q < 0) {
      steps.Add("D < 0: tidak ada titik potong.");
      out.message = "  TIDAK BERPOTONGAN  !!!";
      return;
    }
    // X1 takes the plus sign of the root whatever the sign of A; the points are not ordered.
    steps.Add("D >= 0: X = (-B +/- akar(D)) / (2*A), akar(" + n(q) +
              ") = " + StepNumber(Sqrt(q), separators));
    // In the example A = 1, B = -1, C = -2, D = 9, so X1 = (3 + 1) / 2 = 2 and X2 = (1 - 3) / 2 =
    // -1. With D = 0 both rows show the same point.
    const double x1 = ToDouble(Div(Add(Sqrt(q), -b), Mul(2, a)));
    steps.Add("X1 = (akar(D) - B) / (2*A) = " + n(x1));
    const double x2 = ToDouble(Div(Sub(-b, Sqrt(q)), Mul(2, a)));
    steps.Add("X2 = (-B - akar(D)) / (2*A) = " + n(x2));
    // X1 and X2 are written before any Y is computed, so a fault in Y1 or Y2 leaves both X fields
    // filled and the Y fields empty.
    result("X1", "EDX1", FormatDisplay("%5.2n", x1, separators));
    result("X2", "EDX2", FormatDisplay("%5.2n", x2, separators));
    // Y1 lies on F1 and Y2 on F2.
    const double y1 = Quadratic(a1, b1, c1, x1);
    steps.Add("Y1 = F1(X1) = (a1 * X1) * X1 + b1 * X1 + c1 = " + n(y1));
    const double y2 = Quadratic(a2, b2, c2, x2);
    steps.Add("Y2 = F2(X2) = (a2 * X2) * X2 + b2 * X2 + c2 = " + n(y2));
    result("Y1", "EDY1", FormatDisplay("%5.2n", y1, separators));
    result("Y2", "EDY2", FormatDisplay("%5.2n", y2, separators));
  });
}

// The form.

TFORMPOTONG::TFORMPOTONG() : Form("FORMPOTONG", "TITIK  POTONG") {
  QLabel* title = MakeTitle("TITIK  POTONG  DUA  FUNGSI  F(X)");
  auto* group = new QGroupBox(
      "TITIK  POTONG FUNGSI KUADRAT DAN FUNGSI KUADRAT,  KUADRAT DAN LINEAR,  LINEAR DAN LINEAR", this);
  group->setGeometry(10, 30, 640, 200);

  // Every edit on this form is 70 by 22 pixels inside the group box.
  const auto place = [&](const char* name, int x, int y) {
    EditField* edit = MakeEdit(name, group);
    edit->setGeometry(x, y, 70, 22);
    return edit;
  };
  // Lays out one row at height y as label, a, "X*X +", b, "X +", c, and returns the three edits
  // for the Enter chain.
  const auto coefficientRow = [&](const char* label, const char* aName, const char* bName, const char* cName,
                                  int y) {
    MakeLabelAt(label, group, 10, y + 3);
    EditField* a = place(aName, 80, y);
    MakeLabelAt("X*X   +", group, 156, y + 3);
    EditField* b = place(bName, 210, y);
    MakeLabelAt("X   +", group, 286, y + 3);
    EditField* c = place(cName, 330, y);
    return std::array<EditField*, 3>{a, b, c};
  };
  const auto [eda1, edb1, edc1] = coefficientRow("F1(X)   =", "EDa1", "EDb1", "EDc1", 26);
  const auto [eda2, edb2, edc2] = coefficientRow("F2(X)   =", "EDA2", "EDB2", "EDC2", 56);

  MakeLabelAt(" X1    =", group, 10, 109);
  EditField* edx1 = place("EDX1", 80, 106);
  MakeLabelAt("Y1   =", group, 170, 109);
  EditField* edy1 = place("EDY1", 220, 106);
  MakeLabelAt("X2   =", group, 10, 139);
  EditField* edx2 = place("EDX2", 80, 136);
  MakeLabelAt("Y2   =", group, 170, 139);
  EditField* edy2 = place("EDY2", 220, 136);
  QPushButton* ok = MakeButton(
      "Button1", "OK", [this] { Button1Click(); }, group);
  ok->setGeometry(440, 106, 80, 28);

  QPushButton* btselesai = MakeButton("btselesai", "SELESAI", [this] { btselesaiClick(); });
  btselesai->setGeometry(560, 240, 90, 30);
  setFixedSize(660, 280);
  PlaceTitleOnTop(title);

  // Enter moves through the six coefficients in reading order, and EDC2, the last, has no target.
  eda1->setEnterTarget(edb1);
  edb1->setEnterTarget(edc1);
  edc1->setEnterTarget(eda2);
  eda2->setEnterTarget(edb2);
  edb2->setEnterTarget(edc2);
  SetTabOrder({btselesai, eda1, edb1, edc1, edx1, edx2, ok, edc2, eda2, edb2, edy1, edy2});
  AddToReport({ReportEntry::Line("F1(X)", "{EDa1} X*X + {EDb1} X + {EDc1}"),
               ReportEntry::Line("F2(X)", "{EDA2} X*X + {EDB2} X + {EDC2}"),
               ReportEntry::Value(" X1    =", "EDX1"), ReportEntry::Value("Y1   =", "EDY1"),
               ReportEntry::Value("X2   =", "EDX2"), ReportEntry::Value("Y2   =", "EDY2")});
}

// Only the six coefficient fields are read, because the four result fields are outputs that
// CrossingPoints overwrites.
void TFORMPOTONG::Button1Click() {
  ApplyOutcome(*this, CrossingPoints(ReadFields(*this, {"EDa1", "EDb1", "EDc1", "EDA2", "EDB2", "EDC2"}),
                                     UserSeparators()));
}

}  // namespace matematika
