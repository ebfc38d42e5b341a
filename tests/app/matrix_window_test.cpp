// The matrix product screen driven as a user drives it: orders typed with
// Enter, cells filled, OK and BATAL pressed; texts, cell colours and boxes compared.
#include <QColor>
#include <QTest>

#include "screens/FKMATRIK.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

// White marks the cells that lie inside the typed orders; CellsColoured compares each cell's
// background against these exact colours.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Grid is 'A', 'B' or 'C' and row and column count from 1, so Cell('C', 2, 1) names the result
// cell of row 2, column 1.
QString Cell(char grid, int row, int column) {
  return QString::fromStdString(MatrixCellName(grid, row, column));
}

// The session holds only the matrix screen, opened by its menu command before each test, so every
// name given to the helpers refers to a TKMATRIK control.
class MatrixWindow : public WindowTest {
 protected:
  MatrixWindow() : WindowTest({EntryOf<TKMATRIK>("PEKALIANMATRIK1")}) {
    OpenScreen("TKMATRIK", "PEKALIANMATRIK1");
  }

  // The cells of `grid` with the given background.
  std::set<std::string> CellsColoured(char grid, const QColor& colour) {
    // Walks the whole 5 by 5 grid, because the black cells outside the orders matter as much as
    // the white ones inside.
    std::set<std::string> cells;
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j)
        if (Field(Cell(grid, i, j)).background() == colour) cells.insert(MatrixCellName(grid, i, j));
    return cells;
  }

  // The cells beyond a rows by columns matrix: Outside('A', 2, 3) holds all 15 cells of rows 3 to
  // 5 plus A14, A15, A24 and A25, so 19 cells.
  static std::set<std::string> Outside(char grid, int rows, int columns) {
    std::set<std::string> cells;
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j)
        if (i > rows || j > columns) cells.insert(MatrixCellName(grid, i, j));
    return cells;
  }

  // Orders typed with Enter after each, as a user enters them.
  void TypeOrders(const QString& m, const QString& n, const QString& o) {
    // The carriage return acts as Enter, and each field's Enter handler recolours the grids.
    Type("EDM", m + "\r");
    Type("edn", n + "\r");
    Type("edo", o + "\r");
  }

  // rows[i][j] goes to the cell at row i + 1, column j + 1. Rows may differ in length, and any
  // cell not listed keeps its text.
  void SetCells(char grid, const std::vector<std::vector<const char*>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t j = 0; j < rows[i].size(); ++j) Set(Cell(grid, int(i) + 1, int(j) + 1), rows[i][j]);
  }
};

TEST_F(MatrixWindow, ControlsAndStartTexts) {
  EXPECT_EQ(form().windowTitle(), "PERKALIAN  MATRIK");
  EXPECT_EQ(form().objectName(), "KMATRIK");
  EXPECT_EQ(GroupTitles(), (std::set<std::string>{"MATRIK 1", "MATRIK  2", "HASIL PERKALIAN  MATRIK"}));
  EXPECT_EQ(LabelTexts(),
            (std::multiset<std::string>{"MATRIK  1", "MATRIK  2", "m", "n", "n", "o", "X ", "X"}));
  EXPECT_EQ(form().button("BTOK")->text(), "OK");
  EXPECT_EQ(form().button("Button2")->text(), "BATAL");
  EXPECT_EQ(form().button("Button1")->text(), "SELESAI");
  EXPECT_TRUE(Field("edn2").isReadOnly());
  for (const char* name : {"EDM", "edn", "edn2", "edo"}) EXPECT_EQ(Text(name), "") << name;
  for (const char grid : {'A', 'B', 'C'})
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) {
        // Each cell starts with a single blank, not an empty text;
        // ValueTypedInFrontOfOrAfterTheStartBlank builds on this.
        EXPECT_EQ(Text(Cell(grid, i, j)), " ");
        EXPECT_FALSE(Field(Cell(grid, i, j)).isReadOnly());
      }
}

