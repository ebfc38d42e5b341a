// The two statistics screens driven as a user drives them: the menu command,
// typing or pasting data, Enter and OK, then the result fields, the table, the
// picture and the boxes; BATAL, SELESAI, and a decimal-comma regional setting.
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <set>

#include "app/aids/help_window.h"
#include "app/base/text_bridge.h"
#include "app/export/screen_report.h"
#include "app/press/background_press.h"
#include "app/widgets/result_table.h"
#include "app/widgets/text_area.h"
#include "engine/data_text.h"
#include "engine/single_data.h"
#include "plot/chart.h"
#include "plot/raster.h"
#include "screens/FDATATUNGGAL.h"
#include "screens/FDISTRIBUSI.h"
#include "screens/statistics_form.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

// A result field's text: right-justified in 14 characters.
std::string Result(const std::string& pointText) {
  const std::string shown = Shown(pointText);
  return std::string(14 - shown.size(), ' ') + shown;
}

constexpr const char* kScores = "31 40 2\n41 50 3\n51 60 5\n61 70 14\n71 80 24\n81 90 20\n91 100 12";

class StatisticsWindow : public WindowTest {
 protected:
  StatisticsWindow()
      : WindowTest({EntryOf<TDATATUNGGAL>("DATATUNGGAL1"), EntryOf<TDISTRIBUSI>("DISTRIBUSIFREKUENSI1")}) {}

  std::string Area(const QString& name) {
    return form().findChild<TextArea*>(name)->toPlainText().toStdString();
  }

  TableRows Rows() {
    const auto* table = form().findChild<ResultTable*>("TABEL");
    TableRows rows;
    for (int r = 0; r < table->rowCount(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < table->columns().size(); ++c)
        rows.back().push_back(table->cell(r, c).toStdString());
    }
    return rows;
  }

  bool Checked(const char* radio) { return form().findChild<QRadioButton*>(radio)->isChecked(); }

  // The picture the chart routines draw for the same data.
  template <class Draw>
  static Pixels Expected(Draw draw) {
    plot::Raster raster(kChartWidth, kChartHeight);
    const Separators separators = UserSeparators();
    draw(raster, [&](Real v, int decimals) { return CellText(v, decimals, separators); });
    const auto black = raster.BlackPixels();
    return {black.begin(), black.end()};
  }
};

