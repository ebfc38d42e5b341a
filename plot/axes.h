#pragma once

#include "plot/canvas.h"
#include "plot/surface.h"

// The axes, the tick marks and the clear of a plot surface.
namespace matematika::plot {

// The plane's origin: cx = W div 2, cy = H div 2.
struct Centre {
  int cx;
  int cy;
};
Centre CentreOf(const Canvas& canvas);

// The horizontal axis from (0, cy) to (W, cy), then the vertical axis from
// (cx, 0) to (cx, H). The graph screens redraw these before every plot.
void DrawAxes(Canvas& canvas);

// The tick marks, each a line of five pixels from the axis pixel down (on the
// horizontal axis) or to the right (on the vertical axis).
//  - Unit: s = W div 20; for k = 1 ... s - 1 a mark at column k*s and one at
//    row k*s (marks at W or beyond leave nothing): 19 per axis.
//  - Pi:   marks at columns k * Trunc(W / 4) for k = 1 ... 6 and at rows
//    k * (H div 6) for k = 1 ... 4 (120/240/360 and 70/140/210/280 on 480 x 420).
void DrawTicks(Canvas& canvas, TickLayout layout);

// The drawing part of a screen's creation routine: axes, then ticks. (Emptying
// the surface's fields, which comes first, is the screen's part.)
void DrawAxesAndTicks(Canvas& canvas, TickLayout layout);

// Sets every pixel white, column by column from column 0, each from row 0 down.
// The clear button runs this, then the screen's creation routine again.
void ClearPicture(Canvas& canvas);

}  // namespace matematika::plot
