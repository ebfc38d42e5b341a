#include "app/shell.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/FTARVOLI5.h"
#include "app/FTELMAR.h"
#include "app/base/message_service.h"
#include "app/export/export_commands.h"
#include "app/widgets/accessible_names.h"
#include "app/widgets/x11_owner.h"
#include "engine/evaluation_precision.h"

namespace matematika {

QIcon ApplicationIcon() {
  // The sizes a window manager shows; the larger ones of the icon theme are
  // for the desktop's menus and would only be sent along with every window.
  // Each is read as the PNG it is: a reader left to find the format first
  // asks every image format plugin, which loads them all at start.
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/" MATEMATIKA_APP_ID ".png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

void InstallTranslation() {
  // Once a process: the driver's sessions configure the same application again.
  static QTranslator* translator = [] {
    auto* indonesian = new QTranslator(QCoreApplication::instance());
    if (!indonesian->load(QStringLiteral(":/i18n/matematika_id.qm")))
      qWarning("Qt's texts stay untranslated");
    return indonesian;
  }();
  QCoreApplication::installTranslator(translator);
}

void ConfigureApplication() {
  // The UI thread evaluates too (every press outside the background).
  SetEvaluationPrecision();
  QApplication::setApplicationName(QStringLiteral("matematika"));
  QApplication::setApplicationVersion(QStringLiteral(MATEMATIKA_VERSION));
  // No display name: Qt would append it to every window's caption. The task
  // bar and the compositor find the program's name and icon through its id,
  // which names the desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(MATEMATIKA_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  // Only the intro screen and the two end buttons end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallTranslation();
}

Shell::Shell(const std::vector<ScreenEntry>& screens) : aids_(std::make_unique<LearningAids>(*this)) {
  slots_.push_back({ScreenClassName(TFRMKUNCI::staticMetaObject), [this] { return new TFRMKUNCI(*this); },
                    false, false, nullptr});
  slots_.push_back({ScreenClassName(TPROGUT::staticMetaObject), [this] { return new TPROGUT(*this); }, false,
                    false, nullptr});
  for (const ScreenEntry& entry : screens) {
    if (!entry.command.isEmpty()) screenOfCommand_[entry.command] = entry.className;
    for (const QString& command : entry.moreCommands) screenOfCommand_[command] = entry.className;
    slots_.push_back({entry.className, entry.create, entry.visibleAtStart, true, nullptr});
  }

  // The intro screen and the main menu, then the screens visible from their
  // creation, in start-up order. Each hidden screen costs its whole widget
  // tree, which waits until the screen is first asked for.
  Create(slots_[0]);
  Create(slots_[1]);
  for (Slot& slot : slots_) {
    if (!slot.visibleAtStart) continue;
    Form& form = Create(slot);
    PlaceOnFirstShow(form);
    form.show();
  }
}

Form& Shell::Create(Slot& slot) const {
  slot.form.reset(slot.create());
  Form& form = *slot.form;
  form.FormCreate();
  NameControls(form);
  if (&slot != &slots_.front() && (!slot.visibleAtStart || startScreensAboveIntro_)) KeepAboveIntro(form);
  form.SetScreenOpener([shell = const_cast<Shell*>(this)](const QString& className) -> Form* {
    shell->Show(className);
    return shell->Find(className);
  });
  if (slot.calculator) ExportCommands::Install(form);
  // F1 and F2 on every screen; on the main menu they are the commands of "BANTUAN".
  if (auto* menu = dynamic_cast<TPROGUT*>(&form)) {
    aids_->AppendMenu(*menu->menuutama());
  } else {
    aids_->InstallKeys(form);
  }
  return form;
}

Form& Shell::Created(Slot& slot) const { return slot.form ? *slot.form : Create(slot); }

Shell::~Shell() {
  aids_.reset();
  // The last in the start-up order goes first, the main window last.
  while (!slots_.empty()) slots_.pop_back();
}

void Shell::Start() { slots_.front().form->ShowScreen(); }

Form* Shell::Find(const QString& className) const {
  for (Slot& slot : slots_) {
    if (slot.className == className) return &Created(slot);
  }
  return nullptr;
}

void Shell::Show(const QString& className) {
  if (className == QLatin1String("TPROGUT")) {
    // The screens shown from the start come up from behind the intro screen
    // with the main menu (on every OK of the intro: one may have been
    // clicked behind it again), the main menu then over them.
    for (Slot& slot : slots_) {
      if (!slot.visibleAtStart || !slot.form) continue;
      if (!startScreensAboveIntro_) KeepAboveIntro(*slot.form);
      if (slot.form->isVisible()) slot.form->raise();
    }
    startScreensAboveIntro_ = true;
  }
  if (Form* form = Find(className)) {
    PlaceOnFirstShow(*form);
    form->ShowScreen();
  }
}

void Shell::PlaceOnFirstShow(QWidget& window) const {
  // Before its first show, a screen larger than the room under the main
  // menu's menu bar learns to scroll.
  auto* form = qobject_cast<Form*>(&window);
  auto* menu = static_cast<TPROGUT*>(Find(QStringLiteral("TPROGUT")));
  if (form && !window.isVisible() && form != slots_.front().form.get() && form != menu) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QSize room = screen->availableGeometry().size() - kFrameAtMost;
      if (menu)
        room.rheight() -= MenuBarFoot(*menu, screen->availableGeometry()) + kBelowMenuBar -
                          screen->availableGeometry().top();
      form->FitWithin(room);
    }
  }
  // A window moved before (by this placement, by its own set-up as the intro
  // screen's, or by the user) keeps its place.
  if (window.testAttribute(Qt::WA_Moved) || window.isVisible()) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect work = screen->availableGeometry();
  const QSize size = window.frameGeometry().size().expandedTo(window.sizeHint());
  const int x = work.x() + std::max(0, (work.width() - size.width()) / 2);
  if (&window == menu || !menu) {
    // The main menu at the top of the work area.
    window.move(x, work.y());
    return;
  }
  // Every other window centred, but never above the foot of the main menu's
  // menu bar, so that it cannot hide the menu bar, nor below the work area,
  // which comes first.
  const int centred = work.y() + (work.height() - size.height()) / 2;
  const int lowest = std::max(work.y(), work.bottom() + 1 - size.height() - kFrameAtMost.height());
  window.move(x, std::min(std::max(centred, MenuBarFoot(*menu, work) + kBelowMenuBar), lowest));
}

