/*
 * Solves a X*X + b X + c = 0 from three typed coefficients. QuadraticRoots reads the fields and
 * logs each step of working. It fills the result fields with the two roots, their sum and product,
 * the axis of symmetry and the critical value. The form lays out the coefficient and result
 * fields, and its OK button passes that outcome to ApplyOutcome.
 */
#include "screens/AKARKUADRAD.h"

#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "app/base/text_bridge.h"
#include "engine/step_text.h"
#include "screens/apply_outcome.h"
#include "screens/screen_steps.h"

namespace matematika {

ScreenOutcome QuadraticRoots(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome([&](ScreenOutcome& out) {
    // Each of the six result fields gets a single space first, which is what it keeps when the
    // work stops early at a = 0.
    for (const char* name : {"EDX1", "EDX2", "EDJUMLAH", "EDMAXI", "EdSIMETRI", "EDKALI"})
      out.texts.emplace_back(name, " ");
    StepLog& steps = out.steps;
    const auto [n, o, result] = StepWritersFor(out, separators);
    steps.Add("Masukan:");
    steps.Add(ReadDoubleLine("a", TextOf(fields, "EDa")));
    steps.Add(ReadDoubleLine("b", TextOf(fields, "EDb")));
    steps.Add(ReadDoubleLine("c", TextOf(fields, "EDc")));
    const double a = ReadDouble(fields, "EDa");
    const double c = ReadDouble(fields, "EDc");
    const double b = ReadDouble(fields, "EDb");
    steps.Add("F(X) = a X*X + b X + c = " + n(a) + " X*X + " + o(b) + " X + " + o(c));
    // Every formula below divides by a, so a = 0 ends the work with a message and no results.
    if (a == 0) {
      steps.Add("a = 0: bukan persamaan kuadrat.");
      out.message = "BUKAN PERSAMAAN KUADRAT  !!!  ";
      return;
    }
    steps.Add("D = b*b - 4*a*c = " + o(b) + " * " + o(b) + " - 4 * " + o(a) + " * " + o(c));
    // For a = 1, b = -3, c = 2: D = 9 - 8 = 1, the sum is 3, the product 2, the axis 1.5 and the
    // critical value -0.25.
    const double d = ToDouble(Sub(Mul(b, b), Mul(Mul(4, a), c)));
    steps.Add("  = " + n(d));
    const double sum = ToDouble(-Div(b, a));
    const double product = ToDouble(Div(c, a));
    // The vertex's value -D / (4a), a minimum when a > 0 and a maximum when a < 0.
    const double extreme = ToDouble(-Div(d, Mul(4, a)));
    const double axis = ToDouble(-Div(b, Mul(2, a)));

    // D = 0 also takes this branch, where both roots equal -b / (2a).
    if (d >= 0) {
      // X1 takes the plus sign of the root whatever the sign of a; the roots are not ordered.
      steps.Add("D >= 0: dua akar real, X = (-b +/- akar(D)) / (2*a)");
      const std::string root = "akar(" + n(d) + ") = " + StepNumber(Sqrt(d), separators);
      steps.Add("  " + root);
      // For a = 1, b = -3, c = 2: akar(D) = 1, X1 = (1 + 3) / 2 = 2 and X2 = (3 - 1) / 2 = 1. With
      // a = -1, b = 3, c = -2, X1 comes out as 1, the smaller root.
      const double x1 = ToDouble(Div(Add(Sqrt(d), -b), Mul(2, a)));
      steps.Add("X1 = (akar(D) - b) / (2*a) = (" + StepNumber(Sqrt(d), separators) + " - " + o(b) +
                ") / (2 * " + o(a) + ") = " + n(x1));
      const double x2 = ToDouble(Div(Sub(-b, Sqrt(d)), Mul(2, a)));
      steps.Add("X2 = (-b - akar(D)) / (2*a) = (" + n(-b) + " - " + StepNumber(Sqrt(d), separators) +
                ") / (2 * " + o(a) + ") = " + n(x2));
      result("X1", "EDX1", FormatDisplay("%5.2n", x1, separators));
      result("X2", "EDX2", FormatDisplay("%5.2n", x2, separators));
    } else {
      steps.Add("D < 0: dua akar kompleks, X = (-b +/- i akar(|D|)) / (2*a)");
      steps.Add("  -b = " + n(-b) + ", |D| = " + n(std::fabs(d)) + ", 2*a = " +
                StepNumber(Mul(2, a), separators) + " (ditulis dengan titik desimal, 2 desimal)");
      // Complex roots as the text (-b ± i akar(|D|)) / 2a, in number texts: "." whatever the locale.
      const std::string r = FixedText(-b, 4, 2);
      const std::string q = FixedText(std::fabs(d), 4, 2);
      const std::string s = FixedText(Mul(2, a), 4, 2);
      result("X1", "EDX1", "( " + r + "   + i akar( " + q + " ) )" + "/ " + s);
      result("X2", "EDX2", "( " + r + "   - i akar( " + q + " ) )" + "/ " + s);
    }
    // Sum and product follow from the coefficients alone, so they are shown for complex roots too.
    steps.Add("X1 + X2 = -b / a = " + n(-b) + " / " + o(a) + " = " + n(sum));
    result("X1 + X2", "EDJUMLAH", FormatDisplay("%5.2n", sum, separators));
    steps.Add("X1 * X2 = c / a = " + n(c) + " / " + o(a) + " = " + n(product));
    result("X1 * X2", "EDKALI", FormatDisplay("%5.2n", product, separators));
    steps.Add("Sumbu simetri X = -b / (2*a) = " + n(-b) + " / (2 * " + o(a) + ") = " + n(axis));
    result("SUMBU SIMETRI", "EdSIMETRI", FormatDisplay("%5.2n", axis, separators));
    steps.Add("Nilai kritis = -D / (4*a) = " + n(-d) + " / (4 * " + o(a) + ") = " + n(extreme));
    result("NILAI KRITIS", "EDMAXI", FormatDisplay("%5.2n", extreme, separators));
  });
}

// The form.

TFORMAKAR::TFORMAKAR() : Form("FORMAKAR", "AKAR  KUADRAD   DARI   FUNGSI  KUADRAD  F(X)") {
  QLabel* title = MakeTitle("RUMUS  AKAR   KUADRAT");
  auto* group = new QGroupBox(this);
  group->setGeometry(10, 30, 600, 230);

  // Each edit goes into the group box with its label to the left, 3 pixels lower. Every edit is 22
  // pixels high.
  const auto place = [&](const char* name, const QString& label, int labelX, int x, int y, int width) {
    MakeLabelAt(label, group, labelX, y + 3);
    EditField* edit = MakeEdit(name, group);
    edit->setGeometry(x, y, width, 22);
    return edit;
  };
  EditField* eda = place("EDa", "F(X)   =", 10, 70, 16, 60);
  EditField* edb = place("EDb", "X*X   +", 136, 190, 16, 60);
  EditField* edc = place("EDc", "X   +", 256, 300, 16, 60);
  EditField* edx1 = place("EDX1", " X1    =", 10, 100, 56, 300);
  EditField* edx2 = place("EDX2", "X2   =", 10, 100, 86, 300);
  EditField* edjumlah = place("EDJUMLAH", "X1 +  X2   =", 10, 100, 126, 100);
  EditField* edkali = place("EDKALI", "X1  *  X2   =", 10, 100, 156, 100);
  EditField* edsimetri = place("EdSIMETRI", "SUMBU  SIMETRI   =", 230, 370, 126, 100);
  EditField* edmaxi = place("EDMAXI", "NILAI  KRITIS   =", 230, 370, 156, 100);
  QPushButton* ok = MakeButton(
      "Button1", "OK", [this] { Button1Click(); }, group);
  ok->setGeometry(420, 56, 80, 28);

  QPushButton* btselesai = MakeButton("btselesai", "SELESAI", [this] { btselesaiClick(); });
  QPushButton* button2 = MakeButton("Button2", "selesai", [this] { Button2Click(); });
  btselesai->setGeometry(420, 270, 90, 30);
  button2->setGeometry(520, 270, 90, 30);
  setFixedSize(620, 310);
  PlaceTitleOnTop(title);

  eda->setEnterTarget(edb);
  edb->setEnterTarget(edc);
  SetTabOrder({btselesai, eda, edb, edc, edx1, edx2, edjumlah, ok, edkali, edsimetri, edmaxi, button2});
  AddToReport(
      {ReportEntry::Line("F(X)", "{EDa} X*X + {EDb} X + {EDc}"), ReportEntry::Value(" X1    =", "EDX1"),
       ReportEntry::Value("X2   =", "EDX2"), ReportEntry::Value("X1 +  X2   =", "EDJUMLAH"),
       ReportEntry::Value("SUMBU  SIMETRI   =", "EdSIMETRI"), ReportEntry::Value("X1  *  X2   =", "EDKALI"),
       ReportEntry::Value("NILAI  KRITIS   =", "EDMAXI")});
  // A screen reader names each coefficient by its letter and place.
  field("EDa")->setAccessibleName(QStringLiteral("a, koefisien x² pada ax² + bx + c"));
  field("EDb")->setAccessibleName(QStringLiteral("b, koefisien x pada ax² + bx + c"));
  field("EDc")->setAccessibleName(QStringLiteral("c, suku tetap pada ax² + bx + c"));
}

void TFORMAKAR::Button1Click() {
  // Only the three coefficient fields are read, with the user's separators, and the whole outcome
  // is applied to this form.
  ApplyOutcome(*this, QuadraticRoots(ReadFields(*this, {"EDa", "EDb", "EDc"}), UserSeparators()));
}

}  // namespace matematika
