/*
 * Draws conic curves by sampling each branch once per pixel column and marking one pixel per
 * sample, and draws straight guide lines across the whole picture. Positions come from the mapping
 * helpers as optionals, so a value too far out leaves no mark instead of faulting.
 */
#include "plot/curve.h"

#include <optional>

#include "engine/checked_arithmetic.h"
#include "plot/axes.h"
#include "plot/line.h"
#include "plot/mapping.h"

namespace matematika::plot {
namespace {

// Only ArithmeticFault is caught, and only for this one sample: its y becomes 0, so the point
// lands on the horizontal axis and the branch goes on.
double SampleValue(const Branch& branch, Real x) {
  try {
    return ToDouble(branch(x));
  } catch (const ArithmeticFault&) {
    return 0;
  }
}

void DrawBranch(Canvas& canvas, const Scale& scale, const Branch& branch) {
  const Centre centre = CentreOf(canvas);
  // px = -cx ... cx gives 2*cx + 1 samples, e.g. 441 samples for cx = 220.
  for (long long px = -centre.cx; px <= centre.cx; ++px) {
    const double x = SampleX(px, scale.span, canvas.Width());
    const double y = SampleValue(branch, x);
    if (const std::optional<long long> row = CurveRow(y, scale.rowFactor, centre.cy)) {
      canvas.SetPixel(centre.cx + px, *row, Colour::Black);
    }
  }
}

}  // namespace

void DrawCurve(Canvas& canvas, const Scale& scale, std::initializer_list<Branch> branches) {
  for (const Branch& branch : branches) DrawBranch(canvas, scale, branch);
}

void DrawVerticalGuide(Canvas& canvas, Real v) {
  const Centre centre = CentreOf(canvas);
  const std::optional<long long> offset = GuideOffset(v, canvas.Width());
  if (!offset) return;
  if (const std::optional<long long> column = ColumnAt(centre, *offset)) {
    DrawLine(canvas, {*column, 0}, {*column, canvas.Height()});
  }
}

void DrawHorizontalGuide(Canvas& canvas, Real v, GuideUnit unit) {
  const Centre centre = CentreOf(canvas);
  const int unitBase = unit == GuideUnit::Width ? canvas.Width() : canvas.Height();
  const std::optional<long long> offset = GuideOffset(v, unitBase);
  if (!offset) return;
  if (const std::optional<long long> row = RowAt(centre, *offset)) {
    DrawLine(canvas, {0, *row}, {canvas.Width(), *row});
  }
}

}  // namespace matematika::plot