TEST_F(MatrixWindow, TabOrderWithA45AfterA53) {
  std::vector<std::string> expected{"EDM", "edn", "edn2", "edo"};
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      if (!(i == 4 && j == 5)) expected.push_back(MatrixCellName('A', i, j));
  // A45 is visited out of row order: inserting before the last two entries puts it after A53 and
  // ahead of A54 and A55.
  expected.insert(expected.end() - 2, "A45");
  for (const char grid : {'C', 'B'})
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) expected.push_back(MatrixCellName(grid, i, j));
  // The count includes EDM a second time, so the walk also checks that Tab wraps from Button2 back
  // to the first order field.
  expected.insert(expected.end(), {"Button1", "BTOK", "Button2", "EDM"});
  EXPECT_EQ(TabOrderFrom("EDM", expected.size()), expected);
}

// Row 1 of A by column 1 of B gives 1*7 + 2*9 + 3*11 = 58, and row 2 by column 2 gives 4*8 + 5*10
// + 6*12 = 154. Results are right-aligned in eight characters with two decimals.
TEST_F(MatrixWindow, ProductOfTwoByThreeAndThreeByTwo) {
  TypeOrders("2", "3", "2");
  EXPECT_EQ(Focused(), "edo");  // Enter in edo recolours matrix 2 and keeps the focus
  EXPECT_EQ(Text("edn2"), "3");
  EXPECT_EQ(CellsColoured('A', kBlack), Outside('A', 2, 3));
  EXPECT_EQ(CellsColoured('A', kWhite).size(), 6u);
  EXPECT_EQ(CellsColoured('B', kBlack), Outside('B', 3, 2));
  EXPECT_EQ(CellsColoured('B', kWhite).size(), 6u);

  SetCells('A', {{"1", "2", "3"}, {"4", "5", "6"}});
  SetCells('B', {{"7", "8"}, {"9", "10"}, {"11", "12"}});
  Set("A14", "1000");  // in a black cell: no part in the product
  Click("BTOK");

  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Text("C11"), "   58.00");
  EXPECT_EQ(Text("C12"), "   64.00");
  EXPECT_EQ(Text("C21"), "  139.00");
  EXPECT_EQ(Text("C22"), "  154.00");
  for (const std::string& cell : Outside('C', 2, 2))
    EXPECT_EQ(Text(QString::fromStdString(cell)), "    0.00") << cell;
  EXPECT_EQ(CellsColoured('C', kBlack), Outside('C', 2, 2));
  EXPECT_EQ(CellsColoured('C', kWhite), (std::set<std::string>{"C11", "C12", "C21", "C22"}));
}

TEST_F(MatrixWindow, OneByOne) {
  TypeOrders("1", "1", "1");
  Set("A11", "3");
  Set("B11", "-2");
  Click("BTOK");
  EXPECT_EQ(Text("C11"), "   -6.00");
  // With a 1 by 1 product, all 24 cells except C11 are black and still read zero.
  EXPECT_EQ(CellsColoured('C', kBlack).size(), 24u);
  EXPECT_EQ(Text("C55"), "    0.00");
}

// Leaving edn copies it to edn2 and recolours matrix 1 only; matrix 2 keeps its old columns until
// edo is left.
TEST_F(MatrixWindow, ChangingNLeavesMatrix2ColoursUntilEdoIsLeft) {
  TypeOrders("2", "2", "2");
  Set("edn", "3");
  session.Focus(screen(), "EDM");  // leaves edn
  EXPECT_EQ(Text("edn2"), "3");
  EXPECT_EQ(CellsColoured('A', kBlack), Outside('A', 2, 3));
  EXPECT_EQ(CellsColoured('B', kBlack), Outside('B', 2, 2));
  session.Focus(screen(), "edo");
  session.Focus(screen(), "EDM");  // leaves edo
  EXPECT_EQ(CellsColoured('B', kBlack), Outside('B', 3, 2));
}

// An order that cannot be used leaves its whole dimension white, the n typed as "$4" is expected
// to be read as 4, and leaving these fields shows no box.
TEST_F(MatrixWindow, BadOrdersOnLeavingPaintNothingBlackInTheirDimension) {
  TypeOrders("abc", "$4", "9");
  EXPECT_EQ(CellsColoured('A', kBlack), Outside('A', 5, 4));
  EXPECT_EQ(CellsColoured('B', kBlack), Outside('B', 4, 5));
  EXPECT_TRUE(Boxes().empty());
}

