// The parallel sample sum run many times on 2, 3, 4 and 8 threads, with
// cancels and faults at random samples: every run ends, and every run that
// is not cancelled gives what one thread gives, bit for bit. A lost wake-up
// between the summing thread and its helpers shows as a hang, which the test
// programs' watchdog turns into a failure with every thread's stack.
//
// The second test pauses each thread where it is about to wait, so that a
// gap between looking and waiting, only a few instructions wide in a normal
// run, is hit within a few runs.
//
// MATEMATIKA_STRESS_RUNS sets the runs per thread count (default 150; CI's
// ThreadSanitizer stage and a soak take more).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/checked_arithmetic.h"
#include "engine/sample_sum.h"

namespace matematika {
namespace {

int StressRuns() {
  const char* text = std::getenv("MATEMATIKA_STRESS_RUNS");
  const long runs = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
  return runs > 0 ? static_cast<int>(runs) : 150;
}

// A run's outcome as text: the sum bit for bit, the message, the fault.
std::string Outcome(int threads, const std::string& upper, const std::string& formula,
                    std::int64_t cancelAt) {
  RunControl control;
  std::int64_t count = 0;
  try {
    const SampleSumOutcome o = SampleSumOnThreads(
        threads, "0", upper, formula, SumMode::Signed,
        [&](std::string_view, double) {
          if (count++ == cancelAt) control.Cancel();
        },
        &control);
    if (o.cancelled) return "cancelled";
    char sum[40];
    std::snprintf(sum, sizeof sum, "%a", o.sum);
    return (o.stopped ? "stop " + o.message : std::string("sum ") + sum) + " after " +
           std::to_string(o.samples);
  } catch (const ArithmeticFault& fault) {
    return std::string("fault ") + fault.what();
  }
}

// A random case: one to seven blocks of samples, a formula that faults at a
// random sample (a division by zero where x meets c) or stops there (a
// negative base), and perhaps a cancel at a random sample.
struct Case {
  std::string upper;
  std::string formula;
  std::int64_t cancelAt = -1;
};

Case RandomCase(std::mt19937& random) {
  Case c;
  const int thousandths = 300 + static_cast<int>(random() % 6800);
  c.upper = std::to_string(thousandths / 1000) + "." + std::to_string(1000 + thousandths % 1000).substr(1);
  const int at = static_cast<int>(random() % static_cast<unsigned>(thousandths + 200));
  const std::string atText = std::to_string(at / 1000) + "." + std::to_string(1000 + at % 1000).substr(1);
  switch (random() % 4) {
    case 0:
      c.formula = "x*x-3";
      break;
    case 1:
      c.formula = "1/(x-" + atText + ")";
      break;
    case 2:
      c.formula = "(x-" + atText + ")^2";
      break;
    default:
      c.formula = "sin(x)+x";
      break;
  }
  if (random() % 3 == 0)
    c.cancelAt = static_cast<std::int64_t>(random() % static_cast<unsigned>(thousandths + 1));
  return c;
}

// A cancel takes effect at the end of the block being summed, whatever the
// other threads did meanwhile, so even a cancelled run is the one-thread run.
void RunMany(int runsPerThreadCount, unsigned seed) {
  std::mt19937 random(seed);
  for (int threads : {2, 3, 4, 8}) {
    for (int run = 0; run < runsPerThreadCount; ++run) {
      const Case c = RandomCase(random);
      ASSERT_EQ(Outcome(threads, c.upper, c.formula, c.cancelAt), Outcome(1, c.upper, c.formula, c.cancelAt))
          << c.formula << " to " << c.upper << ", cancel at " << c.cancelAt << ", on " << threads
          << " threads, run " << run;
    }
  }
}

TEST(SampleSumStress, ManyRunsWithCancelsAndFaultsEndAsOneThreadsRun) { RunMany(StressRuns(), 7); }

// Up to 200 µs, at random, wherever a thread is about to wait.
void PauseAtRandom() {
  thread_local std::minstd_rand random(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  std::this_thread::sleep_for(std::chrono::microseconds(random() % 200));
}

TEST(SampleSumStress, PausesBeforeEveryWaitLoseNoWakeUp) {
  SetSampleWaitHook(&PauseAtRandom);
  RunMany(std::max(StressRuns() / 3, 20), 11);
  SetSampleWaitHook(nullptr);
}

}  // namespace
}  // namespace matematika
