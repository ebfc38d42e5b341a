/*
 * Draws the statistics pictures into a Canvas. Each public Draw function first clears the whole
 * raster to white, then lays out a ChartFrame, using LayOut or, for the box plot, building one
 * directly. It then draws the axes and ticks and finally its marks, all in black. The frame holds
 * the pixel rectangle and the value ranges, its Column and Row map values linearly onto it, and it
 * is returned so a caller can reuse the same ranges. DrawXTicks decides which x labels fit, and
 * the box plot places its labels by testing heights against those already placed. Off-raster
 * coordinates go to SetPixel unclipped, and the canvas ignores them.
 */
#include "plot/chart.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "plot/line.h"
#include "plot/pixel_font.h"

namespace matematika::plot {

namespace {

constexpr int kMargin = 8;
constexpr int kTick = 4;  // tick marks stand this many pixels off the axis

// Paints the inclusive rectangle between two corners black; the corners may come in either order
// because each range runs from the smaller to the larger coordinate.
void Fill(Canvas& canvas, long long c0, long long r0, long long c1, long long r1) {
  for (long long c = std::min(c0, c1); c <= std::max(c0, c1); ++c) {
    for (long long r = std::min(r0, r1); r <= std::max(r0, r1); ++r) canvas.SetPixel(c, r, Colour::Black);
  }
}

// A segment with both end points painted.
void Segment(Canvas& canvas, Point a, Point b) {
  DrawLine(canvas, a, b);
  // Painting b after the line makes the far end black whatever DrawLine does with its last pixel,
  // so shapes closed from several Segments have no gap at their corners.
  canvas.SetPixel(b.column, b.row, Colour::Black);
}

void ClearWhite(Canvas& canvas) {
  // Covers the whole raster, column by column and each column from row 0 down.
  for (int c = 0; c < canvas.Width(); ++c) {
    for (int r = 0; r < canvas.Height(); ++r) canvas.SetPixel(c, r, Colour::White);
  }
}

// 1, 2 or 5 times a power of ten, the first at or above `raw` (> 0).
Real NiceStep(Real raw) {
  // Example: raw 37 gives power 10 and m 3.7, which rounds up to 5, so the step is 50; raw 0.12
  // gives power 0.1 and m 1.2, so the step is 0.2.
  const Real power = std::pow(10.0L, std::floor(std::log10(raw)));
  const Real m = raw / power;
  return (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * power;
}

// Decimals that the labels of multiples of `step` need.
int DecimalsOf(Real step) { return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9L))); }

// What LayOut returns: the frame and the y tick step, which is a whole number of at least 1.
struct Axes {
  ChartFrame frame;
  Real yStep = 1;
};

// The frame for x from xMin to xMax and whole y values up to dataYMax: the y
// axis ends at a whole multiple of a 1-2-5 step (about eight ticks); room is
// left for the labels and titles around it.
Axes LayOut(const Canvas& canvas, Real xMin, Real xMax, Real dataYMax, const LabelText& label) {
  Axes axes;
  // Example with dataYMax 37: 37/8 = 4.625, NiceStep gives 5, so the step is 5 and yMax is
  // ceil(37/5)·5 = 40. For a dataYMax of 3 or 0 the step 0.5 or 0.2 rounds to 1 or 0 and is raised
  // to 1; yMax is then at least 1, so Row never divides by zero.
  axes.yStep = std::max<Real>(1, std::round(NiceStep(std::max<Real>(dataYMax, 1) / 8)));
  ChartFrame& f = axes.frame;
  f.yMax = std::max<Real>(1, std::ceil(Div(dataYMax, axes.yStep))) * axes.yStep;
  f.xMin = xMin;
  // An empty or reversed x range becomes one unit wide, so Column never divides by zero.
  f.xMax = xMax > xMin ? xMax : xMin + 1;
  // The y labels stand left of the axis. The label of yMax is taken as the widest, so its width
  // sets how far right the axis begins.
  f.left = kMargin + TextWidth(label(f.yMax, 0)) + kTick + 3;
  f.top = kMargin + kGlyphHeight + 8;
  // Below the x axis the frame leaves room for the tick marks, a row of tick labels and the x
  // title.
  f.bottom = canvas.Height() - (kMargin + 2 * kGlyphHeight + kTick + 8);
  f.right = canvas.Width() - 2 * kMargin;
  return axes;
}

