#pragma once

#include <atomic>
#include <cstdint>

// Lets another thread follow a long computation and cancel it. A computation
// that takes a RunControl reads `cancel` between its samples (or rounds) and
// ends early when it is set, reporting that it was cancelled and leaving
// nothing behind; where its work can be counted it publishes `total` before
// it starts and `done` as it goes, for a progress bar. Without a RunControl
// (a null pointer) it costs nothing.
//
// Typical use (the computation on a worker thread, the window polling):
//   RunControl control;
//   worker: outcome = SampleSum(lower, upper, formula, mode, {}, &control);
//   window: bar = control.done / control.total; on "BATAL": control.Cancel();
namespace matematika {

struct RunControl {
  std::atomic<bool> cancel{false};
  std::atomic<std::int64_t> done{0};
  std::atomic<std::int64_t> total{0};  // 0 while the amount of work is not known

  void Cancel() { cancel.store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancel.load(std::memory_order_relaxed); }
};

// Whether a computation under `control` (which may be null) must stop.
inline bool CancelRequested(const RunControl* control) { return control != nullptr && control->Cancelled(); }

}  // namespace matematika
