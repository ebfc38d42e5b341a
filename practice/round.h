#pragma once

#include <string>
#include <vector>

#include "practice/code.h"
#include "practice/problem.h"

// A practice round: its problems from its code, and the record of every
// answer given, kept in a shape a store can write row by row.
namespace matematika::practice {

// The problems of a round, in order: the topics in turn, each problem drawn
// from its own stream of the round's seed.
std::vector<Problem> GenerateRound(const RoundSettings& settings);

// How one check of a problem went.
struct AnswerRecord {
  std::string code;
  int problem = 0;  // 0-based within the round
  Topic topic = Topic::FunctionValue;
  Level level = Level::Easy;
  std::string problemText;
  std::vector<std::string> answers;       // as typed, one per field; {"TIDAK ADA"} for the button
  std::vector<std::string> rightAnswers;  // one per field; {"TIDAK ADA"}
  bool right = false;
  int attempt = 1;     // 1 or 2
  double seconds = 0;  // from the problem's first showing to this check
};

// "TIDAK ADA", or the exact answers as the solution writes them.
std::vector<std::string> RightAnswerTexts(const Problem& problem);

}  // namespace matematika::practice
