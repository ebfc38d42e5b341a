#include <QAccessible>
#include <QJsonArray>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>

#include "app/base/text_bridge.h"
#include "app/widgets/text_area.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/sample_sum.h"
#include "screens/statistics_form.h"
#include "tools/driver/export_actions.h"
#include "tools/driver/history_actions.h"
#include "tools/driver/practice_actions.h"
#include "tools/driver/script.h"

namespace matematika::testing {

namespace {

QString String(const QJsonValue& argument, const char* shape) {
  if (!argument.isString()) throw DriverError(std::string("expected ") + shape);
  return argument.toString();
}

Qt::Key KeyNamed(const QString& name) {
  if (name == QLatin1String("Enter")) return Qt::Key_Return;
  const QKeySequence sequence(name);
  if (name.isEmpty() || sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier) {
    throw DriverError("unknown key \"" + name.toStdString() + '"');
  }
  return sequence[0].key();
}

// The argument as an object whose members `keys` are all strings; otherwise
// throws DriverError `error`.
QJsonObject StringMembers(const QJsonValue& argument, std::initializer_list<const char*> keys,
                          const char* error) {
  const QJsonObject members = argument.toObject();
  for (const char* key : keys) {
    if (!members.value(QLatin1String(key)).isString()) throw DriverError(error);
  }
  return members;
}

const EvaluatorSettings& Preset(const QString& name) {
  static const std::map<QString, const EvaluatorSettings& (*)()> presets = {
      {"kalkulator", CalculatorSettings}, {"limit", LimitSettings},  {"luas", AreaSettings},
      {"singgung", TangentSettings},      {"grafik", GraphSettings},
  };
  const auto preset = presets.find(name);
  if (preset == presets.end()) throw DriverError("unknown preset \"" + name.toStdString() + '"');
  return preset->second();
}

QJsonObject MenuAction(Session& session, const QJsonValue& argument) {
  session.Menu(String(argument, "a menu command's item name"));
  return {};
}

QJsonObject TypeAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 3, "[form, control, text]");
  session.Type(a[0], a[1], a[2]);
  return {};
}

QJsonObject SetAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 3, "[form, control, text]");
  const QString held = session.Set(a[0], a[1], a[2]);
  // A paste that the field did not take whole says what the field holds.
  if (held != a[2]) return {{"text", held}};
  return {};
}

QJsonObject KeyAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 3, "[form, control, key]");
  session.Key(a[0], a[1], KeyNamed(a[2]));
  return {};
}

QJsonObject FocusAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 2, "[form, control]");
  session.Focus(a[0], a[1]);
  return {};
}

// A whole number of milliseconds, up to a day.
std::chrono::milliseconds Milliseconds(const QJsonValue& value) {
  const double ms = value.toDouble(-1);
  if (!value.isDouble() || !(ms >= 0 && ms <= 86'400'000) ||
      ms != static_cast<double>(static_cast<long long>(ms))) {
    throw DriverError("expected a whole number of milliseconds");
  }
  return std::chrono::milliseconds(static_cast<long long>(ms));
}

constexpr const char* kClickShape = R"([form, button] or [form, button, {"cancel": C}])";

// When the driver cancels the press a click starts: "start" (before the
// computation begins), "dialog" (by "BATAL" as soon as the progress dialog
// shows), "end" (the computation has ended, its outcome not yet applied), or
// a number of milliseconds after the press began.
PressCancel CancelOption(const QJsonValue& options) {
  const QJsonObject o = options.toObject();
  if (!options.isObject() || o.size() != 1 || !o.contains(QLatin1String("cancel"))) {
    throw DriverError(std::string("expected ") + kClickShape);
  }
  const QJsonValue when = o.value("cancel");
  if (when.isDouble()) return {.when = PressCancel::When::AfterTime, .after = Milliseconds(when)};
  static const std::map<QString, PressCancel::When> named = {{"start", PressCancel::When::AtStart},
                                                             {"dialog", PressCancel::When::AtDialog},
                                                             {"end", PressCancel::When::AtEnd}};
  const auto found = named.find(when.toString());
  if (!when.isString() || found == named.end()) {
    throw DriverError(R"(cancel is "start", "dialog", "end" or milliseconds)");
  }
  return {.when = found->second};
}

QJsonObject ClickAction(Session& session, const QJsonValue& argument) {
  const QJsonArray array = argument.toArray();
  const bool withOptions = argument.isArray() && array.size() == 3;
  const QStringList a = Strings(withOptions ? QJsonArray{array[0], array[1]} : argument, 2, kClickShape);
  session.Click(a[0], a[1], withOptions ? CancelOption(array[2]) : PressCancel{});
  // A press that ran in the background says whether its dialog showed and
  // whether it was cancelled.
  if (const auto& press = session.lastPress()) {
    return {{"press", QJsonObject{{"dialog", press->dialogShown}, {"cancelled", press->cancelled}}}};
  }
  return {};
}

