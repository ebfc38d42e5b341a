/*
 * Builds the steps window as a top-level widget, since it has no parent, with one read-only
 * fixed-width text field filling it; ShowFor replaces the text, restores a minimised window and
 * brings it to the front.
 */
#include "app/steps_window.h"

#include <QFontDatabase>
#include <QVBoxLayout>

#include "app/form.h"

namespace matematika {

StepsWindow::StepsWindow() : QWidget(nullptr) {
  setObjectName(QStringLiteral("LANGKAH"));
  setWindowTitle(QStringLiteral("LANGKAH PERHITUNGAN"));

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("langkah"));
  text_->setReadOnly(true);
  // Numbers line up as they do in the screens' result fields.
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setPlainText(QString::fromLatin1(kNoStepsText));

  auto* column = new QVBoxLayout(this);
  column->addWidget(text_);
  resize(560, 420);
}

void StepsWindow::ShowFor(const Form* screen) {
  text_->setPlainText(StepsText(screen));
  // Only the minimised flag is cleared, so a window that was maximised comes back maximised.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

QString StepsWindow::StepsText(const Form*) { return QString::fromLatin1(kNoStepsText); }

}  // namespace matematika
