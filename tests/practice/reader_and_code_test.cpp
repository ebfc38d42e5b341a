// The reader of typed answers, the practice codes and the recorded rounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

TEST(AnswerReader, ReadsTheProgramsOwnNotationAndTheCalculatorsFormulas) {
  const Surd half = Q(1, 2), onePlusRootTwoHalf = Surd(Q(1, 2), Q(1, 2), 2), root2 = SqrtOf(2);
  const Surd threeMinusRootThreeHalf = Surd(Q(3, 2), Q(-1, 2), 3), twoRootThree = Surd(0, 2, 3);
  const ReaderCase cases[] = {
      // Whole numbers, decimals, fractions and their signs.
      {"3", 3, true},
      {" -3 ", -3, true},
      {"−3", -3, true},  // the minus sign the program prints
      {"3", -3, false},
      {"0.5", half, true},
      {"0,5", half, true},  // decimal comma
      {"1/2", half, true},
      {"2/4", half, true},
      {"-1/2", half, false},
      {"−1/2", Q(-1, 2), true},
      {"0.50", half, true},
      {"½", half, true},
      {"1½", Q(3, 2), true},  // a mixed number
      {"-1¾", Q(-7, 4), true},
      {"⅔", Q(2, 3), true},
      // A decimal of two decimals or more is also right rounded half away from zero.
      {"0.3", Q(1, 3), false},
      {"0.33", Q(1, 3), true},
      {"0.333", Q(1, 3), true},
      {"0.34", Q(1, 3), false},
      {"-0.67", Q(-2, 3), true},
      {"0.13", Q(1, 8), true},  // 0.125 rounds up
      {"0.12", Q(1, 8), false},
      {"1.41", root2, true},
      {"1.4143", root2, false},
      {"1.21", onePlusRootTwoHalf, true},
      {"1.000000000001", 1, false},  // not a rounding of 1 at 12 decimals
      // Roots as the key and the solutions write them, read exactly.
      {"√2", root2, true},
      {"√8", Surd(0, 2, 2), true},
      {"2√3", twoRootThree, true},
      {"2·√3", twoRootThree, true},
      {"√12", twoRootThree, true},
      {"√3", twoRootThree, false},
      {"(3 − √3)/2", threeMinusRootThreeHalf, true},
      {"(3 - √3)/2", threeMinusRootThreeHalf, true},
      {"3/2 − √3/2", threeMinusRootThreeHalf, true},
      {"(3 + √3)/2", threeMinusRootThreeHalf, false},
      {"(1 + √2)/2", onePlusRootTwoHalf, true},
      {"−√3/2", Surd(0, Q(-1, 2), 3), true},
      {"1/√2", Surd(0, Q(1, 2), 2), true},
      // Powers with ^ or superscripts.
      {"2^3", 8, true},
      {"2³", 8, true},
      {"(−2)²", 4, true},
      {"−2²", -4, true},
      {"2⁻¹", half, true},
      {"2^0.5", root2, true},
      {"0^0.5", 0, true},
      {"(1+2^0.5)/2", onePlusRootTwoHalf, true},
      {"(1+2^0.5)/3", onePlusRootTwoHalf, false},
      // π, the calculator's functions and its exponent form: right within 10^-9.
      {"π/4", Surd(0), false},
      {"1e0", 1, true},
      {"0.75*(4/3)", 1, true},
      {"2×3", 6, true},
      {"6÷4", Q(3, 2), true},
      {"sin(0)+1", 1, true},
      {"log(100)", 2, true},
      {"2^(1/3)^3", 2, false},  // 2^(1/27): powers group to the right
  };
  for (const ReaderCase& c : cases) {
    const TypedAnswer typed = ReadAnswer(c.typed);
    EXPECT_NE(typed.kind, TypedAnswer::Kind::Unreadable) << c.typed << ": " << typed.reason;
    EXPECT_EQ(IsRight(typed, c.answer), c.right) << c.typed;
  }
  for (const char* quarterPi : {"pi/4", "π/4", "PI/4"}) {
    const TypedAnswer typed = ReadAnswer(quarterPi);
    EXPECT_EQ(typed.kind, TypedAnswer::Kind::Approximate) << quarterPi;
    EXPECT_NEAR(static_cast<double>(typed.value), 0.7853981633974483, 1e-15) << quarterPi;
  }
}

TEST(AnswerReader, NeverGradesWhatItCannotReadAndSaysWhyInIndonesian) {
  const std::pair<std::string, const char*> cases[] = {
      {"", kEmptyAnswer},
      {"   ", kEmptyAnswer},
      {std::string(300, '1'), kTooLong},
      {"2x+1", kHoldsX},
      {"X", kHoldsX},
      {"1/0", kDivisionByZero},
      {"5/0+1", kDivisionByZero},
      {"5/(1-1)", kDivisionByZero},
      {"0^-1", kDivisionByZero},
      {"ln(0)", kDivisionByZero},
      {"10^5000", kTooLarge},
      {"1e99999", kTooLarge},
      {"√(−4)", kNotDefined},
      {"(-8)^(1/3)", kNotDefined},
      // The evaluator's unknown names and stray operators are no zero.
      {"sqrt(2)*2", kUnknownForm},
      {"2**3", kUnknownForm},
      {"3+", kUnknownForm},
      {"abc", kUnknownForm},
      {"((1", kUnknownForm},
      {"1 2", kUnknownForm},
      {"1..2", kUnknownForm},
      {"3 %", kUnknownForm},
      {"√", kUnknownForm},
  };
  for (const auto& [typed, reason] : cases) {
    const TypedAnswer read = ReadAnswer(typed);
    EXPECT_EQ(read.kind, TypedAnswer::Kind::Unreadable) << typed;
    EXPECT_EQ(read.reason, reason) << typed;
  }
  // The box for an unknown form says how roots and fractions are typed.
  EXPECT_THAT(kUnknownForm, ::testing::HasSubstr("√3"));
  EXPECT_THAT(kUnknownForm, ::testing::HasSubstr("3/4"));
}

