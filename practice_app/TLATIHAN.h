#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/widgets/form.h"
#include "practice/answer_reader.h"
#include "practice/round.h"
#include "practice/round_play.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTextBrowser;
class QTimer;

// The practice window: a round of problems on chosen topics at one level (or
// from a practice code), each answer checked, one more try after a wrong one,
// the worked solution on request, the problem opened in its own screen, and
// at the end the score, the time and every problem with both answers. In the
// teacher's mode ("KUNCI JAWABAN") it shows every problem of a code with its
// answer and solution. Closing the window keeps the round; "SELESAI" asks
// before it ends a round that is not finished.
namespace matematika {

class ResultTable;

class TLATIHAN : public Form {
  Q_OBJECT
 public:
  TLATIHAN();

  enum class Stage { Choosing, Answering, Finished, Key };

  // What the window shows, for the driver and the tests.
  struct State {
    Stage stage = Stage::Choosing;
    QString code;
    int problem = 0;  // 1-based
    int count = 0;
    int score = 0;
    QString text;
    QStringList labels;        // the answer fields in use
    QStringList marks;         // "BENAR" / "SALAH" / "" per field
    QStringList rightAnswers;  // the exact answers, or "TIDAK ADA"
    bool decided = false;      // right, wrong twice, or revealed
    int tries = 0;
    QString solution;  // plain text of the shown solution
  };
  State state() const;
  const std::vector<practice::AnswerRecord>& records() const { return play_.records(); }
  const std::vector<practice::Problem>& problems() const { return play_.problems(); }
  const practice::RoundPlay& round() const { return play_; }

  // The menu command's mode: the pupil's round or the teacher's key.
  void CommandRun(const QString& command) override;

  // The solution of problem `index` (0-based) of the round or key, shown in
  // the solution pane.
  void ShowSolutionOf(int index);

  static constexpr int kAnswerFields = 15;

  // A round of given problems (practising the mistakes), recorded under
  // `code`; `codes` are the problems' own practice codes and `places` their
  // places in the rounds of those codes.
  void StartGivenRound(const QString& code, std::vector<practice::Problem> problems, const QStringList& codes,
                       const QList<int>& places = {});

 private:
  void BTMULAIClick();
  void BTKODEClick();
  void BTKUNCIClick();
  void BTPERIKSAClick();
  void BTTIDAKADAClick();
  void BTPEMBAHASANClick();
  void BTBUKAClick();
  void BTLANJUTClick();
  void BTSELESAIClick();

  // The round of the choices, or nothing after a box saying what is missing.
  std::optional<practice::RoundSettings> ChosenSettings();
  // Takes the round of `settings` (a round in progress ends only after the
  // pupil agrees to `instead`); false when the pupil keeps the round.
  bool LoadRound(const practice::RoundSettings& settings, const QString& instead);
  void StartRound(const practice::RoundSettings& settings);
  // Takes `problems` as the round of `code`, nothing answered yet.
  void LoadProblems(const QString& code, std::vector<practice::Problem> problems);
  // Starts answering the loaded round; `codes` are its problems' own codes
  // when they differ from the round's.
  void BeginRound(const QStringList& codes, const QList<int>& places = {});
  // Shows the round's problem in front (none before and after a round).
  void ShowProblem();
  // The texts of the answer fields in use.
  std::vector<std::string> TypedAnswers() const;
  double Now() const;
  // Shows what a check did: its marks, or the box of a field not read.
  void ShowCheck(const practice::RoundPlay::Outcome& outcome);
  // Hands the round's new records to the recorder.
  void HandOnRecords();
  void FinishRound();
  // Puts `text` into the answer field last in focus (the √, π and / keys).
  void InsertIntoAnswer(const QString& text);
  void ShowKey(const practice::RoundSettings& settings);
  void UpdateStatus();
  void SetTitle(const QString& title);

  void keyPressEvent(QKeyEvent* event) override;

  Stage stage_ = Stage::Choosing;
  practice::RoundSettings settings_;
  QString code_;
  // The round being played, or the key's problems.
  practice::RoundPlay play_;
  QElapsedTimer clock_;

  QLabel* title_ = nullptr;
  QCheckBox* topics_[practice::kTopicCount] = {};
  QRadioButton* levels_[practice::kLevelCount] = {};
  QRadioButton* counts_[3] = {};
  QLabel* status_ = nullptr;
  QTextBrowser* problemText_ = nullptr;
  QLabel* answerLabels_[kAnswerFields] = {};
  EditField* answers_[kAnswerFields] = {};
  QLabel* marks_[kAnswerFields] = {};
  QTextBrowser* solution_ = nullptr;
  ResultTable* results_ = nullptr;
  QPlainTextEdit* keyText_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QLabel* scoreLabel_ = nullptr;
  QTimer* ticker_ = nullptr;
};

}  // namespace matematika
