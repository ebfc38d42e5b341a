/*
 * Runs one script line: it parses the line as a JSON object with exactly one key, looks that key
 * up in the ScriptActions table, and calls the action with the session and the key's value. A
 * DriverError becomes an {"error": text} answer, and every answer carries the boxes shown while
 * the line ran.
 */
#include <QJsonDocument>
#include <QJsonParseError>

#include "tools/driver/script.h"

namespace matematika::testing {

namespace {

QJsonObject RunAction(Session& session, const QJsonObject& request) {
  // An empty object or one with two keys is refused, so begin() below always names the single
  // action.
  if (request.size() != 1) throw DriverError("a line holds exactly one action");
  const QString name = request.begin().key();
  const auto& actions = ScriptActions();
  const auto action = actions.find(name);
  if (action == actions.end()) throw DriverError("unknown action \"" + name.toStdString() + '"');
  return action->second(session, request.begin().value());
}

}  // namespace

QJsonObject ScriptRunner::Run(const QByteArray& line) {
  QJsonObject answer;
  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(line, &parse);
  try {
    if (parse.error != QJsonParseError::NoError)
      throw DriverError("not JSON: " + parse.errorString().toStdString());
    if (!document.isObject()) throw DriverError("a line is one JSON object");
    answer = RunAction(session_, document.object());
  } catch (const DriverError& e) {
    answer = {{"error", QString::fromStdString(e.what())}};
  }
  // This is added after the catch, so boxes shown before a failure are still reported with its
  // error.
  answer.insert("boxes", BoxesJson(session_.TakeBoxes()));
  return answer;
}

}  // namespace matematika::testing
