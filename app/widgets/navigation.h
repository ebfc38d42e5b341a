#pragma once

#include <QString>
#include <vector>

class QWidget;

// What the intro screen, the main menu and the learning aids ask of the
// running program: which screen to show, where a window opens, how the
// program ends. The shell answers; these callers never include it, so the
// shell alone knows every screen.
namespace matematika {

class Form;

class Navigation {
 public:
  virtual ~Navigation() = default;

  // Shows the screen of class `className`; a screen that does not exist: nothing.
  virtual void Show(const QString& className) = 0;
  // A main-menu command by item name: shows the screen listed for it.
  virtual void RunCommand(const QString& command) = 0;
  // Ends the program: every screen goes, the event loop stops.
  virtual void EndProgram() = 0;
  virtual bool ended() const = 0;

  // Where a window opens the first time it is shown.
  virtual void PlaceOnFirstShow(QWidget& window) const = 0;
  // Where the steps window opens for `screen`: beside it, the screen moved
  // aside where neither side has room.
  virtual void PlaceBeside(QWidget& window, QWidget& screen) const = 0;
  // Brings the main menu to the front with its first menu open, so that its
  // menus can be worked by keys from any window (F10).
  virtual void OpenMainMenu() = 0;
  // Keeps `window` above the intro screen.
  virtual void KeepAboveIntro(QWidget& window) const = 0;
  // The visible screens, front to back.
  virtual std::vector<Form*> VisibleFrontToBack() const = 0;
};

}  // namespace matematika
