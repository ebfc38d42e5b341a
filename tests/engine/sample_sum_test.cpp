#include "engine/sample_sum.h"

#include <gtest/gtest.h>

#ifdef _WIN32
// clang-format off
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <tlhelp32.h>
// clang-format on
#endif

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "engine/real.h"

namespace matematika {
namespace {

struct Sample {
  std::string xText;
  double value;
};

std::vector<Sample> Samples(std::string_view lower, std::string_view upper, std::string_view formula) {
  std::vector<Sample> samples;
  SampleSum(lower, upper, formula, SumMode::Signed, [&](std::string_view xText, double value) {
    samples.push_back({std::string(xText), value});
  });
  return samples;
}

// The sample points grow by rounded additions, so where the last one falls
// depends on the rounding.
TEST(SampleSum, SampleCounts) {
  struct Case {
    const char* lower;
    const char* upper;
    std::int64_t samples;
  } cases[] = {
      {"0", "1", 1000},   // the thousandth step gives 1.0000000000000007
      {"0", "2", 2001},   // the two-thousandth gives 1.9999999999998905
      {"1", "0", 1},      // reversed bounds: the lower bound alone
      {"5", "5", 1},      // a bound of its own
      {"", "", 1},        // empty bounds read as 0
      {"0", "pi", 3142},  // up to 3.141
  };
  for (const auto& c : cases) {
    const SampleSumOutcome outcome = SampleSum(c.lower, c.upper, "1", SumMode::Absolute);
    EXPECT_FALSE(outcome.stopped) << c.lower << " .. " << c.upper;
    EXPECT_EQ(outcome.samples, c.samples) << c.lower << " .. " << c.upper;
  }
}

TEST(SampleSum, XTextsAfterTheFirstHaveTenDecimals) {
  const auto fromZero = Samples("0", "1", "x");
  ASSERT_EQ(fromZero.size(), 1000u);
  EXPECT_EQ(fromZero[0].xText, "0");
  EXPECT_EQ(fromZero[1].xText, "0.0010000000");
  EXPECT_EQ(fromZero[999].xText, "0.9990000000");
  EXPECT_DOUBLE_EQ(fromZero[999].value, 0.999);

  EXPECT_EQ(Samples("-1", "-0.9985", "x")[1].xText, "-0.9990000000");
  EXPECT_EQ(Samples("pi", "0", "x")[0].xText, "3.141592653589793");
}

// The lower bound's text reaches the first sample as typed, while the sample
// point counts it as ParseNumber reads it: «1/2» is 0.5 in the formula and 1
// as a point.
TEST(SampleSum, LowerBoundTextIsSubstitutedAsTyped) {
  const auto samples = Samples("1/2", "1.0015", "x");
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0].xText, "1/2");
  EXPECT_DOUBLE_EQ(samples[0].value, 0.5);
  EXPECT_EQ(samples[1].xText, "1.0010000000");
}

TEST(SampleSum, AbsoluteAndSignedSums) {
  struct Case {
    const char* lower;
    const char* upper;
    const char* formula;
    double absolute;
    double signedSum;
  } cases[] = {
      {"0", "1", "1", 1.001, 1.001},
      {"0", "2", "x", 2.002, 2.002},
      {"0", "1", "x*x", 0.3338335, 0.3338335},
      {"0", "1", "x-0.5", 0.251, 0.0005},
      {"0", "1", "-1", 1.001, -0.999},
      {"2", "1", "-x", 0.003, -0.001},  // one sample: 0.001 × f(lower) + 0.001
      {"-1", "1", "x*x", 0.667667, 0.667667},
      {"0", "1", "(x)^2", 0.3338335, 0.3338335},  // the zero group becomes 10^-12
      {"0", "1", "", 0.001, 0.001},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SampleSum(c.lower, c.upper, c.formula, SumMode::Absolute).sum, c.absolute, 1e-6)
        << c.formula << " from " << c.lower;
    EXPECT_NEAR(SampleSum(c.lower, c.upper, c.formula, SumMode::Signed).sum, c.signedSum, 1e-6)
        << c.formula << " from " << c.lower;
  }
}

TEST(SampleSum, EvaluatorStopsAndFaultsEndTheRun) {
  const SampleSumOutcome negativeBase = SampleSum("-1", "1", "x^2", SumMode::Absolute);
  EXPECT_TRUE(negativeBase.stopped);
  EXPECT_EQ(negativeBase.message.rfind("Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r", 0), 0u);
  EXPECT_EQ(negativeBase.samples, 0);

  // A blank in front of the lower bound hides its sign from the first sample
  // only: the next x text starts with "-" and stops the run there.
  const SampleSumOutcome secondSample = SampleSum(" -1", "1", "x^2", SumMode::Absolute);
  EXPECT_TRUE(secondSample.stopped);
  EXPECT_EQ(secondSample.samples, 1);

  try {
    SampleSum("0", "1", "x^2", SumMode::Absolute);
    ADD_FAILURE() << "a zero base must fault";
  } catch (const ArithmeticFault& fault) {
    EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
  }
  try {
    SampleSum("0", "1e400", "1", SumMode::Absolute);
    ADD_FAILURE() << "a bound beyond the double range must fault";
  } catch (const ArithmeticFault& fault) {
    EXPECT_EQ(fault.kind(), FaultKind::Overflow);
  }
}

