// The practice window through the driver's actions: a whole round with
// right, wrong, retried and revealed answers, the problem opened in its own
// screen, the teacher's key, and the printed result sheet and key.
#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "practice/code.h"
#include "practice_app/TLATIHAN.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PracticeWindow : public WindowTest {
 protected:
  // The menu "LATIHAN" is the main menu's: past the intro screen first.
  void SetUp() override { ShowMainMenu(); }
  QJsonObject Act(const char* action, const QJsonValue& argument) {
    const QJsonObject line{{action, argument}};
    return runner.Run(QJsonDocument(line).toJson(QJsonDocument::Compact));
  }
  static QString Code(practice::Topic topic, practice::Level level, int count, int seed) {
    practice::RoundSettings s;
    s.topics = {topic};
    s.level = level;
    s.count = count;
    s.seed = seed;
    return QString::fromStdString(practice::EncodeCode(s));
  }
  static QStringList Texts(const QJsonValue& array) {
    QStringList list;
    for (const QJsonValue& v : array.toArray()) list << v.toString();
    return list;
  }
  std::string PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return "pdftotext failed";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().toStdString();
  }

  const TLATIHAN& Window() { return static_cast<const TLATIHAN&>(session.form("TLATIHAN")); }

  ScriptRunner runner{session};
  QTemporaryDir folder;
};

TEST_F(PracticeWindow, AWholeRoundMarksRightWrongRetriedAndRevealedAnswers) {
  const QString code = Code(practice::Topic::Quadratic, practice::Level::Easy, 5, 3);
  QJsonObject s = Act("practiceStart", QJsonObject{{"code", code}});
  ASSERT_EQ(s["stage"].toString(), "answering");
  EXPECT_EQ(s["code"].toString(), code);
  EXPECT_EQ(s["of"].toInt(), 5);
  EXPECT_EQ(Texts(s["labels"]), (QStringList{" X1    =", "X2   =", "X1 +  X2   =", "X1  *  X2   =",
                                             "SUMBU  SIMETRI   =", "NILAI  KRITIS   ="}));

  // 1: right at once, the roots in the other order.
  QStringList right = Texts(s["rightAnswers"]);
  right.swapItemsAt(0, 1);
  s = Act("practiceAnswer", QJsonArray::fromStringList(right));
  EXPECT_EQ(Texts(s["marks"]), QStringList(6, "✓ BENAR"));
  EXPECT_EQ(s["score"].toInt(), 1);
  EXPECT_TRUE(s["decided"].toBool());

  // 2: wrong, then right at the second try.
  s = Act("practiceNext", QJsonValue());
  EXPECT_EQ(s["problem"].toInt(), 2);
  right = Texts(s["rightAnswers"]);
  QStringList wrong = right;
  wrong[2] = "1000";
  s = Act("practiceAnswer", QJsonArray::fromStringList(wrong));
  EXPECT_EQ(s["marks"].toArray()[2].toString(), "✗ SALAH");
  EXPECT_EQ(s["marks"].toArray()[0].toString(), "✓ BENAR");
  EXPECT_FALSE(s["decided"].toBool());
  s = Act("practiceAnswer", QJsonArray::fromStringList(right));
  EXPECT_EQ(s["score"].toInt(), 2);
  EXPECT_EQ(s["tries"].toInt(), 2);

  // 3: wrong twice; a third check counts nothing.
  Act("practiceNext", QJsonValue());
  s = Act("practiceAnswer", QJsonArray::fromStringList(wrong));
  s = Act("practiceAnswer", QJsonArray::fromStringList(wrong));
  EXPECT_TRUE(s["decided"].toBool());
  s = Act("practiceAnswer", QJsonArray::fromStringList(wrong));
  EXPECT_EQ(s["tries"].toInt(), 2);

  // 4: the solution seen first counts as wrong.
  Act("practiceNext", QJsonValue());
  s = Act("practiceSolution", QJsonValue());
  EXPECT_THAT(s["solution"].toString().toStdString(), HasSubstr("D = b² − 4ac"));
  EXPECT_TRUE(s["decided"].toBool());
  s = Act("practiceAnswer", QJsonArray::fromStringList(Texts(s["rightAnswers"])));
  EXPECT_EQ(s["score"].toInt(), 2);

  // 5: an unreadable answer is not counted, and the box says which.
  s = Act("practiceNext", QJsonValue());
  right = Texts(s["rightAnswers"]);
  QStringList unreadable = right;
  unreadable[0] = "1/0";
  s = Act("practiceAnswer", QJsonArray::fromStringList(unreadable));
  const QJsonArray boxes = s["boxes"].toArray();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].toObject()["text"].toString(),
            "JAWABAN  X1  TIDAK DAPAT DIBACA  !!!\rPEMBAGIAN DENGAN NOL");
  EXPECT_EQ(s["tries"].toInt(), 0);
  EXPECT_EQ(Text("TLATIHAN", "EDJAWAB1"), "1/0");  // nothing lost
  s = Act("practiceAnswer", QJsonArray::fromStringList(right));
  EXPECT_EQ(s["score"].toInt(), 3);

  s = Act("practiceNext", QJsonValue());
  EXPECT_EQ(s["stage"].toString(), "finished");
  s = Act("practiceState", QJsonValue());
  const QJsonArray rows = s["results"].toArray();
  ASSERT_EQ(rows.size(), 5);
  QStringList marks;
  for (const QJsonValue& row : rows) marks << row.toArray()[4].toString();
  EXPECT_EQ(marks, (QStringList{"BENAR", "BENAR", "SALAH", "SALAH", "BENAR"}));
  // Every check is recorded: 1 + 2 + 3 (the third counts nothing), the
  // solution seen as a wrong answer, and the last.
  const QJsonArray records = s["records"].toArray();
  ASSERT_EQ(records.size(), 1 + 2 + 2 + 1 + 1);
  EXPECT_EQ(records[5].toObject()["answers"].toArray()[0].toString(), "PEMBAHASAN");
  EXPECT_FALSE(records[5].toObject()["right"].toBool());
  EXPECT_EQ(records[2].toObject()["attempt"].toInt(), 2);
  EXPECT_TRUE(records[2].toObject()["right"].toBool());
  // Each row opens its solution.
  EXPECT_THAT(Act("practiceSolution", 3)["solution"].toString().toStdString(),
              HasSubstr("SOAL 3"));  // the rich text shows one blank
}

