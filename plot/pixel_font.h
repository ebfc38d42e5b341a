#pragma once

#include <string_view>

#include "plot/canvas.h"

// Labels on the plot surface in a small bitmap font of 5 x 7 pixels, one
// pixel between characters: digits, upper-case letters (lower case is drawn
// upper case), the signs that number labels need ". , - + % ( ) : / = < > '"
// and the blank. Other characters leave a blank.
namespace matematika::plot {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;

// Width in pixels of `text` drawn in one line.
int TextWidth(std::string_view text);

// Draws `text` with the top-left pixel of its first character at (column, row).
void DrawText(Canvas& canvas, long long column, long long row, std::string_view text);

}  // namespace matematika::plot
