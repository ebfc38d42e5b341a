#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "tools/driver/session.h"

// The driver's actions that take work out of a screen, as its commands do
// but without their dialogs.
namespace matematika::testing {

// "FORM": "Salin semua hasil", answering {"text": the clipboard's text};
// ["FORM", "GAMBAR"]: "Salin gambar", answering {"image": [width, height]}.
QJsonObject CopyAction(Session& session, const QJsonValue& argument);
// [form, path] or [form, path, "png" | "svg" | "pdf"]: saves the picture; the
// format is the path's suffix unless named.
QJsonObject SaveAction(Session& session, const QJsonValue& argument);
// "FORM": "Salin langkah", answering {"text": the clipboard's text}.
QJsonObject CopyStepsAction(Session& session, const QJsonValue& argument);
// [form, path] or [form, path, {"langkah": B}]: prints the screen into a PDF
// file, with or without the worked steps (by default while the steps window is open).
QJsonObject PrintAction(Session& session, const QJsonValue& argument);

}  // namespace matematika::testing
