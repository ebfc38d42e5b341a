#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grouped_data.h"
#include "engine/real.h"
#include "engine/single_data.h"
#include "plot/canvas.h"

// The statistics screens' pictures: a bar chart of the frequencies of single
// data, and the histogram with its frequency polygon or the two ogives of a
// frequency table. Each picture replaces what the canvas held: it clears to
// white, then draws the x axis along the bottom and the y axis along the left
// with tick marks, number labels and an axis title, then the chart, all in
// black one-pixel lines, filled squares and the small bitmap font.
namespace matematika::plot {

// The text of an axis label: `value` with `decimals` decimals, in the
// screen's display format with the user's separators.
using LabelText = std::function<std::string(Real value, int decimals)>;

// Where the chart lies in the canvas and how values map to pixels.
struct ChartFrame {
  int left = 0;  // the y axis' column
  int right = 0;
  int top = 0;
  int bottom = 0;  // the x axis' row
  Real xMin = 0;
  Real xMax = 1;
  Real yMax = 1;  // the top of the y axis, a whole multiple of the tick step

  long long Column(Real x) const;
  long long Row(Real y) const;
};

// Single data: one black bar per distinct value with its frequency as height.
// Up to 25 distinct values stand side by side in equal slots, each labelled
// with its value; more stand on a number line with evenly spaced labels.
ChartFrame DrawFrequencyChart(Canvas& canvas, std::span<const ValueCount> frequencies, int decimals,
                              const LabelText& label);

// Grouped data: the histogram (a bar from the lower to the upper boundary of
// each class, as high as its frequency) with the frequency polygon through the
// midpoints, closed on the axis at the midpoints of an empty class before the
// first and after the last. The boundaries are labelled.
ChartFrame DrawHistogram(Canvas& canvas, const FrequencyTable& table, const LabelText& label);

// Grouped data: the "less than" ogive through the upper boundaries (filled
// squares) and the "more than" ogive through the lower boundaries (open
// squares), named in a legend; they cross at the median.
ChartFrame DrawOgives(Canvas& canvas, const FrequencyTable& table, const LabelText& label);

// Single data: the box plot (diagram kotak garis) on a number line: the box
// from Q1 to Q3 with the median, the whiskers to the smallest and largest
// values within the pagar dalam and pagar luar (Q1 − 1.5·JAK, Q3 + 1.5·JAK),
// those fences as short dashed marks and the bounds of extreme outliers
// (3·JAK) as long ones, each outlier as an open circle (an extreme one
// filled). The five values are labelled: a whisker end "MIN" or "MAKS" where
// it is the data's extreme, "UJUNG BAWAH" or "UJUNG ATAS" where outliers lie
// beyond it. Each label stands above or below the box at the first height
// where it overlaps no other label.
struct BoxPlotPicture {
  Real q1 = 0, q2 = 0, q3 = 0;
  Real lowerWhisker = 0, upperWhisker = 0;
  Real lowerInner = 0, upperInner = 0, lowerOuter = 0, upperOuter = 0;
  std::vector<Real> outliers;
  std::vector<bool> extreme;  // beside outliers
  int decimals = 0;           // of the outliers' labels in the description
  // The decimals of the labels of the lower whisker, Q1, Q2, Q3 and the upper
  // whisker: as many as each value needs, at least the data's.
  int labelDecimals[5] = {0, 0, 0, 0, 0};
};

// The five labelled values of a box plot in order, with their names.
struct BoxPlotLabel {
  Real value = 0;
  std::string name;
  int decimals = 0;
};
std::vector<BoxPlotLabel> BoxPlotLabels(const BoxPlotPicture& box);

// Where the labels of a box plot stand, for tests: one rectangle a label.
struct LabelBox {
  long long left = 0, top = 0, right = 0, bottom = 0;  // inclusive
};
std::vector<LabelBox> DrawBoxPlot(Canvas& canvas, const BoxPlotPicture& box, const LabelText& label);

// Lines of text (the stem-and-leaf display) from the top left, as many as fit;
// a last line says how many more there are.
void DrawTextLines(Canvas& canvas, std::span<const std::string> lines);

// A pie chart (diagram lingkaran): one slice a part, its share of the whole,
// the slices from the top clockwise, each labelled with its name and its
// percentage in a legend beside the circle.
struct PieSlice {
  std::string name;
  Real count = 0;
};
void DrawPieChart(Canvas& canvas, std::span<const PieSlice> slices, const LabelText& label);

// Axis titles.
inline constexpr std::string_view kFrequencyTitle = "FREKUENSI";
inline constexpr std::string_view kCumulativeTitle = "FREKUENSI KUMULATIF";
inline constexpr std::string_view kValueTitle = "NILAI";
inline constexpr std::string_view kBoundaryTitle = "TEPI KELAS";
inline constexpr std::string_view kLessThanName = "KURANG DARI";
inline constexpr std::string_view kMoreThanName = "LEBIH DARI";

}  // namespace matematika::plot
