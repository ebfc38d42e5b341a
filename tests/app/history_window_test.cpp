// The practice history through the driver's actions: every checked answer
// recorded as it is checked, the window's figures, a round of the mistakes
// and how a problem leaves that list, the CSV for the teacher, the printed
// page and the deletion.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLayout>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "practice/code.h"
#include "practice_app/practice_history.h"
#include "practice_app/practice_recorder.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class HistoryWindow : public WindowTest {
 protected:
  void SetUp() override { ShowMainMenu(); }
  QJsonObject Act(const char* action, const QJsonValue& argument = QJsonValue()) {
    const QJsonObject line{{action, argument}};
    return runner.Run(QJsonDocument(line).toJson(QJsonDocument::Compact));
  }
  static QString QuadraticCode() {
    practice::RoundSettings s;
    s.topics = {practice::Topic::Quadratic};
    s.level = practice::Level::Easy;
    s.count = 5;
    s.seed = 3;
    return QString::fromStdString(practice::EncodeCode(s));
  }
  static QStringList Texts(const QJsonValue& array) {
    QStringList list;
    for (const QJsonValue& v : array.toArray()) list << v.toString();
    return list;
  }
  static QStringList Wrong(const QJsonObject& state) {
    QStringList wrong = Texts(state["rightAnswers"]);
    wrong[0] = "1000";
    return wrong;
  }
  static QStringList Row(const QJsonObject& state, const char* table, int row) {
    return Texts(state[table].toArray()[row]);
  }
  // A round of the quadratic code: problem 1 right, 2 wrong then right, 3
  // wrong twice, 4 and 5 left unanswered. Returns the texts of problems 1-3.
  QStringList PlayRound() {
    QStringList texts;
    QJsonObject s =
        Act("practiceStart", QJsonObject{{"code", QuadraticCode()}, {"name", "Siti"}, {"class", "XI"}});
    texts << s["text"].toString();
    Act("practiceAnswer", QJsonArray::fromStringList(Texts(s["rightAnswers"])));
    s = Act("practiceNext");
    texts << s["text"].toString();
    Act("practiceAnswer", QJsonArray::fromStringList(Wrong(s)));
    Act("practiceAnswer", QJsonArray::fromStringList(Texts(s["rightAnswers"])));
    s = Act("practiceNext");
    texts << s["text"].toString();
    Act("practiceAnswer", QJsonArray::fromStringList(Wrong(s)));
    Act("practiceAnswer", QJsonArray::fromStringList(Wrong(s)));
    Act("practiceFinish", true);
    return texts;
  }
  // Answers every problem of the practice window's round right and ends it.
  void AnswerAllRight(int count) {
    for (int k = 0; k < count; ++k) {
      const QJsonObject s = Act("practiceState");
      Act("practiceAnswer", QJsonArray::fromStringList(Texts(s["rightAnswers"])));
      Act("practiceNext");
    }
  }

  ScriptRunner runner{session};
  QTemporaryDir folder;
};

