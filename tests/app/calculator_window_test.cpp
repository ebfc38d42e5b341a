// The calculator screen end to end: typed fields, the OK button, the angle
// unit toggle, leave handlers, Enter and Tab, messages and error boxes.
#include <QLabel>
#include <algorithm>

#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSubsetOf;

class CalculatorWindow : public WindowTest {
 protected:
  // Opens the calculator through its menu command before each test, so every test starts from the
  // screen as the menu shows it; the angle test below relies on that start being the radian unit.
  void SetUp() override { Open("KALKUL"); }

  // Types the two fields as a user would and presses OK; returns the result field.
  std::string Run(const QString& x, const QString& formula) {
    // Set empties the field first, so the typed text replaces what an earlier run left instead of
    // being added to it.
    session.Set("TFRKALKULATOR", "EDX", "");
    session.Type("TFRKALKULATOR", "EDX", x);
    session.Set("TFRKALKULATOR", "EDFUNGSI", "");
    session.Type("TFRKALKULATOR", "EDFUNGSI", formula);
    // The result field is read after the click whatever happened, so a run that ended in a message
    // or a fault returns the result left by the previous run.
    session.Click("TFRKALKULATOR", "JALANKAN");
    return Text("TFRKALKULATOR", "edhasil1");
  }

  // satuan is the label that names the current angle unit; the tests compare it with "radian" and
  // "derajat".
  std::string Unit() {
    return session.form("TFRKALKULATOR").findChild<QLabel*>("satuan")->text().toStdString();
  }
  // Button1 is the unit toggle, captioned "rad <--> derajat" in the dump test below.
  void Toggle() { session.Click("TFRKALKULATOR", "Button1"); }
};

TEST_F(CalculatorWindow, ShowsTheResultWithFourDecimalsRightJustifiedInTwentyCharacters) {
  struct Case {
    const char* x;
    const char* formula;
    const char* result;
  };
  // Every number is shown with four decimals and padded on the left to twenty characters, e.g.
  // 1.0000 takes six, so fourteen blanks lead it. 0.00005 rounds up to 0.0001, an empty formula
  // gives 0.0000 and an empty x acts as zero in x+5. The 1+2 and x*2 case gives 5, i.e. 1+2*2, not
  // 3*2. 100000000000 and its negative still print as numbers, while 123456000000 is past them and
  // prints as text. Typed X is lowered, so X^2 + 1 at 2 gives 5.
  const Case cases[] = {
      {"pi/2", "sin(x)", "              1.0000"},
      {"pi*pi", "x", "              9.8696"},
      {"2*pi", "x", "              6.2832"},
      {"pi", "2*x", "              6.2832"},
      {"1+2", "x*2", "              5.0000"},  // only products and quotients of x are worked out first
      {"0.00005", "x", "              0.0001"},
      {"3", "", "              0.0000"},
      {"", "x+5", "              5.0000"},
      {"1", "123456*1000000", "tak hingga"},
      {"1", "-123456*1000000", "- tak hingga"},
      {"1", "100000000000", "   100000000000.0000"},  // the bounds are still numbers
      {"1", "-100000000000", "  -100000000000.0000"},
      {"2", "X^2 + 1", "              5.0000"},
  };
  for (const Case& c : cases) {
    // The streamed text names the failing case, since one test covers the whole table.
    EXPECT_EQ(Run(c.x, c.formula), c.result) << "x = " << c.x << ", F(x) = " << c.formula;
  }
}

