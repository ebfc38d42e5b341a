// matematika-soak: puts hostile input into the real program through
// matematika-script and fails on anything but a clear answer.
//
//   corpus  every editable field of every screen gets one text of every kind
//           of the hostile corpus, typed or pasted; then Enter in it, every OK
//           button of its screen, and the field's ordinary text back.
//   soak    a seeded series of random actions (menu, type, set, key, focus,
//           click, with and without a cancel at a random moment, close, help,
//           steps, copy, save, print) across every screen, ending the program
//           at the end. Every save and print goes into a folder that keeps an
//           earlier file under its name (save_check.h): a file lost fails it.
//   presses the area and integral screens pressed again and again over
//           intervals of up to a hundred units, most presses cancelled at a
//           random moment, and now and then a FIFO or a device opened as
//           statistics data. Run with MATEMATIKA_SUM_THREADS=4 (run.sh does)
//           the sums use four threads even on a two-core machine.
//
// A run fails when the driver ends early, answers no JSON, answers later than
// the deadline, reports an error that the action did not call for, or leaves
// a sanitizer report or a non-zero status when it ends. The figures (actions,
// presses, boxes, resident memory, the slowest answers) go to standard output.
#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstdio>
#include <random>

#include "tools/soak/driver_process.h"
#include "tools/soak/hostile_texts.h"
#include "tools/soak/save_check.h"

