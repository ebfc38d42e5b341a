#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QString>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/pixels.h"
#include "tools/driver/session.h"

// The one fixture of the window tests: the program started headless (the
// whole start-up list, or chosen screens after the intro screen and the main
// menu) and driven through the driver's machinery as a user drives it. A
// message box that the test did not take and check fails it.
//
// Helpers that name a form act on that form; those that do not act on the
// screen opened last with OpenScreen.
namespace matematika::testing {

Box MessageBox(const QString& text);
Box ErrorBox(const QString& text);
inline Box MessageBox(const std::string& text) { return MessageBox(QString::fromStdString(text)); }
inline Box ErrorBox(const std::string& text) { return ErrorBox(QString::fromStdString(text)); }
inline Box MessageBox(const char* text) { return MessageBox(QString::fromUtf8(text)); }
inline Box ErrorBox(const char* text) { return ErrorBox(QString::fromUtf8(text)); }

// A result text written with "." shown with the user's decimal separator.
std::string Shown(const std::string& pointText);

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() = default;
  explicit WindowTest(const std::vector<ScreenEntry>& screens) : session(screens) {}

  void TearDown() override;

  // The intro's OK, unless the main menu is already shown.
  void ShowMainMenu();
  // The main menu, then its command.
  void Open(const QString& command);
  // Opens the screen by its command and makes it the one the helpers without
  // a form act on.
  void OpenScreen(const QString& className, const QString& command);

  // The boxes shown since the last call.
  std::vector<Box> Boxes() { return session.TakeBoxes(); }

  // Texts as std::string, which failures print readably.
  std::string Text(const QString& form, const QString& field);
  std::string Focus(const QString& form);
  // The visible screens, front to back.
  std::vector<std::string> Visible() const;
  QJsonObject Dump(const QString& form) { return session.DumpForm(form); }
  std::string ButtonCaption(const QString& form, const QString& button);
  // Pastes each text into its field.
  void SetFields(const QString& form, std::initializer_list<std::pair<QString, QString>> texts);
  // Clicks the button and returns the boxes it showed.
  std::vector<Box> Press(const QString& form, const QString& button);
  // The black pixels of the form's picture.
  Pixels Black(const QString& form);

  // On the screen opened last.
  const QString& screen() const { return screen_; }
  Form& form() { return session.form(screen_); }
  EditField& Field(const QString& name);
  std::string Text(const QString& field) { return Text(screen_, field); }
  void Set(const QString& name, const QString& text) { session.Set(screen_, name, text); }
  void Type(const QString& name, const QString& text) { session.Type(screen_, name, text); }
  void Click(const QString& name) { session.Click(screen_, name); }
  // The control that has the keyboard focus.
  static std::string Focused();
  // The controls that Tab visits from `first` on, `count` of them including `first`.
  std::vector<std::string> TabOrderFrom(const QString& first, size_t count);
  // Where Enter in each of `fields` takes the focus.
  std::vector<std::string> EnterTargets(const std::vector<QString>& fields);
  std::set<std::string> GroupTitles();
  std::multiset<std::string> LabelTexts();

  Session session;

 private:
  QString screen_;
};

}  // namespace matematika::testing
