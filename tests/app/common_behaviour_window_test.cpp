// The behaviour every screen shares: edit fields, Enter chains, leave
// handlers, the fault guard, message boxes and the picture, on a probe screen
// driven through the driver's machinery.
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/base/fault_guard.h"
#include "app/widgets/picture.h"
#include "engine/real.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

using ::testing::ElementsAre;

// The probe has one field or button for each shared behaviour. EDA lowers its text, is cut at ten
// characters and counts how often it is left. EDB's leave handler writes to EDC and then faults.
// EDC is read-only, EDF is a formula field and EDM has an Enter action. Three buttons fault or
// show a message.
class Probe : public Form {
 public:
  Probe() : Form("TPROBE", "PROBE", "PROBE") {
    EDA = MakeEdit("EDA");
    EDA->setForceLowerCase(true);
    EDA->setMaxLength(10);
    EDA->setLeaveHandler([this] { ++leavesOfA; });
    EDB = MakeEdit("EDB");
    EDB->setLeaveHandler([this] {
      // The write comes before the fault so the test can see that it is kept.
      EDC->setText("written");
      ThrowFault(FaultKind::DivisionByZero);
    });
    EDC = MakeEdit("EDC");
    EDC->setReadOnly(true);
    EDF = MakeEdit("EDF");
    SetUpFormulaField(EDF);
    EDM = MakeEdit("EDM");
    EDM->setEnterAction([this] { ++enterActions; });
    MakeButton("BTOK", "OK", [this] {
      EDC->setText("first");
      // The text has no closing period; the box adds one, while "Already a sentence." is not given
      // a second one.
      throw GeneralError("'q' is not a valid integer value");
    });
    MakeButton("BTDOT", "DOT", [] { throw GeneralError("Already a sentence."); });
    MakeButton("BTPESAN", "PESAN", [] { ShowMessage("BARIS SATU\rBARIS DUA"); });
    // A picture 7 pixels wide and 5 high, as the dump later reports.
    picture = new Picture(7, 5, this);
    // Only EDA has a chain entry, so Enter in EDF has nowhere to go.
    SetEnterChain({{EDA, EDF}});
  }

  EditField *EDA, *EDB, *EDC, *EDF, *EDM;
  Picture* picture;
  int leavesOfA = 0;
  int enterActions = 0;
};

class CommonBehaviourWindow : public WindowTest {
 protected:
  CommonBehaviourWindow() : WindowTest({{"TPROBE", [] { return new Probe; }, true, QString()}}) {}
  // The cast holds because the only registered screen builds a Probe.
  Probe& probe() { return static_cast<Probe&>(session.form("TPROBE")); }
};

TEST_F(CommonBehaviourWindow, TypingAndPastingAreLoweredAndCutAtTheMaximumLength) {
  session.Type("TPROBE", "EDA", "SIN(X) + COS");
  EXPECT_EQ(Text("TPROBE", "EDA"), "sin(x) + c");
  session.Set("TPROBE", "EDA", "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Text("TPROBE", "EDA"), "abcdefghij");
  session.Type("TPROBE", "EDM", "AbC");
  EXPECT_EQ(Text("TPROBE", "EDM"), "AbC");  // a field without forcing

  // A read-only field refuses both typed and set text.
  session.Type("TPROBE", "EDC", "x");
  session.Set("TPROBE", "EDC", "y");
  EXPECT_EQ(Text("TPROBE", "EDC"), "");  // read-only
}

TEST_F(CommonBehaviourWindow, EnterFollowsTheChainAndLeavesTheField) {
  session.Type("TPROBE", "EDA", "abc");
  session.Key("TPROBE", "EDA", Qt::Key_Return);
  EXPECT_EQ(Focus("TPROBE"), "EDF");
  EXPECT_EQ(probe().leavesOfA, 1);

  session.Key("TPROBE", "EDF", Qt::Key_Return);  // no Enter handler: the focus stays
  EXPECT_EQ(Focus("TPROBE"), "EDF");

  // Key_Enter, the keypad key, runs EDM's own action and leaves the focus on EDM.
  session.Key("TPROBE", "EDM", Qt::Key_Enter);
  EXPECT_EQ(probe().enterActions, 1);
  EXPECT_EQ(Focus("TPROBE"), "EDM");
}

TEST_F(CommonBehaviourWindow, AFaultInALeaveHandlerShowsTheErrorBoxAndKeepsWhatItWrote) {
  session.Focus("TPROBE", "EDB");
  // Leaving EDB runs its handler. The fault becomes an error box, yet EDC keeps "written" and the
  // focus still reaches EDA.
  session.Focus("TPROBE", "EDA");
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(ErrorBox("Floating point division by zero.")));
  EXPECT_EQ(Text("TPROBE", "EDC"), "written");
  EXPECT_EQ(Focus("TPROBE"), "EDA");
}

TEST_F(CommonBehaviourWindow, SwitchingToAnotherWindowDoesNotLeaveTheField) {
  session.Focus("TPROBE", "EDA");
  // A click on another window does not count as leaving EDA, and neither does typing into it
  // again.
  session.Click("TFRMKUNCI", "Button2");
  session.Type("TPROBE", "EDA", "z");
  EXPECT_EQ(probe().leavesOfA, 0);
  EXPECT_EQ(Text("TPROBE", "EDA"), "z");
}

