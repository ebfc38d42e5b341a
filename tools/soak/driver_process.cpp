/*
 * Runs the driver program as a child process and talks to it one line at a time. Each action goes
 * to its standard input as one compact JSON line, and standard output is read until a whole
 * newline-ended answer arrives or the deadline passes. Bytes read past that answer stay in
 * pending_ for the next Ask, so answers pair with actions strictly in order. Start must precede
 * Ask. Finish closes the input, waits for the exit and scans the standard error file with
 * SanitizerReport.
 */
#include "tools/soak/driver_process.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

namespace matematika::soak {

namespace {

// An action as the log shows it: at most 160 characters of its JSON.
QString Shown(const QJsonObject& action) {
  const QString text = QString::fromUtf8(QJsonDocument(action).toJson(QJsonDocument::Compact));
  // Longer texts keep their first 160 characters plus an ellipsis, so a 200-character action shows
  // as 161 characters.
  return text.size() <= 160 ? text : text.left(160) + QStringLiteral("…");
}

}  // namespace

DriverProcess::DriverProcess(const QString& program, const QString& errorLog, int answerSeconds)
    : program_(program), errorLog_(errorLog), answerSeconds_(answerSeconds) {}

DriverProcess::~DriverProcess() {
  // A still-running child is killed rather than left behind the object, with up to 10 s for it to
  // go.
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(10000);
  }
}

bool DriverProcess::Start(Failure& failure) {
  // The redirection has to be set before start to apply; its default truncate mode begins the
  // error file afresh on each start.
  process_.setStandardErrorFile(errorLog_);
  process_.start(program_, QStringList{});
  if (!process_.waitForStarted(30000)) {
    failure.what = "cannot start " + program_ + ": " + process_.errorString();
    return false;
  }
  return true;
}

bool DriverProcess::TraceTo(const QString& path) {
  trace_.setFileName(path);
  return trace_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

std::optional<QJsonObject> DriverProcess::Ask(const QJsonObject& action, Failure& failure) {
  QByteArray line = QJsonDocument(action).toJson(QJsonDocument::Compact);
  line += '\n';
  // The action is traced and flushed before it is sent, so an action that makes the driver crash
  // is still in the trace.
  if (trace_.isOpen()) {
    trace_.write(line);
    trace_.flush();
  }
  QElapsedTimer clock;
  clock.start();
  process_.write(line);
  // In milliseconds, e.g. 20 s gives 20000.
  const qint64 deadline = qint64(answerSeconds_) * 1000;
  qsizetype end;
  // An earlier read may already have left a whole line in pending_, in which case no waiting
  // happens.
  while ((end = pending_.indexOf('\n')) < 0) {
    const qint64 left = deadline - clock.elapsed();
    // Checked before the deadline, so a driver that died is reported as having ended, with its
    // error tail, not as slow.
    if (process_.state() == QProcess::NotRunning) {
      failure.what = QStringLiteral("the driver ended (status %1) on %2%3")
                         .arg(process_.exitCode())
                         .arg(Shown(action), ErrorTail());
      return std::nullopt;
    }
    if (left <= 0) {
      failure.what = QStringLiteral("no answer within %1 s to %2").arg(answerSeconds_).arg(Shown(action));
      return std::nullopt;
    }
    // Waits at most a second at a time so the driver's state and the deadline are rechecked; with
    // 2500 ms left it waits 1000.
    process_.waitForReadyRead(int(std::min<qint64>(left, 1000)));
    pending_ += process_.readAllStandardOutput();
  }
  lastSeconds_ = double(clock.nsecsElapsed()) / 1e9;
  const QByteArray answerLine = pending_.left(end);
  // Drops the answer and its newline and keeps whatever followed for the next Ask.
  pending_.remove(0, end + 1);
  QJsonParseError parse;
  const QJsonDocument answer = QJsonDocument::fromJson(answerLine, &parse);
  // An unparsable line yields no object, so it fails here too; the answer is shown cut to 200
  // bytes.
  if (!answer.isObject() || !answer.object().contains(QLatin1String("boxes"))) {
    failure.what = "an answer that is no JSON object with boxes to " + Shown(action) + ": " +
                   QString::fromUtf8(answerLine.left(200));
    return std::nullopt;
  }
  return answer.object();
}

void DriverProcess::Finish(Failure& failure) {
  process_.closeWriteChannel();
  if (!process_.waitForFinished(120000)) {
    failure.what = QStringLiteral("the driver did not end within 120 s of its input's end");
    return;
  }
  // Only a clean exit reaches the sanitizer scan, which can still turn a zero status into a
  // failure.
  if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
    failure.what =
        QStringLiteral("the driver ended with status %1%2").arg(process_.exitCode()).arg(ErrorTail());
    return;
  }
  QFile log(errorLog_);
  if (log.open(QIODevice::ReadOnly)) {
    const QString report = SanitizerReport(QString::fromUtf8(log.readAll()));
    if (!report.isEmpty()) failure.what = "a sanitizer report:\n" + report;
  }
}

long DriverProcess::ResidentKiB() const {
  QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
  // Also 0 when the status file has no VmRSS line.
  if (!status.open(QIODevice::ReadOnly)) return 0;
  static const QRegularExpression rss(QStringLiteral("VmRSS:\\s*(\\d+)\\s*kB"));
  const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
  return match.hasMatch() ? match.captured(1).toLong() : 0;
}

QString DriverProcess::ErrorTail() const {
  QFile log(errorLog_);
  if (!log.open(QIODevice::ReadOnly)) return {};
  const QByteArray all = log.readAll();
  return all.isEmpty() ? QString() : "; its last words:\n" + QString::fromUtf8(all.right(3000));
}

QString SanitizerReport(const QString& log) {
  // Captures each whole line holding any of the markers.
  static const QRegularExpression report(
      QStringLiteral(
          "^.*(ERROR: (Address|Leak|Memory|Thread)Sanitizer|runtime error:|SUMMARY: \\w+Sanitizer).*$"),
      QRegularExpression::MultilineOption);
  QStringList lines;
  // Stops after 20 matching lines.
  for (auto it = report.globalMatch(log); it.hasNext() && lines.size() < 20;) lines << it.next().captured(0);
  return lines.join(u'\n');
}

}  // namespace matematika::soak
