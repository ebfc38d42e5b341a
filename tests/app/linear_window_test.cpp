// The linear systems screen driven as a user drives it: coefficients typed
// with Enter between them, either OK pressed, BATAL; texts and boxes compared.
#include <QTest>

#include "screens/FLINEAR.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

// Order-2 coefficients a, b and c of the first equation, then of the second, in Enter-chain order.
const std::vector<QString> kSystem2{"ED1A1", "ED1B1", "ED1C1", "ED1A2", "ED1B2", "ED1C2"};
// Coefficients of the three equations, four to an equation; the Enter chain follows this order.
const std::vector<QString> kSystem3{"ED2A1", "ED2B1", "ED2C1", "ED2D1", "ED2A2", "ED2B2",
                                    "ED2C2", "ED2D2", "ED2A3", "ED2B3", "ED2C3", "ED2D3"};
// X, Y and Z, then D, Dx, Dy and Dz, as the three-unknown result below bears out.
const std::vector<QString> kResults3{"ED2X", "ED2Y", "ED2Z", "edd", "eddx", "eddy", "eddz"};
// Compared exactly, with its leading blank and two trailing blanks.
const char* const kNoUniqueSolution = " TIDAK MEMPUNYAI PENYELESAIAN TUNGGAL  ";

class LinearWindow : public WindowTest {
 protected:
  // Registers only the TLINEAR screen under its menu command and opens it, so each test starts
  // from the start texts.
  LinearWindow() : WindowTest({EntryOf<TLINEAR>("DUADANTIGAVARIABEL1")}) {
    OpenScreen("TLINEAR", "DUADANTIGAVARIABEL1");
  }

  std::vector<std::string> Texts(const std::vector<QString>& fields) {
    std::vector<std::string> texts;
    for (const QString& name : fields) texts.push_back(Text(name));
    return texts;
  }

  // Types the coefficients from the first field on, Enter after each: the
  // chain carries the focus on. Each text lands after the field's start text.
  void EnterCoefficients(const std::vector<const char*>& entries, const QString& first) {
    // Each Type goes to the field Focused reports, so the entries depend on Enter having moved the
    // focus along the chain; a break in the chain would put two entries into one field.
    session.Focus(screen(), first);
    for (const char* entry : entries) Type(QString::fromStdString(Focused()), QString(entry) + "\r");
  }
};

TEST_F(LinearWindow, ControlsAndStartTexts) {
  EXPECT_EQ(form().windowTitle(), "PRNYELESAIAN FUNGSI LINEAR");
  EXPECT_EQ(form().objectName(), "LINEAR");
  EXPECT_EQ(GroupTitles(),
            (std::set<std::string>{"FUNGSI LINEAR DENGAN DUA VARIABEL", "FUNGSI LINEAR DENGAN 3 VARIABEL"}));
  EXPECT_EQ(LabelTexts(), (std::multiset<std::string>{"PENYELESAIAN  FUNGSI  LINEAR",
                                                      "X     +",
                                                      "X     +",
                                                      "Y       =  ",
                                                      "Y       =",
                                                      "NILAI  X  =",
                                                      "NILAI  Y  =",
                                                      "X   +",
                                                      "X   +",
                                                      "X   +",
                                                      "Y   +",
                                                      "Y  +",
                                                      "Y   +",
                                                      "Z  =",
                                                      "Z   =",
                                                      "Z   =",
                                                      "NILAI   X  =",
                                                      "NILAI  Y  =",
                                                      "NILAI  Z  =",
                                                      "D  =",
                                                      "Dx  =",
                                                      "Dy  =",
                                                      "Dz   ="}));
  EXPECT_EQ(form().button("BT1")->text(), "OK");
  EXPECT_EQ(form().button("Button1")->text(), "OK");
  EXPECT_EQ(form().button("Button2")->text(), "BATAL");
  EXPECT_EQ(form().button("btselesai")->text(), "SELESAI");
  // Five order-2 coefficients start as one blank and ED1B1 starts empty; every order-3 field
  // starts empty.
  EXPECT_EQ(Texts(kSystem2), (std::vector<std::string>{" ", "", " ", " ", " ", " "}));
  EXPECT_EQ(Texts(kSystem3), std::vector<std::string>(12, ""));
  EXPECT_EQ(Texts({"ED1X", "ED1Y"}), std::vector<std::string>(2, ""));
  EXPECT_EQ(Texts(kResults3), std::vector<std::string>(7, ""));
}

TEST_F(LinearWindow, EnterChainsAndTabOrder) {
  EXPECT_EQ(EnterTargets(kSystem2),
            (std::vector<std::string>{"ED1B1", "ED1C1", "ED1A2", "ED1B2", "ED1C2", "ED1C2"}));
  std::vector<std::string> chain3;
  // Each field's Enter goes to the next in kSystem3, and ED2D3's goes to itself.
  for (size_t k = 1; k < kSystem3.size(); ++k) chain3.push_back(kSystem3[k].toStdString());
  chain3.push_back("ED2D3");
  EXPECT_EQ(EnterTargets(kSystem3), chain3);

  // Tab takes the order-2 coefficients column by column, then system 3 from its B column with A
  // last, and wraps back to ED1A1.
  const std::vector<std::string> expected{"ED1A1", "ED1A2", "ED1B1",     "ED1B2", "ED1C1",   "ED1C2", "ED1X",
                                          "ED1Y",  "BT1",   "btselesai", "ED2B1", "ED2B2",   "ED2B3", "ED2C1",
                                          "ED2C2", "ED2C3", "ED2D1",     "ED2D2", "ED2D3",   "ED2A1", "ED2A2",
                                          "ED2A3", "ED2X",  "ED2Y",      "ED2Z",  "Button1", "edd",   "eddx",
                                          "eddy",  "eddz",  "Button2",   "ED1A1"};
  EXPECT_EQ(TabOrderFrom("ED1A1", expected.size()), expected);
}