TEST_F(StatisticsWindow, SingleDataFromTheMenuToSelesai) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  EXPECT_EQ(Visible().front(), "TDATATUNGGAL");
  EXPECT_EQ(form().windowTitle(), "DATA  TUNGGAL");
  EXPECT_EQ(ButtonCaption("TDATATUNGGAL", "BTOK"), "OK");
  EXPECT_EQ(ButtonCaption("TDATATUNGGAL", "BTBATAL"), "BATAL");
  EXPECT_EQ(ButtonCaption("TDATATUNGGAL", "BTSELESAI"), "SELESAI");
  EXPECT_EQ(Focused(), "EDDATA");
  EXPECT_TRUE(Black("TDATATUNGGAL").empty());

  // Enter in the data field moves on to OK, and Enter there presses it.
  Type("EDDATA", "6 7 8; 5 9, 7 4\r");
  EXPECT_EQ(Focused(), "BTOK");
  session.Key("TDATATUNGGAL", "BTOK", Qt::Key_Return);
  EXPECT_EQ(Text("EDN"), Result("7"));
  EXPECT_EQ(Text("EDRATA"), Result("6.5714"));
  EXPECT_EQ(Text("EDMEDIAN"), Result("7.0000"));
  EXPECT_EQ(Text("EDMODUS"), "7");
  EXPECT_EQ(Text("EDQ1"), Result("5.0000"));
  EXPECT_EQ(Text("EDQ3"), Result("8.0000"));
  EXPECT_EQ(Text("EDSB"), Result("1.5908"));
  EXPECT_EQ(Text("EDSBS"), Result("1.7182"));
  EXPECT_EQ(Area("EDURUT"), "4 5 6 7 7 8 9");
  ASSERT_EQ(Rows().size(), 6u);
  EXPECT_EQ(Rows()[3], (std::vector<std::string>{"7", "2", "5", Shown("28.57")}));
  const SingleDataStats stats = DescribeSingleData({6, 7, 8, 5, 9, 7, 4});
  EXPECT_EQ(Black("TDATATUNGGAL"), Expected([&](plot::Canvas& c, const plot::LabelText& label) {
              plot::DrawFrequencyChart(c, stats.Chart(), 0, label);
            }));
  // The driver reports the multi-line fields and the table.
  const QJsonObject dump = Dump("TDATATUNGGAL");
  EXPECT_EQ(dump["fields"]["EDURUT"]["text"].toString(), "4 5 6 7 7 8 9");
  EXPECT_EQ(dump["tables"]["TABEL"]["rows"].toArray().size(), 6);
  EXPECT_EQ(dump["tables"]["TABEL"]["columns"].toArray().first().toString(), "NILAI");

  // SELESAI hides the screen; the menu shows it again as it was.
  Click("BTSELESAI");
  EXPECT_FALSE(form().isVisible());
  Open("DATATUNGGAL1");
  EXPECT_EQ(Text("EDRATA"), Result("6.5714"));
  EXPECT_EQ(Rows().size(), 6u);

  // BATAL: back to the start state.
  Click("BTBATAL");
  EXPECT_EQ(Area("EDDATA"), "");
  EXPECT_EQ(Area("EDURUT"), "");
  for (const char* name : kSingleDataFields) {
    if (std::string(name) != "EDURUT") {
      EXPECT_EQ(Text(name), "") << name;
    }
  }
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Black("TDATATUNGGAL").empty());
}

TEST_F(StatisticsWindow, SingleDataMessages) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  Set("EDDATA", "2 4 4 5");
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  const Pixels before = Black("TDATATUNGGAL");

  EXPECT_FALSE(before.empty());

  // A value that is not a number: named with its position; the data stay,
  // the old results go, and the copied results pair nothing old with it.
  Set("EDDATA", "1 2 3 4 5 6 tujuh 8");
  EXPECT_EQ(Press("TDATATUNGGAL", "BTOK"),
            std::vector<Box>{MessageBox("DATA KE-7 ( tujuh ) BUKAN BILANGAN  !!!")});
  EXPECT_EQ(Area("EDDATA"), "1 2 3 4 5 6 tujuh 8");
  EXPECT_EQ(Text("EDRATA"), "");
  EXPECT_EQ(Area("EDURUT"), "");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Black("TDATATUNGGAL").empty());
  const QString copied = ReportText(GatherReport(form()));
  EXPECT_FALSE(copied.contains(QStringLiteral("3.7500"))) << copied.toStdString();

  Set("EDDATA", "   ");
  EXPECT_EQ(Press("TDATATUNGGAL", "BTOK"), std::vector<Box>{MessageBox(kNoDataMessage)});

  // One value: what is defined is shown, the spread is empty, and a box says why.
  Set("EDDATA", "5");
  EXPECT_EQ(Press("TDATATUNGGAL", "BTOK"), std::vector<Box>{MessageBox(kSpreadNeedsTwoMessage)});
  EXPECT_EQ(Text("EDRATA"), Result("5.0000"));
  EXPECT_EQ(Text("EDSB"), "");
  EXPECT_EQ(Rows().size(), 1u);
}

