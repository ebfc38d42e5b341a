#pragma once

#include <QWidget>
#include <chrono>
#include <cstdint>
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

// How long a press runs before the progress dialog shows: 300 ms unless set;
// 0 shows the dialog on every press, however short.
inline constexpr std::chrono::milliseconds kProgressDelay{300};
void SetProgressDelay(std::chrono::milliseconds delay);
std::chrono::milliseconds ProgressDelay();

// When the driver cancels the next press, as a user's "BATAL" would (through
// the dialog's button when the dialog shows).
struct PressCancel {
  enum class When {
    Never,
    AtStart,    // before the computation begins
    AfterTime,  // `after` from the press's start
    AtDialog,   // as soon as the progress dialog shows
    AtEnd,      // the computation has ended, its outcome not yet applied
  };
  When when = When::Never;
  std::chrono::milliseconds after{0};
};
// For the next press only; a press that does not come leaves it armed until
// DisarmPressCancel.
void ArmPressCancel(const PressCancel& cancel);
void DisarmPressCancel();

// What one press did.
struct PressRecord {
  bool dialogShown = false;  // it still ran after the delay
  bool cancelled = false;    // nothing was applied
  std::int64_t done = 0;     // the control's count when the computation ended
  std::int64_t total = 0;    // 0: the work could not be counted
};
// The record of the last press since the last call.
std::optional<PressRecord> TakePressRecord();

// Whether a press is running (its computation on the worker, or its dialog).
bool PressRunning();

// Runs every press's computation on the UI thread inside its handler, without
// dialog or cancel, as the program did before presses went to the background:
// for the tests that compare both ways.
void SetPressesInForeground(bool foreground);

}  // namespace matematika
