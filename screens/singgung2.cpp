/*
 * Finds the tangent of a formula at a point from two forward samples and turns it into the
 * screen's outcome. TwoPointSlope evaluates the formula at points stepped on from the reduced x
 * text, widening or reversing the step after each fault, with one fault budget shared over both
 * samples. TangentLine reduces the x text and takes the samples. It then derives the gradient m
 * and the intercept b, each with a small fixed bias, and writes either the line Y = m X + b or,
 * for a steep gradient, the vertical line X = c. The mathematics goes to the outcome's steps
 * through TangentMath and the program's detail to its detail log.
 */
#include "screens/singgung2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "app/base/text_bridge.h"
#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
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

constexpr Real kFirstStep = 1e-14L;
constexpr int kFirstCount = 2;   // the attempt counter starts here
constexpr int kLastGrowing = 3;  // counts below 4 grow the step to the right
constexpr int kLastAllowed = 6;  // counts above 6 give up
// These biases are added to every gradient and intercept after they are computed, and both logs
// state them.
constexpr Real kGradientBias = 1e-5L;
constexpr Real kInterceptBias = 1e-4L;
// A gradient of this size or more, in either sign, is treated as the vertical line X = c.
constexpr Real kVertical = 100;
constexpr Real kVerticalOffset = 1e-6L;

}  // namespace

SlopeSamples TwoPointSlope(std::string_view x0Text, std::string_view formula, const RunControl* control,
                           StepLog* steps) {
  SlopeSamples samples;
  const auto& settings = TangentSettings();
  // The current point as text, carried across attempts and samples: the second sample steps on
  // from the first, so with no faults the samples lie at x0 + h and x0 + 2h.
  std::string x(x0Text);
  Real step = kFirstStep;
  // `count` counts faults over both samples and is never reset; `attempt` numbers every attempt,
  // failed or not, for the detail lines.
  int count = kFirstCount;
  int attempt = 0;
  const auto note = [&](std::string line) {
    if (steps != nullptr) steps->Add(std::move(line));
  };
  for (SlopeSample* sample : {&samples.first, &samples.second}) {
    for (;;) {
      Evaluation evaluation;
      // Gathers the evaluator's failure text for this attempt; it is read both when a fault is
      // thrown and when the evaluation stops.
      FormulaSteps why(nullptr);
      std::string line = "  " + std::to_string(++attempt) + ". h = " + PlainNumber(step);
      try {
        // A repeated attempt moves on from the point the failed one reached.
        x = FixedText(Add(ParseNumber(x), step), 20, 15);
        line += ", x = " + StripSpaces(x) + ": ";
        std::optional<Evaluation> run =
            EvaluateUnlessCancelled(formula, x, AngleUnit::Radian, settings, control, &why);
        // An empty result means the control cancelled the run; the samples go back marked
        // cancelled, holding whatever they had reached so far.
        if (!run) {
          samples.cancelled = true;
          return samples;
        }
        evaluation = std::move(*run);
      } catch (const ArithmeticFault& fault) {
        // The detail line prefers the evaluator's own failure text, while the recorded attempt
        // keeps the general explanation of the fault kind.
        const std::string reason = why.failure().empty() ? FaultExplanation(fault.kind()) : why.failure();
        samples.attempts.push_back({step, true, FaultExplanation(fault.kind()), 0});
        note(line + "gagal, " + reason);
        // Trace: faults met at counts 2, 3, 4, 5 and 6 each retry, and the sixth fault finds count
        // 7 and stops, whichever sample the faults fell on.
        if (count > kLastAllowed) {
          note("Enam percobaan gagal.");
          samples.stopped = true;
          samples.message = kSlopeNotFoundMessage;
          return samples;
        }
        // Counts 2 and 3 grow h to the right (10^-13, then 10^-12). From count 4 on, h is made
        // negative and grows to the left (-10^-11, -10^-10, -10^-9); fabs keeps it negative once
        // it is.
        step = count <= kLastGrowing ? Mul(step, 10) : -std::fabs(Mul(step, 10));
        ++count;
        continue;
      }
      // A stopped evaluation is not retried: it ends the search at once and carries the
      // evaluator's own message.
      if (evaluation.stopped) {
        samples.attempts.push_back({step, true, "tidak dapat dihitung, perhitungan berhenti", 0});
        note(line + "berhenti, " + why.failure());
        samples.stopped = true;
        samples.message = std::move(evaluation.message);
        return samples;
      }
      sample->xText = x;
      // The value kept for the line is the evaluation text, parsed and then rounded to a double.
      sample->value = ToDouble(ParseNumber(evaluation.text));
      samples.attempts.push_back({step, false, {}, sample->value});
      note(line + "F(x) = " + PlainNumber(ParseNumber(evaluation.text)) + " (titik sampel " +
           (sample == &samples.first ? "1" : "2") + ")");
      break;
    }
  }
  return samples;
}

