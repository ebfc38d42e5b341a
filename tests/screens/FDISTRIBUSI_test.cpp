/*
 * Tests GroupedDataStatistics, which builds a frequency table from one of two sources: typed
 * classes (lower bound, upper bound and frequency on each line of EDKELAS) or raw EDDATA grouped
 * by Sturges' rule. The ClassSource argument picks the field that is read, and the other field is
 * ignored even when it is not valid. Every statistic is written to the fields of
 * kGroupedDataFields in that order, together with the table rows, a chart and worked steps.
 * Refused input empties every field and the table and sets a message.
 */
#include "screens/FDISTRIBUSI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/single_data.h"
#include "tests/support/statistics_fields.h"

namespace matematika {
namespace {

using testing::Field;
using testing::kIndonesian;
using testing::Texts;

// Seven classes of width 10 whose frequencies sum to n = 80.
constexpr const char* kScores = "31 40 2\n41 50 3\n51 60 5\n61 70 14\n71 80 24\n81 90 20\n91 100 12";

TEST(GroupedDataStatistics, TypedClasses) {
  // EDDATA is not a number, but it is ignored because the source is TypedClasses.
  const GroupedDataOutcome out = GroupedDataStatistics(
      {{"EDKELAS", kScores}, {"EDDATA", "bukan data"}, {"EDKDESIL", "4"}, {"EDKPERSENTIL", "90"}},
      ClassSource::TypedClasses, kIndonesian);
  EXPECT_FALSE(out.message || out.fault);
  std::vector<std::string> order;
  for (const auto& [name, text] : out.texts) order.push_back(name);
  EXPECT_EQ(order, std::vector<std::string>(std::begin(kGroupedDataFields), std::end(kGroupedDataFields)));
  // The range and the Sturges value come only from raw data, so for typed classes they stay empty.
  const std::map<std::string, std::string> expected = {
      {"EDN", Field("80")},
      {"EDJANGKAUAN", ""},
      {"EDSTURGES", ""},
      {"EDK", Field("7")},
      {"EDPANJANG", Field("10")},
      {"EDRATA", Field("75,8750")},
      {"EDMEDIAN", Field("77,1667")},
      {"EDMODUS", "77,6429"},
      {"EDQ1", Field("67,6429")},
      {"EDQ2", Field("77,1667")},
      {"EDQ3", Field("86,5000")},
      {"EDJAK", Field("18,8571")},
      {"EDSR", Field("10,7000")},
      {"EDRAGAM", Field("201,1094")},
      {"EDSB", Field("14,1813")},
      {"EDRAGAMS", Field("203,6551")},
      {"EDSBS", Field("14,2708")},
      {"EDSK", Field("9,4286")},
      // D4 at 4·80/10 = 32 in 71-80: 70,5 + ((32 - 24)/24)·10; P90 at 72 in
      // 91-100: 90,5 + ((72 - 68)/12)·10.
      {"EDDESIL", Field("73,8333")},
      {"EDPERSENTIL", Field("93,8333")},
  };
  EXPECT_EQ(Texts(out), expected);
  // The steps put the numbers into the formulas, and list nothing that does
  // not apply to typed classes.
  const std::string steps = out.steps.Text();
  // Example: the mean from midpoints is 6070 / 80 = 75.875. Q1's position n/4 = 20 falls in class
  // 61–70, which has 10 values before it.
  for (const char* line : {"x̄ = Σf·x / n = 6.070,0000 / 80 = 75,8750",
                           "Letak Q1 = 1·n/4 = 1·80/4 = 20 → kelas 61–70: L = 60,5, F = 10, f = 14, c = 10",
                           "  Q1 = L + ((1·n/4 − F)/f)·c = 60,5 + ((20 − 10)/14)·10 = 67,6429",
                           "Kelas modus kelas 71–80: L = 70,5, d1 = 24 − 14 = 10, d2 = 24 − 20 = 4, c = 10",
                           "  Mo = L + (d1/(d1 + d2))·c = 70,5 + (10/(10 + 4))·10 = 77,6429",
                           "Ragam populasi σ² = Σf·(x − x̄)² / n = 16.088,7500 / 80 = 201,1094"})
    EXPECT_NE(steps.find(line), std::string::npos) << line << "\n" << steps;
  EXPECT_EQ(steps.find("kosong"), std::string::npos);
  EXPECT_EQ(steps.find("Sturges"), std::string::npos);
  // The table has seven class rows and a JUMLAH total row. The columns are the bounds, the class
  // boundaries at ±0.5, the midpoint, the frequency, cumulative counts from below and from above,
  // and the percentage (2/80 = 2,50).
  ASSERT_EQ(out.rows.size(), 8u);
  EXPECT_EQ(out.rows[0],
            (std::vector<std::string>{"31", "40", "30,5", "40,5", "35,5", "2", "2", "80", "2,50"}));
  EXPECT_EQ(out.rows[4],
            (std::vector<std::string>{"71", "80", "70,5", "80,5", "75,5", "24", "48", "56", "30,00"}));
  EXPECT_EQ(out.rows[7], (std::vector<std::string>{"JUMLAH", "", "", "", "", "80", "", "", "100,00"}));
  ASSERT_TRUE(out.chart);
  EXPECT_EQ(out.chart->classes.size(), 7u);

  // Classes of widths 10 and 5 give no single class length, so EDPANJANG shows kUnequalWidths.
  const auto unequal =
      Texts(GroupedDataStatistics({{"EDKELAS", "0 9 2\n10 14 3"}}, ClassSource::TypedClasses, kIndonesian));
  EXPECT_EQ(unequal.at("EDPANJANG"), kUnequalWidths);
}

// For this data: n = 20, range 79 − 20 = 59, and Sturges gives 1 + 3.3·log10(20) ≈ 5.2934, which
// becomes k = 6. The width 59 / 6 ≈ 9.83 becomes c = 10, and the classes start at the minimum, 20.
TEST(GroupedDataStatistics, RawDataBySturges) {
  const char* data = "20 25 31 33 38 42 45 45 47 51 53 55 56 58 61 64 67 72 75 79";
  const GroupedDataOutcome out =
      GroupedDataStatistics({{"EDDATA", data}, {"EDKELAS", "x"}}, ClassSource::RawData, kIndonesian);
  EXPECT_FALSE(out.message || out.fault);
  const auto texts = Texts(out);
  EXPECT_EQ(texts.at("EDN"), Field("20"));
  EXPECT_EQ(texts.at("EDJANGKAUAN"), Field("59"));
  EXPECT_EQ(texts.at("EDSTURGES"), Field("5,2934"));
  EXPECT_EQ(texts.at("EDK"), Field("6"));
  EXPECT_EQ(texts.at("EDPANJANG"), Field("10"));
  // From the table's midpoints: 1020 / 20; median 49.5 + (10 - 9)/5 · 10;
  // mode 49.5 + 1/(1 + 2) · 10.
  EXPECT_EQ(texts.at("EDRATA"), Field("51,0000"));
  EXPECT_EQ(texts.at("EDMEDIAN"), Field("51,5000"));
  EXPECT_EQ(texts.at("EDMODUS"), "52,8333");
  EXPECT_EQ(out.rows[0],
            (std::vector<std::string>{"20", "29", "19,5", "29,5", "24,5", "2", "2", "20", "10,00"}));
  EXPECT_EQ(out.rows[5],
            (std::vector<std::string>{"70", "79", "69,5", "79,5", "74,5", "3", "20", "3", "15,00"}));
  const std::string steps = out.steps.Text();
  for (const char* line :
       {"  Jangkauan = xmaks − xmin = 79 − 20 = 59", "  c = jangkauan / k = 59 / 6 → c = 10"})
    EXPECT_NE(steps.find(line), std::string::npos) << line << "\n" << steps;

  // Data written with one decimal are grouped in tenths, whatever their values need.
  const GroupedDataOutcome tenths =
      GroupedDataStatistics({{"EDDATA", "17.0 19.0 21.0 30.0"}}, ClassSource::RawData, Separators{});
  // "17.0" has one decimal, so the lower class boundary sits half a tenth below it, at 16.95.
  ASSERT_FALSE(tenths.rows.empty());
  EXPECT_EQ(tenths.rows[0][0], "17.0");
  EXPECT_EQ(tenths.rows[0][2], "16.95");
}

// A refused input empties every result field, the table and the picture.
TEST(GroupedDataStatistics, BadInputClearsTheResults) {
  // The refused inputs are: empty raw data, a word in the data, classes 31–40 and 40–50 sharing
  // 40, a non-integer frequency, and a frequency beyond the double range.
  struct Case {
    const char* data;
    const char* classes;
    ClassSource source;
    const char* message;
  } cases[] = {
      {"", kScores, ClassSource::RawData, "DATA MASIH KOSONG  !!!"},
      {"1 2 x", "", ClassSource::RawData, "DATA KE-3 ( x ) BUKAN BILANGAN  !!!"},
      {"1 2 3", "31 40 2\n40 50 3", ClassSource::TypedClasses,
       "KELAS KE-2 BERTUMPANG TINDIH DENGAN KELAS KE-1  !!!"},
      {"1 2 3", "31 40 2\n41 50 3,5", ClassSource::TypedClasses,
       "KELAS KE-2: FREKUENSI HARUS BILANGAN BULAT  !!!"},
      {"1 2 3", "31 40 2\n41 50 1e2000", ClassSource::TypedClasses,
       "KELAS KE-2: ( 1e2000 ) DI LUAR JANGKAUAN  !!!"},
  };
  for (const auto& c : cases) {
    const GroupedDataOutcome out =
        GroupedDataStatistics({{"EDDATA", c.data}, {"EDKELAS", c.classes}}, c.source, kIndonesian);
    EXPECT_EQ(out.message, c.message);
    ASSERT_EQ(out.texts.size(), std::size(kGroupedDataFields));
    for (const auto& [name, text] : out.texts) EXPECT_EQ(text, "") << name;
    EXPECT_TRUE(out.writesTable && out.rows.empty() && out.rejected);
    EXPECT_FALSE(out.chart);
  }
}

// With a single value, the mean and one class are shown and the spread fields stay empty. The
// message is kSpreadNeedsTwoMessage, yet the chart is still produced.
TEST(GroupedDataStatistics, OneValueShowsWhatIsDefined) {
  const GroupedDataOutcome out = GroupedDataStatistics({{"EDDATA", "7"}}, ClassSource::RawData, kIndonesian);
  EXPECT_EQ(out.message, kSpreadNeedsTwoMessage);
  const auto texts = Texts(out);
  EXPECT_EQ(texts.at("EDRATA"), Field("7,0000"));
  EXPECT_EQ(texts.at("EDK"), Field("1"));
  EXPECT_EQ(texts.at("EDSB"), "");
  EXPECT_TRUE(out.chart);
}

}  // namespace
}  // namespace matematika
