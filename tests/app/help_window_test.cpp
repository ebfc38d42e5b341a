// The help: its pages kept in the program, F1 on every screen, the commands of
// the menu "BANTUAN", and every worked example of the pages run through the
// program, which must show what the page says it shows.
#include "app/aids/help_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "app/aids/learning_aids.h"
#include "app/widgets/picture.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One action or check of a worked example, in the order the page gives them.
struct Step {
  QString kind;    // ketik, tekan, kunci, hasil, pesan, galat, fokus, titik, langkah
  QString target;  // the control (or "column,row" for titik)
  QString text;    // the element's text: what is typed, pressed or shown
};

struct Example {
  QString page;
  qint64 line = 0;
  QString screen;  // the class of the screen it runs on
  std::vector<Step> steps;
};

// The page's whole text from the program's resources.
QByteArray PageSource(const QString& page) {
  QFile file(QStringLiteral(":/help/") + page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

struct PageContent {
  std::vector<Example> examples;
  std::vector<QString> links;
  QString error;  // not well-formed, or a marked-up element out of place
};

// The pages are XHTML: an element with data-layar is one example; inside it,
// each element with one of the step attributes is one step.
PageContent ReadPage(const QString& page) {
  static const std::set<QString> kSteps = {"ketik", "tekan", "kunci", "hasil",  "pesan",
                                           "galat", "fokus", "titik", "langkah"};
  PageContent content;
  QXmlStreamReader xml(PageSource(page));
  int depth = 0;
  int exampleDepth = -1;
  auto fail = [&](const QString& why) {
    if (content.error.isEmpty()) content.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(why);
  };
  while (!xml.atEnd() && content.error.isEmpty()) {
    xml.readNext();
    if (xml.isEndElement()) {
      if (depth-- == exampleDepth) exampleDepth = -1;
      continue;
    }
    if (!xml.isStartElement()) continue;
    ++depth;
    if (xml.name() == QLatin1String("a")) content.links.push_back(xml.attributes().value("href").toString());
    QString stepKind;
    for (const QXmlStreamAttribute& a : xml.attributes()) {
      const QString name = a.name().toString();
      if (!name.startsWith(QLatin1String("data-"))) continue;
      const QString kind = name.mid(5);
      if (kind == QLatin1String("layar")) {
        if (exampleDepth >= 0) fail("an example inside an example");
        exampleDepth = depth;
        content.examples.push_back({page, xml.lineNumber(), a.value().toString(), {}});
      } else if (kSteps.contains(kind)) {
        stepKind = kind;
      } else {
        fail("unknown attribute " + name);
      }
    }
    if (stepKind.isEmpty()) continue;
    if (exampleDepth < 0) {
      fail(stepKind + " outside an example");
      break;
    }
    const QString target = xml.attributes().value("data-" + stepKind).toString();
    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    --depth;  // the element's end was read with its text
    content.examples.back().steps.push_back({stepKind, target, text});
  }
  if (xml.hasError()) fail(xml.errorString());
  return content;
}

// The start-up entry of one screen (with the main-menu command that opens
// it), so that an example runs on that screen alone.
std::vector<ScreenEntry> OnlyScreen(const QString& className) {
  for (const ScreenEntry& entry : CalculatorScreens()) {
    if (entry.className == className) return {entry};
  }
  return {};
}

QString Lines(QString text) { return text.replace(u'\r', u'\n'); }

// Runs the example on a freshly started program; each check that does not
// hold is a test failure naming the page and the line.
void RunExample(const Example& example) {
  SCOPED_TRACE(QStringLiteral("%1 line %2 (%3)")
                   .arg(example.page)
                   .arg(example.line)
                   .arg(example.screen)
                   .toStdString());
  const std::vector<ScreenEntry> screens = OnlyScreen(example.screen);
  ASSERT_EQ(screens.size(), 1u) << "no such screen";
  Session session(screens);
  const QString& screen = example.screen;
  session.Click("TFRMKUNCI", "Button2");
  session.Menu(screens[0].command);
  session.TakeBoxes();

  std::vector<Box> boxes;
  auto nextBox = [&]() -> std::optional<Box> {
    for (Box& b : session.TakeBoxes()) boxes.push_back(b);
    if (boxes.empty()) return std::nullopt;
    Box first = boxes.front();
    boxes.erase(boxes.begin());
    return first;
  };
  bool checked = false;
  for (const Step& step : example.steps) {
    SCOPED_TRACE((step.kind + ' ' + step.target + " «" + step.text + "»").toStdString());
    Form& form = session.form(screen);
    if (step.kind == "ketik") {
      // A new line of a many-line field is typed as Enter.
      session.Type(screen, step.target, QString(step.text).replace(u'\n', u'\r'));
    } else if (step.kind == "tekan") {
      QPushButton* button = form.button(step.target);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text().toStdString(), step.text.toStdString())
          << "the page names the button by another caption";
      session.Click(screen, step.target);
    } else if (step.kind == "kunci") {
      ASSERT_TRUE(step.text == "Enter" || step.text == "Tab");
      session.Key(screen, step.target, step.text == "Enter" ? Qt::Key_Return : Qt::Key_Tab);
    } else if (step.kind == "hasil") {
      checked = true;
      // A one-line field or a many-line one.
      std::string shown;
      if (const auto* line = form.findChild<QLineEdit*>(step.target)) {
        shown = line->text().toStdString();
      } else if (const auto* area = form.findChild<QPlainTextEdit*>(step.target)) {
        shown = area->toPlainText().toStdString();
      } else {
        ADD_FAILURE() << "no field";
        continue;
      }
      // The pages write results with a point; the display formats use the
      // user's decimal separator, the number texts always the point.
      if (shown != step.text.toStdString()) {
        EXPECT_EQ(shown, Shown(step.text.toStdString()));
      }
    } else if (step.kind == "fokus") {
      checked = true;
      ASSERT_NE(form.focusWidget(), nullptr);
      EXPECT_EQ(form.focusWidget()->objectName(), step.target);
    } else if (step.kind == "pesan" || step.kind == "galat") {
      checked = true;
      const std::optional<Box> box = nextBox();
      ASSERT_TRUE(box) << "no box was shown";
      EXPECT_EQ(box->kind, step.kind == "pesan" ? Box::Kind::Message : Box::Kind::Error);
      EXPECT_EQ(Lines(box->text).toStdString(), step.text.toStdString());
    } else if (step.kind == "langkah") {
      checked = true;
      // The worked steps of the last computation (F2), its mathematics or
      // its detail, hold the line the page quotes.
      const QString steps = Lines(form.steps() + u'\n' + form.stepsDetail());
      EXPECT_THAT(steps.toStdString(), HasSubstr(step.text.toStdString()));
    } else if (step.kind == "titik") {
      checked = true;
      const QStringList at = step.target.split(u',');
      ASSERT_EQ(at.size(), 2);
      const auto* picture = form.findChild<Picture*>(QStringLiteral("GAMBAR"));
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->image().pixel(at[0].toInt(), at[1].toInt()), qRgb(0, 0, 0));
    }
  }
  EXPECT_TRUE(checked) << "the example shows no result";
  EXPECT_FALSE(nextBox()) << "a box the page does not show";
}

