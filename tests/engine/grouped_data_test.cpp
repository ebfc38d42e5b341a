#include "engine/grouped_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_format.h"

namespace matematika {
namespace {

std::string Shown(Real v) { return FormatDisplay("%1.4f", v, Separators{}); }

std::string Shown(const Exact& v) { return FormatExact(v, 4, false, Separators{}); }
std::string Shown(const GroupedLocated& at) { return Shown(at.value); }

std::vector<std::string> Shown(const std::vector<Exact>& values) {
  std::vector<std::string> texts;
  for (const Exact& v : values) texts.push_back(Shown(v));
  return texts;
}

FrequencyTableOutcome Typed(const char* text) { return BuildClassTable(ReadClassText(text, ".")); }

constexpr const char* kScores = "31 40 2\n41 50 3\n51 60 5\n61 70 14\n71 80 24\n81 90 20\n91 100 12";

TEST(BuildClassTable, BoundariesMidpointsAndCumulativeFrequencies) {
  const FrequencyTableOutcome outcome = Typed(kScores);
  ASSERT_EQ(outcome.message, "");
  const FrequencyTable& t = outcome.table;
  EXPECT_EQ(t.total, 80);
  EXPECT_FALSE(t.sturges);
  ASSERT_EQ(t.classes.size(), 7u);
  const FrequencyClass& first = t.classes[0];
  EXPECT_EQ(first.lowerBoundary, 30.5L);
  EXPECT_EQ(first.upperBoundary, 40.5L);
  EXPECT_EQ(first.midpoint, 35.5L);
  EXPECT_EQ(first.width, 10);
  EXPECT_EQ(first.cumulativeLess, 2);
  EXPECT_EQ(first.cumulativeMore, 80);
  EXPECT_EQ(Shown(first.relative), "0.0250");
  const FrequencyClass& fifth = t.classes[4];
  EXPECT_EQ(fifth.cumulativeLess, 48);
  EXPECT_EQ(fifth.cumulativeMore, 56);
  EXPECT_EQ(t.classes[6].cumulativeLess, 80);
  EXPECT_EQ(t.classes[6].cumulativeMore, 12);

  // Limits with one decimal: half a unit is 0.05.
  const FrequencyTable d = Typed("1.5 1.9 2\n2 2.4 5\n2.5 2.9 3").table;
  EXPECT_EQ(d.decimals, 1);
  EXPECT_EQ(Shown(d.classes[1].lowerBoundary), "1.9500");
  EXPECT_EQ(Shown(d.classes[1].upperBoundary), "2.4500");
  EXPECT_EQ(Shown(d.classes[1].midpoint), "2.2000");
  EXPECT_EQ(Shown(d.classes[1].width), "0.5000");
}

// Grouped mean, median L + ((n/2 - F)/f)·c, mode L + (d1/(d1 + d2))·c,
// quartiles and spread, against hand computations.
TEST(DescribeGroupedData, TextbookTables) {
  struct Case {
    const char* table;
    const char* mean;
    const char* median;
    std::vector<std::string> modes;
    const char* q1;
    const char* q3;
    const char* meanDeviation;
    const char* populationVariance;
    const char* populationDeviation;
    const char* sampleVariance;
    const char* sampleDeviation;
  } cases[] = {
      // Median class 71-80: 70.5 + (40 - 24)/24·10; mode 70.5 + 10/(10 + 4)·10.
      {kScores,
       "75.8750",
       "77.1667",
       {"77.6429"},
       "67.6429",
       "86.5000",
       "10.7000",
       "201.1094",
       "14.1813",
       "203.6551",
       "14.2708"},
      {"1.5 1.9 2\n2.0 2.4 5\n2.5 2.9 3",
       "2.2500",
       "2.2500",
       {"2.2500"},
       "2.0000",
       "2.5333",
       "0.2700",
       "0.1225",
       "0.3500",
       "0.1361",
       "0.3689"},
      // Negative limits; two neighbouring modal classes share the boundary -0.5.
      {"-20 -11 4\n-10 -1 6\n0 9 6\n10 19 4",
       "-0.5000",
       "-0.5000",
       {"-0.5000"},
       "-8.8333",
       "7.8333",
       "9.0000",
       "105.0000",
       "10.2470",
       "110.5263",
       "10.5131"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const FrequencyTableOutcome outcome = Typed(c.table);
    ASSERT_EQ(outcome.message, "");
    const GroupedDataStats s = DescribeGroupedData(outcome.table);
    EXPECT_EQ(Shown(s.mean), c.mean);
    EXPECT_EQ(Shown(s.median), c.median);
    EXPECT_EQ(Shown(s.modes), c.modes);
    ASSERT_TRUE(s.hasSpread);
    EXPECT_EQ(Shown(s.q1), c.q1);
    EXPECT_EQ(s.q2.value, s.median);
    EXPECT_EQ(Shown(s.q3), c.q3);
    EXPECT_EQ(Shown(s.meanDeviation), c.meanDeviation);
    EXPECT_EQ(Shown(s.populationVariance), c.populationVariance);
    EXPECT_EQ(Shown(s.populationDeviation), c.populationDeviation);
    EXPECT_EQ(Shown(s.sampleVariance), c.sampleVariance);
    EXPECT_EQ(Shown(s.sampleDeviation), c.sampleDeviation);
  }
}

TEST(DescribeGroupedData, Modes) {
  struct Case {
    const char* table;
    std::vector<std::string> modes;
  } cases[] = {
      {"1 5 8\n6 10 3\n11 15 8", {"3.5769", "12.4231"}},  // two modal classes apart
      {"1 5 4\n6 10 4", {}},                              // all classes alike: no mode
      {"1 5 4", {"3.0000"}},                              // one class: d1 = d2
      // A plateau: its middle class has d1 + d2 = 0 and gives its midpoint.
      {"1 5 2\n6 10 4\n11 15 4\n16 20 4\n21 25 1", {"10.5000", "13.0000", "15.5000"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(DescribeGroupedData(Typed(c.table).table).modes), c.modes) << c.table;
  }
}

TEST(DescribeGroupedData, OneValueHasNoSpread) {
  const GroupedDataStats s = DescribeGroupedData(Typed("10 19 0\n20 29 1\n30 39 0").table);
  EXPECT_EQ(s.mean, Exact(49, 2));
  EXPECT_EQ(s.median, Exact(49, 2));
  EXPECT_EQ(s.medianClass, 1u);
  EXPECT_FALSE(s.hasSpread);
}

TEST(BuildClassTable, BadTablesNameTheClass) {
  struct Case {
    const char* table;
    const char* message;
  } cases[] = {
      {"31 40 2\n40 50 3", "KELAS KE-2 BERTUMPANG TINDIH DENGAN KELAS KE-1  !!!"},
      {"31 40 2\n42 50 3", "ADA CELAH ANTARA KELAS KE-1 DAN KELAS KE-2  !!!"},
      {"1.5 1.9 2\n2.1 2.4 3", "ADA CELAH ANTARA KELAS KE-1 DAN KELAS KE-2  !!!"},
      {"1.5 1.9 2\n1.85 2.4 3", "KELAS KE-2 BERTUMPANG TINDIH DENGAN KELAS KE-1  !!!"},
      {"41 50 3\n31 40 2", "KELAS KE-2 LEBIH KECIL DARI KELAS KE-1, URUTKAN KELAS DARI KECIL KE BESAR  !!!"},
      {"31 40 2\n50 41 3", "KELAS KE-2: BATAS BAWAH LEBIH BESAR DARI BATAS ATAS  !!!"},
      {"31 40 2\n41 50 -3", "KELAS KE-2: FREKUENSI TIDAK BOLEH NEGATIF  !!!"},
      {"31 40 2.5", "KELAS KE-1: FREKUENSI HARUS BILANGAN BULAT  !!!"},
      {"31 40 0\n41 50 0", "JUMLAH FREKUENSI MASIH NOL  !!!"},
  };
  for (const auto& c : cases) {
    const FrequencyTableOutcome outcome = Typed(c.table);
    EXPECT_EQ(outcome.message, c.message) << c.table;
    EXPECT_TRUE(outcome.table.classes.empty()) << c.table;
  }
  // Empty classes, one-value classes and whole frequencies typed with a point are fine.
  EXPECT_EQ(Typed("31 40 0\n41 41 3.0\n42 50 1").message, "");
}

struct SturgesCase {
  std::vector<Real> data;
  int decimals;
  const char* sturgesValue;
  const char* width;
  std::vector<std::string> lower;
  std::vector<Real> frequencies;
};

// k = 1 + 3.3 log n rounded up; the width is the range / k rounded up to the
// data's unit, one unit more when it divides evenly.
TEST(GroupBySturges, ClassesFromRawData) {
  const SturgesCase cases[] = {
      // n = 20, range 59: k = 6, width 59/6 rounded up to 10.
      {{20, 25, 31, 33, 38, 42, 45, 45, 47, 51, 53, 55, 56, 58, 61, 64, 67, 72, 75, 79},
       0,
       "5.2934",
       "10.0000",
       {"20.0000", "30.0000", "40.0000", "50.0000", "60.0000", "70.0000"},
       {2, 3, 4, 5, 3, 3}},
      // Range 60 over k = 6 divides evenly: width 11, and the maximum 70 still has a class.
      {{10, 70, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
       0,
       "5.2934",
       "11.0000",
       {"10.0000", "21.0000", "32.0000", "43.0000", "54.0000", "65.0000"},
       {10, 9, 0, 0, 0, 1}},
      // Two decimals: range 2.50 over k = 3 is 0.8333, rounded up to 0.84.
      {{1.25L, 1.5L, 2, 3.75L}, 2, "2.9868", "0.8400", {"1.2500", "2.0900", "2.9300"}, {3, 0, 1}},
      // No spread at all: one unit a class.
      {{5, 5, 5}, 0, "2.5745", "1.0000", {"5.0000", "6.0000", "7.0000"}, {3, 0, 0}},
      {{-7}, 0, "1.0000", "1.0000", {"-7.0000"}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sturgesValue);
    const FrequencyTableOutcome outcome = GroupBySturges(c.data, c.decimals);
    ASSERT_EQ(outcome.message, "");
    const FrequencyTable& t = outcome.table;
    EXPECT_TRUE(t.sturges);
    EXPECT_EQ(Shown(t.sturgesValue), c.sturgesValue);
    EXPECT_EQ(Shown(t.classWidth), c.width);
    EXPECT_EQ(t.decimals, c.decimals);
    EXPECT_EQ(t.total, static_cast<Real>(c.data.size()));
    std::vector<std::string> lower;
    std::vector<Real> frequencies;
    for (const auto& k : t.classes) {
      lower.push_back(Shown(k.lower));
      frequencies.push_back(k.frequency);
      EXPECT_EQ(Shown(k.width), c.width);
    }
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(frequencies, c.frequencies);
  }
  // The upper limit is one unit below the next lower limit.
  const FrequencyTable t = GroupBySturges({1.25L, 1.5L, 2, 3.75L}, 2).table;
  EXPECT_EQ(Shown(t.classes[0].upper), "2.0800");
  EXPECT_EQ(Shown(t.classes[0].lowerBoundary), "1.2450");
}

// The unit of the classes is the precision the data were written with: "17.0"
// has one decimal though its value needs none, "150" and "1.5e2" none.
TEST(GroupBySturges, UnitFromTheWrittenDecimals) {
  struct Case {
    const char* text;
    int decimals;
    const char* firstLowerBoundary;
    const char* width;
  } cases[] = {
      {"17.0 19.0 21.0 30.0", 1, "16.9500", "4.4000"},
      {"17 19 21 30", 0, "16.5000", "5.0000"},
      {"1.50e1 2e1", 1, "14.9500", "2.6000"},
  };
  for (const Case& c : cases) {
    const DataText data = ReadDataText(c.text, ".");
    ASSERT_EQ(data.message, "") << c.text;
    EXPECT_EQ(data.decimals, c.decimals) << c.text;
    const FrequencyTable t = GroupBySturges(data).table;
    ASSERT_FALSE(t.classes.empty()) << c.text;
    EXPECT_EQ(Shown(t.classes[0].lowerBoundary), c.firstLowerBoundary) << c.text;
    EXPECT_EQ(Shown(t.classWidth), c.width) << c.text;
  }
}

}  // namespace
}  // namespace matematika
