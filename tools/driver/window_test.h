#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "tools/driver/session.h"

// A GoogleTest fixture for window tests: the whole program started headless,
// driven through the driver's machinery. A message box that the test did not
// take and check fails it.
namespace matematika::testing {

inline Box MessageBox(const QString& text) { return {Box::Kind::Message, QStringLiteral("tARVOLIN"), text}; }
inline Box ErrorBox(const QString& text) { return {Box::Kind::Error, QStringLiteral("tARVOLIN"), text}; }

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() = default;
  explicit WindowTest(const std::vector<ScreenEntry>& screens) : session(screens) {}

  void TearDown() override {
    EXPECT_THAT(session.TakeBoxes(), ::testing::IsEmpty()) << "unexpected message box";
  }

  // Intro "OK", then the menu command.
  void Open(const QString& command) {
    if (!session.form(QStringLiteral("TPROGUT")).isVisible()) session.Click("TFRMKUNCI", "Button2");
    session.Menu(command);
  }

  // Texts as std::string, which failures print readably.
  std::string Text(const QString& form, const QString& field) {
    EditField* f = session.form(form).field(field);
    return f ? f->text().toStdString() : "<no field " + field.toStdString() + '>';
  }

  std::string Focus(const QString& form) {
    QWidget* w = session.form(form).focusWidget();
    return w ? w->objectName().toStdString() : std::string();
  }

  // The visible screens, front to back.
  std::vector<std::string> Visible() const {
    std::vector<std::string> names;
    for (const Form* f : session.shell().VisibleFrontToBack()) names.push_back(f->className().toStdString());
    return names;
  }

  Session session;
};

}  // namespace matematika::testing
