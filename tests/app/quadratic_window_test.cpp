// The quadratic roots screen driven as a user drives it: coefficients typed
// with Enter between them, OK pressed; texts and boxes compared, also under a
// comma-grouping and a dot-grouping regional setting.
#include <cstdlib>
#include <iostream>

#include "screens/AKARKUADRAD.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

// The six result fields in the order the cases list them: X1, X2, sum, product, symmetry axis,
// extreme value. Results() and the child process under a regional setting both read them in this
// order, so every expected vector follows it.
const std::vector<QString> kResults{"EDX1", "EDX2", "EDJUMLAH", "EDKALI", "EdSIMETRI", "EDMAXI"};

class QuadraticWindow : public WindowTest {
 protected:
  // Registers the quadratic screen under its menu command and opens it through that command, so
  // each test starts on the shown screen.
  QuadraticWindow() : WindowTest({EntryOf<TFORMAKAR>("AKARAKARPERSAMAANKUADRAD1")}) {
    OpenScreen("TFORMAKAR", "AKARAKARPERSAMAANKUADRAD1");
  }

  std::vector<std::string> Results() {
    std::vector<std::string> texts;
    for (const QString& name : kResults) texts.push_back(Text(name));
    return texts;
  }

  // Sets the three coefficient fields directly, with no Enter between them, then presses OK. An
  // empty argument leaves that field empty.
  void Solve(const char* a, const char* b, const char* c) {
    Set("EDa", a);
    Set("EDb", b);
    Set("EDc", c);
    Click("Button1");
  }
};

TEST_F(QuadraticWindow, ControlsAndTheirOrder) {
  EXPECT_EQ(form().windowTitle(), "AKAR  KUADRAD   DARI   FUNGSI  KUADRAD  F(X)");
  EXPECT_EQ(form().objectName(), "FORMAKAR");
  EXPECT_EQ(GroupTitles(), std::set<std::string>{""});
  EXPECT_EQ(LabelTexts(), (std::multiset<std::string>{"RUMUS  AKAR   KUADRAT", "F(X)   =", "X*X   +", "X   +",
                                                      " X1    =", "X2   =", "X1 +  X2   =", "X1  *  X2   =",
                                                      "SUMBU  SIMETRI   =", "NILAI  KRITIS   ="}));
  EXPECT_EQ(form().button("Button1")->text(), "OK");
  EXPECT_EQ(form().button("btselesai")->text(), "SELESAI");
  EXPECT_EQ(form().button("Button2")->text(), "selesai");
  for (const char* name : {"EDa", "EDb", "EDc"}) EXPECT_EQ(Text(name), "");
  EXPECT_EQ(Results(), std::vector<std::string>(6, ""));

  // Enter moves from a to b and from b to c. In c it leaves the focus where it is.
  EXPECT_EQ(EnterTargets({"EDa", "EDb", "EDc"}), (std::vector<std::string>{"EDb", "EDc", "EDc"}));
  const std::vector<std::string> expected{"btselesai", "EDa",      "EDb",      "EDc",    "EDX1",
                                          "EDX2",      "EDJUMLAH", "Button1",  "EDKALI", "EdSIMETRI",
                                          "EDMAXI",    "Button2",  "btselesai"};
  // Thirteen stops from the SELESAI button come back to it, so the twelve controls between them
  // form the whole Tab cycle.
  EXPECT_EQ(TabOrderFrom("btselesai", expected.size()), expected);
}

// For 1, -3, 2: roots 2 and 1, sum -b/a = 3, product c/a = 2, axis -b/2a = 1.5, extreme c - b²/4a
// = 2 - 2.25 = -0.25. Values that are not negative carry a leading space where a sign would stand.
TEST_F(QuadraticWindow, RealRoots) {
  const struct {
    const char *a, *b, *c;
    std::vector<std::string> results;  // X1, X2, sum, product, axis, extreme
  } cases[] = {
      {"1", "-3", "2", {" 2.00", " 1.00", " 3.00", " 2.00", " 1.50", "-0.25"}},
      {"1", "2", "1", {"-1.00", "-1.00", "-2.00", " 1.00", "-1.00", " 0.00"}},
      {"-1", "0", "4", {"-2.00", " 2.00", " 0.00", "-4.00", " 0.00", " 4.00"}},
  };
  for (const auto& c : cases) {
    Solve(c.a, c.b, c.c);
    // No message box may show for a case with real roots.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Results(), c.results) << c.a << ' ' << c.b << ' ' << c.c;
  }
}

