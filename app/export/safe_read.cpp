#include "app/export/safe_read.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <utility>

#include "app/export/safe_write.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace matematika {

namespace {

ReadRefusal NotRegular(bool folder) {
  return {true, folder ? QStringLiteral("itu sebuah folder") : QStringLiteral("bukan berkas biasa")};
}

ReadRefusal Failed(QString reason) { return {false, std::move(reason)}; }

}  // namespace

std::optional<ReadRefusal> OpenRegularFileForReading(QFile& file) {
  const QFileInfo info(file.fileName());
  if (info.exists() && !info.isFile()) return NotRegular(info.isDir());
#ifdef Q_OS_UNIX
  // Opened without waiting and checked on the open descriptor itself, so a
  // name swapped for a FIFO after the look above cannot block either.
  errno = 0;
  const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return Failed(FailureReason(error, QString::fromLocal8Bit(std::strerror(error))));
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return NotRegular(S_ISDIR(status.st_mode));
  }
  // Reads of a regular file never wait; the flag is dropped all the same.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Failed(file.errorString());
  }
  return std::nullopt;
#else
  if (!file.open(QIODevice::ReadOnly)) return Failed(file.errorString());
  return std::nullopt;
#endif
}

}  // namespace matematika
