#include "screens/F1hyperBOLA.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kPoint{".", ","};

FieldTexts Hyperbola(const char* a, const char* b, const char* p, const char* q) {
  return {{"EDA", a}, {"EDB", b}, {"EDP", p}, {"EDQ", q}};
}

TEST(HyperbolaIData, DataAlongTheHorizontalAxis) {
  const struct {
    FieldTexts fields;
    Writes texts;
  } cases[] = {
      {Hyperbola("3", "4", "0", "0"),
       {{"EDEX", "1.67"},
        {"EDDIREK1", "1.80"},
        {"EDDIREK2", "-1.80"},
        {"EDF1X", "5.00"},
        {"EDF1Y", "0.00"},
        {"EDF2X", "-5.00"},
        {"EDF2Y", "0.00"},
        {"EDP1X", "3.00"},
        {"EDP1Y", "0.00"},
        {"EDP2X", "-3.00"},
        {"EDP2Y", "0.00"},
        {"ASIMP1", "1.33"},
        {"ASIMP2", "-1.33"},
        {"EDCAS1", "0.00"},
        {"EDCAS2", "0.00"}}},
      // Each intercept belongs to its own line: L1 meets the y axis at q - s1 * p.
      {Hyperbola("2", "-1", "1", "2"),
       {{"EDEX", "1.12"},
        {"EDDIREK1", "2.79"},
        {"EDDIREK2", "-0.79"},
        {"EDF1X", "3.24"},
        {"EDF1Y", "2.00"},
        {"EDF2X", "-1.24"},
        {"EDF2Y", "2.00"},
        {"EDP1X", "3.00"},
        {"EDP1Y", "2.00"},
        {"EDP2X", "-1.00"},
        {"EDP2Y", "2.00"},
        {"ASIMP1", "0.50"},
        {"ASIMP2", "-0.50"},
        {"EDCAS1", "1.50"},
        {"EDCAS2", "2.50"}}},
      // b = 0: e = 1, everything at p +- a, both slopes zero (no "-0.00").
      {Hyperbola("2", "0", "1", "2"),
       {{"EDEX", "1.00"},
        {"EDDIREK1", "3.00"},
        {"EDDIREK2", "-1.00"},
        {"EDF1X", "3.00"},
        {"EDF1Y", "2.00"},
        {"EDF2X", "-1.00"},
        {"EDF2Y", "2.00"},
        {"EDP1X", "3.00"},
        {"EDP1Y", "2.00"},
        {"EDP2X", "-1.00"},
        {"EDP2Y", "2.00"},
        {"ASIMP1", "0.00"},
        {"ASIMP2", "0.00"},
        {"EDCAS1", "2.00"},
        {"EDCAS2", "2.00"}}},
  };
  for (const auto& c : cases) {
    const conic::ConicOutcome out = HyperbolaIData(c.fields, kPoint);
    EXPECT_EQ(out.texts, c.texts) << c.fields.at("EDA") << ' ' << c.fields.at("EDB");
    EXPECT_FALSE(out.fault);
    EXPECT_EQ(out.curves.size(), 2u);  // the arms, then the asymptotes
    ASSERT_EQ(out.guides.size(), 2u);
    EXPECT_EQ(out.guides[0].direction, conic::GuideDirection::Vertical);
  }
}

// d = |a / e| is held as a double: for a = 3, b = 4 it is the double just
// below 1.8, which puts the directrices in columns 235 and 165.
TEST(HyperbolaIData, DirectrixDistanceIsADouble) {
  const conic::ConicOutcome out = HyperbolaIData(Hyperbola("3", "4", "0", "0"), kPoint);
  ASSERT_EQ(out.guides.size(), 2u);
  EXPECT_LT(out.guides[0].value, 1.8L);
  EXPECT_GT(out.guides[0].value, 1.79L);
  EXPECT_EQ(out.guides[1].value, -out.guides[0].value);
}

TEST(HyperbolaIData, ZeroSemiAxisAStopsBeforeAnyField) {
  const struct {
    const char* b;
    FaultKind fault;
  } cases[] = {{"4", FaultKind::DivisionByZero}, {"0", FaultKind::InvalidOperation}};
  for (const auto& c : cases) {
    const conic::ConicOutcome out = HyperbolaIData(Hyperbola("0", c.b, "1", "1"), kPoint);
    EXPECT_EQ(out.fault, c.fault) << c.b;
    EXPECT_TRUE(out.texts.empty());
    EXPECT_EQ(out.curves.size(), 2u);  // drawn before the fault
    EXPECT_TRUE(out.guides.empty());
  }
}

}  // namespace
}  // namespace matematika