// A hundred thousand pasted values, as a column of numbers with two decimals.
TEST_F(StatisticsWindow, SingleDataOfAHundredThousandValues) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  QString data;
  for (int i = 0; i < 100000; ++i) data += QString::number(i % 1000) + QStringLiteral(".25\n");
  Set("EDDATA", data);
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  EXPECT_EQ(Text("EDN"),
            Result(FromEngineText(FormatDisplay("%1.0n", 100000, UserSeparators())).toStdString()));
  EXPECT_EQ(Text("EDRATA"), Result("499.7500"));
  EXPECT_EQ(Text("EDMODUS"), kNoMode);
  EXPECT_EQ(Rows().size(), 1000u);
  EXPECT_FALSE(Black("TDATATUNGGAL").empty());
}

TEST_F(StatisticsWindow, DistributionOfTypedClassesWithHistogramAndOgives) {
  OpenScreen("TDISTRIBUSI", "DISTRIBUSIFREKUENSI1");
  EXPECT_EQ(form().windowTitle(), "DISTRIBUSI  FREKUENSI");
  EXPECT_TRUE(Checked("RBDATA"));

  // Enter starts a new class line; typing there chooses the typed classes.
  Type("EDKELAS", QString::fromLatin1(kScores).replace('\n', '\r'));
  EXPECT_EQ(Area("EDKELAS"), kScores);
  EXPECT_TRUE(Checked("RBKELAS"));
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTOK").empty());
  EXPECT_EQ(Text("EDN"), Result("80"));
  EXPECT_EQ(Text("EDK"), Result("7"));
  EXPECT_EQ(Text("EDRATA"), Result("75.8750"));
  EXPECT_EQ(Text("EDMEDIAN"), Result("77.1667"));
  EXPECT_EQ(Text("EDMODUS"), Shown("77.6429"));
  ASSERT_EQ(Rows().size(), 8u);
  EXPECT_EQ(Rows()[0], (std::vector<std::string>{"31", "40", Shown("30.5"), Shown("40.5"), Shown("35.5"), "2",
                                                 "2", "80", Shown("2.50")}));
  const FrequencyTable table = BuildClassTable(ReadClassText(kScores, ".")).table;
  const Pixels histogram =
      Expected([&](plot::Canvas& c, const plot::LabelText& label) { plot::DrawHistogram(c, table, label); });
  EXPECT_EQ(Black("TDISTRIBUSI"), histogram);

  EXPECT_TRUE(Press("TDISTRIBUSI", "BTOGIVE").empty());
  EXPECT_EQ(Black("TDISTRIBUSI"), Expected([&](plot::Canvas& c, const plot::LabelText& label) {
              plot::DrawOgives(c, table, label);
            }));
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTHISTOGRAM").empty());
  EXPECT_EQ(Black("TDISTRIBUSI"), histogram);
}

TEST_F(StatisticsWindow, DistributionOfRawDataThenABadClassThenBatal) {
  OpenScreen("TDISTRIBUSI", "DISTRIBUSIFREKUENSI1");
  Set("EDKELAS", "1 2 3");
  Set("EDDATA", "20 25 31 33 38 42 45 45 47 51 53 55 56 58 61 64 67 72 75 79");
  EXPECT_TRUE(Checked("RBDATA"));
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTOK").empty());
  EXPECT_EQ(Text("EDSTURGES"), Result("5.2934"));
  EXPECT_EQ(Text("EDK"), Result("6"));
  EXPECT_EQ(Text("EDPANJANG"), Result("10"));
  EXPECT_EQ(Text("EDMEDIAN"), Result("51.5000"));

  // Classes that overlap: the message names them; the results go.
  Set("EDKELAS", "31 40 2\n40 50 3");
  EXPECT_TRUE(Checked("RBKELAS"));
  EXPECT_EQ(Press("TDISTRIBUSI", "BTOK"),
            std::vector<Box>{MessageBox("KELAS KE-2 BERTUMPANG TINDIH DENGAN KELAS KE-1  !!!")});
  EXPECT_EQ(Text("EDK"), "");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Black("TDISTRIBUSI").empty());

  Click("BTBATAL");
  EXPECT_TRUE(Checked("RBDATA"));
  EXPECT_EQ(Area("EDDATA"), "");
  EXPECT_EQ(Area("EDKELAS"), "");
  for (const char* name : kGroupedDataFields) EXPECT_EQ(Text(name), "") << name;
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Black("TDISTRIBUSI").empty());

  Click("BTSELESAI");
  EXPECT_FALSE(form().isVisible());
}

