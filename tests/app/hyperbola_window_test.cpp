/*
 * Drives the two hyperbola screens, THYPER1 and Thyper2, through the fixture. Hyperbola fills the
 * four inputs, Press clicks a button and returns the boxes it raised, DataTexts reads the fifteen
 * result fields, and Black gives the black pixels, which the tests check by column, row or point.
 * The pixel checks assume the scale the expected points imply: origin at (200, 200) and 20 pixels
 * a unit, so x = 5 is column 300 and y = 16/3 is row 94. Error cases first store the data of a
 * valid run so they can check that a failed press leaves every result as it was.
 */
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

// Result fields in the order DataTexts reads them and every expected list gives them; reordering
// this list reorders each expected vector below.
const QStringList kHyperbolaData{"EDF1X",    "EDF1Y",    "EDF2X",  "EDF2Y",  "EDEX",
                                 "EDDIREK1", "EDDIREK2", "EDP1X",  "EDP1Y",  "EDP2X",
                                 "EDP2Y",    "ASIMP1",   "ASIMP2", "EDCAS1", "EDCAS2"};

class HyperbolaWindow : public WindowTest {
 protected:
  HyperbolaWindow() { ShowMainMenu(); }

  // Fills EDA, EDB, EDP and EDQ with the test's a, b, p and q; nothing is pressed.
  void Hyperbola(const char* form, const char* a, const char* b, const char* p, const char* q) {
    SetFields(form, {{"EDA", a}, {"EDB", b}, {"EDP", p}, {"EDQ", q}});
  }

  std::vector<std::string> DataTexts(const char* form) {
    std::vector<std::string> texts;
    for (const QString& field : kHyperbolaData) texts.push_back(Text(form, field));
    return texts;
  }

  // Passes each expected text through Shown, so it compares with what DataTexts reads through
  // Text.
  static std::vector<std::string> Numbers(std::initializer_list<const char*> pointTexts) {
    std::vector<std::string> texts;
    for (const char* text : pointTexts) texts.push_back(Shown(text));
    return texts;
  }
};

TEST_F(HyperbolaWindow, OpeningLeftAndRight) {
  Open("HYPERBOLA1");
  Hyperbola("THYPER1", "3", "4", "0", "0");
  EXPECT_TRUE(Press("THYPER1", "OK").empty());
  // For a = 3, b = 4 the list reads ±5 = ±sqrt(9 + 16), 5/3 = 1.67, ±9/5 = ±1.80, ±3 and ±4/3 =
  // ±1.33.
  EXPECT_EQ(DataTexts("THYPER1"), Numbers({"5.00", "0.00", "-5.00", "0.00", "1.67", "1.80", "-1.80", "3.00",
                                           "0.00", "-3.00", "0.00", "1.33", "-1.33", "0.00", "0.00"}));

  // d is the double just below 1.8: columns 235 and 165, not 236 and 164.
  const Pixels black = Black("THYPER1");
  EXPECT_TRUE(ColumnIsBlack(black, 235, 400));
  EXPECT_TRUE(ColumnIsBlack(black, 165, 400));
  EXPECT_FALSE(ColumnIsBlack(black, 236, 400));
  EXPECT_FALSE(ColumnIsBlack(black, 164, 400));
  // Arms at x = +-5 (y = +-16/3) and asymptotes y = +-4x/3 at x = 6.
  for (const std::pair<int, int>& point :
       {std::pair{300, 94}, {300, 306}, {100, 94}, {100, 306}, {320, 40}, {320, 360}}) {
    EXPECT_TRUE(black.contains(point)) << point.first << ',' << point.second;
  }
}

TEST_F(HyperbolaWindow, OpeningUpAndDownOverTheWholeWidth) {
  Open("HYPERBOLA21");
  const Pixels before = Black("Thyper2");
  Hyperbola("Thyper2", "3", "4", "0", "0");
  EXPECT_TRUE(Press("Thyper2", "OK").empty());
  // Here a lies along y: the same ±5, 1.67, ±1.80 and ±3 move to the second coordinates, and the
  // slopes become 3/4 = 0.75.
  EXPECT_EQ(DataTexts("Thyper2"), Numbers({"0.00", "5.00", "0.00", "-5.00", "1.67", "1.80", "-1.80", "0.00",
                                           "3.00", "0.00", "-3.00", "0.75", "-0.75", "0.00", "0.00"}));

  const Pixels black = Black("Thyper2");
  // Rows 165 and 235 hold the lines y = ±1.8; row 164 must stay clear, as columns 164 and 236 do
  // on hyperbola I.
  EXPECT_TRUE(RowIsBlack(black, 165, 400));
  EXPECT_TRUE(RowIsBlack(black, 235, 400));
  EXPECT_FALSE(RowIsBlack(black, 164, 400));
  // Every column has its point on both arms: above row 141 and below row 259.
  const Pixels added = Added(Black("Thyper2"), before);
  for (int column = 0; column < 400; ++column) {
    if (column >= 200 && column <= 204) continue;  // the axis and its ticks cover the vertices
    bool upper = false, lower = false;
    for (const auto& [c, row] : added) {
      if (c != column) continue;
      upper = upper || row <= 140;
      lower = lower || row >= 260;
    }
    EXPECT_TRUE(upper && lower) << column;
  }
  EXPECT_TRUE(black.contains({0, 39}));  // x = -10: y = sqrt(65.25)
  EXPECT_TRUE(black.contains({0, 361}));
}

