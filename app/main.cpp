#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/no_display.h"
#include "app/screen_registry.h"
#include "app/shell.h"
#include "practice_app/practice_history.h"

namespace {

// Under Wayland without an X server, Qt would still try X (its default here)
// unless the session type says Wayland: ask for Wayland itself.
void PreferWaylandWithoutX() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "wayland");
  }
}

void SayLine(const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); }

// While the windowing system starts, its messages are held back: they only
// tell how Qt probed its platforms. If none can start, one line that says why
// replaces them and the program exits instead of aborting.
QStringList startUpMessages;

void HoldStartUpMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  startUpMessages << message;
  if (type == QtFatalMsg) {
    SayLine(matematika::NoDisplayLine(startUpMessages));
    std::_Exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  matematika::StartOptions options;
  if (const auto status = matematika::AnswerCommandLine(argc, argv, &options)) return *status;
  matematika::SetHistoryFolder(options.dataFolder);
  if (const auto line = matematika::NoDisplayNamed()) {
    SayLine(*line);
    return 1;
  }
  PreferWaylandWithoutX();
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartUpMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  startUpMessages.clear();

  matematika::ConfigureApplication();
  matematika::Shell shell(matematika::CalculatorScreens());
  shell.Start();
  return QApplication::exec();
}
