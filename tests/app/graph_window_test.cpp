// The two graph screens driven as a user drives them: type a formula, press
// OK or "HAPUS  GAMBAR", and compare the picture's black pixels and the boxes.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/base/message_service.h"
#include "app/widgets/picture.h"
#include "screens/GRAFIK1.h"
#include "screens/GRAFIKTRIGONO1.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

const QString kUnit = QStringLiteral("TSATUAN");
const QString kPi = QStringLiteral("TGTRIGONO");
const Box kHint =
    MessageBox(QStringLiteral("APABILA ADA GRAFIK YANG TERPOTONG, \r"
                              "PERIKSA APAKAH F(X) MENGANDUNG OPERATOR PANGKAT \r"
                              "BILA MUNGKIN GUNAKAN PERKALIAN"));

const Pixels& UnitStart() {
  static const Pixels pixels = UnitAxesPicture(440);
  return pixels;
}

const Pixels& PiStart() {
  static const Pixels pixels = PiAxesPicture();
  return pixels;
}

class GraphWindows : public WindowTest {
 protected:
  GraphWindows() : WindowTest({EntryOf<TGTRIGONO>("SKALAPiSATUAN1"), EntryOf<TSATUAN>("SKALASATUSATUAN1")}) {
    Open(QStringLiteral("SKALASATUSATUAN1"));
    Open(QStringLiteral("SKALAPiSATUAN1"));
    Boxes();
  }

  const Picture& picture(const QString& screen) {
    return static_cast<const Picture&>(session.control(screen, QStringLiteral("GAMBAR")));
  }

  // The curve's pixels: the black ones that are not axes or ticks.
  Pixels Curve(const QString& screen) {
    const Pixels& start = screen == kUnit ? UnitStart() : PiStart();
    Pixels curve;
    for (const auto& pixel : Black(screen)) {
      if (!start.contains(pixel)) curve.insert(pixel);
    }
    return curve;
  }

  // Types the formula into the emptied field and presses OK.
  void Plot(const QString& screen, const QString& formula) {
    session.Set(screen, QStringLiteral("EDFUNGSI"), QString());
    session.Type(screen, QStringLiteral("EDFUNGSI"), formula);
    session.Click(screen, QStringLiteral("JALANKAN"));
  }
};

std::set<int> Columns(const Pixels& pixels) {
  std::set<int> columns;
  for (const auto& [column, row] : pixels) columns.insert(column);
  return columns;
}

std::set<int> Range(int first, int last) {
  std::set<int> columns;
  for (int c = first; c <= last; ++c) columns.insert(c);
  return columns;
}

TEST_F(GraphWindows, AxesAndTicksFromCreation) {
  EXPECT_EQ(picture(kUnit).Width(), 440);
  EXPECT_EQ(picture(kUnit).Height(), 440);
  EXPECT_EQ(Black(kUnit), UnitStart());
  EXPECT_EQ(picture(kPi).Width(), 480);
  EXPECT_EQ(picture(kPi).Height(), 420);
  EXPECT_EQ(Black(kPi), PiStart());
}