namespace {

// The mathematics of the tangent, written from the run's own samples and
// values, every number with the digits of the fields (three decimals, the
// vertical line's X four) and the program's small steps as powers of ten.
class TangentMath {
 public:
  // Holds references to the log and the separators, so both must outlive this object.
  TangentMath(StepLog& math, const Separators& separators) : math_(math), separators_(separators) {}

  std::string Number(Real v, int decimals = 3) const { return MathNumber(v, decimals, separators_); }
  std::string Operand(Real v, int decimals = 3) const { return MathOperand(v, decimals, separators_); }
  std::string Power(Real v) const { return PowerOfTenText(v, separators_, 3); }

  // Writes every attempt, the failed ones too, which is why it is called even when the search
  // stopped.
  void Attempts(const SlopeSamples& samples) {
    math_.Add("Dua titik sampel dekat x0, masing-masing maju h dari titik sebelumnya:");
    int sample = 1;
    for (const SlopeAttempt& attempt : samples.attempts) {
      // The sample number moves on only after a success. Failures before a success are shown at
      // the step they tried, and the successes are labelled x1 = x0 + h, then x2 = x1 + h.
      const std::string point = "x" + std::to_string(sample) + " = x" + std::to_string(sample - 1) + " + h";
      if (attempt.failed) {
        math_.Add("  h = " + Power(attempt.step) + ": F di titik itu gagal, " + attempt.why);
      } else {
        math_.Add("  h = " + Power(attempt.step) + ": " + point + ", F(x" + std::to_string(sample) +
                  ") = " + Number(attempt.value));
        ++sample;
      }
    }
  }

  StepLog& math_;
  const Separators& separators_;
};

}  // namespace

