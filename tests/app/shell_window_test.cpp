// Start-up, the main menu, hiding and showing screens, and the end of the
// program, with stand-in screens so that every menu command has a target.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <set>

#include "app/aids/steps_window.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// A screen with one field, counting its creation setups.
class StandIn : public Form {
 public:
  explicit StandIn(const QString& className) : Form(className, className.mid(1), className) {
    MakeEdit(QStringLiteral("EDA"));
    MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { CloseScreen(); });
  }
  void FormCreate() override { ++creations; }
  int creations = 0;
};

// Every screen of the start-up table after the main menu, in order.
const char* const kStartUpOrder[] = {
    "TFRKALKULATOR", "TPARA1",      "Thyper2",    "TPARA2",      "TBOLA",     "TELIPS",
    "TINVERS",       "TKMATRIK",    "TLINEAR",    "TFORMPOTONG", "TFORMLUAS", "TFORMSINGGUNG",
    "TGTRIGONO",     "TSATUAN",     "TFORMTENTU", "TFORMLIMIT",  "TFORMAKAR", "THYPER1",
    "TDATATUNGGAL",  "TDISTRIBUSI", "TLATIHAN",   "TRIWAYAT"};

bool VisibleFromCreation(const QString& name) {
  return name == "TLINEAR" || name == "TFORMPOTONG" || name == "TFORMAKAR";
}

// A stand-in for every screen of the start-up table, each shown by the menu
// command that the program's start-up list gives the real screen.
std::vector<ScreenEntry> StandIns() {
  std::map<QString, QString> commandOf;
  for (const ScreenEntry& entry : CalculatorScreens()) commandOf[entry.className] = entry.command;
  std::vector<ScreenEntry> entries;
  for (const char* name : kStartUpOrder) {
    const QString className = QString::fromLatin1(name);
    entries.push_back({className, [className] { return new StandIn(className); },
                       VisibleFromCreation(className), commandOf[className]});
  }
  return entries;
}

class ShellWindow : public WindowTest {
 protected:
  ShellWindow() : WindowTest(StandIns()) {}
  StandIn& Screen(const char* name) { return static_cast<StandIn&>(session.form(name)); }
};

TEST_F(ShellWindow, StartsWithTheIntroInFrontOfTheThreeScreensVisibleFromCreation) {
  EXPECT_THAT(Visible(), ElementsAre("TFRMKUNCI", "TFORMAKAR", "TFORMPOTONG", "TLINEAR"));
  EXPECT_FALSE(session.DumpApp()["quit"].toBool());

  std::vector<std::string> created;
  for (const Form* f : session.shell().screens()) created.push_back(f->className().toStdString());
  std::vector<std::string> expected{"TFRMKUNCI", "TPROGUT"};
  expected.insert(expected.end(), std::begin(kStartUpOrder), std::end(kStartUpOrder));
  EXPECT_EQ(created, expected);
  for (const char* name : kStartUpOrder) EXPECT_EQ(Screen(name).creations, 1) << name;
}

// The screens that exist as widgets now, by class.
std::set<std::string> ExistingScreens() {
  std::set<std::string> names;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (const auto* form = qobject_cast<const Form*>(window)) names.insert(form->className().toStdString());
  }
  return names;
}

