/*
 * Builds the shared window of the conic-section screens and runs its three buttons. The
 * constructor places the title, the picture group and the button row at fixed pixel positions,
 * then fixes the window's size. EquationLine and LayOutFractionBars lay out an equation's labels
 * and fields from left to right, each moving an x cursor past what it placed. MakeDataGroup must
 * run before DataLabel and DataField, because they put their widgets in GroupBox2. FormCreate
 * names the equation's fields for screen readers, empties the listed fields and draws the axes;
 * the clear button wipes the picture and runs FormCreate again. OK passes the input fields' texts
 * to the subclass's Compute, draws the outcome, extends the caption and applies the outcome to the
 * form.
 */
#include "screens/conic_form.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "app/base/text_bridge.h"
#include "app/widgets/accessible_names.h"
#include "plot/axes.h"
#include "screens/apply_outcome.h"

namespace matematika {

namespace {

// Height of every equation and data field, and of the band that labels are centred in.
constexpr int kLineHeight = 22;
// Pixels that a raised "2" sits above its line's top.
constexpr int kRaise = 9;
// Between an equation's field and the labels on either side of it.
constexpr int kFieldGap = 6;
// Around the window's contents, and between the picture and the data group.
constexpr int kMargin = 12;
// Width of the data group, which also fixes the width of the button row below.
constexpr int kDataWidth = 340;
// OK, the clear button and "SELESAI" fill the data group's width exactly.
constexpr int kButtonGap = 10;
constexpr int kOKWidth = 96;
constexpr int kClearWidth = 128;
constexpr int kCloseWidth = 96;
// 96 + 128 + 96 + 2 * 10 = 340, so changing one width or gap alone stops the build instead of
// letting the row stop short of, or run past, the data group's edges.
static_assert(kOKWidth + kClearWidth + kCloseWidth + 2 * kButtonGap == kDataWidth);
constexpr int kButtonHeight = 30;

// Sizes the label to its text, then centres it in a kLineHeight band that starts at y. For
// example, a 16-pixel label at y = 28 moves to 28 + (22 - 16) / 2 = 31.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->adjustSize();
  label->move(x, y + (kLineHeight - label->height()) / 2);
  return label;
}

}  // namespace

// Measured in the parent's font; Text uses it to move the cursor just past the text, with no extra
// gap.
int EquationLine::Advance(const QString& text) const {
  return QFontMetrics(parent_->font()).horizontalAdvance(text);
}

QLabel* EquationLine::Text(const QString& text) {
  QLabel* label = PlaceLabel(parent_, text, x_, y_);
  x_ += Advance(text);
  return label;
}

// Leaves kFieldGap on both sides: at x = 100 with the default width 48, the field spans 106 to 154
// and the cursor ends at 160.
void EquationLine::Field(EditField* field, int width) {
  x_ += kFieldGap;
  field->setGeometry(x_, y_, width, kLineHeight);
  x_ += width + kFieldGap;
}

// The font is three quarters of the normal size, so the cursor moves by the label's own width and
// not by Advance, which measures in the parent's font.
void EquationLine::RaisedTwo(const QString& text) {
  auto* raised = new QLabel(text, parent_);
  QFont small = raised->font();
  small.setPointSizeF(small.pointSizeF() * 0.75);
  raised->setFont(small);
  raised->adjustSize();
  raised->move(x_, y_ - kRaise);
  x_ += raised->width();
}

// Places the "2" relative to an existing label and then restores the cursor, so the line's flow
// goes on where it was.
void EquationLine::RaisedTwoIn(const QLabel* label, int offset, const QString& text) {
  const int saved = x_;
  x_ = label->x() + offset;
  RaisedTwo(text);
  x_ = saved;
}

// At 2.2 times the size and bold, the label is usually taller than kLineHeight, so the centring
// offset goes negative and the sign reaches above and below the line.
void EquationLine::LargeSign(const QString& sign) {
  auto* label = new QLabel(sign, parent_);
  QFont large = label->font();
  large.setPointSizeF(large.pointSizeF() * 2.2);
  large.setBold(true);
  label->setFont(large);
  label->adjustSize();
  label->move(x_, y_ + (kLineHeight - label->height()) / 2);
  x_ += label->width();
}

// The bars sit 26 pixels under the numerators and the denominators 52 pixels under them. The sign
// starts four spaces past the first bar, inside the blank gap between the bars.
void LayOutFractionBars(QWidget* parent, int top, const QString& sign, EditField* eda, EditField* edb) {
  const QString firstBar = "----------------------------";
  const QString gap = "            ";
  EquationLine bars(parent, kEquationLeft, top + 26);
  bars.Text(firstBar + gap + "-----------------------------");
  bars.Gap(12);
  bars.Text("=   1");

  // Denominators start a quarter of the first bar's width into their bar: if that bar measures 200
  // pixels, EDA's cursor starts 50 pixels right of kEquationLeft.
  const int quarterBar = bars.Advance(firstBar) / 4;
  if (!sign.isEmpty()) {
    EquationLine signLine(parent, kEquationLeft + bars.Advance(firstBar + "    "), top + 26);
    signLine.LargeSign(sign);
  }
  EquationLine first(parent, kEquationLeft + quarterBar, top + 52);
  first.Field(eda);
  first.RaisedTwo();
  // The second bar starts after the first bar and the gap, and takes the same quarter offset; its
  // one extra dash barely changes its width.
  EquationLine second(parent, kEquationLeft + bars.Advance(firstBar + gap) + quarterBar, top + 52);
  second.Field(edb);
  second.RaisedTwo();
}

