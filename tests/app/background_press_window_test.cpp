// Presses whose computation runs in the background: the progress dialog of a
// long press, "BATAL" and every other way a press is cancelled, and completed
// presses that must write exactly what the computation run inside the handler
// writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/press/background_press.h"
#include "app/press/progress_dialog.h"
#include "app/shell.h"
#include "engine/evaluation_precision.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;

const QString kCalculator = QStringLiteral("TFRKALKULATOR");
const QString kLimit = QStringLiteral("TFORMLIMIT");
const QString kTangent = QStringLiteral("TFORMSINGGUNG");
const QString kArea = QStringLiteral("TFORMLUAS");
const QString kIntegral = QStringLiteral("TFORMTENTU");
const QString kUnitGraph = QStringLiteral("TSATUAN");
const QString kPiGraph = QStringLiteral("TGTRIGONO");
const QString kSingleData = QStringLiteral("TDATATUNGGAL");
const QString kDistribution = QStringLiteral("TDISTRIBUSI");
const QString kOk = QStringLiteral("JALANKAN");

// About ten million samples: a press that runs far longer than any test waits.
const std::vector<std::pair<QString, QString>> kLongArea = {
    {"EDX", "0"}, {"EDX1", "9999"}, {"EDFUNGSI", "sin(x)*x*x+2*x-1"}};

// The threads of this process, the UI thread included.
int ThreadCount() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).count()) - 2; }

// Sets the progress dialog's delay of `session` for one test.
class DialogDelay {
 public:
  DialogDelay(Session& session, std::chrono::milliseconds delay) : session_(session) {
    session_.presses().SetProgressDelay(delay);
  }
  ~DialogDelay() { session_.presses().SetProgressDelay(kProgressDelay); }
  DialogDelay(const DialogDelay&) = delete;
  DialogDelay& operator=(const DialogDelay&) = delete;

 private:
  Session& session_;
};

// Runs `step` on the UI thread every few milliseconds while a press waits,
// until it returns true.
class WhilePressing {
 public:
  explicit WhilePressing(std::function<bool()> step) : step_(std::move(step)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (step_()) timer_.stop();
    });
    timer_.start(10);
  }

 private:
  std::function<bool()> step_;
  QTimer timer_;
};

ProgressDialog* DialogOf(Form& form) {
  auto* dialog = form.findChild<ProgressDialog*>();
  return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

class BackgroundPress : public WindowTest {
 protected:
  BackgroundPress() { ShowMainMenu(); }

  void Open(const QString& command, const QString& form) {
    session.Menu(command);
    session.form(form);
  }
  void Fill(const QString& form, const std::vector<std::pair<QString, QString>>& fields) {
    for (const auto& [name, text] : fields) session.Set(form, name, text);
  }
};

// A short press shows no dialog. A long area press shows the modal dialog
// with its texts, a bar that moves and, after a second, the time still
// needed; "BATAL" puts the screen back exactly as it was, the result of the
// previous press included.
TEST_F(BackgroundPress, LongAreaPressShowsTheDialogAndBatalRestoresTheScreen) {
  Open(QStringLiteral("LUASINTTERTENTU1"), kArea);
  Fill(kArea, {{"EDX", "0"}, {"EDX1", "1"}, {"EDFUNGSI", "x*x"}});
  session.Click(kArea, kOk);
  ASSERT_EQ(Text(kArea, "EDHASIL"), Shown("    0.33"));
  // A press that ends within the delay shows nothing new.
  ASSERT_TRUE(session.lastPress());
  EXPECT_FALSE(session.lastPress()->dialogShown);
  Fill(kArea, kLongArea);
  // The click itself focuses OK; the press must change nothing more.
  session.Focus(kArea, kOk);
  const QJsonObject before = Dump(kArea);
  const int threads = ThreadCount();

  struct Seen {
    bool modal = false;
    QString title, heading, button, remaining;
    int bar = -1;
  } seen;
  const WhilePressing user([&] {
    ProgressDialog* dialog = DialogOf(session.form(kArea));
    if (dialog == nullptr) return false;
    const auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("BAR"));
    seen.modal = dialog->windowModality() == Qt::ApplicationModal;
    seen.title = dialog->windowTitle();
    seen.heading = dialog->findChild<QLabel*>(QStringLiteral("LBMENGHITUNG"))->text();
    seen.button = dialog->cancelButton()->text();
    seen.remaining = dialog->findChild<QLabel*>(QStringLiteral("LBSISA"))->text();
    seen.bar = bar->isVisible() ? bar->value() : -1;
    if (seen.remaining.isEmpty() || seen.bar <= 0) return false;
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    return true;
  });
  session.Click(kArea, kOk);

  ASSERT_TRUE(session.lastPress());
  EXPECT_TRUE(session.lastPress()->dialogShown);
  EXPECT_TRUE(session.lastPress()->cancelled);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.title, "tARVOLIN");
  EXPECT_EQ(seen.heading, QStringLiteral("MENGHITUNG \u2026"));
  EXPECT_EQ(seen.button, "BATAL");
  EXPECT_TRUE(seen.remaining.startsWith(QStringLiteral("SISA WAKTU  \u00b1  ")))
      << seen.remaining.toStdString();
  EXPECT_GT(seen.bar, 0);
  EXPECT_EQ(Dump(kArea), before);
  EXPECT_EQ(session.form(kArea).findChild<ProgressDialog*>(), nullptr);
  EXPECT_FALSE(PressRunning());
  EXPECT_EQ(ThreadCount(), threads);
}

