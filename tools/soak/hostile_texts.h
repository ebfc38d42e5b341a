#pragma once

#include <QString>
#include <vector>

// The corpus of hostile texts (tools/soak/hostile_texts.jsonl): one JSON
// object a line, {"kind": K, "text": T} or, for long texts,
// {"kind": K, "parts": [[piece, times], ...]}.
namespace matematika::soak {

struct HostileKind {
  QString name;
  std::vector<QString> texts;
};

// The kinds in the order of their first appearance; an empty list and
// `error` set when the file cannot be read or a line is malformed.
std::vector<HostileKind> ReadHostileTexts(const QString& path, QString& error);

}  // namespace matematika::soak
