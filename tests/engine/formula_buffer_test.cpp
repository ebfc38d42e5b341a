/*
 * Checks FormulaBuffer::Replace against std::string::replace over 20000 random splices from a
 * fixed seed, so a failing step repeats on every run and its step number is printed.
 */
#include "engine/evaluator/formula_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace matematika {
namespace {

// Splices anywhere in a growing and shrinking text, against std::string.
TEST(FormulaBuffer, SplicesAsStringReplace) {
  std::mt19937 random(5);
  FormulaBuffer buffer;
  buffer.Wrap("x+1");
  std::string expected = "(x+1)";
  for (int step = 0; step < 20000; ++step) {
    const size_t pos = random() % (expected.size() + 1);
    // Taking the modulo of the remaining length keeps pos + count inside the text, and the % 40
    // that follows caps the cut.
    const size_t count = random() % (expected.size() - pos + 1) % 40;
    const std::string piece(random() % 60, static_cast<char>('a' + step % 26));
    buffer.Replace(pos, count, piece);
    expected.replace(pos, count, piece);
    ASSERT_EQ(buffer.View(), expected) << step;
    if (expected.size() > 5000) {
      buffer.Wrap("");
      expected = "()";
    }
  }
}

}  // namespace
}  // namespace matematika
