#include "app/aids/learning_aids.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QtGlobal>
#include <functional>

#include "app/base/message_service.h"
#include "app/widgets/form.h"
#include "app/widgets/navigation.h"

namespace matematika {

namespace {

// The two screens that are not calculators: the keys there stand for the menu's commands.
bool IsShellScreen(const Form& form) {
  return form.className() == QLatin1String("TFRMKUNCI") || form.className() == QLatin1String("TPROGUT");
}

// A key of `window` that runs `run`.
void AddKey(QWidget& window, QKeySequence key, const std::function<void()>& run) {
  auto* action = new QAction(&window);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window, run);
  window.addAction(action);
}

}  // namespace

LearningAids::LearningAids(Navigation& shell) : shell_(shell) {}

LearningAids::~LearningAids() = default;

HelpWindow& LearningAids::help() const {
  if (!help_) {
    help_ = std::make_unique<HelpWindow>();
    shell_.KeepAboveIntro(*help_);
    // F1 in the help goes to its contents; F10 opens the main menu's menus.
    AddKey(*help_, Qt::Key_F1, [this] { help_->ShowPage(HelpPageFor(QString())); });
    AddKey(*help_, Qt::Key_F10, [this] { shell_.OpenMainMenu(); });
  }
  return *help_;
}

StepsWindow& LearningAids::steps() const {
  if (!steps_) {
    steps_ = std::make_unique<StepsWindow>();
    shell_.KeepAboveIntro(*steps_);
    // F1 opens the help of the screen whose steps show.
    AddKey(*steps_, Qt::Key_F1, [this] { const_cast<LearningAids*>(this)->OpenHelp(steps_->screen()); });
    AddKey(*steps_, Qt::Key_F10, [this] { shell_.OpenMainMenu(); });
  }
  return *steps_;
}

void LearningAids::InstallKeys(Form& screen) {
  AddKey(screen, Qt::Key_F1, [this, &screen] { OpenHelp(&screen); });
  // The main menu's menus from every screen: F10, as a menu bar is reached
  // by keys in most desktop programs.
  AddKey(screen, Qt::Key_F10, [this] { shell_.OpenMainMenu(); });

  AddKey(screen, Qt::Key_F2, [this, &screen] { ShowSteps(&screen); });

  // The open steps window follows the screen in front and its every press of
  // OK; a steps window not created yet has never opened.
  if (!IsShellScreen(screen)) {
    screen.SetStepsShownQuery([this] {
      return Form::StepsShown{steps_ && steps_->isVisible(), steps_ && steps_->detailShown()};
    });
    const auto follow = [this, &screen] {
      if (steps_) steps_->Follow(&screen);
    };
    QObject::connect(&screen, &Form::broughtToFront, &guard_, follow);
    QObject::connect(&screen, &Form::stepsChanged, &guard_, follow);
  }
}

void LearningAids::AppendMenu(QMenuBar& bar) {
  QMenu* menu = bar.addMenu(QStringLiteral("BANTUAN"));
  menu->setObjectName(QStringLiteral("BANTUAN1"));

  QAction* help = menu->addAction(QStringLiteral("PETUNJUK"));
  help->setObjectName(QStringLiteral("PETUNJUK1"));
  help->setShortcut(Qt::Key_F1);
  QObject::connect(help, &QAction::triggered, menu, [this] { OpenHelp(nullptr); });

  QAction* steps = menu->addAction(QStringLiteral("LANGKAH PERHITUNGAN"));
  steps->setObjectName(QStringLiteral("LANGKAHPERHITUNGAN1"));
  steps->setShortcut(Qt::Key_F2);
  QObject::connect(steps, &QAction::triggered, menu, [this] { ShowSteps(nullptr); });

  // F10 opens the first menu, as it does on every screen.
  AddKey(*bar.window(), Qt::Key_F10, [this] { shell_.OpenMainMenu(); });

  QAction* about = menu->addAction(QStringLiteral("TENTANG"));
  about->setObjectName(QStringLiteral("TENTANG1"));
  QObject::connect(about, &QAction::triggered, menu, [this] { ShowAbout(); });

  // The window keeps the whole bar on one line, "BANTUAN" included, as the
  // main menu sizes itself for its own menus.
  QWidget* window = bar.window();
  const int wide = bar.sizeHint().width() + 24;
  if (window->width() < wide) window->resize(wide, window->height());
}

void LearningAids::OpenHelp(const Form* screen) {
  shell_.PlaceOnFirstShow(help());
  help_->ShowPage(HelpPageFor(screen ? screen->className() : QString()));
}

void LearningAids::ShowSteps(const Form* screen) {
  if (!screen || IsShellScreen(*screen)) {
    screen = nullptr;
    for (const Form* form : shell_.VisibleFrontToBack()) {
      if (!IsShellScreen(*form)) {
        screen = form;
        break;
      }
    }
  }
  // The window opens beside the screen it explains, not over it; once open
  // it stays where it is while it follows the screens.
  if (screen && !steps().isVisible()) {
    // The screen may move aside to make room: it is the program's own window.
    shell_.PlaceBeside(*steps_, const_cast<Form&>(*screen));
  } else {
    shell_.PlaceOnFirstShow(steps());
  }
  steps_->ShowFor(screen);
}

void LearningAids::ShowAbout() { Messages().About(QStringLiteral("TENTANG"), AboutText()); }

void LearningAids::HideAll() {
  if (help_) help_->hide();
  if (steps_) steps_->hide();
}

QString AboutText() {
  return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
         QStringLiteral(
             "\nProgram bantu belajar matematika untuk siswa sekolah menengah.\n\n"
             "Lisensi: GPL-3.0-or-later\n"
             "(GNU General Public License versi 3 atau yang lebih baru)\n\n"
             "Berjalan dengan Qt ") +
         QString::fromLatin1(qVersion());
}

}  // namespace matematika