// Orders outside 1 to 5 give the program's own message, and text that is not an integer gives the
// conversion error. In both cases the earlier result and its colours stay as they were.
TEST_F(MatrixWindow, OrdersRejectedOnOKChangeNothing) {
  TypeOrders("1", "1", "1");
  Set("A11", "2");
  Set("B11", "2");
  Click("BTOK");
  ASSERT_EQ(Text("C11"), "    4.00");

  const struct {
    const char* m;
    Box box;
  } cases[] = {
      {"6", MessageBox(" ORDO  TIDAK MEMENUHI  SYARAT  !!!")},
      {"0", MessageBox(" ORDO  TIDAK MEMENUHI  SYARAT  !!!")},
      {"", ErrorBox("'' is not a valid integer value.")},
      {"2 ", ErrorBox("'2 ' is not a valid integer value.")},
  };
  for (const auto& c : cases) {
    Set("EDM", c.m);
    Click("BTOK");
    EXPECT_EQ(Boxes(), std::vector{c.box}) << '"' << c.m << '"';
    EXPECT_EQ(Text("C11"), "    4.00");
    EXPECT_EQ(CellsColoured('C', kBlack).size(), 24u);
  }
}

// The product is too large for a double, but C is coloured before the failure, so C11 keeps its
// blank while 24 cells turn black.
TEST_F(MatrixWindow, OverflowShowsTheErrorAfterTheColours) {
  TypeOrders("1", "1", "1");
  Set("A11", "1e200");
  Set("B11", "1e200");
  Click("BTOK");
  EXPECT_EQ(Boxes(), std::vector{ErrorBox("Floating point overflow.")});
  EXPECT_EQ(CellsColoured('C', kBlack).size(), 24u);
  EXPECT_EQ(Text("C11"), " ");
}

// Typing at position 0 puts the value in front of the start blank, while Type adds it after the
// blank.
TEST_F(MatrixWindow, ValueTypedInFrontOfOrAfterTheStartBlank) {
  TypeOrders("1", "2", "1");
  Set("B11", "1");
  Set("B21", "100");
  session.Focus(screen(), "A11");
  Field("A11").setCursorPosition(0);
  QTest::keyClicks(&Field("A11"), "1.5");
  Type("A12", "0.5");
  EXPECT_EQ(Text("A11"), "1.5 ");
  EXPECT_EQ(Text("A12"), " 0.5");
  Click("BTOK");
  EXPECT_EQ(Text("C11"), "   65.00");  // 15 * 1 + 0.5 * 100
}

// BATAL empties the orders and resets the cells to blanks, but each grid stays coloured for the
// last orders.
TEST_F(MatrixWindow, BatalRestoresTextsButNotColours) {
  TypeOrders("2", "3", "2");
  Set("A11", "5");
  Click("BTOK");
  Click("Button2");
  for (const char* name : {"EDM", "edn", "edn2", "edo"}) EXPECT_EQ(Text(name), "") << name;
  for (const char grid : {'A', 'B', 'C'})
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) EXPECT_EQ(Text(Cell(grid, i, j)), " ");
  EXPECT_EQ(CellsColoured('A', kBlack), Outside('A', 2, 3));
  EXPECT_EQ(CellsColoured('B', kBlack), Outside('B', 3, 2));
  EXPECT_EQ(CellsColoured('C', kBlack), Outside('C', 2, 2));
}

// SELESAI only hides the screen; the menu shows the same form again with edn2 still set.
TEST_F(MatrixWindow, SelesaiHidesAndKeepsTheTexts) {
  TypeOrders("1", "1", "1");
  Click("Button1");
  EXPECT_FALSE(form().isVisible());
  session.Menu("PEKALIANMATRIK1");
  EXPECT_TRUE(form().isVisible());
  EXPECT_EQ(Text("edn2"), "1");
}

}  // namespace
}  // namespace matematika::testing
