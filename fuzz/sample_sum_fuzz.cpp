// Feeds arbitrary bounds and formulas to the area and integral screens'
// summation, in both its modes. An input is the lower bound, a newline, the
// upper bound, a newline and the formula. Every run must end, without a crash
// or a sanitizer report, and the summation on one thread and on every core
// must give the same outcome: the same sum to the bit from as many samples,
// or the same message or fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/checked_arithmetic.h"
#include "engine/number_text.h"
#include "engine/sample_sum.h"
#include "engine/text_ops.h"

namespace {

using namespace matematika;

// The formula field keeps 300 characters; the bounds are typed freely, and
// the lower one goes into the first sample as typed.
constexpr std::size_t kMaxFormula = 300;
constexpr std::size_t kMaxBound = 64;
// Sums of more samples than this take too long for a fuzzing run; those
// beyond the summation's own limit are refused at once and still run.
constexpr double kMaxFuzzedSamples = 2000;

// The number of samples from the bounds as the summation reads them, or
// nothing when reading a bound faults (the summation reports that itself).
bool TooManyToFuzz(std::string_view lower, std::string_view upper) {
  try {
    const double a = ToDouble(ParseNumber(ReplacePi(lower)));
    const double b = ToDouble(ParseNumber(ReplacePi(upper)));
    const double samples = (b - a) / 0.001;
    return samples > kMaxFuzzedSamples && samples <= 2.0 * double(kMaxSamples);
  } catch (const ArithmeticFault&) {
    return false;
  }
}

// The outcome as one comparable text.
std::string Outcome(int threads, std::string_view lower, std::string_view upper, std::string_view formula,
                    SumMode mode) {
  try {
    const SampleSumOutcome o = threads == 0 ? SampleSum(lower, upper, formula, mode)
                                            : SampleSumOnThreads(threads, lower, upper, formula, mode);
    if (o.stopped) return "message: " + o.message;
    std::uint64_t bits;
    std::memcpy(&bits, &o.sum, sizeof bits);
    return "sum " + std::to_string(bits) + " of " + std::to_string(o.samples);
  } catch (const ArithmeticFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t first = input.find('\n');
  if (first == std::string_view::npos) return 0;
  const std::size_t second = input.find('\n', first + 1);
  if (second == std::string_view::npos) return 0;
  const std::string_view lower = input.substr(0, first);
  const std::string_view upper = input.substr(first + 1, second - first - 1);
  const std::string_view formula = input.substr(second + 1);
  if (lower.size() > kMaxBound || upper.size() > kMaxBound || formula.size() > kMaxFormula) return 0;
  if (TooManyToFuzz(lower, upper)) return 0;

  for (const SumMode mode : {SumMode::Absolute, SumMode::Signed}) {
    const std::string one = Outcome(1, lower, upper, formula, mode);
    const std::string every = Outcome(0, lower, upper, formula, mode);
    if (one != every) {
      std::fprintf(stderr, "one thread and every core differ\n one:   %s\n every: %s\n", one.c_str(),
                   every.c_str());
      std::abort();
    }
  }
  return 0;
}
