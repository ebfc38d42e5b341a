#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "practice/exact.h"

// One practice problem: its text, the quantities asked for with their exact
// answers, the worked solution and the inputs of the matching screen.
namespace matematika::practice {

enum class Topic {
  FunctionValue,  // nilai fungsi
  Limit,
  Tangent,       // turunan dan garis singgung
  Integral,      // integral tertentu
  Area,          // luas daerah
  Quadratic,     // persamaan kuadrat
  Crossing,      // titik potong dua fungsi
  LinearSystem,  // sistem persamaan linear
  Matrix,
  Conic,  // irisan kerucut
  Statistics,
};
inline constexpr int kTopicCount = 11;

enum class Level { Easy, Medium, Hard };  // MUDAH, SEDANG, SULIT
inline constexpr int kLevelCount = 3;

// "NILAI FUNGSI", ... and "MUDAH", ... as the window shows them.
const char* TopicName(Topic topic);
const char* LevelName(Level level);

// One field the pupil fills: its label as the screens write it ("X1  =")
// and its exact answer (none when the right answer is "TIDAK ADA").
struct Quantity {
  std::string label;
  std::optional<Surd> answer;
};

// Fields [first, first + items·width) form `items` tuples of `width` fields
// whose order does not matter (the two roots; the crossing points as x, y).
struct UnorderedGroup {
  int first = 0;
  int items = 0;
  int width = 1;
};

// A line of the worked solution.
struct SolutionLine {
  enum class Kind {
    Text,    // a sentence
    Math,    // a line of working, shown as formula (aligned)
    Result,  // a result, shown emphasised
    Note,    // what the matching screen shows differently
  };
  Kind kind = Kind::Text;
  std::string text;
};

// The matching screen with the problem's inputs: fields typed in order, then
// the button pressed. An empty screen class: no screen takes this problem.
struct ScreenInputs {
  std::string screenClass;
  std::string menuCommand;
  std::vector<std::pair<std::string, std::string>> fields;
  std::string button;
};

struct Problem {
  Topic topic = Topic::FunctionValue;
  Level level = Level::Easy;
  std::string text;  // the statement, several lines separated by '\n'
  std::vector<Quantity> quantities;
  std::vector<UnorderedGroup> unordered;
  // The button "TIDAK ADA" is the right answer (no real root, no unique
  // solution, no inverse, no crossing point).
  bool noneIsRight = false;
  // The button "TIDAK ADA" makes sense for this kind of problem.
  bool noneOffered = false;
  std::vector<SolutionLine> solution;
  ScreenInputs screen;
};

}  // namespace matematika::practice
