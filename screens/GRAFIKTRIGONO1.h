#pragma once

#include "screens/graph_form.h"

// The graph on the pi scale: a formula in x plotted for x from -2 pi to 2 pi,
// with a tick at every multiple of pi, y from about -3 to 3.
namespace matematika {

class TGTRIGONO : public GraphForm {
  Q_OBJECT
 public:
  TGTRIGONO();
};

}  // namespace matematika
