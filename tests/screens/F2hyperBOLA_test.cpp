/*
 * Tests HyperbolaIIData, the hyperbola that opens up and down, with centre (EDP, EDQ) and
 * semi-axes EDA and EDB. It writes the eccentricity, directrices, foci, vertices, asymptote slopes
 * and intercepts in a fixed order. It returns two curves and two horizontal directrix guides. When
 * a step divides by zero or is invalid, the texts written before it stay in the outcome and the
 * fault kind is set.
 */
#include "screens/F2hyperBOLA.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kPoint{".", ","};

// Builds the four input fields in the order a, b, p, q, so each test is a single call.
FieldTexts Hyperbola(const char* a, const char* b, const char* p, const char* q) {
  return {{"EDA", a}, {"EDB", b}, {"EDP", p}, {"EDQ", q}};
}

TEST(HyperbolaIIData, DataAlongTheVerticalAxis) {
  // For a = 3 and b = 4: c = sqrt(9 + 16) = 5, e = c / a = 5/3 ≈ 1.67, the directrices are ±a²/c =
  // ±1.80 and the slopes are ±a/b = ±0.75.
  const conic::ConicOutcome out = HyperbolaIIData(Hyperbola("3", "4", "0", "0"), kPoint);
  EXPECT_EQ(out.texts, (Writes{{"EDEX", "1.67"},
                               {"EDDIREK1", "1.80"},
                               {"EDDIREK2", "-1.80"},
                               {"EDF1X", "0.00"},
                               {"EDF1Y", "5.00"},
                               {"EDF2X", "0.00"},
                               {"EDF2Y", "-5.00"},
                               {"EDP1X", "0.00"},
                               {"EDP1Y", "3.00"},
                               {"EDP2X", "0.00"},
                               {"EDP2Y", "-3.00"},
                               {"ASIMP1", "0.75"},
                               {"ASIMP2", "-0.75"},
                               {"EDCAS1", "0.00"},
                               {"EDCAS2", "0.00"}}));
  EXPECT_FALSE(out.fault);
  EXPECT_EQ(out.curves.size(), 2u);
  ASSERT_EQ(out.guides.size(), 2u);
  EXPECT_EQ(out.guides[0].direction, conic::GuideDirection::Horizontal);
}

TEST(HyperbolaIIData, OffCentreIntercepts) {
  const conic::ConicOutcome out = HyperbolaIIData(Hyperbola("1", "2", "1", "2"), kPoint);
  // s1 = a / b = 0.5: L1 y = 0.5 x + 1.5, L2 y = -0.5 x + 2.5.
  ASSERT_EQ(out.texts.size(), 15u);
  // Only the last four texts are checked: the slopes and their intercepts q ∓ s·p, giving 2 − 0.5
  // = 1.5 and 2 + 0.5 = 2.5.
  EXPECT_EQ(Writes(out.texts.end() - 4, out.texts.end()),
            (Writes{{"ASIMP1", "0.50"}, {"ASIMP2", "-0.50"}, {"EDCAS1", "1.50"}, {"EDCAS2", "2.50"}}));
}

// With b = 0 the slopes divide by zero: everything but the asymptotes is
// written first.
TEST(HyperbolaIIData, ZeroSemiAxisBStopsAtTheAsymptotes) {
  // For a = 2, b = 0 and centre (1, 2): c = 2 and e = 1, and the directrices, foci and vertices
  // lie at 2 ± 2. The slope a / b is the first step to divide by zero, and both guides are still
  // returned.
  const conic::ConicOutcome out = HyperbolaIIData(Hyperbola("2", "0", "1", "2"), kPoint);
  EXPECT_EQ(out.fault, FaultKind::DivisionByZero);
  EXPECT_EQ(out.texts, (Writes{{"EDEX", "1.00"},
                               {"EDDIREK1", "4.00"},
                               {"EDDIREK2", "0.00"},
                               {"EDF1X", "1.00"},
                               {"EDF1Y", "4.00"},
                               {"EDF2X", "1.00"},
                               {"EDF2Y", "0.00"},
                               {"EDP1X", "1.00"},
                               {"EDP1Y", "4.00"},
                               {"EDP2X", "1.00"},
                               {"EDP2Y", "0.00"}}));
  EXPECT_EQ(out.guides.size(), 2u);
}

// With a = 0, the eccentricity c / a is the first step, so no text is written. When b is also 0,
// that step is 0 / 0 and is reported as an invalid operation instead of a division by zero. In
// both cases two curves are still returned.
TEST(HyperbolaIIData, ZeroSemiAxisAStopsBeforeAnyField) {
  const struct {
    const char* b;
    FaultKind fault;
  } cases[] = {{"4", FaultKind::DivisionByZero}, {"0", FaultKind::InvalidOperation}};
  for (const auto& c : cases) {
    const conic::ConicOutcome out = HyperbolaIIData(Hyperbola("0", c.b, "1", "1"), kPoint);
    EXPECT_EQ(out.fault, c.fault) << c.b;
    EXPECT_TRUE(out.texts.empty());
    EXPECT_EQ(out.curves.size(), 2u);
  }
}

}  // namespace
}  // namespace matematika