// A press cancelled at any moment changes nothing on its screen, shows no box
// and leaves no thread: before its computation begins, as its dialog shows,
// while it runs, and after it ended with a result, a message or a fault that
// was about to be shown.
TEST_F(BackgroundPress, CancelAtAnyMomentLeavesTheScreenAsItWas) {
  const DialogDelay delay(session, 0ms);
  const PressCancel start{PressCancel::When::AtStart};
  const PressCancel dialog{PressCancel::When::AtDialog};
  const PressCancel running{PressCancel::When::AfterTime, 150ms};
  const PressCancel end{PressCancel::When::AtEnd};
  const struct {
    const char* command;
    QString form;
    std::vector<std::pair<QString, QString>> fields;
    PressCancel cancel;
    QString button = QStringLiteral("JALANKAN");
  } cases[] = {
      {"LUASINTTERTENTU1", kArea, kLongArea, start},
      {"LUASINTTERTENTU1", kArea, kLongArea, dialog},
      {"LUASINTTERTENTU1", kArea, kLongArea, running},
      {"LUASINTTERTENTU1", kArea, {{"EDX", "0"}, {"EDX1", "2"}, {"EDFUNGSI", "x*x"}}, end},
      // The message M1 at the first negative sample, and a zero base.
      {"INTEGRALTERTENTU1", kIntegral, {{"EDX", "-1"}, {"EDX1", "1"}, {"EDFUNGSI", "x^2"}}, end},
      {"INTEGRALTERTENTU1", kIntegral, {{"EDX", "0"}, {"EDX1", "1"}, {"EDFUNGSI", "x^2"}}, end},
      {"KALKUL", kCalculator, {{"EDX", "(x)"}, {"EDFUNGSI", "x"}}, end},
      {"KALKUL", kCalculator, {{"EDX", "2/0"}, {"EDFUNGSI", "x"}}, end},
      {"KALKUL", kCalculator, {{"EDX", "3"}, {"EDFUNGSI", "x*x"}}, start},
      {"LIMIT1", kLimit, {{"EDFUNGSI", "x^2"}, {"EDX", "-2"}}, end},
      {"LIMIT1", kLimit, {{"EDFUNGSI", "sin(x)/x"}, {"EDX", "0"}}, dialog},
      // The tangent's first writes are blanks: not even they appear.
      {"GARISSINGGUNG1", kTangent, {{"EDFUNGSI", "x*x"}, {"EDX", "1"}}, start},
      {"GARISSINGGUNG1", kTangent, {{"EDFUNGSI", "x^2"}, {"EDX", "-1"}}, end},
      {"SKALASATUSATUAN1", kUnitGraph, {{"EDFUNGSI", "x*x"}}, end},
      {"SKALAPiSATUAN1", kPiGraph, {{"EDFUNGSI", "sin(x)"}}, dialog},
      {"DATATUNGGAL1", kSingleData, {{"EDDATA", "1 2 2 3"}}, end, QStringLiteral("BTOK")},
      {"DISTRIBUSIFREKUENSI1", kDistribution, {{"EDDATA", "1 2 2 3 4 5"}}, end, QStringLiteral("BTOGIVE")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command + (" with " + c.fields.back().second.toStdString()) + " cancelled " +
                 std::to_string(static_cast<int>(c.cancel.when)));
    Open(QString::fromLatin1(c.command), c.form);
    Fill(c.form, c.fields);
    session.Focus(c.form, c.button);
    const QJsonObject before = Dump(c.form);
    const int threads = ThreadCount();
    session.Click(c.form, c.button, c.cancel);
    ASSERT_TRUE(session.lastPress());
    EXPECT_TRUE(session.lastPress()->cancelled);
    // Without a delay every press shows its dialog, unless cancelled at its start.
    EXPECT_EQ(session.lastPress()->dialogShown, c.cancel.when != PressCancel::When::AtStart);
    EXPECT_EQ(Dump(c.form), before);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(ThreadCount(), threads);
  }
}

