#pragma once

#include <span>
#include <string>

#include "plot/canvas.h"

// The practice history's picture: the share of problems answered right per
// week, one black bar a week on a scale from 0 to 100 percent, drawn in the
// same one-pixel lines and small bitmap font as the statistics pictures.
namespace matematika::plot {

struct WeekBar {
  std::string label;  // under the bar ("12")
  int problems = 0;
  int problemsRight = 0;
};

// Clears the canvas, draws the axes with the ticks 0, 50 and 100 % and the
// latest weeks that fit, oldest at the left, each as a bar as high as its
// share right. A week without problems draws no bar; no weeks draws the
// axes alone.
void DrawWeeklyShares(Canvas& canvas, std::span<const WeekBar> weeks);

// What the picture shows, as a screen reader says it: each week with its
// problems answered right out of all and the share, the latest 25 at most.
std::string DescribeWeeklyShares(std::span<const WeekBar> weeks);

}  // namespace matematika::plot
