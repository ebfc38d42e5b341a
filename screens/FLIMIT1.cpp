/*
 * Approximates the limit of F(x) as x approaches a by evaluating F at points just to the right of
 * a and taking the first attempt that can be computed. LimitValue writes its inputs into both the
 * short and the detailed step logs and reduces the x text. It then steps forward from a, growing
 * the step tenfold after each arithmetic fault and turning left once. The result is a four-decimal
 * value, a signed "TAK HINGGA" text when the magnitude is 10^7 or more, or a message. TFORMLIMIT
 * builds the form and runs LimitValue in the background on the EDFUNGSI and EDX texts.
 */
#include "screens/FLIMIT1.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "app/base/text_bridge.h"
#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/formula_steps.h"
#include "engine/number_text.h"
#include "engine/step_text.h"
#include "engine/x_reduction.h"
#include "screens/apply_outcome.h"
#include "screens/cancellable_run.h"
#include "screens/formula_page.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// The step grows tenfold after failures 1 to 11, and the twelfth failure makes the next step
// negative.
constexpr int kAttemptsGrowing = 11;  // failures after which the step turns back
constexpr int kAttemptsAllowed = 13;
// Attempt k, for k from 1 to 12, uses h = 10^(k-14), which runs from 1e-13 up to 0.01. A value of
// 1e7 or more in magnitude is read as infinity.
constexpr Real kFirstStep = 1e-13L;
constexpr Real kInfinite = 1e7L;

}  // namespace

ScreenOutcome LimitValue(const FieldTexts& fields, const Separators& separators, const RunControl* control) {
  return RecordOutcome([&](ScreenOutcome& outcome) {
    StepLog& steps = outcome.detail;
    StepLog& math = outcome.steps;
    const std::string_view formula = TextOf(fields, "EDFUNGSI");
    for (StepLog* log : {&math, &steps}) {
      log->Add("Masukan:");
      log->Add(InputLine("Limit F(x)", formula));
      log->Add(InputLine("x --->", TextOf(fields, "EDX")));
    }
    steps.Add("Reduksi nilai a: pi diganti, lalu hanya perkalian dan pembagian (lebar 20, 30 desimal):");
    FormulaSteps reduction(&steps);
    // The reduced text, 20 wide with 30 decimals, becomes the starting point. This call is outside
    // the try, so a fault here is not retried.
    std::string x = PreEvaluateX(TextOf(fields, "EDX"), 20, 30, &reduction);
    steps.Add("  teks a = " + Quoted(x));
    const auto& settings = LimitSettings();
    const auto number = [&](Real v) { return MathNumber(v, 4, separators); };
    math.Add("Limit didekati dengan nilai F di dekat a = " + number(ParseNumber(x)) + ":");
    if (!ReadWhole(x)) math.Add("  (" + ReadingOf(x) + ")");
    math.Add("setiap percobaan maju h dari titik sebelumnya (mula-mula a); h dikali 10 bila gagal.");
    math.Add("  h            F(x + h)");
    // The h text is padded to 12 characters so that the F values line up in one column.
    const auto row = [&](Real h, const std::string& value) {
      std::string cell = PowerOfTenText(h, separators);
      if (cell.size() < 12) cell.resize(12, ' ');
      math.Add("  " + cell + " " + value);
    };

    steps.Add("Percobaan: x = titik sebelumnya + h (mula-mula titik a); h mulai 0.0000000000001,");
    steps.Add("  dikali 10 setiap percobaan gagal, dan pada percobaan ke-13 ke kiri:");
    Real step = kFirstStep;
    Evaluation evaluation;
    // Each pass is one attempt, and failures counts the faults so far, so failures + 1 is the
    // attempt number. Example: twelve faults move x forward by a total of 0.0111111111111, so the
    // thirteenth attempt, with a step of -0.1, lands near a - 0.0888888888889.
    for (int failures = 0;; ++failures) {
      std::string attempt = "  " + std::to_string(failures + 1) + ". h = " + PlainNumber(step);
      FormulaSteps why(nullptr);
      try {
        // Each attempt moves on from the previous point, so the offsets add up.
        x = FixedText(Add(ParseNumber(x), step), 20, 30);
        attempt += ", x = " + x + ": ";
        // If the control has been cancelled, no evaluation comes back and the handler returns at
        // once.
        std::optional<Evaluation> run =
            EvaluateUnlessCancelled(formula, x, AngleUnit::Radian, settings, control, &why);
        if (!run) return;
        evaluation = std::move(*run);
        // A stopped evaluation is not a fault: it ends the search at once, and its message becomes
        // the outcome below.
        if (evaluation.stopped) {
          steps.Add(attempt + "berhenti, " + why.failure());
          row(step, "tidak dapat dihitung, perhitungan berhenti");
        } else {
          steps.Add(attempt + "F(x) = " + PlainNumber(ParseNumber(evaluation.text)) + ", berhasil");
          row(step, number(ParseNumber(evaluation.text)));
        }
        break;
      } catch (const ArithmeticFault& fault) {
        const std::string reason = why.failure().empty() ? FaultExplanation(fault.kind()) : why.failure();
        steps.Add(attempt + "gagal, " + reason);
        row(step, "gagal: " + FaultExplanation(fault.kind()));
        // After the thirteenth fault the search gives up with kLimitNotFoundMessage and sets no
        // edhasil1 text.
        if (failures + 1 >= kAttemptsAllowed) {
          steps.Add("Ketiga belas percobaan gagal.");
          math.Add("Berhenti: ketiga belas percobaan gagal, limit tidak ditemukan.");
          outcome.message = kLimitNotFoundMessage;
          return;
        }
        // The twelfth failure sends the last attempt to the left of a.
        step = failures < kAttemptsGrowing ? Mul(step, 10) : -std::fabs(Mul(step, 10));
      }
    }
    if (evaluation.stopped) {
      math.Add("Berhenti: rumus tidak dapat dihitung di titik itu.");
      outcome.message = std::move(evaluation.message);
      return;
    }

    // Only a successful evaluation reaches this point. Its text is parsed once and compared
    // against ±1e7 for both logs and for the result.
    const Real v = ParseNumber(evaluation.text);
    math.Add("Berhenti: percobaan pertama yang dapat dihitung memberi nilai limit.");
    if (v >= kInfinite) math.Add("  F(x + h) = 10^7 atau lebih: limitnya + tak hingga");
    if (v <= -kInfinite) math.Add("  F(x + h) = -10^7 atau kurang: limitnya - tak hingga");
    steps.Add("Hasil percobaan itu " + ReadingOf(evaluation.text));
    std::string result;
    // Example: v = 12345678 gives "+  TAK HINGGA ", while v = 2.5 gives 2.5 in "%10.4f" with the
    // user's separators.
    if (v >= kInfinite) {
      steps.Add("  10^7 atau lebih: \"+  TAK HINGGA \"");
      result = "+  TAK HINGGA ";
    } else if (v <= -kInfinite) {
      steps.Add("  -10^7 atau kurang: \"-  TAK HINGGA \"");
      result = "-  TAK HINGGA ";
    } else {
      steps.Add("  ditulis dengan 4 desimal (format %10.4f)");
      result = FormatDisplay("%10.4f", v, separators);
    }
    steps.Add(ResultLine("Nilai limit F(x)", result));
    math.Add(ResultLine("Nilai limit F(x)", result));
    // Only this path sets edhasil1; the paths that end with a message add no text for it.
    outcome.texts.emplace_back("edhasil1", std::move(result));
  });
}

