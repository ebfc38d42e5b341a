#pragma once

#include "screens/sum_screen.h"

// The area screen: the area between f and the x-axis over an interval, by
// SampleSum in absolute mode.
namespace matematika {

class TFORMLUAS : public SumScreen {
  Q_OBJECT
 public:
  TFORMLUAS();
};

}  // namespace matematika