// Draws both axes, the y ticks with right-aligned labels at each multiple of yStep from 0 to yMax,
// and the two titles. Because yStep is whole and yMax a whole multiple of it, the summed v reaches
// yMax exactly.
void DrawAxes(Canvas& canvas, const Axes& axes, const LabelText& label, std::string_view yTitle,
              std::string_view xTitle) {
  const ChartFrame& f = axes.frame;
  Segment(canvas, {f.left, f.bottom}, {f.right, f.bottom});
  Segment(canvas, {f.left, f.top}, {f.left, f.bottom});
  for (Real v = 0; v <= f.yMax; v += axes.yStep) {
    const long long row = f.Row(v);
    // Each tick is kTick pixels long and ends one column left of the axis; its label ends two
    // columns further left and is centred vertically on the tick's row.
    Segment(canvas, {f.left - kTick, row}, {f.left - 1, row});
    const std::string text = label(v, 0);
    DrawText(canvas, f.left - kTick - 2 - TextWidth(text), row - kGlyphHeight / 2, text);
  }
  DrawText(canvas, kMargin, kMargin, yTitle);
  DrawText(canvas, f.right - TextWidth(xTitle), f.bottom + kTick + kGlyphHeight + 6, xTitle);
}

// Tick marks under the x axis at `ticks`, labelled where the labels have room:
// every one, or every second, third ... when they would touch.
void DrawXTicks(Canvas& canvas, const ChartFrame& f, const std::vector<std::pair<Real, std::string>>& ticks) {
  std::vector<long long> columns;
  int widest = 0;
  for (const auto& [value, text] : ticks) {
    columns.push_back(f.Column(value));
    widest = std::max(widest, TextWidth(text));
  }
  // The smallest gap between neighbouring ticks, starting from the frame's width so that a single
  // tick never limits the labels.
  long long closest = f.right - f.left;
  for (size_t i = 1; i < columns.size(); ++i) closest = std::min(closest, columns[i] - columns[i - 1]);
  // every = ceil((widest + 6) / closest). With labels up to 30 pixels wide and ticks 12 apart, (30
  // + 6 + 11) / 12 = 3, so every third tick is labelled. Ticks at the same column or out of order
  // (closest ≤ 0) leave only the first one labelled.
  const long long every = closest <= 0 ? static_cast<long long>(ticks.size())
                                       : std::max<long long>(1, (widest + 6 + closest - 1) / closest);
  // The last tick, the data's end, always has its label; the one labelled
  // before it gives way when the two would touch.
  std::vector<bool> labelled(ticks.size());
  for (size_t i = 0; i < ticks.size(); ++i) labelled[i] = static_cast<long long>(i) % every == 0;
  if (!ticks.empty() && !labelled.back()) {
    const size_t last = ticks.size() - 1;
    labelled[last] = true;
    // This branch needs at least two ticks, because a single tick is index 0 and already labelled.
    // Index 0 is always labelled (0 % every is 0), which stops the backward search.
    size_t before = last - 1;
    while (!labelled[before]) --before;
    const long long room = columns[last] - columns[before];
    // Both labels are centred on their ticks, so they touch when the gap is under half their
    // summed widths plus 6. Ticks 15 apart with labels 20 and 24 wide need 28, so the earlier
    // label is dropped.
    if (room < (TextWidth(ticks[last].second) + TextWidth(ticks[before].second)) / 2 + 6)
      labelled[before] = false;
  }
  for (size_t i = 0; i < ticks.size(); ++i) {
    // Every tick gets its mark, labelled or not, in rows bottom+1 to bottom+kTick just under the
    // axis.
    Segment(canvas, {columns[i], f.bottom + 1}, {columns[i], f.bottom + kTick});
    if (!labelled[i]) continue;
    const std::string& text = ticks[i].second;
    // Centred under its tick, but never cut by the picture's edge.
    const long long left =
        std::clamp<long long>(columns[i] - TextWidth(text) / 2, 0, canvas.Width() - TextWidth(text) - 1);
    DrawText(canvas, left, f.bottom + kTick + 3, text);
  }
}

