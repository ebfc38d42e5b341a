// The reader of typed answers, the practice codes and the recorded rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "practice/answer_reader.h"
#include "practice/code.h"
#include "practice/generators.h"
#include "practice/round.h"

namespace matematika::practice {
namespace {

struct ReaderCase {
  const char* typed;
  Surd answer;
  bool right;
};

TEST(AnswerReader, ReadsEveryFormExactlyOrThroughTheCalculator) {
  const Surd half = Q(1, 2), onePlusRootTwoHalf = Surd(Q(1, 2), Q(1, 2), 2), root2 = SqrtOf(2);
  const ReaderCase cases[] = {
      {"3", 3, true},
      {" -3 ", -3, true},
      {"3", -3, false},
      {"0.5", half, true},
      {"0,5", half, true},  // decimal comma
      {"1/2", half, true},
      {"2/4", half, true},
      {"-1/2", half, false},
      {"0.50", half, true},
      {"0.3", Q(1, 3), false},  // one decimal is not a rounding
      {"0.33", Q(1, 3), true},  // rounded to two decimals
      {"0.333", Q(1, 3), true},
      {"0.34", Q(1, 3), false},
      {"0.67", Q(2, 3), true},
      {"0.66", Q(2, 3), false},
      {"-0.67", Q(-2, 3), true},  // half away from zero on both sides
      {"0.13", Q(1, 8), true},    // 0.125 rounds up
      {"0.12", Q(1, 8), false},
      {"1.41", root2, true},
      {"1.4142", root2, true},
      {"1.4143", root2, false},
      {"1.21", onePlusRootTwoHalf, true},
      {"(1+2^0.5)/2", onePlusRootTwoHalf, true},
      {"(1+2^0.5)/3", onePlusRootTwoHalf, false},
      {"2^0.5", root2, true},
      {"pi/4", Surd(0), false},
      {"1e0", 1, true},              // a formula
      {"1.000000000001", 1, false},  // exact: not a rounding of 1 at 12 decimals
      {"0.75*(4/3)", 1, true},
  };
  for (const ReaderCase& c : cases) {
    const TypedAnswer typed = ReadAnswer(c.typed);
    EXPECT_NE(typed.kind, TypedAnswer::Kind::Unreadable) << c.typed << ": " << typed.reason;
    EXPECT_EQ(IsRight(typed, c.answer), c.right) << c.typed;
  }
  // pi is read by the calculator: right within 10^-9 relative.
  const TypedAnswer quarterPi = ReadAnswer("pi/4");
  EXPECT_NEAR(static_cast<double>(quarterPi.value), 0.7853981633974483, 1e-15);
}

TEST(AnswerReader, SaysWhatCouldNotBeRead) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "JAWABAN KOSONG"},
      {"   ", "JAWABAN KOSONG"},
      {std::string(300, '1'), "JAWABAN TERLALU PANJANG"},
      {"2x+1", "JAWABAN TIDAK BOLEH MEMUAT x"},
      {"X", "JAWABAN TIDAK BOLEH MEMUAT x"},
      {"1/0", "PEMBAGIAN DENGAN NOL"},
  };
  for (const auto& [typed, reason] : cases) {
    const TypedAnswer read = ReadAnswer(typed);
    EXPECT_EQ(read.kind, TypedAnswer::Kind::Unreadable) << typed;
    EXPECT_EQ(read.reason, reason) << typed;
  }
  // A fault or a stop of the calculator is unreadable too, with its own text.
  for (const char* typed : {"5/(1-1)", "10^5000", "abc", "((1"}) {
    const TypedAnswer read = ReadAnswer(typed);
    EXPECT_EQ(read.kind, TypedAnswer::Kind::Unreadable) << typed;
    EXPECT_FALSE(read.reason.empty()) << typed;
  }
}

TEST(AnswerReader, MatchesRootsAndPointsInAnyOrder) {
  SplitMix64 random(5);
  Problem roots = QuadraticProblem(Level::Easy, random);
  std::vector<std::string> typed = RightAnswerTexts(roots);
  std::swap(typed[0], typed[1]);
  EXPECT_TRUE(CheckAnswers(roots, typed).right);
  // A point is a pair: its x and y stay together.
  Problem points = CrossingProblem(Level::Easy, random);
  std::vector<std::string> swapped = RightAnswerTexts(points);
  std::swap(swapped[0], swapped[2]);
  std::swap(swapped[1], swapped[3]);
  EXPECT_TRUE(CheckAnswers(points, swapped).right);
  std::vector<std::string> mixed = RightAnswerTexts(points);
  std::swap(mixed[0], mixed[2]);
  const CheckResult check = CheckAnswers(points, mixed);
  EXPECT_FALSE(check.right);
  EXPECT_EQ(std::count(check.marks.begin(), check.marks.end(), Mark::Right), 2);
  // One unreadable field: nothing is marked, the field says why.
  typed[3] = "1/0";
  const CheckResult unreadable = CheckAnswers(roots, typed);
  EXPECT_FALSE(unreadable.readable);
  EXPECT_EQ(unreadable.marks[3], Mark::Unreadable);
  EXPECT_EQ(unreadable.reasons[3], "PEMBAGIAN DENGAN NOL");
}