TFORMLIMIT::TFORMLIMIT() : Form(QStringLiteral("FORMLIMIT"), QStringLiteral("LIMIT")) {
  EDFUNGSI = MakeEdit(QStringLiteral("EDFUNGSI"));
  SetUpFormulaField(EDFUNGSI);
  EDFUNGSI->setMinimumWidth(360);

  EDX = MakeEdit(QStringLiteral("EDX"));
  // EDX is forced to lower case and limited to 10 characters.
  EDX->setForceLowerCase(true);
  EDX->setMaxLength(10);

  edhasil1 = MakeEdit(QStringLiteral("edhasil1"));
  edhasil1->setReadOnly(true);
  edhasil1->setFixedPitch();

  QPushButton* JALANKAN =
      MakeButton(QStringLiteral("JALANKAN"), QStringLiteral("OK"), [this] { JALANKANClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { CloseScreen(); });

  auto* title = MakeTitle(QStringLiteral("LIMIT SUATU FUNGSI "));

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("Limit  F(x)"), this), 0, 0);
  fields->addWidget(EDFUNGSI, 0, 1, 1, 2);
  fields->addWidget(new QLabel(QStringLiteral("x  --->"), this), 1, 0);
  fields->addWidget(EDX, 1, 1);
  fields->addWidget(new QLabel(QStringLiteral("Nilai limit F(x)"), this), 2, 0);
  fields->addWidget(edhasil1, 2, 1);
  fields->setColumnStretch(2, 1);

  LayOutFormulaPage(
      *this, title, fields,
      {ButtonRow({JALANKAN, BTSELESAI}),
       new QLabel(
           QStringLiteral("Mengenai simbol operator dan fungsi silakan lihat pada menu umum,kalkulator"),
           this)});

  // Enter in EDFUNGSI moves the focus to EDX.
  SetEnterChain({{EDFUNGSI, EDX}});
  SetTabOrder({EDFUNGSI, EDX, JALANKAN, BTSELESAI, edhasil1});
  AddToReport({ReportEntry::Value("F(x)", "EDFUNGSI"), ReportEntry::Value("x menuju", "EDX"),
               ReportEntry::Value("Nilai limit F(x)", "edhasil1")});
}

void TFORMLIMIT::JALANKANClick() {
  // The field texts and separators are read before the background run starts and are passed to
  // LimitValue.
  ApplyInBackground(*this, LimitValue, ReadFields(*this, {"EDFUNGSI", "EDX"}), UserSeparators());
}

}  // namespace matematika
