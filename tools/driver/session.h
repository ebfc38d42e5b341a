#pragma once

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/base/message_service.h"
#include "app/export/export_commands.h"
#include "app/press/press_controls.h"
#include "app/screen_registry.h"
#include "app/shell.h"
#include "app/widgets/form.h"

// The machinery that drives the real program without a display: the scripted
// driver matematika-script and the window tests both use it. It starts the
// whole application as a real start does, records every message box and
// answers it with OK, and acts on the forms through Qt's own events: key
// presses, focus changes and mouse clicks.
namespace matematika::testing {

// A script named a form, control or command that does not exist, or asked for
// something a user could not do (typing into a hidden screen).
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The application object of a headless run (offscreen platform), created on
// first use and kept until the process ends.
QApplication& HeadlessApplication();

struct Box {
  enum class Kind { Message, Error, About, Question };
  Kind kind;
  QString title;
  QString text;  // as the program gave it: a CR starts a new line

  bool operator==(const Box&) const = default;
};
// How test failures show a box.
void PrintTo(const Box& box, std::ostream* out);

// The press controls of a session: the progress dialog's delay as the script
// or the test sets it, the cancel armed for the next click, the record of the
// last press.
class ScriptedPresses : public PressControls {
 public:
  std::chrono::milliseconds ProgressDelay() const override { return delay_; }
  bool InForeground() const override { return foreground_; }
  PressCancel CancelFor() override { return std::exchange(armed_, {}); }
  void Record(const PressRecord& record) override { last_ = record; }
  std::chrono::milliseconds StopDeadline() const override { return stopDeadline_; }

  void SetProgressDelay(std::chrono::milliseconds delay) { delay_ = delay; }
  void SetStopDeadline(std::chrono::milliseconds deadline) { stopDeadline_ = deadline; }
  void SetInForeground(bool foreground) { foreground_ = foreground; }
  // For the next press only; a press that does not come leaves it armed
  // until Disarm.
  void Arm(const PressCancel& cancel) { armed_ = cancel; }
  void Disarm() { armed_ = {}; }
  // The record of the last press since the last call.
  std::optional<PressRecord> TakeRecord() { return std::exchange(last_, std::nullopt); }

 private:
  std::chrono::milliseconds delay_ = kProgressDelay;
  std::chrono::milliseconds stopDeadline_ = kStopDeadline;
  bool foreground_ = false;
  PressCancel armed_;
  std::optional<PressRecord> last_;
};

// Records every box and answers it with OK at once; a question with "YA"
// unless another answer was queued.
class BoxRecorder : public MessageService {
 public:
  void Message(const QString& text) override;
  void Error(const QString& title, const QString& text) override;
  void About(const QString& title, const QString& text) override;
  bool Ask(const QString& text) override;
  // The answer to the next question ("YA" is true).
  void AnswerNextQuestion(bool yes) { answers_.push_back(yes); }
  // The boxes shown since the last call.
  std::vector<Box> Take();

 private:
  std::vector<Box> boxes_;
  std::deque<bool> answers_;
};

// Answers the export commands' dialogs without showing them: a save dialog
// with the next file queued (cancelled when none is), a print dialog by
// printing into the next PDF file queued (cancelled when none is). Records
// what each dialog offered: "save <suggested path>" or "print <title>".
class DialogRecorder : public ExportDialogs {
 public:
  std::optional<SaveChoice> AskSavePath(QWidget* parent, const QString& suggested) override;
  // Records "open" and answers as a cancelled dialog: the driver opens files
  // with its action openData.
  std::optional<QString> AskOpenPath(QWidget* parent) override;
  void Print(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& render) override;

  void AnswerSave(const QString& path) { saves_.push_back(path); }
  void AnswerPrint(const QString& pdfPath) { prints_.push_back(pdfPath); }
  // The dialogs shown since the last call.
  std::vector<QString> Take();

