// The worked solutions as a teacher would sign them: each sum, position and
// determinant worked with its numbers before it is used, one minus sign, no
// step that repeats itself, decimals as textbooks write them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "practice/generators.h"
#include "practice/writing.h"

namespace matematika::practice {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// TidyWorking turns an ASCII minus used as an operator into the program's minus sign and drops a
// step equal to the one before it. Word hyphens such as "rata-rata" and "ke-3" are kept.
TEST(Working, OneMinusSignAndNoStepTwice) {
  const std::pair<const char*, const char*> cases[] = {
      {"Limit = 9/7 = 9/7", "Limit = 9/7"},
      {"Limit = 2/(-2) = -1", "Limit = 2/(−2) = −1"},
      {"rata-rata = -3 - 4", "rata-rata = −3 − 4"},  // the hyphen of a word stays
      {"median = data ke-3 = 6", "median = data ke-3 = 6"},
      {"x = 1 = 1 = 2", "x = 1 = 2"},
  };
  for (const auto& [line, tidy] : cases) EXPECT_EQ(TidyWorking(line), tidy) << line;
}

// TextbookNumber writes a terminating decimal with a comma and the program's minus. 1527/14 has a
// factor 7 in its denominator, so it stays a fraction, and 12/1 prints as a whole number.
TEST(Working, DecimalsAsTextbooksWriteThem) {
  const std::pair<Rational, const char*> cases[] = {
      {Q(141, 2), "70,5"}, {Q(-9, 4), "−2,25"},      {Q(1, 8), "0,125"},
      {Q(12, 1), "12"},    {Q(1527, 14), "1527/14"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(TextbookNumber(value), text);
}

std::vector<std::string> Lines(const Problem& p) {
  std::vector<std::string> lines;
  for (const SolutionLine& line : p.solution) lines.push_back(line.text);
  return lines;
}

// The first problem of a topic and level, seed by seed, that `wanted` accepts.
template <typename Wanted>
Problem FirstWhere(Topic topic, Level level, Wanted wanted) {
  // The loop has no bound: it returns only when wanted accepts a problem, so a predicate no seed
  // meets never returns.
  for (std::uint64_t seed = 0;; ++seed) {
    SplitMix64 random(seed);
    Problem p = GenerateProblem(topic, level, random);
    if (wanted(p)) return p;
  }
}

TEST(Solutions, DeterminantsAndInversesAreWorkedWithTheirNumbers) {
  const Problem two = FirstWhere(Topic::Matrix, Level::Medium, [](const Problem&) { return true; });
  EXPECT_THAT(Lines(two), Contains(StartsWith("det A = ad − bc = ")));
  EXPECT_THAT(Lines(two), Contains(StartsWith("adj A = [d  −b; −c  a] = ")));
  // Problems whose right answer is TIDAK ADA are skipped, since the expanded determinant is
  // expected here.
  const Problem three =
      FirstWhere(Topic::Matrix, Level::Hard, [](const Problem& p) { return !p.noneIsRight; });
  EXPECT_THAT(Lines(three), Contains(StartsWith("det A = a₁₁C₁₁ + a₁₂C₁₂ + a₁₃C₁₃ = ")));
  // The cofactor signs follow (−1)^(i+j): + at 11 and 33, − at 12 and 23.
  for (const char* cofactor : {"C11 = +(", "C12 = −(", "C23 = −(", "C33 = +("})
    EXPECT_THAT(Lines(three), Contains(StartsWith(cofactor)));
  // Cramer's rule: D, Dx, Dy, Dz each by its expansion.
  const Problem cramer =
      FirstWhere(Topic::LinearSystem, Level::Hard, [](const Problem& p) { return !p.noneIsRight; });
  for (const char* d : {"D = a₁₁C₁₁", "Dx = a₁₁C₁₁", "Dy = a₁₁C₁₁", "Dz = a₁₁C₁₁", "x = Dx/D = "})
    EXPECT_THAT(Lines(cramer), Contains(StartsWith(d)));
  // At Easy level the system is solved with two-by-two determinants, so Dy is expected as ad − bc.
  const Problem cramer2 = FirstWhere(Topic::LinearSystem, Level::Easy, [](const Problem&) { return true; });
  EXPECT_THAT(Lines(cramer2), Contains(StartsWith("Dy = ad − bc = ")));
}

TEST(Solutions, StatisticsShowTheirSumsAndPositions) {
  const Problem grouped = FirstWhere(Topic::Statistics, Level::Hard, [](const Problem&) { return true; });
  EXPECT_THAT(Lines(grouped), Contains(StartsWith("Σ f·x = ")));
  // The class boundary L is written as a textbook decimal ending in ",5" just before the fraction.
  EXPECT_THAT(Lines(grouped),
              Contains(AllOf(StartsWith("median = L + ((n/2 − F)/f)·c = "), HasSubstr(",5 + (("))));
  EXPECT_THAT(Lines(grouped), Contains(StartsWith("modus = L + (d1/(d1 + d2))·c = ")));
  const Problem single = FirstWhere(Topic::Statistics, Level::Medium, [](const Problem&) { return true; });
  EXPECT_THAT(Lines(single), Contains(StartsWith("Σx = ")));
  EXPECT_THAT(Lines(single), Contains(StartsWith("Σ(x − x̄)² = ")));
  // Q1 is expected as the position "data ke-…" first and then as the value " = x…".
  EXPECT_THAT(Lines(single), Contains(AllOf(StartsWith("Q1 = data ke-"), HasSubstr(" = x"))));
  // A quotient of a fraction keeps its brackets: "(552/7)/7", never "552/7/7".
  for (const std::string& line : Lines(single)) EXPECT_THAT(line, Not(ContainsRegex("[0-9]/[0-9]+/[0-9]")));
}

TEST(Solutions, ALimitNamesTheCancelledFactor) {
  // Limit texts containing "sin" are skipped, because this test looks for a named cancelled
  // factor.
  const Problem limit = FirstWhere(Topic::Limit, Level::Hard,
                                   [](const Problem& p) { return p.text.find("sin") == std::string::npos; });
  EXPECT_THAT(Lines(limit), Contains(AllOf(StartsWith("Faktor (x"), HasSubstr(" dicoret"))));
}

}  // namespace
}  // namespace matematika::practice
