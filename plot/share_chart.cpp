#include "plot/share_chart.h"

#include <algorithm>
#include <string>

#include "plot/line.h"
#include "plot/pixel_font.h"

namespace matematika::plot {

namespace {

constexpr int kLeft = 34;        // the y axis' column, right of the percent labels
constexpr int kTop = 10;         // the 100 % row
constexpr int kBottomRoom = 22;  // the week labels and the axis title below the x axis
constexpr int kSlot = 22;        // the room of one week
constexpr int kBar = 14;         // a bar's width

void FillRect(Canvas& canvas, long long left, long long top, long long right, long long bottom) {
  for (long long row = top; row < bottom; ++row) DrawLine(canvas, {left, row}, {right, row});
}

}  // namespace

void DrawWeeklyShares(Canvas& canvas, std::span<const WeekBar> weeks) {
  const int width = canvas.Width(), height = canvas.Height();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) canvas.SetPixel(column, row, Colour::White);
  }
  const int bottom = height - kBottomRoom;
  if (bottom <= kTop || width <= kLeft + kSlot) return;
  // The axes, and the ticks 0, 50 and 100 % with their labels.
  DrawLine(canvas, {kLeft, kTop - 4}, {kLeft, bottom + 1});
  DrawLine(canvas, {kLeft, bottom}, {width - 2, bottom});
  for (int percent : {0, 50, 100}) {
    const long long row = bottom - static_cast<long long>(bottom - kTop) * percent / 100;
    DrawLine(canvas, {kLeft - 3, row}, {kLeft, row});
    const std::string label = std::to_string(percent) + "%";
    DrawText(canvas, kLeft - 5 - TextWidth(label), row - kGlyphHeight / 2, label);
  }
  // The latest weeks that fit, oldest at the left.
  const size_t fit = static_cast<size_t>((width - kLeft - 4) / kSlot);
  const size_t first = weeks.size() > fit ? weeks.size() - fit : 0;
  for (size_t i = first; i < weeks.size(); ++i) {
    const WeekBar& week = weeks[i];
    const long long left = kLeft + 4 + static_cast<long long>(i - first) * kSlot;
    if (week.problems > 0) {
      const long long high = static_cast<long long>(bottom - kTop) *
                             std::clamp(week.problemsRight, 0, week.problems) / week.problems;
      FillRect(canvas, left, bottom - high, left + kBar, bottom);
    }
    DrawText(canvas, left + (kBar - TextWidth(week.label)) / 2, bottom + 4, week.label);
  }
  DrawText(canvas, kLeft, height - kGlyphHeight - 1, "MINGGU");
}

std::string DescribeWeeklyShares(std::span<const WeekBar> weeks) {
  std::string text = "Diagram batang persentase jawaban benar per minggu";
  if (weeks.empty()) return text + ": belum ada latihan.";
  constexpr std::size_t kMostWeeks = 25;
  const std::size_t first = weeks.size() > kMostWeeks ? weeks.size() - kMostWeeks : 0;
  text += ", " + std::to_string(weeks.size()) + " minggu.";
  if (first > 0) text += " " + std::to_string(weeks.size() - first) + " minggu terakhir:";
  for (std::size_t i = first; i < weeks.size(); ++i) {
    const WeekBar& w = weeks[i];
    text += " Minggu " + w.label + ": " + std::to_string(w.problemsRight) + " dari " +
            std::to_string(w.problems) + " benar";
    // The share as the window's table writes it: a whole percent, half up.
    if (w.problems > 0)
      text += " (" + std::to_string((200LL * w.problemsRight + w.problems) / (2LL * w.problems)) + "%)";
    text += i + 1 < weeks.size() ? ";" : ".";
  }
  return text + " Sumbu BENAR 0 sampai 100%.";
}

}  // namespace matematika::plot