ScreenOutcome TangentLine(const FieldTexts& fields, const Separators& separators, const RunControl* control) {
  return RecordOutcome([&](ScreenOutcome& outcome) {
    // The names cross over: `steps` is the detail log, and `math` is the outcome's steps, which
    // hold the pupil's mathematics.
    StepLog& steps = outcome.detail;
    StepLog& math = outcome.steps;
    TangentMath t(math, separators);
    // Blanks go first, so that any early end (a fault, a cancel or a message) still clears the
    // four results; the results written later follow them in the outcome's texts.
    for (const char* result : {"EDA", "EDB", "EDC", "edhasil"}) outcome.texts.emplace_back(result, " ");
    // Both logs open with the inputs as they were typed.
    for (StepLog* log : {&math, &steps}) {
      log->Add("Masukan:");
      log->Add(InputLine("F(x)", TextOf(fields, "EDFUNGSI")));
      log->Add(InputLine("x", TextOf(fields, "EDX")));
    }
    steps.Add("Reduksi nilai x: pi diganti, lalu hanya perkalian dan pembagian (lebar 20, 30 desimal):");
    FormulaSteps reduction(&steps);
    // The x text is reduced with width 20 and 30 decimals, and its rewriting goes to the detail
    // log; a fault here ends the handler with only the blanks written.
    const std::string x0 = PreEvaluateX(TextOf(fields, "EDX"), 20, 30, &reduction);
    steps.Add("  teks x0 = " + Quoted(x0) + " (" + ReadingOf(x0) + ")");
    math.Add("Titik singgung: x0 = " + t.Number(ParseNumber(x0)));
    if (!ReadWhole(x0)) math.Add("  (" + ReadingOf(x0) + ")");
    steps.Add("Percobaan: x = titik sebelumnya + h (15 desimal); h mulai 0.00000000000001, dikali 10");
    steps.Add("  setiap percobaan gagal, dari percobaan ke-4 ke kiri; dua titik sampel:");
    SlopeSamples samples = TwoPointSlope(x0, TextOf(fields, "EDFUNGSI"), control, &steps);
    // A cancelled search adds nothing more to the outcome: no message and no result texts.
    if (samples.cancelled) return;
    t.Attempts(samples);
    // The attempts are already in the mathematics, so a stopped search shows above its message
    // which steps failed.
    if (samples.stopped) {
      outcome.message = std::move(samples.message);
      return;
    }

    const Real x1 = ParseNumber(samples.first.xText);
    const Real x2 = ParseNumber(samples.second.xText);
    const Real f1 = samples.first.value;
    const Real f2 = samples.second.value;
    const auto n = [&](Real v) { return StepNumber(v, separators); };
    steps.Add("Titik sampel: x1 = " + n(x1) + ", f1 = " + n(f1) + "; x2 = " + n(x2) + ", f2 = " + n(f2));
    // Equal points (|x0| from about 16000 on) make 0/0 here.
    steps.Add("m = (f2 - f1) / (x2 - x1) + " + n(kGradientBias) + " = (" + n(f2) + " - " + n(f1) + ") / (" +
              n(x2) + " - " + n(x1) + ") + " + n(kGradientBias));
    math.Add("Gradien, hasil bagi selisih dengan h = x2 - x1 = " + t.Power(Sub(x2, x1)) + ", ditambah " +
             t.Power(kGradientBias) + " oleh program:");
    math.Add("  m = (F(x2) - F(x1)) / h + " + t.Power(kGradientBias) + " = " + t.Number(Sub(f2, f1)) + " / " +
             t.Power(Sub(x2, x1)) + " + " + t.Power(kGradientBias));
    // Example: with f2 - f1 = 2e-14 and x2 - x1 = 1e-14, m = 2 + 0.00001 = 2.00001. A fault in the
    // checked operations ends the handler with only the blanks written.
    const Real m = Add(Div(Sub(f2, f1), Sub(x2, x1)), kGradientBias);
    steps.Add("  = " + n(m));
    steps.Add("b = f1 - m * x1 + " + n(kInterceptBias) + " = " + n(f1) + " - " + n(m) + " * " + n(x1) +
              " + " + n(kInterceptBias));
    // Continuing the example with f1 = 1 and x1 about 1: b ≈ 1 - 2.00001 + 0.0001 = -0.99991,
    // which %10.3f shows as -1.000.
    const Real b = Add(Sub(f1, Mul(m, x1)), kInterceptBias);
    steps.Add("  = " + n(b));

    // The test is on |m|, so m = -150 is vertical too. Only EDC gets a result here, and EDA, EDB
    // and edhasil keep their blanks.
    if (std::fabs(m) >= kVertical) {
      // c moves 10^-6 away from zero: x1 = 2 gives 2.000001, which %10.4f shows as 2.0000. x1 = 0
      // takes the minus branch and gives -0.000001.
      const Real c = x1 > 0 ? Add(x1, kVerticalOffset) : Sub(x1, kVerticalOffset);
      steps.Add("|m| >= 100: garis singgung tegak, X = x1 " + std::string(x1 > 0 ? "+ " : "- ") +
                n(kVerticalOffset) + " = " + n(c));
      const std::string shown = FormatDisplay("%10.4f", c, separators);
      math.Add("  m = " + t.Number(m) + ": |m| >= 100, garis singgung dianggap tegak");
      math.Add("Garis tegak: x = x1 " + std::string(x1 > 0 ? "+ " : "- ") + t.Power(kVerticalOffset) + " = " +
               StripSpaces(shown));
      steps.Add(ResultLine("X", shown));
      math.Add(ResultLine("X", shown));
      outcome.texts.emplace_back("EDC", shown);
    } else {
      const std::string gradient = FormatDisplay("%10.3f", m, separators);
      const std::string intercept = FormatDisplay("%10.3f", b, separators);
      steps.Add("|m| < 100: garis singgung Y = m X + b, tiga desimal (format %10.3f):");
      // A negative intercept stands in parentheses, as the steps write every
      // negative operand: "Y = 1.998 X + (-0.998)".
      const std::string b0 = StripSpaces(intercept);
      const std::string m0 = StripSpaces(gradient);
      // The line is built from the trimmed field texts, so the steps show exactly the digits the
      // fields show.
      const std::string line = "Y = " + m0 + " X + " + (b0.front() == '-' ? "(" + b0 + ")" : b0);
      steps.Add("  " + line);
      math.Add("  m = " + m0);
      math.Add("Garis y = m x + c melalui (x1, F(x1)): c = F(x1) - m x1, ditambah " +
               t.Power(kInterceptBias) + " oleh program:");
      // A negative gradient is bracketed here as well, since it stands as an operand of the
      // product.
      math.Add("  c = " + t.Number(f1) + " - " + (m0.front() == '-' ? "(" + m0 + ")" : m0) + " \xd7 " +
               t.Operand(x1) + " + " + t.Power(kInterceptBias) + " = " + b0);
      math.Add("Persamaan garis singgung: " + line);
      steps.Add(ResultLine("Gradien [ F'(Xo) ]", gradient));
      math.Add(ResultLine("Gradien [ F'(Xo) ]", gradient));
      // The gradient is written twice: into the line's EDA and into the edhasil field.
      outcome.texts.emplace_back("EDA", gradient);
      outcome.texts.emplace_back("EDB", intercept);
      outcome.texts.emplace_back("edhasil", gradient);
    }
  });
}

