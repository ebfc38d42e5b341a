// matematika-script: drives the real program without a display. It reads one
// JSON action per line on standard input and writes one JSON answer per line
// on standard output, in order (see tools/driver/script.h).
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "tools/driver/script.h"

namespace {

using matematika::testing::ScriptActions;

// What each action takes and does, for --help; the actions themselves are
// the driver's table.
struct ActionUse {
  // The argument's shape as the help prints it, in JSON notation.
  const char* argument;
  // What the action does, in one line of help.
  const char* effect;
};

// The table is built once, on the first call, and is kept keyed by action name so that HelpText
// can look each action up.
const std::map<QString, ActionUse>& ActionHelp() {
  static const std::map<QString, ActionUse> help = {
      {"menu", {"\"KALKUL\"", "a main-menu command, by item name"}},
      {"type", {"[form, control, text]", "types the text key by key into the control"}},
      {"set", {"[form, control, text]", "replaces the control's text, as a paste; says what it holds"}},
      {"key", {"[form, control, key]", "presses Enter or Tab in the control"}},
      {"focus", {"[form, control]", "gives the control the focus"}},
      {"click", {"[form, button(, {cancel})]", "clicks the button; waits for a long press, or cancels it"}},
      {"delay", {"milliseconds", "how long a press runs before its progress dialog shows"}},
      {"close", {"form", "the form's close box"}},
      {"dump", {"form or \"app\"", "a form's state, or the visible screens front to back"}},
      {"grab", {"[form, path]", "saves a PNG picture of the form (or of \"PETUNJUK\" or \"LANGKAH\")"}},
      {"list", {"\"forms\" or \"commands\"", "every form, or every main-menu command by item name"}},
      {"eval", {"{formula, x, angle, preset}", "one evaluator run with a screen's settings"}},
      {"sum", {"{lower, upper, formula, mode}", "one sum of the area or integral screens"}},
      {"help", {"form", "presses F1 on the shown form: the help opens at its page"}},
      {"helpPage", {"null", "which help page shows, and whether the help is open"}},
      {"steps", {"form", "presses F2 on the shown form: the text of its worked steps"}},
      {"copy",
       {"form or [form, \"GAMBAR\"]", "copies all results (answers the text) or the picture (its size)"}},
      {"save", {"[form, path] or [form, path, format]", "saves the picture as png, svg or pdf"}},
      {"print",
       {"[form, path(, {\"langkah\": B})]", "prints the screen into a PDF file, with or without the steps"}},
      {"rincian", {"true or false", "the steps window's \"tampilkan rincian\"; answers the steps shown"}},
      {"copySteps", {"form", "\"Salin langkah\": answers the steps copied"}},
      {"names", {"form", "what a screen reader says for each control, in Tab order"}},
      {"openData", {"[form, path] or [form, path, column]", "opens a data file on a statistics screen"}},
      {"pasteCells",
       {"[form, control, text] or [form, control, text, column]",
        "pastes spreadsheet cells into a data field"}},
      {"practiceStart",
       {"{topics, level, count(, name, class)} or {code}",
        "opens SOAL LATIHAN and starts a round: topics 1-11, level MUDAH/SEDANG/SULIT, count 5/10/20"}},
      {"practiceAnswer", {"[answer texts]", "types one answer per field and presses PERIKSA"}},
      {"practiceNone", {"null", "presses TIDAK ADA (no real root, no unique solution)"}},
      {"practiceSolution",
       {"null or problem number", "PEMBAHASAN of the problem in front, or of the k-th problem of the round"}},
      {"practiceOpen",
       {"null", "BUKA DI LAYAR: fills the matching screen and presses it; answers its class"}},
      {"practiceNext", {"null", "BERIKUTNYA: the next problem; after the last one the round ends"}},
      {"practiceFinish", {"null, true or false", "SELESAI; mid-round true or false answers its question"}},
      {"practiceState", {"null", "the practice window: problem, score, marks, result list and records"}},
      {"practiceKey", {"code", "KUNCI JAWABAN of the code: every problem with its answers and solution"}},
      {"historyOpen", {"null", "opens \"RIWAYAT LATIHAN\": answers its figures, tables and weeks"}},
      {"historyState",
       {"null, k, [k, j] or {\"chart\": r}",
        "the history's figures; opens round k, answer j, or chart row r"}},
      {"historyMistakes", {"null", "\"ULANGI YANG SALAH\": answers the practice window's round"}},
      {"historySaveCsv", {"path", "\"SIMPAN CSV…\" into the path"}},
      {"historyClear", {"null, true or false", "\"HAPUS RIWAYAT\"; false answers its question \"TIDAK\""}},
  };
  return help;
}

// Qt's option help comes first, then one line per action in ScriptActions, so an action is listed
// even when it has no entry here.
QString HelpText(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  // Qt puts a placeholder where it does not take the program's name from the arguments; it is
  // replaced with the tool's name.
  text.replace(QStringLiteral("<executable_name>"), QStringLiteral("matematika-script"));
  text += QStringLiteral("\nActions (one JSON object per line, {\"action\": argument}):\n");
  for (const auto& [name, action] : ScriptActions()) {
    const auto use = ActionHelp().find(name);
    // An action without help text is listed by name alone.
    if (use == ActionHelp().end()) {
      text += QStringLiteral("  %1\n").arg(name);
    } else {
      // Negative field widths left-align, so the names pad to 8 characters and the arguments to
      // 30, and the effects line up in one column.
      text += QStringLiteral("  %1 %2 %3\n")
                  .arg(name, -8)
                  .arg(QString::fromUtf8(use->second.argument), -30)
                  .arg(QString::fromUtf8(use->second.effect));
    }
  }
  return text;
}

void Print(FILE* stream, const QString& text) {
  // Converts the text to the local 8-bit encoding of the console, so that the help shows as the
  // terminal expects.
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// --help answers and ends; anything else on the command line is an error
// (status 2). Returns the exit status, or -1 to run the script.
int AnswerCommandLine(int argc, char** argv) {
  // Every argument, the program name included, goes to the parser, which skips the first as the
  // executable.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Starts the whole program without a display, reads one JSON action per line on standard\n"
      "input and answers each with one JSON line on standard output. Message boxes are\n"
      "recorded in each answer's \"boxes\" and answered with OK."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this usage and the actions, and exit."));
  parser.addOption(help);
  // A failed parse, such as an unknown option, and any positional argument both end with status 2.
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    // An empty error text means the parse succeeded, so a positional argument caused the failure
    // and the list has at least one entry.
    const QString error =
        parser.errorText().isEmpty()
            ? QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first())
            : parser.errorText();
    // The error and the full help go to standard error, so standard output carries nothing on a
    // failure.
    Print(stderr, QStringLiteral("matematika-script: %1\n").arg(error) + HelpText(parser));
    return 2;
  }
  if (parser.isSet(help)) {
    Print(stdout, HelpText(parser));
    return 0;
  }
  // A negative value tells main that no answer was given and the script should run.
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace matematika::testing;
  // Statuses 0 and 2 end the program before any window or application exists.
  if (const int status = AnswerCommandLine(argc, argv); status >= 0) return status;
  // The application is created before the Session, which needs it; the Session would otherwise
  // create it itself.
  HeadlessApplication();
  Session session;
  ScriptRunner runner(session);
  std::string line;
  while (std::getline(std::cin, line)) {
    // Surrounding white space is dropped, and a blank line is skipped without an answer, so the
    // answers pair with the non-blank lines only.
    const QByteArray bytes = QByteArray::fromStdString(line).trimmed();
    if (bytes.isEmpty()) continue;
    // Compact JSON keeps each answer on a single line, and the newline after it ends the answer.
    const QByteArray answer = QJsonDocument(runner.Run(bytes)).toJson(QJsonDocument::Compact);
    std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
    std::fputc('\n', stdout);
    // Each answer is flushed at once, so a program reading through a pipe gets it before it sends
    // the next line.
    std::fflush(stdout);
  }
  // The loop ends at end of input; the session then closes the program as its destructor runs.
  return 0;
}
