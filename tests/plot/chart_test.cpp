#include "plot/chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data_text.h"
#include "engine/grouped_data.h"
#include "engine/single_data.h"
#include "plot/pixel_font.h"
#include "plot/raster.h"

namespace matematika::plot {
namespace {

std::string Label(Real v, int decimals) {
  // Plain labels for the tests: whole numbers, or one decimal as "d.d".
  const long long tenths = static_cast<long long>(v * 10 + (v < 0 ? -0.5L : 0.5L));
  std::string text = std::to_string(tenths / 10);
  if (decimals > 0) {
    text += '.';
    text += static_cast<char>('0' + (tenths < 0 ? -tenths : tenths) % 10);
  }
  return text;
}

bool Black(const Raster& r, long long column, long long row) { return r.At(column, row) == Colour::Black; }

TEST(PixelFont, GlyphsAndWidths) {
  Raster r(20, 10);
  DrawText(r, 2, 1, "1-");
  // "1": a stem in the middle column with a foot three pixels wide.
  for (int row = 1; row <= 7; ++row) EXPECT_TRUE(Black(r, 4, row)) << row;
  EXPECT_TRUE(Black(r, 3, 2));  // the flag
  EXPECT_TRUE(Black(r, 3, 7) && Black(r, 5, 7));
  EXPECT_FALSE(Black(r, 2, 1));
  // "-": five pixels on the glyph's fourth row, six columns further on.
  for (int column = 8; column < 13; ++column) EXPECT_TRUE(Black(r, column, 4)) << column;
  EXPECT_FALSE(Black(r, 8, 3));
  EXPECT_EQ(r.BlackPixels().size(), 10u + 5u);
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("12,5"), 23);

  Raster lower(20, 10), upper(20, 10);
  DrawText(lower, 0, 0, "ab");
  DrawText(upper, 0, 0, "AB");
  EXPECT_EQ(lower.BlackPixels(), upper.BlackPixels());
}

// A bar reaches the row of its frequency and no further; the picture before
// is gone.
TEST(Chart, FrequencyBarsSideBySide) {
  Raster r(400, 300);
  DrawOgives(r, BuildClassTable(ReadClassText("1 5 3\n6 10 4", ".")).table, Label);
  const SingleDataStats stats = DescribeSingleData({2, 5, 5, 5, 7});
  const ChartFrame f = DrawFrequencyChart(r, stats.Chart(), 0, Label);
  ASSERT_EQ(stats.Chart().size(), 3u);
  EXPECT_EQ(f.yMax, 3);
  EXPECT_TRUE(Black(r, f.left, f.bottom));
  EXPECT_TRUE(Black(r, f.left, f.top));
  EXPECT_TRUE(Black(r, f.right, f.bottom));
  const long long first = f.Column(0.5L);
  const long long second = f.Column(1.5L);
  EXPECT_TRUE(Black(r, first, f.Row(1)));
  EXPECT_FALSE(Black(r, first, f.Row(1) - 1));
  EXPECT_TRUE(Black(r, second, f.Row(3)));
  EXPECT_TRUE(Black(r, second, f.bottom - 1));
  EXPECT_FALSE(Black(r, second, f.Row(3) - 1));
  // Between the bars the picture is white down to the axis.
  EXPECT_FALSE(Black(r, (first + second) / 2, f.bottom - 1));
}

TEST(Chart, ManyValuesStandOnANumberLine) {
  std::vector<Real> data;
  for (int i = 0; i < 20000; ++i) data.push_back(i % 1000 == 0 ? 500 : i % 997);
  const SingleDataStats stats = DescribeSingleData(data);
  Raster r(560, 340);
  const ChartFrame f = DrawFrequencyChart(r, stats.Chart(), 0, Label);
  EXPECT_LT(f.xMin, 0);
  EXPECT_GT(f.xMax, 996);
  const long long most = static_cast<long long>(stats.Chart()[500].count);
  EXPECT_EQ(f.yMax, 40);  // 40 at 500: a step of 5
  EXPECT_TRUE(Black(r, f.Column(500), f.Row(static_cast<Real>(most))));
  EXPECT_FALSE(Black(r, f.Column(500), f.Row(static_cast<Real>(most)) - 1));
  EXPECT_TRUE(Black(r, f.Column(996), f.Row(20)));
}

constexpr const char* kScores = "31 40 2\n41 50 3\n51 60 5\n61 70 14\n71 80 24\n81 90 20\n91 100 12";

TEST(Chart, HistogramWithFrequencyPolygon) {
  const FrequencyTable table = BuildClassTable(ReadClassText(kScores, ".")).table;
  Raster r(560, 340);
  const ChartFrame f = DrawHistogram(r, table, Label);
  EXPECT_EQ(f.yMax, 25);
  EXPECT_EQ(f.xMin, 20.5L);  // an empty class's width before the first and after the last
  EXPECT_EQ(f.xMax, 110.5L);
  // The bar of 71-80: sides at its boundaries, top at 24.
  const long long top = f.Row(24);
  for (long long row = top; row < f.bottom; ++row) {
    EXPECT_TRUE(Black(r, f.Column(70.5L), row)) << row;
    EXPECT_TRUE(Black(r, f.Column(80.5L), row)) << row;
  }
  EXPECT_TRUE(Black(r, f.Column(72), top));
  EXPECT_FALSE(Black(r, f.Column(72), top + 3));
  // The polygon's marks at the midpoints and on the axis at 25.5 and 105.5.
  for (const auto& c : table.classes) {
    EXPECT_TRUE(Black(r, f.Column(c.midpoint) - 1, f.Row(c.frequency) - 1)) << c.midpoint;
  }
  EXPECT_TRUE(Black(r, f.Column(25.5L), f.bottom - 1));
  EXPECT_TRUE(Black(r, f.Column(105.5L), f.bottom - 1));
  EXPECT_FALSE(Black(r, f.Column(25.5L) - 3, f.bottom - 1));
}

// With more boundaries than labels have room for, the last boundary, where
// the data end, still has its label.
TEST(Chart, TheLastBoundaryIsAlwaysLabelled) {
  std::string classes;
  for (int c = 1; c <= 41; ++c) classes += std::to_string(c) + " " + std::to_string(c) + " 1\n";
  const FrequencyTable table = BuildClassTable(ReadClassText(classes, ".")).table;
  for (const bool histogram : {true, false}) {
    Raster r(300, 200);
    const ChartFrame f = histogram ? DrawHistogram(r, table, Label) : DrawOgives(r, table, Label);
    const long long centre = f.Column(41.5L);
    const int half = TextWidth("41.5") / 2;
    int ink = 0;
    for (long long row = f.bottom + 7; row < f.bottom + 7 + kGlyphHeight; ++row)
      for (long long column = centre - half; column <= centre + half; ++column) ink += Black(r, column, row);
    EXPECT_GT(ink, 10) << histogram;
  }
}

TEST(Chart, OgivesThroughTheBoundaries) {
  const FrequencyTable table = BuildClassTable(ReadClassText(kScores, ".")).table;
  Raster r(560, 340);
  const ChartFrame f = DrawOgives(r, table, Label);
  EXPECT_EQ(f.yMax, 80);
  for (const auto& c : table.classes) {
    const long long column = f.Column(c.upperBoundary);
    const long long row = f.Row(c.cumulativeLess);
    EXPECT_TRUE(Black(r, column - 1, row - 1) && Black(r, column + 1, row + 1)) << c.upperBoundary;
    // Open squares: a five-pixel outline round the point.
    const long long more = f.Column(c.lowerBoundary);
    const long long moreRow = f.Row(c.cumulativeMore);
    EXPECT_TRUE(Black(r, more - 2, moreRow - 2) && Black(r, more + 2, moreRow + 2)) << c.lowerBoundary;
  }
  EXPECT_TRUE(Black(r, f.Column(30.5L), f.bottom));
  EXPECT_TRUE(Black(r, f.Column(100.5L), f.Row(80)));
}

}  // namespace
}  // namespace matematika::plot

