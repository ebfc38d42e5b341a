#pragma once

#include <string>
#include <vector>

#include "practice/answer_reader.h"
#include "practice/problem.h"
#include "practice/round.h"

// A practice round being played: the rules of checking, the one retry,
// "TIDAK ADA", the solution seen, moving on and ending, the score and the
// records of every check. The practice window shows this and forwards the
// pupil's actions; nothing here knows of a widget. Times are seconds from the
// round's start, given by the caller.
namespace matematika::practice {

class RoundPlay {
 public:
  enum class State {
    Untouched,   // nothing checked yet
    WrongOnce,   // checked once and wrong: one more try
    Right,       // right at the first or the second try
    WrongTwice,  // wrong at both tries
    Revealed,    // the solution seen before it was decided: counts wrong
    Skipped,     // left without a check
  };

  struct ProblemPlay {
    State state = State::Untouched;
    int tries = 0;
    std::vector<std::string> answers;  // the last checked answers, as typed
    std::vector<Mark> marks;           // their marks
  };

  // What a check did.
  struct Outcome {
    enum class Kind {
      Ignored,     // the problem was decided already, or there is none
      Unreadable,  // a field could not be read: nothing counted
      Counted,     // a try counted and recorded
    };
    Kind kind = Kind::Ignored;
    int field = -1;      // Unreadable: the first field that could not be read
    std::string reason;  // Unreadable: why
    bool right = false;  // Counted
    bool retry = false;  // Counted: wrong at the first try, one more allowed
    std::vector<Mark> marks;
  };

  // What "BERIKUTNYA" did: checked the answers typed but not yet checked
  // (the round stays on the problem to show the marks), or moved on, or
  // ended the round after its last problem.
  struct Step {
    enum class Kind { Checked, Moved, Finished };
    Kind kind = Kind::Moved;
    Outcome check;  // Checked
  };

  RoundPlay() = default;
  // A round of `problems` recorded under `code`, its first problem shown at 0 s.
  RoundPlay(std::string code, std::vector<Problem> problems);

  const std::string& code() const { return code_; }
  const std::vector<Problem>& problems() const { return problems_; }
  int count() const { return static_cast<int>(problems_.size()); }
  // The problem in front, 0-based; -1 before a round and after its end.
  int current() const { return finished_ || problems_.empty() ? -1 : current_; }
  bool finished() const { return finished_; }
  bool started() const { return !problems_.empty(); }
  const ProblemPlay& play(int index) const { return plays_[static_cast<size_t>(index)]; }
  // The problem in front can take no more tries.
  bool decided() const;
  int score() const;
  // The round's length in seconds, fixed when it ends.
  double seconds() const { return seconds_; }
  // Every check recorded, in order.
  const std::vector<AnswerRecord>& records() const { return records_; }
  // The records added since the last call: the caller hands them on to the history.
  std::vector<AnswerRecord> TakeNewRecords();

  // "PERIKSA" with the fields' texts.
  Outcome Check(const std::vector<std::string>& typed, double now);
  // "TIDAK ADA".
  Outcome None(double now);
  // "PEMBAHASAN": an undecided problem counts wrong and is recorded so.
  void Reveal(double now);
  // "BERIKUTNYA" with the fields' texts.
  Step Next(const std::vector<std::string>& typed, double now);
  // Ends the round ("SELESAI", the last "BERIKUTNYA"): answers typed but not
  // checked are checked when they can be read; problems without a check are
  // skipped.
  void Finish(const std::vector<std::string>& typed, double now);

 private:
  Outcome Count(const std::vector<std::string>& answers, const std::vector<Mark>& marks, bool right,
                double now);
  void Record(const std::vector<std::string>& answers, bool right, int attempt, double now);
  // Texts typed in the fields that no check has seen yet.
  bool Unchecked(const std::vector<std::string>& typed) const;
  void Show(int index, double now);

  std::string code_;
  std::vector<Problem> problems_;
  std::vector<ProblemPlay> plays_;
  std::vector<AnswerRecord> records_;
  size_t handedOn_ = 0;
  int current_ = 0;
  double shownAt_ = 0;
  double seconds_ = 0;
  bool finished_ = false;
};

// The text of a problem's end in the result list: "BENAR", "SALAH" or "DILEWATI".
const char* ResultMark(RoundPlay::State state);
// The answers given, joined as the result list shows them; "DILEWATI" for a
// skipped problem, "PEMBAHASAN" for one whose solution was seen unanswered.
std::string GivenText(const RoundPlay::ProblemPlay& play);

}  // namespace matematika::practice