namespace matematika::soak {
namespace {

struct Screen {
  QString form;
  QString command;  // the main-menu command that shows it; empty for the intro
  QStringList fields;
  QStringList buttons;
  QStringList okButtons;
};

// What a field holds while another field of its screen is under test.
QString OrdinaryText(const QString& field) {
  return field == QLatin1String("EDFUNGSI") ? QStringLiteral("x^2+1") : QStringLiteral("2");
}

// The bounds of the area and integral screens: every 0.001 between them is
// evaluated, so a typed bound can ask for millions of evaluations. Random
// actions put only short intervals there.
bool IsIntervalBound(const QString& form, const QString& field) {
  return (form == QLatin1String("TFORMLUAS") || form == QLatin1String("TFORMTENTU")) &&
         (field == QLatin1String("EDX") || field == QLatin1String("EDX1"));
}

// The multi-line data fields of the statistics screens.
bool IsStatisticsData(const QString& form) {
  return form == QLatin1String("TDATATUNGGAL") || form == QLatin1String("TDISTRIBUSI");
}

QString MiB(long kib) { return QString::number(double(kib) / 1024.0, 'f', 1) + QStringLiteral(" MiB"); }

QString Shown(const QJsonObject& action) {
  const QString text = QString::fromUtf8(QJsonDocument(action).toJson(QJsonDocument::Compact));
  return text.size() <= 120 ? text : text.left(120) + QStringLiteral("…");
}

void Say(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// The figures of one run and the checks every answer goes through.
class Conversation {
 public:
  Conversation(DriverProcess& driver, Failure& failure, const QRegularExpression& expectedErrors)
      : driver_(driver), failure_(failure), expectedErrors_(expectedErrors) {}

  // Sends `action`; false once the run has failed.
  bool Do(const QJsonObject& action) {
    if (failure_) return false;
    const std::optional<QJsonObject> answer = driver_.Ask(action, failure_);
    if (!answer) return false;
    ++actions_;
    boxes_ += answer->value("boxes").toArray().size();
    const double seconds = driver_.lastSeconds();
    if (seconds > slowest_) {
      slowest_ = seconds;
      slowestAction_ = Shown(action);
    }
    if (action.contains("click")) {
      ++presses_;
      if (seconds > slowestPress_) {
        slowestPress_ = seconds;
        slowestPressAction_ = Shown(action);
      }
    }
    if (answer->contains("error")) {
      const QString error = answer->value("error").toString();
      if (!expectedErrors_.isValid() || expectedErrors_.pattern().isEmpty() ||
          !expectedErrors_.match(error).hasMatch()) {
        failure_.what = "an unexpected driver error to " + Shown(action) + ": " + error;
        return false;
      }
      ++driverErrors_;
    }
    last_ = *answer;
    return true;
  }

  const QJsonObject& last() const { return last_; }

  QString Figures() const {
    return QStringLiteral(
               "%1 actions, %2 presses, %3 boxes, %4 expected driver errors; slowest answer %5 s (%6); "
               "slowest press %7 s (%8)")
        .arg(actions_)
        .arg(presses_)
        .arg(boxes_)
        .arg(driverErrors_)
        .arg(slowest_, 0, 'f', 2)
        .arg(slowestAction_)
        .arg(slowestPress_, 0, 'f', 2)
        .arg(slowestPressAction_);
  }

 private:
  DriverProcess& driver_;
  Failure& failure_;
  QRegularExpression expectedErrors_;
  QJsonObject last_;
  long actions_ = 0, presses_ = 0, boxes_ = 0, driverErrors_ = 0;
  double slowest_ = 0, slowestPress_ = 0;
  QString slowestAction_, slowestPressAction_;
};

QJsonObject Act(const char* name, const QJsonValue& argument) { return {{QLatin1String(name), argument}}; }
QJsonObject Act(const char* name, const QString& a, const QString& b) { return Act(name, QJsonArray{a, b}); }
QJsonObject Act(const char* name, const QString& a, const QString& b, const QString& c) {
  return Act(name, QJsonArray{a, b, c});
}

QStringList Strings(const QJsonValue& array) {
  QStringList strings;
  for (const QJsonValue& v : array.toArray()) strings << v.toString();
  return strings;
}

// Every form with its editable fields and buttons, from the driver's dumps,
// and the main-menu command that shows it: each command is given in turn and
// the form it brings to the front is its screen. The intro's OK shows the
// main menu first; every screen is open afterwards.
struct Program {
  std::vector<Screen> screens;
  QStringList commands;
};

Program Discover(Conversation& session) {
  Program program;
  if (!session.Do(Act("list", QStringLiteral("forms")))) return {};
  const QStringList forms = Strings(session.last().value("forms"));
  if (!session.Do(Act("list", QStringLiteral("commands")))) return {};
  program.commands = Strings(session.last().value("commands"));
  for (const QString& form : forms) {
    if (!session.Do(Act("dump", form))) return {};
    Screen screen{form, {}, {}, {}, {}};
    const QJsonObject fields = session.last().value("fields").toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      if (!it.value().toObject().value("readOnly").toBool()) screen.fields << it.key();
    }
    const QJsonObject buttons = session.last().value("buttons").toObject();
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
      screen.buttons << it.key();
      if (it.value().toString() == QLatin1String("OK")) screen.okButtons << it.key();
    }
    program.screens.push_back(screen);
  }
  session.Do(Act("click", QStringLiteral("TFRMKUNCI"), QStringLiteral("Button2")));
  QString front;
  for (const QString& command : program.commands) {
    if (!session.Do(Act("menu", command)) || !session.Do(Act("dump", QStringLiteral("app")))) return {};
    const QString now = session.last().value("visible").toArray().first().toString();
    for (Screen& screen : program.screens)
      if (now != front && screen.form == now && screen.command.isEmpty()) screen.command = command;
    front = now;
  }
  return program;
}

// The corpus pass: every field, every kind of text.
bool RunCorpus(DriverProcess& driver, const std::vector<HostileKind>& kinds, Failure& failure) {
  Conversation session(driver, failure, QRegularExpression());
  const std::vector<Screen> screens = Discover(session).screens;
  if (failure) return false;

  size_t texts = 0;
  long placed = 0;
  for (const HostileKind& kind : kinds) texts += kind.texts.size();
  long fieldNumber = 0;
  int fieldCount = 0;
  int screenCount = 0;
  for (const Screen& screen : screens) {
    if (screen.fields.isEmpty()) continue;
    if (screen.command.isEmpty()) {
      Say("corpus: " + screen.form + " has fields but no menu command; left out");
      continue;
    }
    fieldCount += int(screen.fields.size());
    ++screenCount;
  }
  Say(QStringLiteral("corpus: %1 editable fields on %2 screens; %3 kinds, %4 texts")
          .arg(fieldCount)
          .arg(screenCount)
          .arg(kinds.size())
          .arg(texts));

  QElapsedTimer clock;
  clock.start();
  for (const Screen& screen : screens) {
    if (screen.fields.isEmpty() || screen.command.isEmpty()) continue;
    session.Do(Act("menu", screen.command));
    // Only the fields that take a text now: the practice window keeps its
    // answer fields hidden until a problem asks for them.
    Conversation probe(driver, failure, QRegularExpression(QStringLiteral("cannot take the focus")));
    QStringList fields;
    for (const QString& field : screen.fields) {
      if (!probe.Do(Act("focus", screen.form, field))) return false;
      if (!probe.last().contains("error")) fields << field;
    }
    for (const QString& field : fields) session.Do(Act("set", screen.form, field, OrdinaryText(field)));
    for (const QString& field : fields) {
      ++fieldNumber;
      for (size_t k = 0; k < kinds.size(); ++k) {
        // A different text of the kind for each field, so every text is used.
        const QString& text = kinds[k].texts[size_t(fieldNumber) % kinds[k].texts.size()];
        const bool typed = text.size() <= 64 && (fieldNumber + long(k)) % 2 == 0;
        session.Do(Act(typed ? "type" : "set", screen.form, field, text));
        session.Do(Act("key", screen.form, field, QStringLiteral("Enter")));
        for (const QString& ok : screen.okButtons) session.Do(Act("click", screen.form, ok));
        session.Do(Act("set", screen.form, field, OrdinaryText(field)));
        ++placed;
      }
      if (failure) return false;
    }
    session.Do(Act("dump", screen.form));
    if (failure) return false;
    Say(QStringLiteral("corpus: %1 done after %2 s").arg(screen.form).arg(clock.elapsed() / 1000));
  }
  Say(QStringLiteral("corpus: %1 texts placed; %2").arg(placed).arg(session.Figures()));
  return !failure;
}

// Random texts: corpus texts, formula pieces, numbers and odd characters.
class TextMaker {
 public:
  TextMaker(std::mt19937_64& random, const std::vector<HostileKind>& kinds) : random_(random) {
    for (const HostileKind& kind : kinds)
      for (const QString& text : kind.texts) (text.size() <= 1000 ? shortTexts_ : longTexts_).push_back(text);
  }

