#include "app/base/message_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBoundaryFinder>

#include "app/base/text_bridge.h"

namespace matematika {

namespace {

// A CR (alone or before LF) starts a new line of the box's text.
QString WithLineBreaks(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

void ShowModalBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, WithLineBreaks(text), QMessageBox::Ok, QApplication::activeWindow());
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
  bool Ask(const QString& text) override {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), WithLineBreaks(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("YA"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("TIDAK"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
  }
};

MessageService* installed = nullptr;

}  // namespace

MessageService& Messages() {
  static ModalBoxService modal;
  return installed ? *installed : modal;
}

void InstallMessageService(MessageService* service) { installed = service; }

void ShowMessage(std::string_view text) { Messages().Message(FromEngineText(text)); }

namespace {

// The first `count` characters as the user sees them: an emoji, a letter with
// its accents or a CR LF pair is one character.
QString FirstCharacters(const QString& text, int count, bool* cut) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  for (int i = 0; i < count && end < text.size(); ++i) end = characters.toNextBoundary();
  *cut = end >= 0 && end < text.size();
  return text.left(end < 0 ? text.size() : end);
}

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// C0 controls and DEL as the symbols of the Control Pictures block; the C1
// controls have none and show as the replacement character.
QChar VisibleControl(char16_t c) {
  if (c < 0x20) return QChar(char16_t(0x2400 + c));
  if (c == 0x7f) return QChar(char16_t(0x2421));
  return QChar::ReplacementCharacter;
}

bool TurnsDirection(char32_t c) {
  switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString QuoteUserText(const QString& text) {
  bool cut = false;
  QString quote = FirstCharacters(text, kQuotedCharacters, &cut);
  for (QChar& c : quote) {
    if (IsControl(c.unicode())) c = VisibleControl(c.unicode());
  }
  bool turns = false;
  for (const uint c : quote.toUcs4()) turns = turns || TurnsDirection(c);
  // First strong isolate ... pop directional isolate: the quote's direction
  // stays inside it, and unclosed embeddings end with it.
  if (turns) quote = QChar(char16_t(0x2068)) + quote + QChar(char16_t(0x2069));
  if (cut) quote += QChar(char16_t(0x2026));
  return quote;
}

}  // namespace matematika
