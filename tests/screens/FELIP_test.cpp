/*
 * Tests EllipseData, which reads semi-axes EDA and EDB and centre EDP and EDQ, and on every call
 * first empties the four directrix fields. It then writes the major and minor axis lengths and the
 * eccentricity. Next it writes the directrices into the EDDIREK or DIREKTRIS pair, chosen by which
 * absolute semi-axis is longer, followed by the foci. A true ellipse gives one curve and two
 * guides. A circle gives only emptied fields, and a number that does not fit a double stops with
 * Overflow.
 */
#include "screens/FELIP.h"

#include <gtest/gtest.h>

namespace matematika {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
const Separators kPoint{".", ","};

// These writes open every outcome, so the directrices of an earlier ellipse of the other
// orientation are cleared.
const Writes kDirectricesEmptied{{"EDDIREK1", ""}, {"EDDIREK2", ""}, {"DIREKTRIS1", ""}, {"DIREKTRIS2", ""}};

// Puts the four emptying writes ahead of a case's expected results, in the order EllipseData
// writes them.
Writes AfterEmptying(const Writes& results) {
  Writes writes = kDirectricesEmptied;
  writes.insert(writes.end(), results.begin(), results.end());
  return writes;
}

FieldTexts Ellipse(const char* a, const char* b, const char* p, const char* q) {
  return {{"EDA", a}, {"EDB", b}, {"EDP", p}, {"EDQ", q}};
}

// For a = 4 and b = 2: c = sqrt(16 − 4) ≈ 3.46 and e = c/4 ≈ 0.87, so the directrices are p ± a/e
// = ±4.62. When b is the longer semi-axis, as in the third case, the same values go to DIREKTRIS
// and are offset by q: 1 ± 4.62.
TEST(EllipseData, DataOfEitherOrientation) {
  const struct {
    FieldTexts fields;
    Writes texts;
    conic::GuideDirection directrices;
  } cases[] = {
      {Ellipse("4", "2", "0", "0"),
       {{"EDMAYOR", "8.00"},
        {"EDMINOR", "4.00"},
        {"EDEX", "0.87"},
        {"EDDIREK1", "4.62"},
        {"EDDIREK2", "-4.62"},
        {"EDF1X", "3.46"},
        {"EDF1Y", "0.00"},
        {"EDF2X", "-3.46"},
        {"EDF2Y", "0.00"}},
       conic::GuideDirection::Vertical},
      // Negative semi-axes count by their absolute values.
      {Ellipse("-4", "2", "0", "0"),
       {{"EDMAYOR", "8.00"},
        {"EDMINOR", "4.00"},
        {"EDEX", "0.87"},
        {"EDDIREK1", "4.62"},
        {"EDDIREK2", "-4.62"},
        {"EDF1X", "3.46"},
        {"EDF1Y", "0.00"},
        {"EDF2X", "-3.46"},
        {"EDF2Y", "0.00"}},
       conic::GuideDirection::Vertical},
      {Ellipse("2", "4", "1", "1"),
       {{"EDMAYOR", "8.00"},
        {"EDMINOR", "4.00"},
        {"EDEX", "0.87"},
        {"DIREKTRIS1", "5.62"},
        {"DIREKTRIS2", "-3.62"},
        {"EDF1X", "1.00"},
        {"EDF1Y", "4.46"},
        {"EDF2X", "1.00"},
        {"EDF2Y", "-2.46"}},
       conic::GuideDirection::Horizontal},
      // A flat ellipse: e = 1, directrices and foci at p +- a.
      {Ellipse("3", "0", "1", "2"),
       {{"EDMAYOR", "6.00"},
        {"EDMINOR", "0.00"},
        {"EDEX", "1.00"},
        {"EDDIREK1", "4.00"},
        {"EDDIREK2", "-2.00"},
        {"EDF1X", "4.00"},
        {"EDF1Y", "2.00"},
        {"EDF2X", "-2.00"},
        {"EDF2Y", "2.00"}},
       conic::GuideDirection::Vertical},
      {Ellipse("0", "3", "1", "2"),
       {{"EDMAYOR", "6.00"},
        {"EDMINOR", "0.00"},
        {"EDEX", "1.00"},
        {"DIREKTRIS1", "5.00"},
        {"DIREKTRIS2", "-1.00"},
        {"EDF1X", "1.00"},
        {"EDF1Y", "5.00"},
        {"EDF2X", "1.00"},
        {"EDF2Y", "-1.00"}},
       conic::GuideDirection::Horizontal},
  };
  for (const auto& c : cases) {
    const conic::ConicOutcome out = EllipseData(c.fields, kPoint);
    EXPECT_EQ(out.texts, AfterEmptying(c.texts)) << c.fields.at("EDA") << ' ' << c.fields.at("EDB");
    EXPECT_FALSE(out.fault);
    EXPECT_EQ(out.curves.size(), 1u);
    ASSERT_EQ(out.guides.size(), 2u);
    EXPECT_EQ(out.guides[0].direction, c.directrices);
    EXPECT_EQ(out.guides[1].direction, c.directrices);
  }
}

TEST(EllipseData, DecimalSeparatorIsTheUsers) {
  const conic::ConicOutcome out = EllipseData(Ellipse("4", "2", "0", "0"), {",", "."});
  // texts[6] is EDEX, coming after the four emptied directrices, EDMAYOR and EDMINOR. The first
  // separator is the decimal one.
  EXPECT_EQ(out.texts[6], (std::pair<std::string, std::string>{"EDEX", "0,87"}));
}

// A circle has no directrices: every data field is emptied, so the data of an
// earlier ellipse cannot stand next to the new equation, and nothing is drawn.
TEST(EllipseData, EqualSemiAxesEmptyEveryDataField) {
  const Writes allEmptied = AfterEmptying({{"EDMAYOR", ""},
                                           {"EDMINOR", ""},
                                           {"EDEX", ""},
                                           {"EDF1X", ""},
                                           {"EDF1Y", ""},
                                           {"EDF2X", ""},
                                           {"EDF2Y", ""}});
  // Equal absolute semi-axes count as a circle, and so do missing fields, which read as two zeros.
  for (const FieldTexts& fields : {Ellipse("3", "3", "1", "1"), Ellipse("-2", "2", "0", "0"), FieldTexts{}}) {
    const conic::ConicOutcome out = EllipseData(fields, kPoint);
    EXPECT_EQ(out.texts, allEmptied);
    EXPECT_FALSE(out.fault);
    EXPECT_TRUE(out.curves.empty());
    EXPECT_TRUE(out.guides.empty());
  }
}

// 1e400 is beyond the double range, so only the directrix emptying is written before the fault.
TEST(EllipseData, NumberBeyondTheDoubleRangeStopsAfterEmptyingTheDirectrices) {
  const conic::ConicOutcome out = EllipseData(Ellipse("1e400", "2", "0", "0"), kPoint);
  EXPECT_EQ(out.fault, FaultKind::Overflow);
  EXPECT_EQ(out.texts, kDirectricesEmptied);
  EXPECT_TRUE(out.curves.empty());
}

}  // namespace
}  // namespace matematika