namespace matematika::plot {
namespace {

// Far outliers squeeze the box and its five labels into a few pixels: each
// label still stands clear of every other one, inside the picture, with its
// text drawn. The whisker ends are named for what they are.
TEST(Chart, BoxPlotLabelsNeverOverlap) {
  struct Case {
    BoxPlotPicture box;
    const char* lowerName;
    const char* upperName;
  } cases[] = {
      {{.q1 = 2,
        .q2 = 3,
        .q3 = 4,
        .lowerWhisker = 1,
        .upperWhisker = 5,
        .lowerInner = -1,
        .upperInner = 7,
        .lowerOuter = -4,
        .upperOuter = 10,
        .outliers = {},
        .extreme = {}},
       "MIN",
       "MAKS"},
      {{.q1 = 1.85L,
        .q2 = 2,
        .q3 = 2.5L,
        .lowerWhisker = 1.7L,
        .upperWhisker = 2.9L,
        .lowerInner = 0.875L,
        .upperInner = 3.475L,
        .lowerOuter = -0.1L,
        .upperOuter = 4.45L,
        .outliers = {9.5L, 1000},
        .extreme = {true, true}},
       "MIN",
       "UJUNG ATAS"},
      {{.q1 = 50,
        .q2 = 51,
        .q3 = 52,
        .lowerWhisker = 49,
        .upperWhisker = 53,
        .lowerInner = 47,
        .upperInner = 55,
        .lowerOuter = 44,
        .upperOuter = 58,
        .outliers = {-100000, 1e6L},
        .extreme = {true, true}},
       "UJUNG BAWAH",
       "UJUNG ATAS"},
  };
  for (const Case& c : cases) {
    const std::vector<BoxPlotLabel> labels = BoxPlotLabels(c.box);
    EXPECT_EQ(labels.front().name, c.lowerName);
    EXPECT_EQ(labels.back().name, c.upperName);
    Raster r(520, 300);
    const std::vector<LabelBox> placed = DrawBoxPlot(r, c.box, Label);
    ASSERT_EQ(placed.size(), 5u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const LabelBox& a = placed[i];
      EXPECT_GE(a.left, 0);
      EXPECT_LT(a.right, r.Width());
      bool inked = false;
      for (long long column = a.left; column <= a.right; ++column)
        for (long long row = a.top; row <= a.bottom; ++row) inked = inked || Black(r, column, row);
      EXPECT_TRUE(inked) << labels[i].name;
      for (std::size_t j = 0; j < i; ++j) {
        const LabelBox& b = placed[j];
        const bool apart = a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
        EXPECT_TRUE(apart) << labels[i].name << " over " << labels[j].name;
      }
    }
  }
}

}  // namespace
}  // namespace matematika::plot