BesidePlace PlaceBesideIn(const QRect& work, const QRect& beside, const QSize& size, const QSize& frame,
                          int narrowest, int smallest, int screenNarrowest) {
  constexpr int kGap = 8;
  narrowest = std::min(size.width(), narrowest);
  smallest = std::min(narrowest, smallest);
  const auto roomRightOf = [&](const QRect& screen) {
    return work.right() + 1 - (screen.right() + 1 + kGap) - frame.width();
  };
  const int roomLeft = beside.left() - kGap - work.left() - frame.width();
  QRect screen = beside;
  // At the left edge, as narrow as it can be while the window has its
  // narrowest width right of it.
  QRect aside = beside.translated(work.left() - beside.left(), 0);
  aside.setWidth(std::clamp(work.width() - kGap - frame.width() - narrowest,
                            std::min(screenNarrowest, beside.width()), beside.width()));
  int width = size.width();
  int x = 0;
  if (roomRightOf(beside) >= narrowest) {
    width = std::min(width, roomRightOf(beside));
    x = beside.right() + 1 + kGap;
  } else if (roomLeft >= narrowest) {
    width = std::min(width, roomLeft);
    x = beside.left() - kGap - frame.width() - width;
  } else if (roomRightOf(aside) >= smallest) {
    // No room on either side: the screen moves to the left edge (narrowed if
    // it can be), the window takes the room right of it.
    screen = aside;
    width = std::min(width, roomRightOf(aside));
    x = aside.right() + 1 + kGap;
  } else {
    // A screen nearly as wide as the work area: over it, inside the work area.
    width = std::min(width, work.width() - frame.width());
    x = std::max(work.left(), work.right() + 1 - frame.width() - width);
  }
  const int height = std::min(size.height(), work.height() - frame.height());
  const int y = std::clamp(beside.top(), work.top(), work.bottom() + 1 - frame.height() - height);
  return {{x, y, width, height}, screen};
}