// The close box of a screen whose press runs cancels the press; so does the
// end of the program, which then ends as it always does.
TEST_F(BackgroundPress, ClosingTheScreenOrEndingTheProgramCancelsThePress) {
  const DialogDelay delay(session, 0ms);
  for (const bool endProgram : {false, true}) {
    SCOPED_TRACE(endProgram ? "end of the program" : "close box");
    Open(QStringLiteral("LUASINTTERTENTU1"), kArea);
    Fill(kArea, kLongArea);
    QJsonObject expected = Dump(kArea);
    expected.insert("visible", false);
    expected.insert("focus", QJsonValue());
    const int threads = ThreadCount();
    const WhilePressing user([&] {
      if (DialogOf(session.form(kArea)) == nullptr) return false;
      if (endProgram) {
        session.shell().EndProgram();
      } else {
        session.form(kArea).close();
      }
      return true;
    });
    session.Click(kArea, kOk);
    ASSERT_TRUE(session.lastPress());
    EXPECT_TRUE(session.lastPress()->cancelled);
    QJsonObject after = Dump(kArea);
    after.insert("focus", QJsonValue());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(session.DumpApp().value("quit").toBool(), endProgram);
    EXPECT_FALSE(PressRunning());
    EXPECT_EQ(ThreadCount(), threads);
  }
}

// While a press runs no other press starts: not in the first moments, before
// the dialog shows, nor while the modal dialog is open.
TEST_F(BackgroundPress, NoSecondPressWhileOneRuns) {
  Open(QStringLiteral("KALKUL"), kCalculator);
  Fill(kCalculator, {{"EDX", "3"}, {"EDFUNGSI", "x*x"}});
  Open(QStringLiteral("LUASINTTERTENTU1"), kArea);
  Fill(kArea, kLongArea);
  for (const auto wait : {24h, 0h}) {
    SCOPED_TRACE(wait == 0h ? "with the dialog" : "before the dialog");
    const DialogDelay delay(session, wait);
    int attempts = 0;
    const WhilePressing user([&] {
      if (wait == 0h && DialogOf(session.form(kArea)) == nullptr) return false;
      QTest::mouseClick(session.form(kCalculator).button(kOk), Qt::LeftButton);
      QTest::mouseClick(session.form(kArea).button(kOk), Qt::LeftButton);
      if (++attempts < 3) return false;
      if (ProgressDialog* dialog = DialogOf(session.form(kArea))) {
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
      } else {
        session.form(kArea).close();
      }
      return true;
    });
    session.Click(kArea, kOk);
    EXPECT_EQ(attempts, 3);
    ASSERT_TRUE(session.lastPress());
    EXPECT_TRUE(session.lastPress()->cancelled);
    EXPECT_EQ(Text(kCalculator, "edhasil1"), "");
    EXPECT_EQ(Text(kArea, "EDHASIL"), "");
    session.Menu(QStringLiteral("LUASINTTERTENTU1"));
  }
  session.Click(kCalculator, kOk);
  EXPECT_EQ(Text(kCalculator, "edhasil1"), "              9.0000");
}