  QString Any() {
    const int pick = Below(100);
    if (pick < 2 && !longTexts_.empty()) return longTexts_[Below(longTexts_.size())];
    if (pick < 30) return shortTexts_[Below(shortTexts_.size())];
    if (pick < 70) return Formula();
    if (pick < 90) return Number();
    return OddCharacters();
  }

  // A bound of the area and integral screens: a short interval, or a text
  // that reads as no number.
  QString Bound() {
    static const char* const bounds[] = {"0", "-0", "1", "-1", "0.5", "2", "-2.5", "3", "pi", "", "a", "1,5"};
    return QString::fromLatin1(bounds[Below(std::size(bounds))]);
  }

  QString Formula() {
    static const char* const pieces[] = {"x",  "1",   "2.5", "-",   "+",   "*",   "/",   "^",   "(",
                                         ")",  "(",   ")",   "sin", "cos", "tan", "cot", "sec", "cosec",
                                         "ln", "log", "pi",  "e",   "E",   "0",   " ",   "X",   "SIN"};
    QString text;
    for (int n = 1 + Below(12); n > 0; --n) text += QString::fromLatin1(pieces[Below(std::size(pieces))]);
    return text;
  }

  // Data for a statistics field: up to 500 values, so that a
  // press stays well within the deadline (large data are the benchmarks'),
  // in every separator the screens read, now and then an odd token.
  QString StatisticsData() {
    static const char* const separators[] = {" ", "  ", ";", ", ", "\n", "\r\n", "\t"};
    static const char* const values[] = {"1",   "2,5", "-3", "0",     "10",   "7.25",
                                         "1e3", "x",   "",   "99999", "0,001"};
    const size_t count = Below(10) == 0 ? 1 + Below(500) : Below(40);
    QString text;
    for (size_t n = 0; n < count; ++n) {
      if (n > 0) text += QString::fromLatin1(separators[Below(std::size(separators))]);
      text += Below(20) == 0 ? QString::fromLatin1(values[Below(std::size(values))]) : Number();
    }
    return text;
  }