TEST_F(HistoryWindow, EveryCheckIsRecordedAndTheWindowShowsItsFigures) {
  const QStringList texts = PlayRound();
  QJsonObject h = Act("historyOpen");
  EXPECT_EQ(h["summary"].toString(), "1  PUTARAN     5  JAWABAN     2  SOAL  UNTUK  DIULANGI");
  ASSERT_EQ(h["topics"].toArray().size(), 1);
  const QStringList topic = Row(h, "topics", 0);
  // Three problems checked, two of them right at one of their tries.
  EXPECT_EQ(topic.mid(0, 4), (QStringList{"PERSAMAAN KUADRAT", "MUDAH", "3", "67%"}));
  EXPECT_FALSE(topic[4].isEmpty());
  ASSERT_EQ(h["chart"].toArray().size(), 1);
  EXPECT_EQ(h["chart"].toArray()[0].toObject()["problems"].toInt(), 3);
  EXPECT_EQ(h["chart"].toArray()[0].toObject()["right"].toInt(), 2);
  EXPECT_THAT(Row(h, "rounds", 0), ElementsAre("1", QuadraticCode(), ::testing::_, "Siti", "XI", "3", "2"));

  // The newest round opens its answers in the order checked, tries numbered.
  const QJsonArray answers = h["answers"].toArray();
  ASSERT_EQ(answers.size(), 5);
  QStringList numbers, marks, tries;
  for (const QJsonValue& row : answers) {
    numbers << row.toArray()[0].toString();
    marks << row.toArray()[6].toString();
    tries << row.toArray()[7].toString();
  }
  EXPECT_EQ(numbers, (QStringList{"1", "2", "2", "3", "3"}));
  EXPECT_EQ(marks, (QStringList{"BENAR", "SALAH", "BENAR", "SALAH", "SALAH"}));
  EXPECT_EQ(tries, (QStringList{"1", "1", "2", "1", "2"}));
  EXPECT_EQ(Row(h, "answers", 1)[3], QString(texts[1]).replace('\n', ' '));
  EXPECT_THAT(Row(h, "answers", 1)[4].toStdString(), StartsWith("1000"));

  // An answer opens the problem's worked solution, made again from its code.
  h = Act("historyState", QJsonArray{1, 4});
  EXPECT_THAT(h["solution"].toString().toStdString(), HasSubstr("PEMBAHASAN"));
  EXPECT_THAT(h["solution"].toString().toStdString(), HasSubstr("D = b² − 4ac"));

  // The window reads the history anew each time it opens.
  Act("practiceStart", QJsonObject{{"code", QuadraticCode()}});
  Act("practiceAnswer", QJsonArray::fromStringList(Texts(Act("practiceState")["rightAnswers"])));
  h = Act("historyOpen");
  EXPECT_EQ(h["summary"].toString(), "2  PUTARAN     6  JAWABAN     2  SOAL  UNTUK  DIULANGI");
  EXPECT_EQ(h["answers"].toArray().size(), 1);
  EXPECT_EQ(Row(h, "topics", 0).mid(2, 2), (QStringList{"4", "75%"}));
  EXPECT_TRUE(h["boxes"].toArray().isEmpty());
}

// Another copy of the program holding the history's write lock: a checked
// answer does not wait for it in the window. The check returns at once (the
// answer waits in the background), the window goes on answering, and the
// answer is stored, once, as soon as the lock is released; no box.
TEST_F(HistoryWindow, AHeldWriteLockNeverHoldsTheWindow) {
  Act("practiceStart", QJsonObject{{"code", QuadraticCode()}});
  Act("practiceAnswer", QJsonArray::fromStringList(Texts(Act("practiceState")["rightAnswers"])));
  const int before = SharedHistory().AnswerCount();
  ASSERT_EQ(before, 1);

  const QString other = QStringLiteral("another-copy-of-the-program");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
    db.setDatabaseName(SharedHistory().filePath());
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
    Act("practiceNext");
    const QStringList right = Texts(Act("practiceState")["rightAnswers"]);
    QElapsedTimer clock;
    clock.start();
    const QJsonObject checked = Act("practiceAnswer", QJsonArray::fromStringList(right));
    const qint64 checkMs = clock.elapsed();
    clock.restart();
    Act("practiceState");
    const qint64 nextMs = clock.elapsed();
    // 100 ms on a quiet machine; the bound leaves room for a loaded one, far
    // below the five seconds the lock's wait took in the window before.
    EXPECT_LT(checkMs, 1000);
    EXPECT_LT(nextMs, 1000);
    EXPECT_TRUE(checked["boxes"].toArray().isEmpty());
    EXPECT_EQ(SharedHistory().AnswerCount(), before) << "stored through another copy's lock";
    QTest::qWait(300);
    EXPECT_EQ(SharedHistory().AnswerCount(), before);
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
    db.close();
  }
  QSqlDatabase::removeDatabase(other);
  // The retry comes within 100 ms; waited for up to two seconds.
  for (int waited = 0; waited < 2000 && SharedHistory().AnswerCount() == before; waited += 20)
    QTest::qWait(20);
  QTest::qWait(300);
  EXPECT_EQ(SharedHistory().AnswerCount(), before + 1);
  EXPECT_TRUE(Act("practiceState")["boxes"].toArray().isEmpty());
}

