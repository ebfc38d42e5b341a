/*
 * Sends the program's messages to the installed MessageService or, when none is installed, to
 * modal Qt message boxes over the active window. Each box shows plain text with one OK button and
 * blocks until it is closed.
 */
#include "app/message_service.h"

#include <QApplication>
#include <QMessageBox>

#include "app/text_bridge.h"

namespace matematika {

namespace {

// A CR (alone or before LF) starts a new line of the box's text.
QString WithLineBreaks(QString text) {
  // CRLF is replaced first so that it becomes one line break. Replacing lone CRs first would turn
  // "a\r\nb" into "a\n\nb", which adds an empty line.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

void ShowModalBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, WithLineBreaks(text), QMessageBox::Ok, QApplication::activeWindow());
  // With Qt's automatic detection, a message that looks like markup would be rendered as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

class ModalBoxService : public MessageService {
 public:
  void Message(const QString& text) override {
    ShowModalBox(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text);
  }
  void Error(const QString& title, const QString& text) override {
    ShowModalBox(QMessageBox::Critical, title, text);
  }
  void About(const QString& title, const QString& text) override {
    ShowModalBox(QMessageBox::Information, title, text);
  }
};

MessageService* installed = nullptr;

}  // namespace

MessageService& Messages() {
  static ModalBoxService modal;
  // An installed service takes every message. The modal boxes are built on first use and serve
  // only when none is installed.
  return installed ? *installed : modal;
}

// The pointer is stored without taking ownership, so the service must outlive its use. Passing
// nullptr returns to the modal boxes.
void InstallMessageService(MessageService* service) { installed = service; }

void ShowMessage(std::string_view text) { Messages().Message(FromEngineText(text)); }

}  // namespace matematika
