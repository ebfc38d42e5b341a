#include "engine/x_reduction.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

TEST(PreEvaluateX, ReducesOnlyProductsAndQuotients) {
  struct Case {
    const char* x;
    int width;
    int decimals;
    const char* reduced;
  } cases[] = {
      {"pi/2", 30, 20, "1.57079632679489650000"},
      {"2*3/4", 30, 20, "1.50000000000000000000"},
      {"1+2*3", 30, 20, "1+6.00000000000000000000"},
      {"6/-2", 30, 20, "-3.00000000000000000000"},
      {"2 - -3", 30, 20, "2+3"},
      {"x^2", 30, 20, "x^2"},
      {"", 30, 20, ""},
      {"pi/2", 20, 30, "1.570796326794896500000000000000"},
      {"2*6", 30, 20, "12.00000000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(PreEvaluateX(c.x, c.width, c.decimals), c.reduced);
  }
}

}  // namespace
}  // namespace matematika