// A round played by the keyboard alone: Enter in an answer checks it, Enter
// on BERIKUTNYA goes on (checking what was typed first), Tab reaches every
// control up to SELESAI, Enter on a result row opens its solution, Escape
// closes; the history holds the round with its marks.
TEST_F(PracticeWindow, ARoundPlayedByTheKeyboardAloneIsScoredAndRecorded) {
  const QString code = Code(practice::Topic::Quadratic, practice::Level::Easy, 5, 3);
  QJsonObject s = Act("practiceStart", QJsonObject{{"code", code}});
  const auto focused = [] {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  };
  // A key where the focus is, as the keyboard gives it.
  const auto press = [this](Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &session.form("TLATIHAN"), key);
    Session::Settle();
  };
  const auto tabTo = [&](const QString& name) {
    for (int i = 0; i < 60 && focused() != name; ++i) press(Qt::Key_Tab);
    return focused() == name;
  };
  // Types each answer into the field in focus, Tab between them.
  const auto typeAnswers = [&](const QStringList& answers) {
    for (int i = 0; i < answers.size(); ++i) {
      if (i > 0) press(Qt::Key_Tab);
      EXPECT_EQ(focused(), QStringLiteral("EDJAWAB%1").arg(i + 1));
      session.Type("TLATIHAN", focused(), answers[i]);
    }
  };
  // 1: typed, Enter checks; the focus goes on to BERIKUTNYA, Enter goes on.
  EXPECT_EQ(focused(), "EDJAWAB1");
  typeAnswers(Texts(s["rightAnswers"]));
  press(Qt::Key_Return);
  s = Act("practiceState", QJsonValue());
  EXPECT_EQ(s["score"].toInt(), 1);
  EXPECT_EQ(focused(), "BTLANJUT");
  press(Qt::Key_Return);
  // 2: typed but not checked: BERIKUTNYA checks first and stays.
  s = Act("practiceState", QJsonValue());
  ASSERT_EQ(s["problem"].toInt(), 2);
  typeAnswers(Texts(s["rightAnswers"]));
  ASSERT_TRUE(tabTo("BTLANJUT"));
  press(Qt::Key_Return);
  s = Act("practiceState", QJsonValue());
  EXPECT_EQ(s["problem"].toInt(), 2);
  EXPECT_EQ(s["score"].toInt(), 2);
  EXPECT_EQ(Texts(s["marks"]), QStringList(6, "✓ BENAR"));
  press(Qt::Key_Return);
  // 3: a wrong answer by Enter, then left; 4 and 5 skipped without a word.
  s = Act("practiceState", QJsonValue());
  QStringList wrong = Texts(s["rightAnswers"]);
  wrong[2] = "1000";
  typeAnswers(wrong);
  press(Qt::Key_Return);
  for (int k = 3; k <= 5; ++k) {
    ASSERT_TRUE(tabTo("BTLANJUT")) << k;
    press(Qt::Key_Return);
  }
  s = Act("practiceState", QJsonValue());
  ASSERT_EQ(s["stage"].toString(), "finished");
  QStringList marks, given;
  for (const QJsonValue& row : s["results"].toArray()) {
    given << row.toArray()[2].toString();
    marks << row.toArray()[4].toString();
  }
  EXPECT_EQ(marks, (QStringList{"BENAR", "BENAR", "SALAH", "DILEWATI", "DILEWATI"}));
  EXPECT_EQ(given.mid(3), (QStringList{"DILEWATI", "DILEWATI"}));
  // Tab reaches the results, Enter opens the row in focus, and SELESAI.
  EXPECT_TRUE(Window().state().solution.isEmpty());
  ASSERT_TRUE(tabTo("TBLHASIL"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_THAT(Window().state().solution.toStdString(), HasSubstr("SOAL "));
  ASSERT_TRUE(tabTo("BTSELESAI"));
  press(Qt::Key_Escape);
  EXPECT_FALSE(Dump("TLATIHAN")["visible"].toBool());

  const QJsonObject h = Act("historyOpen", QJsonValue());
  const QJsonArray rounds = h["rounds"].toArray();
  ASSERT_EQ(rounds.size(), 1);
  EXPECT_EQ(rounds[0].toArray()[1].toString(), code);
  EXPECT_EQ(rounds[0].toArray()[5].toString(), "3");  // problems checked
  EXPECT_EQ(rounds[0].toArray()[6].toString(), "2");  // of them right
}

// The window fits a work area of 1280×720 (as at scale 1.5 on 1920×1080)
// with its largest problem, a hyperbola of thirteen fields, and when the
// results show: its smallest size never grows past it.
TEST_F(PracticeWindow, FitsASmallScreenWithItsLargestProblem) {
  constexpr int kRoomHeight = 720 - 40 - 32;  // less a panel and the window's frame
  Act("practiceStart", QJsonObject{{"topics", QJsonArray{2}}, {"count", 5}});
  const auto smallest = [this] {
    Form& f = session.form("TLATIHAN");
    if (f.layout()) f.layout()->activate();
    return f.minimumSizeHint().expandedTo(f.minimumSize());
  };
  QSize largest = smallest();
  int fields = 0;
  for (int seed = 0; seed < practice::kSeedCount && fields < 13; ++seed) {
    const QJsonObject s = Act(
        "practiceStart", QJsonObject{{"code", Code(practice::Topic::Conic, practice::Level::Hard, 5, seed)}});
    fields = static_cast<int>(s["labels"].toArray().size());
  }
  ASSERT_EQ(fields, 13);
  largest = largest.expandedTo(smallest());
  for (int k = 0; k < 5; ++k) Act("practiceNext", QJsonValue());
  ASSERT_EQ(Act("practiceState", QJsonValue())["stage"].toString(), "finished");
  largest = largest.expandedTo(smallest());
  EXPECT_LE(largest.height(), kRoomHeight);
  EXPECT_LE(largest.width(), 1280 - 16);
}

TEST_F(PracticeWindow, ClosingMidRoundKeepsItAndSelesaiAsksFirst) {
  Act("practiceStart", QJsonObject{{"topics", QJsonArray{1, 6}}, {"level", "SEDANG"}, {"count", 10}});
  QJsonObject s = Act("practiceNext", QJsonValue());
  EXPECT_EQ(s["problem"].toInt(), 2);
  EXPECT_EQ(s["of"].toInt(), 10);
  session.Close("TLATIHAN");
  session.Menu("SOALLATIHAN1");
  s = Act("practiceState", QJsonValue());
  EXPECT_EQ(s["stage"].toString(), "answering");
  EXPECT_EQ(s["problem"].toInt(), 2);

  s = Act("practiceFinish", false);  // "TIDAK": the round goes on
  EXPECT_EQ(s["boxes"].toArray()[0].toObject()["kind"].toString(), "question");
  EXPECT_EQ(s["stage"].toString(), "answering");
  EXPECT_TRUE(Dump("TLATIHAN")["visible"].toBool());
  s = Act("practiceFinish", true);
  EXPECT_EQ(s["stage"].toString(), "finished");
  EXPECT_FALSE(Dump("TLATIHAN")["visible"].toBool());
}

TEST_F(PracticeWindow, LevelAndCountAreChosenApartAndAClickOnTheChosenOneKeepsIt) {
  session.Menu("SOALLATIHAN1");
  const auto checked = [this](const char* name) {
    return qobject_cast<const QAbstractButton*>(&session.control("TLATIHAN", name))->isChecked();
  };
  session.Click("TLATIHAN", "CBTOPIK2");
  for (const char* click : {"RBSEDANG", "RBSEDANG", "RB10", "RB10", "RBSEDANG"})
    session.Click("TLATIHAN", click);
  EXPECT_TRUE(checked("RBSEDANG"));
  EXPECT_FALSE(checked("RBMUDAH"));
  EXPECT_TRUE(checked("RB10"));
  EXPECT_FALSE(checked("RB5"));
  session.Click("TLATIHAN", "BTMULAI");
  const auto settings =
      practice::DecodeCode(Act("practiceState", QJsonValue())["code"].toString().toStdString());
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->level, practice::Level::Medium);
  EXPECT_EQ(settings->count, 10);
}