// surface_ is a reference to *screen.surface, so the pointed-to Surface must outlive the form.
ConicForm::ConicForm(const ConicScreen& screen)
    : Form(screen.formName, screen.caption),
      surface_(*screen.surface),
      inputs_(screen.inputs),
      emptied_(screen.emptied),
      equation_(screen.equation),
      letters_(screen.letters) {
  QLabel* heading = MakeTitle(screen.title);
  heading->adjustSize();
  heading->move(kMargin + 4, 8);

  // Four line heights under kEquationTop leave room for the equation: 44 + 4 * 22 = 132.
  pictureTop_ = kEquationTop + 4 * kLineHeight;
  GroupBox1 = new QGroupBox("GRAFIK", this);
  GroupBox1->setObjectName("GroupBox1");
  // The group is 20 wider and 32 taller than the surface, so it holds the picture placed at (10,
  // 22).
  GroupBox1->setGeometry(kMargin, pictureTop_, surface_.width + 20, surface_.height + 32);
  GAMBAR = new Picture(surface_.width, surface_.height, GroupBox1);
  GAMBAR->move(10, 22);

  // The buttons in one row, right-aligned: at the foot of the data group's
  // column, level with the picture's bottom, or under the picture on a screen
  // without data.
  const QRect picture = GroupBox1->geometry();
  const int pictureRight = picture.x() + picture.width();
  const int pictureBottom = picture.y() + picture.height();
  // With a data group, the row's right edge is the data group's right edge and the buttons' bottom
  // matches the picture group's bottom. Without one, the row ends at the picture's right edge, 10
  // pixels under it.
  const int rowRight = screen.dataGroup ? pictureRight + kMargin + kDataWidth : pictureRight;
  const int rowTop = screen.dataGroup ? pictureBottom - kButtonHeight : pictureBottom + kButtonGap;
  OK = MakeButton("OK", "OK", [this] { OKClick(); });
  Button1 = MakeButton("Button1", "SELESAI", [this] { Button1Click(); });
  Button2 = MakeButton("Button2", screen.clearCaption, [this] { Button2Click(); });
  // The buttons are placed from right to left, each one measured from the x of the button already
  // placed.
  Button1->setGeometry(rowRight - kCloseWidth, rowTop, kCloseWidth, kButtonHeight);
  Button2->setGeometry(Button1->x() - kButtonGap - kClearWidth, rowTop, kClearWidth, kButtonHeight);
  OK->setGeometry(Button2->x() - kButtonGap - kOKWidth, rowTop, kOKWidth, kButtonHeight);

  // With a data group, rowTop + kButtonHeight equals pictureBottom, so both terms of the max are
  // the same. Without one, the buttons' bottom sets the height.
  setFixedSize(rowRight + kMargin, std::max(pictureBottom, rowTop + kButtonHeight) + kMargin);
}

QGroupBox* ConicForm::MakeDataGroup(const QString& caption, int height) {
  GroupBox2 = new QGroupBox(caption, this);
  GroupBox2->setObjectName("GroupBox2");
  // Starts kMargin right of the picture group at the same top, so its right edge lands on the
  // button row's rowRight.
  GroupBox2->setGeometry(GroupBox1->x() + GroupBox1->width() + kMargin, pictureTop_, kDataWidth, height);
  return GroupBox2;
}

QLabel* ConicForm::DataLabel(const QString& text, int x, int y) { return PlaceLabel(GroupBox2, text, x, y); }

EditField* ConicForm::DataField(const QString& name, int x, int y, int width) {
  EditField* field = MakeEdit(name, GroupBox2);
  field->setGeometry(x, y, width, kLineHeight);
  return field;
}

