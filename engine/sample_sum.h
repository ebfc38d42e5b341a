#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_control.h"

// The summation behind the area and definite-integral screens: the formula is
// evaluated every 0.001 from the lower bound while the sample point does not
// exceed the upper bound, 0.001 × f is added per sample, and 0.001 once more
// at the end. Sample points and sums are held as doubles; the step is the
// extended value nearest to 0.001.
namespace matematika {

enum class SumMode {
  Absolute,  // the area screen: |0.001 × f| per sample
  Signed     // the integral screen: 0.001 × f with its sign
};

// Intervals that need more samples are refused before anything is evaluated;
// from 2^44 on a step of 0.001 no longer moves a double, so without a bound
// the sampling would never end.
inline constexpr std::int64_t kMaxSamples = 10'000'000;
inline constexpr const char* kIntervalTooLongMessage = "INTERVAL TERLALU PANJANG  !!!";

struct SampleSumOutcome {
  bool stopped = false;  // a message box is due: the evaluator's, or the refusal
  std::string message;
  double sum = 0;
  std::int64_t samples = 0;  // formula evaluations that completed
  bool cancelled = false;    // the control ended the run: no sum, no message
};

// Called for every sample, in their order, with its x text and its value as
// a double.
using SampleVisitor = std::function<void(std::string_view xText, double value)>;

// What the worked steps show of a run, kept as the summing goes and bounded
// whatever the number of samples: the first and the last few samples with
// their x texts and values, the sum of the samples' terms before the final
// 0.001, and the sample that ended the run early.
struct SampleTrace {
  static constexpr std::size_t kKept = 5;
  struct Sample {
    std::int64_t index = 0;  // 0 for the first sample
    std::string xText;
    double value = 0;
  };
  std::vector<Sample> first;  // at most kKept
  std::vector<Sample> last;   // at most kKept, the last ones not among `first`
  double termsSum = 0;
  // The sample at which a message or a fault ended the run (no value).
  std::optional<Sample> ended;
};

// Throws ArithmeticFault for a fault in a bound or in any sample; the run
// ends at the first sample that faults or stops, in the samples' order.
// The samples are evaluated on every core and summed strictly in their
// order, so the sum is the one a single thread makes, bit for bit.
//
// With a control: `total` becomes the number of samples once they are
// counted and `done` follows the samples summed; a cancel ends the run
// (counting included) within a few samples, with `cancelled` set. No thread
// of the run is left when it returns, whatever the outcome.
//
// With a trace, what the worked steps show of the run is kept in it, also
// when a fault ends the run.
SampleSumOutcome SampleSum(std::string_view lower, std::string_view upper, std::string_view formula,
                           SumMode mode, const SampleVisitor& visit = {}, RunControl* control = nullptr,
                           SampleTrace* trace = nullptr);

// The threads SampleSum uses: one a core, or MATEMATIKA_SUM_THREADS (1 to
// 64) where it is set, so that a soak can run the sums on more threads than
// its machine has cores.
int SampleSumThreads();

// SampleSum on `threads` threads, the calling one included (1: all on the
// calling thread). The outcome is the same for every count.
SampleSumOutcome SampleSumOnThreads(int threads, std::string_view lower, std::string_view upper,
                                    std::string_view formula, SumMode mode, const SampleVisitor& visit = {},
                                    RunControl* control = nullptr, SampleTrace* trace = nullptr);

// For stress tests: `hook`, when set, is called by a thread of a run that
// found nothing to do and is about to wait (the summing thread for its next
// block, a helper for a free slot). A pause there widens every gap between
// looking and waiting, so a lost wake-up shows as a hang within seconds.
// Null (the default) calls nothing.
using SampleWaitHook = void (*)();
void SetSampleWaitHook(SampleWaitHook hook);

}  // namespace matematika