void Shell::PlaceBeside(QWidget& window, QWidget& screen) const {
  const QScreen* display = screen.screen() ? screen.screen() : QGuiApplication::primaryScreen();
  if (!display || !screen.isVisible()) {
    PlaceOnFirstShow(window);
    return;
  }
  // The window manager's frame: the most it may be, until the window has its own.
  const QSize frame = window.isVisible() ? window.frameGeometry().size() - window.size() : kFrameAtMost;
  // Never over the main menu's menu bar.
  QRect work = display->availableGeometry();
  if (const auto* menu = static_cast<const TPROGUT*>(Find(QStringLiteral("TPROGUT")))) {
    work.setTop(std::max(work.top(), MenuBarFoot(*menu, work) + kBelowMenuBar));
  }
  const QSize screenFrame = screen.frameGeometry().size() - screen.size();
  const int screenNarrowest =
      screen.minimumSizeHint().expandedTo(screen.minimumSize()).width() + screenFrame.width();
  const BesidePlace place = PlaceBesideIn(work, screen.frameGeometry(), window.size(), frame,
                                          kNarrowestBeside, kSmallestBeside, screenNarrowest);
  if (place.screen.size() != screen.frameGeometry().size()) screen.resize(place.screen.size() - screenFrame);
  if (place.screen.topLeft() != screen.frameGeometry().topLeft()) screen.move(place.screen.topLeft());
  window.resize(place.window.size());
  window.move(place.window.topLeft());
}

void Shell::OpenMainMenu() {
  Show(QStringLiteral("TPROGUT"));
  auto* menu = static_cast<TPROGUT*>(Find(QStringLiteral("TPROGUT")));
  if (!menu) return;
  menu->activateWindow();
  QMenuBar* bar = menu->menuutama();
  // The first menu opens at its first command; the arrow keys go on from there.
  const QList<QAction*> menus = bar->actions();
  if (menus.isEmpty()) return;
  bar->setActiveAction(menus.front());
  if (QMenu* first = menus.front()->menu(); first && !first->actions().isEmpty()) {
    first->setActiveAction(first->actions().front());
  }
}

namespace {

// Runs `run` once `window` has its native window: now, or as it first shows.
class WhenNative : public QObject {
 public:
  WhenNative(QWidget& window, std::function<void()> run) : QObject(&window), run_(std::move(run)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      run_();
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> run_;
};

}  // namespace

void Shell::KeepAboveIntro(QWidget& window) const {
  QWidget* intro = slots_.front().form.get();
  if (!intro || &window == intro) return;
  const auto own = [&window, intro] {
    intro->winId();
    window.windowHandle()->setTransientParent(intro->windowHandle());
    // Qt tells an X11 window manager of that only for dialogs.
    KeepOwnedOnX11(window, *intro);
  };
  // A window that has not shown yet gets its native window as it shows.
  // Made now, before its first place is set, it would be told to the window
  // manager as the place of the window inside its frame: its title bar
  // could land above the screen.
  if (window.windowHandle()) {
    own();
  } else {
    new WhenNative(window, own);
  }
}

bool Shell::KeptAboveIntro(const QWidget& window) const {
  const QWidget* intro = slots_.front().form.get();
  return intro && window.windowHandle() && intro->windowHandle() &&
         window.windowHandle()->transientParent() == intro->windowHandle();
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
  if (screen == screenOfCommand_.end()) return;
  Show(screen->second);
  if (Form* form = Find(screen->second)) form->CommandRun(command);
}

void Shell::EndProgram() {
  ended_ = true;
  aids_->HideAll();
  for (const Slot& slot : slots_) {
    if (slot.form) slot.form->hide();
  }
  QCoreApplication::exit(0);
}

std::vector<Form*> Shell::screens() const {
  std::vector<Form*> all;
  for (Slot& slot : slots_) all.push_back(&Created(slot));
  return all;
}

std::vector<QString> Shell::screenClasses() const {
  std::vector<QString> classes;
  for (const Slot& slot : slots_) classes.push_back(slot.className);
  return classes;
}

std::vector<Form*> Shell::VisibleFrontToBack() const {
  std::vector<Form*> visible;
  // A screen not created yet has never shown.
  for (const Slot& slot : slots_) {
    if (slot.form && slot.form->isVisible()) visible.push_back(slot.form.get());
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](const Form* a, const Form* b) { return a->frontStamp() > b->frontStamp(); });
  // The intro screen lies below every window kept above it, however
  // recently it was clicked.
  const Form* intro = slots_.front().form.get();
  const auto introAt = std::find(visible.begin(), visible.end(), intro);
  if (introAt != visible.end()) {
    auto below = introAt;
    for (auto it = introAt + 1; it != visible.end(); ++it) {
      if (KeptAboveIntro(**it)) below = it;
    }
    std::rotate(introAt, introAt + 1, below + 1);
  }
  return visible;
}

}  // namespace matematika
