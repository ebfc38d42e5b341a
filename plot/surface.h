#pragma once

#include "engine/real.h"

// The plot surfaces of the eight drawing screens: picture size, scale and
// tick layout. The screens' own controls belong to their forms.
namespace matematika::plot {

// Tick marks drawn with the axes: one per unit (s = W div 20 pixels), or the
// pi layout of the trigonometric graph (multiples of pi across, H div 6 up).
enum class TickLayout { Unit, Pi };

// How plane coordinates map to pixels. Sample px (from -cx to +cx) has
// x = px * (span / W); a value y lands in row cy - Trunc(y * rowFactor * cy).
struct Scale {
  Real span;
  Real rowFactor;
};

// 4 pi in extended precision: the x span of the pi-scale graph.
inline constexpr Real kFourPi = 12.566370614359172954L;

inline constexpr Scale kUnitScale{20, 0.1L};
inline constexpr Scale kPiScale{kFourPi, 0.3333333L};

struct Surface {
  int width;  // pixels of GAMBAR
  int height;
  Scale scale;
  TickLayout ticks;
};

// The eight drawing screens' surfaces.
inline constexpr Surface kUnitGraphSurface{440, 440, kUnitScale, TickLayout::Unit};  // TSATUAN
inline constexpr Surface kPiGraphSurface{480, 420, kPiScale, TickLayout::Pi};        // TGTRIGONO
inline constexpr Surface kConicSurface{400, 400, kUnitScale,
                                       TickLayout::Unit};  // ellipse, hyperbolas, parabolas
inline constexpr Surface kSphereSurface{500, 500, kUnitScale, TickLayout::Unit};  // TBOLA

}  // namespace matematika::plot
