#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/widgets/form.h"
#include "practice_app/mistakes_round.h"
#include "practice_app/practice_history.h"

class QKeyEvent;
class QTextBrowser;

// The window "RIWAYAT LATIHAN": what the practice history holds. Per topic
// and level the number of problems, the share answered right and the last
// practice, with a picture of the share right per week; the rounds, each
// opening its answers and, per answer, the problem's worked solution.
// "ULANGI YANG SALAH" starts a round of the mistakes still to practise,
// "CETAK…" prints the window, "SIMPAN CSV…" saves every answer for the
// teacher and "HAPUS RIWAYAT" deletes the history after asking.
namespace matematika {

class Picture;
class ResultTable;

class TRIWAYAT : public Form {
  Q_OBJECT
 public:
  TRIWAYAT();

  // Starts a round of given problems in the practice window, which `window`
  // is (installed by the screen list, which knows the practice window).
  using RoundStarter = std::function<void(Form& window, const GivenRound& round)>;
  void SetRoundStarter(RoundStarter starter) { starter_ = std::move(starter); }

  // The menu command reads the history anew, whether the window was shown or not.
  void CommandRun(const QString& command) override;
  // Reads the history and shows it.
  void Refresh();
  // Shows the answers of the round in row `row` of the list (0-based).
  void ShowRound(int row);
  // Shows the solution of the answer in row `row` of the round's answers.
  void ShowAnswerSolution(int row);
  // Draws the weekly picture of the topic and level in row `row`.
  void ShowChartOf(int row);
  // Saves the CSV to `path`; a failure shows the export's box.
  void SaveCsvTo(const QString& path);

  struct State {
    QString summary;
    int mistakes = 0;
    QString chartTitle;
    std::vector<WeekShare> chart;
    qint64 roundShown = 0;  // the id of the round whose answers show
    QString solution;
  };
  State state() const;

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void BTULANGIClick();
  void BTCETAKClick();
  void BTCSVClick();
  void BTHAPUSClick();
  void BTSELESAIClick();

  std::vector<TopicLevelSummary> topics_;
  std::vector<RoundSummary> rounds_;
  std::vector<CheckedAnswer> answers_;
  int mistakes_ = 0;
  int chartRow_ = -1;
  qint64 roundShown_ = 0;
  RoundStarter starter_;

  QLabel* summary_ = nullptr;
  QLabel* chartTitle_ = nullptr;
  ResultTable* topicTable_ = nullptr;
  Picture* chart_ = nullptr;
  ResultTable* roundTable_ = nullptr;
  QLabel* roundTitle_ = nullptr;
  ResultTable* answerTable_ = nullptr;
  QTextBrowser* solution_ = nullptr;
};

}  // namespace matematika
