#include "plot/line.h"

#include <algorithm>

namespace matematika::plot {
namespace {

using Wide = __int128;  // differences of two 64-bit coordinates
using WideMagnitude = unsigned __int128;

Wide Abs(Wide v) { return v < 0 ? -v : v; }

// t * delta / steps rounded to the nearest whole number, halves away from
// zero, for 0 <= t < steps and |delta| <= steps <= 2^64 (no overflow).
Wide ScaledOffset(Wide t, Wide delta, Wide steps) {
  const WideMagnitude product = static_cast<WideMagnitude>(t) * static_cast<WideMagnitude>(Abs(delta));
  const WideMagnitude divisor = static_cast<WideMagnitude>(steps);
  WideMagnitude magnitude = product / divisor;
  if (2 * (product % divisor) >= divisor) ++magnitude;
  const Wide offset = static_cast<Wide>(magnitude);
  return delta < 0 ? -offset : offset;
}

}  // namespace

void DrawLine(Canvas& canvas, Point from, Point to) {
  const Wide dCol = Wide{to.column} - from.column;
  const Wide dRow = Wide{to.row} - from.row;
  const bool alongColumns = Abs(dCol) >= Abs(dRow);
  const Wide steps = alongColumns ? Abs(dCol) : Abs(dRow);
  if (steps == 0) return;

  // Step t (0 <= t < steps) moves t pixels along the major axis; restrict t
  // to the steps whose major coordinate lies inside the picture.
  const Wide majorStart = alongColumns ? from.column : from.row;
  const Wide majorDelta = alongColumns ? dCol : dRow;
  const Wide minorStart = alongColumns ? from.row : from.column;
  const Wide minorDelta = alongColumns ? dRow : dCol;
  const Wide majorSize = alongColumns ? canvas.Width() : canvas.Height();
  const Wide minorSize = alongColumns ? canvas.Height() : canvas.Width();

  Wide first = 0;
  Wide last = steps - 1;
  if (majorDelta > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, majorSize - 1 - majorStart);
  } else {
    first = std::max(first, majorStart - (majorSize - 1));
    last = std::min(last, majorStart);
  }
  const Wide direction = majorDelta > 0 ? 1 : -1;

  for (Wide t = first; t <= last; ++t) {
    const Wide major = majorStart + direction * t;
    const Wide minor = minorStart + ScaledOffset(t, minorDelta, steps);
    if (minor < 0 || minor >= minorSize) continue;
    if (alongColumns) {
      canvas.SetPixel(static_cast<long long>(major), static_cast<long long>(minor), Colour::Black);
    } else {
      canvas.SetPixel(static_cast<long long>(minor), static_cast<long long>(major), Colour::Black);
    }
  }
}

}  // namespace matematika::plot