// A 3 × 3 block centred on p.
void FilledSquare(Canvas& canvas, Point p) { Fill(canvas, p.column - 1, p.row - 1, p.column + 1, p.row + 1); }

// The outline of a 5 × 5 square centred on p, drawn as four Segments.
void OpenSquare(Canvas& canvas, Point p) {
  const long long l = p.column - 2, r = p.column + 2, t = p.row - 2, b = p.row + 2;
  Segment(canvas, {l, t}, {r, t});
  Segment(canvas, {r, t}, {r, b});
  Segment(canvas, {r, b}, {l, b});
  Segment(canvas, {l, b}, {l, t});
}

// Joins consecutive points; fewer than two points draw nothing.
void Polyline(Canvas& canvas, const std::vector<Point>& points) {
  for (size_t i = 1; i < points.size(); ++i) Segment(canvas, points[i - 1], points[i]);
}

// The x ticks of a frequency table: the first class's lower boundary, then each class's upper
// boundary, labelled with one decimal more than the table's. The table must have at least one
// class.
std::vector<std::pair<Real, std::string>> BoundaryTicks(const FrequencyTable& table, const LabelText& label) {
  std::vector<std::pair<Real, std::string>> ticks;
  const int decimals = table.decimals + 1;
  ticks.emplace_back(table.classes.front().lowerBoundary,
                     label(table.classes.front().lowerBoundary, decimals));
  for (const auto& c : table.classes) ticks.emplace_back(c.upperBoundary, label(c.upperBoundary, decimals));
  return ticks;
}

}  // namespace

// Maps xMin to left and xMax to right linearly, rounded to the nearest pixel. With xMin 0, xMax
// 10, left 50 and right 450, x = 2.5 maps to 50 + 100 = 150. Values outside the range land outside
// the frame.
long long ChartFrame::Column(Real x) const {
  return left + Trunc(std::round(Mul(Div(Sub(x, xMin), Sub(xMax, xMin)), right - left)));
}

// Rows grow downward, so 0 maps to bottom and yMax to top. With bottom 380, top 30 and yMax 40, y
// = 10 gives 380 − round(87.5) = 292.
long long ChartFrame::Row(Real y) const {
  return bottom - Trunc(std::round(Mul(Div(y, yMax), bottom - top)));
}

