#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <map>

#include "tools/driver/session.h"

// The driver's script language: one JSON object per line, {"action": argument},
// answered by one JSON object that always carries "boxes".
namespace matematika::testing {

// One action: reads its argument, acts on the session, and returns the
// answer's own members (the runner adds "boxes"). Throws DriverError for an
// argument or a name it cannot use.
using ScriptAction = QJsonObject (*)(Session& session, const QJsonValue& argument);

// An action's argument as an array of `min` to `max` strings ([form, path] and
// the like), or of exactly `count`; otherwise throws DriverError "expected shape".
QStringList Strings(const QJsonValue& argument, qsizetype min, qsizetype max, const char* shape);
inline QStringList Strings(const QJsonValue& argument, qsizetype count, const char* shape) {
  return Strings(argument, count, count, shape);
}

// Every action by name. A new action is a function and one line in this
// table (tools/driver/script_actions.cpp).
const std::map<QString, ScriptAction>& ScriptActions();

class ScriptRunner {
 public:
  explicit ScriptRunner(Session& session) : session_(session) {}

  // Runs one line; a malformed line or a failed action answers {"error": …}.
  QJsonObject Run(const QByteArray& line);

 private:
  Session& session_;
};

}  // namespace matematika::testing
