// The worked steps of the rewriter: the same run with a recorder gives the
// same outcome as without, its steps read as the rewriting went, and the log
// that keeps them stays bounded.
#include "engine/formula_steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/step_log.h"
#include "engine/step_text.h"
#include "engine/x_reduction.h"

namespace matematika {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kOpen = "\xab";
const std::string kClose = "\xbb";
// Q wraps a text in the bytes the step texts put around quoted values, so the expectations match
// them byte for byte.
std::string Q(const std::string& text) { return kOpen + text + kClose; }

// Holds the parts of an Evaluation that the recording tests compare; the defaulted == compares all
// four fields.
struct Outcome {
  std::string text;
  bool stopped = false;
  std::string message;
  std::optional<FaultKind> fault;
  bool operator==(const Outcome&) const = default;
};

Outcome Of(const Evaluation& e) { return {e.text, e.stopped, e.message, e.fault}; }

// Recording changes nothing of the outcome, whatever the run ends with.
TEST(FormulaStepsTest, RecordingLeavesTheOutcomeAlone) {
  // The cases mix finished runs with ones that end in a fault or a stop, so every kind of ending
  // is compared with and without recording.
  const struct {
    const char *formula, *x;
  } cases[] = {
      {"x^2+3*x", "2"}, {"sin(x)/cos(x)", "0.5"}, {"(x)^2", "-2"},        {"1/x", "0"},
      {"ln(x)", "0"},   {"pi*x-pi", "1,5"},       {"2^x^2", "3"},         {"((x+1)", "1"},
      {"- -x*-2", "7"}, {"(0)^2+x", "1"},         {"abs(x-10)", "3e400"}, {"log(x) + cot(x)", "4"},
  };
  for (const auto* settings :
       {&CalculatorSettings(), &GraphSettings(), &LimitSettings(), &TangentSettings()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.formula) + " at " + c.x);
      StepLog log;
      FormulaSteps steps(&log);
      const Outcome plain = Of(RunFormula(c.formula, c.x, AngleUnit::Degree, *settings));
      const Outcome recorded = Of(RunFormula(c.formula, c.x, AngleUnit::Degree, *settings, nullptr, &steps));
      EXPECT_EQ(recorded, plain);
      // Every run, even one that stops or faults, must write at least one line.
      EXPECT_FALSE(log.empty());
      if (!plain.stopped && !plain.fault) {
        // Only a run that ends normally closes the log with its result line.
        EXPECT_EQ(log.Lines().back(), "Hasil rumus: " + plain.text);
      }
      // Without a log only the failing step is kept.
      FormulaSteps failureOnly(nullptr);
      EXPECT_EQ(Of(RunFormula(c.formula, c.x, AngleUnit::Degree, *settings, nullptr, &failureOnly)), plain);
      // failure() is empty exactly when the run neither stopped nor faulted, and it holds the same
      // text whether or not a log was kept.
      EXPECT_EQ(failureOnly.failure().empty(), !plain.stopped && !plain.fault);
      EXPECT_EQ(failureOnly.failure(), steps.failure());
    }
  }
}

TEST(FormulaStepsTest, StepsFollowTheRewriting) {
  StepLog log;
  FormulaSteps steps(&log);
  const Evaluation run =
      EvaluateFormulaWithSteps("2*x+1", "1,5", AngleUnit::Radian, CalculatorSettings(), &steps);
  const std::string text = log.Text();
  EXPECT_THAT(text, HasSubstr("Rumus diberi kurung: (2*x+1)"));
  EXPECT_THAT(text, HasSubstr("x diganti " + Q("1,5") + ": (2*1,5+1)"));
  EXPECT_THAT(text, HasSubstr("kali " + Q("2") + " * " + Q("1,5") + " = "));
  // A comma is no decimal point: "1,5" is read as 1, and the step text says so.
  EXPECT_THAT(text, HasSubstr("(" + Q("1,5") + " dibaca sebagai 1: gunakan titik desimal)"));
  EXPECT_THAT(text, HasSubstr("tambah "));
  // The last line repeats run.text, the same result the caller gets.
  EXPECT_EQ(log.Lines().back(), "Hasil rumus: " + run.text);
}

