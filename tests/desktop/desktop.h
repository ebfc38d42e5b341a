#pragma once

#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A desktop of its own for a test: a virtual X server (Xvfb) of a chosen
// size with a real window manager (openbox), the program started on it as a
// user starts it, and its windows read as the window manager keeps them
// (xprop, xwininfo) and driven by keys and clicks (xdotool). Everything it
// starts ends with it, and ends too if the test program dies.
namespace matematika::testing {

// One window the window manager manages.
struct DesktopWindow {
  unsigned long id = 0;
  QString title;
  // The window with its frame, and the window alone, in screen coordinates.
  QRect frame;
  QRect client;
  // The window this one is transient for (0: none).
  unsigned long transientFor = 0;
};

class Desktop {
 public:
  // The tools a desktop needs that are not on the PATH (empty: all are).
  static QStringList MissingTools();

  explicit Desktop(QSize screen);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Starts the X server and the window manager; on failure says why.
  bool Start(QString* why);
  // Starts the program and waits for its intro screen; `scale` is Qt's
  // scale factor for it (QT_SCALE_FACTOR), 1 leaves it unset.
  bool StartProgram(QString* why, double scale = 1);
  // The window that has the focus.
  std::optional<DesktopWindow> Active() const;

  // The managed windows, bottom to top.
  std::vector<DesktopWindow> Stacking() const;
  // The managed window titled `title`, if one is.
  std::optional<DesktopWindow> Window(const QString& title) const;
  // The intro screen: the window that fills the screen.
  std::optional<DesktopWindow> Intro() const;
  // The main menu: like the intro a window without caption, the one that
  // does not fill the screen.
  std::optional<DesktopWindow> MainMenu() const;
  bool WaitForMainMenu(int ms = 5000) const;

  // Waits up to `ms` for `done`, reading the desktop anew each time.
  static bool WaitFor(const std::function<bool()>& done, int ms = 5000);
  // Waits until the window titled `title` is shown.
  bool WaitForWindow(const QString& title, int ms = 5000) const;
  // Lets the window manager and the program settle after an action.
  static void Settle(int ms = 300);

  // Presses keys (xdotool's names: "F2", "Return", "alt+k") into the window
  // that has the focus.
  void Key(const QString& keys) const;
  // Types a text into the control that has the focus.
  void Type(const QString& text) const;
  // Makes the window the active one, as a click on its title bar does.
  void Activate(const DesktopWindow& window) const;
  // Clicks at a point of the screen.
  void Click(QPoint at) const;

  // Runs a tool on this desktop and answers its standard output.
  QString Run(const QString& tool, const QStringList& arguments, int* status = nullptr) const;
  // Saves a picture of the whole screen as PNG into `path`; answers whether it did.
  bool Screenshot(const QString& path) const;

  QString display() const { return display_; }
  QSize size() const { return size_; }

 private:
  // Starts a tool on this desktop; its errors go to the test's own unless
  // `channels` keeps them.
  std::unique_ptr<QProcess> StartTool(
      const QString& program, const QStringList& arguments,
      QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) const;

  QSize size_;
  QString display_;
  QTemporaryDir home_;
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> manager_;
  std::unique_ptr<QProcess> program_;
};

}  // namespace matematika::testing
