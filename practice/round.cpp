#include "practice/round.h"

#include <algorithm>

#include "practice/generators.h"
#include "practice/random.h"

namespace matematika::practice {

namespace {
// Draws of a problem before a repeat is let stand: the smallest topic and
// level offers far more problems than a round holds.
constexpr int kRedraws = 1000;
}  // namespace

std::vector<Problem> GenerateRound(const RoundSettings& settings) {
  std::vector<Problem> problems;
  if (settings.topics.empty()) return problems;
  // Every version draws the problems alike; version 2 asks the conics'
  // vertices and centre too, version 3 lists single data in a drawn order
  // (the generators take the version for that). From version 3 a problem
  // whose text came before in the round is drawn again from its stream.
  const std::uint64_t base =
      SplitMix64(static_cast<std::uint64_t>(settings.seed) << 32 |
                 static_cast<std::uint64_t>(settings.level) << 8 | static_cast<std::uint64_t>(settings.count))
          .Next();
  for (int k = 0; k < settings.count; ++k) {
    const Topic topic = settings.topics[static_cast<size_t>(k) % settings.topics.size()];
    SplitMix64 stream(base ^ (static_cast<std::uint64_t>(k + 1) * 0x9e3779b97f4a7c15ULL) ^
                      static_cast<std::uint64_t>(topic) << 56);
    Problem p = GenerateProblem(topic, settings.level, stream, settings.version);
    const auto seen = [&problems](const Problem& q) {
      return std::any_of(problems.begin(), problems.end(),
                         [&q](const Problem& o) { return o.text == q.text; });
    };
    for (int again = 0; settings.version >= 3 && again < kRedraws && seen(p); ++again)
      p = GenerateProblem(topic, settings.level, stream, settings.version);
    problems.push_back(std::move(p));
  }
  return problems;
}

std::vector<std::string> RightAnswerTexts(const Problem& problem) {
  if (problem.noneIsRight) return {"TIDAK ADA"};
  std::vector<std::string> texts;
  for (const Quantity& q : problem.quantities) texts.push_back(q.answer ? SurdText(*q.answer) : "");
  return texts;
}

}  // namespace matematika::practice
