/*
 * Works out OK on the area and integral screens and builds their controls. AreaOrIntegral writes
 * the three input texts to two logs, then runs SampleSum with a SampleTrace that records the first
 * and last samples. From that trace it writes a detailed step log into out.detail, a pupil-style
 * mathematics log into out.steps, and the text for EDHASIL. The work runs inside RecordOutcome,
 * and a fault found on its outcome afterwards is explained using the sample where the trace ended.
 * SumScreen lays out the fields and passes AreaOrIntegral to ApplyInBackground on each OK.
 */
#include "screens/sum_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

#include "app/base/text_bridge.h"
#include "engine/step_text.h"
#include "engine/text_ops.h"
#include "screens/apply_outcome.h"
#include "screens/formula_page.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// Samples are numbered from 1 because the trace's index counts from 0. Each x is shown as the
// sample's own text, and each F(x) goes through StepNumber.
void AddSamples(StepLog& steps, const std::vector<SampleTrace::Sample>& samples,
                const Separators& separators) {
  for (const SampleTrace::Sample& sample : samples) {
    steps.Add("  " + std::to_string(sample.index + 1) + ". x = " + sample.xText +
              ": F(x) = " + StepNumber(sample.value, separators));
  }
}

// The sum as a pupil writes it, from the run's own trace: the number of
// samples, the first and the last point, the sum, and how far such a sum may
// lie from the integral for this formula. Points show three decimals (the
// grid of 0.001), values the result field's two.
void WriteSumMathematics(StepLog& math, const SampleTrace& trace, const SampleSumOutcome& sum, bool absolute,
                         const Separators& separators) {
  // Parses the sample's x text back into a number so that every point shows exactly three
  // decimals, whatever the text held.
  const auto point = [&](const std::string& x) { return MathNumber(ParseNumber(x), 3, separators); };
  // Values with the field's two decimals; one that rounds to 0 is written 0.
  const auto value = [&](double v) {
    // The cut is half a unit of the second decimal: a value of 0.004 is written 0, while 0.005
    // goes to MathNumber.
    return std::fabs(v) < 0.005 ? std::string("0") : MathNumber(v, 2, separators);
  };
  const std::string dx = StepNumber(0.001, separators);
  math.Add("  banyak sampel n = " + std::to_string(sum.samples));
  // If the trace holds no samples, only n is written; the lines below need first.front().
  if (trace.first.empty()) return;
  const SampleTrace::Sample& first = trace.first.front();
  // When the trace keeps no separate tail, all samples fit in first, so its back is the last
  // sample.
  const SampleTrace::Sample& last = trace.last.empty() ? trace.first.back() : trace.last.back();
  math.Add("  sampel pertama x1 = " + point(first.xText) + ", F(x1) = " + value(first.value));
  math.Add("  sampel terakhir xn = " + point(last.xText) + ", F(xn) = " + value(last.value) +
           " (sampel berhenti sebelum melewati batas atas)");
  const std::string terms = value(trace.termsSum);
  math.Add(std::string(absolute ? "  jumlah |F(xi) \xd7 dx| = " : "  jumlah F(xi) \xd7 dx = ") + terms);
  math.Add(std::string("  lalu ditambah dx = ") + dx + " oleh program: " + (absolute ? "L = " : "I = ") +
           value(sum.sum));
  // The left and the right sum of the same points differ by (F(xn) - F(x1)) dx,
  // the last point's right neighbour taken as F(xn).
  const double spread = std::fabs(last.value - first.value) * 0.001;
  math.Add("Ini hampiran integral: untuk rumus ini jumlah kiri dan jumlah kanan berselisih sekitar");
  math.Add("  |F(xn) - F(x1)| \xd7 dx = " + MathNumber(spread, 3, separators) + ".");
}

}  // namespace

