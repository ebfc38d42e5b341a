#include "app/base/fault_guard.h"

#include <QCursor>
#include <QStringDecoder>

#include "app/base/message_service.h"

namespace matematika {

namespace {

// Error texts are UTF-8, or engine texts (Latin-1) when they quote a field.
QString DecodeErrorText(const char* text) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString decoded = utf8.decode(QByteArrayView(text));
  return utf8.hasError() ? QString::fromLatin1(text) : decoded;
}

// The general error box shows the fault's text as a sentence.
void ShowGeneralError(const char* text) {
  QString message = DecodeErrorText(text);
  if (!message.endsWith(u'.')) message += u'.';
  Messages().Error(QString::fromLatin1(kApplicationTitle), message);
}

}  // namespace

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    // ArithmeticFault, GeneralError and anything else a handler lets through:
    // no exception may unwind into the event loop.
    ShowGeneralError(e.what());
  }
}

BusyCursor::BusyCursor() {
  if (qGuiApp) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  if (qGuiApp) QGuiApplication::restoreOverrideCursor();
}

}  // namespace matematika