// A hidden screen is created the first time anything asks for it, and is then
// what it would have been from the start: created once, with its F1 and F2,
// followed by an open steps window.
TEST_F(ShellWindow, CreatesAHiddenScreenTheFirstTimeItIsAskedFor) {
  EXPECT_THAT(ExistingScreens(),
              UnorderedElementsAre("TFRMKUNCI", "TPROGUT", "TLINEAR", "TFORMPOTONG", "TFORMAKAR"));
  // Naming every form creates none.
  ScriptRunner runner(session);
  QJsonArray everyForm{"TFRMKUNCI", "TPROGUT"};
  for (const char* name : kStartUpOrder) everyForm.append(name);
  EXPECT_EQ(runner.Run(R"({"list": "forms"})")["forms"].toArray(), everyForm);
  EXPECT_EQ(ExistingScreens().size(), 5u);

  // The steps window opens on a screen from the start, then follows a screen
  // created after it opened.
  EXPECT_EQ(session.Steps("TLINEAR"), kNoStepsText);
  EXPECT_EQ(session.shell().aids().steps().screen(), &session.form("TLINEAR"));
  ShowMainMenu();
  session.Menu("INVERSMATRIK1");
  EXPECT_THAT(ExistingScreens(), Contains("TINVERS"));
  EXPECT_EQ(ExistingScreens().size(), 6u);
  EXPECT_EQ(session.shell().aids().steps().screen(), &session.form("TINVERS"));
  EXPECT_EQ(session.Help("TINVERS"), "invers-matrik.html");
  EXPECT_EQ(Screen("TINVERS").creations, 1);

  // Asked for by the driver, a screen never shown is created hidden.
  EXPECT_FALSE(Dump("TBOLA")["visible"].toBool());
  EXPECT_EQ(Screen("TBOLA").creations, 1);
  EXPECT_EQ(ExistingScreens().size(), 7u);
}

TEST_F(ShellWindow, MenuShowsItsCaptionsAndCommandsInOrder) {
  const QJsonArray menu = session.DumpForm("TPROGUT")["menu"].toArray();
  const QJsonArray expected = QJsonDocument::fromJson(R"js([
      ["UMUM", ["KALKULATOR", "LIMIT"]],
      ["  KALKULUS", ["LUAS/INT TERTENTU", "GARIS  SINGGUNG", "INTEGRAL  TERTENTU"]],
      ["MATRIK", ["PEKALIAN MATRIK", "INVERS MATRIK"]],
      ["IRISAN  KERUCUT", ["ELIPS", "HYPERBOLA  1", "HYPERBOLA  2", "PARABOLA  1", "PARABOLA  2", "BOLA"]],
      ["PERSAMAAN  LINEAR", ["DUA DAN TIGA VARIABEL"]],
      ["STATISTIKA", ["DATA  TUNGGAL", "DISTRIBUSI  FREKUENSI"]],
      ["GRAFIK", ["SKALA SATU SATUAN", "SKALA Pi SATUAN"]],
      ["PERSAMAAN KUADRAD", ["AKAR-AKAR PERSAMAAN KUADRAD"]],
      ["TITIK  POTONG", ["TITIK POTONG DUA FUNGSI X"]],
      ["LATIHAN", ["SOAL LATIHAN", "KUNCI JAWABAN", "RIWAYAT LATIHAN"]],
      ["BANTUAN", ["PETUNJUK", "LANGKAH PERHITUNGAN", "TENTANG"]]])js")
                                  .array();
  EXPECT_EQ(menu, expected);

  std::vector<std::string> menuNames;
  for (QAction* top : session.form("TPROGUT").findChild<QMenuBar*>("menuutama")->actions()) {
    menuNames.push_back(top->menu()->objectName().toStdString());
  }
  EXPECT_THAT(menuNames,
              ElementsAre("UM", "KAL", "MATRIK1", "IRISANKERUCUT1", "PERSAMAANLINEAR1", "STATISTIKA1",
                          "GRAFIK1", "PERSAMAANKUADRAD1", "TITIKPOTONG1", "LATIHAN1", "BANTUAN1"));
}

TEST_F(ShellWindow, EachMenuCommandBringsItsScreenToTheFront) {
  const std::map<QString, QString> commands = {
      {"KALKUL", "TFRKALKULATOR"},
      {"LIMIT1", "TFORMLIMIT"},
      {"LUASINTTERTENTU1", "TFORMLUAS"},
      {"GARISSINGGUNG1", "TFORMSINGGUNG"},
      {"INTEGRALTERTENTU1", "TFORMTENTU"},
      {"PEKALIANMATRIK1", "TKMATRIK"},
      {"INVERSMATRIK1", "TINVERS"},
      {"ELIPS1", "TELIPS"},
      {"HYPERBOLA1", "THYPER1"},
      {"HYPERBOLA21", "Thyper2"},
      {"PARABOLA11", "TPARA1"},
      {"PARABOLA21", "TPARA2"},
      {"BOLA1", "TBOLA"},
      {"DUADANTIGAVARIABEL1", "TLINEAR"},
      {"SKALASATUSATUAN1", "TSATUAN"},
      {"SKALAPiSATUAN1", "TGTRIGONO"},
      {"AKARAKARPERSAMAANKUADRAD1", "TFORMAKAR"},
      {"TITIKPOTONGDUAFUNGSIX1", "TFORMPOTONG"},
      {"DATATUNGGAL1", "TDATATUNGGAL"},
      {"DISTRIBUSIFREKUENSI1", "TDISTRIBUSI"},
  };
  for (const auto& [command, screen] : commands) {
    Open(command);
    EXPECT_EQ(Visible().front(), screen.toStdString()) << command.toStdString();
  }
}