// frequencies must hold at least one entry. The first and last values are taken as the smallest
// and largest, and the number-line bar width comes from neighbouring entries' columns, so
// ascending order is expected.
ChartFrame DrawFrequencyChart(Canvas& canvas, std::span<const ValueCount> frequencies, int decimals,
                              const LabelText& label) {
  ClearWhite(canvas);
  std::size_t most = 0;
  for (const auto& f : frequencies) most = std::max(most, f.count);
  const auto n = frequencies.size();
  constexpr std::size_t kSideBySide = 25;
  // Up to 25 values get equal slots: x runs from 0 to n and value i sits at i + 0.5. More values
  // stand at their numeric positions, with 3% of the range padded on each side.
  const bool slots = n <= kSideBySide;
  const Real low = frequencies.front().value;
  const Real high = frequencies.back().value;
  const Real pad = Mul(Sub(high, low), 0.03L);
  const Axes axes = slots ? LayOut(canvas, 0, static_cast<Real>(n), static_cast<Real>(most), label)
                          : LayOut(canvas, Sub(low, pad), Add(high, pad), static_cast<Real>(most), label);
  const ChartFrame& f = axes.frame;
  DrawAxes(canvas, axes, label, kFrequencyTitle, kValueTitle);

  std::vector<std::pair<Real, std::string>> ticks;
  long long halfWidth = 0;
  if (slots) {
    // Bars fill about 60% of a slot, since the half width is 30% of the slot's pixel width. For
    // example, 40-pixel slots give bars 2·12 + 1 = 25 pixels wide.
    halfWidth = (f.Column(1) - f.Column(0)) * 3 / 10;
    for (std::size_t i = 0; i < n; ++i)
      ticks.emplace_back(static_cast<Real>(i) + 0.5L, label(frequencies[i].value, decimals));
  } else {
    long long closest = f.right - f.left;
    for (std::size_t i = 1; i < n; ++i)
      closest = std::min(closest, f.Column(frequencies[i].value) - f.Column(frequencies[i - 1].value));
    // The half width is a quarter of the closest spacing, at most 3, so bars are 1 to 7 pixels
    // wide.
    halfWidth = std::clamp<long long>(closest / 4, 0, 3);
    // About six labelled ticks at 1-2-5 multiples. Values 3 to 97 pad to 0.18 to 99.82, so the
    // step is NiceStep(94/6) = 20 and first is ceil(0.18/20) = 1, giving ticks 20, 40, 60 and 80;
    // 100 exceeds xMax and ends the loop. At most 21 ticks are made.
    const Real step = NiceStep(Div(Sub(high, low), 6));
    // Counted from the first multiple: no rounding of a running sum.
    const Real first = std::ceil(Div(f.xMin, step));
    for (int k = 0; k <= 20; ++k) {
      const Real v = Mul(Add(first, k), step);
      if (v > f.xMax) break;
      ticks.emplace_back(v, label(v, DecimalsOf(step)));
    }
  }
  DrawXTicks(canvas, f, ticks);
  // Bars that share a column paint it once, to the highest of them: many
  // thousand distinct values cost no more than the picture's width.
  std::vector<long long> topRow(static_cast<std::size_t>(canvas.Width()), f.bottom);
  // topRow starts at bottom for every canvas column. Each bar lowers it (higher on screen) across
  // the bar's columns, clipped to the raster.
  for (std::size_t i = 0; i < n; ++i) {
    const long long centre = f.Column(slots ? static_cast<Real>(i) + 0.5L : frequencies[i].value);
    const long long row = f.Row(static_cast<Real>(frequencies[i].count));
    for (long long c = std::max(0LL, centre - halfWidth); c <= centre + halfWidth && c < canvas.Width(); ++c)
      topRow[static_cast<std::size_t>(c)] = std::min(topRow[static_cast<std::size_t>(c)], row);
  }
  for (std::size_t c = 0; c < topRow.size(); ++c) {
    // Columns reached by no bar, or only by zero-count bars, stay at bottom and paint nothing.
    // Filling stops at bottom − 1 so the axis row stays as drawn.
    if (topRow[c] < f.bottom)
      Fill(canvas, static_cast<long long>(c), topRow[c], static_cast<long long>(c), f.bottom - 1);
  }
  return f;
}

// The table must have at least one class. The x range extends one class width past each end, so
// the polygon's closing points, half a width out, lie inside the frame.
ChartFrame DrawHistogram(Canvas& canvas, const FrequencyTable& table, const LabelText& label) {
  ClearWhite(canvas);
  const auto& classes = table.classes;
  Real most = 0;
  for (const auto& c : classes) most = std::max(most, c.frequency);
  const Axes axes = LayOut(canvas, Sub(classes.front().lowerBoundary, classes.front().width),
                           Add(classes.back().upperBoundary, classes.back().width), most, label);
  const ChartFrame& f = axes.frame;
  DrawAxes(canvas, axes, label, kFrequencyTitle, kBoundaryTitle);
  DrawXTicks(canvas, f, BoundaryTicks(table, label));

  std::vector<Point> polygon{
      {f.Column(Sub(classes.front().lowerBoundary, Div(classes.front().width, 2))), f.bottom}};
  for (const auto& c : classes) {
    const long long l = f.Column(c.lowerBoundary);
    const long long r = f.Column(c.upperBoundary);
    const long long t = f.Row(c.frequency);
    // Three sides per bar, with the x axis as its base. Adjacent bars share a boundary column, so
    // their sides coincide.
    Segment(canvas, {l, f.bottom}, {l, t});
    Segment(canvas, {l, t}, {r, t});
    Segment(canvas, {r, t}, {r, f.bottom});
    polygon.push_back({f.Column(c.midpoint), t});
  }
  polygon.push_back({f.Column(Add(classes.back().upperBoundary, Div(classes.back().width, 2))), f.bottom});
  Polyline(canvas, polygon);
  // Squares mark every polygon vertex, including the two closing points on the axis.
  for (const Point& p : polygon) FilledSquare(canvas, p);
  return f;
}

