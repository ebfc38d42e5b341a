#include "tests/desktop/desktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

// The program on a real X desktop under a window manager, as a pupil sees
// it: which windows stay above which after clicks, where the steps window
// opens, whether every window fits the screen.
namespace matematika::testing {
namespace {

std::string Describe(const std::vector<DesktopWindow>& stacking) {
  std::string text;
  for (const DesktopWindow& window : stacking) {
    text += "  \"" + window.title.toStdString() + "\" frame " + std::to_string(window.frame.x()) + ',' +
            std::to_string(window.frame.y()) + ' ' + std::to_string(window.frame.width()) + 'x' +
            std::to_string(window.frame.height()) + (window.transientFor ? " owned" : "") + '\n';
  }
  return text;
}

// Where a window lies in the stacking (bottom 0), or -1.
int Level(const std::vector<DesktopWindow>& stacking, unsigned long id) {
  for (size_t i = 0; i < stacking.size(); ++i) {
    if (stacking[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

class OnDesktop : public ::testing::Test {
 protected:
  // Starts a desktop of `size` with the program on it, or skips the test
  // where the tools are missing. The test goes on when this answers true.
  bool StartAt(QSize size, double scale = 1) {
    const QStringList missing = Desktop::MissingTools();
    if (!missing.isEmpty()) {
      [&] { GTEST_SKIP() << "not installed: " << missing.join(u' ').toStdString(); }();
      return false;
    }
    desktop = std::make_unique<Desktop>(size);
    QString why;
    if (!desktop->Start(&why)) {
      [&] { GTEST_SKIP() << why.toStdString(); }();
      return false;
    }
    const bool started = desktop->StartProgram(&why, scale);
    EXPECT_TRUE(started) << why.toStdString();
    return started;
  }

  // The intro's OK, by its keys: Tab from "SELESAI", which has the focus
  // first; OK keeps the focus after.
  void PressIntroOk() {
    const auto intro = desktop->Intro();
    ASSERT_TRUE(intro);
    desktop->Activate(*intro);
    if (!okFocused_) desktop->Key(QStringLiteral("Tab"));
    okFocused_ = true;
    desktop->Key(QStringLiteral("space"));
    ASSERT_TRUE(desktop->WaitForMainMenu()) << Describe(desktop->Stacking());
  }

  // A main-menu command by keys from any window of the program: F10 opens
  // the first menu at its first command, the menu `menu` places right of it,
  // its command `item` places down.
  void Command(int menu, int item) {
    desktop->Key(QStringLiteral("F10"));
    for (int i = 0; i < menu; ++i) desktop->Key(QStringLiteral("Right"));
    for (int i = 0; i < item; ++i) desktop->Key(QStringLiteral("Down"));
    desktop->Key(QStringLiteral("Return"));
    Desktop::Settle(400);
  }

  // A point of the intro that no other window covers.
  QPoint BareIntroPoint() const {
    const std::vector<DesktopWindow> stacking = desktop->Stacking();
    const auto intro = desktop->Intro();
    for (int y = intro->client.bottom() - 5; y > intro->client.top(); y -= 20) {
      for (int x = intro->client.right() - 5; x > intro->client.left(); x -= 20) {
        const bool covered = std::any_of(stacking.begin(), stacking.end(), [&](const DesktopWindow& w) {
          return w.id != intro->id && w.frame.contains(x, y);
        });
        if (!covered) return {x, y};
      }
    }
    return intro->client.center();
  }

  // Where MATEMATIKA_DESKTOP_SHOTS names a folder: runs `prepare` and saves
  // the screen into the folder as `name`.
  void Shot(const char* name, const std::function<void()>& prepare) {
    const QString folder = qEnvironmentVariable("MATEMATIKA_DESKTOP_SHOTS");
    if (folder.isEmpty()) return;
    prepare();
    Desktop::Settle(500);
    EXPECT_TRUE(desktop->Screenshot(QDir(folder).filePath(QString::fromLatin1(name))));
  }

  std::unique_ptr<Desktop> desktop;

 private:
  bool okFocused_ = false;
};

// Every window but the intro lies above it and is owned by it.
void ExpectAboveIntro(const Desktop& desktop) {
  const std::vector<DesktopWindow> stacking = desktop.Stacking();
  const auto intro = desktop.Intro();
  ASSERT_TRUE(intro);
  const int introLevel = Level(stacking, intro->id);
  for (const DesktopWindow& window : stacking) {
    if (window.id == intro->id) continue;
    EXPECT_GT(Level(stacking, window.id), introLevel)
        << '"' << window.title.toStdString() << "\" below the intro\n"
        << Describe(stacking);
    EXPECT_EQ(window.transientFor, intro->id)
        << '"' << window.title.toStdString() << "\" not owned by the intro";
  }
}

TEST_F(OnDesktop, TheStartScreensComeAboveTheIntroOnItsOk) {
  if (!StartAt({1366, 768})) return;
  PressIntroOk();
  Desktop::Settle(300);
  ExpectAboveIntro(*desktop);
  // A click on the intro and its OK again leave them there.
  desktop->Click(BareIntroPoint());
  ExpectAboveIntro(*desktop);
  PressIntroOk();
  ExpectAboveIntro(*desktop);
}

TEST_F(OnDesktop, AClickOnTheIntroLeavesEveryOpenWindowAboveIt) {
  if (!StartAt({1366, 768})) return;
  PressIntroOk();
  Command(0, 0);  // UMUM, KALKULATOR
  ASSERT_TRUE(desktop->WaitForWindow(QStringLiteral("KALKULATOR"))) << Describe(desktop->Stacking());
  desktop->Key(QStringLiteral("F2"));
  ASSERT_TRUE(desktop->WaitForWindow(QStringLiteral("LANGKAH PERHITUNGAN")));
  desktop->Activate(*desktop->Window(QStringLiteral("KALKULATOR")));
  desktop->Key(QStringLiteral("F1"));
  ASSERT_TRUE(desktop->WaitForWindow(QStringLiteral("PETUNJUK"))) << Describe(desktop->Stacking());
  Command(9, 0);  // LATIHAN, SOAL LATIHAN
  Command(9, 2);  // LATIHAN, RIWAYAT LATIHAN
  ASSERT_TRUE(desktop->WaitForWindow(QStringLiteral("RIWAYAT  LATIHAN"))) << Describe(desktop->Stacking());

  desktop->Click(BareIntroPoint());
  ExpectAboveIntro(*desktop);
  const std::string shown = Describe(desktop->Stacking());
  for (const char* title :
       {"KALKULATOR", "LANGKAH PERHITUNGAN", "PETUNJUK", "LATIHAN  SOAL", "RIWAYAT  LATIHAN"}) {
    EXPECT_TRUE(desktop->Window(QString::fromUtf8(title))) << title << " not shown\n" << shown;
  }
  EXPECT_TRUE(desktop->MainMenu()) << "the main menu not shown\n" << shown;
  Shot("desktop-intro-clicked.png", [] {});
}

// Every screen of the main menu: its menu and command places (as Command
// takes them) and its caption.
struct MenuScreen {
  int menu;
  int item;
  const char* title;
};

const MenuScreen kScreens[] = {
    {0, 0, "KALKULATOR"},
    {0, 1, "LIMIT"},
    {1, 0, "LUAS"},
    {1, 1, "GARIS  SINGGUNG"},
    {1, 2, "INTEGRAL  TERTENTU"},
    {2, 0, "PERKALIAN  MATRIK"},
    {2, 1, "INVERS  DARI  SUATU    MATRIK"},
    {3, 0, "ELIPS"},
    {3, 1, "HYPERBOLA  1"},
    {3, 2, "HYPERBOLA  2"},
    {3, 3, "PARABOLA  1"},
    {3, 4, "PARABOLA  2"},
    {3, 5, "BOLA"},
    {4, 0, "PRNYELESAIAN FUNGSI LINEAR"},
    {5, 0, "DATA  TUNGGAL"},
    {5, 1, "DISTRIBUSI  FREKUENSI"},
    {6, 0, "SKALA SATU SATUAN"},
    {6, 1, "SKALA Pi SATUAN"},
    {7, 0, "AKAR  KUADRAD"},
    {8, 0, "TITIK  POTONG"},
    {9, 0, "LATIHAN  SOAL"},
    {9, 2, "RIWAYAT  LATIHAN"},
};

class StepsBeside : public OnDesktop, public ::testing::WithParamInterface<QSize> {};

// F2 on each screen: the steps window opens beside the screen, never over it.
TEST_P(StepsBeside, TheStepsNeverCoverTheirScreen) {
  if (!StartAt(GetParam())) return;
  PressIntroOk();
  for (const MenuScreen& screen : kScreens) {
    SCOPED_TRACE(screen.title);
    Command(screen.menu, screen.item);
    const auto opened = desktop->Active();
    ASSERT_TRUE(opened) << Describe(desktop->Stacking());
    desktop->Key(QStringLiteral("F2"));
    ASSERT_TRUE(desktop->WaitForWindow(QStringLiteral("LANGKAH PERHITUNGAN")));
    Desktop::Settle(200);
    const std::vector<DesktopWindow> stacking = desktop->Stacking();
    const auto steps = desktop->Window(QStringLiteral("LANGKAH PERHITUNGAN"));
    for (const DesktopWindow& window : stacking) {
      if (window.id != opened->id) continue;
      EXPECT_FALSE(window.frame.intersects(steps->frame)) << '"' << window.title.toStdString() << "\"\n"
                                                          << Describe(stacking);
      EXPECT_TRUE(QRect(QPoint(0, 0), GetParam()).contains(steps->frame)) << Describe(stacking);
    }
    // Escape closes the steps, which open anew beside the next screen.
    desktop->Key(QStringLiteral("Escape"));
    ASSERT_TRUE(Desktop::WaitFor([&] { return !desktop->Window(QStringLiteral("LANGKAH PERHITUNGAN")); }));
  }
  // The calculator worked once (x, Enter, F(x), Shift+Tab to OK), with its steps.
  if (GetParam().width() == 1366)
    Shot("desktop-calculator-steps.png", [&] {
      Command(0, 0);
      desktop->Type(QStringLiteral("2"));
      desktop->Key(QStringLiteral("Return"));
      desktop->Type(QStringLiteral("x^2+3*x"));
      desktop->Key(QStringLiteral("shift+Tab"));
      desktop->Key(QStringLiteral("space"));
      desktop->Key(QStringLiteral("F2"));
    });
}

INSTANTIATE_TEST_SUITE_P(Laptops, StepsBeside, ::testing::Values(QSize(1366, 768), QSize(1280, 720)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return std::to_string(info.param.width()) + 'x' +
                                  std::to_string(info.param.height());
                         });

struct Display {
  QSize size;
  double scale;
};

class SmallScreen : public OnDesktop, public ::testing::WithParamInterface<Display> {};

// Every window, title bar and border included, lies inside the screen.
TEST_P(SmallScreen, EveryWindowFitsTheScreen) {
  if (!StartAt(GetParam().size, GetParam().scale)) return;
  PressIntroOk();
  const QRect whole(QPoint(0, 0), GetParam().size);
  for (const MenuScreen& screen : kScreens) {
    Command(screen.menu, screen.item);
    desktop->Key(QStringLiteral("F1"));
  }
  desktop->Key(QStringLiteral("F2"));
  Desktop::Settle(500);
  const std::vector<DesktopWindow> stacking = desktop->Stacking();
  EXPECT_GE(stacking.size(), std::size(kScreens) + 3);
  for (const DesktopWindow& window : stacking) {
    EXPECT_TRUE(whole.contains(window.frame)) << '"' << window.title.toStdString() << "\"\n"
                                              << Describe(stacking);
    // ... and is titled, as a task bar and a window list show it: all but
    // the intro and the main menu, which are windows without caption.
    const bool captionless = desktop->Intro() && window.id == desktop->Intro()->id;
    const bool mainMenu = desktop->MainMenu() && window.id == desktop->MainMenu()->id;
    if (!captionless && !mainMenu) {
      EXPECT_FALSE(window.title.trimmed().isEmpty()) << Describe(stacking);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen,
                         ::testing::Values(Display{{1280, 720}, 1}, Display{{1920, 1080}, 1.5}),
                         [](const ::testing::TestParamInfo<Display>& info) {
                           return std::to_string(info.param.size.width()) + 'x' +
                                  std::to_string(info.param.size.height()) +
                                  (info.param.scale == 1 ? "" : "AtScale1point5");
                         });

}  // namespace
}  // namespace matematika::testing
