/*
 * Checks ParseWholeNumber and NotWholeNumberText. The accepted cases show optional leading spaces,
 * one sign, and decimal or hexadecimal text with a "$", "x", "X" or "0x" prefix, where a
 * hexadecimal text is read as a 32-bit pattern. The rejected cases show that any other text yields
 * an empty optional, as does a decimal outside the int32 range.
 */
#include "engine/whole_number.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

TEST(WholeNumber, Accepted) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"3", 3},
      {"  5", 5},
      {"+4", 4},
      {"-2", -2},
      {"007", 7},
      {"$1F", 31},
      {"x10", 16},
      {"X10", 16},
      {"0x1a", 26},
      {"0XFF", 255},
      {"-$10", -16},
      {" +0x5", 5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      // A hexadecimal text sets all 32 bits.
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},
      {"$80000000", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    const auto value = ParseWholeNumber(c.text);
    // ASSERT rather than EXPECT ends the test before *value is read from an empty optional.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(WholeNumber, Rejected) {
  // A lone sign or prefix, trailing or tab characters, a sign after the prefix and more than eight
  // hexadecimal digits are all refused, as is 2147483648, one past the int32 maximum.
  for (const char* text : {"",
                           " ",
                           "-",
                           "+",
                           "$",
                           "0x",
                           "x",
                           "3 ",
                           "1.5",
                           "1e3",
                           "abc",
                           "--1",
                           "+-1",
                           "$G",
                           "0x1g",
                           "2147483648",
                           "-2147483649",
                           "$100000000",
                           "99999999999999999999",
                           "3\t",
                           "\t3",
                           "- 3",
                           "$-1"}) {
    EXPECT_FALSE(ParseWholeNumber(text).has_value()) << '"' << text << '"';
  }
}

TEST(WholeNumber, ErrorText) {
  // The text is quoted exactly as given, spaces kept, so the empty text gives ''.
  EXPECT_EQ(NotWholeNumberText(""), "'' is not a valid integer value");
  EXPECT_EQ(NotWholeNumberText(" 3 "), "' 3 ' is not a valid integer value");
}

}  // namespace
}  // namespace matematika
