/*
 * Rebuilds past problems from their recorded practice codes to form a round of mistakes.
 * ProblemOfCode decodes a code, generates that code's whole round again and picks one problem from
 * it. MistakesRound walks the mistakes in the order given and takes each problem made again this
 * way. Where that fails, it draws a new problem of the same topic and level. Each problem keeps a
 * code and place under which it can be made again.
 */
#include "practice_app/mistakes_round.h"

#include "practice/code.h"
#include "practice/random.h"
#include "practice/round.h"

namespace matematika {

namespace {

// Matches the name against each topic's name in index order. An unknown name gives nothing, and
// MistakesRound then skips that mistake.
std::optional<practice::Topic> TopicNamed(const QString& name) {
  for (int t = 0; t < practice::kTopicCount; ++t) {
    const auto topic = static_cast<practice::Topic>(t);
    if (name == QLatin1String(practice::TopicName(topic))) return topic;
  }
  return std::nullopt;
}

std::optional<practice::Level> LevelNamed(const QString& name) {
  for (int l = 0; l < practice::kLevelCount; ++l) {
    const auto level = static_cast<practice::Level>(l);
    if (name == QLatin1String(practice::LevelName(level))) return level;
  }
  return std::nullopt;
}

}  // namespace

std::optional<practice::Problem> ProblemOfCode(const QString& code, const QString& text,
                                               std::optional<int> place, int* foundAt) {
  const auto settings = practice::DecodeCode(code.toStdString());
  if (!settings) return std::nullopt;
  const std::string wanted = text.toStdString();
  std::vector<practice::Problem> round = practice::GenerateRound(*settings);
  // By identity where the history knows the place; the text only confirms it.
  if (place && *place >= 0 && *place < static_cast<int>(round.size()) &&
      round[static_cast<size_t>(*place)].text == wanted) {
    if (foundAt) *foundAt = *place;
    return std::move(round[static_cast<size_t>(*place)]);
  }
  // Without a usable place, the first problem of that text wins, so duplicate texts resolve to the
  // earliest place.
  for (size_t i = 0; i < round.size(); ++i) {
    if (round[i].text != wanted) continue;
    if (foundAt) *foundAt = static_cast<int>(i);
    return std::move(round[i]);
  }
  return std::nullopt;
}

GivenRound MistakesRound(const std::vector<MistakeToPractise>& mistakes, std::uint64_t seed) {
  GivenRound round;
  practice::SplitMix64 random(seed);
  for (const MistakeToPractise& m : mistakes) {
    // Mistakes beyond the cap are dropped, not queued.
    if (static_cast<int>(round.problems.size()) >= kMistakesRoundSize) break;
    int place = 0;
    if (auto same = ProblemOfCode(m.code, m.problem, m.place, &place)) {
      round.problems.push_back(std::move(*same));
      round.codes << m.code;
      round.places << place;
      continue;
    }
    const auto topic = TopicNamed(m.topic);
    const auto level = LevelNamed(m.level);
    // Unknown names add no problem, so the round may hold fewer problems than the mistakes given.
    if (!topic || !level) continue;
    practice::RoundSettings settings;
    settings.topics = {*topic};
    settings.level = *level;
    settings.count = 5;
    // Each replacement takes the next seed from the one generator, so two replacements differ.
    settings.seed = random.Pick(practice::kSeedCount);
    // Only the first of the generated problems is kept, which is why its place is recorded as 0.
    round.problems.push_back(practice::GenerateRound(settings).front());
    round.codes << QString::fromStdString(practice::EncodeCode(settings));
    round.places << 0;
  }
  return round;
}

}  // namespace matematika
