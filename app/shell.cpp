#include "app/shell.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "app/FTARVOLI5.h"
#include "app/FTELMAR.h"
#include "app/export_commands.h"
#include "app/message_service.h"

namespace matematika {

QIcon ApplicationIcon() {
  // The sizes a window manager shows; the larger ones of the icon theme are
  // for the desktop's menus and would only be sent along with every window.
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/" MATEMATIKA_APP_ID ".png").arg(size), QSize(size, size));
  }
  return icon;
}

void ConfigureApplication() {
  QApplication::setApplicationName(QStringLiteral("matematika"));
  QApplication::setApplicationVersion(QStringLiteral(MATEMATIKA_VERSION));
  // No display name: Qt would append it to every window's caption. The task
  // bar and the compositor find the program's name and icon through its id,
  // which names the desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(MATEMATIKA_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  // Only the intro screen and the two end buttons end the program.
  QApplication::setQuitOnLastWindowClosed(false);
}

Shell::Shell(const std::vector<ScreenEntry>& screens) {
  auto add = [this](Form* form, bool visibleAtStart) {
    forms_.emplace_back(form);
    form->FormCreate();
    if (visibleAtStart) {
      PlaceOnFirstShow(*form);
      form->show();
    }
  };
  add(new TFRMKUNCI(*this), false);
  add(new TPROGUT(*this), false);
  for (const ScreenEntry& entry : screens) {
    if (!entry.command.isEmpty()) screenOfCommand_[entry.command] = entry.className;
    add(entry.create(), entry.visibleAtStart);
    ExportCommands::Install(*forms_.back());
  }

  // F1 and F2 on every screen; on the main menu they are the commands of "BANTUAN".
  aids_ = std::make_unique<LearningAids>(*this);
  for (const auto& form : forms_) {
    if (auto* menu = dynamic_cast<TPROGUT*>(form.get())) {
      aids_->AppendMenu(*menu->menuutama());
    } else {
      aids_->InstallKeys(*form);
    }
  }
}

Shell::~Shell() {
  aids_.reset();
  // The last created goes first, the main window last.
  while (!forms_.empty()) forms_.pop_back();
}

void Shell::Start() { forms_.front()->ShowScreen(); }

Form* Shell::Find(const QString& className) const {
  for (const auto& form : forms_) {
    if (form->className() == className) return form.get();
  }
  return nullptr;
}

void Shell::Show(const QString& className) {
  if (Form* form = Find(className)) {
    PlaceOnFirstShow(*form);
    form->ShowScreen();
  }
}

void Shell::PlaceOnFirstShow(QWidget& window) const {
  // A window moved before (by this placement, by its own set-up as the intro
  // screen's, or by the user) keeps its place.
  if (window.testAttribute(Qt::WA_Moved) || window.isVisible()) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect work = screen->availableGeometry();
  const QSize size = window.frameGeometry().size().expandedTo(window.sizeHint());
  const int x = work.x() + std::max(0, (work.width() - size.width()) / 2);
  auto* menu = static_cast<TPROGUT*>(Find(QStringLiteral("TPROGUT")));
  if (&window == menu || !menu) {
    // The main menu at the top of the work area.
    window.move(x, work.y());
    return;
  }
  // Every other window centred, but never above the foot of the main menu's
  // menu bar, so that it cannot hide the menu bar.
  const int centred = work.y() + (work.height() - size.height()) / 2;
  window.move(x, std::max(centred, MenuBarFoot(*menu, work) + kBelowMenuBar));
}

int Shell::MenuBarFoot(const TPROGUT& menu, const QRect& work) const {
  const QMenuBar* bar = menu.menuutama();
  if (menu.isVisible()) return bar->mapToGlobal(QPoint(0, bar->height())).y();
  // Not shown yet: it will open at the top of the work area, under a title
  // bar the window manager adds.
  const int titleBar =
      std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), kTitleBarAtLeast);
  return work.y() + titleBar + bar->sizeHint().height();
}

void Shell::RunCommand(const QString& command) {
  const auto screen = screenOfCommand_.find(command);
  if (screen != screenOfCommand_.end()) Show(screen->second);
}

void Shell::EndProgram() {
  ended_ = true;
  aids_->HideAll();
  for (const auto& form : forms_) form->hide();
  QCoreApplication::exit(0);
}

std::vector<Form*> Shell::screens() const {
  std::vector<Form*> all;
  for (const auto& form : forms_) all.push_back(form.get());
  return all;
}

std::vector<Form*> Shell::VisibleFrontToBack() const {
  std::vector<Form*> visible;
  for (const auto& form : forms_) {
    if (form->isVisible()) visible.push_back(form.get());
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](const Form* a, const Form* b) { return a->frontStamp() > b->frontStamp(); });
  return visible;
}

}  // namespace matematika