// The table must have at least one class. The y axis runs to table.total, the top of the
// cumulative counts.
ChartFrame DrawOgives(Canvas& canvas, const FrequencyTable& table, const LabelText& label) {
  ClearWhite(canvas);
  const auto& classes = table.classes;
  const Real low = classes.front().lowerBoundary;
  const Real high = classes.back().upperBoundary;
  const Real pad = Mul(Sub(high, low), 0.05L);
  const Axes axes = LayOut(canvas, Sub(low, pad), Add(high, pad), table.total, label);
  const ChartFrame& f = axes.frame;
  DrawAxes(canvas, axes, label, kCumulativeTitle, kBoundaryTitle);
  DrawXTicks(canvas, f, BoundaryTicks(table, label));

  // The less-than curve starts at zero on the first lower boundary and rises through each upper
  // boundary. The more-than curve passes through each lower boundary and ends at zero on the last
  // upper boundary.
  std::vector<Point> less{{f.Column(low), f.bottom}};
  std::vector<Point> more;
  for (const auto& c : classes) {
    less.push_back({f.Column(c.upperBoundary), f.Row(c.cumulativeLess)});
    more.push_back({f.Column(c.lowerBoundary), f.Row(c.cumulativeMore)});
  }
  more.push_back({f.Column(high), f.bottom});
  Polyline(canvas, less);
  Polyline(canvas, more);
  for (const Point& p : less) FilledSquare(canvas, p);
  for (const Point& p : more) OpenSquare(canvas, p);
  // The legend, right-aligned in the title line: a marker before each name.
  const long long legendRight = f.right;
  const long long moreColumn = legendRight - TextWidth(kMoreThanName);
  // Each marker sits just left of its name, centred 3 rows below the text's top. The less-than
  // entry is placed left of the more-than marker with a gap between them.
  OpenSquare(canvas, {moreColumn - 8, kMargin + 3});
  DrawText(canvas, moreColumn, kMargin, kMoreThanName);
  const long long lessColumn = moreColumn - 8 - 14 - TextWidth(kLessThanName);
  FilledSquare(canvas, {lessColumn - 7, kMargin + 3});
  DrawText(canvas, lessColumn, kMargin, kLessThanName);
  return f;
}

namespace {

// A circle's outline of radius r around (cx, cy); filled when asked.
void Circle(Canvas& canvas, long long cx, long long cy, int r, bool filled) {
  // Tests every pixel of the (2r+1)-wide square. A filled circle keeps d² ≤ r²; an outline keeps
  // (r−1)² ≤ d² ≤ r². For r = 3 the ring holds offsets with d² from 4 to 9, such as (3, 0), (2, 2)
  // and (0, 2).
  for (long long dc = -r; dc <= r; ++dc) {
    for (long long dr = -r; dr <= r; ++dr) {
      const long long d2 = dc * dc + dr * dr;
      if (filled ? d2 <= r * r : (d2 <= r * r && d2 >= (r - 1) * (r - 1)))
        canvas.SetPixel(cx + dc, cy + dr, Colour::Black);
    }
  }
}

// A label centred on `column`, kept inside the canvas.
void CentredLabel(Canvas& canvas, long long column, long long row, std::string_view text) {
  const long long width = TextWidth(text);
  // The clamp leaves at least one column free at each edge of the canvas.
  const long long left = std::clamp<long long>(column - width / 2, 1, canvas.Width() - width - 1);
  DrawText(canvas, left, row, text);
}

}  // namespace

