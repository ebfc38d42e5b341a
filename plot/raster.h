#pragma once

#include <utility>
#include <vector>

#include "plot/canvas.h"

// A canvas in memory, without any window: for computing pictures away from
// the screen (tests, benchmarks). Starts white.
namespace matematika::plot {

class Raster : public Canvas {
 public:
  Raster(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPixel(long long column, long long row, Colour colour) override;

  // White outside the raster.
  Colour At(long long column, long long row) const;
  // Black pixels as (column, row), sorted by column, then row.
  std::vector<std::pair<int, int>> BlackPixels() const;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;  // column-major
};

}  // namespace matematika::plot