// A computation that does not stop when cancelled (here one that ignores its
// control for a second) is reported once the stop deadline has passed, and
// the program goes on handling events meanwhile: it never freezes on it.
TEST_F(BackgroundPress, AComputationThatDoesNotStopIsReportedAndNothingFreezes) {
  Open(QStringLiteral("LUASINTTERTENTU1"), kArea);
  session.presses().SetStopDeadline(100ms);
  session.presses().Arm({PressCancel::When::AtStart});
  int ticks = 0;
  QTimer ticking;
  QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
  ticking.start(10);
  const auto start = std::chrono::steady_clock::now();
  const bool completed =
      RunInBackground(session.form(kArea), [](RunControl&) { std::this_thread::sleep_for(1s); });
  const auto waited = std::chrono::steady_clock::now() - start;
  session.presses().SetStopDeadline(kStopDeadline);

  EXPECT_FALSE(completed);
  EXPECT_GE(waited, 1s);
  EXPECT_GT(ticks, 40) << "the UI thread stopped handling events while it waited";
  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "PERHITUNGAN TIDAK DAPAT DIHENTIKAN");
  EXPECT_FALSE(PressRunning());
}

std::mutex probedMutex;
std::vector<std::uint16_t> probed;

// Every thread that evaluates runs at 64-bit precision, rounding to nearest,
// though the program's thread began at 53 bits as Windows starts threads: the
// UI thread from the program's start on, and a press's worker and the sample
// sum's helpers, which here start from a thread at 53 bits.
TEST_F(BackgroundPress, EveryEvaluatingThreadRunsAtExtendedPrecision) {
  constexpr std::uint16_t kWindowsStart = 0x027F;
  const std::uint16_t before = X87ControlWord();
  if (before == 0) GTEST_SKIP() << "no x87 unit";
  auto extendedToNearest = [](std::uint16_t word) {
    return (word & kPrecisionAndRounding) == kExtendedToNearest;
  };
  SetX87ControlWord(kWindowsStart);
  ConfigureApplication();
  const std::uint16_t ui = X87ControlWord();

  Open(QStringLiteral("LUASINTTERTENTU1"), kArea);
  Fill(kArea, {{"EDX", "0"}, {"EDX1", "10"}, {"EDFUNGSI", "x/3"}});
  session.Click(kArea, kOk);
  const std::string expected = Text(kArea, "EDHASIL");
  probed.clear();
  SetEvaluatingThreadProbe([] {
    const std::lock_guard lock(probedMutex);
    probed.push_back(X87ControlWord());
  });
  SetX87ControlWord(kWindowsStart);
  session.Click(kArea, kOk);
  SetX87ControlWord(before);
  SetEvaluatingThreadProbe(nullptr);

  EXPECT_TRUE(extendedToNearest(ui)) << std::hex << ui;
  ASSERT_FALSE(probed.empty());
  for (const std::uint16_t word : probed) EXPECT_TRUE(extendedToNearest(word)) << std::hex << word;
  EXPECT_EQ(Text(kArea, "EDHASIL"), expected);
}

