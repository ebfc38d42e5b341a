#include "engine/data_file.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data_text.h"

namespace matematika {
namespace {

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
    const DelimitedText table = ReadDelimitedText(c.text, c.decimalSeparator);
    ASSERT_EQ(table.message, "") << c.text;
    EXPECT_EQ(table.header.at(c.column), c.header) << c.text;
    const ColumnData data = ColumnValues(table, c.column, c.decimalSeparator, "BERKAS a.csv");
    EXPECT_EQ(data.message, "") << c.text;
    EXPECT_EQ(data.text, c.values) << c.text;
  }
}

TEST(ReadDelimitedText, BadFilesNameTheLine) {
  EXPECT_EQ(ReadDelimitedText(std::string("1\n\0\x01", 4), ".").message,
            "BUKAN BERKAS TEKS (ADA KARAKTER BINER)");
  EXPECT_EQ(ReadDelimitedText("\xFF\xFE", ".").message, "BUKAN BERKAS TEKS (ADA KARAKTER BINER)");
  EXPECT_EQ(ReadDelimitedText("\n \n", ".").message, "BERKAS KOSONG");
  const DelimitedText names = ReadDelimitedText("nama,nilai\nAni,70\nBudi,x\n", ".");
  EXPECT_EQ(ColumnValues(names, 0, ".", "BERKAS n.csv").message,
            "BERKAS n.csv: KOLOM nama TIDAK BERISI BILANGAN  !!!");
  EXPECT_EQ(ColumnValues(names, 1, ".", "BERKAS n.csv").message,
            "BERKAS n.csv BARIS 3: ( x ) BUKAN BILANGAN  !!!");
}

TEST(ReadDelimitedText, RowsOfAClassTable) {
  const DelimitedText table = ReadDelimitedText("kelas;f\n150-154;4\n155-159;7\n", ".");
  EXPECT_EQ(RowsAsLines(table, ".", "BERKAS k.csv").text, "150-154 4\n155-159 7");
}

// A column of more than a million values is refused as the data field
// refuses them, naming the file; a cancelled reading keeps nothing.
TEST(ReadDelimitedText, AMillionValuesAtMostAndCancelling) {
  std::string text = "nilai\n";
  for (std::size_t i = 0; i < kMaxDataValues; ++i) text += "7\n";
  const DelimitedText table = ReadDelimitedText(text, ".");
  const ColumnData million = ColumnValues(table, 0, ".", "BERKAS nilai.csv");
  EXPECT_EQ(million.message, "");
  EXPECT_EQ(million.text.size(), 2 * kMaxDataValues - 1);
  text += "8\n";
  const ColumnData tooMany = ColumnValues(ReadDelimitedText(text, "."), 0, ".", "BERKAS nilai.csv");
  EXPECT_EQ(tooMany.message, std::string("BERKAS nilai.csv: ") + kTooManyValuesMessage);
  EXPECT_EQ(tooMany.text, "");

  RunControl control;
  control.Cancel();
  const DelimitedText cancelled = ReadDelimitedText(text, ".", &control);
  EXPECT_TRUE(cancelled.columns.empty());
  EXPECT_EQ(cancelled.message, "");
  RunControl counted;
  ReadDelimitedText(text, ".", &counted);
  EXPECT_EQ(counted.total.load(), static_cast<std::int64_t>(text.size()));
}

}  // namespace
}  // namespace matematika