TEST_F(CalculatorWindow, TheAngleUnitTogglesAndStaysWhileTheScreenIsHidden) {
  EXPECT_EQ(Unit(), "radian");
  // In radians, sin(30) is -0.9880; after the toggle the same input gives sin(30°) = 0.5000.
  EXPECT_EQ(Run("30", "sin(x)"), "             -0.9880");
  Toggle();
  EXPECT_EQ(Unit(), "derajat");
  EXPECT_EQ(Run("30", "sin(x)"), "              0.5000");

  // SELESAI hides the screen and the menu command shows it again. The unit, x and the result all
  // survive, so the screen keeps its state while it is hidden.
  session.Click("TFRKALKULATOR", "BTSELESAI");
  session.Menu("KALKUL");
  EXPECT_EQ(Unit(), "derajat");
  EXPECT_EQ(Text("TFRKALKULATOR", "EDX"), "30");
  EXPECT_EQ(Text("TFRKALKULATOR", "edhasil1"), "              0.5000");

  // A second toggle goes back to radians, so Button1 switches between two states.
  Toggle();
  EXPECT_EQ(Unit(), "radian");
  EXPECT_EQ(Run("30", "sin(x)"), "             -0.9880");
}

TEST_F(CalculatorWindow, MessagesAndFaultsLeaveTheResultAsItWas) {
  // A known result is set first, so each later check can see that it stays unchanged.
  ASSERT_EQ(Run("2", "x"), "              2.0000");

  // A negative base under ^ brings up the message about a positive base rather than a result.
  EXPECT_EQ(Run("-3", "x^2"), "              2.0000");
  EXPECT_THAT(session.TakeBoxes(),
              ElementsAre(MessageBox("Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r"
                                     "     GUNAKAN OPERASI PERKALIAN BIASA  !!!")));

  EXPECT_EQ(Run("2/0", "x"), "              2.0000");  // the fault strikes while x is worked out
  EXPECT_EQ(Run("0", "1/x"), "              2.0000");
  // TakeBoxes empties the record each time, which is why only the two division-by-zero boxes
  // remain here, in the order of the runs.
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(ErrorBox("Floating point division by zero."),
                                               ErrorBox("Floating point division by zero.")));
}

// Typing into EDFUNGSI leaves EDX, and EDX's leave handler drops the blanks and turns the double
// minus into a plus. Moving the focus back then leaves EDFUNGSI, which loses its blanks the same
// way.
TEST_F(CalculatorWindow, LeavingTheFieldsTidiesThem) {
  session.Type("TFRKALKULATOR", "EDX", "2 - -3");
  session.Type("TFRKALKULATOR", "EDFUNGSI", "x ^ 2");
  EXPECT_EQ(Text("TFRKALKULATOR", "EDX"), "2+3");
  session.Focus("TFRKALKULATOR", "EDX");
  EXPECT_EQ(Text("TFRKALKULATOR", "EDFUNGSI"), "x^2");
}

TEST_F(CalculatorWindow, FieldsLowerWhatIsTypedAndKeepTheirLimits) {
  session.Type("TFRKALKULATOR", "EDFUNGSI", "SIN(X)");
  EXPECT_EQ(Text("TFRKALKULATOR", "EDFUNGSI"), "sin(x)");
  session.Type("TFRKALKULATOR", "EDX", "PI/2 + 12345");
  // The text is lowered while typed, and EDX stops accepting it after ten characters, so "12345"
  // is cut to "123".
  EXPECT_EQ(Text("TFRKALKULATOR", "EDX"), "pi/2 + 123");
  session.Set("TFRKALKULATOR", "EDFUNGSI", QString(400, u'X'));
  // Set goes through the same rules as typing: the 400 capitals come back as 300 lower-case
  // letters.
  EXPECT_EQ(Text("TFRKALKULATOR", "EDFUNGSI"), std::string(300, 'x'));
  session.Type("TFRKALKULATOR", "edhasil1", "1");
  // edhasil1 is read-only, so typing into it changes nothing.
  EXPECT_EQ(Text("TFRKALKULATOR", "edhasil1"), "");
}

