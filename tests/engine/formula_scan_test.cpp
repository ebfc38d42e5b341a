/*
 * Checks the formula_scan searches against plain std::string searches. The 3000 random texts are 0
 * to 69 characters long, built from the characters those scans look for. Each search is tried at
 * every start position from 0 through the end of the text.
 */
#include "engine/evaluator/formula_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace matematika {
namespace {

using namespace formula_scan;

// Random texts over the characters the scans look for, of every length
// around the 16-character chunks, checked against plain loops at every start.
TEST(FormulaScan, AgreesWithPlainSearches) {
  const std::string alphabet = "+-*/()^x1.sclnogt ";
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 70, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    SCOPED_TRACE("«" + text + "»");

    // A sign pair is any two adjacent characters that are each + or -, so ++, +-, -+ and -- all
    // count.
    bool pair = false;
    for (size_t i = 1; i < text.size(); ++i) {
      pair |= (text[i - 1] == '+' || text[i - 1] == '-') && (text[i] == '+' || text[i] == '-');
    }
    ASSERT_EQ(HasSignPair(text), pair);

    const Census census = TakeCensus(text);
    ASSERT_EQ(census.s, text.find('s') != std::string::npos);
    ASSERT_EQ(census.c, text.find('c') != std::string::npos);
    ASSERT_EQ(census.t, text.find('t') != std::string::npos);
    ASSERT_EQ(census.l, text.find('l') != std::string::npos);
    ASSERT_EQ(census.power, text.find('^') != std::string::npos);
    ASSERT_EQ(census.productOrQuotient, text.find_first_of("*/") != std::string::npos);

    for (const char* name : {"sin", "cosec", "cos", "ln", "log"}) {
      ASSERT_EQ(FindName(text, name), text.find(name)) << name;
    }
    for (size_t from = 0; from <= text.size(); ++from) {
      ASSERT_EQ(FindEither(text, from, '*', '/'), text.find_first_of("*/", from)) << from;
      // With true, a * or / also ends an operand; with false, only +, - and ) do.
      ASSERT_EQ(FindOperandEnd(text, from, true), text.find_first_of("*/+-)", from)) << from;
      ASSERT_EQ(FindOperandEnd(text, from, false), text.find_first_of("+-)", from)) << from;
      // At from 0 the expected value is kNone, since rfind with from - 1 would wrap to npos and
      // search the whole text.
      ASSERT_EQ(LastBefore(text, '(', from), from == 0 ? kNone : text.rfind('(', from - 1)) << from;
    }
  }
}

}  // namespace
}  // namespace matematika