// How long a press runs before its progress dialog shows, in milliseconds.
QJsonObject DelayAction(Session& session, const QJsonValue& argument) {
  session.presses().SetProgressDelay(Milliseconds(argument));
  return {};
}

QJsonObject CloseAction(Session& session, const QJsonValue& argument) {
  session.Close(String(argument, "a form"));
  return {};
}

QJsonObject DumpAction(Session& session, const QJsonValue& argument) {
  const QString what = String(argument, "a form or \"app\"");
  return what == QLatin1String("app") ? session.DumpApp() : session.DumpForm(what);
}

// What a screen reader says for each control of a form the keyboard
// reaches, in the form's Tab order: [name, accessible name, description].
QJsonObject NamesAction(Session& session, const QJsonValue& argument) {
  Form& form = session.form(String(argument, "a form"));
  QJsonArray names;
  QWidget* control = form.nextInFocusChain();
  for (int guard = 0; control && control != &form && guard < 10000;
       ++guard, control = control->nextInFocusChain()) {
    if (control->window() != &form || !(control->focusPolicy() & Qt::TabFocus)) continue;
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    names.append(QJsonArray{control->objectName(), spoken ? spoken->text(QAccessible::Name) : QString(),
                            spoken ? spoken->text(QAccessible::Description) : QString()});
  }
  return {{"names", names}};
}

// Every form by class in start-up order ("forms"), or every main-menu command
// by item name in menu order ("commands"): what a script may name.
QJsonObject ListAction(Session& session, const QJsonValue& argument) {
  const QString what = String(argument, R"("forms" or "commands")");
  QJsonArray names;
  if (what == QLatin1String("forms")) {
    for (const QString& name : session.shell().screenClasses()) names.append(name);
  } else if (what == QLatin1String("commands")) {
    const auto* bar = session.form(QStringLiteral("TPROGUT")).findChild<QMenuBar*>();
    for (const QAction* top : bar ? bar->actions() : QList<QAction*>{}) {
      if (!top->menu()) continue;
      for (const QAction* command : top->menu()->actions()) {
        if (!command->isSeparator() && !command->menu() && !command->objectName().isEmpty())
          names.append(command->objectName());
      }
    }
  } else {
    throw DriverError(R"(expected "forms" or "commands")");
  }
  return {{what, names}};
}

QJsonObject GrabAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 2, "[form, path]");
  session.Grab(a[0], a[1]);
  return {};
}

// F1 on a shown screen: the help opens at that screen's page.
QJsonObject HelpAction(Session& session, const QJsonValue& argument) {
  return {{"page", session.Help(String(argument, "a form"))}};
}

// F2 on a shown screen: the steps window opens at that screen's worked steps.
QJsonObject StepsAction(Session& session, const QJsonValue& argument) {
  return {{"steps", session.Steps(String(argument, "a form"))}};
}

// Sets the steps window's check box "tampilkan rincian" and returns the text
// the window then shows.
QJsonObject StepsDetailAction(Session& session, const QJsonValue& argument) {
  if (!argument.isBool()) throw DriverError("expected true or false");
  StepsWindow& window = session.shell().aids().steps();
  window.SetDetailShown(argument.toBool());
  return {{"steps", window.text()}};
}

// Which help page shows; the argument is not used.
QJsonObject HelpPageAction(Session& session, const QJsonValue&) { return session.DumpHelp(); }

// One evaluator run with a screen's settings; the x text goes in verbatim.
QJsonObject EvalAction(Session&, const QJsonValue& argument) {
  const QJsonObject run =
      StringMembers(argument, {"formula", "x", "angle", "preset"},
                    R"(expected {"formula": F, "x": X, "angle": "radian" or "derajat", "preset": P})");
  const QString angle = run.value("angle").toString();
  if (angle != QLatin1String("radian") && angle != QLatin1String("derajat")) {
    throw DriverError("unknown angle unit \"" + angle.toStdString() + '"');
  }
  const EvaluatorSettings& settings = Preset(run.value("preset").toString());
  try {
    const Evaluation e = EvaluateFormula(
        ToEngineText(run.value("formula").toString()), ToEngineText(run.value("x").toString()),
        angle == QLatin1String("derajat") ? AngleUnit::Degree : AngleUnit::Radian, settings);
    if (e.stopped) return {{"message", FromEngineText(e.message)}};
    return {{"result", FromEngineText(e.text)}};
  } catch (const ArithmeticFault& fault) {
    return {{"fault", QString::fromLatin1(fault.what())}};
  }
}

