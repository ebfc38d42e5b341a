/*
 * Starts the program without a display and drives it as a user would. HeadlessApplication creates
 * one QApplication on an offscreen platform sized as a desktop. A Session then installs recorders
 * for message boxes, press controls and export dialogs, points the practice history at a temporary
 * folder and starts the Shell, and on destruction it puts back the previous message service and
 * press controls. Each action finds its form and control by name, throws DriverError where a user
 * could not act, sends its input as Qt events and ends with Settle, so that its effects are in
 * place before the next action.
 */
#include "tools/driver/session.h"

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

#include "app/widgets/text_area.h"
#include "app/widgets/undo_limit.h"
#include "practice_app/practice_history.h"
#include "practice_app/practice_recorder.h"

namespace matematika::testing {

namespace {

// The offscreen platform cannot raise windows or pass size hints and says so
// on every show; nothing else of Qt's chatter is held back.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
  // Installing a handler replaces Qt's own, so a fatal message must still end the process here.
  if (type == QtFatalMsg) std::abort();
}

// Wraps a name in double quotes for the error texts.
QString Quoted(const QString& name) { return u'"' + name + u'"'; }

// The text a key sends without modifiers: a character key its lower-case
// character, the editing keys their control characters, other keys nothing.
QString TextOfKey(Qt::Key key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Tab:
      return QStringLiteral("\t");
    case Qt::Key_Backspace:
      return QStringLiteral("\b");
    case Qt::Key_Escape:
      return QStringLiteral("\x1b");
    case Qt::Key_Delete:
      return QStringLiteral("\x7f");
    default:
      break;
  }
  // Qt numbers a character key by its Unicode value and places the special keys above 0x10ffff.
  // Key_A (0x41) yields "a", while Key_F1 lies outside Unicode and yields an empty text.
  const auto code = static_cast<char32_t>(key);
  if (code < 0x20 || code > 0x10ffff || !QChar::isPrint(code)) return {};
  const char32_t lower = QChar::toLower(code);
  return QString::fromUcs4(&lower, 1);
}

// The key that sends character `c`: the editing keys for their control
// characters, the character's own key for a printable one (Qt names a
// character key by its upper case), and no key for the other control and
// format characters, which then arrive as text alone, as an input method or a
// keyboard layout without such a key would deliver them.
Qt::Key KeyOfCharacter(char32_t c) {
  switch (c) {
    case U'\r':
      return Qt::Key_Return;
    case U'\t':
      return Qt::Key_Tab;
    case U'\b':
      return Qt::Key_Backspace;
    case 0x1b:
      return Qt::Key_Escape;
    case 0x7f:
      return Qt::Key_Delete;
    default:
      // '5' is printable and has no upper case, so it stays Key_5. A character that is not
      // printable gets Key_unknown, and Type still sends it as the event's text.
      return QChar::isPrint(c) ? Qt::Key(QChar::toUpper(c)) : Qt::Key_unknown;
  }
}

// Presses and releases `key` with `text` on `target`. QTest's own key clicks
// refuse (and abort the process on) characters and keys outside the few
// their tables know.
void ClickKey(QWidget* target, Qt::Key key, const QString& text) {
  // A Click sends the press and then the release, both carrying the text, to the given widget with
  // no modifiers.
  QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::NoModifier);
}

}  // namespace

// The desktop a headless run pretends to have: 1920 x 1080, on which every
// screen shows at its own size. Qt's offscreen platform would otherwise have
// 800 x 600, where the larger screens would scroll. An offscreen platform
// already configured (QT_QPA_PLATFORM="offscreen:configfile=...", a small
// laptop's screen for instance) is kept.
static void UseOffscreenDesktop() {
  // A value that begins "offscreen:" already carries its options and is left alone; a plain
  // "offscreen" or any other platform is replaced below.
  if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) return;
  // The file is static so that it outlives this function: QTemporaryFile removes its file when
  // destroyed, and the platform reads the file only when the QApplication is constructed.
  static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/matematika-desktop-XXXXXX.json"));
  // When no temporary file can be made, the run falls back to plain offscreen with Qt's default
  // screen.
  if (!config.open()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return;
  }
  config.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  // The contents are flushed to disk before the platform plugin opens the file by its name.
  config.flush();
  // encodeName gives the path in the local 8-bit encoding that an environment variable holds.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

