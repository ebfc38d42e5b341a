/*
 * Tests the matrix product screen and its recolouring handlers. Each handler takes the screen's
 * field texts (orders EDM, edn, edo and cells A11..B55) and returns a ScreenOutcome whose ordered
 * texts and colours list what it wrote and painted, along with an optional message, error or
 * fault. FinalColours and BlackCells reduce the colour writes to the last colour of each cell, and
 * CellText finds the text written to a field. The cases cover a full product and its cell
 * formatting, how orders and cells are parsed, the range check on orders, and when a fault stops
 * the writes.
 */
#include "screens/FKMATRIK.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace matematika {
namespace {

// The first text is the decimal separator and the second the thousands separator, as the
// LinearSystem2 regional test shows.
const Separators kComma{".", ","};

// The colour each painted cell ends with.
std::map<std::string, CellColour> FinalColours(const ScreenOutcome& outcome) {
  std::map<std::string, CellColour> colours;
  // Later entries overwrite earlier ones, so a cell painted white and then black ends black.
  for (const auto& [name, colour] : outcome.colours) colours[name] = colour;
  return colours;
}

// The cells of `grid` that end black; all 25 must have been painted.
std::set<std::string> BlackCells(const ScreenOutcome& outcome, char grid) {
  const auto colours = FinalColours(outcome);
  std::set<std::string> black;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) {
      const std::string name = MatrixCellName(grid, i, j);
      const auto it = colours.find(name);
      // A cell that was never painted fails the test but is not counted, so the comparison that
      // follows still reports which black cells differ.
      EXPECT_NE(it, colours.end()) << name << " not painted";
      if (it != colours.end() && it->second == CellColour::Black) black.insert(name);
    }
  }
  return black;
}

std::string CellText(const ScreenOutcome& outcome, const std::string& name) {
  for (const auto& [field, text] : outcome.texts)
    if (field == name) return text;
  return "(unwritten)";
}

TEST(MatrixProduct, TwoByThreeTimesThreeByTwo) {
  // Cells outside the 2×3 and 3×2 orders hold 100, so any leak of them into the sum would change
  // C11 through C22.
  const FieldTexts fields{{"EDM", "2"},
                          {"edn", "3"},
                          {"edo", "2"},
                          {"A11", "1"},
                          {"A12", "2"},
                          {"A13", "3"},
                          {"A21", "4"},
                          {"A22", "5"},
                          {"A23", "6"},
                          {"B11", "7"},
                          {"B12", "8"},
                          {"B21", "9"},
                          {"B22", "10"},
                          {"B31", "11"},
                          {"B32", "12"},
                          // Outside the orders: no part in the product.
                          {"A14", "100"},
                          {"A31", "100"},
                          {"B13", "100"},
                          {"B41", "100"}};
  const ScreenOutcome out = MatrixProduct(fields, kComma);
  EXPECT_FALSE(out.message || out.fault || out.error);

  ASSERT_EQ(out.texts.size(), 25u);
  // Writes go row by row over the whole 5×5 grid. For example, k = 7 gives row 2, column 3, which
  // is "C23".
  for (int k = 0; k < 25; ++k) EXPECT_EQ(out.texts[k].first, MatrixCellName('C', k / 5 + 1, k % 5 + 1));
  // C11 = 1·7 + 2·9 + 3·11 = 58. The other cells follow the same way: 64, 139 = 4·7 + 5·9 + 6·11,
  // and 154.
  EXPECT_EQ(CellText(out, "C11"), "   58.00");
  EXPECT_EQ(CellText(out, "C12"), "   64.00");
  EXPECT_EQ(CellText(out, "C21"), "  139.00");
  EXPECT_EQ(CellText(out, "C22"), "  154.00");
  // Cells outside the result's order are still written, as zero in the same eight-character,
  // two-decimal form.
  for (const char* cell : {"C13", "C23", "C31", "C55"}) EXPECT_EQ(CellText(out, cell), "    0.00") << cell;

  std::set<std::string> expectedBlack;
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      if (i > 2 || j > 2) expectedBlack.insert(MatrixCellName('C', i, j));
  // The result is EDM × edo = 2×2, so the 21 cells with a row or column past 2 end black.
  EXPECT_EQ(BlackCells(out, 'C'), expectedBlack);
}

