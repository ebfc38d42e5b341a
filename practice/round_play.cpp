/*
 * Holds the state of a round being played: one ProblemPlay per problem, the index of the problem
 * in front, and a growing list of AnswerRecords. Check and None both lead to Count, which adds a
 * try, keeps the answers and marks, writes a record through Record and moves the problem's state;
 * Reveal records a seen solution and marks the problem Revealed. Check, None and Reveal act only
 * while the problem in front is undecided. Next checks typed but unchecked answers first, and
 * otherwise moves on or ends the round through Finish. TakeNewRecords hands each record out once,
 * so the caller can pass records on after every action.
 */
#include "practice/round_play.h"

#include <algorithm>

namespace matematika::practice {

namespace {

// True for an empty text or one of spaces and tabs only, so fields left blank never count as
// answers waiting for a check.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

RoundPlay::RoundPlay(std::string code, std::vector<Problem> problems)
    : code_(std::move(code)), problems_(std::move(problems)), plays_(problems_.size()) {}

bool RoundPlay::decided() const {
  // current() is −1 once finished or with no problems, so this guard also keeps the index below
  // inside plays_.
  if (current() < 0) return true;
  const State s = plays_[static_cast<size_t>(current_)].state;
  // Right, WrongTwice, Revealed and Skipped take no more tries; Untouched and WrongOnce still do.
  return s != State::Untouched && s != State::WrongOnce;
}

// Only Right scores: Revealed, WrongTwice, WrongOnce and Skipped each add nothing.
int RoundPlay::score() const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                        [](const ProblemPlay& p) { return p.state == State::Right; }));
}

std::vector<AnswerRecord> RoundPlay::TakeNewRecords() {
  // handedOn_ counts the records already handed out: with 5 records and handedOn_ 3 this returns
  // records 3 and 4 and sets handedOn_ to 5, so a call straight after returns none.
  std::vector<AnswerRecord> out(records_.begin() + static_cast<std::ptrdiff_t>(handedOn_), records_.end());
  handedOn_ = records_.size();
  return out;
}

void RoundPlay::Record(const std::vector<std::string>& answers, bool right, int attempt, double now) {
  const Problem& p = problems_[static_cast<size_t>(current_)];
  AnswerRecord r;
  r.code = code_;
  r.problem = current_;
  r.topic = p.topic;
  r.level = p.level;
  r.problemText = p.text;
  r.answers = answers;
  r.rightAnswers = RightAnswerTexts(p);
  r.right = right;
  r.attempt = attempt;
  // The time runs from the last Show: a problem shown at 30 s and checked at 42.5 s records 12.5
  // s.
  r.seconds = now - shownAt_;
  records_.push_back(std::move(r));
}

RoundPlay::Outcome RoundPlay::Count(const std::vector<std::string>& answers, const std::vector<Mark>& marks,
                                    bool right, double now) {
  ProblemPlay& play = plays_[static_cast<size_t>(current_)];
  // Counted before Record so the first check is recorded as attempt 1 and the second as attempt 2.
  ++play.tries;
  play.answers = answers;
  play.marks = marks;
  Record(answers, right, play.tries, now);
  play.state = right ? State::Right : play.tries >= 2 ? State::WrongTwice : State::WrongOnce;
  Outcome o;
  o.kind = Outcome::Kind::Counted;
  o.right = right;
  o.retry = play.state == State::WrongOnce;
  o.marks = marks;
  return o;
}

RoundPlay::Outcome RoundPlay::Check(const std::vector<std::string>& typed, double now) {
  if (decided()) return {};
  const Problem& p = problems_[static_cast<size_t>(current_)];
  // The typed texts are cut or padded with empty strings to one per quantity: three texts for two
  // fields keep the first two, one text for two fields adds "" for the second.
  std::vector<std::string> answers(typed.begin(), typed.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                      typed.size(), p.quantities.size())));
  answers.resize(p.quantities.size());
  const CheckResult check = CheckAnswers(p, answers);
  // An unreadable answer costs no try and writes no record; field is the index of the first mark
  // that is Unreadable.
  if (!check.readable) {
    Outcome o;
    o.kind = Outcome::Kind::Unreadable;
    const auto at = std::find(check.marks.begin(), check.marks.end(), Mark::Unreadable);
    o.field = static_cast<int>(at - check.marks.begin());
    o.reason = check.reasons[static_cast<size_t>(o.field)];
    o.marks = check.marks;
    return o;
  }
  return Count(answers, check.marks, check.right, now);
}

