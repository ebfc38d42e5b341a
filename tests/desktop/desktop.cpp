/*
 * Runs a private X desktop for a test and reads and drives it only through external tools. Start
 * picks a free display, launches Xvfb and then openbox, and waits for each by polling with xprop;
 * StartProgram then launches the program and waits for its windows. Every later query goes through
 * Run, which uses StartTool to set DISPLAY and a throwaway home for this desktop. Stacking
 * rebuilds the window list from xprop and xwininfo output on each call, so no window state is kept
 * between queries. Input goes through xdotool followed by a fixed sleep, and only Screenshot talks
 * to the server directly over xcb.
 */
#include "tests/desktop/desktop.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>

namespace matematika::testing {

namespace {

// The external programs the desktop runs; MissingTools looks each up on the PATH so a test can
// skip rather than fail.
const QStringList kTools = {QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
                            QStringLiteral("xprop"), QStringLiteral("xwininfo")};

// The numbers after "name" in xprop's line for it ("_NET_FRAME_EXTENTS = 1, 1, 22, 4",
// "WM_TRANSIENT_FOR: window id # 0x400007"); none when the property is not set.
std::vector<unsigned long> Numbers(const QString& xprop, const QString& name) {
  std::vector<unsigned long> numbers;
  for (const QString& line : xprop.split(u'\n')) {
    // Lines that report the property as not found are passed over, so an unset property gives an
    // empty vector; every other line starting with the name adds its numbers in order.
    if (!line.startsWith(name) || line.contains(QLatin1String("not found"))) continue;
    // For `_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 22, 4` the text after the first `=` gives 1, 1,
    // 22, 4; for the transient line the first `:` leaves "window id # 0x400007", whose only number
    // is read as hex because base 0 honours the 0x prefix.
    const QString values = line.mid(line.indexOf(QRegularExpression(QStringLiteral("[=#:]"))) + 1);
    static const QRegularExpression number(QStringLiteral("(0x[0-9a-fA-F]+|\\d+)"));
    for (auto it = number.globalMatch(values); it.hasNext();) {
      numbers.push_back(it.next().captured(1).toULong(nullptr, 0));
    }
  }
  return numbers;
}

// The text of xprop's line `name = "text"`.
QString Quoted(const QString& xprop, const QString& name) {
  for (const QString& line : xprop.split(u'\n')) {
    // Matches both `name = ` and the typed form `name(UTF8_STRING) = `; the text runs from the
    // first to the last quote, so quotes inside a title are kept, and a line without two quotes is
    // passed over.
    if (!line.startsWith(name + QLatin1String(" =")) && !line.startsWith(name + u'(')) continue;
    const qsizetype open = line.indexOf(u'"');
    const qsizetype close = line.lastIndexOf(u'"');
    if (open >= 0 && close > open) return line.mid(open + 1, close - open - 1);
  }
  return {};
}

// Reads the integer after `name:` in xwininfo output, e.g. "Absolute upper-left X:  -3" gives -3;
// an absent field gives 0 because the empty capture converts to 0.
int Field(const QString& xwininfo, const QString& name) {
  const QRegularExpression line(QRegularExpression::escape(name) + QStringLiteral(":\\s+(-?\\d+)"));
  return line.match(xwininfo).captured(1).toInt();
}

// Ends a process the harness started: asked first, killed if it will not go.
void Stop(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  if (process->state() != QProcess::NotRunning) {
    // terminate sends SIGTERM; if the process has not ended after 3 s, kill sends SIGKILL and
    // waits up to another 3 s.
    process->terminate();
    if (!process->waitForFinished(3000)) {
      process->kill();
      process->waitForFinished(3000);
    }
  }
  // The pointer is left null, so a later Stop on the same member returns at once.
  process.reset();
}

}  // namespace

QStringList Desktop::MissingTools() {
  QStringList missing;
  for (const QString& tool : kTools) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) missing << tool;
  }
  return missing;
}

Desktop::Desktop(QSize screen) : size_(screen) {}

Desktop::~Desktop() {
  // The program first, the window manager, the server last.
  Stop(program_);
  Stop(manager_);
  Stop(server_);
}

