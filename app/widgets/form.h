#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/widgets/edit_field.h"
#include "app/widgets/report_entry.h"

// A screen: one top-level window, created once (at start-up, or the first time
// it is asked for) and kept; shown by its menu command and hidden by "SELESAI"
// or its close box, never destroyed.
namespace matematika {

// The free room on either side of a button's caption.
inline constexpr int kButtonPadding = 10;

// A label at a fixed place on `parent`, for screens laid out by position.
QLabel* MakeLabelAt(const QString& text, QWidget* parent, int x, int y);

// The name of a screen class as the program knows it: its C++ class name
// without the namespace ("TFRKALKULATOR").
QString ScreenClassName(const QMetaObject& screenClass);

class Form : public QWidget {
  Q_OBJECT
 public:
  // `formName` is the objectName ("FRKALKULATOR"), `caption` the window
  // caption. The screen is named by its own class (which declares Q_OBJECT).
  Form(const QString& formName, const QString& caption);
  // A form that plays the screen of class `className` (test stand-ins).
  Form(const QString& className, const QString& formName, const QString& caption);

  // "TFRKALKULATOR".
  QString className() const;

  // The creation setup, run once at start-up after construction; "BATAL"
  // runs it again.
  virtual void FormCreate() {}

  // A main-menu command that showed this screen, run after showing it; a
  // screen shown by two commands tells them apart here.
  virtual void CommandRun(const QString& command) { Q_UNUSED(command); }

  // How a screen opens another screen of the program (given by the shell).
  using ScreenOpener = std::function<Form*(const QString& className)>;
  void SetScreenOpener(ScreenOpener opener) { screenOpener_ = std::move(opener); }

  // Shows the screen non-modally and brings it to the front.
  void ShowScreen();

  // Makes the screen fit `room` (the work area less the window's frame): a
  // screen larger than it gets its content in a scroll area and opens at the
  // room's size, so every control can still be reached; a screen that fits
  // stays exactly as it is. Returns whether the screen now scrolls.
  bool FitWithin(const QSize& room);
  // The scroll area of a screen that did not fit, or nullptr.
  QScrollArea* scrollArea() const { return scrollArea_; }

  // A field or button of this screen by name, or nullptr.
  EditField* field(const QString& name) const;
  QPushButton* button(const QString& name) const;

  // The screen's inputs and results, as declared, in its reading order.
  const std::vector<ReportEntry>& report() const { return report_; }
  // The text of the screen's title label, or its caption when it has none.
  QString titleText() const;

  // Grows each time the screen is shown or activated: the screen with the
  // highest stamp is the one in front.
  quint64 frontStamp() const { return frontStamp_; }

  // The worked steps of the screen's last computation, as the window
  // "LANGKAH PERHITUNGAN" shows them; empty before the first. `steps` is the
  // mathematics, `stepsDetail` the program's own detail of the same run,
  // shown on request (empty where the screen keeps none).
  const QString& steps() const { return steps_; }
  const QString& stepsDetail() const { return stepsDetail_; }
  void SetSteps(const QString& steps, const QString& detail = QString());

  // How the steps window shows this screen's steps, as the learning aids
  // tell it: whether the window is open, and whether it shows the detail.
  struct StepsShown {
    bool windowOpen = false;
    bool detail = false;
  };
  StepsShown stepsShown() const { return stepsShown_ ? stepsShown_() : StepsShown{}; }
  void SetStepsShownQuery(std::function<StepsShown()> query) { stepsShown_ = std::move(query); }

 signals:
  void stepsChanged();
  // The screen came to the front (shown or activated).
  void broughtToFront();

 protected:
  // A push button named `name` whose click runs `handler` inside the fault guard.
  QPushButton* MakeButton(const QString& name, const QString& caption, std::function<void()> handler,
                          QWidget* parent = nullptr);
  // An edit field named `name`; `parent` defaults to the form.
  EditField* MakeEdit(const QString& name, QWidget* parent = nullptr);
  // The screen's title label: bold, half as large again as the body text.
  // Every screen's title has this style.
  QLabel* MakeTitle(const QString& text, QWidget* parent = nullptr);
  // On a screen laid out by position, after its controls are placed: puts
  // `title` at the top, centred across the screen, and moves everything else
  // down below it, the screen growing by as much.
  void PlaceTitleOnTop(QLabel* title);
  // Appends to the screen's report ("Salin semua hasil", the printed page).
  void AddToReport(std::initializer_list<ReportEntry> entries);
  // Tab order, first to last.
  static void SetTabOrder(std::initializer_list<QWidget*> order);
  static void SetTabOrder(const std::vector<QWidget*>& order);
  // The screen's Enter chains in one place: Enter in `first` focuses `second`.
  static void SetEnterChain(std::initializer_list<std::pair<EditField*, QWidget*>> chain);
  // Shows the screen of class `className` in front and returns it; nullptr
  // when there is none.
  Form* OpenOtherScreen(const QString& className) const {
    return screenOpener_ ? screenOpener_(className) : nullptr;
  }
  // "SELESAI": hides the screen.
  void CloseScreen() { hide(); }

  // The close box hides the screen; the intro screen overrides this.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BringToFront();

  QString className_;
  quint64 frontStamp_ = 0;
  QString steps_;
  QString stepsDetail_;
  std::function<StepsShown()> stepsShown_;
  QLabel* titleLabel_ = nullptr;
  QScrollArea* scrollArea_ = nullptr;
  std::vector<ReportEntry> report_;
  ScreenOpener screenOpener_;
};

}  // namespace matematika