// Builds its frame directly: x spans the whiskers, the inner fences and the outliers with 5%
// padding, and only Column is used. The outer fences may fall outside this range and are then not
// drawn.
std::vector<LabelBox> DrawBoxPlot(Canvas& canvas, const BoxPlotPicture& box, const LabelText& label) {
  ClearWhite(canvas);
  Real low = std::min(box.lowerWhisker, box.lowerInner);
  Real high = std::max(box.upperWhisker, box.upperInner);
  for (const Real v : box.outliers) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // When all values are equal, the range is widened by one on each side so it is never empty.
  if (!(high > low)) {
    low -= 1;
    high += 1;
  }
  const Real pad = (high - low) * 0.05L;
  ChartFrame f;
  f.left = 3 * kMargin;
  f.right = canvas.Width() - 3 * kMargin;
  f.top = kMargin + kGlyphHeight + 8;
  f.bottom = canvas.Height() - (kMargin + 2 * kGlyphHeight + kTick + 8);
  f.xMin = low - pad;
  f.xMax = high + pad;
  f.yMax = 1;
  DrawText(canvas, kMargin, kMargin, "DIAGRAM KOTAK GARIS");
  // The number line with its ticks.
  Segment(canvas, {f.left, f.bottom}, {f.right, f.bottom});
  const Real step = NiceStep((f.xMax - f.xMin) / 8);
  std::vector<std::pair<Real, std::string>> ticks;
  // Ticks at each multiple of step inside the range (about eight of them), starting at the first
  // multiple at or above xMin.
  for (Real v = std::ceil(f.xMin / step) * step; v <= f.xMax; v += step)
    ticks.emplace_back(v, label(v, DecimalsOf(step)));
  DrawXTicks(canvas, f, ticks);

  // The box's centre row lies 10 rows above the frame's vertical middle, and the box spans 44 rows
  // around it.
  const long long middle = (f.top + f.bottom) / 2 - 10;
  const long long half = 22;
  const long long c1 = f.Column(box.q1), c2 = f.Column(box.q2), c3 = f.Column(box.q3);
  Segment(canvas, {c1, middle - half}, {c3, middle - half});
  Segment(canvas, {c1, middle + half}, {c3, middle + half});
  Segment(canvas, {c1, middle - half}, {c1, middle + half});
  Segment(canvas, {c3, middle - half}, {c3, middle + half});
  Segment(canvas, {c2, middle - half}, {c2, middle + half});
  const long long lw = f.Column(box.lowerWhisker), uw = f.Column(box.upperWhisker);
  Segment(canvas, {lw, middle}, {c1, middle});
  Segment(canvas, {c3, middle}, {uw, middle});
  // The whisker caps are 21 rows tall, shorter than the box.
  Segment(canvas, {lw, middle - 10}, {lw, middle + 10});
  Segment(canvas, {uw, middle - 10}, {uw, middle + 10});
  // Fences: dashed, the inner ones short, the outer ones long.
  const auto fence = [&](Real v, long long reach) {
    const long long c = f.Column(v);
    // A fence whose column falls outside the frame is skipped entirely.
    if (c < f.left || c > f.right) return;
    // Dashes two pixels long every four rows. Inner fences reach 30 rows to each side of the
    // centre and outer fences 38.
    for (long long r = middle - reach; r <= middle + reach; r += 4) Segment(canvas, {c, r}, {c, r + 1});
  };
  fence(box.lowerInner, half + 8);
  fence(box.upperInner, half + 8);
  fence(box.lowerOuter, half + 16);
  fence(box.upperOuter, half + 16);
  // Radius-3 circles, filled only where extreme has a true entry at the same index; if extreme is
  // shorter, the remaining circles stay open.
  for (std::size_t i = 0; i < box.outliers.size(); ++i)
    Circle(canvas, f.Column(box.outliers[i]), middle, 3, i < box.extreme.size() && box.extreme[i]);
  // The five labels, each at the first height (nearest the box above it,
  // then below it) where it overlaps no label placed before it.
  constexpr long long kGap = 4;
  // Each label is two glyph rows (name, then number) with 2 rows between them; successive heights
  // are block + 2 apart.
  const long long block = 2 * kGlyphHeight + 2;
  std::vector<long long> rows;  // the top of a label at each height
  // Heights above the box come first, nearest first, while the top stays inside the frame; heights
  // below follow, nearest first, while the bottom stays clear of the axis. A label therefore goes
  // below only when every height above is taken.
  for (long long top = middle - half - block - 6; top >= f.top; top -= block + 2) rows.push_back(top);
  for (long long top = middle + half + 18; top + block < f.bottom - 2; top += block + 2) rows.push_back(top);
  std::vector<LabelBox> placed;
  for (const BoxPlotLabel& l : BoxPlotLabels(box)) {
    const std::string number = label(l.value, l.decimals);
    // The box is as wide as the wider line. Its left edge is clamped to keep it in the raster, and
    // both lines are then centred within it.
    const long long width = std::max(TextWidth(l.name), TextWidth(number));
    const long long column = f.Column(l.value);
    LabelBox at;
    at.left = std::clamp<long long>(column - width / 2, 0, canvas.Width() - 1 - width);
    at.right = at.left + width;
    bool found = false;
    for (const long long top : rows) {
      at.top = top;
      at.bottom = top + block - 1;
      // Two labels overlap when their rectangles share a row and their columns come within kGap of
      // each other.
      found = std::none_of(placed.begin(), placed.end(), [&](const LabelBox& p) {
        return p.top <= at.bottom && at.top <= p.bottom && p.left <= at.right + kGap &&
               at.left <= p.right + kGap;
      });
      if (found) break;
    }
    if (!found) continue;  // more labels than heights: never with five
    const long long centre = (at.left + at.right) / 2;
    CentredLabel(canvas, centre, at.top, l.name);
    CentredLabel(canvas, centre, at.top + kGlyphHeight + 2, number);
    placed.push_back(at);
  }
  // Returns the boxes of the labels actually drawn, in drawing order.
  return placed;
}

