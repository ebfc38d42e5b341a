#pragma once

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The practice history: every checked answer of every practice round, kept in
// one SQLite file on the pupil's machine. The store never shows a box: what
// went wrong comes back as a notice (an upper-case Indonesian text in the
// program's style, lines separated by CR) for the window to show once.
namespace matematika {

// The history file's name inside its folder.
inline constexpr const char* kHistoryFileName = "riwayat-latihan.sqlite";
// The schema this program writes (PRAGMA user_version).
inline constexpr int kHistorySchemaVersion = 3;

// The practice topics' and levels' names in the order of their ids, as the
// practice window records them: a file of an older schema gets its ids from
// them. (The store stands without the practice library, which a build
// without GMP leaves out.)
const QStringList& HistoryTopicNames();
const QStringList& HistoryLevelNames();

// The folder the history lives in: the one given on the command line
// (--data-dir), or else the user's data folder for the program.
QString HistoryFolder();
// Sets the folder that HistoryFolder() answers; an empty text restores the
// user's data folder.
void SetHistoryFolder(const QString& folder);

// A practice round as it starts.
struct RoundStart {
  QString code;  // the practice code that fixes its problems
  QDateTime started;
  QString pupilName;   // optional, empty when not typed
  QString pupilClass;  // optional
};

// One checked answer: written at the moment it is checked.
struct CheckedAnswer {
  qint64 round = 0;  // the id that StartRound gave
  QString code;      // the practice code the problem comes from
  QString topic;
  QString level;
  QString problem;  // the problem's text, which identifies the problem
  QString answer;   // what the pupil typed
  QString rightAnswer;
  bool right = false;
  int attempt = 1;                // the try: 1, or 2 after a wrong first try
  std::optional<double> seconds;  // time taken; unknown for answers of old files
  QDateTime checkedAt;
  // The problem by identity: its topic's and level's ids and its place in
  // the round of `code`; unknown (-1, none) for answers of old files.
  int topicId = -1;
  int levelId = -1;
  std::optional<int> place;
};

// A round as the history lists it.
struct RoundSummary {
  qint64 id = 0;
  QString code;
  QDateTime started;
  QString pupilName;
  QString pupilClass;
  int problems = 0;       // different problems checked
  int problemsRight = 0;  // of those, answered right at one of their tries
};

// The share of problems answered right in one ISO week.
struct WeekShare {
  int year = 0;  // the ISO week's year
  int week = 0;  // 1..53
  int problems = 0;
  int problemsRight = 0;
};

// One topic at one level: a problem counts once per round, right when one of
// its tries was right.
struct TopicLevelSummary {
  QString topic;
  QString level;
  int problems = 0;
  int problemsRight = 0;
  QDateTime lastPractised;
  std::vector<WeekShare> weeks;  // oldest first, only weeks with practice
};

// A problem answered wrong that has not yet been answered right in two later
// rounds.
struct MistakeToPractise {
  QString code;  // of its latest wrong answer
  QString topic;
  QString level;
  QString problem;
  QString rightAnswer;
  QString lastWrongAnswer;
  qint64 lastWrongRound = 0;
  int rightSince = 0;        // later rounds in which it was answered right (0 or 1)
  std::optional<int> place;  // its place in the round of `code`, where known
};

// What became of the history file when it was opened.
enum class HistoryState {
  Ready,        // recording and reading
  Unavailable,  // no history this run (a newer file, a folder that cannot be written)
};

class PracticeHistory {
 public:
  // How long a write waits for another copy of the program that is writing.
  static constexpr int kBusyTimeoutMs = 5000;

  // Opens (or creates) the history in `folder`, migrating an older schema.
  // A file that cannot be read is set aside under a new name and a new file
  // started; a file of a newer schema is left untouched and the store works
  // without history. Either way, TakeNotice() says what happened.
  static std::unique_ptr<PracticeHistory> Open(const QString& folder);
  ~PracticeHistory();
  PracticeHistory(const PracticeHistory&) = delete;
  PracticeHistory& operator=(const PracticeHistory&) = delete;

  HistoryState state() const { return state_; }
  QString filePath() const { return path_; }
  // The notice the pupil has not yet been shown, if any: the opening's fault,
  // or the first failure to record in this run (later failures stay
  // silent). Taking it clears it.
  std::optional<QString> TakeNotice();

  // Each of these writes in its own transaction, committed when it returns
  // true (it survives the program's death at once, a power cut from the next
  // checkpoint on). On failure nothing is stored and, the first time in the
  // run, a notice is set.
  std::optional<qint64> StartRound(const RoundStart& round);
  bool Record(const CheckedAnswer& answer);
  // Deletes every round and answer.
  bool Clear();

  // Whether a write waits (up to kBusyTimeoutMs) while another copy of the
  // program writes; it does unless told otherwise. A write that does not
  // wait and finds the file busy stores nothing and sets no notice:
  // LastWriteFoundBusy() says so, and the caller may try again later.
  void SetWaitForOtherWriters(bool wait);
  bool LastWriteFoundBusy() const { return lastWriteBusy_; }
  // Gives up on writes that kept finding the file busy: the notice, once,
  // that the history cannot be stored because another program uses it.
  void GiveUpBusy();

  // The history window's figures; empty when there is no history.
  std::vector<TopicLevelSummary> TopicLevels();             // by topic, then level
  std::vector<RoundSummary> Rounds();                       // newest first
  std::vector<CheckedAnswer> AnswersOfRound(qint64 round);  // in the order checked
  std::vector<MistakeToPractise> Mistakes();                // newest round first
  int AnswerCount();

  // Writes every answer as CSV (UTF-8, a header row, one row per answer)
  // through a save file, so that a failed write leaves the old file or none.
  // Returns the reason of a failure.
  std::optional<QString> ExportCsv(const QString& path);
  // The same CSV written into `out` (the program's atomic write path makes
  // the file); returns the reason when the history cannot be read.
  std::optional<QString> WriteCsv(QIODevice& out);

 private:
  PracticeHistory(QString connection, QString path);
  void Prepare();
  void Migrate(QSqlDatabase db);
  void SetAside(const QString& why);
  void CannotSave(const QSqlError& error);
  bool Write(const std::function<void(QSqlDatabase)>& work);
  // Runs a query and hands each row to `fill`; false when it failed.
  template <typename Fill>
  bool Read(const QString& sql, const QVariantList& values, Fill fill);

  QString connection_;
  QString path_;
  HistoryState state_ = HistoryState::Ready;
  std::optional<QString> notice_;
  bool toldCannotSave_ = false;
  bool waitForOthers_ = true;
  bool lastWriteBusy_ = false;
};

}  // namespace matematika
