#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one line the program says, before it exits with status 1, when it has
// no display to open its windows on.
namespace matematika {

// When neither a platform nor an X or Wayland display is named in the
// environment, the line that says so; otherwise nothing.
std::optional<QString> NoDisplayNamed();

// Why Qt's platform could not start, read from the messages Qt gave while it
// tried (held back, in order) and the displays the environment names.
QString NoDisplayLine(const QStringList& startUpMessages);

}  // namespace matematika