TEST_F(HyperbolaWindow, ZeroSemiAxisAShowsTheErrorBoxAndKeepsTheData) {
  for (const char* form : {"THYPER1", "Thyper2"}) {
    Open(form == QStringLiteral("THYPER1") ? "HYPERBOLA1" : "HYPERBOLA21");
    Hyperbola(form, "2", "1", "1", "2");
    Press(form, "OK");
    // Data of a valid run, so each failed press below can be checked to leave every result field
    // as it was.
    const std::vector<std::string> earlier = DataTexts(form);

    Hyperbola(form, "0", "4", "1", "1");
    EXPECT_EQ(Press(form, "OK"), std::vector{ErrorBox("Floating point division by zero.")}) << form;
    EXPECT_EQ(DataTexts(form), earlier) << form;
    Hyperbola(form, "0", "0", "1", "1");
    EXPECT_EQ(Press(form, "OK"), std::vector{ErrorBox("Invalid floating point operation.")}) << form;
    EXPECT_EQ(DataTexts(form), earlier) << form;
  }
  // Before the fault, hyperbola II with a = 0 (and b = 4) drew its arms and
  // asymptotes as the line y = q; hyperbola I's samples all faulted.
  EXPECT_TRUE(RowIsBlack(Black("Thyper2"), 180, 400));
  EXPECT_FALSE(RowIsBlack(Black("THYPER1"), 180, 400));
}

// Hyperbola II with b = 0 stops at the asymptotes' slopes: the data before
// them are new, the four asymptote fields keep the earlier ones.
TEST_F(HyperbolaWindow, ZeroSemiAxisBStopsAtTheAsymptotes) {
  Open("HYPERBOLA21");
  Hyperbola("Thyper2", "1", "2", "1", "2");
  Press("Thyper2", "OK");
  Hyperbola("Thyper2", "2", "0", "1", "2");
  EXPECT_EQ(Press("Thyper2", "OK"), std::vector{ErrorBox("Floating point division by zero.")});
  // With a = 2, b = 0, p = 1, q = 2: c = 2, so the foci and vertices are (1, 4) and (1, 0), the
  // eccentricity is 1 and the directrices are 2 ± 2; the last four texts are those of the a = 1, b
  // = 2 run.
  EXPECT_EQ(DataTexts("Thyper2"), Numbers({"1.00", "4.00", "1.00", "0.00", "1.00", "4.00", "0.00", "1.00",
                                           "4.00", "1.00", "0.00", "0.50", "-0.50", "1.50", "2.50"}));

  // Hyperbola I with b = 0 draws the flat arms and asymptotes along y = q.
  Open("HYPERBOLA1");
  const Pixels before = Black("THYPER1");
  Hyperbola("THYPER1", "2", "0", "1", "2");
  EXPECT_TRUE(Press("THYPER1", "OK").empty());
  // Row 160 is y = q = 2; columns 260 and 180 are x = p ± a = 3 and -1, the only other places a
  // new pixel may appear.
  EXPECT_TRUE(RowIsBlack(Black("THYPER1"), 160, 400));
  for (const auto& [column, row] : Added(Black("THYPER1"), before)) {
    EXPECT_TRUE(row == 160 || column == 260 || column == 180) << column << ',' << row;
  }
}

TEST_F(HyperbolaWindow, ClearEmptiesAllInputsButQ) {
  // The two screens caption their clear button differently: the second has two blanks between the
  // words.
  const std::pair<const char*, const char*> screens[] = {{"THYPER1", "HAPUS GAMBAR"},
                                                         {"Thyper2", "HAPUS  GAMBAR"}};
  for (const auto& [form, caption] : screens) {
    Open(form == QStringLiteral("THYPER1") ? "HYPERBOLA1" : "HYPERBOLA21");
    Hyperbola(form, "3", "4", "1", "2");
    Press(form, "OK");
    const std::vector<std::string> data = DataTexts(form);
    EXPECT_EQ(ButtonCaption(form, "Button2"), caption);

    EXPECT_TRUE(Press(form, "Button2").empty());
    for (const char* input : {"EDA", "EDB", "EDP"}) EXPECT_EQ(Text(form, input), "") << form << ' ' << input;
    // EDQ keeps the 2 it was given; the result fields keep the last run's data and the picture
    // returns to bare axes.
    EXPECT_EQ(Text(form, "EDQ"), "2") << form;
    EXPECT_EQ(DataTexts(form), data) << form;
    EXPECT_EQ(Black(form), ConicAxesPicture(form)) << form;
  }
}

}  // namespace
}  // namespace matematika::testing