// A file opened by "BUKA DATA…": a CSV with a header and two columns takes
// the column named; a decimal-comma file reads as typed; each bad file names
// itself and its line, and the field keeps what it had.
TEST_F(StatisticsWindow, DataFromFilesAndFromASpreadsheet) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  const QString folder = QDir::tempPath() + QStringLiteral("/statistik-") + QString::number(getpid());
  QDir().mkpath(folder);
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile file(folder + u'/' + QString::fromLatin1(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
  };
  auto& screen = dynamic_cast<StatisticsForm&>(form());
  SetColumnChooser([](const QStringList& names) { return static_cast<int>(names.indexOf("berat")); });
  screen.OpenDataFile(write("kelas.csv", "nama,tinggi,berat\nAni,150,45.5\nBudi,160,50\n"));
  SetColumnChooser(nullptr);
  EXPECT_TRUE(session.TakeBoxes().empty());
  EXPECT_EQ(Area("EDDATA"), "45.5\n50");  // a decimal point stays, as the data field reads it
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  EXPECT_EQ(Text("EDRATA"), Result("47.7500"));

  SetColumnChooser([](const QStringList&) { return 0; });
  screen.OpenDataFile(write("koma.csv", "nilai;bobot\n7,5;1\n8,25;2\n"));
  SetColumnChooser(nullptr);
  EXPECT_EQ(Area("EDDATA"), Shown("7.5") + "\n" + Shown("8.25"));

  const std::string kept = Area("EDDATA");
  const struct {
    const char* name;
    QByteArray bytes;
    const char* message;
  } bad[] = {
      {"gambar.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10),
       "BERKAS gambar.png: BUKAN BERKAS TEKS (ADA KARAKTER BINER)  !!!"},
      {"kosong.csv", "", "BERKAS kosong.csv KOSONG  !!!"},
      {"nama.csv", "nama\nAni\nBudi\n", "BERKAS nama.csv: KOLOM nama TIDAK BERISI BILANGAN  !!!"},
      {"rusak.csv", "nilai\n1\n2\nx\n", "BERKAS rusak.csv BARIS 4: ( x ) BUKAN BILANGAN  !!!"},
  };
  for (const auto& b : bad) {
    screen.OpenDataFile(write(b.name, b.bytes));
    EXPECT_EQ(session.TakeBoxes(), std::vector<Box>{MessageBox(b.message)}) << b.name;
    EXPECT_EQ(Area("EDDATA"), kept) << b.name;
  }
  // Two gigabytes are refused from the file's size, before it is read.
  {
    QFile huge(folder + QStringLiteral("/besar.csv"));
    huge.open(QIODevice::WriteOnly);
    huge.resize(2LL * 1024 * 1024 * 1024);
  }
  screen.OpenDataFile(folder + QStringLiteral("/besar.csv"));
  EXPECT_EQ(session.TakeBoxes(),
            std::vector<Box>{MessageBox("BERKAS besar.csv TERLALU BESAR (PALING BESAR 256 MB)  !!!")});
  EXPECT_EQ(Area("EDDATA"), kept);
  QDir(folder).removeRecursively();

  // Cells copied from a spreadsheet: a header and two columns.
  SetColumnChooser([](const QStringList& names) { return static_cast<int>(names.indexOf("nilai")); });
  screen.PasteCells(*form().findChild<TextArea*>("EDDATA"), QStringLiteral("no\tnilai\n1\t60\n2\t80\n"));
  SetColumnChooser(nullptr);
  EXPECT_EQ(Area("EDDATA"), "60\n80");
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  EXPECT_EQ(Text("EDRATA"), Result("70.0000"));
}