TEST_F(CommonBehaviourWindow, LeavingAFormulaFieldDropsItsBlanks) {
  session.Type("TPROBE", "EDF", "1 + x");
  // Tab both drops the blanks and moves to EDM, the next field in creation order.
  session.Key("TPROBE", "EDF", Qt::Key_Tab);
  EXPECT_EQ(Text("TPROBE", "EDF"), "1+x");
  EXPECT_EQ(Focus("TPROBE"), "EDM");

  session.Set("TPROBE", "EDF", "");
  session.Focus("TPROBE", "EDA");
  // An empty formula stays empty on leave.
  EXPECT_EQ(Text("TPROBE", "EDF"), "");
}

TEST_F(CommonBehaviourWindow, AButtonsFaultEndsItWithTheGeneralErrorBoxKeepingEarlierWrites) {
  session.Click("TPROBE", "BTOK");
  EXPECT_EQ(Text("TPROBE", "EDC"), "first");
  session.Click("TPROBE", "BTDOT");
  EXPECT_THAT(session.TakeBoxes(),
              ElementsAre(ErrorBox("'q' is not a valid integer value."), ErrorBox("Already a sentence.")));
}

TEST_F(CommonBehaviourWindow, MessagesKeepTheirCarriageReturns) {
  session.Click("TPROBE", "BTPESAN");
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(MessageBox("BARIS SATU\rBARIS DUA")));
}

TEST_F(CommonBehaviourWindow, TheDumpReportsBackgroundsAndReadOnlyFields) {
  probe().EDA->setBackground(QColor(0, 0, 0));
  probe().EDB->setBackground(QColor(255, 255, 255));
  const QJsonObject fields = session.DumpForm("TPROBE")["fields"].toObject();
  // Colours come back as lower-case #rrggbb, and EDA's entry has exactly these three keys.
  EXPECT_EQ(fields["EDA"].toObject(), (QJsonObject{{"text", ""}, {"color", "#000000"}, {"readOnly", false}}));
  EXPECT_EQ(fields["EDB"]["color"].toString(), "#ffffff");
  EXPECT_TRUE(fields["EDC"]["readOnly"].toBool());
}

TEST_F(CommonBehaviourWindow, PictureStartsWhiteIgnoresOutsideWritesAndListsBlackByColumn) {
  Picture& p = *probe().picture;
  EXPECT_THAT(p.BlackPixels(), ::testing::IsEmpty());
  // Every write outside 0..6 by 0..4 is ignored, including a column of 2^40, which does not fit an
  // int.
  for (const auto& [column, row] : std::vector<std::pair<long long, long long>>{
           {4, 1}, {2, 3}, {2, 0}, {-1, 0}, {7, 0}, {0, 5}, {0, -1}, {1LL << 40, 2}}) {
    p.SetPixel(column, row, plot::Colour::Black);
  }
  // Writing white clears the black at (4, 1).
  p.SetPixel(4, 1, plot::Colour::White);
  p.SetPixel(6, 4, plot::Colour::Black);
  using Pixels = std::vector<std::pair<int, int>>;
  // The black pixels are listed by column, then by row.
  EXPECT_EQ(p.BlackPixels(), (Pixels{{2, 0}, {2, 3}, {6, 4}}));
  EXPECT_EQ(p.image().pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(
      session.DumpForm("TPROBE")["picture"].toObject(),
      (QJsonObject{
          {"w", 7}, {"h", 5}, {"black", QJsonArray{QJsonArray{2, 0}, QJsonArray{2, 3}, QJsonArray{6, 4}}}}));
}

TEST(BusyCursor, ShowsTheWaitCursorWhileItLives) {
  HeadlessApplication();
  {
    BusyCursor busy;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  // The override cursor is gone once the BusyCursor is destroyed.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The program's own boxes, without the recorder: what the user sees.
struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
};

SeenBox ShowAndClose(const std::function<void()>& show) {
  HeadlessApplication();
  SeenBox seen{};
  // The zero timer fires inside the modal box's own event loop, which show() runs. There it
  // records the box and closes it. If no modal box is open, the default SeenBox is returned.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    box->accept();
  });
  show();
  return seen;
}

TEST(ModalBoxes, MessageAndGeneralErrorBoxLookAsTheUserSeesThem) {
  const SeenBox message = ShowAndClose([] { ShowMessage("SATU !!!\rDUA"); });
  EXPECT_EQ(message.title, "tARVOLIN");
  // The real box shows each \r as a line break.
  EXPECT_EQ(message.text, "SATU !!!\nDUA");
  EXPECT_EQ(message.icon, QMessageBox::NoIcon);
  EXPECT_EQ(message.buttons, QMessageBox::Ok);

  // RunGuarded catches the fault and shows it as a critical box with the application title.
  const SeenBox error = ShowAndClose([] { RunGuarded([] { ThrowFault(FaultKind::Overflow); }); });
  EXPECT_EQ(error.title, "tARVOLIN");
  EXPECT_EQ(error.text, "Floating point overflow.");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.buttons, QMessageBox::Ok);
}

}  // namespace
}  // namespace matematika::testing
