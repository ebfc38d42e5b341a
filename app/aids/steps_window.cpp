/*
 * Shows the steps text of a screen in a read-only, fixed-pitch text box. ShowFor shows and raises
 * the window, while Follow only refreshes it when it is already visible. Both go through Show,
 * which remembers the screen and builds the text with StepsTextOf. Toggling the detail check box
 * calls Show again for the remembered screen.
 */
#include "app/aids/steps_window.h"

#include <QAction>
#include <QFontDatabase>
#include <QVBoxLayout>

#include "app/widgets/form.h"

namespace matematika {

StepsWindow::StepsWindow() : QWidget(nullptr) {
  setObjectName(QStringLiteral("LANGKAH"));
  setWindowTitle(QStringLiteral("LANGKAH PERHITUNGAN"));

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("langkah"));
  text_->setReadOnly(true);
  text_->setAccessibleName(windowTitle());
  // Numbers line up as they do in the screens' result fields.
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The placeholder stays until the first Show.
  text_->setPlainText(QString::fromLatin1(kNoStepsText));

  detail_ = new QCheckBox(QStringLiteral("tampilkan rincian"), this);
  detail_->setObjectName(QStringLiteral("rincian"));
  // screen_ may be nullptr here, which shows the placeholder.
  connect(detail_, &QCheckBox::toggled, this, [this] { Show(screen_); });

  auto* column = new QVBoxLayout(this);
  column->addWidget(text_);
  column->addWidget(detail_);
  resize(720, 480);

  // Escape closes the window, as it closes a dialog.
  auto* escape = new QAction(this);
  escape->setShortcut(Qt::Key_Escape);
  escape->setShortcutContext(Qt::WindowShortcut);
  connect(escape, &QAction::triggered, this, &QWidget::hide);
  addAction(escape);
}

void StepsWindow::ShowFor(const Form* screen) {
  Show(screen);
  // A minimized window is restored first; show() alone would leave it minimized.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void StepsWindow::Follow(const Form* screen) {
  // A hidden window ignores the screen, so screen_ keeps the last one shown.
  if (isVisible()) Show(screen);
}

void StepsWindow::Show(const Form* screen) {
  screen_ = screen;
  const QString steps = StepsTextOf(screen, detail_->isChecked());
  // The same steps again (the screen only came to the front) keep where the reader is.
  if (steps != text_->toPlainText()) text_->setPlainText(steps);
}

// Never adds the detail, whatever the check box says.
QString StepsWindow::StepsText(const Form* screen) { return StepsTextOf(screen, false); }

QString StepsTextOf(const Form* screen, bool withDetail) {
  // A null screen or empty steps gives the placeholder even with detail on.
  if (screen == nullptr || screen->steps().isEmpty()) return QString::fromLatin1(kNoStepsText);
  // With the box on but no detail kept, only the steps show.
  if (!withDetail || screen->stepsDetail().isEmpty()) return screen->steps();
  // Steps, a blank line, the heading, then the detail on the following line.
  return screen->steps() + QStringLiteral("\n\n") + QString::fromLatin1(kDetailHeading) + u'\n' +
         screen->stepsDetail();
}

}  // namespace matematika