TEST_F(PracticeWindow, UnknownCodesLeaveTheWindowAsItWas) {
  const QString code = Code(practice::Topic::Limit, practice::Level::Easy, 5, 9);
  Act("practiceStart", QJsonObject{{"code", code}});
  for (const char* bad : {"ABCDEF", "", "2345678"}) {
    const QJsonObject s = Act("practiceStart", QJsonObject{{"code", bad}});
    ASSERT_EQ(s["boxes"].toArray().size(), 1) << bad;
    EXPECT_EQ(s["boxes"].toArray()[0].toObject()["text"].toString(),
              "KODE LATIHAN TIDAK DIKENAL  !!!\rperiksa kembali kodenya");
    EXPECT_EQ(s["code"].toString(), code);
    EXPECT_EQ(s["problem"].toInt(), 1);
  }
}

TEST_F(PracticeWindow, OpenInScreenFillsAndPressesTheScreen) {
  const QString code = Code(practice::Topic::Quadratic, practice::Level::Medium, 5, 11);
  Act("practiceStart", QJsonObject{{"code", code}});
  EXPECT_EQ(Act("practiceOpen", QJsonValue())["screen"].toString(), "TFORMAKAR");
  EXPECT_EQ(Visible().front(), "TFORMAKAR");
  const std::string x1 = Text("TFORMAKAR", "EDX1"), x2 = Text("TFORMAKAR", "EDX2");
  EXPECT_NE(x1, " ");
  // The screen's own press gives the same.
  session.Click("TFORMAKAR", "Button1");
  EXPECT_EQ(Text("TFORMAKAR", "EDX1"), x1);
  EXPECT_EQ(Text("TFORMAKAR", "EDX2"), x2);

  // The calculator for a value of a function: its result is the exact answer.
  Act("practiceStart",
      QJsonObject{{"code", Code(practice::Topic::FunctionValue, practice::Level::Easy, 5, 11)}});
  const QJsonObject s = Act("practiceState", QJsonValue());
  EXPECT_EQ(Act("practiceOpen", QJsonValue())["screen"].toString(), "TFRKALKULATOR");
  EXPECT_EQ(QString::fromStdString(Text("TFRKALKULATOR", "edhasil1")).trimmed().toDouble(),
            Texts(s["rightAnswers"])[0].toDouble());

  // The inverse screen's determinant and the frequency distribution's mean
  // are the exact answers, as those screens round them.
  const struct {
    practice::Topic topic;
    practice::Level level;
    const char* screen;
    const char* result;
    int decimals;
  } more[] = {{practice::Topic::Matrix, practice::Level::Medium, "TINVERS", "EDD1", 2},
              {practice::Topic::Statistics, practice::Level::Hard, "TDISTRIBUSI", "EDRATA", 4}};
  for (const auto& m : more) {
    Act("practiceStart", QJsonObject{{"code", Code(m.topic, m.level, 5, 11)}});
    const QString right = Texts(Act("practiceState", QJsonValue())["rightAnswers"])[0];
    EXPECT_EQ(Act("practiceOpen", QJsonValue())["screen"].toString(), m.screen);
    const QStringList fraction = right.split('/');
    const double exact = fraction[0].toDouble() / (fraction.size() > 1 ? fraction[1].toDouble() : 1.0);
    EXPECT_EQ(QString::fromStdString(Text(m.screen, m.result)).trimmed().toStdString(),
              Shown(QString::number(exact, 'f', m.decimals).toStdString()))
        << m.screen;
  }
}

