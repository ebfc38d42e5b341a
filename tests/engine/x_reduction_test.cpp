/*
 * Checks PreEvaluateX, which replaces products and quotients in an x text by fixed-decimal numbers
 * and leaves sums and powers as text. The first test uses fixed expectations. The others compare
 * it with ByTheRules, the rule-by-rule reduction over "(" + x + ")". For four width and decimal
 * shapes, both must give the same text or the same ArithmeticFault message.
 */
#include "engine/x_reduction.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator/evaluator_literal.h"
#include "engine/evaluator_settings.h"
#include "engine/text_ops.h"

namespace matematika {
namespace {

TEST(PreEvaluateX, ReducesOnlyProductsAndQuotients) {
  struct Case {
    const char* x;
    int width;
    int decimals;
    const char* reduced;
  } cases[] = {
      {"pi/2", 30, 20, "1.57079632679489650000"},
      {"2*3/4", 30, 20, "1.50000000000000000000"},
      {"1+2*3", 30, 20, "1+6.00000000000000000000"},
      {"6/-2", 30, 20, "-3.00000000000000000000"},
      {"2 - -3", 30, 20, "2+3"},
      {"x^2", 30, 20, "x^2"},
      {"", 30, 20, ""},
      {"pi/2", 20, 30, "1.570796326794896500000000000000"},
      {"2*6", 30, 20, "12.00000000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(PreEvaluateX(c.x, c.width, c.decimals), c.reduced);
  }
}

// The reduction as the rules write it: the product and quotient scan of the
// rule-by-rule evaluator over "(" + x + ")".
std::string ByTheRules(std::string_view x, int width, int decimals) {
  std::string group = "(";  // built by appending: GCC 12 warns falsely on operator+ here
  group += ReplacePi(x);
  group += ')';
  Real last = 0;
  ReduceProductsAndQuotients(group, NumberTextShape{width, decimals}, Precision::Extended, last);
  // Drops the first and last characters, where the wrapping parentheses added above stand.
  return group.substr(1, group.size() - 2);
}

// Tags a returned text and an ArithmeticFault message differently, so a text that equals a fault
// message never matches it. Other exceptions pass through.
template <typename Reduce>
std::string Outcome(Reduce reduce) {
  try {
    return "text: " + reduce();
  } catch (const ArithmeticFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

void ExpectSameAsTheRules(const std::string& x) {
  // The shapes include one narrower than its decimals (20, 30) and small ones (2, 0 and 6, 1).
  for (const auto& shape : {std::pair{30, 20}, std::pair{20, 30}, std::pair{2, 0}, std::pair{6, 1}}) {
    const std::string fast = Outcome([&] { return PreEvaluateX(x, shape.first, shape.second); });
    const std::string rules = Outcome([&] { return ByTheRules(x, shape.first, shape.second); });
    if (fast != rules) {
      ADD_FAILURE() << "x «" << x << "» width " << shape.first << " decimals " << shape.second
                    << "\n fast:  " << fast << "\n rules: " << rules;
      // Stops at the first differing shape, so each text reports one failure.
      return;
    }
  }
}

TEST(PreEvaluateX, FollowsTheRulesOnBoundaryTexts) {
  // Lone operators, unbalanced parentheses, zero divisors, products beyond range such as
  // 1e4000*1e4000, and chained signs.
  const char* const texts[] = {
      "*",          "/",
      "2*",         "*2",
      "2*)",        "(2*3",
      "2*-3*-4*-5", "2/-0",
      "0/0",        "1e4000*1e4000",
      "2*---3",     "1---2*3",
      "2*+-3",      " 2 * 3 ",
      "2**3",       "2*/3",
      "-2*-3",      "3*(4)",
      "2*x",        "pi*PI*Pi",
      "1e40*1",     "1e40*1e-30*2",
      "--2*3",      "+-+-2*-+3",
      "2*3^2*4",    "7/2/2",
      "12.5x*2",    "2*3)*(4",
      ")*(",        "2*1e5000",
  };
  for (const char* x : texts) ExpectSameAsTheRules(x);
}

TEST(PreEvaluateX, FollowsTheRulesOnRandomTexts) {
  // "*" and "/" appear twice each, so products and quotients come up more often. The fixed seed
  // keeps every run the same.
  static const char* const kPieces[] = {"2", "3", "0",  "0.5", "1e3", "1e40", "7.25", "*", "*", "/", "/",
                                        "+", "-", "--", "+-",  " ",   "pi",   "(",    ")", "x", "^", "e"};
  std::mt19937 random(11);
  for (int i = 0; i < 4000; ++i) {
    std::string x;
    // Every hundredth text draws 1 to 400 pieces, the rest 1 to 16.
    const int pieces = 1 + static_cast<int>(random() % (i % 100 == 0 ? 400 : 16));
    for (int p = 0; p < pieces; ++p) x += kPieces[random() % std::size(kPieces)];
    ExpectSameAsTheRules(x);
    // The first failing text ends the test, so later texts add no failures.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace matematika