// A whisker end is named MIN or MAKS unless an outlier lies beyond it. This order is the order in
// which DrawBoxPlot places labels, so the lower whisker claims the nearest height first.
std::vector<BoxPlotLabel> BoxPlotLabels(const BoxPlotPicture& box) {
  const bool lowOutliers =
      std::any_of(box.outliers.begin(), box.outliers.end(), [&](Real v) { return v < box.lowerWhisker; });
  const bool highOutliers =
      std::any_of(box.outliers.begin(), box.outliers.end(), [&](Real v) { return v > box.upperWhisker; });
  return {{box.lowerWhisker, lowOutliers ? "UJUNG BAWAH" : "MIN", box.labelDecimals[0]},
          {box.q1, "Q1", box.labelDecimals[1]},
          {box.q2, "Q2", box.labelDecimals[2]},
          {box.q3, "Q3", box.labelDecimals[3]},
          {box.upperWhisker, highOutliers ? "UJUNG ATAS" : "MAKS", box.labelDecimals[4]}};
}

void DrawTextLines(Canvas& canvas, std::span<const std::string> lines) {
  ClearWhite(canvas);
  const int lineHeight = kGlyphHeight + 4;
  // fit counts lines of kGlyphHeight + 4 rows inside the margins. When every line fits, all are
  // shown; otherwise one fewer than fit is shown, leaving room for the count line. For example,
  // fit 20 with 25 lines shows 19 and "... 6 BARIS LAGI".
  const int fit = (canvas.Height() - 2 * kMargin) / lineHeight;
  const std::size_t shown = lines.size() <= static_cast<std::size_t>(fit)
                                ? lines.size()
                                : static_cast<std::size_t>(std::max(fit - 1, 0));
  for (std::size_t i = 0; i < shown; ++i) {
    const long long row = kMargin + static_cast<long long>(i) * lineHeight;
    const std::string& line = lines[i];
    // "stem | leaves": the bar as a line, which the font has no glyph for.
    const std::size_t bar = line.find(" | ");
    if (bar == std::string::npos) {
      DrawText(canvas, kMargin, row, line);
      continue;
    }
    // Splits at the first " | " into the stem text, a vertical bar 4 columns to its right reaching
    // 2 rows above and 1 row below the text, and the leaves from 5 columns past the bar; the three
    // separator characters are skipped.
    const long long barColumn = kMargin + TextWidth(line.substr(0, bar)) + 4;
    DrawText(canvas, kMargin, row, line.substr(0, bar));
    Segment(canvas, {barColumn, row - 2}, {barColumn, row + kGlyphHeight + 1});
    DrawText(canvas, barColumn + 5, row, line.substr(bar + 3));
  }
  if (shown < lines.size()) {
    DrawText(canvas, kMargin, kMargin + static_cast<long long>(shown) * lineHeight,
             "... " + std::to_string(lines.size() - shown) + " BARIS LAGI");
  }
}

