/*
 * Checks the mapping between pixels and values: SampleX turns a pixel offset into an x, CurveRow
 * turns a y into a picture row, GuideOffset turns a value into a pixel offset, and ColumnAt and
 * RowAt add an offset to a centre. Each result that a 64-bit integer cannot hold is expected as
 * std::nullopt rather than a wrapped value.
 */
#include "plot/mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/number_text.h"

namespace matematika::plot {
namespace {

constexpr double kDoubleMax = std::numeric_limits<double>::max();
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

TEST(SampleX, QuotientFirstRoundedToDouble) {
  struct Case {
    long long px;
    Scale scale;
    int width;
    const char* text;  // FixedText(x, 6, 8)
  } cases[] = {
      {-220, kUnitScale, 440, "-10.00000000"}, {-1, kUnitScale, 440, "-0.04545455"},
      {0, kUnitScale, 440, "0.00000000"},      {1, kUnitScale, 440, "0.04545455"},
      {220, kUnitScale, 440, "10.00000000"},   {-240, kPiScale, 480, "-6.28318531"},
      {1, kPiScale, 480, "0.02617994"},        {120, kPiScale, 480, "3.14159265"},
  };
  for (const auto& c : cases) {
    // With the unit scale a column step is 20/440, so px 1 gives 0.04545455 and px 220 gives 10.
    EXPECT_EQ(FixedText(SampleX(c.px, c.scale.span, c.width), 6, 8), c.text) << c.px;
  }
  // px * (20 / 440) rounded once to a double, not px * 20 / 440.
  const long double step = 20.0L / 440;
  EXPECT_EQ(SampleX(7, 20, 440), static_cast<double>(7 * step));
  EXPECT_EQ(SampleX(120, kFourPi, 480), static_cast<double>(120 * (kFourPi / 480)));
}

TEST(CurveRow, RowsOfBothScales) {
  struct Case {
    double y;
    Scale scale;
    int cy;
    std::optional<long long> row;
  } cases[] = {
      {1, kUnitScale, 220, 198},     {-1, kUnitScale, 220, 242}, {10, kUnitScale, 220, 0},
      {-10, kUnitScale, 220, 440},   {0, kUnitScale, 220, 220},  {0.04, kUnitScale, 220, 220},
      {-0.04, kUnitScale, 220, 220}, {1, kPiScale, 210, 141},    {-1, kPiScale, 210, 279},
      {2, kPiScale, 210, 71},        {3, kPiScale, 210, 1},      {-3, kPiScale, 210, 419},
      {3.0142860, kPiScale, 210, 0}, {4, kUnitScale, 200, 120},  {-4, kUnitScale, 200, 280},
  };
  // The expected rows are cy minus y times rowFactor times cy, truncated toward zero. On the unit
  // scale, 1 gives 220 - 22 = 198, and 0.04 gives 0.88, so row 220. On the pi scale, 3 gives about
  // 209.9998, so row 1.
  for (const auto& c : cases) {
    EXPECT_EQ(CurveRow(c.y, c.scale.rowFactor, c.cy), c.row) << c.y << " on cy " << c.cy;
  }
}

// A value whose row offset leaves the 64-bit range has no row; just inside it,
// the row is formed as usual.
TEST(CurveRow, BeyondTheIntegerRangeHasNoRow) {
  // Here the offset is y times 22, so 4.3e17 gives about 9.46e18 and 4.2e17 about 9.24e18. Both
  // are past the largest long long, near 9.22e18.
  for (double y : {1e20, -1e20, 4.3e17, 1.4e17 * 3, kDoubleMax, -kDoubleMax}) {
    EXPECT_EQ(CurveRow(y, 0.1L, 220), std::nullopt) << y;
  }
  EXPECT_EQ(CurveRow(1.3e17, kPiScale.rowFactor, 210),
            210 - static_cast<long long>(1.3e17L * 0.3333333L * 210));
  EXPECT_EQ(CurveRow(1.4e17, kPiScale.rowFactor, 210), std::nullopt);
  EXPECT_EQ(CurveRow(4e17, 0.1L, 220), 220 - 8800000000000000000LL);
  // The offset fits, but cy minus it does not.
  EXPECT_EQ(CurveRow(-9223372036854775807.0 / 22, 0.1L, 220), std::nullopt);
}

TEST(GuideOffset, PixelsOfDirectrixValues) {
  const double justBelow18 = std::nextafter(1.8, 0.0);
  struct Case {
    Real v;
    int unitBase;
    std::optional<long long> offset;
  } cases[] = {
      {justBelow18, 400, 35},
      {-justBelow18, 400, -35},
      {1.8, 400, 36},
      {-2, 400, -40},
      {-1, 400, -20},
      {4.6188021535170061, 400, 92},
      {0, 500, 0},
      {1e17, 400, 2000000000000000000LL},
      {1e18, 400, std::nullopt},
      {-1e300L, 400, std::nullopt},
      {1e4930L, 400, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuideOffset(c.v, c.unitBase), c.offset) << static_cast<double>(c.v);
  }
}

// ColumnAt adds the offset to the centre's column and RowAt subtracts it from the row. So kMin
// fits in a column but overflows a row, and kMax does the reverse.
TEST(CentreOffsets, OverflowIsNoPosition) {
  const Centre centre{200, 200};
  EXPECT_EQ(ColumnAt(centre, 35), 235);
  EXPECT_EQ(RowAt(centre, -20), 220);
  EXPECT_EQ(ColumnAt(centre, kMax), std::nullopt);
  EXPECT_EQ(ColumnAt(centre, kMin), kMin + 200);
  EXPECT_EQ(RowAt(centre, kMin), std::nullopt);
  EXPECT_EQ(RowAt(centre, kMax), 200 - kMax);
}

}  // namespace
}  // namespace matematika::plot