  QString Number() {
    static const char* const numbers[] = {"0", "-0",    "1",  "-1", "2",   "3", "0.5", "-2.5", "10",
                                          "7", "0.001", "-3", "4",  "1e3", "5", "6",   "-5"};
    return QString::fromLatin1(numbers[Below(std::size(numbers))]);
  }

  QString OddCharacters() {
    static const char16_t characters[] = {u'\0', 0x01,   u'\n',  u'\r',  u'\t',  0x1b,   0x7f,   0x85, 0xa0,
                                          0xe9,  0x200f, 0x202e, 0x0663, 0x06f5, 0xfeff, 0xfffd, u',', u'$'};
    QString text;
    for (int n = 1 + Below(8); n > 0; --n) {
      if (Below(6) == 0) {
        text += QString::fromUtf8("\xF0\x9F\x98\x80");  // an emoji: a surrogate pair
      } else {
        text += QChar(characters[Below(std::size(characters))]);
      }
    }
    return text;
  }

  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

 private:
  std::mt19937_64& random_;
  std::vector<QString> shortTexts_, longTexts_;
};

// The random soak.
bool RunSoak(DriverProcess& driver, const std::vector<HostileKind>& kinds, quint64 seed, long count,
             Failure& failure) {
  // What a random action may ask for that a user could not do: act on a
  // hidden screen or focus a control that takes no focus.
  Conversation session(
      driver, failure,
      QRegularExpression(QStringLiteral(
          "is not shown|cannot take the focus|cannot be activated|has no picture|has no export commands")));
  SaveFolder saves;
  if (!saves.ok()) {
    failure.what = QStringLiteral("no folder for the saves");
    return false;
  }
  // Discovering opens every screen, so that the start figure holds every window.
  const Program program = Discover(session);
  const std::vector<Screen>& screens = program.screens;
  if (failure) return false;
  std::mt19937_64 random(seed);
  TextMaker texts(random, kinds);
  const long startKiB = driver.ResidentKiB();
  Say(QStringLiteral("soak: seed %1, %2 actions; resident memory at the start %3")
          .arg(seed)
          .arg(count)
          .arg(MiB(startKiB)));

  QStringList visible;
  const auto refreshVisible = [&] {
    if (!session.Do(Act("dump", QStringLiteral("app")))) return;
    visible.clear();
    for (const QJsonValue& form : session.last().value("visible").toArray()) visible << form.toString();
  };
  refreshVisible();

  const auto screenNamed = [&](const QString& form) -> const Screen& {
    for (const Screen& screen : screens)
      if (screen.form == form) return screen;
    return screens.front();
  };
  // Mostly a shown screen, sometimes any.
  const auto pickScreen = [&](bool withFields) -> const Screen& {
    QStringList pool;
    if (texts.Below(100) < 85) {
      for (const QString& form : visible)
        if (!withFields || !screenNamed(form).fields.isEmpty()) pool << form;
    }
    if (pool.isEmpty()) {
      for (const Screen& screen : screens)
        if (!withFields || !screen.fields.isEmpty()) pool << screen.form;
    }
    return screenNamed(pool[qsizetype(texts.Below(size_t(pool.size())))]);
  };
  const auto isProgramEnd = [](const QString& form, const QString& button) {
    return (form == QLatin1String("TFRMKUNCI") || form == QLatin1String("TPROGUT")) &&
           button == QLatin1String("Button1");
  };
  static const char* const keys[] = {"Enter", "Tab", "Backspace", "Del", "Esc",  "Home", "End", "Left",
                                     "Right", "Up",  "Space",     "F1",  "Zoom", "€",    "a",   "Backtab"};

  QElapsedTimer clock;
  clock.start();
  for (long n = 1; n <= count && !failure; ++n) {
    const int pick = int(texts.Below(100));
    if (pick < 5) {
      session.Do(Act("menu", program.commands[qsizetype(texts.Below(size_t(program.commands.size())))]));
      refreshVisible();
    } else if (pick < 55) {
      const Screen& screen = pickScreen(true);
      const QString& field = screen.fields[qsizetype(texts.Below(size_t(screen.fields.size())))];
      if (IsIntervalBound(screen.form, field)) {
        session.Do(Act("set", screen.form, field, texts.Bound()));
      } else if (IsStatisticsData(screen.form) && texts.Below(2) == 0) {
        // Typed a key at a time when short, as the other texts; pasted when long.
        const QString data = texts.StatisticsData();
        session.Do(Act(pick < 30 && data.size() <= 64 ? "type" : "set", screen.form, field, data));
      } else {
        QString text = texts.Any();
        const bool typed = pick < 30 && text.size() <= 64;
        session.Do(Act(typed ? "type" : "set", screen.form, field, text));
      }
    } else if (pick < 63) {
      const Screen& screen = pickScreen(true);
      const QString& field = screen.fields[qsizetype(texts.Below(size_t(screen.fields.size())))];
      session.Do(Act("key", screen.form, field, QString::fromUtf8(keys[texts.Below(std::size(keys))])));
    } else if (pick < 73) {
      const Screen& screen = pickScreen(true);
      const QStringList& controls = texts.Below(4) == 0 ? screen.buttons : screen.fields;
      if (!controls.isEmpty())
        session.Do(Act("focus", screen.form, controls[qsizetype(texts.Below(size_t(controls.size())))]));
    } else if (pick < 91) {
      const Screen& screen = pickScreen(false);
      // OK buttons twice as often as the others.
      QStringList pool = screen.okButtons + screen.buttons;
      pool.removeIf([&](const QString& button) { return isProgramEnd(screen.form, button); });
      if (!pool.isEmpty()) {
        const QString& button = pool[qsizetype(texts.Below(size_t(pool.size())))];
        // One OK in five cancelled: before it computes, once its progress
        // window shows, after it computed, or some milliseconds in.
        static const char* const moments[] = {"start", "dialog", "end"};
        if (screen.okButtons.contains(button) && texts.Below(5) == 0) {
          const size_t moment = texts.Below(std::size(moments) + 1);
          const QJsonValue when = moment < std::size(moments)
                                      ? QJsonValue(QString::fromLatin1(moments[moment]))
                                      : QJsonValue(int(texts.Below(400)));
          session.Do(Act("click", QJsonArray{screen.form, button, QJsonObject{{"cancel", when}}}));
        } else {
          session.Do(Act("click", screen.form, button));
        }
        refreshVisible();
      }
    } else if (pick < 97) {
      const Screen& screen = pickScreen(false);
      switch (texts.Below(8)) {
        case 0:
          session.Do(Act("help", screen.form));
          break;
        case 1:
          session.Do(Act("steps", screen.form));
          break;
        case 2:
          session.Do(Act("copy", screen.form));
          break;
        case 3:
          session.Do(Act("copy", screen.form, QStringLiteral("GAMBAR")));
          break;
        case 4:
          // The progress window on every press, or after its usual wait.
          session.Do(Act("delay", texts.Below(2) == 0 ? 0 : 300));
          break;
        default: {
          const bool print = texts.Below(3) == 0;
          if (session.Do(saves.Next(screen.form, print, texts.Below(3), texts.Below(8) == 0)))
            saves.Check(session.last(), failure);
        }
      }
      refreshVisible();
    } else {
      const Screen& screen = pickScreen(false);
      if (screen.form != QLatin1String("TFRMKUNCI")) {
        session.Do(Act("close", screen.form));
        refreshVisible();
      }
    }
    if (n % 5000 == 0 && !failure) {
      Say(QStringLiteral("soak: %1 actions after %2 s; resident memory %3")
              .arg(n)
              .arg(clock.elapsed() / 1000)
              .arg(MiB(driver.ResidentKiB())));
    }
  }
  if (failure) return false;
  const long endKiB = driver.ResidentKiB();

  // The end of the program, in one of its three ways.
  switch (texts.Below(3)) {
    case 0:
      session.Do(Act("click", QStringLiteral("TFRMKUNCI"), QStringLiteral("Button1")));
      break;
    case 1:
      session.Do(Act("click", QStringLiteral("TFRMKUNCI"), QStringLiteral("Button2")));
      session.Do(Act("click", QStringLiteral("TPROGUT"), QStringLiteral("Button1")));
      break;
    default:
      session.Do(Act("close", QStringLiteral("TFRMKUNCI")));
      break;
  }
  if (session.Do(Act("dump", QStringLiteral("app"))) && !session.last().value("quit").toBool())
    failure.what = QStringLiteral("the program did not end");
  Say(QStringLiteral("soak: %1").arg(session.Figures()));
  Say(QStringLiteral("soak: %1").arg(saves.Figures()));
  Say(QStringLiteral("soak: resident memory at the start %1, at the end %2").arg(MiB(startKiB), MiB(endKiB)));
  return !failure;
}

// The presses pass: a press that never ends, or a refused file that holds
// the window, misses the deadline and fails the run.
bool RunPresses(DriverProcess& driver, std::uint64_t seed, long presses, Failure& failure) {
  Conversation session(driver, failure, QRegularExpression());
  std::mt19937_64 random(seed);
  const auto below = [&random](std::uint64_t n) { return random() % n; };
  const QString fifo = QDir::temp().filePath(QStringLiteral("matematika-soak-fifo-%1").arg(seed));
  QFile::remove(fifo);
  if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) {
    failure.what = "cannot make the FIFO " + fifo;
    return false;
  }
  session.Do(Act("click", QStringLiteral("TFRMKUNCI"), QStringLiteral("Button2")));
  const struct {
    const char* command;
    const char* form;
  } screens[] = {{"LUASINTTERTENTU1", "TFORMLUAS"}, {"INTEGRALTERTENTU1", "TFORMTENTU"}};
  static const char* const formulas[] = {"x", "sin(x)*x^2+2*x-1", "1/(x-50)", "x*x-3", "cos(x)"};
  static const char* const moments[] = {"start", "dialog", "end"};
  QElapsedTimer clock;
  clock.start();
  for (long n = 1; n <= presses && !failure; ++n) {
    const auto& screen = screens[below(std::size(screens))];
    const QString form = QString::fromLatin1(screen.form);
    session.Do(Act("menu", QString::fromLatin1(screen.command)));
    session.Do(Act("set", form, QStringLiteral("EDX"), QString::number(below(20))));
    session.Do(Act("set", form, QStringLiteral("EDX1"), QString::number(20 + below(81))));
    session.Do(Act("set", form, QStringLiteral("EDFUNGSI"),
                   QString::fromLatin1(formulas[below(std::size(formulas))])));
    const std::uint64_t pick = below(10);
    if (pick < 2) {
      session.Do(Act("click", form, QStringLiteral("JALANKAN")));
    } else {
      const QJsonValue when = pick < 5 ? QJsonValue(QString::fromLatin1(moments[below(std::size(moments))]))
                                       : QJsonValue(int(below(150)));
      session.Do(Act("click", QJsonArray{form, QStringLiteral("JALANKAN"), QJsonObject{{"cancel", when}}}));
    }
    if (n % 100 == 0) {
      session.Do(Act("menu", QStringLiteral("DATATUNGGAL1")));
      session.Do(
          Act("openData", QStringLiteral("TDATATUNGGAL"), n % 200 == 0 ? fifo : QStringLiteral("/dev/zero")));
    }
    if (n % 1000 == 0) Say(QStringLiteral("presses: %1 after %2 s").arg(n).arg(clock.elapsed() / 1000));
  }
  QFile::remove(fifo);
  session.Do(Act("click", QStringLiteral("TFRMKUNCI"), QStringLiteral("Button1")));
  Say(QStringLiteral("presses: %1").arg(session.Figures()));
  return !failure;
}

