#pragma once

// The drawing target of the plot surface: a raster of Width() x Height()
// pixels, column 0 at the left, row 0 at the top. Writes outside the raster
// leave no mark and are not errors.
namespace matematika::plot {

enum class Colour { Black, White };

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetPixel(long long column, long long row, Colour colour) = 0;
};

}  // namespace matematika::plot
