/*
 * Keeps a picture as a plain pixel array in memory, white at the start; writes outside the bounds
 * are dropped and reads outside return white.
 */
#include "plot/raster.h"

#include <cstddef>

namespace matematika::plot {

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Colour::White) {}

void Raster::SetPixel(long long column, long long row, Colour colour) {
  if (column < 0 || column >= width_ || row < 0 || row >= height_) return;
  // Column-major index column * height + row, e.g. (2, 1) in a 4 x 3 raster is 2*3 + 1 = 7.
  pixels_[static_cast<std::size_t>(column) * height_ + static_cast<std::size_t>(row)] = colour;
}

Colour Raster::At(long long column, long long row) const {
  if (column < 0 || column >= width_ || row < 0 || row >= height_) return Colour::White;
  return pixels_[static_cast<std::size_t>(column) * height_ + static_cast<std::size_t>(row)];
}

std::vector<std::pair<int, int>> Raster::BlackPixels() const {
  std::vector<std::pair<int, int>> black;
  // Columns outer and rows inner, so the list comes out sorted by column, then row.
  for (int column = 0; column < width_; ++column) {
    for (int row = 0; row < height_; ++row) {
      if (At(column, row) == Colour::Black) black.emplace_back(column, row);
    }
  }
  return black;
}

}  // namespace matematika::plot
