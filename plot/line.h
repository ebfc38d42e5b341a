#pragma once

#include "plot/canvas.h"

// Straight lines with the one-pixel black pen, in the move-to / line-to
// convention: the start point is painted, the end point is not.
namespace matematika::plot {

struct Point {
  long long column;
  long long row;
};

// Paints `from` and every pixel of the segment up to, but not including,
// `to`; a line from a point to itself paints nothing. Points outside the
// picture leave no mark, and only the visible part is visited, so any 64-bit
// coordinates are fine. Diagonal lines step one pixel along the longer axis
// and round the other coordinate to the nearest pixel.
void DrawLine(Canvas& canvas, Point from, Point to);

}  // namespace matematika::plot
