/*
 * Draws the plot's coordinate frame on a Canvas. DrawAxes runs one horizontal and one vertical
 * line through the integer centre. DrawTicks adds 5-pixel marks pointing down from the horizontal
 * axis and right from the vertical one. ClearPicture paints every pixel white, so calling it after
 * the frame would erase the frame.
 */
#include "plot/axes.h"

#include "engine/checked_arithmetic.h"
#include "plot/line.h"

namespace matematika::plot {
namespace {

constexpr long long kTickLength = 5;

void ColumnTick(Canvas& canvas, long long column, long long cy) {
  DrawLine(canvas, {column, cy}, {column, cy + kTickLength});
}

void RowTick(Canvas& canvas, long long cx, long long row) {
  DrawLine(canvas, {cx, row}, {cx + kTickLength, row});
}

}  // namespace

// Integer halves: a 401 by 300 canvas has its centre at (200, 150).
Centre CentreOf(const Canvas& canvas) { return {canvas.Width() / 2, canvas.Height() / 2}; }

void DrawAxes(Canvas& canvas) {
  const auto [cx, cy] = CentreOf(canvas);
  DrawLine(canvas, {0, cy}, {canvas.Width(), cy});
  DrawLine(canvas, {cx, 0}, {cx, canvas.Height()});
}

void DrawTicks(Canvas& canvas, TickLayout layout) {
  const auto [cx, cy] = CentreOf(canvas);
  if (layout == TickLayout::Unit) {
    // With a width of 400, s is 20, so the ticks sit at 20, 40, …, 380 on both axes.
    const long long s = canvas.Width() / 20;
    for (long long k = 1; k <= s - 1; ++k) {
      ColumnTick(canvas, k * s, cy);
      RowTick(canvas, cx, k * s);
    }
    return;
  }
  const long long xs = Trunc(Div(canvas.Width(), 4));
  for (long long k = 1; k <= 6; ++k) ColumnTick(canvas, k * xs, cy);
  const long long ys = canvas.Height() / 6;
  for (long long k = 1; k <= 4; ++k) RowTick(canvas, cx, k * ys);
}

void DrawAxesAndTicks(Canvas& canvas, TickLayout layout) {
  DrawAxes(canvas);
  DrawTicks(canvas, layout);
}

void ClearPicture(Canvas& canvas) {
  for (long long column = 0; column < canvas.Width(); ++column) {
    for (long long row = 0; row < canvas.Height(); ++row) canvas.SetPixel(column, row, Colour::White);
  }
}

}  // namespace matematika::plot
