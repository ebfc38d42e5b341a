#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "engine/run_control.h"
#include "screens/screen_outcome.h"

// The tangent screen: the gradient of F at x0 from two samples just right of
// x0, and the tangent line Y = A X + B, or the vertical line X = c.
namespace matematika {

inline constexpr const char* kSlopeNotFoundMessage =
    "BILA MUNGKIN UBAHLAH OPERASI PANGKAT\rdg PERKALIAN  !!!\rMUNGKIN TIDAK MEMPUNYAI LIMIT";

struct SlopeSample {
  std::string xText;  // the point as its number text, 15 decimals
  double value = 0;
};

// One attempt at a sample: the step h it moved by, and the value it gave or
// why it failed.
struct SlopeAttempt {
  Real step = 0;
  bool failed = false;
  std::string why;
  Real value = 0;
};

struct SlopeSamples {
  bool stopped = false;    // six attempts faulted: the message is due
  bool cancelled = false;  // the control ended the attempts: no samples
  std::string message;
  SlopeSample first, second;
  std::vector<SlopeAttempt> attempts;  // in the order they were made
};

// The two samples at x0 + h and x0 + 2h, h = 10^-14, from the reduced x text.
// A faulting attempt is retried from the point it reached with a step ten
// times larger, from the fourth attempt on to the left; six attempts at most,
// over both samples together. A cancelled control ends the attempts. Each
// attempt, and why it failed, is written into `steps` when it is not null.
SlopeSamples TwoPointSlope(std::string_view x0Text, std::string_view formula,
                           const RunControl* control = nullptr, StepLog* steps = nullptr);

// OK on the tangent screen, from the texts of EDFUNGSI and EDX: one blank in
// edhasil, EDA, EDB and EDC first, then the gradient and the line, or the
// vertical line, or the message. A fault while reducing the x text or
// computing the line ends the handler with the blanks written. A cancelled
// control ends it with only the blanks recorded, which a cancelled press drops.
ScreenOutcome TangentLine(const FieldTexts& fields, const Separators& separators,
                          const RunControl* control = nullptr);

class TFORMSINGGUNG : public Form {
  Q_OBJECT
 public:
  TFORMSINGGUNG();

 private:
  void JALANKANClick();

  EditField* EDFUNGSI;
  EditField* EDX;
  EditField* edhasil;
  EditField* EDA;
  EditField* EDB;
  EditField* EDC;
};

}  // namespace matematika
