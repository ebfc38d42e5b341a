#pragma once

// A window-test fixture for one calculator screen: the program started with
// only that screen after the intro screen and the main menu, the screen opened
// by its menu command, and small readers for its fields and boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "app/message_service.h"
#include "tools/driver/session.h"

namespace matematika {

template <class Screen>
class OneScreenSession : public ::testing::Test {
 protected:
  OneScreenSession(const QString& className, const QString& menuCommand)
      : screen_(className), session_({{className, [] { return static_cast<Form*>(new Screen); }}}) {
    session_.Click(QStringLiteral("TFRMKUNCI"), QStringLiteral("Button2"));  // intro OK: the main menu
    session_.Menu(menuCommand);
    session_.TakeBoxes();
  }

  // A box the test did not take and check fails it.
  void TearDown() override { EXPECT_EQ(Boxes(), std::vector<std::string>{}) << "unexpected message box"; }

  Form& form() { return session_.form(screen_); }
  EditField& Field(const QString& name) { return *form().field(name); }
  std::string Text(const QString& name) { return Field(name).text().toStdString(); }

  void Set(const QString& name, const QString& text) { session_.Set(screen_, name, text); }
  void Type(const QString& name, const QString& text) { session_.Type(screen_, name, text); }
  void Click(const QString& name) { session_.Click(screen_, name); }

  static std::string Focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
  }

  // The controls that Tab visits from `first` on, `count` of them including `first`.
  std::vector<std::string> TabOrderFrom(const QString& first, size_t count) {
    session_.Focus(screen_, first);
    std::vector<std::string> order{Focused()};
    while (order.size() < count) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order.push_back(Focused());
    }
    return order;
  }

  // Where Enter in each of `fields` takes the focus.
  std::vector<std::string> EnterTargets(const std::vector<QString>& fields) {
    std::vector<std::string> targets;
    for (const QString& name : fields) {
      session_.Key(screen_, name, Qt::Key_Return);
      targets.push_back(Focused());
    }
    return targets;
  }

  std::set<std::string> GroupTitles() {
    std::set<std::string> titles;
    for (const auto* box : form().template findChildren<QGroupBox*>())
      titles.insert(box->title().toStdString());
    return titles;
  }

  std::multiset<std::string> LabelTexts() {
    std::multiset<std::string> texts;
    for (const auto* label : form().template findChildren<QLabel*>())
      texts.insert(label->text().toStdString());
    return texts;
  }

  // The boxes shown since the last call, as (kind, title, text) strings.
  std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const auto& box : session_.TakeBoxes()) {
      boxes.push_back(std::string(box.kind == testing::Box::Kind::Message ? "message" : "error") + " [" +
                      box.title.toStdString() + "] " + box.text.toStdString());
    }
    return boxes;
  }
  static std::string MessageBox(const std::string& text) { return "message [" + Title() + "] " + text; }
  static std::string ErrorBox(const std::string& text) { return "error [" + Title() + "] " + text; }
  static std::string Title() { return kApplicationTitle; }

  QString screen_;
  testing::Session session_;
};

}  // namespace matematika