// The window by the keyboard: Tab reaches the tables and every button up to
// SELESAI, Enter on a row opens it, Escape closes the window.
TEST_F(HistoryWindow, TheKeyboardReachesEveryTableAndButton) {
  PlayRound();
  Act("historyOpen");
  const auto focused = [] {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  };
  const auto press = [this](Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &session.form("TRIWAYAT"), key);
    Session::Settle();
  };
  QStringList reached;
  for (int i = 0; i < 30 && !reached.contains(focused()); ++i) {
    reached << focused();
    press(Qt::Key_Tab);
  }
  for (const char* control :
       {"TBLTOPIK", "TBLPUTARAN", "TBLJAWABAN", "BTULANGI", "BTCETAK", "BTCSV", "BTHAPUS", "BTSELESAI"})
    EXPECT_TRUE(reached.contains(QString::fromLatin1(control)))
        << control << ": " << reached.join(", ").toStdString();
  while (focused() != "TBLJAWABAN") press(Qt::Key_Tab);
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_THAT(Act("historyState")["solution"].toString().toStdString(), HasSubstr("PEMBAHASAN"));
  press(Qt::Key_Escape);
  EXPECT_FALSE(Dump("TRIWAYAT")["visible"].toBool());
}

// With rounds in it, the window's smallest size fits a work area of
// 1280×720 (as at scale 1.5 on 1920×1080).
TEST_F(HistoryWindow, FitsASmallScreen) {
  PlayRound();
  Act("historyState", QJsonArray{1, 1});
  Form& window = session.form("TRIWAYAT");
  if (window.layout()) window.layout()->activate();
  const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
  EXPECT_LE(smallest.height(), 720 - 40 - 32) << smallest.width() << "x" << smallest.height();
  EXPECT_LE(smallest.width(), 1280 - 16);
}

// The store names topics and levels as the practice library does, in the
// order of their ids (older files get their ids from these names).
TEST(HistoryNames, AreThePracticeNamesInIdOrder) {
  QStringList topics, levels;
  for (int t = 0; t < practice::kTopicCount; ++t)
    topics << QString::fromLatin1(practice::TopicName(static_cast<practice::Topic>(t)));
  for (int l = 0; l < practice::kLevelCount; ++l)
    levels << QString::fromLatin1(practice::LevelName(static_cast<practice::Level>(l)));
  EXPECT_EQ(HistoryTopicNames(), topics);
  EXPECT_EQ(HistoryLevelNames(), levels);
}

TEST_F(HistoryWindow, AMistakesRoundAsksTheWrongProblemsUntilRightTwice) {
  const QStringList texts = PlayRound();
  Act("historyOpen");
  QJsonObject m = Act("historyMistakes");
  EXPECT_EQ(m["stage"].toString(), "answering");
  EXPECT_EQ(m["code"].toString(), "ULANGI");
  EXPECT_EQ(m["of"].toInt(), 2);
  QStringList asked{m["text"].toString()};
  AnswerAllRight(1);
  asked << Act("practiceState")["text"].toString();
  AnswerAllRight(1);
  EXPECT_THAT(asked, ::testing::UnorderedElementsAre(texts[1], texts[2]));

  // Right once since: still to practise; right twice: off the list.
  QJsonObject h = Act("historyOpen");
  EXPECT_EQ(h["mistakes"].toInt(), 2);
  EXPECT_EQ(Row(h, "rounds", 0).mid(1, 1), QStringList{"ULANGI"});
  Act("historyMistakes");
  AnswerAllRight(2);
  h = Act("historyOpen");
  EXPECT_EQ(h["mistakes"].toInt(), 0);
  const QJsonObject none = Act("historyMistakes");
  EXPECT_EQ(none["boxes"].toArray()[0].toObject()["text"].toString(),
            "TIDAK  ADA  SOAL  YANG  SALAH  UNTUK  DIULANGI  !!!");

  // The answers of a round of mistakes keep their problems' own code.
  const QString csv = folder.filePath("riwayat.csv");
  Act("historySaveCsv", csv);
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 5 + 4);
  for (const QString& line : lines.mid(6))
    EXPECT_EQ(line.section(',', 4, 4), QuadraticCode()) << line.toStdString();
}

