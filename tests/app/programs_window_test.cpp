// The two programs as processes: matematika-script answering a short script,
// and matematika refusing cleanly to start without a display.
#include <QJsonDocument>
#include <QProcess>

#include "app/text_bridge.h"
#include "engine/number_text.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

QList<QJsonObject> Answers(const QByteArray& output) {
  QList<QJsonObject> answers;
  for (const QByteArray& line : output.split('\n')) {
    if (!line.isEmpty()) answers << QJsonDocument::fromJson(line).object();
  }
  return answers;
}

TEST(MatematikaScript, AnswersEachLineInOrderAndGoesOnAfterAnError) {
  const QByteArray script = R"js({"click": ["TFRMKUNCI", "Button2"]}
{"menu": "KALKUL"}
{"type": ["TFRKALKULATOR", "EDX", "3"]}
{"key": ["TFRKALKULATOR", "EDX", "Enter"]}
{"type": ["TFRKALKULATOR", "EDFUNGSI", "X^2 + 1"]}
{"click": ["TFRKALKULATOR", "JALANKAN"]}
{"dump": "TFRKALKULATOR"}

{"set": ["TFRKALKULATOR", "EDX", "-3"]}
{"click": ["TFRKALKULATOR", "JALANKAN"]}
{"click": ["TFRKALKULATOR", "NOPE"]}
{"type": ["TFRKALKULATOR", "EDX"]}
["not", "an", "action"]
{"eval": {"formula": "1/x", "x": "0", "angle": "radian", "preset": "kalkulator"}}
{"eval": {"formula": "x*2+1", "x": "3", "angle": "derajat", "preset": "grafik"}}
{"dump": "app"}
{"click": ["TPROGUT", "Button1"]}
{"dump": "app"}
)js";
  QProcess driver;
  driver.start(MATEMATIKA_SCRIPT_PATH, QStringList{});
  ASSERT_TRUE(driver.waitForStarted());
  driver.write(script);
  driver.closeWriteChannel();
  ASSERT_TRUE(driver.waitForFinished(60000));
  EXPECT_EQ(driver.exitCode(), 0);

  const QList<QJsonObject> a = Answers(driver.readAllStandardOutput());
  ASSERT_EQ(a.size(), 17);
  for (const QJsonObject& answer : a) EXPECT_TRUE(answer.contains("boxes"));
  EXPECT_EQ(a[0], (QJsonObject{{"boxes", QJsonArray{}}}));

  const QJsonObject calculator = a[6];
  EXPECT_EQ(calculator["focus"].toString(), "JALANKAN");
  EXPECT_EQ(calculator["fields"]["EDFUNGSI"]["text"].toString(), "x^2+1");
  EXPECT_EQ(calculator["fields"]["edhasil1"]["text"].toString(), "             10.0000");

  EXPECT_EQ(a[8]["boxes"].toArray().size(), 1);
  EXPECT_EQ(a[8]["boxes"][0]["kind"].toString(), "message");
  EXPECT_TRUE(a[8]["boxes"][0]["text"].toString().startsWith(
      "Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r"));
  for (int i : {9, 10, 11}) EXPECT_TRUE(a[i].contains("error")) << i;
  EXPECT_EQ(a[12]["fault"].toString(), "Floating point division by zero");
  EXPECT_EQ(ParseNumber(ToEngineText(a[13]["result"].toString())), 7);
  EXPECT_EQ(a[14]["visible"].toArray().first().toString(), "TFRKALKULATOR");
  EXPECT_EQ(a[16], (QJsonObject{{"boxes", QJsonArray{}}, {"quit", true}, {"visible", QJsonArray{}}}));
}

TEST(Matematika, WithoutADisplaySaysSoInOneLineAndExitsNonZero) {
  for (const char* display : {"", ":97"}) {
    SCOPED_TRACE(display);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) env.remove(name);
    if (*display) env.insert("DISPLAY", display);
    program.setProcessEnvironment(env);
    program.start(MATEMATIKA_PROGRAM_PATH, QStringList{});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QByteArray said = program.readAllStandardError();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.startsWith("matematika: no display")) << said.toStdString();
  }
}

}  // namespace
}  // namespace matematika::testing
