// Saving and printing onto a disk that fills up, a sync that fails, and
// targets that are no place for a file: whenever a box shows, the earlier
// file is as it was; whenever none shows, the new file is complete; never
// is anything left beside it.
#include "tests/support/write_fault.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <iostream>
#include <vector>

#include "app/export/export_commands.h"
#include "app/export/safe_write.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

const QByteArray kEarlier = QByteArray("the earlier file, which no failed save may touch\n").repeated(20);

// How many bytes a disk with room for fewer than `size` takes, in the saves
// through the windows: every count up to 32 and from size - 32, and 32
// counts evenly between (each such save draws the whole picture or page
// again; the write path alone is tried with every count).
std::vector<qsizetype> FreeSpaces(qsizetype size) {
  std::vector<qsizetype> spaces;
  for (qsizetype n = 0; n <= size; ++n) {
    if (n <= 32 || n >= size - 32 || n % std::max<qsizetype>(1, size / 32) == 0) spaces.push_back(n);
  }
  return spaces;
}

// Whether `bytes` is the complete file `whole` was: the same bytes, or for a
// PDF, which holds the time it was made and an id of its own, as long and
// ending as a PDF ends.
bool CompleteAs(const QByteArray& bytes, const QByteArray& whole) {
  if (bytes == whole) return true;
  return bytes.size() == whole.size() && bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

class WriteFault : public WindowTest {
 protected:
  void TearDown() override {
    WriteFaultDisarm();
    WindowTest::TearDown();
  }

  QString In(const QString& name) const { return folder.filePath(name); }
  QStringList Files() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
  }
  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // The graph screen with a curve, and its export commands.
  ExportCommands& Graph() {
    Open("SKALASATUSATUAN1");
    session.Set(kGraph, "EDFUNGSI", "sin(x)");
    Press(kGraph, "JALANKAN");
    return *ExportCommands::Of(session.form(kGraph));
  }

  static constexpr const char* kGraph = "TSATUAN";
  QTemporaryDir folder;
};

struct Export {
  const char* name;
  const char* headline;
  std::function<void(ExportCommands&, const QString&)> run;
};

const Export kExports[] = {
    {"grafik.png", "GAMBAR TIDAK DAPAT DISIMPAN !!!",
     [](ExportCommands& c, const QString& p) { c.SavePictureTo(p, PictureFormat::Png); }},
    {"grafik.svg", "GAMBAR TIDAK DAPAT DISIMPAN !!!",
     [](ExportCommands& c, const QString& p) { c.SavePictureTo(p, PictureFormat::Svg); }},
    {"grafik.pdf", "GAMBAR TIDAK DAPAT DISIMPAN !!!",
     [](ExportCommands& c, const QString& p) { c.SavePictureTo(p, PictureFormat::Pdf); }},
    {"halaman.pdf", "HALAMAN TIDAK DAPAT DICETAK KE FILE !!!",
     [](ExportCommands& c, const QString& p) { c.PrintToPdf(p); }},
};

