#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

const QStringList kEllipseData{"EDMAYOR",    "EDMINOR", "EDEX",  "EDDIREK1", "EDDIREK2", "DIREKTRIS1",
                               "DIREKTRIS2", "EDF1X",   "EDF1Y", "EDF2X",    "EDF2Y"};

class EllipseWindow : public WindowTest {
 protected:
  EllipseWindow() { Open("ELIPS1"); }

  void Ellipse(const char* a, const char* b, const char* p, const char* q) {
    SetFields("TELIPS", {{"EDA", a}, {"EDB", b}, {"EDP", p}, {"EDQ", q}});
  }
};

TEST_F(EllipseWindow, HorizontalMajorAxis) {
  const Pixels before = Black("TELIPS");
  EXPECT_EQ(before, ConicAxesPicture("TELIPS"));
  Ellipse("4", "2", "0", "0");
  EXPECT_TRUE(Press("TELIPS", "OK").empty());

  const std::pair<const char*, const char*> expected[] = {
      {"EDMAYOR", "8.00"},   {"EDMINOR", "4.00"}, {"EDEX", "0.87"},   {"EDDIREK1", "4.62"},
      {"EDDIREK2", "-4.62"}, {"DIREKTRIS1", ""},  {"DIREKTRIS2", ""}, {"EDF1X", "3.46"},
      {"EDF1Y", "0.00"},     {"EDF2X", "-3.46"},  {"EDF2Y", "0.00"}};
  for (const auto& [field, text] : expected) EXPECT_EQ(Text("TELIPS", field), Shown(text)) << field;

  const Pixels black = Black("TELIPS");
  EXPECT_TRUE(ColumnIsBlack(black, 292, 400));
  EXPECT_TRUE(ColumnIsBlack(black, 108, 400));
  // The curve lies within columns 120 ... 280; its ends at x = -4 and 4 fall
  // on the axis, its steep parts show as separated dots.
  for (const auto& [column, row] : Added(Black("TELIPS"), before)) {
    if (column == 292 || column == 108) continue;
    EXPECT_GE(column, 121);
    EXPECT_LE(column, 279);
  }
  for (const std::pair<int, int>& point :
       {std::pair{121, 194}, {121, 206}, {210, 161}, {210, 239}, {279, 194}}) {
    EXPECT_TRUE(black.contains(point)) << point.first << ',' << point.second;
  }
}

TEST_F(EllipseWindow, VerticalMajorAxis) {
  const Pixels before = Black("TELIPS");
  Ellipse("2", "4", "1", "1");
  EXPECT_TRUE(Press("TELIPS", "OK").empty());

  const std::pair<const char*, const char*> expected[] = {
      {"EDMAYOR", "8.00"}, {"EDMINOR", "4.00"},    {"EDEX", "0.87"},        {"EDDIREK1", ""},
      {"EDDIREK2", ""},    {"DIREKTRIS1", "5.62"}, {"DIREKTRIS2", "-3.62"}, {"EDF1X", "1.00"},
      {"EDF1Y", "4.46"},   {"EDF2X", "1.00"},      {"EDF2Y", "-2.46"}};
  for (const auto& [field, text] : expected) EXPECT_EQ(Text("TELIPS", field), Shown(text)) << field;

  const Pixels added = Added(Black("TELIPS"), before);
  EXPECT_TRUE(RowIsBlack(Black("TELIPS"), 88, 400));
  EXPECT_TRUE(RowIsBlack(Black("TELIPS"), 272, 400));
  // x = 1 +- 2 at the widest, y = 1 +- 4 at the tallest.
  for (const auto& [column, row] : added) {
    if (row == 88 || row == 272) continue;
    EXPECT_GE(column, 180);
    EXPECT_LE(column, 260);
    EXPECT_GE(row, 100);
    EXPECT_LE(row, 260);
  }
}

TEST_F(EllipseWindow, FlatAndNarrowEllipses) {
  // b = 0: both branches collapse onto y = q across the whole picture.
  Pixels before = Black("TELIPS");
  Ellipse("3", "0", "1", "2");
  EXPECT_TRUE(Press("TELIPS", "OK").empty());
  EXPECT_TRUE(RowIsBlack(Black("TELIPS"), 160, 400));
  EXPECT_EQ(Text("TELIPS", "EDEX"), Shown("1.00"));
  EXPECT_EQ(Text("TELIPS", "EDF1X"), Shown("4.00"));

  // a = 0: every sample divides by zero and lies on the axis; the data stay.
  Press("TELIPS", "Button2");
  before = Black("TELIPS");
  Ellipse("0", "3", "1", "2");
  EXPECT_TRUE(Press("TELIPS", "OK").empty());
  for (const auto& [column, row] : Added(Black("TELIPS"), before)) {
    EXPECT_TRUE(row == 100 || row == 220) << column << ',' << row;  // the directrices y = 5 and y = -1
  }
  EXPECT_EQ(Text("TELIPS", "EDMINOR"), Shown("0.00"));
  EXPECT_EQ(Text("TELIPS", "DIREKTRIS1"), Shown("5.00"));
}

// The mended rule: with a = b there is no ellipse to speak of, so no earlier
// ellipse's data may stay next to the new equation.
TEST_F(EllipseWindow, EqualSemiAxesEmptyTheWholeDataGroupAndDrawNothing) {
  Ellipse("4", "2", "0", "0");
  Press("TELIPS", "OK");
  ASSERT_EQ(Text("TELIPS", "EDMAYOR"), Shown("8.00"));
  const Pixels before = Black("TELIPS");

  Ellipse("3", "-3", "1", "1");
  EXPECT_TRUE(Press("TELIPS", "OK").empty());
  for (const QString& field : kEllipseData) EXPECT_EQ(Text("TELIPS", field), "") << field.toStdString();
  EXPECT_EQ(Black("TELIPS"), before);
  EXPECT_EQ(Text("TELIPS", "EDA"), "3");  // the inputs stay
}

// Far-away points and directrices leave no mark, like every other point
// outside the picture: no error box, and the data are written.
TEST_F(EllipseWindow, FarAwayDirectricesLeaveNoMark) {
  const Pixels before = Black("TELIPS");
  Ellipse("4", "2", "1e18", "0");
  EXPECT_TRUE(Press("TELIPS", "OK").empty());
  EXPECT_EQ(Black("TELIPS"), before);
  EXPECT_EQ(Text("TELIPS", "EDMAYOR"), Shown("8.00"));
  EXPECT_EQ(Text("TELIPS", "EDF2Y"), Shown("0.00"));
}

TEST_F(EllipseWindow, ClearKeepsEveryField) {
  Ellipse("4", "2", "0", "0");
  Press("TELIPS", "OK");
  const QJsonObject fields = Dump("TELIPS")["fields"].toObject();
  EXPECT_EQ(ButtonCaption("TELIPS", "Button2"), "HAPUS  GAMBAR");

  EXPECT_TRUE(Press("TELIPS", "Button2").empty());
  EXPECT_EQ(Dump("TELIPS")["fields"].toObject(), fields);
  EXPECT_EQ(Black("TELIPS"), ConicAxesPicture("TELIPS"));
}

}  // namespace
}  // namespace matematika::testing
