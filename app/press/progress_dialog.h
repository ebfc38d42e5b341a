#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>

#include "engine/run_control.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The modal dialog of a press that runs long: "MENGHITUNG …", a bar while the
// work can be counted, the time still needed once it can be estimated, and
// "BATAL". It only reads the press's RunControl; "BATAL", Escape and its
// close box reject it, and the press cancels.
namespace matematika {

// "SISA WAKTU  ±  1 menit 5 detik": the time the rest of the work will take
// at the rate so far, in whole seconds rounded up. Empty while it cannot be
// estimated: the work is not counted, nothing is done yet, or less than a
// second has passed.
QString RemainingTimeText(std::chrono::steady_clock::duration elapsed, std::int64_t done, std::int64_t total);

class ProgressDialog : public QDialog {
  Q_OBJECT
 public:
  // `start` is when the computation began; the dialog centres on `parent`.
  ProgressDialog(const RunControl& control, std::chrono::steady_clock::time_point start, QWidget* parent);

  // "BATAL".
  QPushButton* cancelButton() const { return BTBATAL; }

 private:
  // Reads the control and brings the bar and the time up to date.
  void Refresh();

  const RunControl& control_;
  std::chrono::steady_clock::time_point start_;
  QProgressBar* BAR;
  QLabel* LBSISA;
  QPushButton* BTBATAL;
  QTimer refresh_;
};

}  // namespace matematika