void DrawPieChart(Canvas& canvas, std::span<const PieSlice> slices, const LabelText& label) {
  ClearWhite(canvas);
  Real total = 0;
  for (const PieSlice& s : slices) total += s.count;
  // The circle is as tall as the canvas less its margins and stands at the left. With no positive
  // total, only its outline is drawn.
  const long long radius = (canvas.Height() - 2 * kMargin - 8) / 2;
  const long long cx = kMargin + radius + 4;
  const long long cy = canvas.Height() / 2;
  Circle(canvas, cx, cy, static_cast<int>(radius), false);
  if (!(total > 0)) return;
  // Radii at the slices' borders, from the top clockwise.
  const long double pi = 3.14159265358979323846L;
  Real before = 0;
  // Only the first 20 slices are numbered and listed; the rest are counted in a last legend line.
  const std::size_t listed = std::min<std::size_t>(slices.size(), 20);
  for (std::size_t i = 0; i < slices.size(); ++i) {
    // Each slice's start angle is measured from the top, clockwise. sin gives the column offset
    // and −cos the row, since rows grow downward. Counts 1, 1 and 2 start at 0 (straight up), π/2
    // (right) and π (down). Only starting radii are drawn, as the last slice ends where the first
    // begins; a single slice or a zero-count slice draws none.
    const Real angle = 2 * pi * before / total;
    if (slices.size() > 1 && slices[i].count > 0)
      Segment(canvas, {cx, cy},
              {cx + std::llround(radius * std::sin(angle)), cy - std::llround(radius * std::cos(angle))});
    // Taken before `before` advances: the angle halfway through this slice, where its number
    // stands at 75% of the radius.
    const Real middle = 2 * pi * (before + slices[i].count / 2) / total;
    before += slices[i].count;
    if (i < listed && slices[i].count > 0) {
      // The slice's number inside it, near the rim.
      const std::string number = std::to_string(i + 1);
      const long long nc = cx + std::llround(radius * 0.75L * std::sin(middle));
      const long long nr = cy - std::llround(radius * 0.75L * std::cos(middle));
      DrawText(canvas, nc - TextWidth(number) / 2, nr - kGlyphHeight / 2, number);
    }
  }
  // The legend: number, name, percentage.
  const long long legendColumn = cx + radius + 16;
  const int lineHeight = kGlyphHeight + 4;
  for (std::size_t i = 0; i < listed; ++i) {
    const std::string text =
        std::to_string(i + 1) + ": " + slices[i].name + " = " + label(100 * slices[i].count / total, 2) + "%";
    DrawText(canvas, legendColumn, kMargin + static_cast<long long>(i) * lineHeight, text);
  }
  if (listed < slices.size())
    DrawText(canvas, legendColumn, kMargin + static_cast<long long>(listed) * lineHeight,
             "... " + std::to_string(slices.size() - listed) + " LAGI");
}

}  // namespace matematika::plot