// Rows in one section are 30 pixels apart, and sections 40. simplified() trims the labels' blanks
// and collapses inner runs to one space before the labels go into the report lines.
void ConicForm::MakeHyperbolaDataGroup(const HyperbolaLabels& labels) {
  MakeDataGroup("DATA  BERKAITAN dg  HIPERBOLA", 330);
  DataLabel("Focus1  =  (   ", 12, 28);
  DataField("EDF1X", 130, 28);
  DataLabel(",", 200, 28);
  DataField("EDF1Y", 210, 28);
  DataLabel("  )", 276, 28);
  DataLabel("Focus2  =  (", 12, 58);
  DataField("EDF2X", 130, 58);
  DataField("EDF2Y", 210, 58);
  DataLabel("  )", 276, 58);
  DataLabel("Eksentrisitas", 12, 98);
  DataField("EDEX", 130, 98);
  DataLabel(labels.directrix, 12, 128);
  DataLabel(labels.directrixAt1, 96, 128);
  DataField("EDDIREK1", 130, 128);
  DataLabel(labels.directrixAt2, 206, 128);
  DataField("EDDIREK2", 240, 128);
  DataLabel("Titik puncak", 12, 168);
  DataLabel("X1  =", 96, 168);
  DataField("EDP1X", 130, 168);
  DataLabel("Y1  =", 206, 168);
  DataField("EDP1Y", 240, 168);
  DataLabel("X2  =", 96, 198);
  DataField("EDP2X", 130, 198);
  DataLabel("Y2  =", 206, 198);
  DataField("EDP2Y", 240, 198);
  DataLabel("Asimptot", 12, 238);
  DataLabel(labels.asymptote1, 12, 268);
  DataField("ASIMP1", 80, 268);
  DataLabel("X   +  ", 150, 268);
  DataField("EDCAS1", 196, 268);
  DataLabel(labels.asymptote2, 12, 298);
  DataField("ASIMP2", 80, 298);
  DataLabel("X   +", 150, 298);
  DataField("EDCAS2", 196, 298);
  AddToReport({ReportEntry::Line("Focus1", "({EDF1X}; {EDF1Y})"),
               ReportEntry::Line("Focus2", "({EDF2X}; {EDF2Y})"), ReportEntry::Value("Eksentrisitas", "EDEX"),
               ReportEntry::Line(labels.directrix, labels.directrixAt1.simplified() + " {EDDIREK1}"),
               ReportEntry::Line(labels.directrix, labels.directrixAt2.simplified() + " {EDDIREK2}"),
               ReportEntry::Line("Titik puncak", "({EDP1X}; {EDP1Y})"),
               ReportEntry::Line("Titik puncak", "({EDP2X}; {EDP2Y})"),
               ReportEntry::Line("Asimptot", labels.asymptote1.simplified() + " {ASIMP1} X + {EDCAS1}"),
               ReportEntry::Line("Asimptot", labels.asymptote2.simplified() + " {ASIMP2} X + {EDCAS2}")});
}

// Names and descriptions pair inputs_ and letters_ by index and stop at the shorter list. Fields
// are emptied in the order of emptied_, before the axes are drawn.
void ConicForm::FormCreate() {
  // The equation's fields exist once the screen's constructor has run.
  for (size_t i = 0; i < inputs_.size() && i < letters_.size(); ++i) {
    EditField* input = field(FromEngineText(inputs_[i]));
    input->setAccessibleName(letters_[i].first + QStringLiteral(" dalam ") + letters_[i].second);
    input->setAccessibleDescription(QStringLiteral("Persamaan ") + equation_);
  }
  for (const std::string_view name : emptied_) field(FromEngineText(name))->setEngineText("");
  plot::DrawAxesAndTicks(*GAMBAR, surface_.ticks);
  GAMBAR->update();
  GAMBAR->setAccessibleDescription(PictureDescription(QStringLiteral("Sumbu X dan Y"), surface_));
}

// The caption is emptied before FormCreate runs, so the next OK starts a fresh caption. FormCreate
// also empties the listed fields again.
void ConicForm::Button2Click() {
  plot::ClearPicture(*GAMBAR);
  GAMBAR->SetCaption(QString());
  FormCreate();
}

// Only the fields in inputs_ are read, each keyed by its engine name for the subclass's Compute.
void ConicForm::OKClick() {
  FieldTexts texts;
  for (const std::string_view name : inputs_)
    texts.emplace(std::string(name), field(FromEngineText(name))->engineText());
  const conic::ConicOutcome outcome = Compute(texts, UserSeparators());
  conic::DrawOutcome(*GAMBAR, outcome);
  GAMBAR->update();
  // The caption names every curve drawn since the picture was cleared; the
  // description says the same, with the screen's title and the scale.
  if (!outcome.equation.empty() && !outcome.curves.empty()) {
    const QString drawn = FromEngineText(outcome.equation);
    GAMBAR->SetCaption(GAMBAR->caption().isEmpty() ? drawn
                                                   : GAMBAR->caption() + QStringLiteral(";  ") + drawn);
    // The copy swaps "^2" for "²" so a screen reader reads a square; the visible caption keeps
    // "^2".
    GAMBAR->setAccessibleDescription(
        PictureDescription(SpokenLabel(titleText()) + QStringLiteral(": ") +
                               QString(GAMBAR->caption()).replace(QStringLiteral("^2"), QStringLiteral("²")),
                           surface_));
  }
  // The outcome is applied after the picture has been drawn and captioned.
  ApplyOutcome(*this, outcome);
}

}  // namespace matematika
