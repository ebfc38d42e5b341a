#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

// matematika-script run as a process on a whole script, for the window tests
// (which alone know where the program lies: MATEMATIKA_SCRIPT_PATH).
namespace matematika::testing {

// The driver's answers, one JSON object a line of its output.
inline QList<QJsonObject> Answers(const QByteArray& output) {
  QList<QJsonObject> answers;
  for (const QByteArray& line : output.split('\n')) {
    if (!line.isEmpty()) answers << QJsonDocument::fromJson(line).object();
  }
  return answers;
}

// Runs matematika-script with `script` as its standard input and returns its
// answers. A driver that does not start, takes more than a minute, crashes or
// ends with a status other than 0 fails the test; the first three answer nothing.
inline QList<QJsonObject> RunScript(const QByteArray& script) {
  QProcess driver;
  driver.start(MATEMATIKA_SCRIPT_PATH, QStringList{});
  if (!driver.waitForStarted()) {
    ADD_FAILURE() << "matematika-script did not start";
    return {};
  }
  driver.write(script);
  driver.closeWriteChannel();
  if (!driver.waitForFinished(60000) || driver.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "matematika-script did not finish: " << driver.readAllStandardError().toStdString();
    return {};
  }
  EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
  return Answers(driver.readAllStandardOutput());
}

}  // namespace matematika::testing
