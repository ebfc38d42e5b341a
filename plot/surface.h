#pragma once

#include <span>
#include <string_view>

#include "engine/real.h"

// The eight drawing screens and their plot surfaces, in one table: picture
// size, scale, tick layout, the input fields that the axes routine empties,
// and the clear button. Screens look their row up by class name.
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
  std::string_view className;  // "TSATUAN"
  std::string_view unit;       // "GRAFIK1"
  int width;                   // pixels of GAMBAR
  int height;
  Scale scale;
  TickLayout ticks;
  std::span<const std::string_view> emptiedFields;  // emptied, in this order, before the axes
  std::string_view clearButton;                     // object name of the clear button
  std::string_view clearCaption;
};

// Every row, in the screens' start-up order.
std::span<const Surface> Surfaces();

// The row of the screen class `className`; throws std::invalid_argument for
// a class that has no picture.
const Surface& SurfaceOf(std::string_view className);

}  // namespace matematika::plot