TEST_F(PracticeWindow, TheKeyOfACodeIsTheRoundOfThatCode) {
  const QString code = Code(practice::Topic::LinearSystem, practice::Level::Hard, 10, 21);
  QStringList round;
  QJsonObject s = Act("practiceStart", QJsonObject{{"code", code}});
  for (int i = 0; i < 10; ++i) {
    round << s["text"].toString();
    s = Act("practiceNext", QJsonValue());
  }
  const QJsonObject key = Act("practiceKey", code);
  EXPECT_EQ(key["code"].toString(), code);
  QStringList keyed;
  for (const QJsonValue& p : key["problems"].toArray()) keyed << p.toObject()["text"].toString();
  EXPECT_EQ(keyed, round);

  // The key printed: every problem with its answers and its solution under
  // their own headings, not in the result sheet's columns.
  const QString pdf = folder.filePath("kunci.pdf");
  EXPECT_TRUE(Act("print", QJsonArray{"TLATIHAN", pdf})["boxes"].toArray().isEmpty());
  const std::string printed = PdfText(pdf);
  EXPECT_THAT(printed, HasSubstr("KUNCI JAWABAN"));
  EXPECT_THAT(printed, HasSubstr(code.toStdString()));
  EXPECT_THAT(printed, Not(HasSubstr("JAWABAN BENAR")));  // no result-sheet columns
  size_t from = 0;
  for (const QJsonValue& p : key["problems"].toArray()) {
    const QStringList answers = Texts(p.toObject()["answers"]);
    const size_t answer = printed.find("JAWABAN", from);
    ASSERT_NE(answer, std::string::npos);
    const size_t working = printed.find("PEMBAHASAN", answer);
    ASSERT_NE(working, std::string::npos);
    // The answers stand between their two headings.
    const std::string answered = printed.substr(answer, working - answer);
    for (const QString& a : answers) EXPECT_THAT(answered, HasSubstr(a.simplified().toStdString()));
    from = working;
  }
}

