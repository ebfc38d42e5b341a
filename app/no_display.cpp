/*
 * Produces the single line printed when no window can open. Before Qt starts, it works from the
 * environment alone. After Qt has failed, it reads Qt's held start-up messages, taking plugin
 * names from the quoted text of messages with known phrases. A fixed order of checks then picks a
 * reason.
 */
#include "app/no_display.h"

#include <QRegularExpression>

namespace matematika {

namespace {

const QString kNoDisplay = QStringLiteral("matematika: no display to open its windows on");

// The platform plugins that Qt's messages name after `phrase`.
QStringList PluginsNamed(const QStringList& messages, const QString& phrase) {
  // The first double-quoted text is taken as the plugin name. A message with the phrase but no
  // quotes adds nothing.
  static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
  QStringList plugins;
  for (const QString& message : messages) {
    if (!message.contains(phrase)) continue;
    const QRegularExpressionMatch match = quoted.match(message);
    if (match.hasMatch()) plugins << match.captured(1);
  }
  return plugins;
}

QString DisplayName(const char* variable) {
  const QString name = qEnvironmentVariable(variable);
  // An unset or empty variable is named instead of its value, for example "(DISPLAY is not set)".
  return name.isEmpty() ? QStringLiteral("(%1 is not set)").arg(QLatin1String(variable)) : name;
}

}  // namespace

std::optional<QString> NoDisplayNamed() {
  // Qt is tried when any of the three variables is non-empty. The line is returned only when all
  // three are unset or empty.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  return kNoDisplay + QStringLiteral(" (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
}

QString NoDisplayLine(const QStringList& startUpMessages) {
  const QStringList missing =
      PluginsNamed(startUpMessages, QStringLiteral("Could not find the Qt platform plugin"));
  const QStringList failed = PluginsNamed(startUpMessages, QStringLiteral("even though it was found"));
  if (missing.contains(QLatin1String("wayland"))) {
    return kNoDisplay +
           QStringLiteral(": Qt's Wayland platform plugin is missing (Debian package qt6-wayland)");
  }
  // A failed Wayland plugin is reported ahead of xcb only while WAYLAND_DISPLAY is set. If both
  // fail and only DISPLAY is set, the X display is named instead.
  if (failed.contains(QLatin1String("wayland")) && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return kNoDisplay + QStringLiteral(": cannot connect to the Wayland display ") +
           DisplayName("WAYLAND_DISPLAY");
  }
  if (failed.contains(QLatin1String("xcb"))) {
    return kNoDisplay + QStringLiteral(": cannot connect to the X display ") + DisplayName("DISPLAY");
  }
  if (failed.contains(QLatin1String("wayland"))) {
    return kNoDisplay + QStringLiteral(": cannot connect to the Wayland display ") +
           DisplayName("WAYLAND_DISPLAY");
  }
  if (!missing.isEmpty()) {
    return kNoDisplay + QStringLiteral(": Qt's platform plugin \"%1\" is missing").arg(missing.first());
  }
  if (!failed.isEmpty()) {
    return kNoDisplay + QStringLiteral(": Qt's platform plugin \"%1\" could not start").arg(failed.first());
  }
  return kNoDisplay + QStringLiteral(": Qt's platform could not start");
}

}  // namespace matematika
