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

PixelSet BlackOf(const Raster& raster) {
  const auto black = raster.BlackPixels();
  return {black.begin(), black.end()};
}

TEST(AxesAndTicks, EverySurface) {
  struct Case {
    const char* className;
    std::vector<int> columns, rows;
  } cases[] = {
      {"TSATUAN", Multiples(22, 19), Multiples(22, 19)},    // 22 ... 418
      {"TGTRIGONO", {120, 240, 360}, {70, 140, 210, 280}},  // none at 480 or 350
      {"TELIPS", Multiples(20, 19), Multiples(20, 19)},     // 20 ... 380
      {"THYPER1", Multiples(20, 19), Multiples(20, 19)},
      {"TBOLA", Multiples(25, 19), Multiples(25, 19)},  // 25 ... 475
  };
  for (const auto& c : cases) {
    const Surface& surface = SurfaceOf(c.className);
    Raster raster(surface.width, surface.height);
    DrawAxesAndTicks(raster, surface.ticks);
    EXPECT_EQ(BlackOf(raster), AxesPicture(surface.width, surface.height, c.columns, c.rows)) << c.className;
  }
}

TEST(ClearPicture, WhitensEveryPixel) {
  Raster raster(400, 400);
  DrawAxesAndTicks(raster, TickLayout::Unit);
  ClearPicture(raster);
  EXPECT_TRUE(raster.BlackPixels().empty());
}

TEST(Surfaces, ClearButtonsAndEmptiedFields) {
  EXPECT_EQ(Surfaces().size(), 8u);
  for (const Surface& surface : Surfaces()) {
    const bool graph = surface.className == "TSATUAN" || surface.className == "TGTRIGONO";
    EXPECT_EQ(surface.clearButton, graph ? "Button1" : "Button2") << surface.className;
    EXPECT_EQ(surface.clearCaption, surface.className == "THYPER1" ? "HAPUS GAMBAR" : "HAPUS  GAMBAR");
    using Names = std::vector<std::string_view>;
    const Names emptied(surface.emptiedFields.begin(), surface.emptiedFields.end());
    const bool emptiesInputs = !graph && surface.className != "TELIPS";
    const Names expected = emptiesInputs ? Names{"EDA", "EDB", "EDP"} : Names{};
    EXPECT_EQ(emptied, expected) << surface.className;
  }
  EXPECT_THROW(SurfaceOf("TFRKALKULATOR"), std::invalid_argument);
}

}  // namespace
}  // namespace matematika::plot
