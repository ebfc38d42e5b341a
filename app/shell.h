#pragma once

#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/aids/learning_aids.h"
#include "app/screen_registry.h"
#include "app/widgets/form.h"
#include "app/widgets/navigation.h"

// The running program: every screen, in the fixed start-up order, kept until
// the program ends once created. The intro screen comes first and is the main
// window, the main menu second, then the calculator screens. The intro screen,
// the main menu and the screens visible from the start are created at start;
// every other screen the first time anything asks for it (its menu command,
// the driver, a test). Until then it has never shown, so it looks the same to
// everything outside as a screen created at start.
namespace matematika {

class TPROGUT;

// The application-wide settings of a start: name, version, desktop id, icon,
// quitting rules. Needs the QApplication.
void ConfigureApplication();

// Installs the Indonesian translation of Qt's own texts (the file, print and
// message dialogs, the context menus of fields), so no dialog speaks English.
void InstallTranslation();

// The program's icon, carried by every window.
QIcon ApplicationIcon();

// Where a window opens beside a screen: the top left of its frame and its
// size, and the screen's frame after it made room (unchanged when it need
// not move).
struct BesidePlace {
  QRect window;
  QRect screen;
};

// Where a window of `size`, to which the window manager adds `frame`, opens
// beside a screen whose frame is `beside`, within `work`. Right of the screen
// where there is room for it (at least `narrowest` wide, narrowed to the
// room), else left of it. Where neither side has that room, the screen moves
// to the left edge of the work area and the window opens right of it,
// narrowed to the room there (at least `smallest` wide); a screen that can
// be narrower (down to the frame width `screenNarrowest`) is narrowed too,
// as far as the window then has `narrowest`. Only where even that leaves
// no room does the window open over the screen. Never outside the work area.
BesidePlace PlaceBesideIn(const QRect& work, const QRect& beside, const QSize& size, const QSize& frame,
                          int narrowest, int smallest, int screenNarrowest);

class Shell : public Navigation {
 public:
  // Lists the intro screen, the main menu and then `screens` in order;
  // creates the intro screen, the main menu and the screens visible from
  // their creation, in that order, runs each one's FormCreate once, and shows
  // those visible.
  explicit Shell(const std::vector<ScreenEntry>& screens);
  ~Shell() override;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Shows the intro screen in front of everything created before it.
  void Start();

  // The screen of class `className`, created now if it was not yet; nullptr
  // when no screen of the start-up list has that class.
  Form* Find(const QString& className) const;
  // Shows the screen; a screen that does not exist: nothing.
  void Show(const QString& className) override;
  // A main-menu command by item name: shows the screen listed for it; a
  // command that no screen lists does nothing.
  void RunCommand(const QString& command) override;

  // Ends the program: every screen goes, the event loop stops.
  void EndProgram() override;
  bool ended() const override { return ended_; }

  // Where a window opens the first time it is shown: the main menu at the
  // top of the desktop's work area, every other screen (and the help and
  // steps windows) centred on it but below the main menu's menu bar, which it
  // must never hide.
  void PlaceOnFirstShow(QWidget& window) const override;
  // Where the steps window opens for `screen`: beside it, right or left,
  // where the work area has room (the window narrowed down to a readable
  // width if need be); where neither side has room the screen moves to the
  // left edge to make room, and only a screen too wide for that is covered.
  void PlaceBeside(QWidget& window, QWidget& screen) const override;
  // The main menu in front with its first menu open (F10 on any window).
  void OpenMainMenu() override;

  // Keeps `window` above the intro screen, as a dialog stays above its main
  // window: a click on the intro screen, which fills the work area, can then
  // never hide it. Every window but the intro screen is kept so, the screens
  // visible from the start once the main menu has first shown (until then
  // they lie behind the intro screen).
  void KeepAboveIntro(QWidget& window) const override;
  // Whether `window` is kept above the intro screen.
  bool KeptAboveIntro(const QWidget& window) const;

  // Every screen in start-up order (each created now if it was not yet).
  std::vector<Form*> screens() const;
  // The class of every screen in start-up order, none created.
  std::vector<QString> screenClasses() const;
  // The visible screens, front to back.
  std::vector<Form*> VisibleFrontToBack() const override;

  // The help, the worked steps and the box "TENTANG".
  LearningAids& aids() { return *aids_; }
  const LearningAids& aids() const { return *aids_; }

 private:
  static constexpr int kBelowMenuBar = 24;
  static constexpr int kTitleBarAtLeast = 32;
  // The most a window manager's frame is taken to add around a window.
  static constexpr QSize kFrameAtMost{16, 40};
  // The steps window beside a screen is never narrower than this.
  static constexpr int kNarrowestBeside = 360;
  // ... unless the screen had to move aside for it: then it takes the room
  // there is down to this.
  static constexpr int kSmallestBeside = 240;
  // The screen row of the foot of the main menu's menu bar.
  int MenuBarFoot(const TPROGUT& menu, const QRect& work) const;

  // One screen of the start-up list, created or not yet.
  struct Slot {
    QString className;
    std::function<Form*()> create;
    bool visibleAtStart = false;
    // A calculator screen: has the export commands, and F1 and F2 as keys.
    bool calculator = true;
    std::unique_ptr<Form> form;
  };
  // Creates the screen of `slot` and gives it the shared commands and keys.
  Form& Create(Slot& slot) const;
  // The screen of `slot`, created now if it was not yet.
  Form& Created(Slot& slot) const;

  // Created on demand by the const accessors too: what they answer is the
  // same whether or not the screen existed before.
  mutable std::vector<Slot> slots_;
  // The screens visible from the start are kept above the intro screen too.
  bool startScreensAboveIntro_ = false;
  std::unique_ptr<LearningAids> aids_;
  std::map<QString, QString> screenOfCommand_;
  bool ended_ = false;
};

}  // namespace matematika
