#include "screens/FDATATUNGGAL.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/statistics_fields.h"

namespace matematika {
namespace {

using testing::Field;
using testing::kIndonesian;
using testing::Texts;

TEST(SingleDataStatistics, WritesEveryResultInOrder) {
  const SingleDataOutcome out = SingleDataStatistics({{"EDDATA", "6, 7; 8 5\n9 7 4"}}, kIndonesian);
  EXPECT_FALSE(out.message || out.fault);
  std::vector<std::string> order;
  for (const auto& [name, text] : out.texts) order.push_back(name);
  EXPECT_EQ(order, std::vector<std::string>(std::begin(kSingleDataFields), std::end(kSingleDataFields)));
  const std::map<std::string, std::string> expected = {
      {"EDN", Field("7")},
      {"EDJUMLAH", Field("46")},
      {"EDRATA", Field("6,5714")},
      {"EDMEDIAN", Field("7,0000")},
      {"EDMODUS", "7"},
      {"EDMIN", Field("4")},
      {"EDMAKS", Field("9")},
      {"EDJANGKAUAN", Field("5")},
      {"EDQ1", Field("5,0000")},
      {"EDQ2", Field("7,0000")},
      {"EDQ3", Field("8,0000")},
      {"EDJAK", Field("3,0000")},
      {"EDSR", Field("1,3469")},
      {"EDRAGAM", Field("2,5306")},
      {"EDSB", Field("1,5908")},
      {"EDRAGAMS", Field("2,9524")},
      {"EDSBS", Field("1,7182")},
      {"EDURUT", "4 5 6 7 7 8 9"},
      {"EDSK", Field("1,5000")},
      {"EDDESIL", ""},  // no k typed
      {"EDPERSENTIL", ""},
      {"EDPAGARDALAM", Field("0,5000")},  // Q1 − 1½·JAK
      {"EDPAGARLUAR", Field("12,5000")},  // Q3 + 1½·JAK
      {"EDPENCILAN", kNoMode},
  };
  EXPECT_EQ(Texts(out), expected);
  ASSERT_TRUE(out.writesTable);
  EXPECT_EQ(out.rows, (TableRows{{"4", "1", "1", "14,29"},
                                 {"5", "1", "2", "14,29"},
                                 {"6", "1", "3", "14,29"},
                                 {"7", "2", "5", "28,57"},
                                 {"8", "1", "6", "14,29"},
                                 {"9", "1", "7", "14,29"}}));
  ASSERT_EQ(out.chart.size(), 6u);
  EXPECT_EQ(out.chart[3].count, 2u);
  const std::string steps = out.steps.Text();
  for (const char* line : {"x̄ = Σx / n = 46 / 7 = 6,5714", "Letak Q1 = 1·(n + 1)/4 = 1·8/4 = 2",
                           "  Q1 = x2 = 5,0000", "Simpangan kuartil Qd = ½(Q3 − Q1) = ½·3,0000 = 1,5000",
                           "Ragam populasi σ² = Σ(x − x̄)² / n = 17,7143 / 7 = 2,5306",
                           "Simpangan baku populasi σ = √σ² = √2,5306 = 1,5908",
                           "Pagar dalam = Q1 − 1,5·JAK = 5,0000 − 1,5·3,0000 = 0,5000",
                           "Pagar luar = Q3 + 1,5·JAK = 8,0000 + 1,5·3,0000 = 12,5000",
                           "Batas pencilan ekstrem: Q1 − 3·JAK = 5,0000 − 3·3,0000 = -4,0000, Q3 + 3·JAK = "
                           "8,0000 + 3·3,0000 = 17,0000",
                           "Jangkauan = xmaks − xmin = 9 − 4 = 5"})
    EXPECT_NE(steps.find(line), std::string::npos) << line << "\n" << steps;
  EXPECT_EQ(out.stemAndLeaf, (std::vector<std::string>{"Kunci: 0 | 4 berarti 4", "0 | 4 5 6 7 7 8 9"}));
}

// Deciles and percentiles by their k, the interpolation in the steps, and a
// bad k refused like bad data.
TEST(SingleDataStatistics, DecileAndPercentileByK) {
  const SingleDataOutcome out = SingleDataStatistics(
      {{"EDDATA", "2 4 6 8 10 12"}, {"EDKDESIL", "7"}, {"EDKPERSENTIL", "50"}}, Separators{});
  EXPECT_EQ(Texts(out).at("EDDESIL"), Field("9.8000"));      // position 4.9: 8 + 0.9·(10 - 8)
  EXPECT_EQ(Texts(out).at("EDPERSENTIL"), Field("7.0000"));  // position 3.5, the median
  EXPECT_NE(out.steps.Text().find("  D7 = x4 + 0.90·(x5 − x4) = 8 + 0.90·(10 − 8) = 9.8000"),
            std::string::npos)
      << out.steps.Text();
  const SingleDataOutcome bad = SingleDataStatistics({{"EDDATA", "1 2"}, {"EDKDESIL", "10"}}, Separators{});
  EXPECT_EQ(bad.message, "DESIL KE-k: k HARUS BILANGAN BULAT 1 SAMPAI 9  !!!");
  EXPECT_TRUE(bad.rejected);
}

// Exact for values of 15 to 30 significant digits: every shown digit is the
// correctly rounded exact result (checked by hand with fractions).
TEST(SingleDataStatistics, ExactDigitsForLongValues) {
  const SingleDataOutcome out = SingleDataStatistics({{"EDDATA", "0 123456789.01"}}, Separators{});
  // Population variance (123456789.01/2)^2 = 152415787526596567801/40000
  // = 3810394688164914.195025 exactly.
  EXPECT_EQ(Texts(out).at("EDRAGAM"), "3,810,394,688,164,914.1950");
  const SingleDataOutcome long30 = SingleDataStatistics(
      {{"EDDATA", "123456789012345678901234567890 123456789012345678901234567891"}}, Separators{});
  EXPECT_EQ(Texts(long30).at("EDRATA"), "123,456,789,012,345,678,901,234,567,890.5000");
  EXPECT_EQ(Texts(long30).at("EDRAGAM"), Field("0.2500"));
  EXPECT_EQ(Texts(long30).at("EDSB"), Field("0.5000"));
  const SingleDataOutcome big = SingleDataStatistics({{"EDDATA", "1e300 2e300"}}, Separators{});
  EXPECT_FALSE(big.message || big.fault);
  EXPECT_EQ(Texts(big).at("EDRATA").substr(0, 10), "1,500,000,");
}

// Values keep the data's precision; the field of sorted data can be read
// again (no thousands separators, ten values a line).
TEST(SingleDataStatistics, DecimalsSeparatorsAndSortedData) {
  const SingleDataOutcome out = SingleDataStatistics({{"EDDATA", "1,5 1000,25 1,5 -2"}}, kIndonesian);
  const auto texts = Texts(out);
  EXPECT_EQ(texts.at("EDJUMLAH"), Field("1.001,25"));
  EXPECT_EQ(texts.at("EDMAKS"), Field("1.000,25"));
  EXPECT_EQ(texts.at("EDMIN"), Field("-2,00"));
  EXPECT_EQ(texts.at("EDMODUS"), "1,50");
  EXPECT_EQ(texts.at("EDURUT"), "-2,00 1,50 1,50 1000,25");
  EXPECT_EQ(out.rows.front(), (std::vector<std::string>{"-2,00", "1", "1", "25,00"}));
  EXPECT_EQ(out.decimals, 2);

  const SingleDataOutcome twoModes = SingleDataStatistics({{"EDDATA", "3 1 2 3 1"}}, Separators{});
  EXPECT_EQ(Texts(twoModes).at("EDMODUS"), "1; 3");
  EXPECT_EQ(Texts(SingleDataStatistics({{"EDDATA", "3 1 2"}}, Separators{})).at("EDMODUS"), kNoMode);

  const SingleDataOutcome twelve =
      SingleDataStatistics({{"EDDATA", "12 11 10 9 8 7 6 5 4 3 2 1"}}, Separators{});
  EXPECT_EQ(Texts(twelve).at("EDURUT"), "1 2 3 4 5 6 7 8 9 10\n11 12");
}

// A refused input empties every result field, the table and the picture.
TEST(SingleDataStatistics, BadDataClearsTheResults) {
  for (const char* data : {"1 2 3 4 5 6 tujuh 8", "", "  ;  ", "1 2e308", "5 1e400"}) {
    const SingleDataOutcome out = SingleDataStatistics({{"EDDATA", data}}, Separators{});
    ASSERT_EQ(out.texts.size(), std::size(kSingleDataFields)) << data;
    for (const auto& [name, text] : out.texts) EXPECT_EQ(text, "") << name;
    EXPECT_TRUE(out.writesTable && out.rows.empty() && out.rejected) << data;
    EXPECT_TRUE(out.chart.empty()) << data;
  }
  EXPECT_EQ(SingleDataStatistics({{"EDDATA", "1 2 3 4 5 6 tujuh 8"}}, Separators{}).message,
            "DATA KE-7 ( tujuh ) BUKAN BILANGAN  !!!");
  EXPECT_EQ(SingleDataStatistics({{"EDDATA", "1 2e308"}}, Separators{}).message,
            "DATA KE-2 ( 2e308 ) DI LUAR JANGKAUAN  !!!");
}

// The data's decimals come from the text: "12.0" has one, for every value
// shown at the data's precision.
TEST(SingleDataStatistics, DecimalsAsWritten) {
  const auto texts = Texts(SingleDataStatistics({{"EDDATA", "12.0 14.0 15.0"}}, Separators{}));
  EXPECT_EQ(texts.at("EDJUMLAH"), Field("41.0"));
  EXPECT_EQ(texts.at("EDMIN"), Field("12.0"));
  EXPECT_EQ(texts.at("EDURUT"), "12.0 14.0 15.0");
}

// The box plot's labels show each value unrounded (Q1 = 1.825 of data with
// one decimal); an extreme outlier is marked; the stem-and-leaf display keeps
// the empty stems before an outlier, and shows a long run of them as one line.
TEST(SingleDataStatistics, BoxPlotLabelsAndEmptyStems) {
  const SingleDataOutcome tenths =
      SingleDataStatistics({{"EDDATA", "1.7 1.8 1.9 2.0 2.1 2.5 2.9 9.5"}}, Separators{});
  ASSERT_TRUE(tenths.box);
  EXPECT_EQ(Texts(tenths).at("EDQ1"), Field("1.8250"));
  EXPECT_EQ(std::vector<int>(std::begin(tenths.box->labelDecimals), std::end(tenths.box->labelDecimals)),
            (std::vector<int>{1, 3, 2, 1, 1}));

  const SingleDataOutcome gap = SingleDataStatistics({{"EDDATA", "1 2 3 4 5 6 7 8 30 100"}}, Separators{});
  EXPECT_EQ(Texts(gap).at("EDPENCILAN"), "30; 100 (ekstrem)");  // 100 lies beyond Q3 + 3·JAK = 45.75
  EXPECT_EQ(gap.stemAndLeaf, (std::vector<std::string>{"Kunci: 0 | 1 berarti 1", " 0 | 1 2 3 4 5 6 7 8",
                                                       " 1 | ", " 2 | ", " 3 | 0", " 4 | ", " 5 | ", " 6 | ",
                                                       " 7 | ", " 8 | ", " 9 | ", "10 | 0"}));
  const SingleDataOutcome far = SingleDataStatistics({{"EDDATA", "-12 -5 3 4 500"}}, Separators{});
  EXPECT_EQ(far.stemAndLeaf, (std::vector<std::string>{"Kunci: -1 | 2 berarti -12", " -1 | 2", " -0 | 5",
                                                       "  0 | 3 4", "... | (49 BATANG KOSONG)", " 50 | 0"}));
}

TEST(SingleDataStatistics, OneValueShowsWhatIsDefined) {
  const SingleDataOutcome out = SingleDataStatistics({{"EDDATA", "8,5"}}, kIndonesian);
  EXPECT_EQ(out.message, kSpreadNeedsTwoMessage);
  const auto texts = Texts(out);
  EXPECT_EQ(texts.at("EDN"), Field("1"));
  EXPECT_EQ(texts.at("EDRATA"), Field("8,5000"));
  EXPECT_EQ(texts.at("EDMEDIAN"), Field("8,5000"));
  for (const char* spread : {"EDQ1", "EDQ2", "EDQ3", "EDJAK", "EDSR", "EDRAGAM", "EDSB", "EDRAGAMS", "EDSBS"})
    EXPECT_EQ(texts.at(spread), "") << spread;
  EXPECT_EQ(out.rows.size(), 1u);
}

// Where the thousands separator is ".", a value with one point and three
// digits after it is read with a decimal point, and the hint line and the
// steps say so, value by value; elsewhere nothing is said.
TEST(SingleDataStatistics, PointThousandsAreFlagged) {
  const SingleDataOutcome out =
      SingleDataStatistics({{"EDDATA", "1.500 2,5 -2.250 3.000 4.125 7"}}, kIndonesian);
  EXPECT_EQ(Texts(out).at("EDN"), Field("6"));
  const std::string note =
      "Perhatian: 1.500 dibaca sebagai 1,5; -2.250 dibaca sebagai -2,25; 3.000 dibaca sebagai 3; …"
      " (titik dibaca sebagai tanda desimal, bukan pemisah ribuan).";
  EXPECT_EQ(out.hint, note);
  EXPECT_NE(out.steps.Text().find(note), std::string::npos) << out.steps.Text();
  EXPECT_EQ(SingleDataStatistics({{"EDDATA", "1.500 2.5"}}, Separators{}).hint, "");
  EXPECT_EQ(SingleDataStatistics({{"EDDATA", "1.50 2.5000"}}, kIndonesian).hint, "");
}

}  // namespace
}  // namespace matematika
