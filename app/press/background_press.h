#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/run_control.h"

// A press whose computation can take long. The computation runs on a worker
// thread with a RunControl while the windows go on repainting; user input
// waits, so no second press can start. A press still running after a short
// delay (300 ms) shows the modal progress dialog with "BATAL". The outcome is
// applied on the UI thread, inside the handler, after the computation ended,
// exactly as if the computation had run there: its writes, then its message
// or its fault for the handler's guard. A cancelled press applies nothing and
// leaves no thread behind: "BATAL", hiding the screen (its close box, the end
// of the program) and the driver cancel it.
// The delay, the driver's cancel and the record of a press come from the
// press controls that the driver and the tests install (press_controls.h).
namespace matematika {

// Runs `work(control)` on a worker thread and returns once it has ended:
// true when it completed, false when the press was cancelled (the control
// was cancelled and `work` has returned; its result must be dropped). An
// exception that a completed `work` lets through is rethrown here. A press
// cannot start while another one runs: it does nothing and returns false.
bool RunInBackground(QWidget& screen, const std::function<void(RunControl&)>& work);

// `compute(control)` on the worker, then `apply(outcome)` here when the press
// completed. `compute` must not touch any widget: it works on copies of the
// field texts.
template <class Compute, class Apply>
void RunPress(QWidget& screen, Compute&& compute, Apply&& apply) {
  using Outcome = std::invoke_result_t<Compute&, RunControl&>;
  std::optional<Outcome> outcome;
  if (RunInBackground(screen, [&](RunControl& control) { outcome.emplace(compute(control)); })) {
    apply(*outcome);
  }
}

// Whether a press is running (its computation on the worker, or its dialog).
bool PressRunning();

}  // namespace matematika
