#pragma once

#include <functional>
#include <initializer_list>

#include "engine/real.h"
#include "plot/canvas.h"
#include "plot/surface.h"

// What the conic screens draw: sampled curves and straight guide lines.
//
// Typical use in a screen's OK handler (W x H picture `GAMBAR`):
//
//   const Real a = ..., b = ..., p = ..., q = ...;
//   plot::DrawCurve(*GAMBAR, plot::kUnitScale, {
//       [&](Real x) { return Add(q, Sqrt(R(x))); },
//       [&](Real x) { return Sub(q, Sqrt(R(x))); }});
//   plot::DrawVerticalGuide(*GAMBAR, Add(p, d));
//
// Branches compute with the checked operations of engine/checked_arithmetic.h;
// a fault they throw is caught here, for that one sample.
namespace matematika::plot {

// One branch of a curve: y = g(x). x is the sample's x (a double's value);
// the result is rounded to a double by the curve.
using Branch = std::function<Real(Real x)>;

// Draws each branch in the order given, each over the samples
// px = -cx ... +cx: x = px * (span / W) rounded to a double,
// y = g(x) rounded to a double, one black pixel at column cx + px,
// row cy - Trunc(y * rowFactor * cy). A sample whose g(x) or rounding throws
// ArithmeticFault has y = 0 (it lands on the horizontal axis) and the branch
// goes on. A row outside the picture, or one that cannot be formed as a 64-bit
// integer, leaves no mark. Nothing else is caught: other exceptions propagate.
void DrawCurve(Canvas& canvas, const Scale& scale, std::initializer_list<Branch> branches);

// A directrix x = v: the vertical line from (cx + k, 0) to (cx + k, H) with
// k = Trunc(v * W / 20). No line when the column leaves the 64-bit range.
void DrawVerticalGuide(Canvas& canvas, Real v);

// Which picture size gives the unit of a horizontal guide line: W on every
// screen but the ellipse, which uses H (the same on its square picture).
enum class GuideUnit { Width, Height };

// A directrix y = v: the horizontal line from (0, cy - k) to (W, cy - k) with
// k = Trunc(v * W / 20) (H in place of W for GuideUnit::Height). No line when
// the row leaves the 64-bit range.
void DrawHorizontalGuide(Canvas& canvas, Real v, GuideUnit unit = GuideUnit::Width);

}  // namespace matematika::plot