TEST(FormulaStepsTest, FaultsAndStopsNameTheirStep) {
  StepLog log;
  FormulaSteps steps(&log);
  const Evaluation fault = RunFormula("ln(x)", "0", AngleUnit::Radian, CalculatorSettings(), nullptr, &steps);
  ASSERT_TRUE(fault.fault);
  EXPECT_THAT(steps.failure(), HasSubstr("ln " + Q("0")));
  // The failing step is also the log's last line, marked with ": gagal, ".
  EXPECT_THAT(log.Lines().back(), HasSubstr(": gagal, "));

  // The same recorder is reused, and failure() must then equal the stop text alone, so the earlier
  // failure is not kept alongside it.
  const Evaluation stop = RunFormula("(x)^2", "-2", AngleUnit::Radian, CalculatorSettings(), nullptr, &steps);
  ASSERT_TRUE(stop.stopped);
  EXPECT_EQ(steps.failure(), "kelompok sebelum ^ bernilai negatif (-2)");
}

TEST(FormulaStepsTest, XReductionReportsItsProducts) {
  StepLog log;
  FormulaSteps steps(&log);
  const std::string x = PreEvaluateX("2*pi/4", 30, 20, &steps);
  // Recording must not change the reduced x text.
  EXPECT_EQ(x, PreEvaluateX("2*pi/4", 30, 20));
  const std::string text = log.Text();
  EXPECT_THAT(text, HasSubstr("pi diganti"));
  EXPECT_THAT(text, HasSubstr("kali " + Q("2") + " * "));
  EXPECT_THAT(text, HasSubstr("bagi "));
}

TEST(StepLogTest, KeepsTheFirstAndLastLinesAndCountsTheRest) {
  StepLog log(2, 3);
  // Keeping the first 2 and the last 3 of 10 lines gives 1 and 2, then one line for the 5 left
  // out, then 8, 9 and 10; written() still counts all 10.
  for (int i = 1; i <= 10; ++i) log.Add(std::to_string(i));
  EXPECT_EQ(log.written(), 10u);
  EXPECT_THAT(log.Lines(), ElementsAre("1", "2", LeftOutLine(5), "8", "9", "10"));

  StepLog few(2, 3);
  // Four lines fit within 2 + 3, so none are left out.
  for (int i = 1; i <= 4; ++i) few.Add(std::to_string(i));
  EXPECT_THAT(few.Lines(), ElementsAre("1", "2", "3", "4"));

  StepLog lines;
  // Both \r and \n end a line.
  lines.AddLines("a\rb\nc");
  EXPECT_THAT(lines.Lines(), ElementsAre("a", "b", "c"));
}

TEST(StepLogTest, LongLinesKeepTheirEnds) {
  StepLog log;
  // A 600-character line is cut in its middle: its first a and its last b stay, with a note of
  // what was left out, and the line stays within kMaxLineLength + 60.
  log.Add(std::string(300, 'a') + std::string(300, 'b'));
  const std::string line = log.Lines().front();
  EXPECT_LE(line.size(), StepLog::kMaxLineLength + 60);
  EXPECT_EQ(line.front(), 'a');
  EXPECT_EQ(line.back(), 'b');
  EXPECT_THAT(line, HasSubstr("karakter tidak ditampilkan"));
}

TEST(StepTextTest, ReadingsSayHowATextWasTaken) {
  const struct {
    const char* text;
    std::string reading;
  } cases[] = {
      {"3", Q("3") + " dibaca sebagai 3"},
      {"-2.5", Q("-2.5") + " dibaca sebagai -2.5"},
      {"1,5", Q("1,5") + " dibaca sebagai 1: gunakan titik desimal"},
      {"nan", Q("nan") + " dibaca sebagai 0: bukan bilangan"},
      {"", "(kosong) dibaca sebagai 0"},
      {"1e99999", Q("1e99999") + " dibaca sebagai tak hingga: eksponen di luar jangkauan"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadingOf(c.text), c.reading) << c.text;
  // A text read only in part names the first character that was not read.
  EXPECT_THAT(ReadingOf("12x4"), HasSubstr("terbaca hanya sampai sebelum " + Q("x")));
  EXPECT_THAT(ReadingOfDouble("1e400"), HasSubstr("di luar jangkauan bilangan double"));
}

}  // namespace
}  // namespace matematika
