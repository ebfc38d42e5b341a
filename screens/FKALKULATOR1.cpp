/*
 * Evaluates a typed formula F(x) at a typed x, with angles in radians or degrees, and builds the
 * calculator screen. FunctionValue fills two logs: steps for the mathematics and detail for every
 * rewrite. It reduces x, evaluates through EvaluateUnlessCancelled and writes edhasil1. The angle
 * unit lives only as the text of the satuan label: Button1Click toggles it and JALANKANClick reads
 * it before running FunctionValue in the background. EDXExit tidies the x text when the field is
 * left.
 */
#include "screens/FKALKULATOR1.h"

#include <QGridLayout>

#include "app/base/text_bridge.h"
#include "engine/evaluator_settings.h"
#include "engine/formula_steps.h"
#include "engine/number_text.h"
#include "engine/step_text.h"
#include "engine/text_ops.h"
#include "engine/x_reduction.h"
#include "screens/apply_outcome.h"
#include "screens/cancellable_run.h"
#include "screens/formula_page.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// Both the label and the unit test compare against these texts, and the label starts as radian.
const QString kRadian = QStringLiteral("radian");
const QString kDegree = QStringLiteral("derajat");

// The legend's symbols and their meanings, top to bottom.
constexpr const char* kLegend[][2] = {
    {"(", "KURUNG  BUKA"}, {")", "Kurung tutup"}, {"^", "PANGKAT"},  {"* ", "kali"},    {"/  ", "bagi"},
    {"+ ", "tambah"},      {"COS ", "cosinus"},   {"SIN ", "sinus"}, {"SEC ", "secan"}, {"TAN ", "tangen"},
    {"COT ", "cotangen"},  {"COSEC ", "cosecan"}, {"PI ", "3,1415"},
};

QLabel* Label(const char* caption, QWidget* parent) {
  return new QLabel(QString::fromLatin1(caption), parent);
}

}  // namespace

ScreenOutcome FunctionValue(const FieldTexts& fields, AngleUnit unit, const RunControl* control) {
  return RecordOutcome([&](ScreenOutcome& outcome) {
    StepLog& math = outcome.steps;
    StepLog& steps = outcome.detail;
    FormulaSteps formulaSteps(&steps);
    const std::string_view formula = TextOf(fields, "EDFUNGSI");
    const std::string unitName = unit == AngleUnit::Degree ? "derajat" : "radian";
    for (StepLog* log : {&math, &steps}) {
      log->Add("Masukan:");
      log->Add(InputLine("Nilai x", TextOf(fields, "EDX")));
      log->Add(InputLine("F(x)", formula));
      log->Add("  satuan sudut: " + unitName);
    }
    steps.Add("Reduksi nilai x: pi diganti, lalu hanya perkalian dan pembagian (lebar 30, 20 desimal):");
    // The reduced text, not a number, is what goes into the evaluation alongside the formula.
    const std::string x = PreEvaluateX(TextOf(fields, "EDX"), 30, 20, &formulaSteps);
    steps.Add("  teks x = " + Quoted(x) + " (dimasukkan ke rumus apa adanya)");

    // The x the run puts in, as the mathematics writes it.
    const bool xWhole = ReadWhole(x);
    const std::string xShown = xWhole ? MathOperand(ParseNumber(x), 4, Separators{}) : x;
    const std::string typed = std::string(TextOf(fields, "EDX"));
    // The typed x is shown before its value only when, with spaces removed, it differs from that
    // value. For example, "2*3" reduced to 6 logs "x = 2*3 = 6", while a plain "6" logs "x = 6".
    if (xWhole && StripSpaces(typed) != MathNumber(ParseNumber(x), 4, Separators{})) {
      math.Add("x = " + StripSpaces(typed) + " = " + MathNumber(ParseNumber(x), 4, Separators{}));
    } else {
      math.Add("x = " + (xWhole ? MathNumber(ParseNumber(x), 4, Separators{}) : Quoted(x)));
    }
    if (!xWhole) math.Add("  (" + ReadingOf(x) + ")");
    std::string putIn;
    // Every x or X character in the formula, wherever it stands, is replaced in this displayed
    // line only; the evaluation receives the formula and x separately.
    for (const char c : formula) {
      if (c == 'x' || c == 'X') {
        putIn += xShown;
      } else {
        putIn += c;
      }
    }
    math.Add("x dimasukkan ke rumus: F(" + xShown + ") = " + putIn);
    math.Add("Dihitung menurut urutan: fungsi, pangkat, kali dan bagi, lalu tambah dan kurang");
    math.Add("(setiap bilangan ditulis dengan paling banyak 4 desimal):");
    // From here on formulaSteps also writes into the mathematics log with 4 decimals; the
    // reduction of x above went only into the detail log.
    formulaSteps.SetMathematics(&math, 4);

    steps.Add("Perhitungan F(x) dengan menulis ulang teks rumus:");
    std::optional<Evaluation> run =
        EvaluateUnlessCancelled(formula, x, unit, CalculatorSettings(), control, &formulaSteps);
    // An empty result means the run was cancelled, so no result field is written.
    if (!run) return;
    if (run->stopped) {
      outcome.message = std::move(run->message);
      return;
    }
    // Values beyond ±1e11 are written as words rather than digits. For example, 2e11 becomes "tak
    // hingga", while exactly 1e11 stays numeric because the tests are strict.
    constexpr Real kBound = 1e11L;
    const Real v = ParseNumber(run->text);
    steps.Add("Hasil " + ReadingOf(run->text));
    std::string result;
    if (v > kBound) {
      steps.Add("  lebih dari 10^11: ditulis \"tak hingga\"");
      math.Add("F(x) lebih dari 10^11: ditulis tak hingga");
      result = "tak hingga";
    } else if (v < -kBound) {
      steps.Add("  kurang dari -10^11: ditulis \"- tak hingga\"");
      math.Add("F(x) kurang dari -10^11: ditulis - tak hingga");
      result = "- tak hingga";
    } else {
      steps.Add("  ditulis dengan 4 desimal, rata kanan dalam 20 karakter");
      result = FixedText(v, 20, 4);
    }
    steps.Add(ResultLine("Nilai  F(x)", result));
    math.Add(ResultLine("Nilai  F(x)", result));
    outcome.texts.emplace_back("edhasil1", std::move(result));
  });
}

