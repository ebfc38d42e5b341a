// How the screens look to a pupil, on the whole program: wide values show
// their beginning, labels keep clear of fields, titles share one style,
// buttons have room, screens open clear of the main menu's menu bar, set
// background colours come with their text colours, and a picture of a form
// never shown is the picture of the form shown.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <map>
#include <optional>

#include "app/aids/help_window.h"
#include "app/widgets/edit_field.h"
#include "tests/support/window_test.h"

namespace matematika::testing {
namespace {

using ::testing::IsEmpty;

// Every screen after the intro screen and the main menu, and its command.
std::vector<std::pair<QString, QString>> ScreensAndCommands() {
  std::vector<std::pair<QString, QString>> screens;
  for (const ScreenEntry& entry : CalculatorScreens()) screens.emplace_back(entry.className, entry.command);
  return screens;
}

class LookWindow : public WindowTest {
 protected:
  LookWindow() { ShowMainMenu(); }

  // Every edit field of every screen, by screen.
  std::vector<std::pair<QString, EditField*>> AllFields() {
    std::vector<std::pair<QString, EditField*>> fields;
    for (const auto& [form, command] : ScreensAndCommands()) {
      for (EditField* field : session.form(form).findChildren<EditField*>()) fields.emplace_back(form, field);
    }
    return fields;
  }
};

// Whether the field shows the beginning of its text: where the first three
// characters go, it looks as it does holding only those three.
bool ShowsBeginning(EditField& field) {
  const QString whole = field.text();
  const QImage shown = field.grab().toImage();
  field.setText(whole.left(3));
  field.setCursorPosition(0);
  const QImage beginning = field.grab().toImage();
  field.setEngineText(whole.toStdString());
  const QRect firstThree(0, 0,
                         field.textArea().left() + field.fontMetrics().horizontalAdvance(whole.left(3)) - 1,
                         field.height());
  return shown.copy(firstThree) == beginning.copy(firstThree);
}

TEST_F(LookWindow, WideNegativeResultsShowTheirSignAndTheWholeTextInTheTooltip) {
  Open("HYPERBOLA1");
  SetFields("THYPER1", {{"EDA", "1"}, {"EDB", "1"}, {"EDP", "-1851.75"}, {"EDQ", "-98765.25"}});
  EXPECT_THAT(Press("THYPER1", "OK"), IsEmpty());
  Open("PEKALIANMATRIK1");
  for (const char* order : {"EDM", "edn", "edo"}) session.Type("TKMATRIK", order, "1\r");
  session.Set("TKMATRIK", "A11", "-1234550");
  session.Set("TKMATRIK", "B11", "1");
  EXPECT_THAT(Press("TKMATRIK", "BTOK"), IsEmpty());

  const struct {
    const char *form, *field, *text;
  } results[] = {
      {"THYPER1", "EDF1Y", "-98765.25"},
      {"THYPER1", "EDCAS2", "-100617.00"},
      {"TKMATRIK", "C11", "-1234550.00"},
  };
  for (const auto& r : results) {
    EditField& field = *session.form(r.form).field(r.field);
    EXPECT_EQ(field.text().toStdString(), Shown(r.text)) << r.field;
    EXPECT_FALSE(field.textFits()) << r.field << ": the case needs a value wider than its field";
    EXPECT_TRUE(ShowsBeginning(field)) << r.field;
    EXPECT_EQ(field.toolTip().toStdString(), Shown(r.text)) << r.field;
  }
}

// Whatever a screen writes into any of its fields, however wide, shows from
// its first character, and the tooltip holds it whole; a text that fits has
// no tooltip.
TEST_F(LookWindow, EveryFieldShowsTheBeginningOfAWrittenText) {
  const std::string wide = "-123456789012345678901234567890.00";
  for (const auto& [form, command] : ScreensAndCommands()) Open(command);
  for (const auto& [form, field] : AllFields()) {
    const std::string name = form.toStdString() + ' ' + field->objectName().toStdString();
    field->setEngineText(wide);  // cut at the field's maximum length, where it has one
    EXPECT_TRUE(ShowsBeginning(*field)) << name;
    EXPECT_EQ(field->toolTip(), field->textFits() ? QString() : field->text()) << name;
    field->setEngineText("1");
    EXPECT_EQ(field->toolTip(), QString()) << name;
  }
}

// Between each field of a conic screen's equation and the labels on either
// side, a few columns free of any ink.
TEST_F(LookWindow, EquationLabelsKeepClearOfTheirFields) {
  constexpr int kClearColumns = 3;
  for (const char* command : {"ELIPS1", "HYPERBOLA1", "HYPERBOLA21", "PARABOLA11", "PARABOLA21", "BOLA1"}) {
    Open(command);
    Form& form = *session.shell().VisibleFrontToBack().front();
    const QImage picture = session.Snapshot(form.className());
    const int equationFoot = form.findChild<QGroupBox*>("GroupBox1")->y();
    for (const EditField* field : form.findChildren<EditField*>(Qt::FindDirectChildrenOnly)) {
      if (field->y() >= equationFoot) continue;
      for (int d = 1; d <= kClearColumns; ++d) {
        for (int row = field->y() + 4; row < field->y() + field->height() - 4; ++row) {
          for (const int column : {field->x() - d, field->x() + field->width() - 1 + d}) {
            EXPECT_GT(qGray(picture.pixel(column, row)), 160)
                << command << ' ' << field->objectName().toStdString() << " touched at column " << column;
          }
        }
      }
    }
  }
}

// On the conic screens the buttons end where the data group ends, and every
// screen keeps the same margin at its right and bottom edges as at its left:
// no button sticks out, and no empty band is left at the right.
TEST_F(LookWindow, ConicScreensKeepTheirButtonsAndMargins) {
  for (const char* command : {"ELIPS1", "HYPERBOLA1", "HYPERBOLA21", "PARABOLA11", "PARABOLA21", "BOLA1"}) {
    Open(command);
    const Form& form = *session.shell().VisibleFrontToBack().front();
    const QRect picture = form.findChild<QGroupBox*>("GroupBox1")->geometry();
    QRect contents;
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      contents |= child->geometry();
    }
    const int margin = picture.left();
    EXPECT_EQ(form.width() - 1 - contents.right(), margin) << command;
    EXPECT_EQ(form.height() - 1 - contents.bottom(), margin) << command;
    QRect buttons;
    for (const char* name : {"OK", "Button2", "Button1"}) buttons |= form.button(name)->geometry();
    if (const auto* data = form.findChild<QGroupBox*>("GroupBox2")) {
      EXPECT_EQ(buttons.right(), data->geometry().right()) << command;
      EXPECT_GE(buttons.left(), data->geometry().left()) << command;
    } else {
      EXPECT_EQ(buttons.right(), picture.right()) << command;
      EXPECT_GT(buttons.top(), picture.bottom()) << command;
    }
  }
}

// Every screen with a title shows it in one style: bold and larger than the
// body text, clear of the controls below it.
TEST_F(LookWindow, EveryTitleHasTheSameStyle) {
  const std::map<QString, QString> titles = {
      {"TFRKALKULATOR", "KALKULATOR  FUNGSI  X"},
      {"TFORMLIMIT", "LIMIT SUATU FUNGSI "},
      {"TFORMLUAS", "MENGHITUNG  LUAS  ANTARA  F((x)  DAN  SUMBU  X"},
      {"TFORMTENTU", "MENGHITUNG  INTEGRAL  TERTENTU"},
      {"TFORMSINGGUNG", "GARIS  SINGGUNG  SUATU  FUNGSI"},
      {"TSATUAN", "MENGGAMBAR  GRAFIK  SUATU  FUNGSI"},
      {"TGTRIGONO", "GRAFIK    FUNGSI  TRIGONOMETRI"},
      {"TELIPS", "MENGGAMBAR  ELIPS"},
      {"THYPER1", "MENGGAMBAR  HYPERBOLA  1"},
      {"Thyper2", "MENGGAMBAR  HYPERBOLA  2"},
      {"TPARA1", "MENGGAMBAR  PARABOLA   1"},
      {"TPARA2", "MENGGAMBAR  PARABOLA   II"},
      {"TBOLA", "MENGGAMBAR  BOLA "},
      {"TINVERS", "INVERS  DARI  SUATU  MATRIK"},
      {"TLINEAR", "PENYELESAIAN  FUNGSI  LINEAR"},
      {"TFORMAKAR", "RUMUS  AKAR   KUADRAT"},
      {"TFORMPOTONG", "TITIK  POTONG  DUA  FUNGSI  F(X)"},
      {"TDATATUNGGAL", "STATISTIKA  DATA  TUNGGAL"},
      {"TDISTRIBUSI", "DISTRIBUSI  FREKUENSI"},
  };
  const QFont body = QApplication::font();
  std::optional<QFont> style;
  for (const auto& [form, command] : ScreensAndCommands()) {
    Open(command);
    const auto found = titles.find(form);
    if (found == titles.end()) continue;
    const QLabel* title = nullptr;
    for (const QLabel* label : session.form(form).findChildren<QLabel*>()) {
      if (label->text() == found->second) title = label;
    }
    ASSERT_NE(title, nullptr) << form.toStdString();
    EXPECT_TRUE(title->font().bold()) << form.toStdString();
    EXPECT_GT(title->font().pointSizeF(), body.pointSizeF()) << form.toStdString();
    if (!style) style = title->font();
    EXPECT_EQ(title->font(), *style) << form.toStdString();
    const QRect place(title->mapTo(&session.form(form), QPoint(0, 0)), title->size());
    for (const QWidget* other : session.form(form).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other != title && other->isVisible()) {
        EXPECT_FALSE(place.intersects(other->geometry()))
            << form.toStdString() << ": the title overlaps " << other->metaObject()->className();
      }
    }
  }
}

