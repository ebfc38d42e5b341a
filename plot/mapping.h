#pragma once

#include <optional>

#include "engine/real.h"
#include "plot/axes.h"
#include "plot/surface.h"

// Between plane coordinates and pixels. A plot visits the samples
// px = -cx ... +cx (2*cx + 1 of them) and draws sample px in column cx + px;
// the last one, column W, lies just outside the picture.
//
// A pixel position that cannot be formed as a 64-bit integer (the value is so
// far out that its offset from the centre leaves the 64-bit range) is simply
// outside the picture: the functions below return no position, never a fault.
namespace matematika::plot {

// x of sample px: span / width is formed first in extended precision, then
// px * (span / width), rounded to a double.
double SampleX(long long px, Real span, int width);

// The row of curve value y: cy - Trunc(y * rowFactor * cy), the product formed
// left to right in extended precision. No row when the offset or the row
// leaves the 64-bit range.
std::optional<long long> CurveRow(double y, Real rowFactor, int cy);

// The pixel offset of a guide line at value v: Trunc(v * unitBase / 20), formed
// left to right in extended precision; unitBase is W (H for the ellipse's
// horizontal lines). No offset when it leaves the 64-bit range (or the
// product the extended range).
std::optional<long long> GuideOffset(Real v, int unitBase);

// Column cx + offset, row cy - offset; none when the sum leaves the 64-bit range.
std::optional<long long> ColumnAt(Centre centre, long long offset);
std::optional<long long> RowAt(Centre centre, long long offset);

}  // namespace matematika::plot
