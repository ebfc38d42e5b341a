#pragma once

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "engine/run_control.h"
#include "screens/screen_outcome.h"

// The limit screen: F evaluated a tiny step to the right of a, the step
// growing tenfold after every faulting attempt.
namespace matematika {

inline constexpr const char* kLimitNotFoundMessage =
    "BILA MUNGKIN UBAHLAH OPERASI PANGKAT\rdg PERKALIAN  !!!\rMUNGKIN TIDAK MEMPUNYAI LIMIT";

// OK on the limit screen, from the texts of EDFUNGSI and EDX: the text for
// edhasil1, or the message. Faults of the attempts are retried; a fault while
// reducing the x text ends the handler. A cancelled control ends it with an
// empty outcome.
ScreenOutcome LimitValue(const FieldTexts& fields, const Separators& separators,
                         const RunControl* control = nullptr);

class TFORMLIMIT : public Form {
  Q_OBJECT
 public:
  TFORMLIMIT();

 private:
  void JALANKANClick();

  EditField* EDFUNGSI;
  EditField* EDX;
  EditField* edhasil1;
};

}  // namespace matematika