TEST(HelpPages, AreWellFormedAndLinkOnlyToHelpPages) {
  const QStringList pages = HelpPages();
  ASSERT_TRUE(pages.contains(kHelpContentsPage));
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    const PageContent content = ReadPage(page);
    EXPECT_THAT(content.error.toStdString(), IsEmpty());
    for (const QString& link : content.links) EXPECT_TRUE(pages.contains(link)) << link.toStdString();
  }
}

// Every example of every page, each on a freshly started program.
TEST(HelpPages, WorkedExamplesShowWhatTheProgramShows) {
  HeadlessApplication();
  for (const QString& page : HelpPages()) {
    for (const Example& example : ReadPage(page).examples) RunExample(example);
  }
}

// The example reader itself: a page whose example is wrong must fail, so the
// runner is tried on a small wrong example too.
TEST(HelpExamples, AWrongResultFails) {
  HeadlessApplication();
  const Example wrong{"(test)",
                      1,
                      "TFRKALKULATOR",
                      {{"ketik", "EDX", "3"},
                       {"ketik", "EDFUNGSI", "x^2+1"},
                       {"tekan", "JALANKAN", "OK"},
                       {"hasil", "edhasil1", "10.0000"}}};  // the field shows blanks in front
  EXPECT_NONFATAL_FAILURE(RunExample(wrong), "10.0000");
  const Example wrongSteps{"(test)",
                           1,
                           "TFRKALKULATOR",
                           {{"ketik", "EDX", "3"},
                            {"ketik", "EDFUNGSI", "x^2+1"},
                            {"tekan", "JALANKAN", "OK"},
                            {"langkah", "", "= 11"}}};
  EXPECT_NONFATAL_FAILURE(RunExample(wrongSteps), "= 11");
}

TEST(HelpPages, EveryPageIsReachableFromTheContents) {
  std::set<QString> reached = {QString::fromLatin1(kHelpContentsPage)};
  std::vector<QString> queue(reached.begin(), reached.end());
  while (!queue.empty()) {
    const QString page = queue.back();
    queue.pop_back();
    for (const QString& link : ReadPage(page).links) {
      if (reached.insert(link).second) queue.push_back(link);
    }
  }
  for (const QString& page : HelpPages()) EXPECT_TRUE(reached.contains(page)) << page.toStdString();
}

class LearningAidsWindow : public WindowTest {
 protected:
  const HelpWindow& help() { return session.shell().aids().help(); }
};

