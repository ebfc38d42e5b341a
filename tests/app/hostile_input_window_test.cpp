// Input a hostile user or script gives: control characters and keys without
// a character, pastes a field cuts, and texts the engine cannot hold (emoji,
// Arabic-Indic digits, direction marks), which boxes and rewritten fields
// must show as typed.
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <string>

#include "app/base/message_service.h"
#include "app/widgets/text_area.h"
#include "screens/statistics_form.h"
#include "tests/support/script_run.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

QString U(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), text.size());
}

TEST(MatematikaScript, ControlCharactersAndOddKeysNeitherAbortNorStopTheScript) {
  const QByteArray script = R"js({"click": ["TFRMKUNCI", "Button2"]}
{"menu": "KALKUL"}
{"type": ["TFRKALKULATOR", "EDX", "\u0001"]}
{"type": ["TFRKALKULATOR", "EDX", "1\u0000\n\u001b\u007f2\u000b\u0085"]}
{"key": ["TFRKALKULATOR", "EDX", "Zoom"]}
{"key": ["TFRKALKULATOR", "EDX", "Hangup"]}
{"type": ["TFRKALKULATOR", "EDFUNGSI", "x\ud83d\ude00\u0663"]}
{"dump": "TFRKALKULATOR"}
)js";
  const QList<QJsonObject> answers = RunScript(script);
  ASSERT_EQ(answers.size(), 8);
  for (const QJsonObject& answer : answers)
    EXPECT_FALSE(answer.contains("error")) << answer["error"].toString().toStdString();
  const QJsonObject fields = answers[7]["fields"].toObject();
  EXPECT_EQ(fields["EDX"]["text"].toString(), "12");
  EXPECT_EQ(fields["EDFUNGSI"]["text"].toString(), U(u"x\U0001F600\u0663"));
}

class HostileInputWindow : public WindowTest {
 protected:
  HostileInputWindow() { ShowMainMenu(); }
};

// What a character typed into a formula field does: the editing keys act,
// other control characters have no effect, everything printable is typed.
TEST_F(HostileInputWindow, TypedCharactersActAsTheKeysThatSendThem) {
  const struct {
    std::u16string_view typed;
    std::u16string_view text;
  } cases[] = {
      {u"a\x01"
       u"b",
       u"ab"},
      {std::u16string_view(u"a\0b", 3), u"ab"},
      {u"a\nb", u"ab"},
      {u"a\x1b"
       u"b",
       u"ab"},
      {u"ab\b", u"a"},
      {u"ab\x7f", u"ab"},  // Delete at the end deletes nothing
      {u"A\U0001F600\u0663\u00c9", u"a\U0001F600\u0663\u00e9"},
      {u"x\u200f1", u"x\u200f1"},
  };
  session.Menu("KALKUL");
  for (const auto& c : cases) {
    session.Set("TFRKALKULATOR", "EDFUNGSI", "");
    session.Type("TFRKALKULATOR", "EDFUNGSI", U(c.typed));
    EXPECT_EQ(session.form("TFRKALKULATOR").field("EDFUNGSI")->text(), U(c.text))
        << QString(U(c.typed)).toStdString();
    EXPECT_EQ(Focus("TFRKALKULATOR"), "EDFUNGSI");
  }
}

TEST_F(HostileInputWindow, SetSaysWhatTheFieldHoldsWhenItDiffersFromThePaste) {
  session.Menu("KALKUL");
  ScriptRunner runner(session);
  const struct {
    const char* line;
    QJsonObject answer;
  } cases[] = {
      {R"js({"set": ["TFRKALKULATOR", "EDX", "12"]})js", {{"boxes", QJsonArray{}}}},
      {R"js({"set": ["TFRKALKULATOR", "EDX", "12345678901234"]})js",
       {{"boxes", QJsonArray{}}, {"text", "1234567890"}}},
      {R"js({"set": ["TFRKALKULATOR", "EDFUNGSI", "SIN(X)"]})js",
       {{"boxes", QJsonArray{}}, {"text", "sin(x)"}}},
      {R"js({"set": ["TFRKALKULATOR", "edhasil1", "5"]})js", {{"boxes", QJsonArray{}}, {"text", ""}}},
  };
  for (const auto& c : cases) EXPECT_EQ(runner.Run(c.line), c.answer) << c.line;
}