// Every button leaves room on both sides of its caption.
TEST_F(LookWindow, ButtonsHaveRoomAroundTheirCaptions) {
  for (const auto& [form, command] : ScreensAndCommands()) {
    Open(command);
    for (const QPushButton* button : session.form(form).findChildren<QPushButton*>()) {
      EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 2 * 8)
          << form.toStdString() << ' ' << button->objectName().toStdString();
    }
  }
}

TEST_F(LookWindow, TheCalculatorsLegendHeaderStandsOverItsColumns) {
  Open("KALKUL");
  const Form& calculator = session.form("TFRKALKULATOR");
  const QLabel* header = nullptr;
  const QLabel* firstMeaning = nullptr;
  const QLabel* firstSymbol = nullptr;
  for (const QLabel* label : calculator.findChildren<QLabel*>()) {
    if (label->text().startsWith("LAMBANG")) header = label;
    if (label->text() == "KURUNG  BUKA") firstMeaning = label;
    if (label->text() == "(") firstSymbol = label;
  }
  ASSERT_TRUE(header && firstMeaning && firstSymbol);
  const QString text = header->text();
  const int arti = header->x() + header->fontMetrics().horizontalAdvance(text.left(text.indexOf("ARTI")));
  EXPECT_EQ(arti, firstMeaning->x());
  EXPECT_EQ(header->x(), firstSymbol->x());
}