// Every export onto a disk with room for 0, 1, 2, ... bytes up to the whole
// file, over an earlier file: a box naming the file and "disk penuh" and the
// earlier file intact while the file does not fit, the complete file and no
// box once it does. Then the same bytes through the write path alone, for
// every count of free bytes, and a sync that fails.
TEST_F(WriteFault, AFullDiskNeverCostsTheEarlierFile) {
  ExportCommands& graph = Graph();
  long long saves = 0;
  QStringList sizes;
  for (const Export& e : kExports) {
    const QString target = In(QString::fromLatin1(e.name));
    e.run(graph, In("whole"));
    ASSERT_THAT(Boxes(), ::testing::IsEmpty()) << e.name;
    const QByteArray whole = Read(In("whole"));
    ASSERT_GT(whole.size(), 0);
    sizes << QStringLiteral("%1 %2 bytes").arg(QString::fromLatin1(e.name)).arg(whole.size());
    QFile::remove(In("whole"));
    const QString expectedBox = QString::fromLatin1(e.headline) + u'\r' + QDir::toNativeSeparators(target) +
                                QStringLiteral("\rdisk penuh");

    for (const qsizetype space : FreeSpaces(whole.size())) {
      Put(target, kEarlier);
      WriteFaultArm(folder.path().toLocal8Bit().constData(), space, 0);
      e.run(graph, target);
      WriteFaultDisarm();
      ++saves;
      const std::vector<Box> boxes = Boxes();
      if (space < whole.size()) {
        ASSERT_EQ(boxes, std::vector<Box>{MessageBox(expectedBox)})
            << e.name << " with " << space << " bytes free";
        ASSERT_EQ(Read(target), kEarlier) << e.name << " with " << space << " bytes free";
      } else {
        ASSERT_THAT(boxes, ::testing::IsEmpty()) << e.name;
        ASSERT_TRUE(CompleteAs(Read(target), whole)) << e.name;
      }
      ASSERT_EQ(Files(), QStringList{QString::fromLatin1(e.name)})
          << e.name << " with " << space << " bytes free";
    }

    // Anything left beside the target would still be there at the end.
    Put(target, kEarlier);
    for (qsizetype space = 0; space <= whole.size(); ++space) {
      WriteFaultArm(folder.path().toLocal8Bit().constData(), space, 0);
      const auto failure = WriteWholeFile(target, whole);
      WriteFaultDisarm();
      ++saves;
      ASSERT_EQ(failure.has_value(), space < whole.size()) << e.name << " with " << space << " bytes free";
      ASSERT_EQ(Read(target), failure ? kEarlier : whole) << e.name << " with " << space << " bytes free";
    }
    ASSERT_EQ(Files(), QStringList{QString::fromLatin1(e.name)}) << e.name;

    Put(target, kEarlier);
    WriteFaultArm(folder.path().toLocal8Bit().constData(), 1 << 30, 1);
    e.run(graph, target);
    WriteFaultDisarm();
    ++saves;
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << e.name;
    EXPECT_TRUE(boxes[0].text.startsWith(QString::fromLatin1(e.headline) + u'\r')) << e.name;
    EXPECT_EQ(Read(target), kEarlier) << e.name;
    EXPECT_EQ(Files(), QStringList{QString::fromLatin1(e.name)}) << e.name;
    QFile::remove(target);
  }
  std::cout << "[ figures  ] " << sizes.join(", ").toStdString() << "; " << saves << " saves, "
            << WriteFaultInjected() << " failures injected, 0 files lost\n";
}

// A device, a FIFO, a folder and a link to a FIFO are no files to replace,
// nor is a name the file system cannot hold: each is refused with a box
// before anything is written. A missing folder is named as such.
TEST_F(WriteFault, OddTargetsAreRefusedAndLeftAsTheyWere) {
  ExportCommands& graph = Graph();
  ASSERT_EQ(mkfifo(In("fifo.png").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(In("fifo.png"), In("link.svg")));
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pdf"));
  struct Case {
    QString name;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"fifo.png", "bukan berkas biasa"},
      {"link.svg", "bukan berkas biasa"},
      {"folder.pdf", "sudah ada folder dengan nama itu"},
      {QStringLiteral("grafik") + QChar(0xD800) + QStringLiteral(".png"),
       "nama berkas memuat huruf yang tidak dapat disimpan"},
      {"tidak-ada/grafik.png", "folder tidak ada"},
  };
  // Only the super-user makes device nodes: a second /dev/full, here.
  if (mknod(In("full.pdf").toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
    cases.push_back({"full.pdf", "bukan berkas biasa"});
  }
  const QStringList before = Files();
  for (const Case& c : cases) {
    const QString target = In(c.name);
    for (const Export& e : kExports) {
      e.run(graph, target);
      const QString expected = QString::fromLatin1(e.headline) + u'\r' + QDir::toNativeSeparators(target) +
                               u'\r' + QString::fromUtf8(c.reason);
      EXPECT_EQ(Boxes(), std::vector<Box>{MessageBox(expected)})
          << e.name << " onto " << c.name.toStdString();
    }
  }
  EXPECT_EQ(Files(), before);
  struct stat status {};
  ASSERT_EQ(lstat(In("fifo.png").toLocal8Bit().constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  if (before.contains("full.pdf")) {
    ASSERT_EQ(lstat(In("full.pdf").toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
  }
}

// A reason the program does not know keeps the system's own words; a
// folder without write permission is named as such (not as the super-user,
// who may write anywhere).
TEST_F(WriteFault, ReasonsAreNamedInIndonesian) {
  EXPECT_EQ(FailureReason(EIO, "Input/output error"), "Input/output error");
  EXPECT_EQ(FailureReason(EROFS, "Read-only file system"), "tidak ada izin menulis");
  if (geteuid() == 0) GTEST_SKIP() << "the super-user may write into any folder";
  ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
  ASSERT_TRUE(QFile::setPermissions(In("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const auto failure = WriteWholeFile(In("locked/grafik.png"), QByteArray("x"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->reason, "tidak ada izin menulis");
}

}  // namespace
}  // namespace matematika::testing