TEST(MatrixProduct, OneByOne) {
  const ScreenOutcome out =
      MatrixProduct({{"EDM", "1"}, {"edn", "1"}, {"edo", "1"}, {"A11", "3"}, {"B11", "-2"}}, kComma);
  EXPECT_EQ(CellText(out, "C11"), "   -6.00");
  EXPECT_EQ(CellText(out, "C12"), "    0.00");
  // Only C11 stays non-black in a 1×1 result, leaving 25 − 1 = 24 black cells.
  EXPECT_EQ(BlackCells(out, 'C').size(), 24u);
  EXPECT_EQ(BlackCells(out, 'C').count("C11"), 0u);
}

TEST(MatrixProduct, OrdersInHexadecimalAndWithBlanks) {
  const ScreenOutcome out =
      MatrixProduct({{"EDM", "$1"}, {"edn", " 0x1"}, {"edo", "+1"}, {"A11", "3"}, {"B11", "4"}}, kComma);
  EXPECT_FALSE(out.error);
  EXPECT_EQ(CellText(out, "C11"), "   12.00");
}

// Each step adds one product to the sum and rounds to a double: 1 + 1e16 is
// 1e16 as a double, so the 1 is lost before -1e16 cancels the rest.
TEST(MatrixProduct, SumsInColumnOrderRoundingEachStep) {
  const ScreenOutcome out = MatrixProduct({{"EDM", "1"},
                                           {"edn", "3"},
                                           {"edo", "1"},
                                           {"A11", "1"},
                                           {"A12", "1e16"},
                                           {"A13", "-1e16"},
                                           {"B11", "1"},
                                           {"B21", "1"},
                                           {"B31", "1"}},
                                          kComma);
  EXPECT_EQ(CellText(out, "C11"), "    0.00");
}

TEST(MatrixProduct, CellsReadAsNumberTexts) {
  // The start-up blank after a typed value makes it a malformed text: its digits, 15.
  const auto product = [](const char* a11) {
    return CellText(
        MatrixProduct({{"EDM", "1"}, {"edn", "1"}, {"edo", "1"}, {"A11", a11}, {"B11", "1"}}, kComma), "C11");
  };
  EXPECT_EQ(product("1.5 "), "   15.00");
  EXPECT_EQ(product(" 1.5"), "    1.50");
  EXPECT_EQ(product(" "), "    0.00");
  // Reading stops at the comma, so the cell counts as 2.
  EXPECT_EQ(product("2,5"), "    2.00");
}

TEST(MatrixProduct, OrdersOutOfRangeChangeNothing) {
  // Each triple has one order outside 1 to 5, whether too large, zero or negative.
  for (const auto& [m, n, o] :
       {std::tuple{"6", "1", "1"}, {"0", "1", "1"}, {"1", "-1", "1"}, {"1", "1", "7"}}) {
    const ScreenOutcome out = MatrixProduct({{"EDM", m}, {"edn", n}, {"edo", o}, {"A11", "1"}}, kComma);
    EXPECT_EQ(out.message, " ORDO  TIDAK MEMENUHI  SYARAT  !!!") << m << n << o;
    // The range check comes before any painting or writing.
    EXPECT_TRUE(out.texts.empty() && out.colours.empty());
    EXPECT_FALSE(out.error || out.fault);
  }
}