// Intervals needing more than ten million samples are refused before the
// formula is evaluated once: «1/0» would fault at the first sample.
TEST(SampleSum, LongIntervalsAreRefused) {
  const char* intervals[][2] = {
      {"0", "20000"},
      {"17592186044416", "17592186044417"},  // from 2^44 a step no longer moves the point
      {"-1e300", "1e300"},
      {"0", "10000.5"},  // counted point by point: 10,000,501 samples
  };
  for (const auto& interval : intervals) {
    const SampleSumOutcome outcome = SampleSum(interval[0], interval[1], "1/0", SumMode::Signed);
    EXPECT_TRUE(outcome.stopped) << interval[0];
    EXPECT_EQ(outcome.message, "INTERVAL TERLALU PANJANG  !!!");
    EXPECT_EQ(outcome.samples, 0);
  }
}

}  // namespace
}  // namespace matematika

namespace matematika {
namespace {

// What a run gives, as text, with the visited samples: sums compared bit for
// bit, faults by kind.
std::string RunOn(int threads, const std::string& lower, const std::string& upper, const std::string& formula,
                  SumMode mode) {
  std::string visited;
  std::string outcome;
  try {
    const SampleSumOutcome o =
        SampleSumOnThreads(threads, lower, upper, formula, mode, [&](std::string_view xText, double value) {
          visited += std::string(xText) + '=' + std::to_string(value) + ' ';
        });
    char sum[32];
    std::snprintf(sum, sizeof sum, "%a", o.sum);
    outcome = o.stopped ? "stop: " + o.message : std::string("sum: ") + sum;
    outcome += " after " + std::to_string(o.samples);
  } catch (const ArithmeticFault& fault) {
    outcome = std::string("fault: ") + fault.what();
  }
  return outcome + " | " + std::to_string(visited.size()) + " " +
         std::to_string(std::hash<std::string>{}(visited));
}

// The samples evaluated on several threads and summed in order give what one
// thread gives, also where a sample faults or stops part-way: the first
// failure in the samples' order ends the run.
TEST(SampleSum, ParallelIsTheSequentialRun) {
  static const char* const kFormulas[] = {
      "sin(x)*x^2+2*x-1", "x*x-3",         "1/(x-1.5)", "x^2", "ln(x)", "(x-1)^2",
      "tan(x)",           "x*1e300*1e300", "cot(x-2)",  "1/0", "2^x",   "",
  };
  std::mt19937 random(31);
  for (int i = 0; i < 40; ++i) {
    const double lower = static_cast<int>(random() % 8000) / 1000.0 - 4;
    const double length = static_cast<int>(random() % 6000) / 1000.0;
    char lowerText[32];
    char upperText[32];
    std::snprintf(lowerText, sizeof lowerText, "%.3f", lower);
    std::snprintf(upperText, sizeof upperText, "%.4f", lower + length);
    const std::string formula = kFormulas[random() % std::size(kFormulas)];
    const SumMode mode = random() % 2 ? SumMode::Absolute : SumMode::Signed;
    const std::string sequential = RunOn(1, lowerText, upperText, formula, mode);
    for (int threads : {2, 3, 8}) {
      EXPECT_EQ(RunOn(threads, lowerText, upperText, formula, mode), sequential)
          << formula << " from " << lowerText << " to " << upperText << " on " << threads << " threads";
    }
  }
}

// The threads of this process.
int ThreadCount() {
#ifdef _WIN32
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  int count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
#else
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                        std::filesystem::directory_iterator()));
#endif
}

TEST(SampleSum, ControlCountsAndCancels) {
  RunControl control;
  const SampleSumOutcome whole = SampleSum("0", "10", "x*x", SumMode::Signed, {}, &control);
  EXPECT_EQ(control.total.load(), whole.samples);
  EXPECT_EQ(control.done.load(), whole.samples);

  // Cancelled from the visitor, which runs on the calling thread in the
  // samples' order: no sum, no message, and no thread left behind.
  const int threadsBefore = ThreadCount();
  for (std::int64_t at : {0, 1, 5000, 10000}) {
    RunControl cancelling;
    std::int64_t visited = 0;
    const SampleSumOutcome o = SampleSum(
        "0", "10", "x*x", SumMode::Signed,
        [&](std::string_view, double) {
          if (visited++ == at) cancelling.Cancel();
        },
        &cancelling);
    EXPECT_TRUE(o.cancelled) << at;
    EXPECT_FALSE(o.stopped);
    EXPECT_EQ(o.sum, 0);
    EXPECT_EQ(ThreadCount(), threadsBefore);
  }

  RunControl early;
  early.Cancel();
  EXPECT_TRUE(SampleSum("0", "10000", "1/0", SumMode::Signed, {}, &early).cancelled);
}

}  // namespace
}  // namespace matematika
