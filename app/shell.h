#pragma once

#include <QIcon>
#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "app/form.h"
#include "app/learning_aids.h"
#include "app/screen_registry.h"

// The running program: every screen, created once in the fixed start-up order
// and kept until the program ends. The intro screen comes first and is the
// main window, the main menu second, then the calculator screens.
namespace matematika {

class TPROGUT;

// The application-wide settings of a start: name, version, desktop id, icon,
// quitting rules. Needs the QApplication.
void ConfigureApplication();

// The program's icon, carried by every window.
QIcon ApplicationIcon();

class Shell {
 public:
  // Creates the intro screen, the main menu and then `screens` in order, runs
  // each one's FormCreate once, and shows those visible from their creation.
  explicit Shell(const std::vector<ScreenEntry>& screens);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Shows the intro screen in front of everything created before it.
  void Start();

  // The screen of class `className`, or nullptr when it was not created.
  Form* Find(const QString& className) const;
  // Shows the screen; a screen that does not exist: nothing.
  void Show(const QString& className);
  // A main-menu command by item name: shows the screen listed for it; a
  // command that no screen lists does nothing.
  void RunCommand(const QString& command);

  // Ends the program: every screen goes, the event loop stops.
  void EndProgram();
  bool ended() const { return ended_; }

  // Where a window opens the first time it is shown: the main menu at the
  // top of the desktop's work area, every other screen (and the help and
  // steps windows) centred on it but below the main menu's menu bar, which it
  // must never hide.
  void PlaceOnFirstShow(QWidget& window) const;

  // Every screen in creation order.
  std::vector<Form*> screens() const;
  // The visible screens, front to back.
  std::vector<Form*> VisibleFrontToBack() const;

  // The help, the worked steps and the box "TENTANG".
  LearningAids& aids() { return *aids_; }
  const LearningAids& aids() const { return *aids_; }

 private:
  static constexpr int kBelowMenuBar = 24;
  static constexpr int kTitleBarAtLeast = 32;
  // The screen row of the foot of the main menu's menu bar.
  int MenuBarFoot(const TPROGUT& menu, const QRect& work) const;

  std::vector<std::unique_ptr<Form>> forms_;
  std::unique_ptr<LearningAids> aids_;
  std::map<QString, QString> screenOfCommand_;
  bool ended_ = false;
};

}  // namespace matematika
