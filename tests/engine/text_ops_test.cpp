/*
 * Checks the engine's string helpers against fixed cases: one-based positions whose out-of-range
 * starts and counts are clamped instead of failing, blank removal, sign folding and the
 * replacement of pi. Sign folding is also checked on 20000 random texts against
 * FoldSignsByTheRules, a slow replay of its replacement rules.
 */
#include "engine/text_ops.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

namespace matematika {
namespace {

// Pos gives 0 for no match, and also when either text is empty.
TEST(TextOps, PositionsAreOneBasedAndClamped) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Pos("a", ""), 0);
  EXPECT_EQ(Pos("z", "abc"), 0);

  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Copy("abcdef", 0, 3), "abc");  // a start below 1 counts from 1, count unchanged
  EXPECT_EQ(Copy("abcdef", -5, 2), "ab");
  EXPECT_EQ(Copy("abcdef", 7, 1), "");
  EXPECT_EQ(Copy("abcdef", 3, 0), "");
  EXPECT_EQ(Copy("abcdef", 5, 99), "ef");

  std::string t = "abcdef";
  // A start of 0 or one past the end leaves the text unchanged, and an overlong count cuts to the
  // end.
  Delete(t, 2, 2);
  EXPECT_EQ(t, "adef");
  Delete(t, 0, 2);
  EXPECT_EQ(t, "adef");
  Delete(t, 5, 1);
  EXPECT_EQ(t, "adef");
  Delete(t, 3, 99);
  EXPECT_EQ(t, "ad");

  // Insert puts the text before the given position; a start below 1 prepends it, and one past the
  // end appends it.
  Insert("X", t, 2);
  EXPECT_EQ(t, "aXd");
  Insert("<", t, -3);
  EXPECT_EQ(t, "<aXd");
  Insert(">", t, 99);
  EXPECT_EQ(t, "<aXd>");
}

TEST(TextOps, StripSpacesRemovesBlanksOnly) {
  EXPECT_EQ(StripSpaces(" 1 + x "), "1+x");
  // Only ' ' is removed; a tab stays.
  EXPECT_EQ(StripSpaces("a\tb"), "a\tb");
  EXPECT_EQ(StripSpaces(""), "");
}

TEST(TextOps, FoldSigns) {
  struct Case {
    const char* in;
    SignFoldOrder order;
    const char* out;
  } cases[] = {
      {"2---3", SignFoldOrder::Standard, "2+-3"},
      {"2+-3", SignFoldOrder::Standard, "2-3"},
      {"5-+-2", SignFoldOrder::Standard, "5+2"},
      {"+++-", SignFoldOrder::Standard, "-"},
      {"----", SignFoldOrder::Standard, "++"},
      {"2 - -3", SignFoldOrder::Standard, "2 - -3"},
      {"x*y", SignFoldOrder::Standard, "x*y"},
      // The sum step folds "--" first: "---" becomes "+-" and then "-".
      {"2---3", SignFoldOrder::SumsFirst, "2-3"},
      {"1-+-2", SignFoldOrder::SumsFirst, "1--2"},
      {"1-+-2", SignFoldOrder::Standard, "1+2"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldSigns(c.in, c.order), c.out) << c.in;
}

// Each rule replaces the first occurrence of its pair, again and again, as
// written here; the engine does it in one pass per rule.
std::string FoldSignsByTheRules(std::string text, SignFoldOrder order) {
  // Rules 0 and 4 are both "--". SumsFirst runs rules 0 to 3 and Standard runs 1 to 4, so folding
  // "--" comes first in one order and last in the other.
  const std::pair<const char*, char> rules[] = {
      {"--", '+'}, {"+-", '-'}, {"++", '+'}, {"-+", '-'}, {"--", '+'}};
  for (int r = order == SignFoldOrder::SumsFirst ? 0 : 1; r < (order == SignFoldOrder::SumsFirst ? 4 : 5);
       ++r) {
    // Each search restarts from the front, so pairs made by a replacement fold again. Under
    // Standard, "----" goes to "+--" and then to "++"; "++" stays because its rule has already
    // run.
    for (size_t at = text.find(rules[r].first); at != std::string::npos; at = text.find(rules[r].first)) {
      text.replace(at, 2, 1, rules[r].second);
    }
  }
  return text;
}

TEST(TextOps, FoldSignsFollowsTheRulesOnRandomTexts) {
  std::mt19937 random(3);
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 24, ' ');
    // Six of the eight characters are signs, so long runs of signs are common; lengths range from
    // 0 to 23.
    for (char& c : text) c = "+-+-+-1*"[random() % 8];
    for (SignFoldOrder order : {SignFoldOrder::Standard, SignFoldOrder::SumsFirst}) {
      ASSERT_EQ(FoldSigns(text, order), FoldSignsByTheRules(text, order)) << text;
    }
  }
}

TEST(TextOps, ReplacePi) {
  EXPECT_EQ(ReplacePi("2*pi+PI"), "2*3.141592653589793+3.141592653589793");
  EXPECT_EQ(ReplacePi("Pi"), "Pi");
  EXPECT_EQ(ReplacePi("pI"), "pI");
  EXPECT_EQ(ReplacePi("ppii"), "p3.141592653589793i");
  EXPECT_EQ(ReplacePi(""), "");
}

}  // namespace
}  // namespace matematika
