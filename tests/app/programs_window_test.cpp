// The two programs as processes: matematika-script answering a short script,
// both answering their command lines, and matematika refusing cleanly to
// start without a display.
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "app/base/text_bridge.h"
#include "app/no_display.h"
#include "engine/number_text.h"
#include "tests/support/script_run.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

TEST(MatematikaScript, AnswersEachLineInOrderAndGoesOnAfterAnError) {
  // Each non-blank line is one action. The blank line after the first dump produces no answer.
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
  const QList<QJsonObject> a = RunScript(script);
  // 18 lines less the blank one give 17 answers.
  ASSERT_EQ(a.size(), 17);
  for (const QJsonObject& answer : a) EXPECT_TRUE(answer.contains("boxes"));
  EXPECT_EQ(a[0], (QJsonObject{{"boxes", QJsonArray{}}}));

  const QJsonObject calculator = a[6];
  EXPECT_EQ(calculator["focus"].toString(), "JALANKAN");
  EXPECT_EQ(calculator["fields"]["EDFUNGSI"]["text"].toString(), "x^2+1");
  // The function text comes back lower-cased with its spaces dropped. At x = 3, x² + 1 = 10, shown
  // right-aligned with four decimals.
  EXPECT_EQ(calculator["fields"]["edhasil1"]["text"].toString(), "             10.0000");

  // With x = −3, the run of x^2 + 1 answers with exactly one message box.
  EXPECT_EQ(a[8]["boxes"].toArray().size(), 1);
  EXPECT_EQ(a[8]["boxes"][0]["kind"].toString(), "message");
  EXPECT_TRUE(a[8]["boxes"][0]["text"].toString().startsWith(
      "Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r"));
  // These lines use an unknown control, a type action without its text, and an array in place of
  // an object. Each gets an error answer, and the script still goes on to answers 12 to 16.
  for (int i : {9, 10, 11}) EXPECT_TRUE(a[i].contains("error")) << i;
  EXPECT_EQ(a[12]["fault"].toString(), "Floating point division by zero");
  // x*2+1 at x = 3 gives 7. The result text goes through ToEngineText before ParseNumber reads it.
  EXPECT_EQ(ParseNumber(ToEngineText(a[13]["result"].toString())), 7);
  EXPECT_EQ(a[14]["visible"].toArray().first().toString(), "TFRKALKULATOR");
  // After TPROGUT's Button1 the app reports quit and no visible form.
  EXPECT_EQ(a[16], (QJsonObject{{"boxes", QJsonArray{}}, {"quit", true}, {"visible", QJsonArray{}}}));
}

// status stays −1 when the run times out or ends abnormally, so any check for status 0 or 2 fails
// on it.
struct Finished {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// Runs `program` with `arguments` and no display of any kind.
Finished RunWithoutDisplay(const char* program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Removing all three variables leaves Qt no platform choice and no display to reach.
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) env.remove(name);
  process.setProcessEnvironment(env);
  process.start(QString::fromLatin1(program), arguments);
  // Closing stdin means a program that reads from it sees end of input at once rather than
  // waiting.
  process.closeWriteChannel();
  // Waits at most 60 s. A timeout or crash returns the default Finished.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// --help and --version answer without a display; anything unknown is one
// line of error, then the usage, and status 2.
TEST(Matematika, AnswersItsCommandLineWithoutAWindow) {
  const QByteArray usage = "Usage: matematika [options]\n";
  for (const char* option : {"--help", "-h"}) {
    const Finished run = RunWithoutDisplay(MATEMATIKA_PROGRAM_PATH, {option});
    EXPECT_EQ(run.status, 0) << option;
    EXPECT_TRUE(run.out.startsWith(usage)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--version")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--data-dir <DIR>")) << run.out.toStdString();
    EXPECT_EQ(run.err, "");
  }
  // --version still answers when other valid options come before it, whether they take a value
  // (-platform, --data-dir) or not.
  for (const QStringList& arguments : {QStringList{"--version"},
                                       {"-v"},
                                       {"-platform", "offscreen", "--version"},
                                       {"--data-dir", "/tmp", "-v"}}) {
    const Finished run = RunWithoutDisplay(MATEMATIKA_PROGRAM_PATH, arguments);
    EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, "matematika 6.13\n");
    EXPECT_EQ(run.err, "");
  }
  // Each bad line gives its one error line followed by the usage on stderr, nothing on stdout, and
  // status 2. An unknown option wins even when --help follows it, and an empty --data-dir value
  // has its own message.
  const struct {
    QStringList arguments;
    const char* error;
  } wrong[] = {
      {{"--bogus"}, "matematika: Unknown option 'bogus'.\n"},
      {{"-x", "--help"}, "matematika: Unknown option 'x'.\n"},
      {{"--version=2"}, "matematika: Unexpected value after '--version'.\n"},
      {{"sekolah"}, "matematika: unexpected argument 'sekolah'.\n"},
      {{"-platform"}, "matematika: Missing value after '-platform'.\n"},
      {{"--data-dir"}, "matematika: Missing value after '--data-dir'.\n"},
      {{"--data-dir", ""}, "matematika: --data-dir needs a folder.\n"},
  };
  for (const auto& [arguments, error] : wrong) {
    const Finished run = RunWithoutDisplay(MATEMATIKA_PROGRAM_PATH, arguments);
    EXPECT_EQ(run.status, 2) << error;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith(QByteArray(error) + usage)) << run.err.toStdString();
  }
}