// One SampleSum of the area ("absolute") or integral ("signed") screens; the
// sum as "%.17g", which round-trips the double.
QJsonObject SumAction(Session&, const QJsonValue& argument) {
  const QJsonObject run =
      StringMembers(argument, {"lower", "upper", "formula", "mode"},
                    R"(expected {"lower": L, "upper": U, "formula": F, "mode": "absolute" or "signed"})");
  const QString mode = run.value("mode").toString();
  if (mode != QLatin1String("absolute") && mode != QLatin1String("signed")) {
    throw DriverError("unknown sum mode \"" + mode.toStdString() + '"');
  }
  try {
    const SampleSumOutcome outcome =
        SampleSum(ToEngineText(run.value("lower").toString()), ToEngineText(run.value("upper").toString()),
                  ToEngineText(run.value("formula").toString()),
                  mode == QLatin1String("absolute") ? SumMode::Absolute : SumMode::Signed);
    if (outcome.stopped) return {{"message", FromEngineText(outcome.message)}};
    return {{"sum", QString::asprintf("%.17g", outcome.sum)}};
  } catch (const ArithmeticFault& fault) {
    return {{"fault", QString::fromLatin1(fault.what())}};
  }
}

// [form, path] or [form, path, column]: "BUKA DATA…" on a statistics screen
// without its dialogs; a file with several columns of numbers takes the
// column named (by its header, or "KOLOM n"), else the first.
QJsonObject OpenDataAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 2, 3, "[form, path] or [form, path, column]");
  auto* form = dynamic_cast<StatisticsForm*>(&session.form(a[0]));
  if (!form) throw DriverError(a[0].toStdString() + " cannot open data");
  const QString column = a.size() == 3 ? a[2] : QString();
  SetColumnChooser([column](const QStringList& names) { return std::max<int>(0, names.indexOf(column)); });
  form->OpenDataFile(a[1]);
  SetColumnChooser(nullptr);
  Session::Settle();
  return {};
}

// [form, control, text] or [form, control, text, column]: cells copied from
// a spreadsheet pasted into a statistics screen's data field.
QJsonObject PasteCellsAction(Session& session, const QJsonValue& argument) {
  const QStringList a = Strings(argument, 3, 4, "[form, control, text] or [form, control, text, column]");
  auto* form = dynamic_cast<StatisticsForm*>(&session.form(a[0]));
  auto* area = form ? form->findChild<TextArea*>(a[1]) : nullptr;
  if (!area) throw DriverError(a[0].toStdString() + " has no data field " + a[1].toStdString());
  const QString column = a.size() == 4 ? a[3] : QString();
  SetColumnChooser([column](const QStringList& names) { return std::max<int>(0, names.indexOf(column)); });
  form->PasteCells(*area, a[2]);
  SetColumnChooser(nullptr);
  Session::Settle();
  return {};
}

}  // namespace

QStringList Strings(const QJsonValue& argument, qsizetype min, qsizetype max, const char* shape) {
  const QJsonArray array = argument.toArray();
  QStringList strings;
  for (const QJsonValue& v : array) {
    if (v.isString()) strings.append(v.toString());
  }
  if (!argument.isArray() || array.size() < min || array.size() > max || strings.size() != array.size()) {
    throw DriverError(std::string("expected ") + shape);
  }
  return strings;
}

const std::map<QString, ScriptAction>& ScriptActions() {
  static const std::map<QString, ScriptAction> actions = {
      {"menu", MenuAction},
      {"type", TypeAction},
      {"set", SetAction},
      {"key", KeyAction},
      {"focus", FocusAction},
      {"click", ClickAction},
      {"close", CloseAction},
      {"dump", DumpAction},
      {"grab", GrabAction},
      {"eval", EvalAction},
      {"sum", SumAction},
      {"help", HelpAction},
      {"helpPage", HelpPageAction},
      {"list", ListAction},
      {"delay", DelayAction},
      {"steps", StepsAction},
      {"copy", CopyAction},
      {"save", SaveAction},
      {"print", PrintAction},
      {"names", NamesAction},
      {"openData", OpenDataAction},
      {"pasteCells", PasteCellsAction},
      // The steps window's check box "tampilkan rincian", and "Salin langkah".
      {"rincian", StepsDetailAction},
      {"copySteps", CopyStepsAction},
      {"practiceStart", PracticeStartAction},
      {"practiceAnswer", PracticeAnswerAction},
      {"practiceNone", PracticeNoneAction},
      {"practiceSolution", PracticeSolutionAction},
      {"practiceOpen", PracticeOpenAction},
      {"practiceNext", PracticeNextAction},
      {"practiceFinish", PracticeFinishAction},
      {"practiceState", PracticeStateAction},
      {"practiceKey", PracticeKeyAction},
      {"historyOpen", HistoryOpenAction},
      {"historyState", HistoryStateAction},
      {"historyMistakes", HistoryMistakesAction},
      {"historySaveCsv", HistorySaveCsvAction},
      {"historyClear", HistoryClearAction},
  };
  return actions;
}

}  // namespace matematika::testing
