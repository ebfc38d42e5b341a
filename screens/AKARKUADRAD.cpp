#include "screens/AKARKUADRAD.h"

#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "app/text_bridge.h"
#include "screens/apply_outcome.h"

namespace matematika {

ScreenOutcome QuadraticRoots(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome([&](ScreenOutcome& out) {
    for (const char* name : {"EDX1", "EDX2", "EDJUMLAH", "EDMAXI", "EdSIMETRI", "EDKALI"})
      out.texts.emplace_back(name, " ");
    const double a = ReadDouble(fields, "EDa");
    const double c = ReadDouble(fields, "EDc");
    const double b = ReadDouble(fields, "EDb");
    if (a == 0) {
      out.message = "BUKAN PERSAMAAN KUADRAT  !!!  ";
      return;
    }
    const double d = ToDouble(Sub(Mul(b, b), Mul(Mul(4, a), c)));
    const double sum = ToDouble(-Div(b, a));
    const double product = ToDouble(Div(c, a));
    const double extreme = ToDouble(-Div(d, Mul(4, a)));
    const double axis = ToDouble(-Div(b, Mul(2, a)));

    if (d >= 0) {
      // X1 takes the plus sign of the root whatever the sign of a; the roots are not ordered.
      const double x1 = ToDouble(Div(Add(Sqrt(d), -b), Mul(2, a)));
      const double x2 = ToDouble(Div(Sub(-b, Sqrt(d)), Mul(2, a)));
      out.texts.emplace_back("EDX1", FormatDisplay("%5.2n", x1, separators));
      out.texts.emplace_back("EDX2", FormatDisplay("%5.2n", x2, separators));
    } else {
      // Complex roots as the text (-b ± i akar(|D|)) / 2a, in number texts: "." whatever the locale.
      const std::string r = FixedText(-b, 4, 2);
      const std::string q = FixedText(std::fabs(d), 4, 2);
      const std::string s = FixedText(Mul(2, a), 4, 2);
      out.texts.emplace_back("EDX1", "( " + r + "   + i akar( " + q + " ) )" + "/ " + s);
      out.texts.emplace_back("EDX2", "( " + r + "   - i akar( " + q + " ) )" + "/ " + s);
    }
    out.texts.emplace_back("EDJUMLAH", FormatDisplay("%5.2n", sum, separators));
    out.texts.emplace_back("EDKALI", FormatDisplay("%5.2n", product, separators));
    out.texts.emplace_back("EdSIMETRI", FormatDisplay("%5.2n", axis, separators));
    out.texts.emplace_back("EDMAXI", FormatDisplay("%5.2n", extreme, separators));
  });
}

// The form.

TFORMAKAR::TFORMAKAR() : Form("FORMAKAR", "AKAR  KUADRAD   DARI   FUNGSI  KUADRAD  F(X)") {
  QLabel* title = MakeTitle("RUMUS  AKAR   KUADRAT");
  auto* group = new QGroupBox(this);
  group->setGeometry(10, 30, 600, 230);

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
}

void TFORMAKAR::Button1Click() {
  ApplyOutcome(*this, QuadraticRoots(ReadFields(*this, {"EDa", "EDb", "EDc"}), UserSeparators()));
}

}  // namespace matematika
