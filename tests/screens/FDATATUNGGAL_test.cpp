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

TEST(SingleDataStatistics, BadDataWritesNothing) {
  for (const char* data : {"1 2 3 4 5 6 tujuh 8", "", "  ;  "}) {
    const SingleDataOutcome out = SingleDataStatistics({{"EDDATA", data}}, Separators{});
    EXPECT_TRUE(out.texts.empty()) << data;
    EXPECT_FALSE(out.writesTable) << data;
    EXPECT_TRUE(out.chart.empty()) << data;
  }
  EXPECT_EQ(SingleDataStatistics({{"EDDATA", "1 2 3 4 5 6 tujuh 8"}}, Separators{}).message,
            "DATA KE-7 ( tujuh ) BUKAN BILANGAN  !!!");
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

}  // namespace
}  // namespace matematika