// No screen, opened by its command or open from the start, covers the main
// menu's menu bar, and neither do the help and steps windows; each opens
// inside the desktop's work area.
TEST_F(LookWindow, ScreensOpenClearOfTheMainMenusMenuBar) {
  const QMenuBar& bar = *session.form("TPROGUT").findChild<QMenuBar*>("menuutama");
  const QRect menuBar(bar.mapToGlobal(QPoint(0, 0)), bar.size());
  const QRect work = QApplication::primaryScreen()->availableGeometry();
  const auto expectClear = [&](const QWidget& window, const std::string& name) {
    EXPECT_TRUE(window.isVisible()) << name;
    const QRect frame = window.frameGeometry();
    EXPECT_FALSE(frame.intersects(menuBar)) << name;
    EXPECT_TRUE(work.contains(frame.topLeft())) << name;
  };
  for (const auto& [form, command] : ScreensAndCommands()) {
    Open(command);
    expectClear(session.form(form), form.toStdString());
  }
  session.Help("TFRKALKULATOR");  // the calculator is open
  expectClear(session.shell().aids().help(), "PETUNJUK");
  session.shell().aids().ShowSteps(nullptr);
  expectClear(session.shell().aids().steps(), "LANGKAH PERHITUNGAN");
}

// Under a dark desktop theme, every place where the program sets a background
// colour also sets the text colour, dark on a light background.
TEST(DarkTheme, EveryBackgroundTheProgramSetsComesWithItsTextColour) {
  HeadlessApplication();
  const QPalette saved = QApplication::palette();
  QPalette dark;
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
    dark.setColor(role, QColor(40, 40, 40));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(role, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  {
    Session session;
    session.Click("TFRMKUNCI", "Button2");
    session.Menu("PEKALIANMATRIK1");
    for (const char* order : {"EDM", "edn", "edo"})
      session.Type("TKMATRIK", order, "2\r");  // white and black cells
    const std::vector<Form*> screens = session.shell().screens();
    std::vector<const QWidget*> windows(screens.begin(), screens.end());
    windows.push_back(&session.shell().aids().help());
    windows.push_back(&session.shell().aids().steps());
    for (const QWidget* window : windows) {
      QList<const QWidget*> widgets{window};
      for (const QWidget* child : window->findChildren<QWidget*>()) widgets.append(child);
      for (const QWidget* w : widgets) {
        const QPalette& p = w->palette();
        const bool menuBar = qobject_cast<const QMenuBar*>(w) != nullptr;
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::Window, menuBar ? QPalette::ButtonText : QPalette::WindowText},
            {QPalette::Base, QPalette::Text}};
        for (const auto& [background, text] : pairs) {
          if (!p.isBrushSet(QPalette::Active, background)) continue;
          const std::string where = window->objectName().toStdString() + ' ' + w->metaObject()->className() +
                                    ' ' + w->objectName().toStdString();
          EXPECT_TRUE(p.isBrushSet(QPalette::Active, text)) << where;
          if (qGray(p.color(background).rgb()) > 128) {
            EXPECT_LT(qGray(p.color(text).rgb()), 100) << where;
          }
        }
      }
    }
    session.TakeBoxes();
  }
  QApplication::setPalette(saved);
}

