/*
 * Holds a fixed table of eight plot screens and finds an entry by its screen class name. Each row
 * gives the class name, a picture name, the picture size, scale and tick layout, input names, a
 * button name and a caption.
 */
#include "plot/surface.h"

#include <array>
#include <stdexcept>
#include <string>

namespace matematika::plot {
namespace {

// The input list shared by the five conic rows from THYPER1 to TBOLA; the other three rows use the
// empty kNone.
constexpr std::array<std::string_view, 3> kConicInputs{"EDA", "EDB", "EDP"};
constexpr std::span<const std::string_view> kNone{};

constexpr std::string_view kClear = "HAPUS  GAMBAR";

const std::array<Surface, 8> kSurfaces{{
    {"TSATUAN", "GRAFIK1", 440, 440, kUnitScale, TickLayout::Unit, kNone, "Button1", kClear},
    {"TGTRIGONO", "GRAFIKTRIGONO1", 480, 420, kPiScale, TickLayout::Pi, kNone, "Button1", kClear},
    {"TELIPS", "FELIP", 400, 400, kUnitScale, TickLayout::Unit, kNone, "Button2", kClear},
    // The one caption with a single blank between the words.
    {"THYPER1", "F1hyperBOLA", 400, 400, kUnitScale, TickLayout::Unit, kConicInputs, "Button2",
     "HAPUS GAMBAR"},
    {"Thyper2", "F2hyperBOLA", 400, 400, kUnitScale, TickLayout::Unit, kConicInputs, "Button2", kClear},
    {"TPARA1", "F1paraBOLA", 400, 400, kUnitScale, TickLayout::Unit, kConicInputs, "Button2", kClear},
    {"TPARA2", "F2paraBOLA", 400, 400, kUnitScale, TickLayout::Unit, kConicInputs, "Button2", kClear},
    {"TBOLA", "FBOLA", 500, 500, kUnitScale, TickLayout::Unit, kConicInputs, "Button2", kClear},
}};

}  // namespace

std::span<const Surface> Surfaces() { return kSurfaces; }

const Surface& SurfaceOf(std::string_view className) {
  for (const Surface& surface : kSurfaces) {
    // Exact, case-sensitive match, so a class name is found only with its case exactly as in the
    // table, e.g. "Thyper2". An unknown name throws invalid_argument instead of returning a
    // default.
    if (surface.className == className) return surface;
  }
  throw std::invalid_argument("no plot surface for screen class " + std::string(className));
}

}  // namespace matematika::plot
