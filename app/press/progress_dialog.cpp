/*
 * Builds a press's modal progress dialog and estimates the time left. A timer refreshes it every
 * 100 ms from the RunControl's done and total counts, which are read without ordering. The bar
 * hides, keeping its place, while total is not positive, and the time label stays empty until an
 * estimate is possible. Clicking BATAL rejects the dialog.
 */
#include "app/press/progress_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/message_service.h"

namespace matematika {

namespace {

constexpr int kBarSteps = 1000;
constexpr std::chrono::milliseconds kRefreshEvery{100};
constexpr std::chrono::seconds kFirstEstimate{1};

QString DurationText(std::int64_t seconds) {
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = seconds % 3600 / 60;
  const std::int64_t rest = seconds % 60;
  // Seconds are shown only below an hour: 3725 s gives "1 jam 2 menit", and 65 s gives "1 menit 5
  // detik".
  if (hours > 0) return QStringLiteral("%1 jam %2 menit").arg(hours).arg(minutes);
  if (minutes > 0) return QStringLiteral("%1 menit %2 detik").arg(minutes).arg(rest);
  return QStringLiteral("%1 detik").arg(rest);
}

}  // namespace

QString RemainingTimeText(std::chrono::steady_clock::duration elapsed, std::int64_t done,
                          std::int64_t total) {
  if (total <= 0 || done <= 0 || elapsed < kFirstEstimate) return {};
  // When done exceeds total, nothing is left, so the result is zero seconds rather than a negative
  // time.
  const std::int64_t left = total > done ? total - done : 0;
  // The elapsed time is scaled by left/done in long double rather than integers. For example, 10 s
  // elapsed with 40 of 100 done gives 15 s.
  const long double nanoseconds = static_cast<long double>(std::chrono::nanoseconds(elapsed).count()) *
                                  static_cast<long double>(left) / static_cast<long double>(done);
  // Adding just under one second before dividing rounds up: 15.2 s becomes 16, while exactly 15 s
  // stays 15.
  const auto seconds = static_cast<std::int64_t>((nanoseconds + 999'999'999.0L) / 1e9L);
  return QStringLiteral("SISA WAKTU  \u00b1  ") + DurationText(seconds);
}

ProgressDialog::ProgressDialog(const RunControl& control, std::chrono::steady_clock::time_point start,
                               QWidget* parent)
    : QDialog(parent), control_(control), start_(start) {
  setObjectName(QStringLiteral("PROGRES"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setWindowModality(Qt::ApplicationModal);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* LBMENGHITUNG = new QLabel(QStringLiteral("MENGHITUNG \u2026"), this);
  LBMENGHITUNG->setObjectName(QStringLiteral("LBMENGHITUNG"));
  QFont bold = LBMENGHITUNG->font();
  bold.setBold(true);
  LBMENGHITUNG->setFont(bold);

  BAR = new QProgressBar(this);
  BAR->setObjectName(QStringLiteral("BAR"));
  BAR->setRange(0, kBarSteps);
  BAR->setFormat(QStringLiteral("%p %"));
  BAR->setMinimumWidth(320);
  // The bar keeps its place while the work is not yet counted.
  QSizePolicy keepsPlace = BAR->sizePolicy();
  keepsPlace.setRetainSizeWhenHidden(true);
  BAR->setSizePolicy(keepsPlace);

  LBSISA = new QLabel(this);
  LBSISA->setObjectName(QStringLiteral("LBSISA"));
  // One text line is reserved while the label is empty, so the fixed-size dialog does not grow
  // when the estimate first appears.
  LBSISA->setMinimumHeight(LBSISA->fontMetrics().height());

  BTBATAL = new QPushButton(QStringLiteral("BATAL"), this);
  BTBATAL->setObjectName(QStringLiteral("BTBATAL"));
  BTBATAL->setDefault(true);
  connect(BTBATAL, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BTBATAL);
  buttons->addStretch(1);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(16, 16, 16, 16);
  page->addWidget(LBMENGHITUNG);
  page->addSpacing(8);
  page->addWidget(BAR);
  page->addWidget(LBSISA);
  page->addSpacing(8);
  page->addLayout(buttons);
  // The dialog takes its layout's size hint and cannot be resized by the user.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Refresh();
  connect(&refresh_, &QTimer::timeout, this, &ProgressDialog::Refresh);
  refresh_.start(kRefreshEvery);
}

void ProgressDialog::Refresh() {
  const std::int64_t total = control_.total.load(std::memory_order_relaxed);
  // Capping done at total keeps the bar at or below its last step.
  const std::int64_t done = std::min(control_.done.load(std::memory_order_relaxed), total);
  BAR->setVisible(total > 0);
  // For example, 250 of 2000 done gives 125 of the 1000 steps.
  if (total > 0) BAR->setValue(static_cast<int>(static_cast<long double>(done) * kBarSteps / total));
  LBSISA->setText(RemainingTimeText(std::chrono::steady_clock::now() - start_, done, total));
}

}  // namespace matematika
