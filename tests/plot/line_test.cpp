/*
 * Checks DrawLine on a small raster: the start pixel is painted and the end is not, whichever way
 * the line runs; pixels outside the picture are dropped; and endpoints at the 64-bit limits still
 * yield only the visible pixels. Drawn gives each call a fresh raster and returns its black pixels
 * as BlackPixels lists them.
 */
#include "plot/line.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "plot/raster.h"

namespace matematika::plot {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

Pixels Drawn(Point from, Point to, int width = 10, int height = 10) {
  Raster raster(width, height);
  DrawLine(raster, from, to);
  return raster.BlackPixels();
}

TEST(DrawLine, PaintsTheStartButNotTheEnd) {
  EXPECT_EQ(Drawn({2, 3}, {6, 3}), (Pixels{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
  EXPECT_EQ(Drawn({6, 3}, {2, 3}), (Pixels{{3, 3}, {4, 3}, {5, 3}, {6, 3}}));
  EXPECT_EQ(Drawn({4, 1}, {4, 4}), (Pixels{{4, 1}, {4, 2}, {4, 3}}));
  EXPECT_EQ(Drawn({4, 4}, {4, 1}), (Pixels{{4, 2}, {4, 3}, {4, 4}}));
  EXPECT_EQ(Drawn({1, 1}, {4, 4}), (Pixels{{1, 1}, {2, 2}, {3, 3}}));
  // With slope one half, the exact row is 0.5 at column 1 and 1.5 at column 3, and the expected
  // rows take both halfway values up, to rows 1 and 2.
  EXPECT_EQ(Drawn({0, 0}, {4, 2}), (Pixels{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));
  // A zero-length line paints nothing, since its only pixel is the excluded end.
  EXPECT_EQ(Drawn({5, 5}, {5, 5}), Pixels{});
}

TEST(DrawLine, ClipsToThePicture) {
  // The axes of a 10 x 10 picture end at column and row 10: the last pixel is 9.
  EXPECT_EQ(Drawn({7, 5}, {10, 5}), (Pixels{{7, 5}, {8, 5}, {9, 5}}));
  EXPECT_EQ(Drawn({-3, 2}, {2, 2}), (Pixels{{0, 2}, {1, 2}}));
  EXPECT_EQ(Drawn({3, -5}, {3, 1}), (Pixels{{3, 0}}));
  EXPECT_EQ(Drawn({12, 0}, {12, 10}), Pixels{});
  EXPECT_EQ(Drawn({0, -1}, {10, -1}), Pixels{});
}

TEST(DrawLine, FarCoordinatesVisitOnlyTheVisiblePart) {
  constexpr long long kMin = std::numeric_limits<long long>::min();
  constexpr long long kMax = std::numeric_limits<long long>::max();
  Pixels row;
  for (int column = 0; column < 10; ++column) row.emplace_back(column, 4);
  EXPECT_EQ(Drawn({kMin, 4}, {kMax, 4}), row);
  EXPECT_EQ(Drawn({kMax, 4}, {kMin, 4}), row);
  EXPECT_EQ(Drawn({kMin, kMin}, {kMax, kMax}).size(), 10u);
  EXPECT_EQ(Drawn({kMax, 0}, {kMax, 10}), Pixels{});
}

}  // namespace
}  // namespace matematika::plot
