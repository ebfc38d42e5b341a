#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <string>

#include "app/widgets/form.h"
#include "app/widgets/picture.h"
#include "engine/display_format.h"
#include "engine/run_control.h"
#include "plot/formula_plot.h"
#include "plot/surface.h"
#include "screens/screen_outcome.h"

// What the two graph screens share: a formula field, OK that plots the
// formula over the picture, "HAPUS  GAMBAR" that clears it and draws the axes
// and ticks again, and "SELESAI". They differ in their surface (size, scale,
// ticks) and their texts.
namespace matematika {

// The hint shown after every completed plot (CR starts a new line).
extern const char* const kPlotHint;

// The worked steps of a plot of `formula` on `surface`, from the plot itself:
// how many columns were evaluated, how many failed and why the first did, and
// the visible range of y; its message is the hint.
ScreenOutcome PlotSteps(std::string_view formula, const plot::Surface& surface, const plot::FormulaPlot& plot,
                        const Separators& separators);

// A plot as a press computes it: the plot of the formula field's text over
// the whole surface, and its worked steps and hint.
struct PlotOutcome : ScreenOutcome {
  std::string formula;
  plot::FormulaPlot plot;
};
PlotOutcome FormulaPlotOutcome(const FieldTexts& fields, const plot::Surface& surface,
                               const Separators& separators, RunControl* control);

// The texts in which the two graph screens differ.
struct GraphTexts {
  QString formName;  // objectName of the window
  QString caption;   // window caption
  QString title;     // Label4
  QString label1;    // the hint lines under the buttons
  QString label3;
  bool label3First;  // which of the two hint lines comes first
};

class GraphForm : public Form {
  Q_OBJECT
 public:
  // Axes and the surface's ticks; the graph screens empty no field.
  void FormCreate() override;

  const Picture& picture() const { return *GAMBAR; }

 protected:
  GraphForm(const plot::Surface& surface, const GraphTexts& texts);

  void JALANKANClick();
  void Button1Click();

 private:
  // The plot onto the picture, its description and its caption.
  void DrawPlot(const PlotOutcome& outcome);

  const plot::Surface& surface_;
  EditField* EDFUNGSI;
  Picture* GAMBAR;
};

}  // namespace matematika