TEST_F(CalculatorWindow, EnterInXMovesToTheFormulaAndTabFollowsTheTabOrder) {
  EXPECT_EQ(Focus("TFRKALKULATOR"), "EDX");
  // The trailing \r is typed as Enter, which moves the focus from EDX to EDFUNGSI. Enter in
  // EDFUNGSI keeps the focus where it is.
  session.Type("TFRKALKULATOR", "EDX", "pi\r");
  EXPECT_EQ(Focus("TFRKALKULATOR"), "EDFUNGSI");
  session.Key("TFRKALKULATOR", "EDFUNGSI", Qt::Key_Return);
  EXPECT_EQ(Focus("TFRKALKULATOR"), "EDFUNGSI");

  std::vector<std::string> order{Focus("TFRKALKULATOR")};
  for (int i = 0; i < 6; ++i) {
    // Tab is sent to whichever control has the focus now, so the loop follows the focus as it
    // moves. After six presses it is back at EDFUNGSI, which shows the cycle has six stops.
    session.Key("TFRKALKULATOR", QString::fromStdString(order.back()), Qt::Key_Tab);
    order.push_back(Focus("TFRKALKULATOR"));
  }
  EXPECT_THAT(order,
              ElementsAre("EDFUNGSI", "BTSELESAI", "edhasil1", "Button1", "EDX", "JALANKAN", "EDFUNGSI"));
}

TEST_F(CalculatorWindow, ShowsEveryControlCaptionAndLegendRow) {
  const QJsonObject dump = session.DumpForm("TFRKALKULATOR");
  EXPECT_EQ(dump["caption"].toString(), "KALKULATOR");
  EXPECT_EQ(dump["buttons"].toObject(),
            (QJsonObject{{"Button1", "rad <--> derajat"}, {"JALANKAN", "OK"}, {"BTSELESAI", "SELESAI"}}));
  const QJsonObject fields = dump["fields"].toObject();
  // QJsonObject keeps its keys sorted, and capitals sort before lower case, which puts edhasil1
  // last.
  EXPECT_EQ(fields.keys(), (QStringList{"EDFUNGSI", "EDX", "edhasil1"}));
  for (const QString& name : fields.keys()) {
    EXPECT_EQ(fields[name]["text"].toString(), "") << name.toStdString();
    EXPECT_EQ(fields[name]["readOnly"].toBool(), name == "edhasil1") << name.toStdString();
  }

  std::vector<std::string> labels;
  for (const QJsonValue& v : dump["labels"].toArray()) labels.push_back(v.toString().toStdString());
  const std::vector<std::string> expected = {"KALKULATOR  FUNGSI  X",
                                             "Nilai  x",
                                             "radian",
                                             "F(x)",
                                             "Nilai  F(x)",
                                             "LAMBANG                ARTI     dan Hierarki",
                                             "(",
                                             "KURUNG  BUKA",
                                             ")",
                                             "Kurung tutup",
                                             "^",
                                             "PANGKAT",
                                             "* ",
                                             "kali",
                                             "/  ",
                                             "bagi",
                                             "+ ",
                                             "tambah",
                                             "COS ",
                                             "cosinus",
                                             "SIN ",
                                             "sinus",
                                             "SEC ",
                                             "secan",
                                             "TAN ",
                                             "tangen",
                                             "COT ",
                                             "cotangen",
                                             "COSEC ",
                                             "cosecan",
                                             "PI ",
                                             "3,1415",
                                             "LOG",
                                             "LOGARITMA",
                                             "LN",
                                             "logaritma bil natural"};
  // Equal sizes together with IsSubsetOf mean the labels are exactly the expected ones, in any
  // order.
  EXPECT_EQ(labels.size(), expected.size());
  EXPECT_THAT(labels, IsSubsetOf(expected));
  // Each symbol reads just before its meaning.
  for (size_t i = 6; i + 1 < expected.size(); i += 2) {
    const auto symbol = std::find(labels.begin(), labels.end(), expected[i]);
    ASSERT_NE(symbol, labels.end()) << expected[i];
    EXPECT_EQ(*(symbol + 1), expected[i + 1]);
  }
}

}  // namespace
}  // namespace matematika::testing
