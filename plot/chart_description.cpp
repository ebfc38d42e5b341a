/*
 * Builds Indonesian text descriptions of the pictures drawn in chart.cpp, one string per chart
 * kind. They share BoxPlotLabels and the axis titles with the drawing code. They also take the
 * ChartFrame a Draw function returned, so the stated y range can match the drawn one. List cuts
 * long item lists, and an empty input yields kEmptyChartDescription. Every number goes through the
 * caller's LabelText, so it carries the screen's format and separators.
 */
#include "plot/chart_description.h"

#include <algorithm>
#include <cstddef>

namespace matematika::plot {

namespace {

// A long list is cut after this many items, with the number left out.
constexpr std::size_t kMostItems = 25;

// "a; b; c" of `count` items, cut after kMostItems with "… dan N lagi". A
// semicolon parts them, as a decimal comma may stand in the items.
template <typename Item>
std::string List(std::size_t count, const Item& item) {
  // Example: 30 items give the first 25 and then "; … dan 5 lagi"; zero items give an empty
  // string.
  std::string text;
  const std::size_t listed = std::min(count, kMostItems);
  for (std::size_t i = 0; i < listed; ++i) {
    if (i > 0) text += "; ";
    text += item(i);
  }
  if (listed < count) text += "; … dan " + std::to_string(count - listed) + " lagi";
  return text;
}

std::string Axis(std::string_view title, const std::string& from, const std::string& to) {
  return "Sumbu " + std::string(title) + " " + from + " sampai " + to;
}

// The y axis of a chart laid out in `frame`: from 0 to its top.
std::string FrequencyAxis(std::string_view title, const ChartFrame& frame, const LabelText& label) {
  // Uses frame.yMax, the value LayOut rounded the axis top up to, not the data's largest count.
  return Axis(title, label(0, 0), label(frame.yMax, 0));
}

// "n data dalam k kelas, panjang kelas c"
std::string Classes(const FrequencyTable& table, const LabelText& label) {
  // The class width shown is the first class's, with the table's decimals.
  std::string text = label(table.total, 0) + " data dalam " + std::to_string(table.classes.size()) + " kelas";
  if (!table.classes.empty()) text += ", panjang kelas " + label(table.classes.front().width, table.decimals);
  return text;
}

// Needs at least one class; the Describe functions that call it return early on an empty table.
std::string BoundaryAxis(const FrequencyTable& table, const LabelText& label) {
  const int decimals = table.decimals + 1;
  return Axis(kBoundaryTitle, label(table.classes.front().lowerBoundary, decimals),
              label(table.classes.back().upperBoundary, decimals));
}

}  // namespace

std::string DescribeFrequencyChart(std::span<const ValueCount> frequencies, int decimals,
                                   const ChartFrame& frame, const LabelText& label) {
  if (frequencies.empty()) return std::string(kEmptyChartDescription);
  std::size_t n = 0;
  // n is the sum of the counts, the number of data. The value axis is stated from the first entry
  // to the last.
  for (const ValueCount& f : frequencies) n += f.count;
  return "Diagram batang frekuensi " + std::to_string(n) + " data, " + std::to_string(frequencies.size()) +
         " nilai. " +
         List(frequencies.size(),
              [&](std::size_t i) {
                return label(frequencies[i].value, decimals) + " frekuensi " +
                       std::to_string(frequencies[i].count);
              }) +
         ". " +
         Axis(kValueTitle, label(frequencies.front().value, decimals),
              label(frequencies.back().value, decimals)) +
         ". " + FrequencyAxis(kFrequencyTitle, frame, label) + ".";
}

std::string DescribeHistogram(const FrequencyTable& table, const ChartFrame& frame, const LabelText& label) {
  if (table.classes.empty()) return std::string(kEmptyChartDescription);
  // Boundaries get one decimal more than the table, as BoundaryTicks gives the picture's labels.
  const int decimals = table.decimals + 1;
  return "Histogram dan poligon frekuensi " + Classes(table, label) + ". " +
         List(table.classes.size(),
              [&](std::size_t i) {
                const FrequencyClass& c = table.classes[i];
                return label(c.lowerBoundary, decimals) + " - " + label(c.upperBoundary, decimals) +
                       " frekuensi " + label(c.frequency, 0);
              }) +
         ". " + BoundaryAxis(table, label) + ". " + FrequencyAxis(kFrequencyTitle, frame, label) + ".";
}

std::string DescribeOgives(const FrequencyTable& table, const ChartFrame& frame, const LabelText& label) {
  if (table.classes.empty()) return std::string(kEmptyChartDescription);
  const int decimals = table.decimals + 1;
  const auto& classes = table.classes;
  // Less-than items pair each upper boundary with its cumulative count below; more-than items pair
  // each lower boundary with its count above.
  return "Ogive kurang dari dan ogive lebih dari " + Classes(table, label) + ". Kurang dari " +
         List(classes.size(),
              [&](std::size_t i) {
                return label(classes[i].upperBoundary, decimals) + " sebanyak " +
                       label(classes[i].cumulativeLess, 0);
              }) +
         ". Lebih dari " +
         List(classes.size(),
              [&](std::size_t i) {
                return label(classes[i].lowerBoundary, decimals) + " sebanyak " +
                       label(classes[i].cumulativeMore, 0);
              }) +
         ". " + BoundaryAxis(table, label) + ". " + FrequencyAxis(kCumulativeTitle, frame, label) + ".";
}

std::string DescribeBoxPlot(const BoxPlotPicture& box, const LabelText& label) {
  // The fences as the screen's fields show them, with four decimals.
  constexpr int kFenceDecimals = 4;
  // Outliers use box.decimals, while the whisker and quartile values use their labelDecimals
  // through BoxPlotLabels, as the picture's labels do.
  const auto value = [&](Real v) { return label(v, box.decimals); };
  std::string text = "Diagram kotak garis. ";
  const std::vector<BoxPlotLabel> labels = BoxPlotLabels(box);
  for (std::size_t i = 0; i < labels.size(); ++i)
    text += (i > 0 ? "; " : "") + labels[i].name + " " + label(labels[i].value, labels[i].decimals);
  text += ". Pagar dalam " + label(box.lowerInner, kFenceDecimals) + "; pagar luar " +
          label(box.upperInner, kFenceDecimals) + "; batas pencilan ekstrem " +
          label(box.lowerOuter, kFenceDecimals) + " dan " + label(box.upperOuter, kFenceDecimals);
  if (box.outliers.empty()) {
    text += ". Tidak ada pencilan";
  } else {
    text += ". Pencilan " + List(box.outliers.size(), [&](std::size_t i) {
              const bool extreme = i < box.extreme.size() && box.extreme[i];
              return value(box.outliers[i]) + (extreme ? " (ekstrem)" : "");
            });
  }
  // The number line covers the whiskers, the inner fences and the outliers.
  Real low = std::min(box.lowerWhisker, box.lowerInner);
  Real high = std::max(box.upperWhisker, box.upperInner);
  for (const Real v : box.outliers) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // This is the range before DrawBoxPlot's 5% padding and before its widening of an all-equal
  // range.
  return text + ". Garis bilangan " + label(low, kFenceDecimals) + " sampai " + label(high, kFenceDecimals) +
         ".";
}

std::string DescribeTextLines(std::span<const std::string> lines) {
  if (lines.empty()) return std::string(kEmptyChartDescription);
  std::string text = "Diagram batang-daun, " + std::to_string(lines.size()) + " baris. ";
  text += List(lines.size(), [&](std::size_t i) {
    // One blank where the display lines its stems up.
    std::string line;
    for (const char c : lines[i]) {
      // A space is kept only after a non-space, so runs of blanks collapse to one and leading
      // blanks are dropped: "  4 | 1 3" becomes "4 | 1 3".
      if (c != ' ' || (!line.empty() && line.back() != ' ')) line += c;
    }
    return line;
  });
  return text + ".";
}

std::string DescribePieChart(std::span<const PieSlice> slices, const LabelText& label) {
  Real total = 0;
  for (const PieSlice& s : slices) total += s.count;
  // An empty list or a total that is not positive gives the empty description. Otherwise every
  // slice is listed, up to List's limit of 25 rather than the picture's 20.
  if (slices.empty() || !(total > 0)) return std::string(kEmptyChartDescription);
  return "Diagram lingkaran " + label(total, 0) + " data, " + std::to_string(slices.size()) + " bagian. " +
         List(slices.size(),
              [&](std::size_t i) {
                return slices[i].name + " " + label(100 * slices[i].count / total, 2) + "%";
              }) +
         ".";
}

}  // namespace matematika::plot
