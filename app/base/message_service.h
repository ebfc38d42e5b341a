#pragma once

#include <QString>
#include <string_view>

// Every message box of the program goes through this service: a modal
// QMessageBox in the program, a recorder under the window tests and the
// scripted driver. Nothing else shows a QMessageBox.
namespace matematika {

// The application's title, shown on message boxes and in the task bar.
inline constexpr const char* kApplicationTitle = "tARVOLIN";

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A screen's own message: one OK button; a CR (character 13) starts a new line.
  virtual void Message(const QString& text) = 0;
  // The general error box: title, stop icon, one OK button.
  virtual void Error(const QString& title, const QString& text) = 0;
  // An information box about the program ("TENTANG"): title, text, one OK button.
  virtual void About(const QString& title, const QString& text) = 0;
  // A question with the buttons "YA" and "TIDAK": true for "YA".
  virtual bool Ask(const QString& text) = 0;
};

// The service in use; a modal-box service unless one was installed.
MessageService& Messages();
// Installs `service` (not owned); nullptr restores the modal-box service.
void InstallMessageService(MessageService* service);

// Shows a screen's message given as an engine text (CR for line breaks).
void ShowMessage(std::string_view text);

// A box quotes at most this many characters of a user's text.
inline constexpr int kQuotedCharacters = 40;

// A user's text as a box quotes it: the characters as typed (an emoji, an
// Arabic-Indic digit), at most the first 40 of them and then "…". A control
// character shows as its visible symbol (␀, ␍) so that it cannot end the
// message or start a new line, and a text that holds right-to-left letters or
// direction marks is isolated so that the sentence around it keeps its order.
QString QuoteUserText(const QString& text);

}  // namespace matematika