// Every listed command can be given, and every listed form dumped.
TEST_F(HostileInputWindow, ListNamesWhatAScriptMayUse) {
  ScriptRunner runner(session);
  const QJsonArray forms = runner.Run(R"({"list": "forms"})")["forms"].toArray();
  const QJsonArray commands = runner.Run(R"({"list": "commands"})")["commands"].toArray();
  ASSERT_GE(forms.size(), 20);
  EXPECT_EQ(forms[0], "TFRMKUNCI");
  EXPECT_TRUE(commands.contains("KALKUL"));
  EXPECT_TRUE(commands.contains("TITIKPOTONGDUAFUNGSIX1"));
  for (const QJsonValue& form : forms) {
    const QJsonObject dump =
        runner.Run(QJsonDocument(QJsonObject{{"dump", form}}).toJson(QJsonDocument::Compact));
    EXPECT_FALSE(dump.contains("error")) << form.toString().toStdString();
  }
  for (const QJsonValue& command : commands) {
    const QJsonObject answer =
        runner.Run(QJsonDocument(QJsonObject{{"menu", command}}).toJson(QJsonDocument::Compact));
    EXPECT_FALSE(answer.contains("error")) << command.toString().toStdString();
  }
  Boxes();  // the commands of BANTUAN may show boxes
  EXPECT_TRUE(runner.Run(R"({"list": "screens"})").contains("error"));
}

// A data field holding a line longer than kLongLine wraps it anywhere, however
// the line arrives (laid out at blanks, a line of 100,000 characters without
// one takes half a minute); once no line is that long, it wraps at blanks.
TEST_F(HostileInputWindow, ALongLineInADataFieldWrapsAnywhere) {
  session.Menu("DATATUNGGAL1");
  auto* data = session.form("TDATATUNGGAL").findChild<TextArea*>("EDDATA");
  ASSERT_NE(data, nullptr);
  const QString longLine = QString("1.5+").repeated(25000);
  constexpr auto kAtBlanks = QTextOption::WrapAtWordBoundaryOrAnywhere;
  EXPECT_EQ(data->wordWrapMode(), kAtBlanks);

  EXPECT_EQ(session.Set("TDATATUNGGAL", "EDDATA", "1 2\n" + longLine), "1 2\n" + longLine);
  EXPECT_EQ(data->wordWrapMode(), QTextOption::WrapAnywhere);
  session.Set("TDATATUNGGAL", "EDDATA", "1 2 3");
  EXPECT_EQ(data->wordWrapMode(), kAtBlanks);

  QApplication::clipboard()->setText(longLine);
  QTest::keyClick(data, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(data->toPlainText(), "1 2 3" + longLine);
  EXPECT_EQ(data->wordWrapMode(), QTextOption::WrapAnywhere);
  data->setEngineText("4 5 6");
  EXPECT_EQ(data->wordWrapMode(), kAtBlanks);
  data->setEngineText(std::string(kLongLine + 1, '7'));
  EXPECT_EQ(data->wordWrapMode(), QTextOption::WrapAnywhere);
}

// "BUKA DATA…" on what is not a regular file: a FIFO no program writes (whose
// open would wait for a writer for good), a device and a folder are refused
// at once, each in one box, and the data field keeps what it had.
TEST_F(HostileInputWindow, OpeningAFifoADeviceOrAFolderAsDataIsRefusedAtOnce) {
  session.Menu("DATATUNGGAL1");
  auto& screen = dynamic_cast<StatisticsForm&>(session.form("TDATATUNGGAL"));
  session.Set("TDATATUNGGAL", "EDDATA", "1 2 3");
  const QTemporaryDir folder;
  const QString fifo = folder.filePath(QStringLiteral("pipa"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    QString path;
    const char* box;
  } cases[] = {
      {fifo, "BERKAS pipa BUKAN BERKAS BIASA  !!!"},
      {QStringLiteral("/dev/zero"), "BERKAS zero BUKAN BERKAS BIASA  !!!"},
      {folder.path(), nullptr},
  };
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    screen.OpenDataFile(c.path);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.path.toStdString();
    const std::vector<Box> boxes = session.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.path.toStdString();
    if (c.box != nullptr) {
      EXPECT_EQ(boxes[0], MessageBox(c.box));
    }
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral(" BUKAN BERKAS BIASA  !!!"))) << c.path.toStdString();
    EXPECT_EQ(session.form("TDATATUNGGAL").findChild<TextArea*>("EDDATA")->toPlainText(), "1 2 3");
  }
}

