#include "tools/driver/session.h"

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

namespace matematika::testing {

namespace {

// The offscreen platform cannot raise windows or pass size hints and says so
// on every show; nothing else of Qt's chatter is held back.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) std::abort();
}

QString Quoted(const QString& name) { return u'"' + name + u'"'; }

}  // namespace

QApplication& HeadlessApplication() {
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreenNotes);
    static int argc = 1;
    static char name[] = "matematika";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

void BoxRecorder::Message(const QString& text) {
  boxes_.push_back({Box::Kind::Message, QString::fromLatin1(kApplicationTitle), text});
}

void BoxRecorder::Error(const QString& title, const QString& text) {
  boxes_.push_back({Box::Kind::Error, title, text});
}

void BoxRecorder::About(const QString& title, const QString& text) {
  boxes_.push_back({Box::Kind::About, title, text});
}

std::vector<Box> BoxRecorder::Take() { return std::exchange(boxes_, {}); }

void PrintTo(const Box& box, std::ostream* out) {
  static const char* const kinds[] = {"message box", "error box", "about box"};
  *out << kinds[static_cast<int>(box.kind)] << " \"" << box.title.toStdString() << "\": \""
       << box.text.toStdString() << '"';
}

QJsonArray BoxesJson(const std::vector<Box>& boxes) {
  QJsonArray array;
  for (const Box& box : boxes) {
    QJsonObject o{{"text", box.text}};
    if (box.kind == Box::Kind::Message) {
      o.insert("kind", "message");
    } else {
      o.insert("kind", box.kind == Box::Kind::Error ? "error" : "about");
      o.insert("title", box.title);
    }
    array.append(o);
  }
  return array;
}

Session::Session() : Session(CalculatorScreens()) {}

Session::Session(const std::vector<ScreenEntry>& screens) : previousService_(&Messages()) {
  HeadlessApplication();
  InstallMessageService(&recorder_);
  ConfigureApplication();
  shell_ = std::make_unique<Shell>(screens);
  shell_->Start();
  Settle();
}

Session::~Session() {
  shell_.reset();
  Settle();
  InstallMessageService(previousService_);
}

void Session::Settle() {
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
  auto* widget = name.isEmpty() ? nullptr : f.findChild<QWidget*>(name);
  if (!widget)
    throw DriverError("unknown control " + Quoted(name).toStdString() + " on " + className.toStdString());
  return *widget;
}

Form& Session::Activate(const QString& className) {
  Form& f = form(className);
  if (!f.isVisible()) throw DriverError(className.toStdString() + " is not shown");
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
    if (action->objectName() == command && !action->menu()) found = action;
  }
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
  if (edit) edit->end(false);
  if (area) area->moveCursor(QTextCursor::End);
  for (const QChar c : text) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &widget;
    if (c.unicode() < 0x80) {
      QTest::keyClick(target, static_cast<char>(c.unicode()));  // "\r" is Enter, "\t" Tab
    } else {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    Settle();
  }
}

void Session::Set(const QString& className, const QString& name, const QString& text) {
  QWidget& widget = control(className, name);
  auto* edit = qobject_cast<QLineEdit*>(&widget);
  auto* area = qobject_cast<QPlainTextEdit*>(&widget);
  if (!edit && !area) throw DriverError("control " + Quoted(name).toStdString() + " is not an edit field");
  FocusControl(className, name);
  if (edit) {
    if (edit->isReadOnly()) return;
    edit->selectAll();
    edit->insert(text);
  } else {
    if (area->isReadOnly()) return;
    area->selectAll();
    area->insertPlainText(text);
  }
  Settle();
}

void Session::Key(const QString& className, const QString& name, Qt::Key key) {
  QWidget& widget = FocusControl(className, name);
  QTest::keyClick(&widget, key);
  Settle();
}

void Session::Focus(const QString& className, const QString& name) { FocusControl(className, name); }

void Session::Click(const QString& className, const QString& name) {
  auto* button = qobject_cast<QAbstractButton*>(&control(className, name));
  if (!button) throw DriverError("control " + Quoted(name).toStdString() + " is not a button");
  Activate(className);
  if (!button->isVisible()) throw DriverError("button " + Quoted(name).toStdString() + " is not shown");
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
}

void Session::Close(const QString& className) {
  Form& f = form(className);
  if (!f.isVisible()) throw DriverError(className.toStdString() + " is not shown");
  f.close();
  Settle();
}

}  // namespace matematika::testing
