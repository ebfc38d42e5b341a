#include "engine/data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/data_text.h"

namespace matematika {
namespace {

std::string FileText(const std::string& name) {
  std::ifstream in(std::string(MATEMATIKA_DATA_FILES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Locale {
  const char* name;
  const char* decimal;
  const char* thousands;
};
constexpr Locale kLocales[] = {{"C", ".", ","}, {"id_ID", ",", "."}};

// The corpus of files teachers have, read as "BUKA DATA…" reads them, in the
// C and the Indonesian locale: each gives the same values (read back through
// the data field or the table of classes) or the same message in both.
TEST(ReadDelimitedData, CorpusOfFilesInBothLocales) {
  struct Case {
    const char* file;
    bool classes;
    int column;          // chosen among several columns of numbers, or -1
    const char* values;  // the values (or classes, one a line) as the C locale types them
    const char* message;
  } cases[] = {
      {"nilai_koma.csv", false, -1, "7.5 8 6.25", ""},
      {"nilai_berkutip.csv", false, -1, "7.5 8", ""},  // quoted decimal comma, quoted name with a comma
      {"nilai_titik_koma.csv", false, -1, "7.5 8.25", ""},
      {"dua_kolom.csv", false, 1, "45.5 51", ""},  // a byte-order mark, the column chosen
      {"tab.txt", false, 0, "1 3", ""},
      {"spasi.txt", false, -1, "12 15 17 18 20", ""},  // the data field's own form
      {"berkutip.csv", false, -1, "1 2 3.5", ""},
      {"satu_baris.csv", false, -1,
       "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 "
       "37 38 "
       "39 40",
       ""},
      {"koma_desimal.txt", false, -1, "1.5 2.25", ""},  // a comma between digits is a decimal comma
      {"koma_spasi.csv", false, -1, "1 2 3 4 5", ""},   // rows of unequal length: a list
      {"ribuan.csv", false, -1, "1.5 2", ""},
      {"kelas_tanpa_judul.txt", true, -1, "150 154 4\n155 159 8\n160 164 14",
       ""},  // no class taken for a header
      {"kelas_pisah.txt", true, -1, "150 154 4\n155 159 8\n160 164 14", ""},
      {"kelas_sel.tsv", true, -1, "150 154 4\n155 159 8\n160 164 14", ""},
      {"kelas_judul.csv", true, -1, "150 154 4\n155 159 7", ""},
      {"kelas_desimal.csv", true, -1, "150.5 154.5 4\n154.6 158.6 7", ""},
      {"bukan_bilangan.csv", false, -1, "", "BERKAS bukan_bilangan.csv BARIS 3: ( x ) BUKAN BILANGAN  !!!"},
      {"salah_di_baris.txt", false, -1, "",
       "BERKAS salah_di_baris.txt BARIS 1: ( 1.2.3 ) BUKAN BILANGAN  !!!"},
      {"luar_jangkauan.csv", false, -1, "",
       "BERKAS luar_jangkauan.csv BARIS 2: ( 1e5000 ) DI LUAR JANGKAUAN  !!!"},
      {"angka_panjang.txt", false, -1, "",
       "BERKAS angka_panjang.txt BARIS 1: ( 99999999999999999999... ) TERLALU PANJANG (PALING BANYAK 1000 "
       "KARAKTER)  !!!"},
      {"judul_panjang.txt", false, -1, "",
       "BERKAS judul_panjang.txt: KOLOM nama_siswa_kelas_sepuluh_nama_siswa_kela… TIDAK BERISI BILANGAN  "
       "!!!"},
      {"biner.dat", false, -1, "", "BERKAS biner.dat: BUKAN BERKAS TEKS (ADA KARAKTER BINER)  !!!"},
      {"kosong.txt", false, -1, "", "BERKAS kosong.txt: BERKAS KOSONG  !!!"},
  };
  for (const Locale& locale : kLocales) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.file) + " in " + locale.name);
      const std::string source = std::string("BERKAS ") + c.file;
      const DelimitedData read = ReadDelimitedData(FileText(c.file), c.classes, locale.decimal, source);
      ColumnData data;
      if (read.data) {
        EXPECT_EQ(c.column, -1);
        data = *read.data;
      } else {
        ASSERT_GE(c.column, 0);
        ASSERT_LT(static_cast<std::size_t>(c.column), read.numeric.size());
        data = ColumnValues(read.table, read.numeric[static_cast<std::size_t>(c.column)], locale.decimal,
                            source);
      }
      EXPECT_EQ(data.message, c.message);
      if (*c.message) continue;
      if (c.classes) {
        const ClassText got = ReadClassText(data.text, locale.decimal);
        const ClassText want = ReadClassText(c.values, ".");
        ASSERT_EQ(got.message, "") << data.text;
        ASSERT_EQ(got.classes.size(), want.classes.size());
        for (std::size_t k = 0; k < want.classes.size(); ++k) {
          EXPECT_EQ(got.classes[k].lower, want.classes[k].lower);
          EXPECT_EQ(got.classes[k].upper, want.classes[k].upper);
          EXPECT_EQ(got.classes[k].frequency, want.classes[k].frequency);
        }
      } else {
        const DataText got = ReadDataText(data.text, locale.decimal, locale.thousands);
        ASSERT_EQ(got.message, "") << data.text;
        EXPECT_EQ(got.Values(), ReadDataText(c.values, ".").Values());
      }
    }
  }
}

// "1.500" from a file is named as typing it is, where "." separates thousands.
TEST(ReadDelimitedData, PointThousandsNamedWhereverTheValueCameFrom) {
  for (const Locale& locale : kLocales) {
    const DelimitedData read =
        ReadDelimitedData(FileText("ribuan.csv"), false, locale.decimal, "BERKAS r.csv");
    ASSERT_TRUE(read.data);
    const DataText data = ReadDataText(read.data->text, locale.decimal, locale.thousands);
    EXPECT_EQ(data.pointThousandsCount, std::string(locale.thousands) == "." ? 1u : 0u) << locale.name;
  }
}

// Separators, header rows, quoting and decimal marks as spreadsheets write them.
TEST(ReadDelimitedText, ColumnsOfSpreadsheetFiles) {
  struct Case {
    const char* text;
    const char* decimalSeparator;
    std::size_t column;
    const char* header;
    const char* values;
  } cases[] = {
      {"nama,nilai\nAni,70\nBudi,85.5\n", ".", 1, "nilai", "70\n85.5"},
      {"nama,nilai\nAni,70\nBudi,85.5\n", ",", 1, "nilai", "70\n85.5"},  // the point kept for the field
      {"nama;nilai\r\nAni;7,5\r\n\"Budi; B\";8\r\n", ".", 1, "nilai",
       "7.5\n8"},  // decimal comma, quoted cell
      {"nama;nilai\nAni;7,5\n", ",", 1, "nilai", "7,5"},
      {"x\ty\n1\t2\n3\t4", ".", 0, "x", "1\n3"},  // cells pasted from a spreadsheet
      {"\xEF\xBB\xBF"
       "5\n6\n\n7",
       ".", 0, "KOLOM 1", "5\n6\n7"},                   // a byte-order mark, no header
      {"1,5\n2,25\n", ",", 0, "KOLOM 1", "1,5\n2,25"},  // one column with a decimal comma
  };
  for (const auto& c : cases) {
    const DelimitedText table = ReadDelimitedText(c.text);
    ASSERT_EQ(table.message, "") << c.text;
    EXPECT_EQ(table.header.at(c.column), c.header) << c.text;
    const ColumnData data = ColumnValues(table, c.column, c.decimalSeparator, "BERKAS a.csv");
    EXPECT_EQ(data.message, "") << c.text;
    EXPECT_EQ(data.text, c.values) << c.text;
  }
}

TEST(ReadDelimitedText, BadFilesNameTheLine) {
  EXPECT_EQ(ReadDelimitedText(std::string("1\n\0\x01", 4)).message, "BUKAN BERKAS TEKS (ADA KARAKTER BINER)");
  EXPECT_EQ(ReadDelimitedText("\xFF\xFE").message, "BUKAN BERKAS TEKS (ADA KARAKTER BINER)");
  EXPECT_EQ(ReadDelimitedText("\n \n").message, "BERKAS KOSONG");
  const DelimitedText names = ReadDelimitedText("nama,nilai\nAni,70\nBudi,x\n");
  EXPECT_EQ(ColumnValues(names, 0, ".", "BERKAS n.csv").message,
            "BERKAS n.csv: KOLOM nama TIDAK BERISI BILANGAN  !!!");
  EXPECT_EQ(ColumnValues(names, 1, ".", "BERKAS n.csv").message,
            "BERKAS n.csv BARIS 3: ( x ) BUKAN BILANGAN  !!!");
}

// A line too long to be data is refused before its cells are made: a file of
// one number of 40 MB, or one line of 40 MB of values.
TEST(ReadDelimitedText, RefusesAnOverlongLineAtOnce) {
  const std::string number(40u << 20, '7');
  EXPECT_EQ(ReadDelimitedText("nilai\n" + number + "\n").message,
            "BARIS 2 TERLALU PANJANG (PALING BANYAK 32 MB)");
  std::string values;
  while (values.size() < (40u << 20)) values += "12345,";
  const DelimitedData read = ReadDelimitedData(values, false, ",", "BERKAS b.csv");
  ASSERT_TRUE(read.data);
  EXPECT_EQ(read.data->message, "BERKAS b.csv: BARIS 1 TERLALU PANJANG (PALING BANYAK 32 MB)  !!!");
}

TEST(ReadDelimitedText, RowsOfAClassTable) {
  const DelimitedText table = ReadDelimitedText("kelas;f\n150-154;4\n155-159;7\n");
  EXPECT_EQ(RowsAsLines(table, ".", "BERKAS k.csv").text, "150-154 4\n155-159 7");
}

// A column of more than a million values is refused as the data field
// refuses them, naming the file; a cancelled reading keeps nothing.
TEST(ReadDelimitedText, AMillionValuesAtMostAndCancelling) {
  std::string text = "nilai\n";
  for (std::size_t i = 0; i < kMaxDataValues; ++i) text += "7\n";
  const DelimitedText table = ReadDelimitedText(text);
  const ColumnData million = ColumnValues(table, 0, ".", "BERKAS nilai.csv");
  EXPECT_EQ(million.message, "");
  EXPECT_EQ(million.text.size(), 2 * kMaxDataValues - 1);
  text += "8\n";
  const ColumnData tooMany = ColumnValues(ReadDelimitedText(text), 0, ".", "BERKAS nilai.csv");
  EXPECT_EQ(tooMany.message, std::string("BERKAS nilai.csv: ") + kTooManyValuesMessage);
  EXPECT_EQ(tooMany.text, "");

  RunControl control;
  control.Cancel();
  const DelimitedText cancelled = ReadDelimitedText(text, &control);
  EXPECT_TRUE(cancelled.columns.empty());
  EXPECT_EQ(cancelled.message, "");
  RunControl counted;
  ReadDelimitedText(text, &counted);
  EXPECT_EQ(counted.total.load(), static_cast<std::int64_t>(text.size()));
}

}  // namespace
}  // namespace matematika
