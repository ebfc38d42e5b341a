#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <optional>

// matematika-script as a child process, spoken to one line at a time with a
// deadline for every answer. Its standard error goes to a file, which is
// searched for sanitizer reports when it ends.
namespace matematika::soak {

// Why a run failed, as one line for the log; empty while all is well.
struct Failure {
  QString what;
  explicit operator bool() const { return !what.isEmpty(); }
};

class DriverProcess {
 public:
  DriverProcess(const QString& program, const QString& errorLog, int answerSeconds);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  bool Start(Failure& failure);
  // Every action sent from now on also goes to `path`, one a line, so that a
  // failed run can be replayed through matematika-script alone.
  bool TraceTo(const QString& path);
  // Sends one action and waits for its answer; nothing when the driver died,
  // answered no JSON object or took longer than the deadline (see failure).
  std::optional<QJsonObject> Ask(const QJsonObject& action, Failure& failure);
  // The time the last answer took.
  double lastSeconds() const { return lastSeconds_; }

  // Closes the driver's input and waits for it to end (the leak check runs
  // then); fails on a non-zero exit, a crash or a sanitizer report.
  void Finish(Failure& failure);

  // The driver's resident memory in KiB, from /proc; 0 when unknown.
  long ResidentKiB() const;

 private:
  QString ErrorTail() const;

  QString program_;
  QString errorLog_;
  int answerSeconds_;
  QProcess process_;
  QFile trace_;
  QByteArray pending_;
  double lastSeconds_ = 0;
};

// The lines of a sanitizer report in `log`, or an empty text.
QString SanitizerReport(const QString& log);

}  // namespace matematika::soak
