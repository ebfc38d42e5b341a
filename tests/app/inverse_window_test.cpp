// The matrix inverse screen driven as a user drives it: entries typed with
// Enter between them, either OK pressed, BATAL; texts and boxes compared.
#include <QTest>

#include "screens/FINVERS.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

// Order-2 input fields in row-major order, as Enter and Texts walk them.
const std::vector<QString> kOrder2{"EDA11", "EDA12", "EDA21", "EDA22"};
// Order-3 input cells in row-major order; the Enter chain runs through them in this order and
// stops on A33.
const std::vector<QString> kEntries3{"A11", "A12", "A13", "A21", "A22", "A23", "A31", "A32", "A33"};

// Builds a cell name from a grid letter, row and column: Cell('B', 2, 3) gives "B23".
QString Cell(char grid, int row, int column) {
  return QString("%1%2%3").arg(QChar(grid)).arg(row).arg(column);
}

class InverseWindow : public WindowTest {
 protected:
  // Registers only the TINVERS screen under its menu command and opens it, so each test starts
  // from the start texts.
  InverseWindow() : WindowTest({EntryOf<TINVERS>("INVERSMATRIK1")}) {
    OpenScreen("TINVERS", "INVERSMATRIK1");
  }

  // Reads the order × order fields named prefix, row and column, row by row, to compare with
  // row-major expectations.
  std::vector<std::string> Texts(const QString& prefix, int order) {
    std::vector<std::string> texts;
    for (int i = 1; i <= order; ++i)
      for (int j = 1; j <= order; ++j)
        texts.push_back(Text(prefix + QString::number(i) + QString::number(j)));
    return texts;
  }

  // Types each entry into the emptied field, Enter after each as a user moves on.
  void Enter(const std::vector<QString>& fields, const std::vector<const char*>& entries) {
    for (size_t k = 0; k < fields.size(); ++k) {
      // Emptying first leaves each 3×3 cell holding just the typed entry, without the start blank
      // ahead of it.
      Set(fields[k], "");
      Type(fields[k], QString(entries[k]) + "\r");
    }
  }
};

TEST_F(InverseWindow, ControlsAndStartTexts) {
  EXPECT_EQ(form().windowTitle(), "INVERS  DARI  SUATU    MATRIK");
  EXPECT_EQ(form().objectName(), "INVERS");
  EXPECT_EQ(GroupTitles(), (std::set<std::string>{"INVERS  MATRIK  BERORDO  2", "MATRIK   A", "MATRIK  ADJ",
                                                  "INVERS  MATRIK  A"}));
  EXPECT_EQ(LabelTexts(),
            (std::multiset<std::string>{"INVERS  DARI  SUATU  MATRIK", "MATRIK  A", "MATRIK  ADJ",
                                        "MATRIK  INVERS  A", "D  =", "INVERS  MATRIK  BERORDO  3 ", "D  ="}));
  EXPECT_EQ(form().button("Button3")->text(), "OK");
  EXPECT_EQ(form().button("BTOK")->text(), "OK");
  EXPECT_EQ(form().button("Button2")->text(), "BATAL");
  EXPECT_EQ(form().button("Button1")->text(), "SELESAI");
  for (const char* prefix : {"A", "B", "C"}) EXPECT_EQ(Texts(prefix, 3), std::vector<std::string>(9, " "));
  for (const char* prefix : {"EDA", "EDB", "EDC"})
    EXPECT_EQ(Texts(prefix, 2), std::vector<std::string>(4, ""));
  EXPECT_EQ(Text("EDD1"), "");
  EXPECT_EQ(Text("edD"), "");
}

TEST_F(InverseWindow, EnterChainsAndTabOrder) {
  // Enter in each field moves to the next; the last field's Enter keeps the focus on itself.
  EXPECT_EQ(EnterTargets(kOrder2), (std::vector<std::string>{"EDA12", "EDA21", "EDA22", "EDA22"}));
  EXPECT_EQ(EnterTargets(kEntries3),
            (std::vector<std::string>{"A12", "A13", "A21", "A22", "A23", "A31", "A32", "A33", "A33"}));

  // Tab leaves EDA11 for the order-2 results and back through the order-2 inputs, then crosses
  // grids A, C and B row by row; the list ends on EDA11, so the order is a closed cycle.
  std::vector<std::string> expected{"EDA11", "EDD1",  "EDC21", "EDC22", "EDC11", "EDC12",   "EDB22", "EDB21",
                                    "EDB12", "EDB11", "EDA22", "EDA21", "EDA12", "Button3", "edD"};
  for (const char grid : {'A', 'C', 'B'})
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) expected.push_back(Cell(grid, i, j).toStdString());
  expected.insert(expected.end(), {"Button1", "BTOK", "Button2", "EDA11"});
  EXPECT_EQ(TabOrderFrom("EDA11", expected.size()), expected);
}

TEST_F(InverseWindow, OrderTwo) {
  Enter(kOrder2, {"4", "7", "2", "6"});
  Click("Button3");
  EXPECT_TRUE(Boxes().empty());
  // det = 4·6 − 7·2 = 10; the adjoint is [6, −7; −2, 4] and the inverse is that divided by 10.
  EXPECT_EQ(Text("EDD1"), "   10.00");
  EXPECT_EQ(Texts("EDB", 2), (std::vector<std::string>{"6.00", "-7.00", "-2.00", "4.00"}));
  EXPECT_EQ(Texts("EDC", 2), (std::vector<std::string>{"0.60", "-0.70", "-0.20", "0.40"}));

  // A singular matrix next: its zero determinant shows, the earlier results stay.
  Enter(kOrder2, {"1", "2", "2", "4"});
  Click("Button3");
  // 1·4 − 2·2 = 0: the box comes, D shows 0.00, and the earlier adjoint and inverse stay.
  EXPECT_EQ(Boxes(), std::vector{MessageBox("DETERMINAN = 0  !!!")});
  EXPECT_EQ(Text("EDD1"), "    0.00");
  EXPECT_EQ(Texts("EDB", 2), (std::vector<std::string>{"6.00", "-7.00", "-2.00", "4.00"}));
  EXPECT_EQ(Texts("EDC", 2), (std::vector<std::string>{"0.60", "-0.70", "-0.20", "0.40"}));
}