// The two statistics commands open their screens like every other command.
TEST_F(ShellWindow, StatisticsCommandsOpenTheirScreens) {
  Open("KALKUL");
  session.Menu("DATATUNGGAL1");
  // Once the main menu has shown, every screen is kept above the intro.
  EXPECT_THAT(Visible(), ElementsAre("TDATATUNGGAL", "TPROGUT", "TFRKALKULATOR", "TFORMAKAR", "TFORMPOTONG",
                                     "TLINEAR", "TFRMKUNCI"));
  session.Menu("DISTRIBUSIFREKUENSI1");
  EXPECT_EQ(Visible().front(), "TDISTRIBUSI");
  EXPECT_EQ(Visible().size(), 8u);
  EXPECT_THROW(session.Menu("UM"), DriverError);  // a menu, not a command
}

TEST_F(ShellWindow, HiddenScreensKeepTheirTextsAndShowOnceAgain) {
  Open("KALKUL");
  session.Type("TFRKALKULATOR", "EDA", "abc");
  session.Click("TFRKALKULATOR", "BTSELESAI");
  EXPECT_THAT(Visible(), Not(Contains("TFRKALKULATOR")));
  Open("KALKUL");
  Open("KALKUL");
  EXPECT_THAT(Visible(),
              ElementsAre("TFRKALKULATOR", "TPROGUT", "TFORMAKAR", "TFORMPOTONG", "TLINEAR", "TFRMKUNCI"));
  EXPECT_EQ(Text("TFRKALKULATOR", "EDA"), "abc");

  session.Close("TFRKALKULATOR");
  EXPECT_THAT(Visible(), Not(Contains("TFRKALKULATOR")));
  EXPECT_FALSE(session.DumpApp()["quit"].toBool());
  Open("KALKUL");
  EXPECT_EQ(Text("TFRKALKULATOR", "EDA"), "abc");
  EXPECT_EQ(Screen("TFRKALKULATOR").creations, 1);
}

TEST_F(ShellWindow, ClosingTheMainMenuOnlyHidesIt) {
  session.Click("TFRMKUNCI", "Button2");
  session.Close("TPROGUT");
  EXPECT_THAT(Visible(), Not(Contains("TPROGUT")));
  EXPECT_FALSE(session.shell().ended());
  session.Click("TFRMKUNCI", "Button2");
  EXPECT_EQ(Visible().front(), "TPROGUT");
}

// The start-up list holds the screens built so far, in the table's order,
// with exactly the three visible from their creation marked so.
TEST(StartUpList, FollowsTheTableOrder) {
  std::vector<std::string> listed;
  for (const ScreenEntry& entry : CalculatorScreens()) {
    EXPECT_EQ(entry.visibleAtStart, VisibleFromCreation(entry.className)) << entry.className.toStdString();
    ASSERT_TRUE(entry.create) << entry.className.toStdString();
    listed.push_back(entry.className.toStdString());
  }
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front(), "TFRKALKULATOR");
  const std::vector<std::string> table(std::begin(kStartUpOrder), std::end(kStartUpOrder));
  auto next = table.begin();
  for (const std::string& name : listed) {
    next = std::find(next, table.end(), name);
    ASSERT_NE(next, table.end()) << name << " is unknown or out of order";
    ++next;
  }
}

