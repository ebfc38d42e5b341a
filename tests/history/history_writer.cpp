// A second program that writes the practice history, for the tests that
// kill it in the middle of writing, run two at once, or run it with a small
// file-size limit (a full disk) or as a user who cannot write the folder.
//
//   history_writer FOLDER COUNT TAG [--file-size-limit BYTES] [--long]
//
// It starts one round coded TAG and records COUNT answers, writing "+n" on
// standard output after answer n is stored, "-n" when it was not, and
// "NOTICE text" for every notice (its CRs as "|").
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDateTime>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "practice_app/practice_history.h"
#include "tests/history/written_answer.h"

namespace {

void SayNotice(matematika::PracticeHistory& history) {
  if (const auto notice = history.TakeNotice()) {
    QString text = *notice;
    text.replace(u'\r', u'|');
    std::printf("NOTICE %s\n", text.toUtf8().constData());
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: history_writer FOLDER COUNT TAG [--file-size-limit BYTES] [--long]\n");
    return 2;
  }
  const int limitAt = args.indexOf(QStringLiteral("--file-size-limit"));
  if (limitAt > 0) {
    // Writes beyond the limit fail as on a full disk, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{args.at(limitAt + 1).toULongLong(), args.at(limitAt + 1).toULongLong()};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  const bool longTexts = args.contains(QStringLiteral("--long"));
  const int count = args.at(2).toInt();
  const QString tag = args.at(3);

  auto history = matematika::PracticeHistory::Open(args.at(1));
  SayNotice(*history);
  const auto round = history->StartRound({tag, QDateTime::currentDateTime(), QString(), QString()});
  SayNotice(*history);
  for (int n = 1; n <= count; ++n) {
    matematika::CheckedAnswer answer = matematika::testing::WrittenAnswer(tag, n, longTexts);
    answer.round = round.value_or(0);
    const bool stored = round && history->Record(answer);
    std::printf("%c%d\n", stored ? '+' : '-', n);
    std::fflush(stdout);
    SayNotice(*history);
  }
  return 0;
}
