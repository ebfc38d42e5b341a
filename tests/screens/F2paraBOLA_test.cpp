/*
 * Tests ParabolaIIData, the parabola that opens up or down, with vertex (EDA, EDB) and parameter
 * EDP. It writes the focus (a, b + p), the vertex, the directrix y = b − p and the axis x = a. It
 * returns one curve with a single branch and one horizontal guide.
 */
#include "screens/F2paraBOLA.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kPoint{".", ","};

// Focus Y is written before focus X, and the comparison of whole vectors depends on that order.
TEST(ParabolaIIData, FocusVertexDirectrixAndAxis) {
  const struct {
    const char *a, *b, *p;
    Writes texts;
  } cases[] = {
      {"0",
       "0",
       "1",
       {{"EDF1Y", "1.00"},
        {"EDF1X", "0.00"},
        {"EDP1X", "0.00"},
        {"EDP1Y", "0.00"},
        {"EDDIREK1", "-1.00"},
        {"EDSUMBU", "0.00"}}},
      {"0",
       "0",
       "-1",
       {{"EDF1Y", "-1.00"},
        {"EDF1X", "0.00"},
        {"EDP1X", "0.00"},
        {"EDP1Y", "0.00"},
        {"EDDIREK1", "1.00"},
        {"EDSUMBU", "0.00"}}},
      // p = 0: every sample faults, but the data and the directrix y = b remain.
      {"1",
       "2",
       "0",
       {{"EDF1Y", "2.00"},
        {"EDF1X", "1.00"},
        {"EDP1X", "1.00"},
        {"EDP1Y", "2.00"},
        {"EDDIREK1", "2.00"},
        {"EDSUMBU", "1.00"}}},
  };
  for (const auto& c : cases) {
    const conic::ConicOutcome out = ParabolaIIData({{"EDA", c.a}, {"EDB", c.b}, {"EDP", c.p}}, kPoint);
    EXPECT_EQ(out.texts, c.texts) << c.a << ' ' << c.b << ' ' << c.p;
    EXPECT_FALSE(out.fault);
    ASSERT_EQ(out.curves.size(), 1u);
    EXPECT_EQ(out.curves[0].size(), 1u);
    ASSERT_EQ(out.guides.size(), 1u);
    EXPECT_EQ(out.guides[0].direction, conic::GuideDirection::Horizontal);
  }
}

// With p = 0 the branch throws at every x, even though the outcome itself carries no fault, as the
// case above checks.
TEST(ParabolaIIData, BranchFaultsEverywhereWhenPIsZero) {
  const conic::ConicOutcome out = ParabolaIIData({{"EDA", "1"}, {"EDB", "2"}, {"EDP", "0"}}, kPoint);
  const plot::Branch& g = out.curves.at(0).at(0);
  EXPECT_THROW(g(3), ArithmeticFault);
  EXPECT_THROW(g(1), ArithmeticFault);  // 0 / 0 at the vertex
}

}  // namespace
}  // namespace matematika
