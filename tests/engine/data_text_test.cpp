/*
 * Tests of reading typed data: ReadDataText splits a text into values on blanks, tabs, line
 * breaks, semicolons and commas, and reads each value with the given decimal separator;
 * ReadClassText reads one class a line as lower limit, upper limit and frequency. Every failure
 * comes back as a single message naming the first bad value or class, and the cases check that it
 * then keeps no values or classes at all.
 */
#include "engine/data_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace matematika {
namespace {

TEST(ReadDataText, SeparatorsAndDecimalSeparators) {
  struct Case {
    const char* text;
    const char* decimalSeparator;
    std::vector<Real> values;
    // Only the fifth case's 1e-3 can give its expected 3, since -0.50 has two decimals and 2.5e1
    // one, so a value in exponent form counts its decimals as a number.
    int decimals;
  } cases[] = {
      {"4 5\t6\n7\r\n8;9", ".", {4, 5, 6, 7, 8, 9}, 0},
      {"1, 2,\n3;;  4,", ".", {1, 2, 3, 4}, 0},  // ", " and a comma before a line break or the end
      {"1,5; 2,5\n3, 4,25", ",", {1.5L, 2.5L, 3, 4.25L}, 2},  // a decimal comma stays inside its value
      {"1.5 2,5", ",", {1.5L, 2.5L}, 1},                      // the point reads as in every number field
      {"-0.50 +4 2e3 1e-3 2.5e1", ".", {-0.5L, 4, 2000, 0.001L, 25}, 3},
      {"5. .5", ".", {5, 0.5L}, 1},
      {"0.123456789012", ".", {0.123456789012L}, kMaxDataDecimals},
      {"12.0 14.0 15.0", ".", {12, 14, 15}, 1},  // the decimals as written, not as the values need them
      {"12,50 1.5e1", ",", {12.5L, 15}, 2},
  };
  for (const auto& c : cases) {
    const DataText data = ReadDataText(c.text, c.decimalSeparator);
    EXPECT_EQ(data.message, "") << c.text;
    EXPECT_EQ(data.Values(), c.values) << c.text;
    EXPECT_EQ(data.decimals, c.decimals) << c.text;
  }
}

TEST(ReadDataText, NamesTheFirstValueThatIsNotANumber) {
  struct Case {
    const char* text;
    const char* decimalSeparator;
    // The values are counted from 1 over the whole text, so "1.2.3" is the seventh; the "x" after
    // it is never named.
    const char* message;
  } cases[] = {
      {"1 2 3 4 5 6 1.2.3 x", ".", "DATA KE-7 ( 1.2.3 ) BUKAN BILANGAN  !!!"},
      {"1,5 2", ".", "DATA KE-1 ( 1,5 ) BUKAN BILANGAN  !!!"},  // no thousands separators
      {"1,2,3", ",", "DATA KE-1 ( 1,2,3 ) BUKAN BILANGAN  !!!"},
      {"3 - 4", ".", "DATA KE-2 ( - ) BUKAN BILANGAN  !!!"},
      {"3 . 4", ".", "DATA KE-2 ( . ) BUKAN BILANGAN  !!!"},
      {"7 e5", ".", "DATA KE-2 ( e5 ) BUKAN BILANGAN  !!!"},
      {"7 1e", ".", "DATA KE-2 ( 1e ) BUKAN BILANGAN  !!!"},
      {"7 x^2", ".", "DATA KE-2 ( x^2 ) BUKAN BILANGAN  !!!"},
      {"1e99999", ".", "DATA KE-1 ( 1e99999 ) DI LUAR JANGKAUAN  !!!"},  // beyond the exact range
      {"2 1e-1000", ".", "DATA KE-2 ( 1e-1000 ) DI LUAR JANGKAUAN  !!!"},
      {"1 2e308", ".", "DATA KE-2 ( 2e308 ) DI LUAR JANGKAUAN  !!!"},  // beyond what a picture can place
      {"1 -1e307", ".", "DATA KE-2 ( -1e307 ) DI LUAR JANGKAUAN  !!!"},
      {"0.5e308", ".", "DATA KE-1 ( 0.5e308 ) DI LUAR JANGKAUAN  !!!"},
      {"4 \xEF\xBC\x91\xEF\xBC\x92", ".",
       "DATA KE-2 ( \xEF\xBC\x91\xEF\xBC\x92 ) BUKAN BILANGAN  !!!"},  // full-width digits, as typed
      {"1 123456789012345678901234567890x", ".", "DATA KE-2 ( 12345678901234567890... ) BUKAN BILANGAN  !!!"},
      {"", ".", kNoDataMessage},
      {" ;\n, ", ".", kNoDataMessage},
  };
  for (const auto& c : cases) {
    const DataText data = ReadDataText(c.text, c.decimalSeparator);
    EXPECT_EQ(data.message, c.message) << c.text;
    // A bad value discards the values read before it, so a caller gets either every value or none.
    EXPECT_TRUE(data.units.empty()) << c.text;
  }
}

// The largest values still read, and over-long value texts refused before
// they are read, with the value named in a message of a readable length.
TEST(ReadDataText, SizeLimits) {
  // 9.99e306 and -99999e302 (about -9.9999e306) stay under the limit that refuses 2e308 and -1e307
  // above, and 1e-999 reads while 1e-1000 does not.
  EXPECT_EQ(ReadDataText("9.99e306 -99999e302 1e-999", ".").message, "");
  const std::string digits1001(1001, '9');
  EXPECT_EQ(ReadDataText("5 " + digits1001, ".").message,
            "DATA KE-2 ( 99999999999999999999... ) TERLALU PANJANG (PALING BANYAK 1000 KARAKTER)  !!!");
  // Two characters, 997 zeros and a final digit make exactly 1000 characters, the longest value
  // text accepted.
  EXPECT_EQ(ReadDataText("0." + std::string(997, '0') + "1", ".").message, "");
  const std::string fiftyMegabytes(50u << 20, '7');
  // A single value of 52,428,800 characters is refused by its length; the message quotes only its
  // first 20 characters and "...".
  EXPECT_EQ(ReadDataText(fiftyMegabytes, ",", ".").message,
            "DATA KE-1 ( 77777777777777777777... ) TERLALU PANJANG (PALING BANYAK 1000 KARAKTER)  !!!");
}

TEST(ReadDataText, RefusesMoreThanAMillionValues) {
  std::string text;
  for (std::size_t i = 0; i < kMaxDataValues; ++i) text += "7 ";
  // Each "7 " adds one value, so the loop gives exactly kMaxDataValues, and the one extra "7"
  // pushes it past the limit.
  EXPECT_EQ(ReadDataText(text, ".").units.size(), kMaxDataValues);
  text += "7";
  const DataText data = ReadDataText(text, ".");
  EXPECT_EQ(data.message, kTooManyValuesMessage);
  EXPECT_TRUE(data.units.empty());
}

TEST(ReadClassText, OneClassALine) {
  // Blank and leading-blank lines are skipped, and a line may separate its three numbers by
  // blanks, semicolons or commas.
  const ClassText table = ReadClassText("\n31 40 2\n  41; 50; 3\n\n51, 60, 5\n", ".");
  EXPECT_EQ(table.message, "");
  ASSERT_EQ(table.classes.size(), 3u);
  EXPECT_EQ(table.classes[1].lower, 41);
  EXPECT_EQ(table.classes[1].upper, 50);
  EXPECT_EQ(table.classes[1].frequency, 3);
  EXPECT_EQ(table.decimals, 0);

  // The precision comes from the limits alone.
  const ClassText decimals = ReadClassText("1,5 1,9 2,0\n2,0 2,4 3", ",");
  // With "," as decimal separator a comma between digits stays inside its value, so each line
  // still holds three numbers.
  EXPECT_EQ(decimals.message, "");
  EXPECT_EQ(decimals.decimals, 1);
  EXPECT_EQ(decimals.classes[0].lower, 1.5L);
}

TEST(ReadClassText, NamesTheClassOfABadLine) {
  struct Case {
    const char* text;
    // In the first case the blank line is not counted, so "4 5" is class 2.
    const char* message;
  } cases[] = {
      {"1 2 3\n\n4 5", "KELAS KE-2 HARUS BERISI BATAS BAWAH, BATAS ATAS DAN FREKUENSI  !!!"},
      {"1 2 3 4", "KELAS KE-1 HARUS BERISI BATAS BAWAH, BATAS ATAS DAN FREKUENSI  !!!"},
      {"1 2 3\n4 5 x", "KELAS KE-2: ( x ) BUKAN BILANGAN  !!!"},
      {"", "TABEL KELAS MASIH KOSONG  !!!"},
      {"\n \n", "TABEL KELAS MASIH KOSONG  !!!"},
  };
  for (const auto& c : cases) {
    const ClassText table = ReadClassText(c.text, ".");
    EXPECT_EQ(table.message, c.message) << c.text;
    EXPECT_TRUE(table.classes.empty()) << c.text;
  }
}

}  // namespace
}  // namespace matematika
