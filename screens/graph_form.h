#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QString>

#include "app/form.h"
#include "app/picture.h"
#include "plot/surface.h"

// What the two graph screens share: a formula field, OK that plots the
// formula over the picture, "HAPUS  GAMBAR" that clears it and draws the axes
// and ticks again, and "SELESAI". They differ in their surface (size, scale,
// ticks) and their texts.
namespace matematika {

// The hint shown after every completed plot (CR starts a new line).
extern const char* const kPlotHint;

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
  const plot::Surface& surface_;
  EditField* EDFUNGSI;
  Picture* GAMBAR;
};

}  // namespace matematika
