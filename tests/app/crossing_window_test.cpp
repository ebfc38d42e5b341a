// The crossing points screen driven as a user drives it: coefficients typed
// with Enter between them, OK pressed; texts and boxes compared. Also the
// three equation screens that open at start-up behind the intro screen.
#include "screens/FPOTONG.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

// Solve writes coefficients[k] into kCoefficients[k], so this order is the order callers give the
// six values in.
const std::vector<QString> kCoefficients{"EDa1", "EDb1", "EDc1", "EDA2", "EDB2", "EDC2"};
// X1, Y1, X2, Y2: the order the expected result vectors are written in.
const std::vector<QString> kResults{"EDX1", "EDY1", "EDX2", "EDY2"};

class CrossingWindow : public WindowTest {
 protected:
  // The fixture is built with this screen's single entry and opens it, so every test starts on it.
  CrossingWindow() : WindowTest({EntryOf<TFORMPOTONG>("TITIKPOTONGDUAFUNGSIX1")}) {
    OpenScreen("TFORMPOTONG", "TITIKPOTONGDUAFUNGSIX1");
  }

  std::vector<std::string> Results() {
    std::vector<std::string> texts;
    for (const QString& name : kResults) texts.push_back(Text(name));
    return texts;
  }

  // The six coefficients in Enter order: a1 b1 c1 a2 b2 c2.
  void Solve(const std::vector<const char*>& coefficients) {
    // A blank coefficient counts as zero. For example, {"1","","","","1","2"} gives X*X against X
    // + 2, whose crossings are X = 2, Y = 4 and X = -1, Y = 1.
    for (size_t k = 0; k < kCoefficients.size(); ++k) Set(kCoefficients[k], coefficients[k]);
    Click("Button1");
  }
};

TEST_F(CrossingWindow, ControlsAndTheirOrder) {
  EXPECT_EQ(form().windowTitle(), "TITIK  POTONG");
  EXPECT_EQ(form().objectName(), "FORMPOTONG");
  EXPECT_EQ(GroupTitles(),
            std::set<std::string>{"TITIK  POTONG FUNGSI KUADRAT DAN FUNGSI KUADRAT,  KUADRAT DAN "
                                  "LINEAR,  LINEAR DAN LINEAR"});
  EXPECT_EQ(LabelTexts(), (std::multiset<std::string>{"TITIK  POTONG  DUA  FUNGSI  F(X)",
                                                      "F1(X)   =", "F2(X)   =", "X*X   +", "X*X   +", "X   +",
                                                      "X   +", " X1    =", "Y1   =", "X2   =", "Y2   ="}));
  EXPECT_EQ(form().button("Button1")->text(), "OK");
  EXPECT_EQ(form().button("btselesai")->text(), "SELESAI");
  for (const QString& name : kCoefficients) EXPECT_EQ(Text(name), "");
  EXPECT_EQ(Results(), std::vector<std::string>(4, ""));

  // Enter moves each coefficient to the next one; in EDC2 it stays.
  EXPECT_EQ(EnterTargets(kCoefficients),
            (std::vector<std::string>{"EDb1", "EDc1", "EDA2", "EDB2", "EDC2", "EDC2"}));
  // The tab walk starts at btselesai and returns to it after twelve steps, so thirteen names are
  // expected.
  const std::vector<std::string> expected{"btselesai", "EDa1", "EDb1", "EDc1", "EDX1", "EDX2",     "Button1",
                                          "EDC2",      "EDA2", "EDB2", "EDY1", "EDY2", "btselesai"};
  EXPECT_EQ(TabOrderFrom("btselesai", expected.size()), expected);
}

TEST_F(CrossingWindow, CrossingPoints) {
  const struct {
    std::vector<const char*> coefficients;
    std::vector<std::string> results;  // X1, Y1, X2, Y2
  } cases[] = {
      {{"1", "", "", "", "1", "2"}, {" 2.00", " 4.00", "-1.00", " 1.00"}},   // X^2 and X + 2
      {{"", "2", "1", "", "1", "3"}, {" 2.00", " 5.00", "", ""}},            // two lines
      {{"1", "", "", "", "2", "-1"}, {" 1.00", " 1.00", " 1.00", " 1.00"}},  // touching
      {{"-1", "", "4", "", "", ""}, {"-2.00", " 0.00", " 2.00", " 0.00"}},   // A < 0
  };
  for (const auto& c : cases) {
    Solve(c.coefficients);
    // A solvable case must raise no message box.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Results(), c.results);
  }
}

TEST_F(CrossingWindow, TypedWithEnter) {
  session.Focus(screen(), "EDa1");
  // Each entry goes into whichever field holds the focus, and its "\r" moves on. The last value
  // needs no Enter, since EDC2 keeps the focus anyway.
  for (const char* entry : {"1\r", "\r", "\r", "\r", "1\r", "2"})
    Type(QString::fromStdString(Focused()), entry);
  Click("Button1");
  EXPECT_EQ(Results(), (std::vector<std::string>{" 2.00", " 4.00", "-1.00", " 1.00"}));
}

TEST_F(CrossingWindow, MessagesEmptyTheResults) {
  const struct {
    std::vector<const char*> coefficients;
    const char* message;
  } cases[] = {
      {{"1", "", "1", "", "", ""}, "  TIDAK BERPOTONGAN  !!!"},
      {{"", "1", "1", "", "1", "3"}, " F1(X) = F2(X) ATAU  TIDAK BERPOTONGAN  !!!"},
      {{"", "", "", "", "", ""}, " F1(X) = F2(X) ATAU  TIDAK BERPOTONGAN  !!!"},
  };
  for (const auto& c : cases) {
    // The first solve fills the results, so the check below shows that the message empties them.
    // The Boxes() call that follows reads away that solve's boxes.
    Solve({"1", "", "", "", "1", "2"});
    Boxes();
    Solve(c.coefficients);
    EXPECT_EQ(Boxes(), std::vector{MessageBox(c.message)});
    EXPECT_EQ(Results(), std::vector<std::string>(4, ""));
  }
}

TEST_F(CrossingWindow, OverflowAfterTheXTexts) {
  // 1e-150 X*X = 1e150 X has roots X = 0 and X = 1e300. Y = 1e150 * 1e300 overflows, so the X
  // texts are written and the Y texts stay empty.
  Solve({"1e-150", "", "", "", "1e150", ""});
  EXPECT_EQ(Boxes(), std::vector{ErrorBox("Floating point overflow.")});
  EXPECT_NE(Text("EDX1"), "");
  EXPECT_NE(Text("EDX2"), "");
  EXPECT_EQ(Text("EDY1"), "");
  EXPECT_EQ(Text("EDY2"), "");
}

// The real start-up list: the three equation screens open from their
// creation, behind the intro screen.
TEST(EquationScreensAtStart, OpenBehindTheIntroScreen) {
  Session session;
  const QJsonArray visible = session.DumpApp()["visible"].toArray();
  ASSERT_FALSE(visible.isEmpty());
  // The intro screen comes first in the visible list. The others are compared as a set, so their
  // order does not matter.
  EXPECT_EQ(visible.first().toString(), "TFRMKUNCI");
  std::set<std::string> behind;
  for (qsizetype k = 1; k < visible.size(); ++k) behind.insert(visible[k].toString().toStdString());
  EXPECT_EQ(behind, (std::set<std::string>{"TLINEAR", "TFORMPOTONG", "TFORMAKAR"}));
}

}  // namespace
}  // namespace matematika::testing
