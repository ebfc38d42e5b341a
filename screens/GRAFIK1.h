#pragma once

#include "screens/graph_form.h"

// The graph on the unit scale: a formula in x plotted for x from -10 to 10,
// 22 pixels to the unit on both axes.
namespace matematika {

class TSATUAN : public GraphForm {
  Q_OBJECT
 public:
  TSATUAN();
};

}  // namespace matematika
