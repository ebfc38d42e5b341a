#include "practice/round.h"

#include "practice/generators.h"
#include "practice/random.h"

namespace matematika::practice {

std::vector<Problem> GenerateRound(const RoundSettings& settings) {
  std::vector<Problem> problems;
  if (settings.topics.empty()) return problems;
  // Every version draws the problems alike; version 2 asks the conics'
  // vertices and centre too (the generators take the version for that).
  const std::uint64_t base =
      SplitMix64(static_cast<std::uint64_t>(settings.seed) << 32 |
                 static_cast<std::uint64_t>(settings.level) << 8 | static_cast<std::uint64_t>(settings.count))
          .Next();
  for (int k = 0; k < settings.count; ++k) {
    const Topic topic = settings.topics[static_cast<size_t>(k) % settings.topics.size()];
    SplitMix64 stream(base ^ (static_cast<std::uint64_t>(k + 1) * 0x9e3779b97f4a7c15ULL) ^
                      static_cast<std::uint64_t>(topic) << 56);
    problems.push_back(GenerateProblem(topic, settings.level, stream, settings.version));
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