// F1 on a screen opens the page that carries that screen's examples.
TEST_F(LearningAidsWindow, F1OnEveryScreenOpensItsOwnPage) {
  ShowMainMenu();
  std::set<QString> pagesSeen;
  for (const ScreenEntry& entry : CalculatorScreens()) {
    const QString& screen = entry.className;
    const QString& command = entry.command;
    SCOPED_TRACE(screen.toStdString());
    session.Menu(command);
    const QString page = session.Help(screen);
    EXPECT_TRUE(help().isVisible());
    EXPECT_EQ(help().page(), page);
    EXPECT_TRUE(pagesSeen.insert(page).second) << "two screens share " << page.toStdString();
    bool documented = false;
    for (const Example& example : ReadPage(page).examples) documented |= example.screen == screen;
    EXPECT_TRUE(documented) << page.toStdString() << " has no example of this screen";
  }
  EXPECT_EQ(pagesSeen.size(), CalculatorScreens().size());
}

TEST_F(LearningAidsWindow, BantuanShowsOnTheMenuBarBesideTheDescribedMenus) {
  ShowMainMenu();
  const auto* bar = session.form("TPROGUT").findChild<QMenuBar*>("menuutama");
  const QAction* bantuan = bar->actions().back();
  ASSERT_EQ(bantuan->menu()->objectName(), "BANTUAN1");
  // Not pushed into the bar's overflow button: the window is wide enough.
  EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(const_cast<QAction*>(bantuan))));
}

TEST_F(LearningAidsWindow, IntroMenuAndPetunjukOpenTheContents) {
  EXPECT_EQ(session.Help("TFRMKUNCI"), kHelpContentsPage);
  Open("KALKUL");
  session.Help("TFRKALKULATOR");
  EXPECT_EQ(session.Help("TPROGUT"), kHelpContentsPage);
  session.Menu("KALKUL");
  session.Help("TFRKALKULATOR");
  session.Menu("PETUNJUK1");
  EXPECT_EQ(help().page(), kHelpContentsPage);
  EXPECT_EQ(help().title(), "DAFTAR ISI");
}

TEST_F(LearningAidsWindow, KembaliDaftarIsiAndSelesai) {
  Open("LIMIT1");
  session.Help("TFORMLIMIT");
  auto* browser = help().findChild<QTextBrowser*>("isi");
  browser->setSource(QUrl("rumus.html"));  // as a click on the link does
  EXPECT_EQ(help().page(), "rumus.html");
  auto click = [&](const char* name) {
    QTest::mouseClick(help().findChild<QPushButton*>(name), Qt::LeftButton);
    Session::Settle();
  };
  click("KEMBALI");
  EXPECT_EQ(help().page(), "limit.html");
  click("DAFTARISI");
  EXPECT_EQ(help().page(), kHelpContentsPage);
  click("SELESAI");
  EXPECT_FALSE(help().isVisible());
  // The screen that asked for help is untouched and F1 brings the help back.
  EXPECT_EQ(session.Help("TFORMLIMIT"), "limit.html");
}

TEST_F(LearningAidsWindow, F2AndLangkahPerhitunganOpenTheStepsWindow) {
  const StepsWindow& steps = session.shell().aids().steps();
  Open("LANGKAHPERHITUNGAN1");
  EXPECT_TRUE(steps.isVisible());
  EXPECT_EQ(steps.text(), "Belum ada perhitungan.");
  session.Menu("KALKUL");
  session.Key("TFRKALKULATOR", "EDX", Qt::Key_F2);
  EXPECT_TRUE(steps.isVisible());
  EXPECT_EQ(steps.text(), "Belum ada perhitungan.");
}

TEST_F(LearningAidsWindow, TentangNamesTheProgramItsLicenceAndQt) {
  Open("TENTANG1");
  const std::vector<Box> boxes = session.TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, Box::Kind::About);
  EXPECT_EQ(boxes[0].title, "TENTANG");
  const std::string text = boxes[0].text.toStdString();
  EXPECT_THAT(text, HasSubstr("matematika " + QCoreApplication::applicationVersion().toStdString()));
  EXPECT_THAT(text, HasSubstr("GPL-3.0-or-later"));
  EXPECT_THAT(text, HasSubstr(std::string("Qt ") + qVersion()));
}

TEST_F(LearningAidsWindow, DriverOpensTheHelpAtAScreenAndSaysWhichPageShows) {
  ScriptRunner runner(session);
  auto run = [&](const char* line) { return QJsonDocument(runner.Run(line)).toJson(QJsonDocument::Compact); };
  EXPECT_EQ(run(R"({"helpPage": null})"), R"({"boxes":[],"page":"","title":"","visible":false})");
  // A screen must be shown before F1 can be pressed on it.
  EXPECT_EQ(run(R"({"help": "TFORMLIMIT"})"), R"({"boxes":[],"error":"TFORMLIMIT is not shown"})");
  run(R"({"click": ["TFRMKUNCI", "Button2"]})");
  run(R"({"menu": "LIMIT1"})");
  EXPECT_EQ(run(R"({"help": "TFORMLIMIT"})"), R"({"boxes":[],"page":"limit.html"})");
  EXPECT_EQ(run(R"({"helpPage": null})"),
            R"({"boxes":[],"page":"limit.html","title":"LIMIT","visible":true})");
}

}  // namespace
}  // namespace matematika::testing
