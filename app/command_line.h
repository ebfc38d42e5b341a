#pragma once

#include <optional>

// The program's command line: --help and --version answer without a window
// (and without a display); anything else but Qt's own platform options is an
// error. Read before the QApplication exists.
namespace matematika {

// Answers the command line on standard output or standard error. Returns the
// exit status when the program is to stop now (0 after --help or --version,
// 2 for an unknown option or an argument), or nothing when it is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace matematika