TEST(QuoteUserText, QuotesAtMostFortyCharactersAsTypedAndKeepsTheSentenceInOrder) {
  const QString forty(40, u'7');
  QString emoji;
  for (int i = 0; i < 41; ++i) emoji += U(u"\U0001F600");
  const struct {
    QString text;
    QString quote;
  } cases[] = {
      {"", ""},
      {forty, forty},
      {forty + "8", forty + U(u"\u2026")},
      {QString(32767, u'9'), QString(40, u'9') + U(u"\u2026")},
      {emoji, emoji.left(80) + U(u"\u2026")},  // 40 emoji, none cut in half
      {U(u"\u0663\u0664 e\u0301"), U(u"\u0663\u0664 e\u0301")},
      {U(std::u16string_view(u"1\0\r\n\x7f", 5)), U(u"1\u2400\u240d\u240a\u2421")},
      {U(u"\u202e12"), U(u"\u2068\u202e12\u2069")},
      {U(u"\u0633\u0644\u0627\u0645"), U(u"\u2068\u0633\u0644\u0627\u0645\u2069")},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteUserText(c.text), c.quote) << c.text.toStdString();
}

TEST_F(HostileInputWindow, TheMatrixOrderBoxQuotesTheFieldAsTyped) {
  session.Menu("PEKALIANMATRIK1");
  session.Set("TKMATRIK", "edn", "2");
  session.Set("TKMATRIK", "edo", "2");
  const struct {
    QString order;
    QString box;
  } cases[] = {
      {QString(32767, u'7'), "'" + QString(40, u'7') + U(u"\u2026' is not a valid integer value.")},
      {U(u"\u0663\U0001F600"), U(u"'\u0663\U0001F600' is not a valid integer value.")},
  };
  for (const auto& c : cases) {
    session.Set("TKMATRIK", "EDM", c.order);
    session.Click("TKMATRIK", "BTOK");
    EXPECT_THAT(session.TakeBoxes(), ::testing::ElementsAre(ErrorBox(c.box)));
  }
}

// Leave handlers that rewrite a field keep what the engine cannot read.
TEST_F(HostileInputWindow, RewrittenFieldsKeepCharactersTheEngineCannotHold) {
  session.Menu("KALKUL");
  session.Set("TFRKALKULATOR", "EDFUNGSI", U(u"1 + \U0001F600 x"));
  session.Set("TFRKALKULATOR", "EDX", U(u"2 - - \u0663"));
  session.Focus("TFRKALKULATOR", "JALANKAN");
  EXPECT_EQ(session.form("TFRKALKULATOR").field("EDFUNGSI")->text(), U(u"1+\U0001F600x"));
  EXPECT_EQ(session.form("TFRKALKULATOR").field("EDX")->text(), U(u"2+\u0663"));

  session.Menu("PEKALIANMATRIK1");
  session.Set("TKMATRIK", "edn", U(u"\U0001F600"));
  session.Focus("TKMATRIK", "edo");
  EXPECT_EQ(session.form("TKMATRIK").field("edn2")->text(), U(u"\U0001F600"));
}

}  // namespace
}  // namespace matematika::testing