// The picture buttons switch the picture like HISTOGRAM and OGIVE do.
TEST_F(StatisticsWindow, PicturesSwitch) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  Set("EDDATA", "1 2 3 4 5 6 7 8 30 100");
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  const Pixels bars = Black("TDATATUNGGAL");
  std::set<Pixels> seen{bars};
  for (const char* button : {"BTKOTAK", "BTBATANGDAUN", "BTLINGKARAN"}) {
    EXPECT_TRUE(Press("TDATATUNGGAL", button).empty()) << button;
    EXPECT_FALSE(Black("TDATATUNGGAL").empty()) << button;
    EXPECT_TRUE(seen.insert(Black("TDATATUNGGAL")).second) << button;
  }
  EXPECT_EQ(Text("EDPENCILAN"), "30; 100 (ekstrem)");
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTBATANG").empty());
  EXPECT_EQ(Black("TDATATUNGGAL"), bars);

  OpenScreen("TDISTRIBUSI", "DISTRIBUSIFREKUENSI1");
  Set("EDKELAS", "150-154 4\n155 – 159 7\n160 164 9");
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTOK").empty());
  EXPECT_EQ(Text("EDN"), Result("20"));
  const Pixels histogram = Black("TDISTRIBUSI");
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTLINGKARAN").empty());
  EXPECT_NE(Black("TDISTRIBUSI"), histogram);
  EXPECT_FALSE(Black("TDISTRIBUSI").empty());
}

// A long press cancelled by "BATAL": nothing is applied. (Two hundred
// thousand values: laying out a million in the data field takes a minute.)
TEST_F(StatisticsWindow, CancellingALongPress) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  Set("EDDATA", "1 2 3");
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  std::string text;
  for (int i = 0; i < 200'000; ++i) text += std::to_string(i % 977) + '\n';
  form().findChild<TextArea*>("EDDATA")->setPlainText(QString::fromStdString(text));
  session.Click("TDATATUNGGAL", "BTOK", {.when = PressCancel::When::AtStart});
  ASSERT_TRUE(session.lastPress());
  EXPECT_TRUE(session.lastPress()->cancelled);
  EXPECT_EQ(Text("EDRATA"), Result("2.0000"));
}

