#include "engine/evaluation_precision.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/sample_sum.h"

namespace matematika {
namespace {

// The x87 control word at the start of a thread under the Microsoft x64 ABI:
// 53-bit precision, rounding to nearest, every exception masked.
constexpr std::uint16_t kWindowsStart = 0x027F;

bool ExtendedToNearest(std::uint16_t word) { return (word & kPrecisionAndRounding) == kExtendedToNearest; }

// Puts the calling thread's control word back when a test ends.
class KeepControlWord {
 public:
  KeepControlWord() : word_(X87ControlWord()) {}
  ~KeepControlWord() { SetX87ControlWord(word_); }
  KeepControlWord(const KeepControlWord&) = delete;
  KeepControlWord& operator=(const KeepControlWord&) = delete;

 private:
  std::uint16_t word_;
};

std::string CalculatorText(const char* formula, const char* x) {
  return EvaluateFormula(formula, x, AngleUnit::Radian, CalculatorSettings()).text;
}

class EvaluationPrecision : public ::testing::Test {
 protected:
  void SetUp() override {
    if (X87ControlWord() == 0) GTEST_SKIP() << "no x87 unit";
  }
  KeepControlWord keep;
};

// Whatever precision and rounding a thread starts with, they become 64 bits
// and to nearest; the other fields stay as they were.
TEST_F(EvaluationPrecision, SetsExtendedToNearestWhateverTheStart) {
  for (const std::uint16_t start : {kWindowsStart, std::uint16_t{0x007F}, std::uint16_t{0x0A7F},
                                    std::uint16_t{0x0F7F}, std::uint16_t{0x037F}, std::uint16_t{0x0B7F}}) {
    SetX87ControlWord(start);
    SetEvaluationPrecision();
    EXPECT_EQ(X87ControlWord(), (start & 0xF0FF) | kExtendedToNearest) << std::hex << start;
  }
}

// A thread started at 53 bits, as Windows starts them, evaluates as the
// engine does at 64 bits; left at 53 bits, a division's digits change.
TEST_F(EvaluationPrecision, AnEvaluatingThreadStartedAtDoublePrecisionGivesTheSameDigits) {
  SetEvaluationPrecision();
  const std::string extended = CalculatorText("x/3", "1");
  SetX87ControlWord(kWindowsStart);
  EXPECT_NE(CalculatorText("x/3", "1"), extended) << "53-bit precision should change the digits";

  std::uint16_t word = 0;
  std::string text;
  StartEvaluatingThread([&] {
    word = X87ControlWord();
    text = CalculatorText("x/3", "1");
  }).join();
  EXPECT_TRUE(ExtendedToNearest(word)) << std::hex << word;
  EXPECT_EQ(text, extended);
}

std::mutex probedMutex;
std::vector<std::uint16_t> probed;

// The sample sum's helpers, started from a thread at 53 bits, run at 64.
TEST_F(EvaluationPrecision, SampleSumHelpersRunAtExtendedPrecision) {
  probed.clear();
  SetEvaluatingThreadProbe([] {
    const std::lock_guard lock(probedMutex);
    probed.push_back(X87ControlWord());
  });
  SetX87ControlWord(kWindowsStart);
  // 10,001 samples: ten blocks, enough for three helpers.
  SampleSumOnThreads(4, "0", "10", "x", SumMode::Signed);
  SetEvaluatingThreadProbe(nullptr);

  ASSERT_EQ(probed.size(), 3u);
  for (const std::uint16_t word : probed) EXPECT_TRUE(ExtendedToNearest(word)) << std::hex << word;
}

}  // namespace
}  // namespace matematika