QApplication& HeadlessApplication() {
  // The lambda runs once, on the first call. The platform variable must be set before the
  // QApplication is constructed, because the platform is chosen then, and the handler goes in
  // first so that the start-up notes are filtered too.
  static QApplication* app = [] {
    UseOffscreenDesktop();
    qInstallMessageHandler(QuietOffscreenNotes);
    // QApplication keeps references to argc and argv, so both are static and outlive it. The
    // application itself is never deleted.
    static int argc = 1;
    static char name[] = "matematika";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

void BoxRecorder::Message(const QString& text) {
  // Message takes no title, so its box carries the application title, as Ask's does.
  boxes_.push_back({Box::Kind::Message, QString::fromLatin1(kApplicationTitle), text});
}

void BoxRecorder::Error(const QString& title, const QString& text) {
  boxes_.push_back({Box::Kind::Error, title, text});
}

void BoxRecorder::About(const QString& title, const QString& text) {
  boxes_.push_back({Box::Kind::About, title, text});
}

bool BoxRecorder::Ask(const QString& text) {
  boxes_.push_back({Box::Kind::Question, QString::fromLatin1(kApplicationTitle), text});
  // The question is recorded before it is answered. With no queued answer the reply is yes, so a
  // question the script did not expect lets the action go on.
  if (answers_.empty()) return true;
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

// Hands over the collected boxes and leaves the list empty, so each box is reported once.
std::vector<Box> BoxRecorder::Take() { return std::exchange(boxes_, {}); }

std::optional<ExportDialogs::SaveChoice> DialogRecorder::AskSavePath(QWidget*, const QString& suggested) {
  shown_.push_back(QStringLiteral("save ") + suggested);
  // Each call uses up one queued path. With none queued it answers as a cancelled dialog; a queued
  // path is always saved as Png.
  if (saves_.empty()) return std::nullopt;
  const QString path = saves_.front();
  saves_.pop_front();
  return SaveChoice{path, PictureFormat::Png};
}

std::optional<QString> DialogRecorder::AskOpenPath(QWidget*) {
  shown_.push_back(QStringLiteral("open"));
  return std::nullopt;
}

void DialogRecorder::Print(QWidget*, const QString& title, const std::function<void(QPrinter&)>& render) {
  shown_.push_back(QStringLiteral("print ") + title);
  // With no PDF queued, render is never called, as with a cancelled print dialog. Otherwise the
  // screen is rendered into a high-resolution printer that writes a PDF to the queued path.
  if (prints_.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(prints_.front());
  prints_.pop_front();
  render(printer);
}

std::vector<QString> DialogRecorder::Take() { return std::exchange(shown_, {}); }

void PrintTo(const Box& box, std::ostream* out) {
  // The array is indexed by the enum's value, so its order must follow Box::Kind: Message, Error,
  // About, Question.
  static const char* const kinds[] = {"message box", "error box", "about box", "question box"};
  *out << kinds[static_cast<int>(box.kind)] << " \"" << box.title.toStdString() << "\": \""
       << box.text.toStdString() << '"';
}

QJsonArray BoxesJson(const std::vector<Box>& boxes) {
  QJsonArray array;
  for (const Box& box : boxes) {
    QJsonObject o{{"text", box.text}};
    // Message and question boxes get no title in the JSON, because BoxRecorder gives both the
    // fixed application title.
    if (box.kind == Box::Kind::Message) {
      o.insert("kind", "message");
    } else if (box.kind == Box::Kind::Question) {
      o.insert("kind", "question");
    } else {
      o.insert("kind", box.kind == Box::Kind::Error ? "error" : "about");
      o.insert("title", box.title);
    }
    array.append(o);
  }
  return array;
}

// Starts the program with CalculatorScreens, the start-up list.
Session::Session() : Session(CalculatorScreens()) {}

Session::Session(const std::vector<ScreenEntry>& screens)
    : previousService_(&Messages()), previousPresses_(&Presses()) {
  // The order matters. The application must exist before any widget, and the recorders are
  // installed before the shell starts, so that boxes, presses and dialogs during start-up are
  // caught; the history folder is set before the application is configured.
  HeadlessApplication();
  InstallMessageService(&recorder_);
  InstallPressControls(&presses_);
  InstallExportDialogs(&dialogs_);
  // Each run keeps its practice history in a folder of its own, never the user's.
  SetHistoryFolder(historyFolder_.path());
  CloseSharedHistory();
  ConfigureApplication();
  shell_ = std::make_unique<Shell>(screens);
  shell_->Start();
  // Delivers the start-up events so that the first action finds the start screens shown.
  Settle();
}

Session::~Session() {
  // The shell goes first, while the recorders are still installed, so that boxes raised while
  // closing are still recorded. The history folder is reset before the temporary folder member is
  // destroyed with the session.
  shell_.reset();
  Settle();
  CloseSharedHistory();
  SetHistoryFolder(QString());
  InstallMessageService(previousService_);
  InstallPressControls(previousPresses_);
  InstallExportDialogs(nullptr);
}

void Session::Settle() {
  // Events posted while one round is delivered arrive in the next round, so chains up to three
  // steps deep finish here.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

Form& Session::form(const QString& className) const {
  Form* form = shell_->Find(className);
  if (!form) throw DriverError("unknown form " + Quoted(className).toStdString());
  return *form;
}

QWidget& Session::control(const QString& className, const QString& name) const {
  Form& f = form(className);
  // An empty name is refused rather than passed to findChild, where an empty name would match any
  // child widget.
  auto* widget = name.isEmpty() ? nullptr : f.findChild<QWidget*>(name);
  if (!widget)
    throw DriverError("unknown control " + Quoted(name).toStdString() + " on " + className.toStdString());
  return *widget;
}

Form& Session::Activate(const QString& className) {
  Form& f = form(className);
  if (!f.isVisible()) throw DriverError(className.toStdString() + " is not shown");
  // ShowScreen is called only when another window is active. Activation arrives as events, so the
  // check is repeated after Settle.
  if (QApplication::activeWindow() != &f) {
    f.ShowScreen();
    Settle();
  }
  if (QApplication::activeWindow() != &f) throw DriverError(className.toStdString() + " cannot be activated");
  return f;
}

QWidget& Session::FocusControl(const QString& className, const QString& name) {
  QWidget& widget = control(className, name);
  Activate(className);
  // A hidden, disabled or NoFocus control could not be clicked into by a user, so it throws;
  // otherwise the focus is given as a mouse click gives it.
  if (!widget.isVisible() || !widget.isEnabled() || widget.focusPolicy() == Qt::NoFocus) {
    throw DriverError("control " + Quoted(name).toStdString() + " on " + className.toStdString() +
                      " cannot take the focus");
  }
  widget.setFocus(Qt::MouseFocusReason);
  Settle();
  return widget;
}

void Session::Menu(const QString& command) {
  Form& menu = form(QStringLiteral("TPROGUT"));
  QAction* found = nullptr;
  for (QAction* action : menu.findChildren<QAction*>()) {
    // Actions with a submenu are menu titles, not commands. When several actions share the name,
    // the last one found is used.
    if (action->objectName() == command && !action->menu()) found = action;
  }
  // An empty command is refused because it would match any unnamed action.
  if (!found || command.isEmpty()) throw DriverError("unknown menu command " + Quoted(command).toStdString());
  Activate(menu.className());
  found->trigger();
  Settle();
}

void Session::Type(const QString& className, const QString& name, const QString& text) {
  QWidget& widget = control(className, name);
  auto* edit = qobject_cast<QLineEdit*>(&widget);
  auto* area = qobject_cast<QPlainTextEdit*>(&widget);
  if (!edit && !area) throw DriverError("control " + Quoted(name).toStdString() + " is not an edit field");
  FocusControl(className, name);
  // The cursor is put at the end without selecting anything, so the typed text is appended.
  if (edit) edit->end(false);
  if (area) area->moveCursor(QTextCursor::End);
  // Character by character, a surrogate pair (an emoji) as one character.
  for (const uint code : text.toUcs4()) {
    const auto c = static_cast<char32_t>(code);
    // The target is looked up again for each character, because a key such as Tab or Enter can
    // move the focus; when nothing has the focus, the named control is used.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &widget;
    ClickKey(target, KeyOfCharacter(c), QString::fromUcs4(&c, 1));
    Settle();
  }
}

QString Session::Set(const QString& className, const QString& name, const QString& text) {
  QWidget& widget = control(className, name);
  auto* edit = qobject_cast<QLineEdit*>(&widget);
  auto* area = qobject_cast<QPlainTextEdit*>(&widget);
  if (!edit && !area) throw DriverError("control " + Quoted(name).toStdString() + " is not an edit field");
  FocusControl(className, name);
  // Selecting all and then pasting replaces the text. A read-only field is left unchanged and its
  // current text is returned.
  if (edit && !edit->isReadOnly()) {
    edit->selectAll();
    PasteInto(edit, text);
    Settle();
  } else if (area && !area->isReadOnly()) {
    area->selectAll();
    // A TextArea gets its own Paste, so its paste handling applies; other text areas get a plain
    // insert.
    if (auto* ours = qobject_cast<TextArea*>(area)) {
      ours->Paste(text);
    } else {
      area->insertPlainText(text);
    }
    Settle();
  }
  // The text is read back after Settle, so any cut or change the field made shows in the result.
  return edit ? edit->text() : area->toPlainText();
}

void Session::Key(const QString& className, const QString& name, Qt::Key key) {
  QWidget& widget = FocusControl(className, name);
  // The key's text comes from TextOfKey, so Enter sends "\r" and F-keys send none.
  ClickKey(&widget, key, TextOfKey(key));
  Settle();
}

void Session::Focus(const QString& className, const QString& name) { FocusControl(className, name); }

void Session::Click(const QString& className, const QString& name, const PressCancel& cancel) {
  auto* button = qobject_cast<QAbstractButton*>(&control(className, name));
  if (!button) throw DriverError("control " + Quoted(name).toStdString() + " is not a button");
  Activate(className);
  if (!button->isVisible()) throw DriverError("button " + Quoted(name).toStdString() + " is not shown");
  // Discards a record left by an earlier press, so that lastPress_ reflects this click only and is
  // empty when the click ran no press.
  presses_.TakeRecord();
  presses_.Arm(cancel);
  QTest::mouseClick(button, Qt::LeftButton);
  // Disarming after the click keeps an unused cancel from carrying over to a later press.
  presses_.Disarm();
  lastPress_ = presses_.TakeRecord();
  Settle();
}

void Session::Close(const QString& className) {
  Form& f = form(className);
  if (!f.isVisible()) throw DriverError(className.toStdString() + " is not shown");
  f.close();
  Settle();
}

void Session::PressOnScreen(const QString& className, Qt::Key key) {
  Form& f = Activate(className);
  // The key goes to the form's focused control, or to the form itself when none has the focus.
  QWidget* target = f.focusWidget() ? f.focusWidget() : &f;
  QTest::keyClick(target, key);
  Settle();
}

QString Session::Help(const QString& className) {
  PressOnScreen(className, Qt::Key_F1);
  const HelpWindow& help = shell_->aids().help();
  // The help window is read from the shell after the key; if it is not shown by then, F1 did
  // nothing on this form.
  if (!help.isVisible()) throw DriverError("F1 on " + className.toStdString() + " opened no help");
  return help.page();
}

QString Session::Steps(const QString& className) {
  PressOnScreen(className, Qt::Key_F2);
  const StepsWindow& steps = shell_->aids().steps();
  if (!steps.isVisible()) throw DriverError("F2 on " + className.toStdString() + " opened no steps");
  return steps.text();
}

QJsonObject Session::DumpHelp() const {
  const HelpWindow& help = shell_->aids().help();
  // The page and title are read even when the help window is hidden, so the last page opened still
  // shows.
  return {{"visible", help.isVisible()}, {"page", help.page()}, {"title", help.title()}};
}

}  // namespace matematika::testing
