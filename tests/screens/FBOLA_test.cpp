/*
 * Tests SphereData, which writes no text and no guide and draws only the circle with centre (EDA,
 * EDB) and radius |EDP|. Its two halves are b ± sqrt(p² − (x − a)²).
 */
#include "screens/FBOLA.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

const Separators kPoint{".", ","};

TEST(SphereData, DrawsOnlyTheCircle) {
  const conic::ConicOutcome out = SphereData({{"EDA", "1"}, {"EDB", "2"}, {"EDP", "-5"}}, kPoint);
  EXPECT_TRUE(out.texts.empty());
  EXPECT_FALSE(out.fault);
  EXPECT_TRUE(out.guides.empty());
  ASSERT_EQ(out.curves.size(), 1u);
  const conic::Curve& halves = out.curves[0];
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(halves[0](4), 6.0L);  // 2 + sqrt(25 - 9)
  EXPECT_EQ(halves[1](4), -2.0L);
  EXPECT_EQ(halves[0](6), 2.0L);  // the rightmost point
  // 6.5 lies beyond a + 5 = 6, so the root is of a negative number and the half throws.
  EXPECT_THROW(halves[0](6.5L), ArithmeticFault);
}

}  // namespace
}  // namespace matematika
