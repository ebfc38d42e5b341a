/*
 * Builds a practice round from recorded mistakes, in their order, stopping at kMistakesRoundSize
 * problems. For each mistake it first regenerates the round its code stands for and takes the
 * problem with the same text. Failing that, it makes a five-problem round of the mistake's topic
 * and level and takes its first problem; that round's seed is drawn from a SplitMix64 seeded by
 * `seed`. Each taken problem's code is appended to `codes` in the same step, so problems and codes
 * stay index-aligned.
 */
#include "app/history/mistakes_round.h"

#include "practice/code.h"
#include "practice/random.h"
#include "practice/round.h"

namespace matematika {

namespace {

// Tries every topic and matches the exact name; an unknown name gives none. LevelNamed below does
// the same for levels.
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

// A code that does not decode, or a round with no problem of exactly this text, gives none.
std::optional<practice::Problem> ProblemOfCode(const QString& code, const QString& text) {
  const auto settings = practice::DecodeCode(code.toStdString());
  if (!settings) return std::nullopt;
  const std::string wanted = text.toStdString();
  for (practice::Problem& p : practice::GenerateRound(*settings)) {
    if (p.text == wanted) return std::move(p);
  }
  return std::nullopt;
}

GivenRound MistakesRound(const std::vector<MistakeToPractise>& mistakes, std::uint64_t seed) {
  GivenRound round;
  practice::SplitMix64 random(seed);
  for (const MistakeToPractise& m : mistakes) {
    if (static_cast<int>(round.problems.size()) >= kMistakesRoundSize) break;
    if (auto same = ProblemOfCode(m.code, m.problem)) {
      round.problems.push_back(std::move(*same));
      round.codes << m.code;
      continue;
    }
    const auto topic = TopicNamed(m.topic);
    const auto level = LevelNamed(m.level);
    // A mistake with an unknown topic or level adds neither a problem nor a code.
    if (!topic || !level) continue;
    practice::RoundSettings settings;
    settings.topics = {*topic};
    settings.level = *level;
    settings.count = 5;
    // Seeds are drawn only for fallbacks, so each one depends on how many earlier mistakes fell
    // back.
    settings.seed = random.Pick(practice::kSeedCount);
    round.problems.push_back(practice::GenerateRound(settings).front());
    // The code recorded is that of the fallback round, from whose settings the problem can be made
    // again.
    round.codes << QString::fromStdString(practice::EncodeCode(settings));
  }
  return round;
}

}  // namespace matematika