// Every screen whose press can take long, run twice from the same start: once
// with each computation inside its handler, as the program ran before, and
// once in the background with the progress dialog shown. Field texts,
// colours, focus, tables, pictures and boxes are the same after every press.
TEST(BackgroundPressOutcome, CompletedPressesWriteWhatTheHandlerWrote) {
  const struct {
    const char* command;
    QString form;
    std::vector<std::pair<QString, QString>> fields;
    QString button = QStringLiteral("JALANKAN");
  } presses[] = {
      {"KALKUL", kCalculator, {{"EDX", "pi/2"}, {"EDFUNGSI", "sin(x)"}}},
      {"KALKUL", kCalculator, {{"EDX", "-2"}, {"EDFUNGSI", "x^2"}}},
      {"KALKUL", kCalculator, {{"EDX", "2/0"}, {"EDFUNGSI", "x"}}},
      {"KALKUL", kCalculator, {{"EDX", "(x)"}, {"EDFUNGSI", "x"}}},
      {"KALKUL", kCalculator, {{"EDX", "1"}, {"EDFUNGSI", "123456*1000000"}}},
      {"LIMIT1", kLimit, {{"EDFUNGSI", "(x^2-4)/(x-2)"}, {"EDX", "2"}}},
      {"LIMIT1", kLimit, {{"EDFUNGSI", "(1-cos(x))/(x*x)"}, {"EDX", "0"}}},
      {"LIMIT1", kLimit, {{"EDFUNGSI", "x^2"}, {"EDX", "-2"}}},
      {"LIMIT1", kLimit, {{"EDFUNGSI", "x"}, {"EDX", "1/0"}}},
      {"GARISSINGGUNG1", kTangent, {{"EDFUNGSI", "x*x"}, {"EDX", "1"}}},
      {"GARISSINGGUNG1", kTangent, {{"EDFUNGSI", "x^0.5"}, {"EDX", "0"}}},
      {"GARISSINGGUNG1", kTangent, {{"EDFUNGSI", "ln(x)"}, {"EDX", "-1"}}},
      {"GARISSINGGUNG1", kTangent, {{"EDFUNGSI", "x*x"}, {"EDX", "20000"}}},
      {"LUASINTTERTENTU1", kArea, {{"EDX", "0"}, {"EDX1", "20"}, {"EDFUNGSI", "sin(x)*x*x+2*x-1"}}},
      {"LUASINTTERTENTU1", kArea, {{"EDX", "-1"}, {"EDX1", "1"}, {"EDFUNGSI", "x^2"}}},
      {"LUASINTTERTENTU1", kArea, {{"EDX", "0"}, {"EDX1", "1"}, {"EDFUNGSI", "x^2"}}},
      {"LUASINTTERTENTU1", kArea, {{"EDX", "0"}, {"EDX1", "20000000000000"}, {"EDFUNGSI", "x"}}},
      {"INTEGRALTERTENTU1", kIntegral, {{"EDX", "0"}, {"EDX1", "6.283185307179586"}, {"EDFUNGSI", "sin(x)"}}},
      {"SKALASATUSATUAN1", kUnitGraph, {{"EDFUNGSI", "x*x"}}},
      {"SKALASATUSATUAN1", kUnitGraph, {{"EDFUNGSI", "1/x"}}},
      {"SKALAPiSATUAN1", kPiGraph, {{"EDFUNGSI", "tan(x)"}}},
      {"DATATUNGGAL1", kSingleData, {{"EDDATA", "4 1 2 2 3.5"}}, QStringLiteral("BTOK")},
      {"DATATUNGGAL1", kSingleData, {{"EDDATA", "1 a"}}, QStringLiteral("BTOK")},
      {"DISTRIBUSIFREKUENSI1", kDistribution, {{"EDDATA", "1 2 2 3 4 5 5 5 6 7"}}, QStringLiteral("BTOK")},
      {"DISTRIBUSIFREKUENSI1", kDistribution, {{"EDDATA", "1 2 2 3 4 5 5 5 6 7"}}, QStringLiteral("BTOGIVE")},
  };
  struct After {
    QJsonObject form;
    std::vector<Box> boxes;
  };
  const auto run = [&](bool inForeground) {
    std::vector<After> afters;
    Session session;
    session.presses().SetInForeground(inForeground);
    session.presses().SetProgressDelay(0ms);
    session.Click(QStringLiteral("TFRMKUNCI"), QStringLiteral("Button2"));
    for (const auto& p : presses) {
      session.Menu(QString::fromLatin1(p.command));
      for (const auto& [name, text] : p.fields) session.Set(p.form, name, text);
      session.Click(p.form, p.button);
      EXPECT_EQ(session.lastPress().has_value(), !inForeground);
      if (!inForeground) {
        EXPECT_TRUE(session.lastPress()->dialogShown && !session.lastPress()->cancelled);
      }
      afters.push_back({session.DumpForm(p.form), session.TakeBoxes()});
    }
    return afters;
  };
  const std::vector<After> handler = run(true);
  const std::vector<After> background = run(false);
  ASSERT_EQ(background.size(), handler.size());
  for (size_t i = 0; i < handler.size(); ++i) {
    SCOPED_TRACE(presses[i].command + (" with " + presses[i].fields.back().second.toStdString()));
    EXPECT_EQ(background[i].form, handler[i].form);
    EXPECT_EQ(background[i].boxes, handler[i].boxes);
  }
}

