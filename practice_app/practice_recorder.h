#pragma once

#include <QString>
#include <QStringList>

#include "practice/round.h"

// How the practice window hands its rounds and checked answers on: to a
// recorder, installed at start. The program's recorder writes each answer
// into the practice history at the moment it is checked; tests and the
// driver may install their own.
namespace matematika {

class PracticeHistory;

struct PracticeRoundInfo {
  QString code;  // the round's code ("ULANGI" for a round of mistakes)
  QString pupilName;
  QString pupilClass;
  // Per problem its own practice code, where the problems come from other
  // rounds (practising the mistakes); empty when every problem is the code's.
  QStringList problemCodes;
  // Per problem its place in the round of its own code, beside problemCodes.
  QList<int> problemPlaces;
};

class PracticeRecorder {
 public:
  virtual ~PracticeRecorder() = default;
  virtual void RoundStarted(const PracticeRoundInfo& round) = 0;
  virtual void AnswerChecked(const practice::AnswerRecord& answer) = 0;
};

// The recorder in use: the history's unless another was installed.
PracticeRecorder& PracticeRecorderInUse();
// Installs `recorder` (not owned); nullptr restores the history's.
void InstallPracticeRecorder(PracticeRecorder* recorder);

// The history this run records into and the history window reads, opened in
// HistoryFolder() on first use.
PracticeHistory& SharedHistory();
// Closes the shared history; the next use opens it again, in the folder
// HistoryFolder() then answers.
void CloseSharedHistory();
// Deletes every round and answer of the shared history; a round in progress
// is written anew from its next answer on.
bool ClearSharedHistory();
// Shows the history's notice, if it has one, in the program's message box.
void ShowHistoryNotice();

}  // namespace matematika
