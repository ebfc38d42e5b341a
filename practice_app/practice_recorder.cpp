#include "practice_app/practice_recorder.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

#include "app/base/message_service.h"
#include "practice_app/practice_history.h"

namespace matematika {

namespace {

std::unique_ptr<PracticeHistory>& Shared() {
  static std::unique_ptr<PracticeHistory> history;
  return history;
}

// Grows whenever the shared history is closed or cleared: a round id taken
// before then no longer names a round.
int& Generation() {
  static int generation = 0;
  return generation;
}

QString Joined(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& t : texts) list << QString::fromStdString(t);
  return list.join(QStringLiteral(";  "));
}

// Writes into the shared history. The round's row is written with its first
// answer, so a round left before any check leaves nothing behind.
//
// A write never waits in the interface thread for another copy of the
// program that holds the history's write lock: it finds the file busy at
// once, and the answers wait in a queue, tried again every 100 ms, in their
// order, until they are stored. Answers that stay busy for the history's
// busy timeout (five seconds) are given up with one notice, as the README
// promises; practice goes on meanwhile, the window answering clicks.
class HistoryRecorder : public PracticeRecorder {
 public:
  HistoryRecorder() {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    QObject::connect(&retry_, &QTimer::timeout, [this] { Flush(); });
  }

  void RoundStarted(const PracticeRoundInfo& round) override {
    ForgetIfHistoryChanged();
    round_ = round;
    started_ = QDateTime::currentDateTime();
    ++roundSerial_;  // answers still waiting keep the round they belong to
  }

  void AnswerChecked(const practice::AnswerRecord& answer) override {
    ForgetIfHistoryChanged();
    CheckedAnswer checked;
    checked.code = answer.problem >= 0 && answer.problem < round_.problemCodes.size()
                       ? round_.problemCodes[answer.problem]
                       : QString::fromStdString(answer.code);
    checked.topic = QString::fromLatin1(practice::TopicName(answer.topic));
    checked.level = QString::fromLatin1(practice::LevelName(answer.level));
    checked.problem = QString::fromStdString(answer.problemText);
    checked.answer = Joined(answer.answers);
    checked.rightAnswer = Joined(answer.rightAnswers);
    checked.right = answer.right;
    checked.attempt = answer.attempt;
    checked.seconds = answer.seconds;
    checked.checkedAt = QDateTime::currentDateTime();
    checked.topicId = static_cast<int>(answer.topic);
    checked.levelId = static_cast<int>(answer.level);
    checked.place = answer.problem >= 0 && answer.problem < round_.problemPlaces.size()
                        ? round_.problemPlaces[answer.problem]
                        : answer.problem;
    pending_.push_back(Pending{
        checked, RoundStart{round_.code, started_, round_.pupilName, round_.pupilClass}, roundSerial_});
    if (!retry_.isActive()) Flush();
  }

  // Writes what waits, up to the first write that finds the file busy.
  void Flush() {
    ForgetIfHistoryChanged();
    if (pending_.empty()) return;
    PracticeHistory& history = SharedHistory();
    // Only the recorder's own writes skip the wait; the window's stay as they were.
    history.SetWaitForOtherWriters(false);
    const bool waiting = WriteWhatWaits(history);
    history.SetWaitForOtherWriters(true);
    if (!waiting) ShowHistoryNotice();
  }

 private:
  static constexpr int kRetryMs = 100;

  // The shared history was closed or cleared since the last look: the round
  // row and the answers that waited for it are gone with it.
  void ForgetIfHistoryChanged() {
    if (generation_ == Generation()) return;
    generation_ = Generation();
    pending_.clear();
    id_.reset();
    busySince_.invalidate();
  }

  // True when the answers wait for a retry; false when none is left.
  bool WriteWhatWaits(PracticeHistory& history) {
    while (!pending_.empty()) {
      Pending& next = pending_.front();
      if (idSerial_ != next.roundSerial) id_.reset();
      if (!id_) {
        id_ = history.StartRound(next.round);
        idSerial_ = next.roundSerial;
      }
      const bool stored = id_ && (next.answer.round = *id_, history.Record(next.answer));
      if (!stored && history.LastWriteFoundBusy()) {
        if (WaitLonger()) return true;
        pending_.clear();  // given up: the notice says so
        break;
      }
      if (!id_) {
        pending_.clear();  // the round could not be written; the notice says why
        break;
      }
      pending_.pop_front();  // stored, or refused with its notice
      busySince_.invalidate();
    }
    busySince_.invalidate();
    return false;
  }

  struct Pending {
    CheckedAnswer answer;
    RoundStart round;  // written before the answer where the round has no row yet
    int roundSerial = 0;
  };

  // After a write found the file busy: true while the answers may wait on
  // (the retry is due); false once they have waited the busy timeout, when
  // the history gives up with its notice and the first answer is dropped.
  bool WaitLonger() {
    if (!busySince_.isValid()) busySince_.start();
    if (busySince_.elapsed() < PracticeHistory::kBusyTimeoutMs) {
      retry_.start();
      return true;
    }
    SharedHistory().GiveUpBusy();
    return false;
  }

  PracticeRoundInfo round_;
  QDateTime started_;
  std::optional<qint64> id_;  // the row of the round numbered idSerial_
  int idSerial_ = 0;
  int roundSerial_ = 0;
  int generation_ = 0;
  std::deque<Pending> pending_;
  QTimer retry_;
  QElapsedTimer busySince_;
};

PracticeRecorder*& Installed() {
  static PracticeRecorder* recorder = nullptr;
  return recorder;
}

}  // namespace

PracticeRecorder& PracticeRecorderInUse() {
  static HistoryRecorder history;
  return Installed() ? *Installed() : history;
}

void InstallPracticeRecorder(PracticeRecorder* recorder) { Installed() = recorder; }

PracticeHistory& SharedHistory() {
  if (!Shared()) Shared() = PracticeHistory::Open(HistoryFolder());
  return *Shared();
}

void CloseSharedHistory() {
  Shared().reset();
  ++Generation();
}

bool ClearSharedHistory() {
  ++Generation();
  return SharedHistory().Clear();
}

void ShowHistoryNotice() {
  if (const auto notice = SharedHistory().TakeNotice()) Messages().Message(*notice);
}

}  // namespace matematika
