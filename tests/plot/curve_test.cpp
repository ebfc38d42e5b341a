/*
 * Checks how DrawCurve turns branch values into pixels under kUnitScale, and how the vertical and
 * horizontal guides place full lines. On a 400-pixel picture the scale puts x = -10 at column 0
 * and uses 20 pixels per unit, so y = 4 lands on row 200 - 80 = 120. Arithmetic faults and values
 * past the double range are drawn on the axis row 200. Values too far off for a row are not drawn,
 * and any other exception passes through. Expected pixels are compared as (column, row) pairs in
 * sorted order.
 */
#include "plot/curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "plot/raster.h"

namespace matematika::plot {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

// Lists a whole row in the same column-then-row order that BlackPixels is compared in.
Pixels Row(int row, int width) {
  Pixels pixels;
  for (int column = 0; column < width; ++column) pixels.emplace_back(column, row);
  return pixels;
}

Pixels Column(int column, int height) {
  Pixels pixels;
  for (int row = 0; row < height; ++row) pixels.emplace_back(column, row);
  return pixels;
}

TEST(DrawCurve, OnePixelPerSampleAndBranch) {
  Raster raster(400, 400);
  // Two constant branches give one pixel per column each: y = 4 on row 200 - 4·20 = 120 and y = -4
  // on row 280.
  DrawCurve(raster, kUnitScale, {[](Real) { return 4; }, [](Real) { return -4; }});
  Pixels expected;
  for (int column = 0; column < 400; ++column) {
    expected.emplace_back(column, 120);
    expected.emplace_back(column, 280);
  }
  EXPECT_EQ(raster.BlackPixels(), expected);
}

// x is rounded to a double before the branch sees it: column 1 has
// x = -9.95 as the double just above it, so y = -x gives the offset
// Trunc(198.99999...) = 198 and row 2, not row 1.
TEST(DrawCurve, SampleXIsADouble) {
  Raster raster(400, 400);
  DrawCurve(raster, kUnitScale, {[](Real x) { return -x; }});
  EXPECT_EQ(raster.At(1, 2), Colour::Black);
  EXPECT_EQ(raster.At(1, 1), Colour::White);
  EXPECT_EQ(raster.At(5, 5), Colour::Black);  // x = -9.75 exactly
  EXPECT_EQ(raster.At(0, 0), Colour::Black);  // x = -10
}

// y^2 = 8x: the branches of a parabola opening right from the origin.
TEST(DrawCurve, FaultingSamplesLieOnTheAxis) {
  Raster raster(400, 400);
  DrawCurve(raster, kUnitScale,
            {[](Real x) { return Sqrt(Mul(x, 8)); }, [](Real x) { return -Sqrt(Mul(x, 8)); }});
  EXPECT_EQ(raster.At(240, 120), Colour::Black);  // x = 2: y = 4 and -4
  EXPECT_EQ(raster.At(240, 280), Colour::Black);
  for (int column = 0; column < 200; ++column) {
    // ASSERT stops at the first bad column rather than reporting up to 200 failures.
    ASSERT_EQ(raster.At(column, 200), Colour::Black) << column;  // negative radicand
  }
}

TEST(DrawCurve, FaultsOverflowsAndFarValues) {
  struct Case {
    const char* name;
    Branch branch;
    Pixels drawn;
  } cases[] = {
      {"division by zero", [](Real x) { return Div(x, 0); }, Row(200, 400)},
      {"beyond the double range", [](Real) { return 1e4000L; }, Row(200, 400)},
      {"beyond the 64-bit rows", [](Real) { return 1e20L; }, {}},
      {"largest double", [](Real x) { return x < 0 ? -1.7e308L : 1.7e308L; }, {}},
  };
  for (const auto& c : cases) {
    Raster raster(400, 400);
    // None of these values may throw: division by zero and 1e4000 end on the axis row, while 1e20
    // and ±1.7e308 draw nothing.
    EXPECT_NO_THROW(DrawCurve(raster, kUnitScale, {c.branch})) << c.name;
    EXPECT_EQ(raster.BlackPixels(), c.drawn) << c.name;
  }
}

TEST(DrawCurve, OnlyArithmeticFaultsAreCaught) {
  Raster raster(400, 400);
  // A logic_error is not an arithmetic fault, so it must leave DrawCurve unchanged.
  EXPECT_THROW(DrawCurve(raster, kUnitScale, {[](Real) -> Real { throw std::logic_error("bug"); }}),
               std::logic_error);
}

// At 20 pixels per unit, x = -2 is column 200 - 40 = 160 and y = -1 is row 220. Just below 1.8 the
// offset is 35.99…, which truncates to 235. x = 11 lies past the right edge, so nothing is drawn.
TEST(Guides, LinesOverTheWholePicture) {
  struct Case {
    const char* name;
    void (*draw)(Canvas&);
    Pixels drawn;
  } cases[] = {
      {"x = 1.8 just below", [](Canvas& c) { DrawVerticalGuide(c, std::nextafter(1.8, 0.0)); },
       Column(235, 400)},
      {"x = -2", [](Canvas& c) { DrawVerticalGuide(c, -2); }, Column(160, 400)},
      {"y = -1", [](Canvas& c) { DrawHorizontalGuide(c, -1); }, Row(220, 400)},
      {"x = 1e30", [](Canvas& c) { DrawVerticalGuide(c, 1e30L); }, {}},
      {"y = -1e30", [](Canvas& c) { DrawHorizontalGuide(c, -1e30L); }, {}},
      {"x = 1e4930", [](Canvas& c) { DrawVerticalGuide(c, 1e4930L); }, {}},
      {"x = 11", [](Canvas& c) { DrawVerticalGuide(c, 11); }, {}},
  };
  for (const auto& c : cases) {
    Raster raster(400, 400);
    EXPECT_NO_THROW(c.draw(raster)) << c.name;
    EXPECT_EQ(raster.BlackPixels(), c.drawn) << c.name;
  }
}

TEST(Guides, HorizontalUnitFromHeight) {
  Raster raster(400, 300);  // cy = 150; y = 2 is 40 pixels up with W, 30 with H
  DrawHorizontalGuide(raster, 2);
  DrawHorizontalGuide(raster, -2, GuideUnit::Height);
  Pixels expected = Row(110, 400);
  const Pixels below = Row(180, 400);
  expected.insert(expected.end(), below.begin(), below.end());
  // BlackPixels is compared in column-then-row order, so the pixels of rows 110 and 180 must
  // interleave column by column.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(raster.BlackPixels(), expected);
}

}  // namespace
}  // namespace matematika::plot