std::unique_ptr<QProcess> Desktop::StartTool(const QString& program, const QStringList& arguments,
                                             QProcess::ProcessChannelMode channels) const {
  auto process = std::make_unique<QProcess>();
  // The environment is copied as it is at this call, so a variable set with qputenv just before,
  // as StartProgram does, reaches the child.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  // HOME and the XDG folders point into the temporary directory, so settings and data go there
  // rather than into the user's home.
  environment.insert(QStringLiteral("HOME"), home_.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
  // With WAYLAND_DISPLAY gone and the xcb platform forced, a Qt program connects to this X
  // display.
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // No accessibility bus of the session: the program must not wait for one.
  environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
  process->setProcessEnvironment(environment);
  process->setProcessChannelMode(channels);
  // What the test starts ends with it, even when the test is killed.
  process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process->start(program, arguments);
  // Callers tell whether the start worked from state(), as Start and StartProgram do.
  process->waitForStarted(10000);
  return process;
}

bool Desktop::Start(QString* why) {
  // A display number no other server holds; a server that loses the race
  // for it exits at once, and the next number is tried.
  for (int number = 90 + static_cast<int>(::getpid() % 50); number < 400; ++number) {
    // A lock file or socket for that number means a server already holds it.
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
        QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
      continue;
    }
    display_ = QStringLiteral(":%1").arg(number);
    server_ =
        StartTool(QStringLiteral("Xvfb"), {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("%1x%2x24").arg(size_.width()).arg(size_.height()),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Polls until the server exits or a query of the root window with xprop succeeds; an early
    // exit ends the wait, so a lost display is dropped without waiting the full 10 s.
    const bool up = WaitFor(
        [&] {
          if (server_->state() == QProcess::NotRunning) return true;
          int status = 1;
          Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_NONE")}, &status);
          return status == 0;
        },
        10000);
    // Only a server that both answered and still runs is kept; otherwise it is stopped, server_
    // becomes null, and the next number is tried.
    if (up && server_->state() == QProcess::Running) break;
    Stop(server_);
  }
  // server_ is still null when every number was skipped or failed.
  if (!server_) {
    *why = QStringLiteral("Xvfb did not start");
    return false;
  }
  // --sm-disable keeps openbox from connecting to a session manager.
  manager_ = StartTool(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  // openbox counts as ready once the root window carries _NET_SUPPORTING_WM_CHECK, which an EWMH
  // window manager sets; WaitFor's default of 5 s applies.
  const bool managed = WaitFor([&] {
    return !Numbers(Run(QStringLiteral("xprop"),
                        {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}),
                    QStringLiteral("_NET_SUPPORTING_WM_CHECK"))
                .empty();
  });
  if (!managed) *why = QStringLiteral("openbox did not start");
  return managed;
}

bool Desktop::StartProgram(QString* why, double scale) {
  // The variable is set in the test process itself because StartTool copies the current
  // environment, and it is removed right after so that tools started later do not inherit it.
  if (scale != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  // MATEMATIKA_DESKTOP_PROGRAM runs the same checks on another build.
  const QString path =
      qEnvironmentVariable("MATEMATIKA_DESKTOP_PROGRAM", QStringLiteral(MATEMATIKA_PROGRAM_PATH));
  // The program's data directory lies inside the temporary home, so it is new for every Desktop.
  program_ = StartTool(path, {QStringLiteral("--data-dir"), home_.filePath(QStringLiteral("riwayat"))});
  qunsetenv("QT_SCALE_FACTOR");
  // `why` must point to a string; it is written only on failure.
  if (program_->state() != QProcess::Running) {
    *why = QStringLiteral("the program did not start");
    return false;
  }
  // The intro screen and the three screens shown from the start.
  if (!WaitFor([&] { return Intro().has_value() && Stacking().size() >= 4; }, 20000)) {
    *why = QStringLiteral("the program showed no intro screen");
    return false;
  }
  // Half a second more after the windows appear before the caller sends input.
  Settle(500);
  return true;
}

QString Desktop::Run(const QString& tool, const QStringList& arguments, int* status) const {
  const std::unique_ptr<QProcess> process = StartTool(tool, arguments, QProcess::SeparateChannels);
  const bool finished = process->waitForFinished(10000);
  // The status is the tool's exit code, or -1 when it did not finish within 10 s or crashed;
  // standard output is read in either case, and standard error is kept apart so it cannot mix into
  // the parsed text.
  if (status) *status = finished && process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
  return QString::fromUtf8(process->readAllStandardOutput());
}

std::vector<DesktopWindow> Desktop::Stacking() const {
  std::vector<DesktopWindow> windows;
  const QString root =
      Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  // EWMH orders this list bottom to top; each window costs two more tool runs, so a call slows
  // with every open window.
  for (unsigned long id : Numbers(root, QStringLiteral("_NET_CLIENT_LIST_STACKING"))) {
    const QString hex = QStringLiteral("0x%1").arg(id, 0, 16);
    const QString props = Run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), hex, QStringLiteral("_NET_WM_NAME"),
                               QStringLiteral("WM_TRANSIENT_FOR"), QStringLiteral("_NET_FRAME_EXTENTS")});
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex});
    DesktopWindow window;
    window.id = id;
    window.title = Quoted(props, QStringLiteral("_NET_WM_NAME"));
    const std::vector<unsigned long> owner = Numbers(props, QStringLiteral("WM_TRANSIENT_FOR"));
    window.transientFor = owner.empty() ? 0 : owner.front();
    window.client = QRect(Field(info, QStringLiteral("Absolute upper-left X")),
                          Field(info, QStringLiteral("Absolute upper-left Y")),
                          Field(info, QStringLiteral("Width")), Field(info, QStringLiteral("Height")));
    std::vector<unsigned long> extents = Numbers(props, QStringLiteral("_NET_FRAME_EXTENTS"));
    // Missing extents become zeros, so a window without a frame gets a frame equal to its client
    // rectangle.
    extents.resize(4, 0);  // left, right, top, bottom
    // For a client at 100,50 sized 400x300 with extents 1, 1, 22, 4, this gives a frame at 99,28
    // sized 402x326.
    window.frame = window.client.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                                          static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    windows.push_back(window);
  }
  return windows;
}