 private:
  std::deque<QString> saves_;
  std::deque<QString> prints_;
  std::vector<QString> shown_;
};

// {"kind": "message", "text": T}, or {"kind": "error" or "about", "title": T, "text": T}.
QJsonArray BoxesJson(const std::vector<Box>& boxes);

class Session {
 public:
  // Starts the program with the screens of the start-up list.
  Session();
  // Starts it with other screens after the intro screen and the main menu.
  explicit Session(const std::vector<ScreenEntry>& screens);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Shell& shell() { return *shell_; }
  const Shell& shell() const { return *shell_; }
  Form& form(const QString& className) const;
  QWidget& control(const QString& className, const QString& name) const;

  // A main-menu command by item name ("KALKUL").
  void Menu(const QString& command);
  // Gives the control the focus, then types `text` key by key at the end of
  // its text; each key goes to whichever control has the focus by then.
  void Type(const QString& className, const QString& name, const QString& text);
  // Replaces the control's text as a paste would, and returns the text the
  // field then holds: cut at its maximum length, lowered, or unchanged when
  // the field is read-only.
  QString Set(const QString& className, const QString& name, const QString& text);
  // Presses `key` with the focus in the control.
  void Key(const QString& className, const QString& name, Qt::Key key);
  // Gives the control the focus; the control that had it is left.
  void Focus(const QString& className, const QString& name);
  // Clicks the button and returns once its handler has ended: a press that
  // runs in the background has completed and its outcome is applied, or it
  // was cancelled, by the driver when `cancel` says so.
  void Click(const QString& className, const QString& button, const PressCancel& cancel = {});
  // What the last click's background press did; none when it ran no press.
  const std::optional<PressRecord>& lastPress() const { return lastPress_; }
  // The window's close box.
  void Close(const QString& className);
  // The form (or the help window "PETUNJUK", or the steps window "LANGKAH")
  // as it shows on screen, a form never shown laid out as a first show would
  // lay it out; and the same saved as a PNG picture.
  QImage Snapshot(const QString& className);
  void Grab(const QString& className, const QString& path);

  // Presses F1 on a shown screen, which opens the help at that screen's page;
  // returns the page's file name.
  QString Help(const QString& className);
  // {"visible": bool, "page": file name, "title": the page's title}.
  QJsonObject DumpHelp() const;
  // Presses F2 on a shown screen, which opens the window "LANGKAH PERHITUNGAN"
  // at that screen's worked steps; returns the text the window shows.
  QString Steps(const QString& className);

  // The form's state: visible, caption, focus, fields, buttons, labels,
  // groups, and the menu and picture where the form has them.
  QJsonObject DumpForm(const QString& className);
  // {"visible": [class, ...] front to back, "quit": bool}.
  QJsonObject DumpApp() const;

  // The boxes shown since the last call.
  std::vector<Box> TakeBoxes() { return recorder_.Take(); }
  // The answer to the next question box ("YA" is true; "YA" when none is queued).
  void AnswerNextQuestion(bool yes) { recorder_.AnswerNextQuestion(yes); }
  // The export commands' dialogs.
  DialogRecorder& dialogs() { return dialogs_; }
  // The press controls this session installed.
  ScriptedPresses& presses() { return presses_; }
  // The folder of this run's practice history (a temporary one).
  QString historyFolder() const { return historyFolder_.path(); }

  // Delivers pending events, as the event loop would between two user actions.
  static void Settle();

 private:
  // Brings a shown form to the front and makes it the active window, as a
  // user's click into it would.
  Form& Activate(const QString& className);
  // Activates the shown form and presses `key` where its focus is.
  void PressOnScreen(const QString& className, Qt::Key key);
  QWidget& FocusControl(const QString& className, const QString& name);

  QTemporaryDir historyFolder_;
  BoxRecorder recorder_;
  MessageService* previousService_;
  ScriptedPresses presses_;
  PressControls* previousPresses_;
  std::optional<PressRecord> lastPress_;
  DialogRecorder dialogs_;
  std::unique_ptr<Shell> shell_;
};

}  // namespace matematika::testing
