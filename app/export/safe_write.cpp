#include "app/export/safe_write.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace matematika {

namespace {

const char* const kNotWhole = "berkas tidak tertulis utuh";

WriteFailure Failed(const QString& path, int error, const QString& systemText) {
  return {path, FailureReason(error, systemText)};
}

WriteFailure Refused(const QString& path, const char* reason) { return {path, QString::fromUtf8(reason)}; }

// A name that the file system can hold is the same after its encoding and
// back; a lone surrogate or a NUL is not (and a NUL would cut the name short).
bool Encodable(const QString& path) {
  return !path.isEmpty() && !path.contains(QChar(0)) && QFile::decodeName(QFile::encodeName(path)) == path;
}

// The error number of the call that just failed, or where the failing layer
// kept none, the one its state shows.
int ErrorOf(int saved, const QString& path) {
  if (saved != 0) return saved;
  const QFileInfo target(path);
  if (target.exists() && !target.isWritable()) return EACCES;
  return 0;
}

// Sends the written data to the disk and reports whether it arrived; the
// save file itself syncs but does not say when it failed.
bool Synced(QSaveFile& file) {
#ifdef Q_OS_UNIX
  return ::fsync(file.handle()) == 0;
#else
  return file.flush();
#endif
}

}  // namespace

QString FailureReason(int error, const QString& systemText) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("folder tidak ada");
    case EACCES:
    case EPERM:
    case EROFS:
      return QStringLiteral("tidak ada izin menulis");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return QStringLiteral("disk penuh");
    default:
      return systemText;
  }
}

QString FailureBoxText(const QString& headline, const WriteFailure& failure) {
  return headline + u'\r' + QDir::toNativeSeparators(failure.path) + u'\r' + failure.reason;
}

std::optional<WriteFailure> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  if (!Encodable(path)) return Refused(path, "nama berkas memuat huruf yang tidak dapat disimpan");
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) {
    return Refused(path, target.isDir() ? "sudah ada folder dengan nama itu" : "bukan berkas biasa");
  }
  if (!QFileInfo(target.absolutePath()).isDir()) return Failed(path, ENOENT, QString());

  QSaveFile file(path);
  // Unbuffered: each write reaches the system at once, so its error number
  // is the one read right after it.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return Failed(path, ErrorOf(errno, path), file.errorString());
  }
  errno = 0;
  const qint64 written = file.write(bytes);
  int error = errno;
  if (written != bytes.size()) {
    const QString text = file.errorString();
    file.cancelWriting();
    return Failed(path, ErrorOf(error, path), text.isEmpty() ? QString::fromUtf8(kNotWhole) : text);
  }
  errno = 0;
  const bool synced = Synced(file);
  error = errno;
  if (!synced || file.size() != bytes.size()) {
    file.cancelWriting();
    return Failed(path, error, QString::fromUtf8(synced ? kNotWhole : "data tidak sampai ke disk"));
  }
  errno = 0;
  if (!file.commit()) return Failed(path, ErrorOf(errno, path), file.errorString());
  // Renamed into place: it must be what was written.
  if (QFileInfo(path).size() != bytes.size()) return Refused(path, kNotWhole);
  return std::nullopt;
}

std::optional<WriteFailure> WriteWholeFile(const QString& path, const ContentWriter& write) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (const auto reason = write(buffer)) return WriteFailure{path, *reason};
  buffer.close();
  return WriteWholeFile(path, bytes);
}

}  // namespace matematika
