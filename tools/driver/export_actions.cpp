/*
 * Runs a screen's export commands for the script driver without their dialogs. Copy actions
 * trigger a named QAction among the ExportCommands' children and read the answer back from the
 * system clipboard, while save and print call the commands' own methods with the given path. Every
 * action first resolves the form through the session and throws DriverError when the form is
 * hidden or has no export commands; the picture actions also require a picture. Session::Settle is
 * called after each command, before anything is read back.
 */
#include "tools/driver/export_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QJsonArray>

#include "app/widgets/picture.h"
#include "tools/driver/script.h"

namespace matematika::testing {

namespace {

// The export commands of a shown screen.
ExportCommands& CommandsOf(Session& session, const QString& className) {
  // The visibility check comes first, so a hidden screen is reported as not shown even when it has
  // export commands.
  Form& form = session.form(className);
  if (!form.isVisible()) throw DriverError(className.toStdString() + " is not shown");
  ExportCommands* commands = ExportCommands::Of(form);
  if (!commands) throw DriverError(className.toStdString() + " has no export commands");
  return *commands;
}

ExportCommands& PictureCommandsOf(Session& session, const QString& className) {
  ExportCommands& commands = CommandsOf(session, className);
  if (!commands.picture()) throw DriverError(className.toStdString() + " has no picture");
  return commands;
}

// The action is looked up by object name, and Settle runs before the caller reads the clipboard.
void Trigger(ExportCommands& commands, const char* action) {
  commands.findChild<QAction*>(QString::fromLatin1(action))->trigger();
  Session::Settle();
}

}  // namespace

QJsonObject CopyAction(Session& session, const QJsonValue& argument) {
  // A bare string means the whole-results copy; any other argument must be an array of two
  // strings.
  if (argument.isString()) {
    Trigger(CommandsOf(session, argument.toString()), kCopyResultsAction);
    return {{"text", QApplication::clipboard()->text()}};
  }
  const QStringList a = Strings(argument, 2, R"(a form, or [form, "GAMBAR"])");
  // Only the picture named GAMBAR can be copied, so ["F", "X"] throws here.
  if (a[1] != QLatin1String("GAMBAR")) throw DriverError("only the picture GAMBAR is copied by name");
  Trigger(PictureCommandsOf(session, a[0]), kCopyPictureAction);
  // Only the picture's size is answered, not its pixels: a 640×480 picture gives [640, 480].
  const QImage image = QApplication::clipboard()->image();
  return {{"image", QJsonArray{image.width(), image.height()}}};
}

QJsonObject CopyStepsAction(Session& session, const QJsonValue& argument) {
  if (!argument.isString()) throw DriverError("expected a form");
  Trigger(CommandsOf(session, argument.toString()), kCopyStepsAction);
  return {{"text", QApplication::clipboard()->text()}};
}

QJsonObject SaveAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 2, 3, "[form, path] or [form, path, format]");
  // A named format is checked through a dummy file name, so ["F", "out.dat", "svg"] looks up
  // "x.svg" and still saves to out.dat.
  const std::optional<PictureFormat> format =
      a.size() == 3 ? FormatOfPath(QStringLiteral("x.") + a[2]) : FormatOfPath(a[1]);
  if (!format) throw DriverError("the format is \"png\", \"svg\" or \"pdf\"");
  PictureCommandsOf(session, a[0]).SavePictureTo(a[1], *format);
  Session::Settle();
  return {};
}

QJsonObject PrintAction(Session& session, const QJsonValue& argument) {
  // A third element {"langkah": true or false} asks for the worked steps or
  // leaves them out; without it they are added while the steps window is open.
  constexpr const char* kShape = R"([form, path] or [form, path, {"langkah": B}])";
  const QJsonArray array = argument.toArray();
  std::optional<bool> withSteps;
  if (argument.isArray() && array.size() == 3) {
    const QJsonObject options = array[2].toObject();
    if (options.size() != 1 || !options.value("langkah").isBool())
      throw DriverError(std::string("expected ") + kShape);
    withSteps = options.value("langkah").toBool();
  }
  // With options present, only the first two elements go to Strings because the third is an
  // object; an empty withSteps leaves the choice to PrintToPdf.
  const QStringList a = Strings(withSteps ? QJsonArray{array[0], array[1]} : argument, 2, kShape);
  CommandsOf(session, a[0]).PrintToPdf(a[1], withSteps);
  Session::Settle();
  return {};
}

}  // namespace matematika::testing