// 1, 2, 5 has discriminant 4 - 20 = -16, so each root comes as text built from -b, the
// discriminant's absolute value under akar, and 2a. The other four results stay numbers: -2, 5, -1
// and 5 - 4/4 = 4.
TEST_F(QuadraticWindow, ComplexRootsAsAFormulaText) {
  // Type sends keys as a user does, with Enter after a and b to move on, unlike the direct setting
  // in Solve.
  Type("EDa", "1\r");
  Type("EDb", "2\r");
  Type("EDc", "5");
  Click("Button1");
  EXPECT_EQ(Results(), (std::vector<std::string>{"( -2.00   + i akar( 16.00 ) )/ 2.00",
                                                 "( -2.00   - i akar( 16.00 ) )/ 2.00", "-2.00", " 5.00",
                                                 "-1.00", " 4.00"}));
  // An empty b counts as 0 here. Its negation shows as -0.00 inside the roots, while the sum and
  // the axis show 0.00.
  Solve("1", "", "1");
  EXPECT_EQ(Results(), (std::vector<std::string>{"( -0.00   + i akar( 4.00 ) )/ 2.00",
                                                 "( -0.00   - i akar( 4.00 ) )/ 2.00", " 0.00", " 1.00",
                                                 " 0.00", " 1.00"}));
}

TEST_F(QuadraticWindow, NotAQuadraticBlanksTheResults) {
  Solve("1", "-3", "2");
  // With every field empty the box appears, and each of the six results becomes a single space,
  // clearing the roots of the solve before.
  Solve("", "", "");
  EXPECT_EQ(Boxes(), std::vector{MessageBox("BUKAN PERSAMAAN KUADRAT  !!!  ")});
  EXPECT_EQ(Results(), std::vector<std::string>(6, " "));
  // A zero a is refused with the same box even though c cannot be read, and c keeps the text as
  // typed.
  Solve("0.0", "5", "x");
  EXPECT_EQ(Boxes(), std::vector{MessageBox("BUKAN PERSAMAAN KUADRAT  !!!  ")});
  EXPECT_EQ(Text("EDc"), "x");
}

TEST_F(QuadraticWindow, OverflowKeepsTheBlanks) {
  Solve("1", "2", "1");
  // b² = 1e600 overflows a double. The error box comes with blanked results rather than the
  // earlier roots.
  Solve("1e-300", "1e300", "0");
  EXPECT_EQ(Boxes(), std::vector{ErrorBox("Floating point overflow.")});
  EXPECT_EQ(Results(), std::vector<std::string>(6, " "));
}

TEST_F(QuadraticWindow, BothCloseButtonsHide) {
  // Either close button only hides the form: reopening it from the menu shows the root of the
  // earlier solve again.
  for (const char* button : {"btselesai", "Button2"}) {
    Solve("1", "-3", "2");
    Click(button);
    EXPECT_FALSE(form().isVisible()) << button;
    session.Menu("AKARAKARPERSAMAANKUADRAD1");
    EXPECT_EQ(Text("EDX1"), " 2.00");
  }
}

// The regional setting is read once per process, so each runs in a fresh
// process of its own that reports its texts and exits with 0 when they match.
void ExpectRootsUnderRegionalSetting(const char* locale, const std::vector<std::string>& expected) {
  // The threadsafe style runs the test binary again for the child, so the child starts fresh and
  // reads LC_ALL, set below, before its Session exists. std::_Exit ends it without destructors, so
  // only the exit code reports the match. The texts on stderr match the empty pattern either way
  // and only show in a failure report.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("LC_ALL", locale, 1);
        Session session({EntryOf<TFORMAKAR>("AKARAKARPERSAMAANKUADRAD1", true)});
        session.Set("TFORMAKAR", "EDa", "1");
        session.Set("TFORMAKAR", "EDc", "-1000000");
        session.Click("TFORMAKAR", "Button1");
        Form& form = session.form("TFORMAKAR");
        std::vector<std::string> texts;
        for (const QString& name : kResults) texts.push_back(form.field(name)->text().toStdString());
        for (const std::string& text : texts) std::cerr << '[' << text << "] ";
        std::_Exit(texts == expected ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "")
      << locale;
}

// a = 1, b empty, c = -1000000: roots ±1000, sum and axis 0, product and extreme -1000000, grouped
// in thousands with commas and a dot before the decimals.
TEST(QuadraticRegionalSettings, CommaGrouping) {
  ExpectRootsUnderRegionalSetting(
      "en_US.UTF-8", {"1,000.00", "-1,000.00", " 0.00", "-1,000,000.00", " 0.00", "-1,000,000.00"});
}

// The same numbers with dots grouping the thousands and a comma before the decimals.
TEST(QuadraticRegionalSettings, DotGrouping) {
  ExpectRootsUnderRegionalSetting(
      "de_DE.UTF-8", {"1.000,00", "-1.000,00", " 0,00", "-1.000.000,00", " 0,00", "-1.000.000,00"});
}

}  // namespace
}  // namespace matematika::testing
