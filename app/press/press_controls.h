#pragma once

#include <chrono>
#include <cstdint>

// What a press asks of whoever drives the program: how long it runs before
// its progress dialog shows, whether it runs in the background at all, when
// to cancel it, and where to say what it did. The program runs with the
// plain controls; the scripted driver and the window tests install their own,
// as they install the message service.
namespace matematika {

// How long a press runs before the progress dialog shows, unless the
// controls say otherwise; 0 shows the dialog on every press, however short.
inline constexpr std::chrono::milliseconds kProgressDelay{300};

// How long a cancelled computation may go on before the press says, in one
// box, that it cannot be stopped; the windows stay usable meanwhile.
inline constexpr std::chrono::milliseconds kStopDeadline{5000};

// When the driver cancels a press, as a user's "BATAL" would (through the
// dialog's button when the dialog shows).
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

// What one press did.
struct PressRecord {
  bool dialogShown = false;  // it still ran after the delay
  bool cancelled = false;    // nothing was applied
  std::int64_t done = 0;     // the control's count when the computation ended
  std::int64_t total = 0;    // 0: the work could not be counted
};

class PressControls {
 public:
  virtual ~PressControls() = default;
  // The delay before the progress dialog shows.
  virtual std::chrono::milliseconds ProgressDelay() const = 0;
  // Whether every press's computation runs on the UI thread inside its
  // handler, without dialog or cancel, as the program did before presses
  // went to the background: for the tests that compare both ways.
  virtual bool InForeground() const = 0;
  // When to cancel the press that starts now; asked once a press.
  virtual PressCancel CancelFor() = 0;
  // What a press in the background did, once it has ended.
  virtual void Record(const PressRecord& record) = 0;
  // How long a cancelled computation may take to end before it is reported.
  virtual std::chrono::milliseconds StopDeadline() const { return kStopDeadline; }
};

// The controls in use; the plain ones unless others were installed: the
// dialog after kProgressDelay, every press in the background, never
// cancelled, nothing recorded.
PressControls& Presses();
// Installs `controls` (not owned); nullptr restores the plain controls.
void InstallPressControls(PressControls* controls);

}  // namespace matematika
