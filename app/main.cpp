#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "app/screen_registry.h"
#include "app/shell.h"

namespace {

constexpr const char* kNoDisplay =
    "matematika: no display to open its windows on (set DISPLAY or WAYLAND_DISPLAY, "
    "or QT_QPA_PLATFORM=offscreen)\n";

// Without an explicit platform, a window needs an X or Wayland display.
bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the windowing system starts, its complaints are held back: if it
// cannot start at all, one clear line replaces them and the program exits
// instead of aborting.
bool startingUp = true;

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (startingUp) {
    if (type == QtFatalMsg) {
      std::fputs(kNoDisplay, stderr);
      std::_Exit(1);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayNamed()) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  const QtMessageHandler previous = qInstallMessageHandler(StartUpMessages);
  QApplication app(argc, argv);
  startingUp = false;
  qInstallMessageHandler(previous);

  matematika::ConfigureApplication();
  matematika::Shell shell(matematika::CalculatorScreens());
  shell.Start();
  return QApplication::exec();
}