TEST_F(InverseWindow, OrderTwoEmpty) {
  Click("Button3");
  // With every field empty the determinant shows 0 and the box comes; the EDB fields stay empty,
  // so nothing past the determinant is written.
  EXPECT_EQ(Boxes(), std::vector{MessageBox("DETERMINAN = 0  !!!")});
  EXPECT_EQ(Text("EDD1"), "    0.00");
  EXPECT_EQ(Texts("EDB", 2), std::vector<std::string>(4, ""));
}

TEST_F(InverseWindow, OrderThree) {
  Enter(kEntries3, {"1", "2", "3", "0", "1", "4", "5", "6", "0"});
  Click("BTOK");
  EXPECT_TRUE(Boxes().empty());
  // det = 1(0−24) − 2(0−20) + 3(0−5) = 1, so adjoint and inverse hold the same values; only B23
  // and B33 are padded to eight characters.
  EXPECT_EQ(Text("edD"), "    1.00");
  EXPECT_EQ(Texts("B", 3), (std::vector<std::string>{"-24.00", "18.00", "5.00", "20.00", "-15.00", "   -4.00",
                                                     "-5.00", "4.00", "    1.00"}));
  EXPECT_EQ(Texts("C", 3), (std::vector<std::string>{"-24.00", "18.00", "5.00", "20.00", "-15.00", "-4.00",
                                                     "-5.00", "4.00", "1.00"}));
  // The order-2 fields take no part.
  EXPECT_EQ(Text("EDD1"), "");
}

TEST_F(InverseWindow, OrderThreeDiagonal) {
  Enter(kEntries3, {"2", "0", "0", "0", "4", "0", "0", "0", "5"});
  Click("BTOK");
  // 2·4·5 = 40; B33 = 2·4 = 8, and the inverse diagonal is 1/2, 1/4 and 1/5.
  EXPECT_EQ(Text("edD"), "   40.00");
  EXPECT_EQ(Text("B23"), "    0.00");
  EXPECT_EQ(Text("B33"), "    8.00");
  EXPECT_EQ(Text("C11"), "0.50");
  EXPECT_EQ(Text("C22"), "0.25");
  EXPECT_EQ(Text("C33"), "0.20");
}

TEST_F(InverseWindow, OrderThreeWithTheStartBlanks) {
  Click("BTOK");
  // The order-3 part has its own box text; the B cells keep their start blank.
  EXPECT_EQ(Boxes(), std::vector{MessageBox(" D = 0 !!!!")});
  EXPECT_EQ(Text("edD"), "    0.00");
  EXPECT_EQ(Texts("B", 3), std::vector<std::string>(9, " "));
}

TEST_F(InverseWindow, EntryTypedInFrontOfTheStartBlank) {
  for (const char* cell : {"A22", "A33"}) Type(cell, "1");
  // A22 and A33 got 1 after their start blank; A11 gets 1.5 in front of it, and D = 15 shows that
  // text read as 15, not 1.5.
  session.Focus(screen(), "A11");
  Field("A11").setCursorPosition(0);
  QTest::keyClicks(&Field("A11"), "1.5");
  Click("BTOK");
  EXPECT_EQ(Text("edD"), "   15.00");
}

TEST_F(InverseWindow, OverflowKeepsTheTextsWrittenBeforeIt) {
  // A subnormal determinant: a22 / D overflows after the adjoint is written.
  Enter(kOrder2, {"1e-310", "0", "0", "1e-10"});
  Click("Button3");
  EXPECT_EQ(Boxes(), std::vector{ErrorBox("Floating point overflow.")});
  EXPECT_EQ(Text("EDD1"), "    0.00");
  EXPECT_EQ(Texts("EDB", 2), std::vector<std::string>(4, "0.00"));
  EXPECT_EQ(Texts("EDC", 2), std::vector<std::string>(4, ""));
}

TEST_F(InverseWindow, BatalResetsOnlyTheOrderThreeCells) {
  Enter(kOrder2, {"4", "7", "2", "6"});
  Click("Button3");
  Enter(kEntries3, {"2", "0", "0", "0", "4", "0", "0", "0", "5"});
  Click("BTOK");
  // BATAL blanks the A, B and C cells only; the order-3 determinant and all order-2 fields keep
  // their values.
  Click("Button2");
  for (const char* prefix : {"A", "B", "C"}) EXPECT_EQ(Texts(prefix, 3), std::vector<std::string>(9, " "));
  EXPECT_EQ(Text("edD"), "   40.00");
  EXPECT_EQ(Text("EDD1"), "   10.00");
  EXPECT_EQ(Texts("EDA", 2), (std::vector<std::string>{"4", "7", "2", "6"}));
  EXPECT_EQ(Texts("EDC", 2), (std::vector<std::string>{"0.60", "-0.70", "-0.20", "0.40"}));
}

}  // namespace
}  // namespace matematika::testing
