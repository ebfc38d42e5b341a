#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

namespace matematika {

namespace {

// Qt's own options that QApplication takes off the command line itself: a
// session manager restores the program with -session, and users may choose a
// platform or style. They are accepted here and left for Qt.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name :
       {"platform", "platformtheme", "plugin", "session", "style", "stylesheet", "display"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  QCommandLineOption reverse(QStringLiteral("reverse"));
  reverse.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(reverse);
}

QString Usage(const QCommandLineParser& parser) {
  // Without an application object Qt writes a placeholder for the program's name.
  QString text = parser.helpText();
  text.replace(QStringLiteral("<executable_name>"), QStringLiteral("matematika"));
  return text;
}

void Print(FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, StartOptions* options) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A mathematics tutor for secondary-school pupils: calculators for functions, limits,\n"
                     "areas and integrals, tangents, graphs, conic sections, matrices and equations."));
  // "-platform" is one option, as Qt reads it, not the letters p, l, a, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this usage and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the program's name and version and exit."));
  const QCommandLineOption dataDir(
      QStringLiteral("data-dir"),
      QStringLiteral("Keep the practice history in DIR instead of the user's data folder."),
      QStringLiteral("DIR"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(dataDir);
  AddQtOptions(parser);

  if (!parser.parse(arguments)) {
    Print(stderr, QStringLiteral("matematika: %1\n").arg(parser.errorText()));
    Print(stderr, Usage(parser));
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    Print(
        stderr,
        QStringLiteral("matematika: unexpected argument '%1'.\n").arg(parser.positionalArguments().first()));
    Print(stderr, Usage(parser));
    return 2;
  }
  if (parser.isSet(help)) {
    Print(stdout, Usage(parser));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("matematika %1\n").arg(QStringLiteral(MATEMATIKA_VERSION)));
    return 0;
  }
  if (parser.isSet(dataDir)) {
    const QString folder = parser.value(dataDir);
    if (folder.isEmpty()) {
      Print(stderr, QStringLiteral("matematika: --data-dir needs a folder.\n"));
      Print(stderr, Usage(parser));
      return 2;
    }
    if (options) options->dataFolder = QDir(folder).absolutePath();
  }
  return std::nullopt;
}

}  // namespace matematika
