/*
 * Checks the six conic drawing screens, each opened by its menu command after the fixture's
 * constructor shows the main menu. The kScreens table holds, for each screen, its form, caption,
 * sorted group titles and the fields Enter passes through, and the first two tests loop over that
 * table. A further test checks that SELESAI hides a worked screen and that reopening it shows the
 * same state. The last test covers the clear button of eight drawing screens, including two
 * non-conic ones.
 */
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

using Chain = std::vector<std::pair<const char*, const char*>>;  // Enter in the first focuses the second

// One row per conic screen. Each enterChain pair is checked in order: Enter is pressed in the
// first field, then the dumped focus must name the second.
struct ScreenCase {
  const char* command;
  const char* form;
  const char* caption;
  Chain enterChain;
  const char* noEnter;  // the last field, where Enter does nothing
  QStringList groups;   // sorted
};

// For ELIPS1, Enter goes EDP, EDQ, EDA, EDB and stops at EDB. The BOLA screen has only the GRAFIK
// group.
const ScreenCase kScreens[] = {
    {"ELIPS1",
     "TELIPS",
     "ELIPS",
     {{"EDP", "EDQ"}, {"EDQ", "EDA"}, {"EDA", "EDB"}},
     "EDB",
     {"DATA  BERKAITAN  dg  ELIPS", "GRAFIK"}},
    {"HYPERBOLA1",
     "THYPER1",
     "HYPERBOLA",
     {{"EDP", "EDQ"}, {"EDQ", "EDA"}, {"EDA", "EDB"}},
     "EDB",
     {"DATA  BERKAITAN dg  HIPERBOLA", "GRAFIK"}},
    {"HYPERBOLA21",
     "Thyper2",
     "HYPERBOLA",
     {{"EDQ", "EDP"}, {"EDP", "EDA"}, {"EDA", "EDB"}},
     "EDB",
     {"DATA  BERKAITAN dg  HIPERBOLA", "GRAFIK"}},
    {"PARABOLA11",
     "TPARA1",
     "PARABOLA  I",
     {{"EDB", "EDP"}, {"EDP", "EDA"}},
     "EDA",
     {"DATA  BERKAITAN dg  PARABOLA", "GRAFIK"}},
    {"PARABOLA21",
     "TPARA2",
     "PARABOLA  ",
     {{"EDA", "EDP"}, {"EDP", "EDB"}},
     "EDB",
     {"DATA  BERKAITAN dg  PARABOLA", "GRAFIK"}},
    {"BOLA1", "TBOLA", "BOLA", {{"EDA", "EDB"}, {"EDB", "EDP"}}, "EDP", {"GRAFIK"}},
};

class ConicWindows : public WindowTest {
 protected:
  // Every test starts from the main menu, before any screen is opened.
  ConicWindows() { ShowMainMenu(); }
};

TEST_F(ConicWindows, StartWithAxesTicksAndEmptyFields) {
  // The six screens run in one test, so each expectation streams the form name to show which
  // screen failed.
  for (const ScreenCase& s : kScreens) {
    Open(s.command);
    const QJsonObject dump = Dump(s.form);
    EXPECT_TRUE(dump["visible"].toBool()) << s.form;
    EXPECT_EQ(dump["caption"].toString().toStdString(), s.caption) << s.form;
    QStringList groups;
    for (const QJsonValue group : dump["groups"].toArray()) groups << group.toString();
    // Sorting the dumped titles makes the check independent of the order the dump lists them,
    // which is why ScreenCase::groups must be given sorted.
    groups.sort();
    EXPECT_EQ(groups, s.groups) << s.form;
    // Every field, inputs and results alike, must start empty.
    for (const QJsonValue field : dump["fields"].toObject()) {
      EXPECT_EQ(field["text"].toString().toStdString(), "") << s.form;
    }
    // The black pixels must equal the bare axes picture, so nothing is drawn before OK.
    EXPECT_EQ(Black(s.form), ConicAxesPicture(s.form)) << s.form;
    EXPECT_EQ(ButtonCaption(s.form, "OK"), "OK") << s.form;
    EXPECT_EQ(ButtonCaption(s.form, "Button1"), "SELESAI") << s.form;
  }
}

