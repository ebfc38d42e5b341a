#include "plot/share_chart.h"

#include <gtest/gtest.h>

#include <vector>

namespace matematika::plot {
namespace {

// The history's weekly picture as a screen reader says it: every week with
// its count and the share rounded half up as the window's table writes it,
// only the latest 25 weeks of a long history.
TEST(WeeklySharesDescription, NamesEachWeekWithItsShare) {
  EXPECT_EQ(DescribeWeeklyShares({}),
            "Diagram batang persentase jawaban benar per minggu: belum ada latihan.");

  const std::vector<WeekBar> weeks{{"12", 8, 1}, {"13", 0, 0}, {"14", 3, 2}};
  EXPECT_EQ(DescribeWeeklyShares(weeks),
            "Diagram batang persentase jawaban benar per minggu, 3 minggu. Minggu 12: 1 dari 8 benar (13%); "
            "Minggu 13: 0 dari 0 benar; Minggu 14: 2 dari 3 benar (67%). Sumbu BENAR 0 sampai 100%.");

  std::vector<WeekBar> many;
  for (int w = 1; w <= 30; ++w) many.push_back({std::to_string(w), 2, 1});
  const std::string text = DescribeWeeklyShares(many);
  EXPECT_NE(text.find("30 minggu. 25 minggu terakhir: Minggu 6: 1 dari 2 benar (50%);"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Minggu 5:"), std::string::npos);
}

}  // namespace
}  // namespace matematika::plot
