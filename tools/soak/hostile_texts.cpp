/*
 * Reads the hostile-text corpus, one JSON object a line, into kinds grouped by name. Any
 * unreadable line or bad entry aborts the whole read with an empty list and a message naming the
 * line. Blank lines are skipped but still counted.
 */
#include "tools/soak/hostile_texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace matematika::soak {

namespace {

// "text" wins when both keys are present. Otherwise each [piece, times] pair is repeated and
// appended, e.g. ["ab", 3] gives "ababab".
bool TextOf(const QJsonObject& entry, QString& text) {
  if (entry.value("text").isString()) {
    text = entry.value("text").toString();
    return true;
  }
  if (!entry.value("parts").isArray()) return false;
  text.clear();
  for (const QJsonValue& part : entry.value("parts").toArray()) {
    const QJsonArray pair = part.toArray();
    // One malformed pair rejects the whole entry.
    if (pair.size() != 2 || !pair[0].isString() || !pair[1].isDouble()) return false;
    text += pair[0].toString().repeated(pair[1].toInt());
  }
  return true;
}

}  // namespace

std::vector<HostileKind> ReadHostileTexts(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = "cannot read " + path;
    return {};
  }
  std::vector<HostileKind> kinds;
  int number = 0;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    // Counted before the blank check, so messages give the line's number in the file.
    ++number;
    if (line.isEmpty()) continue;
    // Invalid JSON yields an empty object, which then fails the kind check below.
    const QJsonObject entry = QJsonDocument::fromJson(line).object();
    QString text;
    if (!entry.value("kind").isString() || !TextOf(entry, text)) {
      error = QStringLiteral("%1:%2: expected {\"kind\": K, \"text\": T or \"parts\": [[piece, times], ...]}")
                  .arg(path)
                  .arg(number);
      return {};
    }
    const QString kind = entry.value("kind").toString();
    // A linear search keeps kinds in order of first appearance and merges later lines of the same
    // kind.
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const HostileKind& k) { return k.name == kind; });
    if (it == kinds.end()) it = kinds.insert(kinds.end(), HostileKind{kind, {}});
    it->texts.push_back(text);
  }
  return kinds;
}

}  // namespace matematika::soak