RoundPlay::Outcome RoundPlay::None(double now) {
  if (decided()) return {};
  const Problem& p = problems_[static_cast<size_t>(current_)];
  const bool right = p.noneIsRight;
  // Every field gets the same mark, right only when the problem's answer is "TIDAK ADA".
  return Count({"TIDAK ADA"}, std::vector<Mark>(p.quantities.size(), right ? Mark::Right : Mark::Wrong),
               right, now);
}

void RoundPlay::Reveal(double now) {
  if (decided()) return;
  ProblemPlay& play = plays_[static_cast<size_t>(current_)];
  // No try is added: after one wrong try the record reads attempt 2, right false, answers
  // {"PEMBAHASAN"}.
  Record({"PEMBAHASAN"}, false, play.tries + 1, now);
  play.state = State::Revealed;
}

bool RoundPlay::Unchecked(const std::vector<std::string>& typed) const {
  if (decided()) return false;
  const size_t n = problems_[static_cast<size_t>(current_)].quantities.size();
  std::vector<std::string> shown(typed.begin(),
                                 typed.begin() + static_cast<std::ptrdiff_t>(std::min(typed.size(), n)));
  shown.resize(n);
  // Exact comparison with the last checked texts: a checked "3" left as it is needs no check,
  // while "3 " or "4" does.
  if (std::all_of(shown.begin(), shown.end(), Blank)) return false;
  return shown != plays_[static_cast<size_t>(current_)].answers;
}

void RoundPlay::Show(int index, double now) {
  current_ = index;
  // Resetting shownAt_ makes each record's seconds count from this problem's own showing.
  shownAt_ = now;
}

RoundPlay::Step RoundPlay::Next(const std::vector<std::string>& typed, double now) {
  Step step;
  if (current() < 0) {
    step.kind = Step::Kind::Finished;
    return step;
  }
  // The step stays Checked even when the check comes back Unreadable, so the pupil stays on the
  // problem.
  if (Unchecked(typed)) {
    step.kind = Step::Kind::Checked;
    step.check = Check(typed, now);
    return step;
  }
  ProblemPlay& play = plays_[static_cast<size_t>(current_)];
  // Only Untouched becomes Skipped; a WrongOnce problem left behind keeps that state.
  if (play.state == State::Untouched) play.state = State::Skipped;
  if (current_ + 1 < count()) {
    Show(current_ + 1, now);
    step.kind = Step::Kind::Moved;
  } else {
    Finish(typed, now);
    step.kind = Step::Kind::Finished;
  }
  return step;
}

void RoundPlay::Finish(const std::vector<std::string>& typed, double now) {
  // The finished_ guard makes a second call do nothing, keeping the first call's time in seconds_.
  if (finished_ || problems_.empty()) return;
  if (Unchecked(typed)) Check(typed, now);  // an unreadable text stays unchecked
  for (ProblemPlay& play : plays_)
    if (play.state == State::Untouched) play.state = State::Skipped;
  finished_ = true;
  seconds_ = now;
}

// Every state but Right and Skipped, WrongOnce and Revealed among them, reads "SALAH".
const char* ResultMark(RoundPlay::State state) {
  switch (state) {
    case RoundPlay::State::Right:
      return "BENAR";
    case RoundPlay::State::Skipped:
      return "DILEWATI";
    default:
      return "SALAH";
  }
}

std::string GivenText(const RoundPlay::ProblemPlay& play) {
  if (play.state == RoundPlay::State::Skipped) return "DILEWATI";
  // A Revealed problem that had checked answers shows those answers, not "PEMBAHASAN".
  if (play.answers.empty()) return play.state == RoundPlay::State::Revealed ? "PEMBAHASAN" : "";
  std::string out;
  // Answers are joined by ";  ": {"3", "−1"} gives "3;  −1".
  for (const std::string& a : play.answers) out += (out.empty() ? "" : ";  ") + a;
  return out;
}

}  // namespace matematika::practice