TEST_F(HistoryWindow, TheCsvHoldsAHeaderAndOneRowPerAnswer) {
  PlayRound();
  Act("historyOpen");
  const QString csv = folder.filePath("riwayat.csv");
  QJsonObject s = Act("historySaveCsv", csv);
  EXPECT_TRUE(s["boxes"].toArray().isEmpty());
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const QStringList lines = QString::fromUtf8(bytes).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(
      lines[0],
      "PUTARAN,MULAI,NAMA,KELAS,KODE,TOPIK,TINGKAT,SOAL,JAWABAN,JAWABAN BENAR,HASIL,PERCOBAAN,DETIK,WAKTU");
  EXPECT_THAT(lines[2].toStdString(),
              HasSubstr(",Siti,XI," + QuadraticCode().toStdString() + ",PERSAMAAN KUADRAT,MUDAH,"));
  EXPECT_THAT(lines[2].toStdString(), HasSubstr(",SALAH,1,"));
  EXPECT_THAT(lines[3].toStdString(), HasSubstr(",BENAR,2,"));
  EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);  // UTF-8 throughout

  // A folder that does not exist: the export's box, no file.
  const QString nowhere = folder.filePath("tidak-ada/riwayat.csv");
  s = Act("historySaveCsv", nowhere);
  ASSERT_EQ(s["boxes"].toArray().size(), 1);
  EXPECT_THAT(s["boxes"].toArray()[0].toObject()["text"].toString().toStdString(),
              StartsWith("FILE CSV TIDAK DAPAT DISIMPAN !!!\r"));
  EXPECT_FALSE(QFile::exists(nowhere));

  // The printed page holds the figures.
  const QString pdf = folder.filePath("riwayat.pdf");
  EXPECT_TRUE(Act("print", QJsonArray{"TRIWAYAT", pdf})["boxes"].toArray().isEmpty());
  QProcess text;
  text.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const std::string printed = QString::fromUtf8(text.readAllStandardOutput()).simplified().toStdString();
  EXPECT_THAT(printed, HasSubstr("RIWAYAT LATIHAN"));
  EXPECT_THAT(printed, HasSubstr("PERSAMAAN KUADRAT"));
  EXPECT_THAT(printed, HasSubstr("67%"));
}

TEST_F(HistoryWindow, DeletingAsksWhatGoesAndKeepsRecordingAfterwards) {
  PlayRound();
  Act("practiceStart", QJsonObject{{"code", QuadraticCode()}});
  Act("historyOpen");
  QJsonObject h = Act("historyClear", false);
  ASSERT_EQ(h["boxes"].toArray().size(), 1);
  const QString question = h["boxes"].toArray()[0].toObject()["text"].toString();
  EXPECT_THAT(question.toStdString(),
              StartsWith("HAPUS  RIWAYAT  LATIHAN  ?\r1  PUTARAN  DAN  5  JAWABAN  DI\r"));
  EXPECT_THAT(question.toStdString(), HasSubstr("riwayat-latihan.sqlite"));
  EXPECT_EQ(Row(h, "topics", 0)[2], "3");  // "TIDAK": nothing deleted

  h = Act("historyClear", true);
  EXPECT_EQ(h["summary"].toString(), "BELUM  ADA  RIWAYAT  LATIHAN");
  EXPECT_TRUE(h["topics"].toArray().isEmpty());
  EXPECT_TRUE(h["rounds"].toArray().isEmpty());
  EXPECT_EQ(Act("historyClear")["boxes"].toArray()[0].toObject()["text"].toString(),
            "BELUM  ADA  RIWAYAT  LATIHAN  !!!");

  // The round in progress goes on recording into the emptied history.
  const QJsonObject s = Act("practiceState");
  EXPECT_TRUE(Act("practiceAnswer", QJsonArray::fromStringList(Texts(s["rightAnswers"])))["boxes"]
                  .toArray()
                  .isEmpty());
  h = Act("historyOpen");
  EXPECT_EQ(h["summary"].toString(), "1  PUTARAN     1  JAWABAN     0  SOAL  UNTUK  DIULANGI");
}

}  // namespace
}  // namespace matematika::testing
