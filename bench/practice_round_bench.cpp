// A whole practice round of 20 problems: every problem generated with its
// exact answers and worked solution, as the window does when a round starts
// and as the teacher's key does for a code. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include "practice/round.h"

namespace {

using namespace matematika::practice;

void BM_RoundOfTwentyEveryTopic(benchmark::State& state) {
  RoundSettings settings;
  for (int t = 0; t < kTopicCount; ++t) settings.topics.push_back(static_cast<Topic>(t));
  settings.level = static_cast<Level>(state.range(0));
  settings.count = 20;
  int seed = 0;
  for (auto _ : state) {
    settings.seed = seed++ % kSeedCount;
    auto round = GenerateRound(settings);
    benchmark::DoNotOptimize(round);
  }
}
BENCHMARK(BM_RoundOfTwentyEveryTopic)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