std::optional<DesktopWindow> Desktop::Window(const QString& title) const {
  // Searches from the bottom, so with two windows of one title the lower one is returned.
  for (const DesktopWindow& window : Stacking()) {
    if (window.title == title) return window;
  }
  return std::nullopt;
}

std::optional<DesktopWindow> Desktop::Active() const {
  // xdotool prints a decimal id; empty or unreadable output becomes 0, which is never an X window
  // id, so nothing matches.
  const unsigned long id =
      Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed().toULong();
  for (const DesktopWindow& window : Stacking()) {
    if (window.id == id) return window;
  }
  return std::nullopt;
}

std::optional<DesktopWindow> Desktop::Intro() const {
  for (const DesktopWindow& window : Stacking()) {
    // Any window whose frame covers at least the screen size counts, and the bottommost such
    // window is returned.
    if (window.frame.width() >= size_.width() && window.frame.height() >= size_.height()) return window;
  }
  return std::nullopt;
}

std::optional<DesktopWindow> Desktop::MainMenu() const {
  for (const DesktopWindow& window : Stacking()) {
    const bool fills = window.frame.width() >= size_.width() && window.frame.height() >= size_.height();
    // Both tests are needed: the intro has no title either, and only its size tells it apart.
    if (!fills && window.title.isEmpty()) return window;
  }
  return std::nullopt;
}

bool Desktop::WaitForMainMenu(int ms) const {
  return WaitFor([&] { return MainMenu().has_value(); }, ms);
}

bool Desktop::WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  // done runs at least once, even with ms 0, and then every 50 ms; the wait can overrun ms by one
  // sleep plus one call of done, which here usually starts tools.
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

bool Desktop::WaitForWindow(const QString& title, int ms) const {
  return WaitFor([&] { return Window(title).has_value(); }, ms);
}

void Desktop::Settle(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void Desktop::Key(const QString& keys) const {
  // --delay 40 puts 40 ms between the keys of a sequence; the 150 ms afterwards lets the program
  // react before the next query.
  Run(QStringLiteral("xdotool"),
      {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), keys});
  Settle(150);
}

void Desktop::Type(const QString& text) const {
  Run(QStringLiteral("xdotool"),
      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
  Settle(150);
}

void Desktop::Activate(const DesktopWindow& window) const {
  Run(QStringLiteral("xdotool"),
      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.id)});
  Settle(200);
}

void Desktop::Click(QPoint at) const {
  Run(QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
       QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
  Settle();
}

bool Desktop::Screenshot(const QString& path) const {
  // Connects to this desktop's display directly; a failed connection must still be disconnected to
  // free it.
  xcb_connection_t* connection = xcb_connect(display_.toLatin1().constData(), nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return false;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  // Reads the whole root window in Z pixmap format with all planes.
  xcb_get_image_reply_t* reply =
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                        screen->width_in_pixels, screen->height_in_pixels, ~0U),
                          nullptr);
  bool saved = false;
  // Only depth 24 is converted; its pixels take 32 bits each and are read as Qt's RGB32. The
  // QImage only wraps the reply's buffer, so it is copied before saving.
  if (reply && reply->depth == 24) {
    const QImage image(xcb_get_image_data(reply), screen->width_in_pixels, screen->height_in_pixels,
                       QImage::Format_RGB32);
    saved = image.copy().save(path, "PNG");
  }
  // xcb replies are allocated with malloc and released with free, which also accepts a null reply.
  std::free(reply);
  xcb_disconnect(connection);
  return saved;
}

}  // namespace matematika::testing
