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

constexpr const char* kScores = "31 40 2\n41 50 3\n51 60 5\n61 70 14\n71 80 24\n81 90 20\n91 100 12";

TEST(GroupedDataStatistics, TypedClasses) {
  const GroupedDataOutcome out = GroupedDataStatistics({{"EDKELAS", kScores}, {"EDDATA", "bukan data"}},
                                                       ClassSource::TypedClasses, kIndonesian);
  EXPECT_FALSE(out.message || out.fault);
  std::vector<std::string> order;
  for (const auto& [name, text] : out.texts) order.push_back(name);
  EXPECT_EQ(order, std::vector<std::string>(std::begin(kGroupedDataFields), std::end(kGroupedDataFields)));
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
  };
  EXPECT_EQ(Texts(out), expected);
  ASSERT_EQ(out.rows.size(), 8u);
  EXPECT_EQ(out.rows[0],
            (std::vector<std::string>{"31", "40", "30,5", "40,5", "35,5", "2", "2", "80", "2,50"}));
  EXPECT_EQ(out.rows[4],
            (std::vector<std::string>{"71", "80", "70,5", "80,5", "75,5", "24", "48", "56", "30,00"}));
  EXPECT_EQ(out.rows[7], (std::vector<std::string>{"JUMLAH", "", "", "", "", "80", "", "", "100,00"}));
  ASSERT_TRUE(out.chart);
  EXPECT_EQ(out.chart->classes.size(), 7u);

  const auto unequal =
      Texts(GroupedDataStatistics({{"EDKELAS", "0 9 2\n10 14 3"}}, ClassSource::TypedClasses, kIndonesian));
  EXPECT_EQ(unequal.at("EDPANJANG"), kUnequalWidths);
}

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
}

TEST(GroupedDataStatistics, BadInputWritesNothing) {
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
  };
  for (const auto& c : cases) {
    const GroupedDataOutcome out =
        GroupedDataStatistics({{"EDDATA", c.data}, {"EDKELAS", c.classes}}, c.source, kIndonesian);
    EXPECT_EQ(out.message, c.message);
    EXPECT_TRUE(out.texts.empty());
    EXPECT_FALSE(out.writesTable);
    EXPECT_FALSE(out.chart);
  }
}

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