TEST(MatrixProduct, OrderNotAWholeNumberStopsAtThatField) {
  const struct {
    const char *m, *n, *o, *error;
  } cases[] = {
      {"", "2", "2", "'' is not a valid integer value"},
      {"2", "x", "", "'x' is not a valid integer value"},
      {"2", "2", "2 ", "'2 ' is not a valid integer value"},
      {"9", "2", "1.0", "'1.0' is not a valid integer value"},  // before the range test
  };
  for (const auto& c : cases) {
    // The orders are checked in the order EDM, edn, edo. The first one that is not a whole number
    // sets the error, and nothing else happens.
    const ScreenOutcome out = MatrixProduct({{"EDM", c.m}, {"edn", c.n}, {"edo", c.o}}, kComma);
    EXPECT_EQ(out.error, c.error);
    EXPECT_TRUE(out.texts.empty() && out.colours.empty() && !out.message);
  }
}

TEST(MatrixProduct, OverflowLeavesColoursAndNoTexts) {
  // The product overflows the double range while summing: after the black cells are painted.
  ScreenOutcome out =
      MatrixProduct({{"EDM", "1"}, {"edn", "1"}, {"edo", "1"}, {"A11", "1e200"}, {"B11", "1e200"}}, kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_TRUE(out.texts.empty());
  // Twenty-four black cells show that the painting ran before the summing overflowed.
  EXPECT_EQ(BlackCells(out, 'C').size(), 24u);

  // A cell beyond the double range faults while the cells are read: all white, none black yet.
  out = MatrixProduct({{"EDM", "1"}, {"edn", "1"}, {"edo", "1"}, {"B55", "1e400"}}, kComma);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_TRUE(out.texts.empty());
  // BlackCells still requires all 25 C cells to be painted, so they were painted white before the
  // read faulted.
  EXPECT_TRUE(BlackCells(out, 'C').empty());
}

TEST(MatrixRecolouring, BlackRowsAndColumnsOutsideTheOrder) {
  const struct {
    const char *rows, *columns;
    std::set<int> blackRows, blackColumns;
  } cases[] = {
      {"2", "3", {3, 4, 5}, {4, 5}},
      {"4", "1", {5}, {2, 3, 4, 5}},
      {"5", "5", {}, {}},
      {"0", "6", {}, {}},
      {"-1", "2", {}, {3, 4, 5}},
      {"", "abc", {}, {}},
      {"3 ", "$2", {}, {3, 4, 5}},  // a trailing blank is not a whole number
  };
  for (const auto& c : cases) {
    std::set<std::string> expectedA, expectedB;
    for (int i = 1; i <= 5; ++i) {
      for (int j = 1; j <= 5; ++j) {
        if (c.blackRows.count(i) || c.blackColumns.count(j)) {
          expectedA.insert(MatrixCellName('A', i, j));
          expectedB.insert(MatrixCellName('B', i, j));
        }
      }
    }
    // Matrix1Colours sizes grid A from EDM × edn, and Matrix2Colours sizes grid B from edn × edo.
    // For example, "2" by "3" blackens rows 3–5 and columns 4–5.
    EXPECT_EQ(BlackCells(Matrix1Colours({{"EDM", c.rows}, {"edn", c.columns}}), 'A'), expectedA)
        << c.rows << " x " << c.columns;
    EXPECT_EQ(BlackCells(Matrix2Colours({{"edn", c.rows}, {"edo", c.columns}}), 'B'), expectedB)
        << c.rows << " x " << c.columns;
  }
}

TEST(MatrixRecolouring, LeavingNCopiesItUnchangedAndRecoloursMatrix1Only) {
  const ScreenOutcome out = Matrix1ColoursAndN({{"EDM", "5"}, {"edn", " 3"}, {"edo", "1"}});
  // The edn text goes to edn2 as typed, leading blank included, while " 3" still reads as 3
  // columns.
  EXPECT_EQ(out.texts, (std::vector<std::pair<std::string, std::string>>{{"edn2", " 3"}}));
  EXPECT_EQ(BlackCells(out, 'A'),
            (std::set<std::string>{"A14", "A15", "A24", "A25", "A34", "A35", "A44", "A45", "A54", "A55"}));
  // Every colour write names an A cell, so grid B is left as it was.
  for (const auto& [name, colour] : out.colours) EXPECT_EQ(name[0], 'A');
}

}  // namespace
}  // namespace matematika
