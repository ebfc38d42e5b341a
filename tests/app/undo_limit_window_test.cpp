// The edit fields' undo history stays bounded over a long session: many
// edits drop it from time to time, and a long paste leaves none behind.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <ctime>

#include "app/widgets/undo_limit.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

class UndoLimitWindow : public WindowTest {
 protected:
  UndoLimitWindow() { Open("KALKUL"); }
  EditField& Formula() { return *session.form("TFRKALKULATOR").field("EDFUNGSI"); }
};

// Undoing everything after many edits ends at the text of the last drop, not
// at the start: the history did not keep every edit.
TEST_F(UndoLimitWindow, ManyEditsKeepOnlyTheRecentHistory) {
  for (int i = 0; i < 400; ++i) session.Set("TFRKALKULATOR", "EDFUNGSI", QStringLiteral("x+%1").arg(i));
  EXPECT_EQ(Formula().text(), "x+399");
  int undos = 0;
  while (Formula().isUndoAvailable() && undos < 10000) {
    Formula().undo();
    ++undos;
  }
  EXPECT_LE(undos, kUndoStepLimit);
  EXPECT_NE(Formula().text(), "");

  // The same for a multi-line field.
  Open("DATATUNGGAL1");
  auto* data = session.form("TDATATUNGGAL").findChild<QPlainTextEdit*>("EDDATA");
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < 400; ++i) session.Set("TDATATUNGGAL", "EDDATA", QStringLiteral("1 2\n%1").arg(i));
  undos = 0;
  while (data->document()->isUndoAvailable() && undos < 10000) {
    data->undo();
    ++undos;
  }
  EXPECT_NE(data->toPlainText(), "");
}

// However it arrives, a paste past 300 characters is cut and lowered as any
// paste is, puts the cursor after it, and leaves nothing to undo; a short one
// stays undoable.
TEST_F(UndoLimitWindow, ALongPasteReplacesTheTextWithoutUndoSteps) {
  const QString longText = "SIN(X)" + QString("+X").repeated(400);
  const QString cut = longText.toLower().left(kFormulaMaxLength);
  EditField& field = Formula();

  EXPECT_EQ(session.Set("TFRKALKULATOR", "EDFUNGSI", longText), cut);
  EXPECT_FALSE(field.isUndoAvailable());
  EXPECT_EQ(field.cursorPosition(), kFormulaMaxLength);

  session.Set("TFRKALKULATOR", "EDFUNGSI", "");
  QApplication::clipboard()->setText(longText);
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text(), cut);
  EXPECT_FALSE(field.isUndoAvailable());

  // The context menu's paste takes the same way.
  session.Set("TFRKALKULATOR", "EDFUNGSI", "");
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&field, &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* paste = menu->findChild<QAction*>("edit-paste");
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
  EXPECT_EQ(field.text(), cut);
  EXPECT_FALSE(field.isUndoAvailable());

  QApplication::clipboard()->setText("cos(x)");
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text(), "cos(x)");
  EXPECT_TRUE(field.isUndoAvailable());
}

// A paste over a long selection leaves no steps either: the history would keep
// one for every character it removed (the tangent screen's x field holds
// 32,767).
TEST_F(UndoLimitWindow, APasteOverALongSelectionLeavesNoUndoSteps) {
  Open("GARISSINGGUNG1");
  EditField& x = *session.form("TFORMSINGGUNG").field("EDX");
  ASSERT_GT(x.maxLength(), 10000);
  EXPECT_EQ(session.Set("TFORMSINGGUNG", "EDX", QString(10000, u'9')), QString(10000, u'9'));
  EXPECT_EQ(session.Set("TFORMSINGGUNG", "EDX", "2"), "2");
  EXPECT_FALSE(x.isUndoAvailable());
  EXPECT_EQ(x.cursorPosition(), 1);
}

// The processor time the whole program has used so far, in seconds.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Dropping a multi-line field's history writes its text anew; that must not
// count as an edit that arms the next drop, or a field past half the limit
// keeps the program busy for as long as it holds its text.
TEST_F(UndoLimitWindow, AProgramWithLongMultiLineTextsStaysIdle) {
  const std::pair<const char*, const char*> screens[] = {{"DATATUNGGAL1", "TDATATUNGGAL"},
                                                         {"DISTRIBUSIFREKUENSI1", "TDISTRIBUSI"}};
  int fields = 0;
  for (const auto& [command, form] : screens) {
    Open(command);
    for (QPlainTextEdit* area : session.form(form).findChildren<QPlainTextEdit*>()) {
      if (area->isReadOnly()) continue;
      session.Type(form, area->objectName(), QString("12 ").repeated(333) + "4");
      EXPECT_EQ(area->toPlainText().size(), 1000) << form << " " << area->objectName().toStdString();
      ++fields;
    }
  }
  EXPECT_EQ(fields, 3);
  Session::Settle();
  const double start = ProcessorSeconds();
  QTest::qWait(5000);
  EXPECT_LT(ProcessorSeconds() - start, 0.1);
}

}  // namespace
}  // namespace matematika::testing