// Texts stitched at random from the reader's own pieces: it reads each to a
// finite value or says why not, and never throws.
TEST(AnswerReader, ReadsRandomTextsWithoutFault) {
  const char* const pieces[] = {"1", "0", "23",  ".",  ",", "5", "-",  "−",  "+",  "*", "·",
                                "/", "÷", "^",   "²",  "⁻", "³", "(",  ")",  "√",  "π", "½",
                                "e", "9", "sin", "ln", "x", " ", "pi", "**", "0^", "/0"};
  SplitMix64 random(99);
  int read = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (long n = random.Int(1, 12); n > 0; --n)
      text += pieces[random.Pick(static_cast<int>(std::size(pieces)))];
    TypedAnswer typed;
    ASSERT_NO_THROW(typed = ReadAnswer(text)) << text;
    if (typed.kind == TypedAnswer::Kind::Unreadable) {
      EXPECT_FALSE(typed.reason.empty()) << text;
    } else {
      ++read;
      if (typed.kind == TypedAnswer::Kind::Approximate) EXPECT_TRUE(std::isfinite(typed.value)) << text;
    }
  }
  EXPECT_GT(read, 500);  // the pieces do make readable answers
}

TEST(AnswerReader, PointsReadAsThousandsGiveAHintNotAWrongMark) {
  Problem p;
  p.quantities = {{"X  =", Surd(-1056)}, {"Y  =", Surd(2)}};
  CheckResult check = CheckAnswers(p, {"-1.056", "2"});
  EXPECT_FALSE(check.readable);
  EXPECT_FALSE(check.right);
  EXPECT_EQ(check.marks[0], Mark::Unreadable);
  EXPECT_EQ(check.reasons[0], kPointIsDecimal);
  // Not the answer either way: an ordinary wrong mark.
  check = CheckAnswers(p, {"-1.057", "2"});
  EXPECT_TRUE(check.readable);
  EXPECT_EQ(check.marks[0], Mark::Wrong);
  check = CheckAnswers(p, {"−1056", "2"});
  EXPECT_TRUE(check.right);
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
  EXPECT_EQ(unreadable.reasons[3], kDivisionByZero);
}

TEST(PracticeCode, RoundTripsAndRejectsMistypedAndFutureCodes) {
  for (int version = 1; version <= kGeneratorVersion; ++version)
    for (int seed : {0, 1, 137, kSeedCount - 1})
      for (int count : {5, 10, 20})
        for (int level = 0; level < kLevelCount; ++level) {
          RoundSettings s;
          s.version = version;
          s.topics = {Topic::Limit, Topic::Conic};
          if (seed % 2) s.topics.push_back(Topic::Statistics);
          s.level = static_cast<Level>(level);
          s.count = count;
          s.seed = seed;
          const std::string code = EncodeCode(s);
          ASSERT_EQ(code.size(), version >= kFirstCheckedVersion ? 7u : 6u);
          EXPECT_EQ(code.find_first_of("01IO"), std::string::npos);
          ASSERT_EQ(DecodeCode(code), s) << code;
          std::string lower = code;
          for (char& c : lower) c = static_cast<char>(std::tolower(c));
          EXPECT_EQ(DecodeCode(" " + lower + " "), s);
          // A checked code cut to six characters is no older code.
          if (code.size() == 7u) EXPECT_FALSE(DecodeCode(code.substr(0, 6))) << code;
        }
  for (const char* bad : {"", "ABCDE", "ABCDEFGH", "ABCDE0", "ABCDEI", "ABC-EF", "ABCDEF0"})
    EXPECT_FALSE(DecodeCode(bad)) << bad;
  // A code of a later version is not one this program knows.
  RoundSettings later;
  later.topics = {Topic::Matrix};
  later.version = kGeneratorVersion + 1;
  EXPECT_FALSE(DecodeCode(EncodeCode(later)));
}

// Every single mistyped character and every swap of two different neighbours
// of 50 new codes is refused, so that a typo never gives another round.
TEST(PracticeCode, NewCodesRefuseEveryTypoAndEverySwap) {
  SplitMix64 random(2024);
  for (int k = 0; k < 50; ++k) {
    RoundSettings s;
    for (int t = 0; t < kTopicCount; ++t)
      if (random.Pick(3) == 0 || (t == kTopicCount - 1 && s.topics.empty()))
        s.topics.push_back(static_cast<Topic>(t));
    s.level = static_cast<Level>(random.Pick(kLevelCount));
    s.count = 5 * (1 << random.Pick(3));
    s.seed = random.Pick(kSeedCount);
    const std::string code = EncodeCode(s);
    ASSERT_EQ(DecodeCode(code), s);
    for (size_t i = 0; i < code.size(); ++i) {
      for (const char* c = kCodeAlphabet; *c; ++c) {
        if (*c == code[i]) continue;
        std::string typo = code;
        typo[i] = *c;
        EXPECT_FALSE(DecodeCode(typo)) << code << " -> " << typo;
      }
      if (i + 1 < code.size() && code[i] != code[i + 1]) {
        std::string swapped = code;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_FALSE(DecodeCode(swapped)) << code << " -> " << swapped;
      }
    }
  }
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
                                                                    },
                                                                    {
#include "recorded_rounds_v3.inc"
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
