#include "plot/mapping.h"

#include <cmath>

#include "engine/checked_arithmetic.h"

namespace matematika::plot {
namespace {

// Trunc of a computed offset, where a fault in forming it (a product beyond
// the extended range, an offset beyond the 64-bit range) means the position
// lies far outside the picture: no pixel position. `offset` records its
// faults, so a plot of far values throws nothing.
template <typename Offset>
std::optional<long long> PixelOffset(Offset offset) {
  FaultRecord fault;
  const Real t = std::trunc(offset(fault));
  if (fault.raised() || !(t >= -kTrigArgumentLimit && t < kTrigArgumentLimit)) return std::nullopt;  // ±2^63
  return static_cast<long long>(t);
}

std::optional<long long> Sum(long long a, long long b) {
  long long result = 0;
  if (__builtin_add_overflow(a, b, &result)) return std::nullopt;
  return result;
}

std::optional<long long> Difference(long long a, long long b) {
  long long result = 0;
  if (__builtin_sub_overflow(a, b, &result)) return std::nullopt;
  return result;
}

}  // namespace

double SampleX(long long px, Real span, int width) {
  const Real step = Div(span, width);
  return ToDouble(Mul(static_cast<Real>(px), step));
}

std::optional<long long> CurveRow(double y, Real rowFactor, int cy) {
  const std::optional<long long> offset =
      PixelOffset([&](FaultRecord& fault) { return Mul(Mul(y, rowFactor, fault), cy, fault); });
  if (!offset) return std::nullopt;
  return Difference(cy, *offset);
}

std::optional<long long> GuideOffset(Real v, int unitBase) {
  return PixelOffset([&](FaultRecord& fault) { return Div(Mul(v, unitBase, fault), 20, fault); });
}

std::optional<long long> ColumnAt(Centre centre, long long offset) { return Sum(centre.cx, offset); }

std::optional<long long> RowAt(Centre centre, long long offset) { return Difference(centre.cy, offset); }

}  // namespace matematika::plot
