/*
 * Checks that DrawAxesAndTicks leaves exactly the expected black pixels on each screen's surface,
 * and that ClearPicture removes them again. Each case compares the raster's black pixels with the
 * AxesPicture that testing support builds from the surface's size and the expected tick columns
 * and rows.
 */
#include "plot/axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/raster.h"
#include "plot/surface.h"
#include "tests/support/pixels.h"

namespace matematika::plot {
namespace {

using testing::AxesPicture;
using testing::Multiples;
using PixelSet = testing::Pixels;

// Copies the raster's black pixels into the same Pixels type that AxesPicture returns, so
// EXPECT_EQ compares like with like.
PixelSet BlackOf(const Raster& raster) {
  const auto black = raster.BlackPixels();
  return {black.begin(), black.end()};
}

TEST(AxesAndTicks, EverySurface) {
  struct Case {
    const char* screen;
    const Surface& surface;
    std::vector<int> columns, rows;
  } cases[] = {
      {"TSATUAN", kUnitGraphSurface, Multiples(22, 19), Multiples(22, 19)},  // 22 ... 418
      {"TGTRIGONO", kPiGraphSurface, {120, 240, 360}, {70, 140, 210, 280}},  // none at 480 or 350
      {"TELIPS", kConicSurface, Multiples(20, 19), Multiples(20, 19)},       // 20 ... 380
      {"THYPER1", kConicSurface, Multiples(20, 19), Multiples(20, 19)},
      {"TBOLA", kSphereSurface, Multiples(25, 19), Multiples(25, 19)},  // 25 ... 475
  };
  // Each case gets a fresh raster sized to its surface; the screen name streamed after the check
  // identifies a failing case.
  for (const auto& c : cases) {
    Raster raster(c.surface.width, c.surface.height);
    DrawAxesAndTicks(raster, c.surface.ticks);
    EXPECT_EQ(BlackOf(raster), AxesPicture(c.surface.width, c.surface.height, c.columns, c.rows)) << c.screen;
  }
}

// Axes are drawn first so there is ink to remove; an empty BlackPixels after ClearPicture shows no
// pixel stayed black.
TEST(ClearPicture, WhitensEveryPixel) {
  Raster raster(400, 400);
  DrawAxesAndTicks(raster, TickLayout::Unit);
  ClearPicture(raster);
  EXPECT_TRUE(raster.BlackPixels().empty());
}

}  // namespace
}  // namespace matematika::plot
