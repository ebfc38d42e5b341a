#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_format.h"
#include "engine/real.h"
#include "plot/curve.h"
#include "screens/screen_outcome.h"

// What the conic-section screens share: the record of one OK press (the curves
// and guide lines it draws, the data texts it writes in order, the fault that
// stopped it), the reading of the equation's numbers, and the data steps that
// the two hyperbola screens have in common.
namespace matematika::conic {

// One sampled curve: its branches y = g(x) in the order they are drawn. A
// branch throws ArithmeticFault where it is undefined; the sampled curve then
// puts that sample on the horizontal axis.
using Curve = std::vector<plot::Branch>;

// A directrix drawn over the whole picture: a vertical line at x = value or a
// horizontal line at y = value (whose unit is the picture's height on the
// ellipse screen, its width elsewhere).
enum class GuideDirection { Vertical, Horizontal };
struct Guide {
  GuideDirection direction;
  Real value;
  plot::GuideUnit unit = plot::GuideUnit::Width;
};

// Everything one OK press does: the field writes of a screen outcome, and
// the curves and guides it draws. Drawing never faults (faulting samples lie
// on the axis, far-away points and lines leave no mark), so the curves and
// guides are those drawn before the fault, if any.
struct ConicOutcome : ScreenOutcome {
  std::vector<Curve> curves;
  std::vector<Guide> guides;
  std::string equation;  // the curve's equation, the picture's caption
};

// Writes the record of an OK press into `outcome`; results are written with
// "%3.2f". Used inside RecordOutcome<ConicOutcome>, which keeps the fault.
// Its worked steps go into the outcome's steps as the press goes.
class Recorder {
 public:
  Recorder(ConicOutcome& outcome, const Separators& separators)
      : outcome_(outcome), separators_(separators) {}

  void Write(std::string_view field, Real value);
  // The same, with the step that shows it: "label = formula = shown".
  void Write(std::string_view field, Real value, std::string_view label, std::string_view formula);
  void Empty(std::string_view field);
  void Empty(std::initializer_list<std::string_view> fields);
  void Draw(Curve curve);
  void DrawGuide(Guide guide);

  // A line of the worked steps' mathematics.
  void Step(std::string line);
  // A line of the program's detail.
  void Detail(std::string line);
  // "Persamaan kurva: equation", which the picture also takes as its caption.
  void Equation(std::string equation);
  // A value as the mathematics shows it, with the data fields' two decimals
  // (the user's decimal separator), and the same in parentheses when it is
  // negative, as an operand in a formula.
  std::string N(Real v) const;
  std::string Operand(Real v) const;
  // "(X - 2)", "(X + 2)" or "X": the variable less a centre coordinate, as a
  // pupil writes it.
  std::string Shifted(const char* variable, Real centre) const;
  // The same values with every digit, for the program's detail.
  std::string Full(Real v) const;
  std::string FullOperand(Real v) const;
  // How each of the named number fields was read.
  void Inputs(const FieldTexts& fields,
              std::initializer_list<std::pair<std::string_view, std::string_view>> named);

 private:
  ConicOutcome& outcome_;
  Separators separators_;
};

// Draws the curves, then the guide lines, of `outcome` on the conic screens'
// unit scale (20 units across the picture).
void DrawOutcome(plot::Canvas& canvas, const ConicOutcome& outcome);

// The four numbers of an ellipse or hyperbola equation, read from EDA, EDB,
// EDP and EDQ as doubles; the semi-axes a and b count by their absolute values.
struct CentredConic {
  double a;
  double b;
  double p;
  double q;
};
CentredConic ReadCentredConic(const FieldTexts& fields);

// The three numbers of a parabola or circle equation, read from EDA, EDB and
// EDP as doubles, signs kept.
struct ThreeNumbers {
  double a;
  double b;
  double p;
};
ThreeNumbers ReadThreeNumbers(const FieldTexts& fields);

// The axis through a hyperbola's vertices and foci.
enum class TransverseAxis { Horizontal, Vertical };

// The slope of the first asymptote as rise / run (b / a or a / b); the
// second's is -rise / run.
struct AsymptoteSlope {
  Real rise;
  Real run;
};

// The hyperbola screens' steps from the eccentricity on, for the conic `h`
// with focal distance c: e = c / a and d = |a / e| (doubles), then EDEX and
// the directrices EDDIREK1/EDDIREK2 at centre ± d along the transverse axis
// with their guide lines, the foci at centre ± c and the vertices at centre
// ± a along it, and last the asymptotes: both slopes and both intercepts are
// computed before ASIMP1, ASIMP2, EDCAS1 and EDCAS2 are written, each
// intercept that of its own line (q - s1 * p for the first).
// `names` are the letters of the slope's rise and run in the steps ("b", "a").
void HyperbolaData(Recorder& out, TransverseAxis axis, const CentredConic& h, double c, AsymptoteSlope slope,
                   std::pair<const char*, const char*> names);

}  // namespace matematika::conic
