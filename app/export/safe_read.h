#pragma once

#include <QFile>
#include <QString>
#include <optional>

// The one way the program opens a file the user named for reading: only a
// regular file is opened. A FIFO, a device, a socket or a folder by that name
// is refused at once, with the reason the write path gives ("bukan berkas
// biasa"), and the open itself never waits: a FIFO without a writer would
// otherwise hold the interface thread for good.
namespace matematika {

struct ReadRefusal {
  bool notRegular = false;  // a FIFO, a device, a socket or a folder
  QString reason;           // in Indonesian where the cause is known, else the system's own text
};

// Opens `file` (its name set) read-only; why not when it cannot, none when
// it is open.
std::optional<ReadRefusal> OpenRegularFileForReading(QFile& file);

}  // namespace matematika
