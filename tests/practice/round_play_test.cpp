// The rules of a practice round without a window: checks and the one retry,
// "TIDAK ADA", the solution seen, moving on with answers typed or none, and
// every way a round ends, with the records each leaves for the history.
#include "practice/round_play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace matematika::practice {
namespace {

using State = RoundPlay::State;

// Two problems of two fields each (3 and 1/2; -1 and √2), and a third whose
// right answer is "TIDAK ADA".
std::vector<Problem> ThreeProblems() {
  // Problem a is right with 3 and 1/2, so "0,5" counts through the decimal comma. In b, "1.4" has
  // one decimal only and so is not taken as a rounding of √2.
  Problem a, b, none;
  a.text = "a";
  a.quantities = {{"X  =", Surd(3)}, {"Y  =", Surd(Q(1, 2))}};
  b.text = "b";
  b.quantities = {{"X  =", Surd(-1)}, {"Y  =", SqrtOf(2)}};
  none.text = "c";
  // The only field has no value, and noneIsRight makes "TIDAK ADA" the right answer for this
  // problem.
  none.quantities = {{"X  =", std::nullopt}};
  none.noneIsRight = none.noneOffered = true;
  return {a, b, none};
}

// Only Check, Next and Finish pass typed on to the round; for None and Reveal it is ignored.
struct Action {
  enum Kind { Check, None, Reveal, Next, Finish } kind;
  std::vector<std::string> typed;
};

// The expected part of one AnswerRecord. For a TIDAK ADA press or a seen solution, answers holds
// that single word instead of the typed texts.
struct RecordSeen {
  int problem;
  bool right;
  int attempt;
  std::vector<std::string> answers;
};

// One entry in states per problem, in order. In every case here, score equals the number of Right
// states.
struct RoundCase {
  const char* name;
  std::vector<Action> actions;
  std::vector<State> states;
  int score;
  bool finished;
  std::vector<RecordSeen> records;
};

using A = Action;

TEST(RoundPlay, FollowsTheRulesOfARound) {
  // rightB uses the program's own minus sign. The empty none stands for actions whose typed texts
  // are not used.
  const std::vector<std::string> rightA{"3", "0,5"}, wrongA{"3", "1"}, rightB{"−1", "√2"}, none;
  const RoundCase cases[] = {
      {"right at once, then right at the second try, then TIDAK ADA",
       {{A::Check, rightA},
        {A::Next, rightA},
        {A::Check, {"-1", "1.4"}},
        {A::Check, rightB},
        {A::Next, rightB},
        {A::None, none},
        {A::Next, none}},
       {State::Right, State::Right, State::Right},
       3,
       true,
       {{0, true, 1, rightA},
        {1, false, 1, {"-1", "1.4"}},
        {1, true, 2, rightB},
        {2, true, 1, {"TIDAK ADA"}}}},
      {"wrong twice, and a third check counts nothing",
       {{A::Check, wrongA}, {A::Check, wrongA}, {A::Check, rightA}},
       {State::WrongTwice, State::Untouched, State::Untouched},
       0,
       false,
       {{0, false, 1, wrongA}, {0, false, 2, wrongA}}},
      {"an unreadable answer counts nothing and moving on does not skip it unread",
       {{A::Check, {"3", "sqrt(2)"}}, {A::Next, {"3", "1/0"}}},
       {State::Untouched, State::Untouched, State::Untouched},
       0,
       false,
       {}},
      {"typed but not checked: BERIKUTNYA checks first and stays, then moves on",
       {{A::Next, rightA}, {A::Next, rightA}, {A::Next, {"", ""}}},
       {State::Right, State::Skipped, State::Untouched},
       1,
       false,
       {{0, true, 1, rightA}}},
      {"a wrong first try left as it is counts wrong; untouched problems are skipped",
       {{A::Check, wrongA}, {A::Next, wrongA}, {A::Next, none}, {A::Next, none}},
       {State::WrongOnce, State::Skipped, State::Skipped},
       0,
       true,
       {{0, false, 1, wrongA}}},
      {"a retyped answer after a wrong try is checked by BERIKUTNYA",
       {{A::Check, wrongA}, {A::Next, rightA}},
       {State::Right, State::Untouched, State::Untouched},
       1,
       false,
       {{0, false, 1, wrongA}, {0, true, 2, rightA}}},
      {"the solution seen first counts wrong, is recorded, and closes the problem",
       {{A::Reveal, none}, {A::Check, rightA}, {A::Next, rightA}, {A::Check, wrongA}, {A::Reveal, none}},
       {State::Revealed, State::Revealed, State::Untouched},
       0,
       false,
       {{0, false, 1, {"PEMBAHASAN"}}, {1, false, 1, wrongA}, {1, false, 2, {"PEMBAHASAN"}}}},
      {"the solution seen after a right answer changes nothing",
       {{A::Check, rightA}, {A::Reveal, none}},
       {State::Right, State::Untouched, State::Untouched},
       1,
       false,
       {{0, true, 1, rightA}}},
      {"TIDAK ADA where there is an answer is a wrong try",
       {{A::None, none}, {A::Check, rightA}},
       {State::Right, State::Untouched, State::Untouched},
       1,
       false,
       {{0, false, 1, {"TIDAK ADA"}}, {0, true, 2, rightA}}},
      {"ended early: typed answers are checked, the rest skipped",
       {{A::Check, rightA}, {A::Next, rightA}, {A::Finish, rightB}},
       {State::Right, State::Right, State::Skipped},
       2,
       true,
       {{0, true, 1, rightA}, {1, true, 1, rightB}}},
      {"ended early with an unreadable text: that problem is skipped",
       {{A::Finish, {"3", "2**3"}}, {A::Check, rightA}, {A::Next, none}},
       {State::Skipped, State::Skipped, State::Skipped},
       0,
       true,
       {}},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh round for each case, always with the code checked on every record below.
    RoundPlay round("ABCDEFG", ThreeProblems());
    // The clock moves 1.5 seconds before each action. endedAt keeps the time of the action that
    // ended the round.
    double now = 0, endedAt = -1;
    for (const Action& a : c.actions) {
      now += 1.5;
      // A round found finished before an action ended at the previous one. In the last case,
      // Finish at 1.5 ends it, so at 3.0 endedAt becomes 1.5, and the later Check and Next must
      // not move seconds().
      if (endedAt < 0 && round.finished()) endedAt = now - 1.5;
      switch (a.kind) {
        case Action::Check:
          round.Check(a.typed, now);
          break;
        case Action::None:
          round.None(now);
          break;
        case Action::Reveal:
          round.Reveal(now);
          break;
        case Action::Next:
          round.Next(a.typed, now);
          break;
        case Action::Finish:
          round.Finish(a.typed, now);
          break;
      }
    }
    for (int i = 0; i < round.count(); ++i)
      EXPECT_EQ(round.play(i).state, c.states[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(round.score(), c.score);
    EXPECT_EQ(round.finished(), c.finished);
    // If the last action itself ended the round, the loop never saw it, so endedAt takes the final
    // time. For example, the first case ends with Next at 10.5.
    if (endedAt < 0 && round.finished()) endedAt = now;
    if (c.finished) EXPECT_EQ(round.seconds(), endedAt);
    // Asserted, so that the indexing below stays within round.records().
    ASSERT_EQ(round.records().size(), c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
      const AnswerRecord& r = round.records()[i];
      EXPECT_EQ(r.code, "ABCDEFG");
      EXPECT_EQ(r.problem, c.records[i].problem) << i;
      EXPECT_EQ(r.right, c.records[i].right) << i;
      EXPECT_EQ(r.attempt, c.records[i].attempt) << i;
      EXPECT_EQ(r.answers, c.records[i].answers) << i;
    }
  }
}

TEST(RoundPlay, TellsWhatACheckDidAndHandsEachRecordOnOnce) {
  RoundPlay round("ABCDEFG", ThreeProblems());
  // A lone "√" is unreadable. The outcome points at field 1, and no record is made, since the
  // first TakeNewRecords returns one record only.
  RoundPlay::Outcome o = round.Check({"3", "√"}, 1);
  EXPECT_EQ(o.kind, RoundPlay::Outcome::Kind::Unreadable);
  EXPECT_EQ(o.field, 1);
  EXPECT_EQ(o.reason, kUnknownForm);
  // A first counted try with one field wrong leaves a retry open, and each field gets its own
  // mark.
  o = round.Check({"3", "1"}, 4);
  EXPECT_EQ(o.kind, RoundPlay::Outcome::Kind::Counted);
  EXPECT_TRUE(o.retry);
  EXPECT_EQ(o.marks, (std::vector<Mark>{Mark::Right, Mark::Wrong}));
  const std::vector<AnswerRecord> first = round.TakeNewRecords();
  ASSERT_EQ(first.size(), 1u);
  // Time 4 minus the showing of problem 0 at time 0.
  EXPECT_EQ(first[0].seconds, 4);
  // The right answers are given in the program's own notation, so 1/2 appears as "1/2".
  EXPECT_EQ(first[0].rightAnswers, (std::vector<std::string>{"3", "1/2"}));
  // Taking the records empties the queue, so each record is handed over once.
  EXPECT_TRUE(round.TakeNewRecords().empty());
  EXPECT_EQ(round.Next({"3", "1"}, 5).kind, RoundPlay::Step::Kind::Moved);
  // The time of a check runs from its problem's showing.
  round.Check({"-1", "2^0.5"}, 12);
  // Problem 1 was shown by the Next at 5, so the check at 12 takes 12 − 5 = 7 seconds. "2^0.5"
  // reads as √2.
  EXPECT_EQ(round.TakeNewRecords().at(0).seconds, 7);
  EXPECT_EQ(round.Next({"", ""}, 13).kind, RoundPlay::Step::Kind::Moved);
  // Next on the last problem ends the round, and current() becomes −1.
  EXPECT_EQ(round.Next({""}, 14).kind, RoundPlay::Step::Kind::Finished);
  EXPECT_EQ(round.current(), -1);
  EXPECT_EQ(round.Check({"1"}, 15).kind, RoundPlay::Outcome::Kind::Ignored);
  // The texts given are joined with a semicolon and two spaces; a skipped problem shows "DILEWATI"
  // as both its text and its mark.
  EXPECT_EQ(GivenText(round.play(0)), "3;  1");
  EXPECT_EQ(ResultMark(round.play(0).state), std::string("SALAH"));
  EXPECT_EQ(GivenText(round.play(2)), "DILEWATI");
  EXPECT_EQ(ResultMark(round.play(2).state), std::string("DILEWATI"));
}

}  // namespace
}  // namespace matematika::practice