ScreenOutcome AreaOrIntegral(const FieldTexts& fields, SumMode mode, const Separators& separators,
                             RunControl* control) {
  const bool absolute = mode == SumMode::Absolute;
  const std::string step = StepNumber(0.001, separators);
  // In absolute mode each term is written inside bars, for example |0.001 * F(x)| using the user's
  // separators.
  const std::string term = absolute ? "|" + step + " * F(x)|" : step + " * F(x)";
  SampleTrace trace;
  ScreenOutcome outcome = RecordOutcome([&](ScreenOutcome& out) {
    // The local steps writes out.detail and the local math writes out.steps; keep this pairing
    // when adding lines.
    StepLog& steps = out.detail;
    StepLog& math = out.steps;
    const std::string_view lower = TextOf(fields, "EDX");
    const std::string_view upper = TextOf(fields, "EDX1");
    // Both logs open with the same three input lines, in the order the fields are laid out.
    for (StepLog* log : {&math, &steps}) {
      log->Add("Masukan:");
      log->Add(InputLine("Dari X", lower));
      log->Add(InputLine("Sampai X", upper));
      log->Add(InputLine("F(x)", TextOf(fields, "EDFUNGSI")));
    }
    // Only the shown bounds have pi replaced; SampleSum below still receives the raw texts lower
    // and upper.
    const std::string upperText = ReplacePi(upper);
    const std::string lowerText = ReplacePi(lower);
    steps.Add("Batas atas (pi diganti): " + ReadingOfDouble(upperText));
    steps.Add("Batas bawah (pi diganti): " + ReadingOfDouble(lowerText) + "; teks x sampel pertama " +
              Quoted(lowerText));
    steps.Add("Langkah " + step + ": sampel di x, x + " + step +
              ", ... selama x <= batas atas (teks x dengan 10 desimal);");
    steps.Add("  setiap sampel menambah " + term + " pada jumlah.");
    for (const auto& [name, text] :
         {std::pair{"Batas bawah", lowerText}, std::pair{"Batas atas", upperText}}) {
      // A bound gets a line in the mathematics only when ReadWhole returns false for its text.
      if (!ReadWhole(text)) math.Add("  " + std::string(name) + ": " + ReadingOfDouble(text));
    }
    math.Add(std::string(absolute ? "Luas" : "Integral") + " didekati dengan jumlah Riemann kiri, " +
             "dx = " + step + ":");
    math.Add(absolute ? "  L = jumlah |F(xi) \xd7 dx| (i = 1 sampai n) + dx"
                      : "  I = jumlah F(xi) \xd7 dx (i = 1 sampai n) + dx");
    const SampleSumOutcome sum =
        SampleSum(lower, upper, TextOf(fields, "EDFUNGSI"), mode, {}, control, &trace);
    // A cancelled run returns with nothing more written and no EDHASIL text.
    if (sum.cancelled) return;
    if (sum.stopped) {
      // A stop with an ended sample means F(x) could not be computed at that sample. A stop
      // without one is reported as more than 10000000 samples.
      if (trace.ended) {
        steps.Add("Sampel ke-" + std::to_string(trace.ended->index + 1) + ", x = " + trace.ended->xText +
                  ": perhitungan F(x) berhenti.");
        math.Add("  F(x) di x = " + MathNumber(ParseNumber(trace.ended->xText), 3, separators) +
                 " (sampel ke-" + std::to_string(trace.ended->index + 1) + ") tidak dapat dihitung.");
      } else {
        steps.Add("Lebih dari 10000000 sampel: interval terlalu panjang.");
        math.Add("  Lebih dari 10000000 sampel: interval terlalu panjang.");
      }
      out.message = sum.message;
      return;
    }
    steps.Add("Banyak sampel: " + std::to_string(sum.samples));
    // When there is no separate tail, all samples are listed under one heading.
    steps.Add(trace.last.empty() ? "Sampel:" : "Sampel pertama:");
    AddSamples(steps, trace.first, separators);
    if (!trace.last.empty()) {
      steps.Add("Sampel terakhir:");
      AddSamples(steps, trace.last, separators);
    }
    const std::string termsSum = StepNumber(trace.termsSum, separators);
    steps.Add("Jumlah " + term + " = " + termsSum);
    steps.Add("Ditambah " + step + ": " + termsSum + " + " + step + " = " + StepNumber(sum.sum, separators));
    // The result is padded to eight characters; for example, x*x from 0 to 1 shows as four spaces
    // then 0.33. The same text goes to both logs and to EDHASIL.
    const std::string shown = FormatDisplay("%8.2n", sum.sum, separators);
    steps.Add("  dua desimal (format %8.2n):");
    steps.Add(ResultLine(absolute ? "LUAS" : "Nilai integral", shown));
    WriteSumMathematics(math, trace, sum, absolute, separators);
    math.Add(ResultLine(absolute ? "LUAS" : "Nilai integral", shown));
    out.texts.emplace_back("EDHASIL", shown);
  });
  // A fault in a sample ends the run there; the steps say which sample.
  if (outcome.fault && trace.ended) {
    // This runs after RecordOutcome has returned, so a fault that cut the lambda short still names
    // its sample in both logs.
    outcome.steps.Add("  F(x) di x = " + MathNumber(ParseNumber(trace.ended->xText), 3, separators) +
                      " (sampel ke-" + std::to_string(trace.ended->index + 1) + "): gagal, " +
                      FaultExplanation(*outcome.fault));
    outcome.detail.Add("Sampel ke-" + std::to_string(trace.ended->index + 1) + ", x = " + trace.ended->xText +
                       ": gagal, " + FaultExplanation(*outcome.fault));
  }
  return outcome;
}