TEST_F(ConicWindows, EnterMovesAlongTheEquation) {
  for (const ScreenCase& s : kScreens) {
    Open(s.command);
    for (const auto& [from, to] : s.enterChain) {
      session.Key(s.form, from, Qt::Key_Return);
      EXPECT_EQ(Dump(s.form)["focus"].toString().toStdString(), to) << s.form << ' ' << from;
    }
    // Enter in the last field must leave the focus where it is.
    session.Key(s.form, s.noEnter, Qt::Key_Return);
    EXPECT_EQ(Dump(s.form)["focus"].toString().toStdString(), s.noEnter) << s.form;
  }
}

TEST_F(ConicWindows, SelesaiHidesAndTheMenuShowsTheSameTextsAndPicture) {
  Open("PARABOLA11");
  // The field values give the parabola something to compute, so the state kept across SELESAI is
  // not empty.
  SetFields("TPARA1", {{"EDA", "0"}, {"EDB", "0"}, {"EDP", "2"}});
  Press("TPARA1", "OK");
  const QJsonObject before = Dump("TPARA1");
  Press("TPARA1", "Button1");
  EXPECT_FALSE(Dump("TPARA1")["visible"].toBool());
  Open("PARABOLA11");
  QJsonObject after = Dump("TPARA1");
  // Focus is taken out of the comparison by copying the earlier value; everything else in the dump
  // must match.
  after["focus"] = before["focus"];
  EXPECT_EQ(after, before);
}

// The clear button of each of the eight drawing screens: its name and caption,
// and the input fields that it empties before it draws the axes again.
TEST_F(ConicWindows, ClearButtonsAndTheFieldsTheyEmpty) {
  using Names = std::vector<std::string>;
  // The fields that the hyperbola, parabola and BOLA clear buttons empty. The two scale screens
  // and ELIPS empty none, and the first hyperbola's caption has a single space.
  const Names conicInputs{"EDA", "EDB", "EDP"};
  const struct {
    const char *command, *form, *button, *caption;
    Names emptied;
  } screens[] = {
      {"SKALASATUSATUAN1", "TSATUAN", "Button1", "HAPUS  GAMBAR", {}},
      {"SKALAPiSATUAN1", "TGTRIGONO", "Button1", "HAPUS  GAMBAR", {}},
      {"ELIPS1", "TELIPS", "Button2", "HAPUS  GAMBAR", {}},
      {"HYPERBOLA1", "THYPER1", "Button2", "HAPUS GAMBAR", conicInputs},
      {"HYPERBOLA21", "Thyper2", "Button2", "HAPUS  GAMBAR", conicInputs},
      {"PARABOLA11", "TPARA1", "Button2", "HAPUS  GAMBAR", conicInputs},
      {"PARABOLA21", "TPARA2", "Button2", "HAPUS  GAMBAR", conicInputs},
      {"BOLA1", "TBOLA", "Button2", "HAPUS  GAMBAR", conicInputs},
  };
  for (const auto& s : screens) {
    Open(s.command);
    EXPECT_EQ(ButtonCaption(s.form, s.button), s.caption) << s.form;
    Names inputs;
    // Only names the form has are set to "1" and recorded, so `inputs` keeps this fixed order.
    // Because `emptied` inherits that order, each expected list must read EDA, EDB, EDP.
    for (const char* name : {"EDA", "EDB", "EDP", "EDQ", "EDFUNGSI"}) {
      if (!session.form(s.form).field(name)) continue;
      session.Set(s.form, name, "1");
      inputs.push_back(name);
    }
    // Pressing the clear button must come back empty.
    EXPECT_TRUE(Press(s.form, s.button).empty()) << s.form;
    Names emptied;
    // A field counts as emptied when its text is empty after the press; fields still holding "1"
    // are left out.
    for (const std::string& name : inputs) {
      if (Text(s.form, QString::fromStdString(name)).empty()) emptied.push_back(name);
    }
    EXPECT_EQ(emptied, s.emptied) << s.form;
  }
}

}  // namespace
}  // namespace matematika::testing