TEST_F(PracticeWindow, TheResultSheetPrintsNameCodeScoreAndEveryProblem) {
  const QString code = Code(practice::Topic::Statistics, practice::Level::Easy, 5, 2);
  QJsonObject s =
      Act("practiceStart", QJsonObject{{"code", code}, {"name", "Ani Lestari"}, {"class", "XI IPA 2"}});
  for (int i = 0; i < 5; ++i) {
    if (i % 2 == 0) Act("practiceAnswer", QJsonArray::fromStringList(Texts(s["rightAnswers"])));
    s = Act("practiceNext", QJsonValue());
  }
  ASSERT_EQ(s["stage"].toString(), "finished");
  const QString pdf = folder.filePath("hasil.pdf");
  EXPECT_TRUE(Act("print", QJsonArray{"TLATIHAN", pdf})["boxes"].toArray().isEmpty());
  const std::string printed = PdfText(pdf);
  EXPECT_THAT(printed, HasSubstr("Ani Lestari"));
  EXPECT_THAT(printed, HasSubstr("XI IPA 2"));
  EXPECT_THAT(printed, HasSubstr(code.toStdString()));
  EXPECT_THAT(printed, HasSubstr("3 DARI 5"));
  for (int i = 0; i < 5; ++i) EXPECT_THAT(printed, HasSubstr("Data:")) << i;
  size_t problems = 0;
  for (size_t at = printed.find("Tentukan rata-rata"); at != std::string::npos;
       at = printed.find("Tentukan rata-rata", at + 1))
    ++problems;
  EXPECT_EQ(problems, 5u);
}

}  // namespace
}  // namespace matematika::testing
