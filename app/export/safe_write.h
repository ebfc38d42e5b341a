#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// The one way the program writes a file the user named: the whole content is
// made first, in memory, then written beside the target and renamed into it
// only when every step said it went well (every byte written, the size on
// disk what was meant, the data synced, the rename done). On any failure the
// earlier file stays as it was and nothing is left beside it.
//
// Only a regular file, or a name that does not exist yet, is written: a
// device, a FIFO, a socket or a folder by that name is refused, as is a name
// the file system cannot hold (one that does not survive its encoding), both
// before anything is written.
namespace matematika {

struct WriteFailure {
  QString path;    // the file as it was named
  QString reason;  // in Indonesian where the cause is known, else the system's own text
};

// Writes `bytes` to `path` as above.
std::optional<WriteFailure> WriteWholeFile(const QString& path, const QByteArray& bytes);

// Makes the content with `write` (which returns its reason when it fails),
// then writes it to `path` as above. A writer that fails writes nothing.
using ContentWriter = std::function<std::optional<QString>(QIODevice& out)>;
std::optional<WriteFailure> WriteWholeFile(const QString& path, const ContentWriter& write);

// The reason for a failure with the system's error number `error`: the three
// common ones in Indonesian ("folder tidak ada", "tidak ada izin menulis",
// "disk penuh"), any other as `systemText`.
QString FailureReason(int error, const QString& systemText);

// A failure's box text: the headline, the file and the reason, one a line.
QString FailureBoxText(const QString& headline, const WriteFailure& failure);

}  // namespace matematika
