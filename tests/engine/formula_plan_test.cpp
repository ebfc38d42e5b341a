/*
 * Checks ReadXText against ParseNumberAt on a list of edge texts and on 200000 random signed digit
 * strings. plain must hold exactly when the unsigned part is digits and points, holds at least one
 * digit and parses fully. When plain holds, the magnitude must equal the parsed value bit for bit.
 */
#include "engine/evaluator/formula_plan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "engine/number_text.h"

namespace matematika::formula_plan {
namespace {

// ReadXText reads short x texts without ParseNumber; it must take the same
// texts as plain and read the same value, bit for bit.
void ExpectReadsAsParseNumber(const std::string& x) {
  const XText t = ReadXText(x);
  const bool negative = !x.empty() && x[0] == '-';
  // The sign is cut off first, so ParseNumberAt reads only the magnitude and the sign is checked
  // on its own; "-" alone leaves no digit and is never plain.
  const std::string digits = x.substr(negative ? 1 : 0);
  const bool onlyDigitsAndPoints = digits.find_first_not_of("0123456789.") == std::string::npos &&
                                   digits.find_first_of("0123456789") != std::string::npos;
  const ParsedNumber read = ParseNumberAt(digits);
  ASSERT_EQ(t.plain, onlyDigitsAndPoints && read.failurePosition == 0) << "«" << x << "»";
  EXPECT_EQ(t.negative, negative) << "«" << x << "»";
  if (t.plain) {
    // memcmp over the first 10 bytes is used rather than ==, so equal values held in different
    // bits still fail.
    EXPECT_EQ(std::memcmp(&t.magnitude, &read.value, 10), 0) << "«" << x << "»";
  }
}

TEST(ReadXText, ReadsAsParseNumber) {
  for (const char* x : {"1.5",
                        "-1.5",
                        "0",
                        "-0",
                        "5.",
                        ".5",
                        ".",
                        "-",
                        "",
                        "1.2.3",
                        "1e3",
                        " 3",
                        "+3",
                        "x",
                        "0.1",
                        "0.3",
                        "1234567890123456789",
                        "12345678901234567890",
                        "9999999999999999999.5",
                        "0.0000000000000000001",
                        "-12.3450000000",
                        "1.50000000",
                        "007",
                        "0.00000000"}) {
    ExpectReadsAsParseNumber(x);
  }
  std::mt19937 random(5);
  for (int i = 0; i < 200000; ++i) {
    std::string x = random() % 2 ? "-" : "";
    const int length = 1 + static_cast<int>(random() % 24);
    // point runs from 0 to length + 1, and the two values from length on write no point; for
    // example, length 3 with point 1 gives d.dd.
    const int point = static_cast<int>(random() % (length + 2));
    for (int k = 0; k < length; ++k) {
      if (k == point) x += '.';
      x += static_cast<char>('0' + random() % 10);
    }
    ExpectReadsAsParseNumber(x);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace matematika::formula_plan