TEST(RealStart, ShowsTheIntroInFrontOfTheScreensVisibleFromCreation) {
  Session session;
  std::vector<std::string> expected;
  for (const ScreenEntry& entry : CalculatorScreens()) {
    if (entry.visibleAtStart) expected.insert(expected.begin(), entry.className.toStdString());
  }
  expected.insert(expected.begin(), "TFRMKUNCI");
  std::vector<std::string> visible;
  for (const QJsonValue& v : session.DumpApp()["visible"].toArray())
    visible.push_back(v.toString().toStdString());
  EXPECT_EQ(visible, expected);
  EXPECT_TRUE(session.TakeBoxes().empty());
}

// Every screen carries the program's icon, and Qt hands window managers the
// program's id, which names its desktop entry: the task bar finds the name
// and the icon there.
TEST(RealStart, EveryScreenCarriesTheIconAndTheIdNamesTheDesktopEntry) {
  Session session;
  const QString id = QGuiApplication::desktopFileName();
  EXPECT_TRUE(QFile::exists(QStringLiteral(MATEMATIKA_SOURCE_DIR "/data/%1.desktop").arg(id)))
      << id.toStdString();
  for (const Form* form : session.shell().screens()) {
    for (int size : {16, 32, 64}) {
      const QImage icon = form->windowIcon().pixmap(size).toImage();
      EXPECT_EQ(icon.size(), QSize(size, size)) << form->className().toStdString();
      EXPECT_NE(icon.pixelColor(size / 2, size / 2).alpha(), 0) << form->className().toStdString();
    }
  }
}

TEST(AbsentScreens, TheirMenuCommandsDoNothing) {
  Session session(std::vector<ScreenEntry>{});
  session.Click("TFRMKUNCI", "Button2");
  session.Menu("KALKUL");
  session.Menu("TITIKPOTONGDUAFUNGSIX1");
  EXPECT_EQ(session.DumpApp()["visible"].toArray(), (QJsonArray{"TPROGUT", "TFRMKUNCI"}));
  EXPECT_TRUE(session.TakeBoxes().empty());
}

// The three ways the program ends; each leaves no screen open.
TEST(ProgramEnd, SelesaiOnTheIntroTheMenuOrTheIntrosCloseBoxEndsIt) {
  struct Way {
    const char* name;
    void (*end)(Session&);
  };
  const Way ways[] = {
      {"intro SELESAI", [](Session& s) { s.Click("TFRMKUNCI", "Button1"); }},
      {"intro close box", [](Session& s) { s.Close("TFRMKUNCI"); }},
      {"menu selesai with a screen open",
       [](Session& s) {
         s.Click("TFRMKUNCI", "Button2");
         s.Menu("KALKUL");
         s.Click("TPROGUT", "Button1");
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Session session(StandIns());
    way.end(session);
    EXPECT_EQ(session.DumpApp(), (QJsonObject{{"visible", QJsonArray{}}, {"quit", true}}));
    EXPECT_TRUE(session.TakeBoxes().empty());
  }
}

TEST_F(ShellWindow, IntroShowsItsTextsWithSelesaiFirstInTabOrder) {
  const QJsonObject intro = session.DumpForm("TFRMKUNCI");
  EXPECT_EQ(intro["caption"].toString(), "");
  EXPECT_EQ(intro["buttons"].toObject(), (QJsonObject{{"Button1", "SELESAI"}, {"Button2", "OK"}}));
  std::vector<std::string> labels;
  for (const QJsonValue& v : intro["labels"].toArray()) labels.push_back(v.toString().toStdString());
  labels.resize(std::max<size_t>(labels.size(), 5));
  EXPECT_THAT(
      std::vector(labels.begin(), labels.begin() + 5),
      ElementsAre("tARVOLIN  6.10", "Apabila anda menginginkan :", "- Penambahan materi dari SD sampai SMA",
                  "- Pemasangan logo nama, sekolah, produk susu/minuman suplemen (bagi sponsor)",
                  "- Kode program"));
  EXPECT_THAT(labels, Contains("PROGRAMMER  :"));

  EXPECT_EQ(Focus("TFRMKUNCI"), "Button1");
  session.Key("TFRMKUNCI", "Button1", Qt::Key_Tab);
  EXPECT_EQ(Focus("TFRMKUNCI"), "Button2");
}

}  // namespace
}  // namespace matematika::testing
