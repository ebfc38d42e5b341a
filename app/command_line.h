#pragma once

#include <QString>
#include <optional>

// The program's command line: --help and --version answer without a window
// (and without a display); --data-dir chooses the folder of the practice
// history; anything else but Qt's own platform options is an error. Read
// before the QApplication exists.
namespace matematika {

// What the command line asks of a program that starts.
struct StartOptions {
  QString dataFolder;  // absolute; empty: the user's data folder
};

// Answers the command line on standard output or standard error. Returns the
// exit status when the program is to stop now (0 after --help or --version,
// 2 for an unknown option or an argument), or nothing when it is to start.
// `options`, when given, receives what the command line asks of the start.
std::optional<int> AnswerCommandLine(int argc, char** argv, StartOptions* options = nullptr);

}  // namespace matematika