TEST(MatematikaScript, HelpListsEveryActionWithWhatItTakes) {
  const Finished run = RunWithoutDisplay(MATEMATIKA_SCRIPT_PATH, {"--help"});
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.startsWith("Usage: matematika-script [options]\n")) << run.out.toStdString();
  const QList<QByteArray> lines = run.out.split('\n');
  // Each action in ScriptActions must head a line indented by two spaces. Once simplified, that
  // line needs more than two spaces, so it holds the name plus at least three more words.
  for (const auto& [name, action] : ScriptActions()) {
    const QByteArray start = "  " + name.toUtf8() + ' ';
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const QByteArray& l) { return l.startsWith(start); });
    ASSERT_NE(line, lines.end()) << name.toStdString();
    EXPECT_GT(line->simplified().count(' '), 2) << "no use given: " << line->toStdString();
  }
  const Finished wrong = RunWithoutDisplay(MATEMATIKA_SCRIPT_PATH, {"--bogus"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_TRUE(wrong.err.startsWith("matematika-script: Unknown option 'bogus'.\nUsage:"))
      << wrong.err.toStdString();
}

TEST(Matematika, WithoutADisplaySaysSoInOneLineAndExitsNonZero) {
  // The empty string leaves DISPLAY unset. ":97" sets a display the test relies on nothing
  // serving, and both cases must fail with status 1 and a single stderr line.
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

// Under Wayland (no X display), the line speaks of the Wayland display and
// never asks for WAYLAND_DISPLAY, which is set.
TEST(Matematika, UnderWaylandWithoutItsDisplaySaysWhatIsWrong) {
  QTemporaryDir runtime;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "XDG_SESSION_TYPE"}) env.remove(name);
  env.insert("WAYLAND_DISPLAY", "wayland-97");
  // The fresh temporary runtime folder is empty, so the socket wayland-97 cannot exist there.
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  program.setProcessEnvironment(env);
  program.start(MATEMATIKA_PROGRAM_PATH, QStringList{});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 1);
  const QByteArray said = program.readAllStandardError();
  EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
  EXPECT_TRUE(said.startsWith("matematika: no display to open its windows on: ")) << said.toStdString();
  EXPECT_TRUE(said.contains("Wayland")) << said.toStdString();
  EXPECT_FALSE(said.contains("set ")) << said.toStdString();
}

// The line from what Qt said while it tried its platforms.
TEST(NoDisplayLine, NamesTheMissingPluginOrTheDisplayThatCouldNotBeReached) {
  // NoDisplayLine reads these variables to name the display it could not reach, as the expected
  // lines show.
  qputenv("DISPLAY", ":97");
  qputenv("WAYLAND_DISPLAY", "wayland-1");
  const QString notFound = R"(Could not find the Qt platform plugin "%1" in "")";
  const QString notLoaded = R"(Could not load the Qt platform plugin "%1" in "" even though it was found.)";
  const QString fatal =
      "This application failed to start because no Qt platform plugin could be initialized.";
  const struct {
    QStringList messages;
    const char* why;
  } cases[] = {
      {{notFound.arg("wayland"), fatal},
       "Qt's Wayland platform plugin is missing (Debian package qt6-wayland)"},
      {{notFound.arg("wayland"), "could not connect to display", notLoaded.arg("xcb"), fatal},
       "Qt's Wayland platform plugin is missing (Debian package qt6-wayland)"},
      {{"Failed to create wl_display", notLoaded.arg("wayland"), fatal},
       "cannot connect to the Wayland display wayland-1"},
      {{"could not connect to display", notLoaded.arg("xcb"), fatal}, "cannot connect to the X display :97"},
      {{notFound.arg("nosuch"), fatal}, "Qt's platform plugin \"nosuch\" is missing"},
      {{fatal}, "Qt's platform could not start"},
  };
  for (const auto& [messages, why] : cases) {
    EXPECT_EQ(NoDisplayLine(messages),
              "matematika: no display to open its windows on: " + QString::fromUtf8(why));
  }
  // Without WAYLAND_DISPLAY, a failed Wayland load is passed over and the X display is named.
  qunsetenv("WAYLAND_DISPLAY");
  EXPECT_EQ(NoDisplayLine({notLoaded.arg("wayland"), notLoaded.arg("xcb"), fatal}),
            "matematika: no display to open its windows on: cannot connect to the X display :97");
  // Without DISPLAY, the line says it is not set rather than naming a display.
  qunsetenv("DISPLAY");
  EXPECT_EQ(
      NoDisplayLine({notLoaded.arg("xcb"), fatal}),
      "matematika: no display to open its windows on: cannot connect to the X display (DISPLAY is not set)");
}

}  // namespace
}  // namespace matematika::testing
