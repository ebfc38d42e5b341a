#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

#include "app/widgets/form.h"
#include "app/widgets/picture.h"
#include "plot/surface.h"
#include "screens/conic_common.h"

// The frame every conic-section screen shares: the title, the picture GAMBAR
// in the group "GRAFIK" at its surface's size, the buttons OK, "SELESAI"
// (Button1) and the clear button (Button2), the creation routine, the clear,
// and OK, which reads the equation's fields, runs the screen's computation and
// applies its outcome. Each screen adds its equation and its data group.
namespace matematika {

// Left edge of the equation lines.
inline constexpr int kEquationLeft = 24;

// Places the labels and fields of one line of an equation from left to right.
class EquationLine {
 public:
  EquationLine(QWidget* parent, int x, int y) : parent_(parent), x_(x), y_(y) {}

  QLabel* Text(const QString& text);
  void Field(EditField* field, int width = 48);
  // A small "2" raised above the line, at the current position.
  void RaisedTwo(const QString& text = "2");
  // The same at `offset` pixels into `label`, over its blanks.
  void RaisedTwoIn(const QLabel* label, int offset, const QString& text = "2");
  // A sign in a large font, vertically centred on the line.
  void LargeSign(const QString& sign);
  void Gap(int pixels) { x_ += pixels; }

  int x() const { return x_; }
  int y() const { return y_; }
  int Advance(const QString& text) const;

 private:
  QWidget* parent_;
  int x_;
  int y_;
};

// The lower part of a two-fraction equation under a line of numerators at
// `top`: the fraction bars with `sign` large between them and "=   1" after
// them (no sign when it is empty), and the denominators EDA and EDB, each with
// a raised "2".
void LayOutFractionBars(QWidget* parent, int top, const QString& sign, EditField* eda, EditField* edb);

// What a conic screen tells the frame about itself.
struct ConicScreen {
  QString formName;  // objectName of the window
  QString caption;   // window caption
  QString title;
  std::vector<std::string_view> inputs;  // the equation's fields that OK reads
  // The equation with its letters, as the help writes it, and for each of
  // `inputs` its letter and the part of the equation it stands in: a screen
  // reader names the field "p dalam (X - p)²".
  QString equation;
  std::vector<std::pair<QString, QString>> letters;
  std::vector<std::string_view> emptied;  // emptied, in this order, before the axes are drawn
  QString clearCaption = QStringLiteral("HAPUS  GAMBAR");  // Button2
  const plot::Surface* surface = &plot::kConicSurface;
  bool dataGroup = true;  // a data group at the right of the picture
};

// The fields that the creation routine and the clear empty on every conic
// screen but the ellipse's.
inline const std::vector<std::string_view> kEmptiedConicInputs{"EDA", "EDB", "EDP"};

class ConicForm : public Form {
  Q_OBJECT
 public:
  // The creation routine: empties the screen's emptied fields, then draws the
  // axes and ticks.
  void FormCreate() override;

 protected:
  explicit ConicForm(const ConicScreen& screen);

  // The data group "GroupBox2" at the right of the picture, and its rows.
  QGroupBox* MakeDataGroup(const QString& caption, int height);
  QLabel* DataLabel(const QString& text, int x, int y);
  EditField* DataField(const QString& name, int x, int y, int width = 64);

  // The data group of the hyperbola screens, whose labels differ in the
  // direction of the directrices and in their blanks.
  struct HyperbolaLabels {
    QString directrix;     // the heading of the directrix row
    QString directrixAt1;  // "X  =  " or "Y  =  "
    QString directrixAt2;
    QString asymptote1;  // before the first slope
    QString asymptote2;
  };
  void MakeHyperbolaDataGroup(const HyperbolaLabels& labels);

  // Top of the picture's group: the equation sits above it.
  static constexpr int kEquationTop = 44;

  void OKClick();
  void Button2Click();
  void Button1Click() { CloseScreen(); }

  virtual conic::ConicOutcome Compute(const FieldTexts& fields, const Separators& separators) const = 0;

  Picture* GAMBAR = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

 private:
  const plot::Surface& surface_;
  std::vector<std::string_view> inputs_;
  std::vector<std::string_view> emptied_;
  QString equation_;
  std::vector<std::pair<QString, QString>> letters_;
  int pictureTop_ = 0;
};

}  // namespace matematika
