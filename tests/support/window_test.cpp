/*
 * Helpers of the WindowTest fixture, each going through its Session to set, type, click and read
 * controls as a user would. Message boxes pile up in the session until Boxes or Press takes them,
 * and TearDown fails any test that left one untaken. Helpers without a form name use screen_,
 * which only OpenScreen sets, so OpenScreen has to come first. The readers return std::string, and
 * give a placeholder text for a missing control, so that failures print readably.
 */
#include "tests/support/window_test.h"

#include <QApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/base/text_bridge.h"
#include "app/widgets/picture.h"

namespace matematika::testing {

// The expected box carries the application title as its caption, so tests compare caption, text
// and kind at once.
Box MessageBox(const QString& text) {
  return {Box::Kind::Message, QString::fromLatin1(kApplicationTitle), text};
}

Box ErrorBox(const QString& text) { return {Box::Kind::Error, QString::fromLatin1(kApplicationTitle), text}; }

// Only '.' characters are replaced: with a decimal comma "0.33" becomes "0,33", and any other
// character in the text stays as it is.
std::string Shown(const std::string& pointText) {
  return QString::fromStdString(pointText)
      .replace(u'.', FromEngineText(UserSeparators().decimal))
      .toStdString();
}

// Any box a test did not take through Press or Boxes fails that test here.
void WindowTest::TearDown() { EXPECT_THAT(Boxes(), ::testing::IsEmpty()) << "unexpected message box"; }

// Button2 of TFRMKUNCI is clicked only while TPROGUT is hidden, so calling this again does
// nothing.
void WindowTest::ShowMainMenu() {
  if (!session.form(QStringLiteral("TPROGUT")).isVisible()) {
    session.Click(QStringLiteral("TFRMKUNCI"), QStringLiteral("Button2"));
  }
}

void WindowTest::Open(const QString& command) {
  ShowMainMenu();
  session.Menu(command);
}

// The class name is recorded without checking that the command really opened that screen.
void WindowTest::OpenScreen(const QString& className, const QString& command) {
  Open(command);
  screen_ = className;
}

// A missing field yields "<no field NAME>" rather than an exception, unlike Field.
std::string WindowTest::Text(const QString& form, const QString& field) {
  EditField* f = session.form(form).field(field);
  return f ? f->text().toStdString() : "<no field " + field.toStdString() + '>';
}

// Empty when the form has no focus widget.
std::string WindowTest::Focus(const QString& form) {
  QWidget* w = session.form(form).focusWidget();
  return w ? w->objectName().toStdString() : std::string();
}

std::vector<std::string> WindowTest::Visible() const {
  std::vector<std::string> names;
  for (const Form* f : session.shell().VisibleFrontToBack()) names.push_back(f->className().toStdString());
  return names;
}

std::string WindowTest::ButtonCaption(const QString& form, const QString& button) {
  const QPushButton* b = session.form(form).button(button);
  return b ? b->text().toStdString() : "<no button " + button.toStdString() + '>';
}

void WindowTest::SetFields(const QString& form, std::initializer_list<std::pair<QString, QString>> texts) {
  for (const auto& [name, text] : texts) session.Set(form, name, text);
}

// The returned boxes include any earlier ones not yet taken.
std::vector<Box> WindowTest::Press(const QString& form, const QString& button) {
  session.Click(form, button);
  return Boxes();
}

// The GAMBAR control is assumed to be a Picture; its pixels are copied into a set, to compare with
// the pixels.h pictures.
Pixels WindowTest::Black(const QString& form) {
  const auto& picture = static_cast<const Picture&>(session.control(form, QStringLiteral("GAMBAR")));
  const auto black = picture.BlackPixels();
  return {black.begin(), black.end()};
}

// A missing field throws DriverError, since a reference cannot stand for nothing.
EditField& WindowTest::Field(const QString& name) {
  EditField* field = form().field(name);
  if (!field) throw DriverError("unknown field " + name.toStdString());
  return *field;
}

std::string WindowTest::Focused() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
}

// Focuses `first`, then presses Tab until `count` names are collected; a count of 0 or 1 still
// returns `first` alone.
std::vector<std::string> WindowTest::TabOrderFrom(const QString& first, size_t count) {
  session.Focus(screen_, first);
  std::vector<std::string> order{Focused()};
  while (order.size() < count) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(Focused());
  }
  return order;
}

// Each Return is sent to its field directly, so one target does not depend on where the previous
// one went.
std::vector<std::string> WindowTest::EnterTargets(const std::vector<QString>& fields) {
  std::vector<std::string> targets;
  for (const QString& name : fields) {
    session.Key(screen_, name, Qt::Key_Return);
    targets.push_back(Focused());
  }
  return targets;
}

// Repeated group titles collapse into one, while LabelTexts counts repeated texts.
std::set<std::string> WindowTest::GroupTitles() {
  std::set<std::string> titles;
  for (const auto* box : form().findChildren<QGroupBox*>()) titles.insert(box->title().toStdString());
  return titles;
}

std::multiset<std::string> WindowTest::LabelTexts() {
  std::multiset<std::string> texts;
  for (const auto* label : form().findChildren<QLabel*>()) texts.insert(label->text().toStdString());
  return texts;
}

}  // namespace matematika::testing