TFRKALKULATOR::TFRKALKULATOR() : Form(QStringLiteral("FRKALKULATOR"), QStringLiteral("KALKULATOR")) {
  EDX = MakeEdit(QStringLiteral("EDX"));
  // The x field is forced to lower case, limited to 10 characters, and tidied by EDXExit when it
  // is left.
  EDX->setForceLowerCase(true);
  EDX->setMaxLength(10);
  EDX->setLeaveHandler([this] { EDXExit(); });

  EDFUNGSI = MakeEdit(QStringLiteral("EDFUNGSI"));
  SetUpFormulaField(EDFUNGSI);
  EDFUNGSI->setMinimumWidth(360);

  edhasil1 = MakeEdit(QStringLiteral("edhasil1"));
  edhasil1->setReadOnly(true);
  edhasil1->setFixedPitch();
  // Room for 22 fixed-pitch zeros holds the 20-character result text with some margin.
  edhasil1->setMinimumWidth(edhasil1->fontMetrics().horizontalAdvance(QString(22, u'0')));

  satuan = new QLabel(kRadian, this);
  satuan->setObjectName(QStringLiteral("satuan"));

  QPushButton* Button1 =
      MakeButton(QStringLiteral("Button1"), QStringLiteral("rad <--> derajat"), [this] { Button1Click(); });
  QPushButton* JALANKAN =
      MakeButton(QStringLiteral("JALANKAN"), QStringLiteral("OK"), [this] { JALANKANClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { CloseScreen(); });

  auto* title = MakeTitle(QStringLiteral("KALKULATOR  FUNGSI  X"));

  auto* fields = new QGridLayout;
  fields->addWidget(Label("Nilai  x", this), 0, 0);
  fields->addWidget(EDX, 0, 1);
  fields->addWidget(satuan, 0, 2);
  fields->addWidget(Label("F(x)", this), 1, 0);
  fields->addWidget(EDFUNGSI, 1, 1, 1, 3);
  fields->addWidget(Label("Nilai  F(x)", this), 2, 0);
  fields->addWidget(edhasil1, 2, 1);
  fields->setColumnStretch(3, 1);

  auto* logarithms = new QGridLayout;
  logarithms->addWidget(Label("LOG", this), 0, 0);
  logarithms->addWidget(Label("LOGARITMA", this), 0, 1);
  logarithms->addWidget(Label("LN", this), 1, 0);
  logarithms->addWidget(Label("logaritma bil natural", this), 1, 1);
  logarithms->setColumnStretch(2, 1);

  auto* legend = new QGridLayout;
  legend->setHorizontalSpacing(24);
  QLabel* header = Label("LAMBANG                ARTI     dan Hierarki", this);
  legend->addWidget(header, 0, 0, 1, 2);
  // The symbols' column is as wide as the header up to "ARTI", so that "ARTI"
  // stands over the meanings.
  const int toMeanings =
      header->fontMetrics().horizontalAdvance(header->text().left(header->text().indexOf("ARTI")));
  // The spacing is subtracted because the layout adds it between the columns, and "ARTI" must
  // still line up over the meanings.
  legend->setColumnMinimumWidth(0, toMeanings - legend->horizontalSpacing());
  int row = 1;
  for (const auto& [symbol, meaning] : kLegend) {
    legend->addWidget(Label(symbol, this), row, 0);
    legend->addWidget(Label(meaning, this), row, 1);
    ++row;
  }
  // The stretch after the last row keeps the legend rows packed at the top.
  legend->setRowStretch(row, 1);

  LayOutFormulaPage(*this, title, fields,
                    {ButtonRow({Button1, JALANKAN, BTSELESAI}), PagePart::Gap(12), logarithms}, legend);

  SetEnterChain({{EDX, EDFUNGSI}});
  SetTabOrder({EDX, JALANKAN, EDFUNGSI, BTSELESAI, edhasil1, Button1});
  AddToReport({ReportEntry::Value("Nilai  x", "EDX"), ReportEntry::Value("Satuan sudut", "satuan"),
               ReportEntry::Value("F(x)", "EDFUNGSI"), ReportEntry::Value("Nilai  F(x)", "edhasil1")});
}

void TFRKALKULATOR::JALANKANClick() {
  // Any label text other than "derajat" counts as radian.
  const AngleUnit unit = satuan->text() == kDegree ? AngleUnit::Degree : AngleUnit::Radian;
  ApplyInBackground(*this, FunctionValue, ReadFields(*this, {"EDX", "EDFUNGSI"}), unit);
}

// Only the label changes here; the unit takes effect at the next OK.
void TFRKALKULATOR::Button1Click() { satuan->setText(satuan->text() == kRadian ? kDegree : kRadian); }

void TFRKALKULATOR::EDXExit() {
  // The shown text is rewritten only when folding changes the engine text, so an unchanged field
  // keeps its text as typed.
  const std::string folded = FoldSigns(StripSpaces(EDX->engineText()));
  if (folded != EDX->engineText()) EDX->setText(RewrittenKeepingCharacters(EDX->text(), folded));
}

}  // namespace matematika