// The driver cancels a press by an option of its click and says what the
// press did; a malformed option is refused before anything is clicked.
TEST_F(BackgroundPress, DriverClickCancelsByOption) {
  ScriptRunner runner(session);
  const auto press = [](bool dialog, bool cancelled) {
    return QJsonObject{{"boxes", QJsonArray{}},
                       {"press", QJsonObject{{"dialog", dialog}, {"cancelled", cancelled}}}};
  };
  const auto error = [](const char* text) { return QJsonObject{{"boxes", QJsonArray{}}, {"error", text}}; };
  const char* const kCancelShape = R"(cancel is "start", "dialog", "end" or milliseconds)";
  const struct {
    const char* line;
    QJsonObject answer;
  } lines[] = {
      {R"({"menu": "LUASINTTERTENTU1"})", {{"boxes", QJsonArray{}}}},
      {R"({"set": ["TFORMLUAS", "EDX", "0"]})", {{"boxes", QJsonArray{}}}},
      {R"({"set": ["TFORMLUAS", "EDX1", "9999"]})", {{"boxes", QJsonArray{}}}},
      {R"({"set": ["TFORMLUAS", "EDFUNGSI", "x*x"]})", {{"boxes", QJsonArray{}}}},
      {R"({"delay": 0})", {{"boxes", QJsonArray{}}}},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"cancel": "dialog"}]})", press(true, true)},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"cancel": 100}]})", press(true, true)},
      {R"({"delay": 86400000})", {{"boxes", QJsonArray{}}}},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"cancel": 100}]})", press(false, true)},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"cancel": "start"}]})", press(false, true)},
      {R"({"set": ["TFORMLUAS", "EDX1", "1"]})", {{"boxes", QJsonArray{}}}},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"cancel": "end"}]})", press(false, true)},
      {R"({"click": ["TFORMLUAS", "JALANKAN"]})", press(false, false)},
      {R"({"click": ["TFORMLUAS", "BTSELESAI"]})", {{"boxes", QJsonArray{}}}},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"cancel": "later"}]})", error(kCancelShape)},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"cancel": -1}]})",
       error("expected a whole number of milliseconds")},
      {R"({"click": ["TFORMLUAS", "JALANKAN", {"stop": 1}]})",
       error(R"(expected [form, button] or [form, button, {"cancel": C}])")},
      {R"({"delay": "300"})", error("expected a whole number of milliseconds")},
      {R"({"delay": 300})", {{"boxes", QJsonArray{}}}},
  };
  for (const auto& l : lines) EXPECT_EQ(runner.Run(l.line), l.answer) << l.line;
  EXPECT_EQ(Text(kArea, "EDHASIL"), Shown("    0.33"));
  EXPECT_EQ(session.presses().ProgressDelay(), kProgressDelay);
}

TEST(RemainingTimeText, ShowsTheRestAtTheRateSoFarOnceItCanBeEstimated) {
  const struct {
    std::chrono::milliseconds elapsed;
    std::int64_t done, total;
    const char* text;
  } cases[] = {
      {2s, 0, 100, ""},      // nothing done yet
      {2s, 50, 0, ""},       // not counted
      {999ms, 50, 100, ""},  // too early
      {1s, 50, 100, "SISA WAKTU  \u00b1  1 detik"},
      {2s, 1, 3, "SISA WAKTU  \u00b1  4 detik"},
      {1001ms, 1, 2, "SISA WAKTU  \u00b1  2 detik"},  // rounded up
      {10s, 1, 10, "SISA WAKTU  \u00b1  1 menit 30 detik"},
      {100s, 1, 100, "SISA WAKTU  \u00b1  2 jam 45 menit"},
      {3s, 100, 100, "SISA WAKTU  \u00b1  0 detik"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RemainingTimeText(c.elapsed, c.done, c.total), QString::fromUtf8(c.text))
        << c.elapsed.count() << " ms, " << c.done << " of " << c.total;
  }
}

}  // namespace
}  // namespace matematika::testing
