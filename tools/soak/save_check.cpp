/*
 * Keeps a temporary folder with an earlier file under each save and print target's name, plus a
 * directory and a FIFO under file-like names. Next chooses a target and builds the save or print
 * action, remembering the target, its format and whether it was odd. Check must follow the answer
 * to that action. It compares the folder's listing and the target's bytes with kept_, and when a
 * complete new file replaced the old one, that file becomes the next baseline.
 */
#include "tools/soak/save_check.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <iterator>

namespace matematika::soak {

namespace {

struct Target {
  const char* name;
  const char* format;
};
constexpr Target kSaves[] = {{"grafik.png", "png"}, {"grafik.svg", "svg"}, {"grafik.pdf", "pdf"}};
constexpr Target kPrint{"halaman.pdf", "pdf"};
// Targets that are no place for a file: each must be refused and stay.
constexpr const char* kOdd[] = {"tidak-ada/grafik.png", "folder.svg", "fifo.pdf"};

// Eight copies of one text line, which is a complete file in none of the formats.
const QByteArray kEarlier =
    QByteArray("an earlier file, kept until a whole new one replaces it\n").repeated(8);

// Whether `bytes` is a whole file of `format`: its start and its end.
bool Complete(const QByteArray& bytes, const QString& format) {
  // Trailing whitespace is allowed after the SVG and PDF end markers; a PNG must end exactly with
  // its IEND chunk.
  const QByteArray end = bytes.trimmed();
  if (format == QLatin1String("png"))
    return bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8));
  if (format == QLatin1String("svg")) return bytes.startsWith("<?xml") && end.endsWith("</svg>");
  // Any format other than png and svg is checked as PDF.
  return bytes.startsWith("%PDF-") && end.endsWith("%%EOF");
}

}  // namespace

SaveFolder::SaveFolder() {
  if (!folder_.isValid()) return;
  for (const Target& t : kSaves) kept_[QString::fromLatin1(t.name)] = kEarlier;
  kept_[QString::fromLatin1(kPrint.name)] = kEarlier;
  for (const auto& [name, bytes] : kept_) {
    QFile file(folder_.filePath(name));
    // A failed write of any earlier file removes the whole folder.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) folder_.remove();
  }
  // These two names get no entry in kept_; no earlier bytes are kept for them.
  QDir(folder_.path()).mkdir(QStringLiteral("folder.svg"));
  ::mkfifo(folder_.filePath(QStringLiteral("fifo.pdf")).toLocal8Bit().constData(), 0600);
}

QJsonObject SaveFolder::Next(const QString& form, bool print, size_t pick, bool odd) {
  odd_ = odd;
  if (odd) {
    // The format comes from the suffix, e.g. "tidak-ada/grafik.png" gives "png"; the folder
    // tidak-ada is never made.
    target_ = QString::fromLatin1(kOdd[pick % std::size(kOdd)]);
    format_ = QFileInfo(target_).suffix();
  } else {
    // A print always targets halaman.pdf; for a save, pick 4 gives 4 % 3 = 1, grafik.svg.
    const Target& t = print ? kPrint : kSaves[pick % std::size(kSaves)];
    target_ = QString::fromLatin1(t.name);
    format_ = QString::fromLatin1(t.format);
  }
  const QString path = folder_.filePath(target_);
  if (print) return {{"print", QJsonArray{form, path}}};
  return {{"save", QJsonArray{form, path, format_}}};
}

QByteArray SaveFolder::Read(const QString& name) const {
  QFile file(folder_.filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SaveFolder::Check(const QJsonObject& answer, Failure& failure) {
  ++saves_;
  const bool box = !answer.value("boxes").toArray().isEmpty();
  const bool refused = box || answer.contains("error");
  // System is included so the FIFO is listed; the default name order makes the listing comparable
  // with the fixed expected text.
  const QString shown =
      QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).join(u' ');
  const QString expected = QStringLiteral("fifo.pdf folder.svg grafik.pdf grafik.png grafik.svg halaman.pdf");
  const auto lose = [&](const QString& what) {
    ++lost_;
    failure.what = QStringLiteral("a file lost: %1 %2").arg(target_, what);
  };
  // Any extra entry, or any missing one, counts as a loss.
  if (shown != expected) return lose("left the folder holding " + shown);
  // An odd target must be refused, and the FIFO and the directory must both still be there.
  if (odd_) {
    struct stat status {};
    const bool fifoStays =
        ::lstat(folder_.filePath(QStringLiteral("fifo.pdf")).toLocal8Bit().constData(), &status) == 0 &&
        S_ISFIFO(status.st_mode);
    if (!box && !answer.contains("error")) return lose(QStringLiteral("was not refused with a box"));
    if (!fifoStays || !QFileInfo(folder_.filePath(QStringLiteral("folder.svg"))).isDir())
      return lose(QStringLiteral("replaced what was there"));
    ++refused_;
    return;
  }
  const QByteArray now = Read(target_);
  if (refused) {
    // A refused ordinary target must hold exactly its earlier bytes.
    if (now != kept_[target_]) return lose(QStringLiteral("changed although the save failed"));
    ++refused_;
    return;
  }
  if (!Complete(now, format_)) return lose(QStringLiteral("is no complete %1 file").arg(format_));
  // The accepted file becomes the baseline for the next action on this target.
  kept_[target_] = now;
  ++replaced_;
}

QString SaveFolder::Figures() const {
  return QStringLiteral(
             "%1 saves and prints checked: %2 replaced by a complete file, %3 refused or failed with the "
             "earlier file intact, %4 files lost")
      .arg(saves_)
      .arg(replaced_)
      .arg(refused_)
      .arg(lost_);
}

}  // namespace matematika::soak