SumScreen::SumScreen(const Captions& captions, SumMode mode)
    : Form(captions.formName, captions.caption), mode_(mode) {
  // The bounds keep the case of what is typed and have no length limit.
  EDX = MakeEdit(QStringLiteral("EDX"));
  EDX1 = MakeEdit(QStringLiteral("EDX1"));
  EDFUNGSI = MakeEdit(QStringLiteral("EDFUNGSI"));
  SetUpFormulaField(EDFUNGSI);
  EDFUNGSI->setMinimumWidth(360);
  EDHASIL = MakeEdit(QStringLiteral("EDHASIL"));
  // EDHASIL is read-only; only a press fills it, through the EDHASIL entry in the outcome's texts.
  EDHASIL->setReadOnly(true);
  EDHASIL->setFixedPitch();

  QPushButton* JALANKAN =
      MakeButton(QStringLiteral("JALANKAN"), QStringLiteral("OK"), [this] { JALANKANClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { CloseScreen(); });

  auto* title = MakeTitle(captions.title);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("Dari  X  ="), this), 0, 0);
  fields->addWidget(EDX, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Sampai  X  ="), this), 0, 2);
  fields->addWidget(EDX1, 0, 3);
  fields->addWidget(new QLabel(QStringLiteral("F(x)  ="), this), 1, 0);
  fields->addWidget(EDFUNGSI, 1, 1, 1, 4);
  fields->addWidget(new QLabel(captions.resultLabel, this), 2, 0);
  fields->addWidget(EDHASIL, 2, 1);
  fields->setColumnStretch(4, 1);

  auto* hint = new QHBoxLayout;
  for (const QString& text : captions.hint) hint->addWidget(new QLabel(text, this));
  hint->addStretch(1);

  LayOutFormulaPage(*this, title, fields, {ButtonRow({JALANKAN, BTSELESAI}), hint});

  // Enter steps from EDX to EDX1 to EDFUNGSI to EDHASIL. Tab follows its own order, which visits
  // OK right after EDX and EDX1 last.
  SetEnterChain({{EDX, EDX1}, {EDX1, EDFUNGSI}, {EDFUNGSI, EDHASIL}});
  SetTabOrder({EDX, JALANKAN, EDFUNGSI, EDHASIL, BTSELESAI, EDX1});
  AddToReport({ReportEntry::Value("Dari  X  =", "EDX"), ReportEntry::Value("Sampai  X  =", "EDX1"),
               ReportEntry::Value("F(x)  =", "EDFUNGSI"),
               ReportEntry::Value(captions.resultLabel, "EDHASIL")});
}

void SumScreen::JALANKANClick() {
  // Only the three input texts and the user's separators are read here on the UI thread before the
  // computation starts; mode_ chooses absolute or signed summing.
  ApplyInBackground(*this, AreaOrIntegral, ReadFields(*this, {"EDX", "EDX1", "EDFUNGSI"}), mode_,
                    UserSeparators());
}

}  // namespace matematika
