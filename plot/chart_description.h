#pragma once

#include <span>
#include <string>

#include "engine/grouped_data.h"
#include "engine/single_data.h"
#include "plot/chart.h"

// What the statistics pictures show, in one line each, as a screen reader
// says it: which chart, of how many data, its values or classes, and the
// scale of its axes. Numbers are written by the picture's own label function,
// so they read as the picture and the screen show them. The texts are UTF-8.
namespace matematika::plot {

// The description of a picture nothing has been drawn in yet.
inline constexpr std::string_view kEmptyChartDescription = "Belum ada gambar";

// The bar chart of single data drawn in `frame`.
std::string DescribeFrequencyChart(std::span<const ValueCount> frequencies, int decimals,
                                   const ChartFrame& frame, const LabelText& label);
// The histogram with its frequency polygon, drawn in `frame`.
std::string DescribeHistogram(const FrequencyTable& table, const ChartFrame& frame, const LabelText& label);
// The two ogives, drawn in `frame`.
std::string DescribeOgives(const FrequencyTable& table, const ChartFrame& frame, const LabelText& label);
// The box plot: its five values, fences, outliers and number line.
std::string DescribeBoxPlot(const BoxPlotPicture& box, const LabelText& label);
// The stem-and-leaf display: its lines.
std::string DescribeTextLines(std::span<const std::string> lines);
// The pie chart of `count` data: each slice with its share.
std::string DescribePieChart(std::span<const PieSlice> slices, const LabelText& label);

}  // namespace matematika::plot