TEST(PracticeCode, RoundTripsAndRejectsMistypedAndFutureCodes) {
  for (int seed : {0, 1, 137, kSeedCount - 1})
    for (int count : {5, 10, 20})
      for (int level = 0; level < kLevelCount; ++level) {
        RoundSettings s;
        s.topics = {Topic::Limit, Topic::Conic};
        if (seed % 2) s.topics.push_back(Topic::Statistics);
        s.level = static_cast<Level>(level);
        s.count = count;
        s.seed = seed;
        const std::string code = EncodeCode(s);
        ASSERT_EQ(code.size(), 6u);
        EXPECT_EQ(code.find_first_of("01IO"), std::string::npos);
        ASSERT_EQ(DecodeCode(code), s) << code;
        std::string lower = code;
        for (char& c : lower) c = static_cast<char>(std::tolower(c));
        EXPECT_EQ(DecodeCode(" " + lower + " "), s);
      }
  // Every single mistyped character of a code is caught, but for about one in sixteen.
  RoundSettings s;
  s.topics = {Topic::Matrix};
  const std::string code = EncodeCode(s);
  int accepted = 0, tried = 0;
  for (size_t i = 0; i < code.size(); ++i)
    for (const char* c = kCodeAlphabet; *c; ++c) {
      if (*c == code[i]) continue;
      std::string typo = code;
      typo[i] = *c;
      ++tried;
      accepted += DecodeCode(typo).has_value();
    }
  EXPECT_LT(accepted * 8, tried);
  for (const char* bad : {"", "ABCDE", "ABCDEFG", "ABCDE0", "ABCDEI", "ABC-EF"})
    EXPECT_FALSE(DecodeCode(bad)) << bad;
  // A code of a later version is not one this program knows.
  RoundSettings later = s;
  later.version = kGeneratorVersion + 1;
  EXPECT_FALSE(DecodeCode(EncodeCode(later)));
}

TEST(PracticeCode, SameCodeSameProblems) {
  RoundSettings s;
  s.topics = {Topic::FunctionValue, Topic::Quadratic, Topic::Statistics};
  s.level = Level::Medium;
  s.count = 20;
  s.seed = 42;
  const auto first = GenerateRound(*DecodeCode(EncodeCode(s)));
  const auto again = GenerateRound(s);
  ASSERT_EQ(first.size(), 20u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].text, again[i].text);
    EXPECT_EQ(first[i].topic, s.topics[i % 3]);
  }
  s.seed = 43;
  EXPECT_NE(GenerateRound(s)[0].text, first[0].text);
}

// The first problem of one code per topic and level, as recorded: any change
// to a generator shows here, and must come with a new generator version. The
// codes of every earlier version keep giving their recorded problems.
std::string FirstProblem(Topic topic, Level level, int version, int seed = 7) {
  RoundSettings s;
  s.version = version;
  s.topics = {topic};
  s.level = level;
  s.count = 5;
  s.seed = seed;
  const Problem p = GenerateRound(*DecodeCode(EncodeCode(s)))[0];
  std::string out = EncodeCode(s) + ": " + p.text + " =>";
  for (const std::string& a : RightAnswerTexts(p)) out += " [" + a + "]";
  return out;
}

TEST(RecordedRounds, GiveTheirRecordedProblems) {
  static const char* const kRecorded[][kTopicCount][kLevelCount] = {{
#include "recorded_rounds.inc"
                                                                    },
                                                                    {
#include "recorded_rounds_v2.inc"
                                                                    }};
  static_assert(std::size(kRecorded) == kGeneratorVersion);
  for (int v = 1; v <= kGeneratorVersion; ++v)
    for (int t = 0; t < kTopicCount; ++t)
      for (int l = 0; l < kLevelCount; ++l)
        EXPECT_EQ(FirstProblem(static_cast<Topic>(t), static_cast<Level>(l), v), kRecorded[v - 1][t][l]);
}

// Version 2's conics of every shape: circle, parabola, ellipse (whole and
// surd foci) and hyperbola, each with its centre and vertices.
TEST(RecordedRounds, GiveTheConicsOfVersionTwo) {
  static const struct {
    Level level;
    int seed;
    const char* recorded;
  } kRecorded[] = {
#include "recorded_conics_v2.inc"
  };
  for (const auto& r : kRecorded) EXPECT_EQ(FirstProblem(Topic::Conic, r.level, 2, r.seed), r.recorded);
}

}  // namespace
}  // namespace matematika::practice
