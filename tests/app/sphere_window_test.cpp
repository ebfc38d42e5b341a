/*
 * Tests the sphere screen, opened by the BOLA1 command, by drawing circles on its 500 by 500
 * picture and comparing black pixels. Circle clears the picture, enters centre and radius, presses
 * OK and returns only the pixels that appeared.
 */
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

class SphereWindow : public WindowTest {
 protected:
  SphereWindow() { Open("BOLA1"); }

  // Pressing Button2 first makes each call start from the bare axes, so the result holds this
  // circle alone; OK must raise no box.
  Pixels Circle(const char* a, const char* b, const char* r) {
    Press("TBOLA", "Button2");
    const Pixels before = Black("TBOLA");
    SetFields("TBOLA", {{"EDA", a}, {"EDB", b}, {"EDP", r}});
    EXPECT_TRUE(Press("TBOLA", "OK").empty());
    return Added(Black("TBOLA"), before);
  }
};

TEST_F(SphereWindow, CircleOfRadiusFourAroundTheOrigin) {
  const QJsonObject picture = Dump("TBOLA")["picture"].toObject();
  EXPECT_EQ(picture["w"].toInt(), 500);
  EXPECT_EQ(picture["h"].toInt(), 500);
  EXPECT_EQ(Black("TBOLA"), ConicAxesPicture("TBOLA"));

  const Pixels added = Circle("0", "0", "4");
  // Through columns 150 and 350 and rows 150 and 350, where it meets the axes.
  for (const auto& [column, row] : added) {
    EXPECT_TRUE(column > 150 && column < 350 && row > 150 && row < 350) << column << ',' << row;
  }
  for (const std::pair<int, int>& point :
       {std::pair{151, 236}, {151, 264}, {349, 236}, {251, 151}, {251, 349}}) {
    EXPECT_TRUE(added.contains(point)) << point.first << ',' << point.second;
  }
  // The sign of r does not matter.
  EXPECT_EQ(Circle("0", "0", "-4"), added);
}

// The points checked here imply 25 pixels per unit with the origin at (250, 250) and rows growing
// downward, so centre (1, 1) lands at column 275, row 225.
TEST_F(SphereWindow, ZeroRadiusIsOnePoint) { EXPECT_EQ(Circle("1", "1", "0"), (Pixels{{275, 225}})); }

TEST_F(SphereWindow, CirclesAccumulateAndFarAwayOnesLeaveNoMark) {
  const Pixels first = Circle("0", "0", "4");
  SetFields("TBOLA", {{"EDA", "2"}, {"EDB", "0"}, {"EDP", "1"}});
  Press("TBOLA", "OK");
  const Pixels both = Black("TBOLA");
  for (const auto& pixel : first) EXPECT_TRUE(both.contains(pixel));
  // Centre (2, 0) with radius 1 puts its top at column 250+50, row 250−25.
  EXPECT_TRUE(both.contains({300, 225}));  // the top of the second circle

  const Pixels before = Black("TBOLA");
  // A centre at 1e18 lies far outside the picture: OK raises no box and adds no pixel.
  SetFields("TBOLA", {{"EDA", "0"}, {"EDB", "1e18"}, {"EDP", "4"}});
  EXPECT_TRUE(Press("TBOLA", "OK").empty());
  EXPECT_EQ(Black("TBOLA"), before);
}

TEST_F(SphereWindow, ClearEmptiesTheInputs) {
  Circle("1", "2", "3");
  EXPECT_EQ(ButtonCaption("TBOLA", "Button2"), "HAPUS  GAMBAR");
  EXPECT_TRUE(Press("TBOLA", "Button2").empty());
  for (const char* input : {"EDA", "EDB", "EDP"}) EXPECT_EQ(Text("TBOLA", input), "") << input;
  EXPECT_EQ(Black("TBOLA"), ConicAxesPicture("TBOLA"));
}

}  // namespace
}  // namespace matematika::testing
