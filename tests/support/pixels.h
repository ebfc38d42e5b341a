#pragma once

#include <set>
#include <string_view>
#include <utility>
#include <vector>

// Pictures as sets of black pixels, and the picture a drawing screen starts
// with, written out pixel by pixel from what the screens show, not from the
// drawing code: both axes and the tick marks. Plain C++, shared by the plot
// tests and the window tests.
namespace matematika::testing {

// Black pixels as (column, row).
using Pixels = std::set<std::pair<int, int>>;

inline std::vector<int> Multiples(int step, int count) {
  std::vector<int> result;
  for (int k = 1; k <= count; ++k) result.push_back(k * step);
  return result;
}

// Axes through (W div 2, H div 2) and five-pixel marks below the horizontal
// axis at `columns` and right of the vertical axis at `rows`.
inline Pixels AxesPicture(int width, int height, const std::vector<int>& columns,
                          const std::vector<int>& rows) {
  const int cx = width / 2;
  const int cy = height / 2;
  Pixels pixels;
  for (int column = 0; column < width; ++column) pixels.insert({column, cy});
  for (int row = 0; row < height; ++row) pixels.insert({cx, row});
  for (int column : columns) {
    for (int d = 0; d < 5; ++d) pixels.insert({column, cy + d});
  }
  for (int row : rows) {
    for (int d = 0; d < 5; ++d) pixels.insert({cx + d, row});
  }
  return pixels;
}

// A square unit-scale picture: a tick every size div 20 pixels on both axes.
inline Pixels UnitAxesPicture(int size) {
  return AxesPicture(size, size, Multiples(size / 20, 19), Multiples(size / 20, 19));
}

// The pi-scale graph: ticks at the multiples of pi across, H div 6 up.
inline Pixels PiAxesPicture() { return AxesPicture(480, 420, {120, 240, 360}, {70, 140, 210, 280}); }

// The start picture of a conic screen: 500 pixels square on the sphere
// screen, 400 on the others.
inline Pixels ConicAxesPicture(std::string_view className) {
  return UnitAxesPicture(className == "TBOLA" ? 500 : 400);
}

// The pixels of `after` that `before` does not have: what was drawn since.
inline Pixels Added(const Pixels& after, const Pixels& before) {
  Pixels added;
  for (const auto& pixel : after) {
    if (!before.contains(pixel)) added.insert(pixel);
  }
  return added;
}

inline bool ColumnIsBlack(const Pixels& black, int column, int height) {
  for (int row = 0; row < height; ++row) {
    if (!black.contains({column, row})) return false;
  }
  return true;
}

inline bool RowIsBlack(const Pixels& black, int row, int width) {
  for (int column = 0; column < width; ++column) {
    if (!black.contains({column, row})) return false;
  }
  return true;
}

}  // namespace matematika::testing