// Builds the screen: the formula and x fields, the gradient field, the line fields in their group
// box, the OK and SELESAI buttons, and the report that quotes them.
TFORMSINGGUNG::TFORMSINGGUNG() : Form(QStringLiteral("FORMSINGGUNG"), QStringLiteral("GARIS  SINGGUNG")) {
  EDFUNGSI = MakeEdit(QStringLiteral("EDFUNGSI"));
  SetUpFormulaField(EDFUNGSI);
  EDFUNGSI->setMinimumWidth(360);
  EDX = MakeEdit(QStringLiteral("EDX"));
  EDX->setForceLowerCase(true);
  edhasil = MakeEdit(QStringLiteral("edhasil"));
  edhasil->setReadOnly(true);

  auto* GroupBox1 = new QGroupBox(QStringLiteral("PERSAMAAN  GARIS  SINGGUNG"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  EDA = MakeEdit(QStringLiteral("EDA"), GroupBox1);
  EDB = MakeEdit(QStringLiteral("EDB"), GroupBox1);
  EDC = MakeEdit(QStringLiteral("EDC"), GroupBox1);
  // The four result fields use fixed-pitch text, so the padded %10 formats line up.
  for (EditField* result : {edhasil, EDA, EDB, EDC}) {
    result->setFixedPitch();
  }

  QPushButton* JALANKAN =
      MakeButton(QStringLiteral("JALANKAN"), QStringLiteral("OK"), [this] { JALANKANClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { CloseScreen(); });

  auto* title = MakeTitle(QStringLiteral("GARIS  SINGGUNG  SUATU  FUNGSI"));

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("F(x)   ="), this), 0, 0);
  fields->addWidget(EDFUNGSI, 0, 1, 1, 2);
  fields->addWidget(new QLabel(QStringLiteral("x   ="), this), 1, 0);
  fields->addWidget(EDX, 1, 1);
  fields->addWidget(new QLabel(QStringLiteral("Gradien [ F'(Xo) ]"), this), 2, 0);
  fields->addWidget(edhasil, 2, 1);
  fields->setColumnStretch(2, 1);

  auto* line = new QGridLayout(GroupBox1);
  line->addWidget(new QLabel(QStringLiteral("Y   ="), GroupBox1), 0, 0);
  line->addWidget(EDA, 0, 1);
  line->addWidget(new QLabel(QStringLiteral("X   +"), GroupBox1), 0, 2);
  line->addWidget(EDB, 0, 3);
  line->addWidget(new QLabel(QStringLiteral("X   ="), GroupBox1), 1, 0);
  line->addWidget(EDC, 1, 1);

  LayOutFormulaPage(
      *this, title, fields,
      {GroupBox1, ButtonRow({JALANKAN, BTSELESAI}),
       new QLabel(
           QStringLiteral("Mengenai lambang operator dan fungsi silakan lihat pada menu umum, kalkulator"),
           this)});

  SetEnterChain({{EDFUNGSI, EDX}});
  SetTabOrder({EDFUNGSI, EDX, JALANKAN, BTSELESAI, edhasil, EDA, EDB, EDC});
  // The report quotes the inputs, the gradient and both forms of the line, each filled from the
  // named fields.
  AddToReport({ReportEntry::Value("F(x)   =", "EDFUNGSI"), ReportEntry::Value("x   =", "EDX"),
               ReportEntry::Value("Gradien [ F'(Xo) ]", "edhasil"),
               ReportEntry::Line("Garis singgung", "Y = {EDA} X + {EDB}"),
               ReportEntry::Line("Garis singgung", "X = {EDC}")});
  // The results named by what they are in y = mx + c.
  field("EDA")->setAccessibleName(QStringLiteral("gradien m pada garis singgung y = mx + c"));
  field("EDB")->setAccessibleName(QStringLiteral("konstanta c pada garis singgung y = mx + c"));
  field("EDC")->setAccessibleName(QStringLiteral("garis singgung tegak x = c, nilai c"));
}

void TFORMSINGGUNG::JALANKANClick() {
  // Only the two input texts are passed. The blanks and the results come back in the outcome,
  // computed in the background with the user's separators.
  ApplyInBackground(*this, TangentLine, ReadFields(*this, {"EDFUNGSI", "EDX"}), UserSeparators());
}

}  // namespace matematika
