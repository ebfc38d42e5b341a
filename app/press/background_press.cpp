#include "app/press/background_press.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "app/base/fault_guard.h"
#include "app/base/message_service.h"
#include "app/press/press_controls.h"
#include "app/press/progress_dialog.h"
#include "engine/evaluation_precision.h"

namespace matematika {

namespace {

// The program's own controls: nothing but the defaults.
class PlainControls : public PressControls {
 public:
  std::chrono::milliseconds ProgressDelay() const override { return kProgressDelay; }
  bool InForeground() const override { return false; }
  PressCancel CancelFor() override { return {}; }
  void Record(const PressRecord&) override {}
};

PlainControls plainControls;
PressControls* installedControls = &plainControls;

// Touched on the UI thread only.
bool pressRunning = false;

constexpr const char* kStopFailedTitle = "PERHITUNGAN TIDAK DAPAT DIHENTIKAN";
constexpr const char* kStopFailedText =
    "Perhitungan yang dibatalkan belum berhenti. Layar lain tetap dapat dipakai; "
    "hasil perhitungan ini tidak akan ditulis.";

// Calls `onHide` when the screen is hidden by the program (its close box,
// "SELESAI", the end of the program), not when the desktop minimises it.
class HideWatch : public QObject {
 public:
  HideWatch(QWidget& screen, std::function<void()> onHide) : screen_(screen), onHide_(std::move(onHide)) {
    screen_.installEventFilter(this);
  }
  ~HideWatch() override { screen_.removeEventFilter(this); }
  HideWatch(const HideWatch&) = delete;
  HideWatch& operator=(const HideWatch&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &screen_ && event->type() == QEvent::Hide && !event->spontaneous()) onHide_();
    return false;
  }

 private:
  QWidget& screen_;
  std::function<void()> onHide_;
};

// One press: the worker, the wait for it, the dialog and the cancel.
class Press {
 public:
  Press(QWidget& screen, const std::function<void(RunControl&)>& work)
      : screen_(screen), work_(work), delay_(Presses().ProgressDelay()), cancel_(Presses().CancelFor()) {}
  ~Press() {
    // Only when Run did not get as far as its own join.
    if (worker_.joinable()) {
      control_.Cancel();
      worker_.join();
    }
  }
  Press(const Press&) = delete;
  Press& operator=(const Press&) = delete;

  // True when the computation completed and its outcome may be applied.
  bool Run() {
    const bool wasActive = screen_.isActiveWindow();
    const HideWatch watch(screen_, [this] { RequestCancel(); });
    QTimer driverCancel;
    driverCancel.setSingleShot(true);
    QObject::connect(&driverCancel, &QTimer::timeout, [this] { CancelAsUser(); });

    start_ = std::chrono::steady_clock::now();
    if (cancel_.when == PressCancel::When::AtStart) RequestCancel();
    if (cancel_.when == PressCancel::When::AfterTime) driverCancel.start(cancel_.after);
    StartWorker();

    // Without a delay the dialog shows on every press, however short.
    const bool always = delay_ <= std::chrono::milliseconds(0);
    if (!always) WaitBeforeDialog();
    if (!cancelled_ && (always || !finished_.load(std::memory_order_acquire))) WaitWithDialog();
    if (finished_.load(std::memory_order_acquire) && cancel_.when == PressCancel::When::AtEnd)
      RequestCancel();

    // The computation sees the cancel within a few samples.
    WaitForWorker();
    worker_.join();
    if (dialog_ != nullptr) {
      dialog_->hide();
      dialog_.reset();
      if (wasActive && screen_.isVisible()) screen_.activateWindow();
    }
    Presses().Record(PressRecord{.dialogShown = dialogShown_,
                                 .cancelled = cancelled_,
                                 .done = control_.done.load(std::memory_order_relaxed),
                                 .total = control_.total.load(std::memory_order_relaxed)});
    if (cancelled_) return false;
    if (failure_) std::rethrow_exception(failure_);
    return true;
  }

 private:
  void StartWorker() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    worker_ = StartEvaluatingThread([this, dispatcher] {
      try {
        work_(control_);
      } catch (...) {
        failure_ = std::current_exception();
      }
      finished_.store(true, std::memory_order_release);
      // Ends the UI thread's wait for events.
      if (dispatcher != nullptr) dispatcher->wakeUp();
    });
  }

  bool Ended() const { return cancelled_ || finished_.load(std::memory_order_acquire); }

  // Here the computation has ended or was cancelled. A cancelled one ends
  // within a few samples; the windows go on repainting while it does. One
  // that has not ended by the stop deadline is reported in one box, and from
  // then on the windows also take input while it is awaited: the program
  // never freezes on a computation that does not stop, and its outcome is
  // dropped whenever it ends.
  void WaitForWorker() {
    if (finished_.load(std::memory_order_acquire)) return;
    bool due = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&due] { due = true; });
    deadline.start(Presses().StopDeadline());
    bool reported = false;
    while (!finished_.load(std::memory_order_acquire)) {
      if (due && !reported) {
        reported = true;
        if (dialog_ != nullptr) dialog_->hide();
        Messages().Error(QString::fromUtf8(kStopFailedTitle), QString::fromUtf8(kStopFailedText));
        continue;
      }
      QCoreApplication::processEvents(reported ? QEventLoop::WaitForMoreEvents
                                               : QEventLoop::WaitForMoreEvents |
                                                     QEventLoop::ExcludeUserInputEvents);
    }
  }

  // Until the delay has passed the windows repaint, but user input waits.
  void WaitBeforeDialog() {
    const BusyCursor busy;
    bool due = false;
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, [&due] { due = true; });
    delay.start(delay_);
    while (!Ended() && !due) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
  }

  void WaitWithDialog() {
    dialog_ = std::make_unique<ProgressDialog>(control_, start_, &screen_);
    QObject::connect(dialog_.get(), &QDialog::rejected, [this] { RequestCancel(); });
    dialogShown_ = true;
    dialog_->show();
    if (cancel_.when == PressCancel::When::AtDialog) CancelAsUser();
    while (!Ended()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  // The driver's cancel: "BATAL" when the dialog shows, else the control.
  void CancelAsUser() {
    if (dialog_ != nullptr && dialog_->isVisible()) {
      dialog_->cancelButton()->click();
    } else {
      RequestCancel();
    }
  }

  void RequestCancel() {
    cancelled_ = true;
    control_.Cancel();
  }

  QWidget& screen_;
  const std::function<void(RunControl&)>& work_;
  const std::chrono::milliseconds delay_;
  const PressCancel cancel_;
  RunControl control_;
  std::thread worker_;
  std::atomic<bool> finished_{false};
  std::exception_ptr failure_;  // written by the worker, read after the join
  bool cancelled_ = false;
  bool dialogShown_ = false;
  std::unique_ptr<ProgressDialog> dialog_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

bool RunInBackground(QWidget& screen, const std::function<void(RunControl&)>& work) {
  if (pressRunning) return false;
  pressRunning = true;
  struct Done {
    ~Done() { pressRunning = false; }
  } done;
  if (Presses().InForeground()) {
    const BusyCursor busy;
    RunControl control;
    work(control);
    return true;
  }
  Press press(screen, work);
  return press.Run();
}

bool PressRunning() { return pressRunning; }

PressControls& Presses() { return *installedControls; }

void InstallPressControls(PressControls* controls) {
  installedControls = controls != nullptr ? controls : &plainControls;
}

}  // namespace matematika