// A data text too large to lay out shows its first lines and a summary; the
// computation, the copied results and BATAL see the whole text, and typing or
// pasting replaces it. A long line of values wraps at blanks, never inside a
// number.
TEST_F(StatisticsWindow, ALargeDataTextShowsASummary) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  auto* data = form().findChild<TextArea*>("EDDATA");
  const QString row = QStringLiteral("12.5 ").repeated(1000);
  EXPECT_EQ(session.Set("TDATATUNGGAL", "EDDATA", row), row);
  EXPECT_FALSE(data->holdsLargeText());
  EXPECT_EQ(data->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

  QString large;
  for (int i = 1; i <= 60'000; ++i) large += QString::number(i % 7) + QStringLiteral(".25\n");
  large += QStringLiteral("9");
  session.Set("TDATATUNGGAL", "EDDATA", large);
  ASSERT_TRUE(data->holdsLargeText());
  EXPECT_EQ(data->text(), large);
  EXPECT_EQ(data->toPlainText().toStdString(),
            "1.25\n2.25\n3.25\n… seluruhnya " +
                FromEngineText(FormatDisplay("%1.0n", 60'001, UserSeparators())).toStdString() + " baris (" +
                FromEngineText(FormatDisplay("%1.0n", static_cast<Real>(large.size()), UserSeparators()))
                    .toStdString() +
                " karakter), terlalu panjang untuk ditampilkan");
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  EXPECT_EQ(Text("EDN"),
            Result(FromEngineText(FormatDisplay("%1.0n", 60'001, UserSeparators())).toStdString()));
  EXPECT_TRUE(form().findChild<TextArea*>("EDURUT")->holdsLargeText());
  EXPECT_TRUE(ReportText(GatherReport(form())).contains(large));

  // A key typed into the summary starts a new text; so does a paste.
  data->setFocus();
  QTest::keyClicks(data, QStringLiteral("4 5"));
  EXPECT_FALSE(data->holdsLargeText());
  EXPECT_EQ(data->text(), "4 5");
  data->setText(large);
  EXPECT_EQ(session.Set("TDATATUNGGAL", "EDDATA", "6 7"), "6 7");
  EXPECT_FALSE(data->holdsLargeText());
  data->setText(large);
  Click("BTBATAL");
  EXPECT_EQ(data->text(), "");
  EXPECT_FALSE(data->holdsLargeText());
}

// A file of a million values opens and computes through the window; one
// value more is refused as soon as it is counted; a cancelled opening keeps
// the field as it was.
TEST_F(StatisticsWindow, AMillionValuesFromAFile) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  const QString folder = QDir::tempPath() + QStringLiteral("/juta-") + QString::number(getpid());
  QDir().mkpath(folder);
  const auto write = [&](const char* name, std::size_t count) {
    std::string text = "nilai\n";
    for (std::size_t i = 0; i < count; ++i) text += std::to_string(i % 100) + "\n";
    QFile file(folder + u'/' + QString::fromLatin1(name));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.fileName();
  };
  auto& screen = dynamic_cast<StatisticsForm&>(form());
  auto* data = form().findChild<TextArea*>("EDDATA");
  screen.OpenDataFile(write("juta.csv", kMaxDataValues));
  EXPECT_TRUE(session.TakeBoxes().empty());
  ASSERT_TRUE(data->holdsLargeText());
  EXPECT_TRUE(Press("TDATATUNGGAL", "BTOK").empty());
  EXPECT_EQ(Text("EDN"),
            Result(FromEngineText(FormatDisplay("%1.0n", 1'000'000, UserSeparators())).toStdString()));
  EXPECT_EQ(Text("EDRATA"), Result("49.5000"));
  EXPECT_EQ(Rows().size(), 100u);

  const QString million = data->text();
  screen.OpenDataFile(write("lebih.csv", kMaxDataValues + 1));
  EXPECT_EQ(session.TakeBoxes(),
            std::vector<Box>{MessageBox(std::string("BERKAS lebih.csv: ") + kTooManyValuesMessage)});
  EXPECT_EQ(data->text(), million);

  Set("EDDATA", "1 2 3");
  session.presses().Arm({.when = PressCancel::When::AtStart});
  screen.OpenDataFile(folder + QStringLiteral("/juta.csv"));
  session.presses().Disarm();
  EXPECT_TRUE(session.TakeBoxes().empty());
  EXPECT_EQ(data->text(), "1 2 3");
  QDir(folder).removeRecursively();
}

// Spreadsheet cells pasted into an empty TABEL KELAS keep every cell of a
// class, and a class table without a header keeps its first class.
TEST_F(StatisticsWindow, ClassTablesFromCellsAndFiles) {
  OpenScreen("TDISTRIBUSI", "DISTRIBUSIFREKUENSI1");
  auto& screen = dynamic_cast<StatisticsForm&>(form());
  screen.PasteCells(*form().findChild<TextArea*>("EDKELAS"),
                    QStringLiteral("150\t154\t4\n155\t159\t8\n160\t164\t14\n"));
  EXPECT_TRUE(session.TakeBoxes().empty());
  EXPECT_EQ(Area("EDKELAS"), "150 154 4\n155 159 8\n160 164 14");
  EXPECT_TRUE(Checked("RBKELAS"));
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTOK").empty());
  EXPECT_EQ(Text("EDN"), Result("26"));

  const QString path =
      QDir::tempPath() + QStringLiteral("/kelas-") + QString::number(getpid()) + QStringLiteral(".txt");
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("150-154 4\n155-159 8\n160-164 14\n");
  }
  Set("EDKELAS", "1 2 3");
  screen.OpenDataFile(path);
  QFile::remove(path);
  EXPECT_TRUE(session.TakeBoxes().empty());
  EXPECT_EQ(Area("EDKELAS"), "150-154 4\n155-159 8\n160-164 14");
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTOK").empty());
  EXPECT_EQ(Text("EDN"), Result("26"));
}

// Files of 50 MB that cannot be data are refused within two seconds, the
// field unchanged: one line of values, and one number of 50 MB.
TEST_F(StatisticsWindow, FiftyMegabyteLinesAreRefusedAtOnce) {
  const QString folder = QDir::tempPath() + QStringLiteral("/baris-") + QString::number(getpid());
  QDir().mkpath(folder);
  const auto write = [&](const char* name, const std::string& text) {
    QFile file(folder + u'/' + QString::fromLatin1(name));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.fileName();
  };
  std::string values;
  while (values.size() < (50u << 20)) values += "12345,";
  const QString line = write("baris.csv", values);
  const QString number = write("angka.txt", std::string(50u << 20, '7'));
  for (const auto& [screenName, command] :
       {std::pair{"TDATATUNGGAL", "DATATUNGGAL1"}, std::pair{"TDISTRIBUSI", "DISTRIBUSIFREKUENSI1"}}) {
    OpenScreen(QString::fromLatin1(screenName), QString::fromLatin1(command));
    Set("EDDATA", "1 2 3");
    auto& screen = dynamic_cast<StatisticsForm&>(form());
    for (const auto& [path, message] :
         {std::pair{line, "BERKAS baris.csv: BARIS 1 TERLALU PANJANG (PALING BANYAK 32 MB)  !!!"},
          std::pair{number, "BERKAS angka.txt: BARIS 1 TERLALU PANJANG (PALING BANYAK 32 MB)  !!!"}}) {
      QElapsedTimer timer;
      timer.start();
      screen.OpenDataFile(path);
      EXPECT_LT(timer.elapsed(), 2000) << screenName << " " << message;
      EXPECT_EQ(session.TakeBoxes(), std::vector<Box>{MessageBox(message)}) << screenName;
      EXPECT_EQ(Area("EDDATA"), "1 2 3") << screenName;
    }
  }
  QDir(folder).removeRecursively();
}

// BATAL on a press of a million values ends it within 300 ms, whichever
// stage it is in (reading, sorting, the texts, the table). The machine may be
// busy with other work: each moment gets three tries, one of which must end
// in time; a stage that cannot be cancelled fails all three.
TEST_F(StatisticsWindow, BatalEndsAMillionValuePressQuickly) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  QString million;
  for (int i = 0; i < 1'000'000; ++i) million += QString::number(i % 9973) + u'\n';
  form().findChild<TextArea*>("EDDATA")->setText(million);
  for (const int after : {50, 250, 450, 650}) {
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3 && fastest >= after + 300; ++attempt) {
      QElapsedTimer timer;
      timer.start();
      session.Click("TDATATUNGGAL", "BTOK",
                    {.when = PressCancel::When::AfterTime, .after = std::chrono::milliseconds(after)});
      ASSERT_TRUE(session.lastPress());
      if (!session.lastPress()->cancelled) break;  // the press ended first
      fastest = std::min(fastest, timer.elapsed());
    }
    if (fastest != std::numeric_limits<qint64>::max())
      EXPECT_LT(fastest, after + 300) << "cancelled after " << after << " ms";
  }
}

// The JUMLAH row adds up the classes: it has no class number.
TEST_F(StatisticsWindow, TheTotalRowIsNotNumbered) {
  OpenScreen("TDISTRIBUSI", "DISTRIBUSIFREKUENSI1");
  Set("EDKELAS", kScores);
  EXPECT_TRUE(Press("TDISTRIBUSI", "BTOK").empty());
  const auto* model = form().findChild<ResultTable*>("TABEL")->model();
  ASSERT_EQ(model->rowCount(), 8);
  EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), "1");
  EXPECT_EQ(model->headerData(6, Qt::Vertical).toString(), "7");
  EXPECT_EQ(model->headerData(7, Qt::Vertical).toString(), "");
  EXPECT_EQ(Rows()[7][0], "JUMLAH");
}

// Each screen's help page names it, so F1 finds the page.
TEST(StatisticsHelp, EachScreenHasItsPage) {
  HeadlessApplication();
  EXPECT_EQ(HelpPageFor("TDATATUNGGAL"), "data-tunggal.html");
  EXPECT_EQ(HelpPageFor("TDISTRIBUSI"), "distribusi-frekuensi.html");
}

// Runs in a process of its own (the regional setting is read once per
// process): exits with 0 when the texts are those of a decimal comma.
[[noreturn]] void ComputeUnderDecimalComma() {
  setenv("LC_ALL", "id_ID.UTF-8", 1);
  Session session({EntryOf<TDATATUNGGAL>("DATATUNGGAL1", true)});
  session.Set("TDATATUNGGAL", "EDDATA", "1,5; 2,5\n3, 1000");
  session.Click("TDATATUNGGAL", "BTOK");
  Form& form = session.form("TDATATUNGGAL");
  const std::vector<std::string> texts{form.field("EDJUMLAH")->text().toStdString(),
                                       form.field("EDRATA")->text().toStdString(),
                                       form.findChild<TextArea*>("EDURUT")->toPlainText().toStdString()};
  for (const std::string& text : texts) std::cerr << '[' << text << "] ";
  const std::vector<std::string> expected{"       1.007,0", "      251,7500", "1,5 2,5 3,0 1000,0"};
  std::_Exit(texts == expected && session.TakeBoxes().empty() ? 0 : 1);
}

// Runs in a process of its own under an Indonesian regional setting: exits
// with 0 when "1.500" is flagged in the hint line and a value of
// Arabic-Indic digits is quoted as typed.
[[noreturn]] void FlagPointThousands() {
  setenv("LC_ALL", "id_ID.UTF-8", 1);
  Session session({EntryOf<TDATATUNGGAL>("DATATUNGGAL1", true)});
  session.Set("TDATATUNGGAL", "EDDATA", "1.500 2.500 7");
  session.Click("TDATATUNGGAL", "BTOK");
  const auto* hint = session.form("TDATATUNGGAL").findChild<QLabel*>("LBPETUNJUK");
  const QString flagged = hint->text();
  std::cerr << '[' << flagged.toStdString() << "] ";
  const bool hinted =
      flagged.endsWith(QStringLiteral("\nPerhatian: 1.500 dibaca sebagai 1,5; 2.500 dibaca sebagai 2,5 "
                                      "(titik dibaca sebagai tanda desimal, bukan pemisah ribuan)."));
  session.Set("TDATATUNGGAL", "EDDATA", QStringLiteral("3 \u0661\u0662"));
  session.Click("TDATATUNGGAL", "BTOK");
  const bool quoted =
      session.TakeBoxes() == std::vector<Box>{MessageBox("DATA KE-2 ( \u0661\u0662 ) BUKAN BILANGAN  !!!")};
  const bool cleared = !hint->text().contains(QStringLiteral("Perhatian"));
  std::_Exit(hinted && quoted && cleared ? 0 : 1);
}

TEST(StatisticsRegionalSettings, PointThousandsFlaggedAndDigitsQuotedAsTyped) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FlagPointThousands(), ::testing::ExitedWithCode(0), "");
}

// With a decimal comma, "1,5" is one value and ", " separates values.
TEST(StatisticsRegionalSettings, DecimalComma) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ComputeUnderDecimalComma(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace matematika::testing