int Main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription("Hostile input through matematika-script.");
  options.addHelpOption();
  options.addPositionalArgument("mode", "corpus, soak or presses");
  const QCommandLineOption driverOption("driver", "the matematika-script program", "path");
  const QCommandLineOption corpusOption("corpus", "the hostile texts (JSON lines)", "path");
  const QCommandLineOption seedOption("seed", "the soak's random seed", "number", "1");
  const QCommandLineOption actionsOption("actions", "the soak's number of random actions", "number", "20000");
  const QCommandLineOption pressesOption("presses", "the presses pass's number of presses", "number", "5000");
  const QCommandLineOption deadlineOption("deadline", "seconds an answer may take", "seconds", "20");
  const QCommandLineOption logOption("log", "where the driver's standard error goes", "path");
  const QCommandLineOption traceOption("trace", "where every action sent goes, one a line", "path");
  options.addOptions({driverOption, corpusOption, seedOption, actionsOption, pressesOption, deadlineOption,
                      logOption, traceOption});
  options.process(app);
  const QStringList mode = options.positionalArguments();
  if (mode.size() != 1 ||
      (mode[0] != QLatin1String("corpus") && mode[0] != QLatin1String("soak") &&
       mode[0] != QLatin1String("presses")) ||
      !options.isSet(driverOption) || !options.isSet(corpusOption)) {
    options.showHelp(2);
  }

  QString error;
  const std::vector<HostileKind> kinds = ReadHostileTexts(options.value(corpusOption), error);
  if (kinds.empty()) {
    Say("FAILED: " + (error.isEmpty() ? QStringLiteral("an empty corpus") : error));
    return 1;
  }
  const QString log = options.isSet(logOption) ? options.value(logOption)
                                               : QDir::temp().filePath("matematika-" + mode[0] + ".stderr");
  DriverProcess driver(options.value(driverOption), log, options.value(deadlineOption).toInt());
  Failure failure;
  if (options.isSet(traceOption) && !driver.TraceTo(options.value(traceOption)))
    failure.what = "cannot write " + options.value(traceOption);
  if (!failure && driver.Start(failure)) {
    if (mode[0] == QLatin1String("corpus")) {
      RunCorpus(driver, kinds, failure);
    } else if (mode[0] == QLatin1String("presses")) {
      RunPresses(driver, options.value(seedOption).toULongLong(), options.value(pressesOption).toLong(),
                 failure);
    } else {
      RunSoak(driver, kinds, options.value(seedOption).toULongLong(), options.value(actionsOption).toLong(),
              failure);
    }
  }
  if (!failure) driver.Finish(failure);
  if (failure) {
    Say(QStringLiteral("FAILED (%1): %2").arg(mode[0], failure.what));
    return 1;
  }
  Say(QStringLiteral("%1: passed; the driver's standard error is in %2").arg(mode[0], log));
  return 0;
}

}  // namespace
}  // namespace matematika::soak

int main(int argc, char** argv) { return matematika::soak::Main(argc, argv); }