// The help's pages shade their examples and code: text on a shade is dark
// whatever the desktop's theme gives the page.
TEST_F(LookWindow, TheHelpsShadedTextIsDark) {
  Open("KALKUL");
  session.Help("TFRKALKULATOR");
  auto& browser = *session.shell().aids().help().findChild<QTextBrowser*>("isi");
  const auto shaded = [](const QBrush& brush) { return brush.style() != Qt::NoBrush; };
  int shades = 0;
  for (const QString& page : HelpPages()) {
    browser.setSource(QUrl(QStringLiteral("qrc:/help/") + page));
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
      const QTextTable* table = QTextCursor(block).currentTable();
      const bool tableShaded = table && shaded(table->format().background());
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (!tableShaded && !shaded(format.background())) continue;
        ++shades;
        EXPECT_TRUE(shaded(format.foreground()) && qGray(format.foreground().color().rgb()) < 100)
            << page.toStdString() << ": " << it.fragment().text().toStdString();
      }
    }
  }
  EXPECT_GT(shades, 0) << "no shaded text found: the walk misses the pages' shades";
}

// The picture the driver takes of a screen never shown is the picture of the
// same screen once shown (and left for the main menu).
TEST_F(LookWindow, APictureOfAScreenNeverShownIsThePictureOfItShown) {
  for (const ScreenEntry& entry : CalculatorScreens()) {
    if (entry.visibleAtStart) continue;
    const QImage before = session.Snapshot(entry.className);
    Open(entry.command);
    session.Focus("TPROGUT", "Button1");
    EXPECT_TRUE(session.Snapshot(entry.className) == before) << entry.className.toStdString();
  }
}

}  // namespace
}  // namespace matematika::testing