TEST_F(LinearWindow, TwoUnknowns) {
  EnterCoefficients({"1", "1", "3", "1", "-1", "1"}, "ED1A1");  // X + Y = 3, X - Y = 1
  // Each entry follows its field's start blank, except in ED1B1, which starts empty.
  EXPECT_EQ(Texts(kSystem2), (std::vector<std::string>{" 1", "1", " 3", " 1", " -1", " 1"}));
  Click("BT1");
  EXPECT_TRUE(Boxes().empty());
  // X + Y = 3 and X − Y = 1 give X = 2, Y = 1.
  EXPECT_EQ(Text("ED1X"), " 2.00");
  EXPECT_EQ(Text("ED1Y"), " 1.00");

  Set("ED1C1", "1");  // X + Y = 1, 2X + 2Y = 3
  Set("ED1A2", "2");
  Set("ED1B2", "2");
  Set("ED1C2", "3");
  Click("BT1");
  // 1·2 − 1·2 = 0, so there is no unique solution: the box comes and both results become one
  // blank.
  EXPECT_EQ(Boxes(), std::vector{MessageBox(kNoUniqueSolution)});
  EXPECT_EQ(Text("ED1X"), " ");
  EXPECT_EQ(Text("ED1Y"), " ");
}

TEST_F(LinearWindow, ValueTypedInFrontOfTheStartBlank) {
  // 1.5 typed before the blank reads as 15: 15X + Y = 31 with Y = 1.
  session.Focus(screen(), "ED1A1");
  Field("ED1A1").setCursorPosition(0);
  // ED1A2 keeps its start blank, so the second equation is Y = 1 and X = (31 − 1)/15 = 2.
  QTest::keyClicks(&Field("ED1A1"), "1.5");
  Type("ED1B1", "1");
  Type("ED1C1", "31");
  Type("ED1B2", "1");
  Type("ED1C2", "1");
  Click("BT1");
  EXPECT_EQ(Text("ED1X"), " 2.00");

  Set("ED1A1", " 1.5");  // after the blank: 1.5X + Y = 31
  Click("BT1");
  // (31 − 1)/1.5 = 20.
  EXPECT_EQ(Text("ED1X"), "20.00");
}

TEST_F(LinearWindow, ThreeUnknowns) {
  // X + Y + Z = 6, X - Y + Z = 2, 2X + Y - Z = 1.
  EnterCoefficients({"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", "1"}, "ED2A1");
  Click("Button1");
  EXPECT_TRUE(Boxes().empty());
  // D = 6, Dx = 6, Dy = 12 and Dz = 18, so X, Y and Z are 1, 2 and 3.
  EXPECT_EQ(Texts(kResults3),
            (std::vector<std::string>{" 1.00", " 2.00", " 3.00", " 6.00", " 6.00", "12.00", "18.00"}));
  // The two-unknown results take no part.
  EXPECT_EQ(Text("ED1X"), "");
}

TEST_F(LinearWindow, ThreeUnknownsAllEmpty) {
  Click("Button1");
  EXPECT_EQ(Boxes(), std::vector{MessageBox(kNoUniqueSolution)});
  // Empty coefficients give no unique solution, and all seven results become one blank.
  EXPECT_EQ(Texts(kResults3), std::vector<std::string>(7, " "));
}

TEST_F(LinearWindow, BatalRestoresTheCoefficientsAndKeepsTheResults) {
  EnterCoefficients({"1", "1", "3", "1", "-1", "1"}, "ED1A1");
  Click("BT1");
  EnterCoefficients({"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", "1"}, "ED2A1");
  Click("Button1");
  // BATAL restores the start texts of both systems' coefficients; neither system's results change.
  Click("Button2");
  EXPECT_EQ(Texts(kSystem2), (std::vector<std::string>{" ", "", " ", " ", " ", " "}));
  EXPECT_EQ(Texts(kSystem3), std::vector<std::string>(12, ""));
  EXPECT_EQ(Texts({"ED1X", "ED1Y"}), (std::vector<std::string>{" 2.00", " 1.00"}));
  EXPECT_EQ(Texts(kResults3),
            (std::vector<std::string>{" 1.00", " 2.00", " 3.00", " 6.00", " 6.00", "12.00", "18.00"}));
}

TEST_F(LinearWindow, OverflowKeepsTheBlanks) {
  Set("ED2A1", "1e200");
  Set("ED2B2", "1e200");
  Set("ED2C3", "1e200");
  // D = (1e200)³ = 1e600 is past the double range; the results, blanked before the overflow, stay
  // one blank each.
  Click("Button1");
  EXPECT_EQ(Boxes(), std::vector{ErrorBox("Floating point overflow.")});
  EXPECT_EQ(Texts(kResults3), std::vector<std::string>(7, " "));
}

}  // namespace
}  // namespace matematika::testing
