/*
 * Drives the two parabola windows, TPARA1 from command PARABOLA11 and TPARA2 from PARABOLA21. Each
 * test fills the inputs EDA, EDB and EDP, presses OK, and then checks the output fields and the
 * black pixels of the picture. Button2 both clears a drawing and empties the inputs while leaving
 * the outputs in place. The pixel numbers fit 20 pixels per unit, with the origin at column 200
 * and row 200.
 */
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

class ParabolaWindow : public WindowTest {
 protected:
  // Every test starts from the main menu, before any Open.
  ParabolaWindow() { ShowMainMenu(); }

  // Sets all three inputs of the given form in one SetFields call. a places the vertex column, b
  // the vertex row, and p the opening.
  void Parabola(const char* form, const char* a, const char* b, const char* p) {
    SetFields(form, {{"EDA", a}, {"EDB", b}, {"EDP", p}});
  }
};

TEST_F(ParabolaWindow, OpeningRightAndLeft) {
  Open("PARABOLA11");
  const struct {
    const char* p;
    int directrix;     // column
    int sampleColumn;  // x = 2 or x = -2: y = +-4
    const char *focusX, *directrixText;
  } cases[] = {{"2", 160, 240, "2.00", "-2.00"}, {"-2", 240, 160, "-2.00", "2.00"}};
  for (const auto& c : cases) {
    // Clears the previous case's drawing, so that before holds no curve from the last p.
    Press("TPARA1", "Button2");
    const Pixels before = Black("TPARA1");
    Parabola("TPARA1", "0", "0", c.p);
    EXPECT_TRUE(Press("TPARA1", "OK").empty());
    EXPECT_EQ(Text("TPARA1", "EDF1X"), Shown(c.focusX));
    EXPECT_EQ(Text("TPARA1", "EDF1Y"), Shown("0.00"));
    EXPECT_EQ(Text("TPARA1", "EDP1X"), Shown("0.00"));
    EXPECT_EQ(Text("TPARA1", "EDP1Y"), Shown("0.00"));
    EXPECT_EQ(Text("TPARA1", "EDDIREK1"), Shown(c.directrixText));

    const Pixels black = Black("TPARA1");
    EXPECT_TRUE(ColumnIsBlack(black, c.directrix, 400)) << c.p;
    EXPECT_TRUE(black.contains({c.sampleColumn, 120})) << c.p;
    EXPECT_TRUE(black.contains({c.sampleColumn, 280})) << c.p;
    // Behind the vertex nothing but the directrix.
    for (const auto& [column, row] : Added(Black("TPARA1"), before)) {
      if (column == c.directrix) continue;
      EXPECT_TRUE(c.p[0] == '-' ? column <= 200 : column >= 200) << column << ',' << row;
    }
  }
}

TEST_F(ParabolaWindow, FlatParabolaIsTheLineYEqualsB) {
  Open("PARABOLA11");
  // With p = 0 the curve falls onto y = b = 2, which is row 160. The directrix x = a = 1 is column
  // 220, and the focus x equals a.
  Parabola("TPARA1", "1", "2", "0");
  EXPECT_TRUE(Press("TPARA1", "OK").empty());
  EXPECT_TRUE(RowIsBlack(Black("TPARA1"), 160, 400));
  EXPECT_TRUE(ColumnIsBlack(Black("TPARA1"), 220, 400));  // the directrix x = a
  EXPECT_EQ(Text("TPARA1", "EDF1X"), Shown("1.00"));
  EXPECT_EQ(Text("TPARA1", "EDDIREK1"), Shown("1.00"));
}

TEST_F(ParabolaWindow, OpeningUpAndDown) {
  Open("PARABOLA21");
  const struct {
    const char* p;
    int directrix;  // row
    int sampleRow;  // x = 2: y = +-1
    const char *focusY, *directrixText;
  } cases[] = {{"1", 220, 180, "1.00", "-1.00"}, {"-1", 180, 220, "-1.00", "1.00"}};
  for (const auto& c : cases) {
    Press("TPARA2", "Button2");
    Parabola("TPARA2", "0", "0", c.p);
    EXPECT_TRUE(Press("TPARA2", "OK").empty());
    EXPECT_EQ(Text("TPARA2", "EDF1X"), Shown("0.00"));
    EXPECT_EQ(Text("TPARA2", "EDF1Y"), Shown(c.focusY));
    EXPECT_EQ(Text("TPARA2", "EDDIREK1"), Shown(c.directrixText));
    EXPECT_EQ(Text("TPARA2", "EDSUMBU"), Shown("0.00"));
    const Pixels black = Black("TPARA2");
    EXPECT_TRUE(RowIsBlack(black, c.directrix, 400)) << c.p;
    EXPECT_TRUE(black.contains({240, c.sampleRow})) << c.p;
    EXPECT_TRUE(black.contains({160, c.sampleRow})) << c.p;
  }
}

TEST_F(ParabolaWindow, ZeroPDrawsOnlyTheDirectrix) {
  Open("PARABOLA21");
  const Pixels before = Black("TPARA2");
  Parabola("TPARA2", "1", "2", "0");
  EXPECT_TRUE(Press("TPARA2", "OK").empty());
  Pixels directrix;
  // The allowed new pixels are the full row 160, columns 0 to 399, where y = b = 2.
  for (int column = 0; column < 400; ++column) directrix.insert({column, 160});
  for (const auto& pixel : Added(Black("TPARA2"), before)) EXPECT_TRUE(directrix.contains(pixel));
  EXPECT_TRUE(RowIsBlack(Black("TPARA2"), 160, 400));
  EXPECT_EQ(Text("TPARA2", "EDF1Y"), Shown("2.00"));
  EXPECT_EQ(Text("TPARA2", "EDSUMBU"), Shown("1.00"));
}

TEST_F(ParabolaWindow, ClearEmptiesTheInputsAndKeepsTheData) {
  for (const auto& [command, form] : {std::pair{"PARABOLA11", "TPARA1"}, {"PARABOLA21", "TPARA2"}}) {
    Open(command);
    Parabola(form, "1", "2", "3");
    Press(form, "OK");
    const std::string focus = Text(form, "EDF1X");
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(ButtonCaption(form, "Button2"), "HAPUS  GAMBAR");

    EXPECT_TRUE(Press(form, "Button2").empty());
    for (const char* input : {"EDA", "EDB", "EDP"}) EXPECT_EQ(Text(form, input), "") << form << ' ' << input;
    EXPECT_EQ(Text(form, "EDF1X"), focus) << form;
    // After clearing, the picture must be the axes alone.
    EXPECT_EQ(Black(form), ConicAxesPicture(form)) << form;
  }
}

}  // namespace
}  // namespace matematika::testing
