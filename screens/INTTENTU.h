#pragma once

#include "screens/sum_screen.h"

// The definite-integral screen: the area screen's summation with the sign of
// f kept.
namespace matematika {

class TFORMTENTU : public SumScreen {
  Q_OBJECT
 public:
  TFORMTENTU();
};

}  // namespace matematika
