/*
 * Checks that the program stays usable for everyone by driving its real Qt windows. It covers
 * stacking above the intro screen, the keys Escape, F10, F1 and Tab, and the placement of the
 * steps window beside its screen. It also checks Indonesian texts in Qt's own dialogs and context
 * menus, screen-reader names and picture descriptions, and fitting every screen into a small work
 * area. ShownTexts gathers every string a dialog shows, and EnglishLeft searches those strings for
 * whole English words. WithModal polls for a modal dialog while the call that opens it blocks,
 * inspects it, then rejects it so the call returns; Command finds a screen's action by its
 * shortcut.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <map>

#include "app/FTARVOLI5.h"
#include "app/export/export_commands.h"
#include "app/widgets/accessible_names.h"
#include "app/widgets/picture.h"
#include "app/widgets/result_table.h"
#include "app/widgets/text_area.h"
#include "plot/chart_description.h"
#include "tests/support/window_test.h"

// Everyone can use the program: its windows stay in reach, Qt's own dialogs
// speak Indonesian, a screen reader can name every control, and every screen
// can be worked on a small screen.
namespace matematika::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// ---- Windows in reach -------------------------------------------------------

class Reach : public WindowTest {};

TEST_F(Reach, EveryWindowStaysAboveTheIntroAfterAClickOnIt) {
  // At start the screens visible from their creation lie behind the intro.
  EXPECT_EQ(Visible().front(), "TFRMKUNCI");
  // Before any click into the intro, even an existing screen is not yet kept above it.
  EXPECT_FALSE(session.shell().KeptAboveIntro(session.form("TLINEAR")));

  // Opening the calculator and both aids gives several windows whose stacking the click into the
  // intro must not disturb.
  OpenScreen("TFRKALKULATOR", "KALKUL");
  session.Steps("TFRKALKULATOR");
  session.Help("TFRKALKULATOR");
  // A click into the intro screen.
  session.Focus("TFRMKUNCI", "Button2");
  // The click leaves the intro at the back of the visible windows instead of raising it, and the
  // calculator stays in front.
  EXPECT_EQ(Visible().back(), "TFRMKUNCI");
  EXPECT_EQ(Visible().front(), "TFRKALKULATOR");
  // Every other visible form, and the help and steps windows checked below, must be marked as kept
  // above the intro. The intro itself is not.
  for (const Form* form : session.shell().VisibleFrontToBack()) {
    if (form->className() != QLatin1String("TFRMKUNCI")) {
      EXPECT_TRUE(session.shell().KeptAboveIntro(*form)) << form->className().toStdString();
    }
  }
  EXPECT_TRUE(session.shell().KeptAboveIntro(session.shell().aids().help()));
  EXPECT_TRUE(session.shell().KeptAboveIntro(session.shell().aids().steps()));
  EXPECT_FALSE(session.shell().KeptAboveIntro(session.form("TFRMKUNCI")));
}

TEST_F(Reach, EscapeClosesTheStepsAndTheHelp) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  // Each round reopens both aids, since the round before hid one, then sends Escape only to the
  // window under test.
  for (QWidget* window :
       std::initializer_list<QWidget*>{&session.shell().aids().steps(), &session.shell().aids().help()}) {
    session.Steps("TFRKALKULATOR");
    session.Help("TFRKALKULATOR");
    window->activateWindow();
    Session::Settle();
    // The key goes to the focused widget inside the window when there is one, as a real key press
    // would; otherwise it goes to the window itself.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    Session::Settle();
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  }
}

// F10 from any window opens the main menu's first menu at its first
// command; F1 in the steps window opens the help of the screen they explain.
TEST_F(Reach, F10OpensTheMainMenusAndF1WorksInTheSteps) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  session.Steps("TFRKALKULATOR");
  auto& menu = static_cast<TPROGUT&>(session.form("TPROGUT"));
  // The same F10 check from a screen and from the steps window: the menu form comes to the front
  // with its first menu, UMUM, open at its first command.
  for (QWidget* window :
       {static_cast<QWidget*>(&form()), static_cast<QWidget*>(&session.shell().aids().steps())}) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->activateWindow();
    Session::Settle();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F10);
    Session::Settle();
    EXPECT_EQ(Visible().front(), "TPROGUT");
    QAction* open = menu.menuutama()->activeAction();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text().toStdString(), "UMUM");
    ASSERT_NE(open->menu(), nullptr);
    EXPECT_TRUE(open->menu()->isVisible());
    ASSERT_NE(open->menu()->activeAction(), nullptr);
    EXPECT_EQ(open->menu()->activeAction()->text().toStdString(), "KALKULATOR");
    // Closing the popup lets the next round start with no menu open.
    open->menu()->hide();
    Session::Settle();
  }

  auto& steps = session.shell().aids().steps();
  session.Steps("TFRKALKULATOR");
  steps.activateWindow();
  Session::Settle();
  // F1 in the steps window, which explain the calculator here, must show the calculator's help
  // page.
  QTest::keyClick(steps.focusWidget() ? steps.focusWidget() : &steps, Qt::Key_F1);
  Session::Settle();
  EXPECT_EQ(session.DumpHelp()["page"].toString().toStdString(), "kalkulator.html");
  EXPECT_TRUE(session.DumpHelp()["visible"].toBool());
}

// On the statistics screens Tab goes through the measures as they are shown:
// each group down, the k fields of the deciles and percentiles in their rows.
TEST_F(Reach, StatisticsTabFollowsTheMeasuresAsShown) {
  struct Screen {
    const char* className;
    const char* command;
    std::vector<std::string> order;  // from the first measure on
  };
  const Screen screens[] = {
      {"TDATATUNGGAL",
       "DATATUNGGAL1",
       {"EDN",         "EDJUMLAH",     "EDRATA",      "EDMEDIAN",  "EDMIN",    "EDMAKS",  "EDJANGKAUAN",
        "EDMODUS",     "EDQ1",         "EDQ2",        "EDQ3",      "EDJAK",    "EDSR",    "EDRAGAM",
        "EDSB",        "EDRAGAMS",     "EDSBS",       "EDSK",      "EDKDESIL", "EDDESIL", "EDKPERSENTIL",
        "EDPERSENTIL", "EDPAGARDALAM", "EDPAGARLUAR", "EDPENCILAN"}},
      {"TDISTRIBUSI",
       "DISTRIBUSIFREKUENSI1",
       {"EDRATA", "EDMEDIAN", "EDQ1", "EDQ2", "EDQ3", "EDJAK", "EDSR", "EDRAGAM", "EDSB", "EDRAGAMS", "EDSBS",
        "EDSK", "EDMODUS", "EDKDESIL", "EDDESIL", "EDKPERSENTIL", "EDPERSENTIL"}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.className);
    OpenScreen(screen.className, screen.command);
    // The walk starts at the first measure and takes as many Tab steps as the list has names, so
    // the whole sequence of stops is compared.
    EXPECT_EQ(TabOrderFrom(QString::fromLatin1(screen.order.front().c_str()), screen.order.size()),
              screen.order);
  }
}

// One placement of the steps window. The screen it explains and the window's wanted size go in;
// the frames of both the window and the screen come out.
struct BesideCase {
  const char* what;
  QRect screen;  // the frame of the screen the steps explain
  QSize window;
  QRect expected;               // the frame's top left and the window's size
  QRect screenExpected;         // the screen's frame then
  int screenNarrowest = 10000;  // the narrowest the screen's frame can be
  bool covered = false;         // the window lies over the screen
};

// A work area of 1280 x 700 (a laptop of 1366 x 768 less its panel), a
// frame of 8 x 30 around each window.
TEST(StepsWindowPlace, BesideItsScreenWhereTheWorkAreaAllows) {
  const QRect work(0, 0, 1280, 700);
  const QSize frame(8, 30);
  // Traced with the 1280-wide area and the 8-pixel frame. Room on the right puts the window at 608
  // = 600 + 8 and shrinks it to 664, so 608 + 664 + 8 = 1280. Room only on the left gives width
  // 684, ending 8 pixels before the screen at 700. With too little room on either side the screen
  // moves to x 0 and the window spans 708 to 1280. A window too tall for the room below rises to y
  // 190, since 190 + 480 + 30 = 700.
  const BesideCase cases[] = {
      {"room on the right", {100, 40, 500, 400}, {720, 480}, {608, 40, 664, 480}, {100, 40, 500, 400}},
      {"room only on the left", {700, 40, 500, 400}, {720, 480}, {0, 40, 684, 480}, {700, 40, 500, 400}},
      {"no room either side: the screen moves to the left edge",
       {300, 40, 700, 400},
       {720, 480},
       {708, 40, 564, 480},
       {0, 40, 700, 400}},
      {"taller than the room below the screen",
       {100, 300, 500, 400},
       {720, 480},
       {608, 190, 664, 480},
       {100, 300, 500, 400}},
      {"taller than the work area", {100, 0, 500, 400}, {720, 900}, {608, 0, 664, 670}, {100, 0, 500, 400}},
      {"a screen nearly as wide as the work area: over it",
       {100, 40, 1150, 400},
       {720, 480},
       {552, 40, 720, 480},
       {100, 40, 1150, 400},
       10000,
       true},
      {"a wide screen that can be narrower: narrowed at the left edge",
       {100, 40, 1150, 400},
       {720, 480},
       {912, 40, 360, 480},
       {0, 40, 904, 400},
       800},
      {"... but never narrower than it can be",
       {100, 40, 1150, 400},
       {720, 480},
       {1008, 40, 264, 480},
       {0, 40, 1000, 400},
       1000},
  };
  for (const BesideCase& c : cases) {
    // The wide-screen cases work as follows. With no room even after a move, the window lies over
    // the screen at full width: 552 + 720 + 8 = 1280. If the screen may narrow to 800, it shrinks
    // to 904 and the window keeps 360 at 912. At a narrowest of 1000 the screen stops at 1000 and
    // the window, at 1008, gets only the remaining 264.
    const BesidePlace placed = PlaceBesideIn(work, c.screen, c.window, frame, 360, 240, c.screenNarrowest);
    EXPECT_EQ(placed.window, c.expected) << c.what;
    EXPECT_EQ(placed.screen, c.screenExpected) << c.what;
    // The returned size plus the frame gives the whole window as it lies on screen. It must fit in
    // the work area and overlap the screen's frame only in the covered case.
    const QRect withFrame(placed.window.topLeft(), placed.window.size() + frame);
    EXPECT_TRUE(work.contains(withFrame)) << c.what;
    EXPECT_EQ(withFrame.intersects(placed.screen), c.covered) << c.what;
  }
}

// ---- Indonesian everywhere ----------------------------------------------------

// Every text a dialog shows: captions, labels, buttons, tooltips, the items
// of its choices, the headings of its lists and its actions.
QStringList ShownTexts(QWidget& root) {
  QStringList texts{root.windowTitle()};
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  // The root joins its children so its own tooltip, title and actions count too. Empty strings go
  // in as well and match no word.
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    texts << w->toolTip() << w->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) texts << edit->placeholderText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    // Section titles come from the model's headerData, so a header view without a model adds
    // nothing.
    if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
      for (int i = 0; i < header->count(); ++i) {
        texts << header->model()->headerData(i, header->orientation()).toString();
      }
    }
    // Actions add their texts and tooltips, as menus and tool buttons show them.
    for (QAction* action : w->actions()) texts << action->text() << action->toolTip();
  }
  return texts;
}

// The English words of `english` that `texts` still show, menu accelerators
// and shortcuts left out.
std::vector<std::string> EnglishLeft(const QStringList& texts, const QStringList& english) {
  std::vector<std::string> left;
  for (QString text : texts) {
    // A tab separates a shortcut from the text, and & marks an accelerator, so an action text of
    // &Save, a tab and Ctrl+S is checked as Save.
    text = text.section(u'\t', 0, 0).remove(u'&');
    for (const QString& word : english) {
      // Word boundaries on both sides and a case-sensitive match: File does not match inside
      // Files, so name and Name each need their own entry in the list.
      const QRegularExpression whole(QStringLiteral("\\b") + QRegularExpression::escape(word) +
                                     QStringLiteral("\\b"));
      // Each hit is reported with the text it was found in, so the failure shows where the English
      // stayed.
      if (text.contains(whole)) left.push_back(word.toStdString() + " in \"" + text.toStdString() + '"');
    }
  }
  return left;
}

// Runs `open`, which shows a modal dialog, hands the dialog to `inspect` once
// it shows, and closes it again.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget&)>& inspect) {
  // seen holds the first modal found. Later ticks then do nothing, including those that come while
  // a nested WithModal runs.
  QWidget* seen = nullptr;
  QTimer poll;
  // open() blocks inside the dialog's own event loop, which still delivers this timer's ticks, so
  // the dialog is found from within that loop.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen) return;
    seen = modal;
    QTest::qWait(200);  // a file dialog fills its lists in the background
    inspect(*modal);
    // Rejecting ends the dialog's event loop, so open() returns.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  // Polling starts before open() because open() does not return until the dialog closes.
  poll.start(20);
  open();
  poll.stop();
  // If open() returned with no modal showing, seen is still null.
  EXPECT_NE(seen, nullptr) << "no dialog showed";
}

// The screen's command with the shortcut `keys` (Ctrl+S: "Simpan gambar…").
QAction& Command(Form& form, const char* keys) {
  // The shortcut text is parsed into a QKeySequence and compared with each action in the form's
  // tree. The first match wins, and a missing one throws DriverError.
  for (QAction* action : form.findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(QString::fromLatin1(keys))) return *action;
  }
  throw DriverError(std::string("no command ") + keys);
}

class Indonesian : public WindowTest {
 protected:
  // Export commands get nullptr instead of the session's dialogs for these tests. TearDown
  // installs the session's dialogs again before the base teardown runs.
  void SetUp() override { InstallExportDialogs(nullptr); }
  void TearDown() override {
    InstallExportDialogs(&session.dialogs());
    WindowTest::TearDown();
  }
};

TEST_F(Indonesian, TheSaveDialogAndItsOverwriteQuestion) {
  OpenScreen("TSATUAN", "SKALASATUSATUAN1");
  // The temporary folder and the empty ada.png inside it are removed when the test ends. The file
  // exists so that accepting its name asks about overwriting.
  QTemporaryDir folder;
  QFile existing(folder.filePath(QStringLiteral("ada.png")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  WithModal([&] { Command(form(), "Ctrl+S").trigger(); },
            [&](QWidget& dialog) {
              // The file-name label must be Indonesian, and no English word from the list may
              // remain anywhere in the dialog.
              EXPECT_THAT(ShownTexts(dialog), Contains(QStringLiteral("&Nama berkas:")));
              EXPECT_EQ(EnglishLeft(ShownTexts(dialog),
                                    {"Look",   "File",     "name",     "Files",  "type",      "Save",
                                     "Cancel", "Back",     "Forward",  "Parent", "Directory", "Create",
                                     "View",   "Detail",   "List",     "Name",   "Size",      "Type",
                                     "Date",   "Modified", "Computer", "Sidebar"}),
                        std::vector<std::string>{});
              // The overwrite question, with its buttons.
              auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              ASSERT_NE(name, nullptr);
              name->setText(existing.fileName());
              // Accepting opens the overwrite question as a second modal. The nested WithModal
              // inspects and rejects it, and the outer one then rejects the save dialog.
              WithModal([&] { QMetaObject::invokeMethod(&dialog, "accept"); },
                        [&](QWidget& question) {
                          EXPECT_THAT(ShownTexts(question),
                                      Contains(QStringLiteral("ada.png sudah ada.\nGanti berkas itu?")));
                          EXPECT_EQ(EnglishLeft(ShownTexts(question),
                                                {"Yes", "No", "already", "exists", "replace"}),
                                    std::vector<std::string>{});
                        });
            });
}

TEST_F(Indonesian, ThePrintPreviewAndThePrintDialog) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  // Ctrl+P on the calculator opens the print preview as a modal dialog.
  WithModal([&] { Command(form(), "Ctrl+P").trigger(); },
            [&](QWidget& preview) {
              EXPECT_EQ(EnglishLeft(ShownTexts(preview),
                                    {"Next", "Previous", "First", "Last", "page", "pages", "Fit", "width",
                                     "Zoom", "Portrait", "Landscape", "Show", "single", "facing", "overview",
                                     "Print", "Page", "setup", "Preview"}),
                        std::vector<std::string>{});
            });
  // The print dialog is shown without a modal loop, so its texts are read as soon as the events
  // settle, and it is hidden by hand.
  QPrinter printer;
  QPrintDialog dialog(&printer);
  dialog.show();
  Session::Settle();
  EXPECT_EQ(EnglishLeft(ShownTexts(dialog),
                        {"Print",  "Printer",     "Name",    "Properties", "Location", "Preview",
                         "Type",   "Output",      "file",    "range",      "all",      "Pages",
                         "from",   "Copies",      "Collate", "Reverse",    "Options",  "Cancel",
                         "Color",  "Grayscale",   "Sided",   "Paper",      "size",     "Width",
                         "Height", "Orientation", "Margins", "Local",      "Write"}),
            std::vector<std::string>{});
  dialog.hide();
}

TEST_F(Indonesian, TheContextMenusOfFieldsAndTexts) {
  OpenScreen("TDATATUNGGAL", "DATATUNGGAL1");
  const QStringList english{"Undo",   "Redo",   "Cut", "Copy", "Paste",
                            "Delete", "Select", "All", "Link", "Location"};
  // One line field and one text area of the statistics screen, then the help window's browser once
  // Help has opened it.
  std::vector<QWidget*> owners{form().findChild<EditField*>(), form().findChild<TextArea*>()};
  session.Help("TDATATUNGGAL");
  owners.push_back(session.shell().aids().help().findChild<QTextBrowser*>());
  for (QWidget* owner : owners) {
    ASSERT_NE(owner, nullptr);
    std::unique_ptr<QMenu> menu;
    // createStandardContextMenu hands over a new menu that the caller must delete, so the
    // unique_ptr takes it from whichever cast fits the owner.
    if (auto* edit = qobject_cast<QLineEdit*>(owner)) menu.reset(edit->createStandardContextMenu());
    if (auto* area = qobject_cast<QPlainTextEdit*>(owner)) menu.reset(area->createStandardContextMenu());
    if (auto* browser = qobject_cast<QTextBrowser*>(owner)) menu.reset(browser->createStandardContextMenu());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    // Shortcut and accelerator are stripped here, as EnglishLeft does, so Pilih Semua can be
    // compared whole.
    for (QAction* action : menu->actions()) texts << action->text().section(u'\t', 0, 0).remove(u'&');
    EXPECT_THAT(texts, Contains(QStringLiteral("Pilih Semua")));
    EXPECT_EQ(EnglishLeft(texts, english), std::vector<std::string>{}) << owner->objectName().toStdString();
  }
}

// ---- Screen readers ------------------------------------------------------------

// Every control the keyboard reaches, on every screen: a name of its own;
// every picture: a description of what it shows.
TEST(ScreenReader, EveryControlHasANameOfItsOwnAndEveryPictureADescription) {
  Session session;
  int pictures = 0;
  // Runs over every screen the shell holds, shown or not.
  for (Form* form : session.shell().screens()) {
    for (const Picture* picture : form->findChildren<Picture*>()) {
      ++pictures;
      const QAccessibleInterface* spoken =
          QAccessible::queryAccessibleInterface(const_cast<Picture*>(picture));
      ASSERT_NE(spoken, nullptr);
      // Each picture must report the Graphic role and a description that is not blank.
      EXPECT_EQ(spoken->role(), QAccessible::Graphic);
      EXPECT_FALSE(spoken->text(QAccessible::Description).trimmed().isEmpty())
          << form->className().toStdString() << ' ' << picture->objectName().toStdString();
    }
    std::map<QString, int> names;
    for (QWidget* control : form->findChildren<QWidget*>()) {
      // Only widgets of this form's own window that Tab can reach count. A child that is a window
      // of its own is skipped.
      if (control->window() != form || !(control->focusPolicy() & Qt::TabFocus)) continue;
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(spoken, nullptr);
      const QString name = spoken->text(QAccessible::Name);
      EXPECT_FALSE(name.trimmed().isEmpty())
          << form->className().toStdString() << ' ' << control->objectName().toStdString();
      // Names are counted per screen and each may be used once, so two controls read out as the
      // same label are reported.
      ++names[name];
    }
    for (const auto& [name, count] : names) {
      EXPECT_EQ(count, 1) << form->className().toStdString() << ": \"" << name.toStdString() << '"';
    }
  }
  EXPECT_GE(pictures, 10);  // two graphs, six conics, two statistics screens
}

TEST(ScreenReader, NamesAreTheLabelsAsThePupilReadsThem) {
  Session session;
  const struct {
    const char* form;
    const char* control;
    const char* name;
  } cases[] = {
      {"TFRKALKULATOR", "EDX", "Nilai x"},
      {"TFRKALKULATOR", "EDFUNGSI", "F(x)"},
      {"TFRKALKULATOR", "edhasil1", "Nilai F(x)"},
      {"TFORMLIMIT", "EDX", "x menuju"},
      {"TKMATRIK", "A23", "Matrik 1 baris 2 kolom 3"},
      {"TKMATRIK", "EDM", "Ordo matrik 1 baris"},
      {"TELIPS", "EDF1X", "Focus1 X"},
      {"TDATATUNGGAL", "EDRATA", "Rata-rata"},
      {"TSATUAN", "GAMBAR", "Gambar"},
      // The fields of a conic's equation: the letter the help gives them, and where it stands.
      {"TELIPS", "EDP", "p dalam (X - p)²"},
      {"TELIPS", "EDB", "b dalam (Y - q)² / b²"},
      {"Thyper2", "EDA", "a dalam (Y - q)² / a²"},
      {"TPARA1", "EDP", "p dalam 4p"},
      {"TPARA2", "EDB", "b dalam (Y - b)"},
      {"TBOLA", "EDP", "r dalam r²"},
      // Coefficients by their letter and place, the tangent's results by what they are.
      {"TFORMAKAR", "EDa", "a, koefisien x² pada ax² + bx + c"},
      {"TFORMAKAR", "EDb", "b, koefisien x pada ax² + bx + c"},
      {"TFORMAKAR", "EDc", "c, suku tetap pada ax² + bx + c"},
      {"TLINEAR", "ED1B2", "persamaan 2, koefisien y"},
      {"TLINEAR", "ED1C1", "persamaan 1, ruas kanan"},
      {"TLINEAR", "ED2C3", "persamaan 3, koefisien z (tiga variabel)"},
      {"TFORMSINGGUNG", "EDA", "gradien m pada garis singgung y = mx + c"},
      {"TFORMSINGGUNG", "EDB", "konstanta c pada garis singgung y = mx + c"},
  };
  for (const auto& c : cases) {
    QWidget& control = session.control(c.form, c.control);
    // The name is read through Qt's accessibility interface, the text a screen reader receives.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name).toStdString(), c.name)
        << c.form << ' ' << c.control;
  }
  // A field that is only read says so.
  int readOnly = 0;
  // Every read-only field of the statistics screen must carry the shared read-only description.
  // The count makes sure at least one field was checked.
  for (const EditField* field : session.form("TDATATUNGGAL").findChildren<EditField*>()) {
    if (!field->isReadOnly()) continue;
    ++readOnly;
    EXPECT_EQ(field->accessibleDescription(), kReadOnlyDescription) << field->objectName().toStdString();
  }
  EXPECT_GT(readOnly, 0);
  // The texts of the aids carry their windows' names.
  EXPECT_EQ(session.shell().aids().steps().findChild<QPlainTextEdit*>()->accessibleName(),
            "LANGKAH PERHITUNGAN");
  EXPECT_EQ(session.shell().aids().help().findChild<QTextBrowser*>()->accessibleName(), "PETUNJUK");
}

TEST(ScreenReader, APictureDescribesWhatItShows) {
  Session session;
  session.Click("TFRMKUNCI", "Button2");
  session.Menu("SKALASATUSATUAN1");
  // Before any graph, the picture describes only its axes.
  const QString axes = session.control("TSATUAN", "GAMBAR").accessibleDescription();
  EXPECT_TRUE(axes.startsWith(QStringLiteral("Sumbu X dan Y; skala satu satuan"))) << axes.toStdString();
  session.Set("TSATUAN", "EDFUNGSI", "x*x");
  session.Click("TSATUAN", "JALANKAN");
  session.TakeBoxes();
  // After x*x is drawn, the description names the function and the x range.
  EXPECT_TRUE(session.control("TSATUAN", "GAMBAR")
                  .accessibleDescription()
                  .startsWith(QStringLiteral("Grafik F(x) = x*x; skala satu satuan: x dari -10 sampai 10")));
}

TEST(ScreenReader, AConicPictureSaysEveryCurveDrawnAndTheEquationFieldsTheirEquation) {
  Session session;
  session.Click("TFRMKUNCI", "Button2");
  session.Menu("ELIPS1");
  EXPECT_EQ(session.control("TELIPS", "EDQ").accessibleDescription(),
            "Persamaan (X - p)² / a²  +  (Y - q)² / b²  =  1");
  // An ellipse centred at 0 with a = 4 and b = 2 is drawn first.
  for (const auto& [field, text] : {std::pair{"EDP", "0"}, {"EDQ", "0"}, {"EDA", "4"}, {"EDB", "2"}})
    session.Set("TELIPS", field, text);
  session.Click("TELIPS", "OK");
  session.Set("TELIPS", "EDA", "2");  // a circle: nothing is drawn
  session.Click("TELIPS", "OK");
  session.TakeBoxes();
  // The description still names only the ellipse drawn before, since the circle added no curve.
  EXPECT_EQ(
      session.control("TELIPS", "GAMBAR").accessibleDescription().toStdString(),
      "Menggambar elips: X² / 4² + Y² / 2² = 1; skala satu satuan: x dari -10 sampai 10, y dari -10 sampai "
      "10");
  // Button2 brings the description back to the bare axes.
  session.Click("TELIPS", "Button2");
  EXPECT_TRUE(session.control("TELIPS", "GAMBAR").accessibleDescription().startsWith("Sumbu X dan Y;"));
}

// The statistics pictures say which chart they are, of how many data, its
// values or classes, and its scale; a refused input leaves them empty.
TEST(ScreenReader, AStatisticsPictureDescribesItsChartDataAndScale) {
  Session session;
  session.Click("TFRMKUNCI", "Button2");
  // Numbers with decimals go through Shown, so the expected text uses the same number format as
  // the screen.
  const auto shown = [](const char* pointText) { return QString::fromStdString(Shown(pointText)); };
  // For the data 12 15 15 23 38: Q1 13.5 and Q3 30.5 give a range of 17 between them. The inner
  // fences are 13.5 - 25.5 = -12 and 30.5 + 25.5 = 56, the outer ones 13.5 - 51 = -37.5 and 30.5 +
  // 51 = 81.5. The histogram's four classes of width 7 run from 11.5 to 39.5.
  const struct {
    const char* form;
    const char* menu;
    const char* button;
    QString description;
  } cases[] = {
      {"TDATATUNGGAL", "DATATUNGGAL1", "BTBATANG",
       "Diagram batang frekuensi 5 data, 4 nilai. 12 frekuensi 1; 15 frekuensi 2; 23 frekuensi 1; 38 "
       "frekuensi 1. "
       "Sumbu NILAI 12 sampai 38. Sumbu FREKUENSI 0 sampai 2."},
      {"TDATATUNGGAL", "DATATUNGGAL1", "BTKOTAK",
       "Diagram kotak garis. MIN 12; Q1 " + shown("13.5") + "; Q2 15; Q3 " + shown("30.5") +
           "; MAKS 38. Pagar dalam " + shown("-12.0000") + "; pagar luar " + shown("56.0000") +
           "; batas pencilan ekstrem " + shown("-37.5000") + " dan " + shown("81.5000") +
           ". Tidak ada pencilan. Garis bilangan " + shown("-12.0000") + " sampai " + shown("56.0000") + "."},
      {"TDATATUNGGAL", "DATATUNGGAL1", "BTBATANGDAUN",
       "Diagram batang-daun, 4 baris. Kunci: 1 | 2 berarti 12; 1 | 2 5 5; 2 | 3; 3 | 8."},
      {"TDATATUNGGAL", "DATATUNGGAL1", "BTLINGKARAN",
       "Diagram lingkaran 5 data, 4 bagian. 12 " + shown("20.00") + "%; 15 " + shown("40.00") + "%; 23 " +
           shown("20.00") + "%; 38 " + shown("20.00") + "%."},
      {"TDISTRIBUSI", "DISTRIBUSIFREKUENSI1", "BTHISTOGRAM",
       "Histogram dan poligon frekuensi 5 data dalam 4 kelas, panjang kelas 7. " + shown("11.5") + " - " +
           shown("18.5") + " frekuensi 3; " + shown("18.5") + " - " + shown("25.5") + " frekuensi 1; " +
           shown("25.5") + " - " + shown("32.5") + " frekuensi 0; " + shown("32.5") + " - " + shown("39.5") +
           " frekuensi 1. Sumbu TEPI KELAS " + shown("11.5") + " sampai " + shown("39.5") +
           ". Sumbu FREKUENSI 0 sampai 3."},
      {"TDISTRIBUSI", "DISTRIBUSIFREKUENSI1", "BTOGIVE",
       "Ogive kurang dari dan ogive lebih dari 5 data dalam 4 kelas, panjang kelas 7. Kurang dari " +
           shown("18.5") + " sebanyak 3; " + shown("25.5") + " sebanyak 4; " + shown("32.5") +
           " sebanyak 4; " + shown("39.5") + " sebanyak 5. Lebih dari " + shown("11.5") + " sebanyak 5; " +
           shown("18.5") + " sebanyak 2; " + shown("25.5") + " sebanyak 1; " + shown("32.5") +
           " sebanyak 1. Sumbu TEPI KELAS " + shown("11.5") + " sampai " + shown("39.5") +
           ". Sumbu FREKUENSI KUMULATIF 0 sampai 5."},
      {"TDISTRIBUSI", "DISTRIBUSIFREKUENSI1", "BTLINGKARAN",
       "Diagram lingkaran 5 data, 4 bagian. 12-18 " + shown("60.00") + "%; 19-25 " + shown("20.00") +
           "%; 26-32 " + shown("0.00") + "%; 33-39 " + shown("20.00") + "%."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.form) + ' ' + c.button);
    session.Menu(c.menu);
    const QWidget& picture = session.control(c.form, "GAMBAR");
    // Each case goes from the empty-chart description, to a drawn chart, to a refused input such
    // as 12 x, which must empty the description again.
    EXPECT_EQ(picture.accessibleDescription().toStdString(), plot::kEmptyChartDescription);
    session.Set(c.form, "EDDATA", "12 15 15 23 38");
    session.Click(c.form, c.button);
    session.TakeBoxes();
    EXPECT_EQ(picture.accessibleDescription().toStdString(), c.description.toStdString());
    session.Set(c.form, "EDDATA", "12 x");
    session.Click(c.form, c.button);
    session.TakeBoxes();
    EXPECT_EQ(picture.accessibleDescription().toStdString(), plot::kEmptyChartDescription);
    // Closing the screen lets the next case open it again from its menu.
    session.Close(c.form);
  }
}

// Tab, Shift+Tab and Ctrl+Tab leave a table; the arrow keys move inside it.
TEST(ScreenReader, TabLeavesEveryTable) {
  Session session;
  session.Click("TFRMKUNCI", "Button2");
  session.Menu("DISTRIBUSIFREKUENSI1");
  auto* table = session.form("TDISTRIBUSI").findChild<ResultTable*>();
  ASSERT_NE(table, nullptr);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Tab, Qt::NoModifier},
              {Qt::Key_Backtab, Qt::ShiftModifier},
              {Qt::Key_Tab, Qt::ControlModifier},
              {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
  for (const auto& k : keys) {
    // The focus goes back to the table before each key, since the key before moved it away.
    session.Focus("TDISTRIBUSI", table->objectName());
    QTest::keyClick(table, k.key, k.modifiers);
    Session::Settle();
    // Only that the focus left the table is checked, not where it went.
    EXPECT_NE(QApplication::focusWidget(), table) << k.key << ' ' << k.modifiers;
  }
}

// ---- Small screens -------------------------------------------------------------

// On a work area of 1280 x 700 (less a window frame), every screen fits and
// every control of it comes into view when it takes the focus.
TEST(SmallScreen, EveryControlOfEveryScreenCanBeReached) {
  Session session;
  // The 1280 x 700 work area, less 16 by 40 pixels for a window frame.
  const QSize room(1280 - 16, 700 - 40);
  for (Form* form : session.shell().screens()) {
    if (form->className() == QLatin1String("TFRMKUNCI")) continue;
    // Screens already visible are checked at their present size. Hidden ones are fitted to the
    // room first and then shown.
    if (!form->isVisible()) {
      form->FitWithin(room);
      form->show();
      Session::Settle();
    }
    const std::string name = form->className().toStdString();
    EXPECT_LE(form->width(), room.width()) << name;
    EXPECT_LE(form->height(), room.height()) << name;
    for (QWidget* control : form->findChildren<QWidget*>()) {
      // Controls of other windows, controls Tab cannot reach, and hidden controls are skipped.
      if (control->window() != form || !(control->focusPolicy() & Qt::TabFocus) || control->isHidden())
        continue;
      form->activateWindow();
      // The focus comes with TabFocusReason, as a Tab press gives it, so the screen can scroll the
      // control into view.
      control->setFocus(Qt::TabFocusReason);
      Session::Settle();
      // The control's rectangle in the form's coordinates, after any scrolling the focus caused.
      const QRect place(control->mapTo(form, QPoint(0, 0)), control->size());
      // Its top left corner at least, the whole of it where it is no larger than the window.
      EXPECT_TRUE(form->rect().contains(place.topLeft()))
          << name << ' ' << control->objectName().toStdString();
      if (place.width() <= form->width() && place.height() <= form->height()) {
        EXPECT_TRUE(form->rect().contains(place)) << name << ' ' << control->objectName().toStdString();
      }
    }
  }
}

// On a large screen the screens keep their size: nothing scrolls.
TEST(SmallScreen, ALargeScreenKeepsEveryScreenAsItIs) {
  Session session;
  for (Form* form : session.shell().screens()) {
    // The size is taken before the check, and visible screens are left as they are.
    const QSize before = form->size();
    if (form->isVisible()) continue;
    // Given 4000 x 3000 of room, FitWithin reports no change, the size stays, and no scroll area
    // is made.
    EXPECT_FALSE(form->FitWithin(QSize(4000, 3000))) << form->className().toStdString();
    EXPECT_EQ(form->size(), before) << form->className().toStdString();
    EXPECT_EQ(form->scrollArea(), nullptr);
  }
}

}  // namespace
}  // namespace matematika::testing
