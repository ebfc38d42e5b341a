#include "practice_app/practice_recorder.h"

#include <QDateTime>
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
class HistoryRecorder : public PracticeRecorder {
 public:
  void RoundStarted(const PracticeRoundInfo& round) override {
    round_ = round;
    started_ = QDateTime::currentDateTime();
    id_.reset();
    generation_ = Generation();
  }

  void AnswerChecked(const practice::AnswerRecord& answer) override {
    PracticeHistory& history = SharedHistory();
    if (generation_ != Generation()) id_.reset();
    generation_ = Generation();
    if (!id_) id_ = history.StartRound({round_.code, started_, round_.pupilName, round_.pupilClass});
    if (id_) {
      CheckedAnswer checked;
      checked.round = *id_;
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
      history.Record(checked);
    }
    ShowHistoryNotice();
  }

 private:
  PracticeRoundInfo round_;
  QDateTime started_;
  std::optional<qint64> id_;
  int generation_ = 0;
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