TEST_F(GraphWindows, ControlsAndTexts) {
  struct Case {
    QString screen, caption, title, label1, label3;
  } cases[] = {
      {kUnit, "MENGGAMBAR  GRAFIK", "MENGGAMBAR  GRAFIK  SUATU  FUNGSI",
       "Mengenai simbul operator dan fungsi silakan lihat ", "pada menu umum, kalkulator"},
      {kPi, "GRAFIK  TRIGONOMETRI", "GRAFIK    FUNGSI  TRIGONOMETRI",
       "silakan lihat pada menu umum, kalkulator", "Mengenai simbol operator dan fungsi"},
  };
  for (const auto& c : cases) {
    const Form& form = session.form(c.screen);
    EXPECT_EQ(form.windowTitle(), c.caption);
    const auto label = [&](const char* name) { return form.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(label("Label4"), c.title);
    EXPECT_EQ(label("Label2"), "F(x)  =");
    EXPECT_EQ(label("Label1"), c.label1);
    EXPECT_EQ(label("Label3"), c.label3);
    EXPECT_EQ(form.button("JALANKAN")->text(), "OK");
    EXPECT_EQ(form.button("Button1")->text(), "HAPUS  GAMBAR");
    EXPECT_EQ(form.button("BTSELESAI")->text(), "SELESAI");
    EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox1")->title(), "GRAFIK DARI F(X)");
    EXPECT_EQ(form.field("EDFUNGSI")->maxLength(), 300);
  }
}

// sin x over two periods on the pi screen: maxima one row below their tick
// (141, tick at 140), minima one row above theirs (279, tick at 280).
TEST_F(GraphWindows, SineOnThePiScale) {
  Plot(kPi, QStringLiteral("sin(x)"));
  EXPECT_EQ(session.TakeBoxes(), std::vector<Box>{kHint});
  const Pixels curve = Curve(kPi);
  const std::map<int, int> extremes{{60, 141}, {180, 279}, {300, 141}, {420, 279}};
  for (const auto& [column, row] : extremes) EXPECT_TRUE(curve.contains({column, row})) << column;
  int top = 420, bottom = -1;
  for (const auto& [column, row] : curve) {
    top = std::min(top, row);
    bottom = std::max(bottom, row);
  }
  EXPECT_EQ(top, 141);
  EXPECT_EQ(bottom, 279);
  // One point per column, the zeros x = -2pi, -pi, 0, pi on the axis.
  EXPECT_EQ(Columns(curve).size(), curve.size());
  for (int zero : {0, 120, 240, 360}) EXPECT_FALSE(Columns(curve).contains(zero)) << zero;
}

// Failed samples lie on the horizontal axis and leave nothing visible; no
// error box, only the hint.
TEST_F(GraphWindows, HalvesAndFailures) {
  struct Case {
    QString formula;
    std::set<int> columns;  // columns with a point off the axes and ticks
  } cases[] = {
      // x before "^" becomes 0 left of the axis: only the right half.
      {"x^2", Range(225, 289)},
      {"x*x",
       [] {
         std::set<int> both = Range(151, 215);
         both.merge(Range(225, 289));
         return both;
       }()},
      {"(x)^2", Range(225, 289)},  // a negative group before "^"
      {"ln(x)",
       [] {
         std::set<int> right = Range(221, 241);
         right.merge(Range(244, 439));
         return right;
       }()},
  };
  for (const auto& c : cases) {
    session.Click(kUnit, QStringLiteral("Button1"));
    Plot(kUnit, c.formula);
    EXPECT_EQ(session.TakeBoxes(), std::vector<Box>{kHint}) << c.formula.toStdString();
    EXPECT_EQ(Columns(Curve(kUnit)), c.columns) << c.formula.toStdString();
  }
  // 1/x divides by zero at x = 0 alone; x = 1 and x = -1 are drawn.
  session.Click(kUnit, QStringLiteral("Button1"));
  Plot(kUnit, QStringLiteral("1/x"));
  EXPECT_EQ(session.TakeBoxes(), std::vector<Box>{kHint});
  const Pixels curve = Curve(kUnit);
  EXPECT_TRUE(curve.contains({242, 198}));
  EXPECT_TRUE(curve.contains({198, 242}));
}

TEST_F(GraphWindows, PlotsAccumulateUntilCleared) {
  Plot(kUnit, QStringLiteral("1"));
  Plot(kUnit, QStringLiteral("-2"));
  EXPECT_EQ(session.TakeBoxes(), (std::vector<Box>{kHint, kHint}));
  Pixels rows;
  for (int column = 0; column < 440; ++column) {
    rows.insert({column, 198});
    rows.insert({column, 264});
  }
  Pixels expected = UnitStart();
  expected.merge(rows);
  EXPECT_EQ(Black(kUnit), expected);

  session.Click(kUnit, QStringLiteral("Button1"));
  EXPECT_EQ(Black(kUnit), UnitStart());
  EXPECT_EQ(session.form(kUnit).field("EDFUNGSI")->text(), "-2");
  EXPECT_TRUE(session.TakeBoxes().empty());
}

// A value far beyond the picture, even beyond the 64-bit rows, leaves no mark:
// the plot completes and shows its hint, without an error box.
TEST_F(GraphWindows, FarValuesLeaveNoMark) {
  for (const QString& screen : {kUnit, kPi}) {
    Plot(screen, QStringLiteral("x*100000000000000000000"));
    EXPECT_EQ(session.TakeBoxes(), std::vector<Box>{kHint}) << screen.toStdString();
    EXPECT_EQ(Curve(screen), Pixels{}) << screen.toStdString();
  }
}

TEST_F(GraphWindows, EmptyFormulaDrawsNothingAndHints) {
  session.Click(kPi, QStringLiteral("JALANKAN"));
  EXPECT_EQ(session.TakeBoxes(), std::vector<Box>{kHint});
  EXPECT_EQ(Black(kPi), PiStart());
}

TEST_F(GraphWindows, FormulaFieldLowerCaseWithoutBlanks) {
  session.Type(kUnit, QStringLiteral("EDFUNGSI"), QStringLiteral("SIN( X ) + 1"));
  session.Focus(kUnit, QStringLiteral("JALANKAN"));
  EXPECT_EQ(session.form(kUnit).field("EDFUNGSI")->text(), "sin(x)+1");
}

TEST_F(GraphWindows, HiddenScreenKeepsItsPicture) {
  Plot(kPi, QStringLiteral("sin(x)"));
  EXPECT_EQ(Boxes(), std::vector<Box>{kHint});
  const Pixels drawn = Black(kPi);
  session.Click(kPi, QStringLiteral("BTSELESAI"));
  EXPECT_FALSE(session.form(kPi).isVisible());
  session.Menu(QStringLiteral("SKALAPiSATUAN1"));
  EXPECT_TRUE(session.form(kPi).isVisible());
  EXPECT_EQ(Black(kPi), drawn);
}

}  // namespace
}  // namespace matematika::testing
