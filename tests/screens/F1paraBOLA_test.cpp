/*
 * Tests ParabolaIData, which reads the vertex (EDA, EDB) and parameter EDP and writes the focus,
 * vertex and directrix with two decimals. It returns one curve of two branches and one vertical
 * directrix guide. As the cases show, the focus lies at x = a + p and the directrix at x = a − p.
 */
#include "screens/F1paraBOLA.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kPoint{".", ","};

// Example: for a = −1.5 and p = 0.25, the focus x is −1.25 and the directrix is x = −1.75. The
// focus Y text comes before focus X.
TEST(ParabolaIData, FocusVertexAndDirectrix) {
  const struct {
    const char *a, *b, *p;
    Writes texts;
  } cases[] = {
      {"0",
       "0",
       "2",
       {{"EDF1Y", "0.00"}, {"EDF1X", "2.00"}, {"EDP1X", "0.00"}, {"EDP1Y", "0.00"}, {"EDDIREK1", "-2.00"}}},
      {"0",
       "0",
       "-2",
       {{"EDF1Y", "0.00"}, {"EDF1X", "-2.00"}, {"EDP1X", "0.00"}, {"EDP1Y", "0.00"}, {"EDDIREK1", "2.00"}}},
      // p = 0: the focus is the vertex and the directrix passes through it.
      {"1",
       "2",
       "0",
       {{"EDF1Y", "2.00"}, {"EDF1X", "1.00"}, {"EDP1X", "1.00"}, {"EDP1Y", "2.00"}, {"EDDIREK1", "1.00"}}},
      {"-1.5",
       "3",
       "0.25",
       {{"EDF1Y", "3.00"}, {"EDF1X", "-1.25"}, {"EDP1X", "-1.50"}, {"EDP1Y", "3.00"}, {"EDDIREK1", "-1.75"}}},
  };
  for (const auto& c : cases) {
    const conic::ConicOutcome out = ParabolaIData({{"EDA", c.a}, {"EDB", c.b}, {"EDP", c.p}}, kPoint);
    EXPECT_EQ(out.texts, c.texts) << c.a << ' ' << c.b << ' ' << c.p;
    EXPECT_FALSE(out.fault);
    ASSERT_EQ(out.curves.size(), 1u);
    EXPECT_EQ(out.curves[0].size(), 2u);
    ASSERT_EQ(out.guides.size(), 1u);
    EXPECT_EQ(out.guides[0].direction, conic::GuideDirection::Vertical);
  }
}

TEST(ParabolaIData, BranchesAreUndefinedBehindTheVertex) {
  const conic::ConicOutcome out = ParabolaIData({{"EDA", "1"}, {"EDB", "0.5"}, {"EDP", "2"}}, kPoint);
  ASSERT_EQ(out.curves.size(), 1u);
  const conic::Curve& arms = out.curves[0];
  // arms[0] is b + sqrt(2p(x − a)) and arms[1] is b minus the same root, so with a root of 4, 0.5
  // − 4 gives −3.5.
  EXPECT_EQ(arms[0](3), 4.5L);  // 0.5 + sqrt(2 * 8)
  EXPECT_EQ(arms[1](3), -3.5L);
  EXPECT_EQ(arms[0](1), 0.5L);  // the vertex: the root of 0 is no fault
  // x = 0.5 lies behind the vertex at x = 1, so the root is of a negative number and the branch
  // throws.
  EXPECT_THROW(arms[0](0.5L), ArithmeticFault);
}

}  // namespace
}  // namespace matematika
