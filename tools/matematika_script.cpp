// matematika-script: drives the real program without a display. It reads one
// JSON action per line on standard input and writes one JSON answer per line
// on standard output, in order (see tools/driver/script.h).
#include <QJsonDocument>
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/driver/script.h"

int main() {
  using namespace matematika::testing;
  HeadlessApplication();
  Session session;
  ScriptRunner runner(session);
  std::string line;
  while (std::getline(std::cin, line)) {
    const QByteArray bytes = QByteArray::fromStdString(line).trimmed();
    if (bytes.isEmpty()) continue;
    const QByteArray answer = QJsonDocument(runner.Run(bytes)).toJson(QJsonDocument::Compact);
    std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  return 0;
}
