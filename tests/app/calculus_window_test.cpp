// The limit, area, definite-integral and tangent screens driven as a user
// drives them: open from the menu, type, press Enter and Tab, click OK, and
// compare the fields and the boxes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include "app/base/message_service.h"
#include "app/base/text_bridge.h"
#include "screens/FLIMIT1.h"
#include "screens/INTTENTU.h"
#include "screens/LUAS1.h"
#include "screens/singgung2.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// The object names the session uses to find each screen's form.
const QString kLimit = QStringLiteral("TFORMLIMIT");
const QString kArea = QStringLiteral("TFORMLUAS");
const QString kIntegral = QStringLiteral("TFORMTENTU");
const QString kTangent = QStringLiteral("TFORMSINGGUNG");
// The message the limit and tangent screens show when no limit is found; the \r breaks are kept as
// they are stored.
const QString kNoLimit =
    QStringLiteral("BILA MUNGKIN UBAHLAH OPERASI PANGKAT\rdg PERKALIAN  !!!\rMUNGKIN TIDAK MEMPUNYAI LIMIT");

class CalculusWindows : public WindowTest {
 protected:
  // In their start-up order.
  CalculusWindows()
      : WindowTest({EntryOf<TFORMLUAS>("LUASINTTERTENTU1"), EntryOf<TFORMSINGGUNG>("GARISSINGGUNG1"),
                    EntryOf<TFORMTENTU>("INTEGRALTERTENTU1"), EntryOf<TFORMLIMIT>("LIMIT1")}) {
    // The main menu is shown first so that the menu commands can open the screens.
    ShowMainMenu();
  }

  // Fields are filled with Set, in the order given, before the OK click; nothing is read back, so
  // callers check fields or boxes afterwards.
  void Run(const QString& form, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, text] : fields) session.Set(form, name, QString::fromLatin1(text));
    session.Click(form, QStringLiteral("JALANKAN"));
  }
};

TEST_F(CalculusWindows, MenuCommandsShowTheScreensWithTheirControls) {
  const struct {
    const char* command;
    QString form;
    const char* caption;
    std::vector<QString> labels;
    std::vector<const char*> readOnly, editable;
  } screens[] = {
      {"LIMIT1",
       kLimit,
       "LIMIT",
       {"LIMIT SUATU FUNGSI ", "Limit  F(x)", "x  --->", "Nilai limit F(x)",
        "Mengenai simbol operator dan fungsi silakan lihat pada menu umum,kalkulator"},
       {"edhasil1"},
       {"EDFUNGSI", "EDX"}},
      {"LUASINTTERTENTU1",
       kArea,
       "INTEGRAL  TERTENTU",
       {"MENGHITUNG  LUAS  ANTARA  F((x)  DAN  SUMBU  X", "Dari  X  =", "Sampai  X  =", "F(x)  =", "LUAS  =",
        "Mengenai simbul operator dan fungsi silakan lihat pada menu umum, kalkulator"},
       {"EDHASIL"},
       {"EDX", "EDX1", "EDFUNGSI"}},
      {"INTEGRALTERTENTU1",
       kIntegral,
       "INTEGRAL  TERTENTU",
       {"MENGHITUNG  INTEGRAL  TERTENTU", "Dari  X  =", "Sampai  X  =", "F(x)  =", "nikai integral = ",
        "Mengenai simbol operator dan fungsi", "silakan lihat pada menu umum, kalkulator"},
       {"EDHASIL"},
       {"EDX", "EDX1", "EDFUNGSI"}},
      {"GARISSINGGUNG1",
       kTangent,
       "GARIS  SINGGUNG",
       {"GARIS  SINGGUNG  SUATU  FUNGSI", "F(x)   =", "x   =", "Gradien [ F'(Xo) ]", "Y   =", "X   +",
        "X   =", "Mengenai lambang operator dan fungsi silakan lihat pada menu umum, kalkulator"},
       {"edhasil"},
       {"EDFUNGSI", "EDX", "EDA", "EDB", "EDC"}},
  };
  // For each screen, this checks the following: the menu command makes it visible, the caption
  // matches, the labels match in any order, the field count is read-only plus editable, every
  // field starts empty and the buttons are exactly OK and SELESAI.
  for (const auto& s : screens) {
    session.Menu(QString::fromLatin1(s.command));
    const QJsonObject dump = session.DumpForm(s.form);
    EXPECT_TRUE(dump["visible"].toBool()) << s.command;
    EXPECT_EQ(dump["caption"].toString(), QString::fromLatin1(s.caption));
    std::vector<QString> labels;
    for (const QJsonValue& label : dump["labels"].toArray()) labels.push_back(label.toString());
    EXPECT_THAT(labels, UnorderedElementsAreArray(s.labels)) << s.command;
    const QJsonObject fields = dump["fields"].toObject();
    // QJsonObject::size() is a qsizetype and vector sizes are size_t, so the sum is cast before it
    // is compared.
    EXPECT_EQ(fields.size(), static_cast<qsizetype>(s.readOnly.size() + s.editable.size())) << s.command;
    for (const char* name : s.readOnly) EXPECT_TRUE(fields[name]["readOnly"].toBool()) << name;
    for (const char* name : s.editable) EXPECT_FALSE(fields[name]["readOnly"].toBool()) << name;
    for (const QJsonValue& field : fields) EXPECT_EQ(field["text"].toString(), "") << s.command;
    const QJsonObject buttons = dump["buttons"].toObject();
    EXPECT_EQ(buttons, (QJsonObject{{"JALANKAN", "OK"}, {"BTSELESAI", "SELESAI"}})) << s.command;
  }
  // Only the tangent screen has a group box.
  EXPECT_EQ(session.DumpForm(kTangent)["groups"].toArray(), QJsonArray{"PERSAMAAN  GARIS  SINGGUNG"});

  // SELESAI hides the limit screen.
  session.Click(kLimit, QStringLiteral("BTSELESAI"));
  EXPECT_FALSE(session.form(kLimit).isVisible());
}

TEST_F(CalculusWindows, FieldsLowerCaseAndLimitWhereTheScreenSaysSo) {
  // All three screens are opened so that their fields are shown and can be typed into.
  session.Menu("LIMIT1");
  session.Menu("LUASINTTERTENTU1");
  session.Menu("GARISSINGGUNG1");
  session.Type(kLimit, "EDX", "PI/2+0.0001234");
  // The limit screen cuts EDX at ten characters while lowering it; the tangent's EDX is lowered
  // but not cut, and the area's EDX1 is neither lowered nor cut.
  EXPECT_EQ(Text(kLimit, "EDX"), "pi/2+0.000");  // ten characters at most
  session.Type(kTangent, "EDX", "PI/2+0.0001234");
  EXPECT_EQ(Text(kTangent, "EDX"), "pi/2+0.0001234");  // no limit here
  session.Type(kArea, "EDX1", "PI");
  EXPECT_EQ(Text(kArea, "EDX1"), "PI");  // the bounds keep their case
  for (const QString& form : {kLimit, kArea, kTangent}) {
    session.Type(form, "EDFUNGSI", "SIN(X) + 1");
    EXPECT_EQ(Text(form, "EDFUNGSI"), "sin(x) + 1");
    session.Key(form, "EDFUNGSI", Qt::Key_Tab);
    // Tab leaves the field, and on each of the three screens the leave handler drops the blanks
    // from the formula.
    EXPECT_EQ(Text(form, "EDFUNGSI"), "sin(x)+1") << form.toStdString();  // leaving drops the blanks
  }
  EXPECT_EQ(session.form(kArea).field("EDFUNGSI")->maxLength(), 300);
}

TEST_F(CalculusWindows, EnterChainsAndTabOrder) {
  const struct {
    const char* command;
    QString form;
    // A pair whose two names are the same means Enter in that field keeps the focus.
    std::vector<std::pair<const char*, const char*>> enter;  // Enter in the first focuses the second
    std::vector<const char*> tab;
  } screens[] = {
      {"LIMIT1",
       kLimit,
       {{"EDFUNGSI", "EDX"}, {"EDX", "EDX"}},
       {"EDFUNGSI", "EDX", "JALANKAN", "BTSELESAI", "edhasil1"}},
      {"LUASINTTERTENTU1",
       kArea,
       {{"EDX", "EDX1"}, {"EDX1", "EDFUNGSI"}, {"EDFUNGSI", "EDHASIL"}},
       {"EDX", "JALANKAN", "EDFUNGSI", "EDHASIL", "BTSELESAI", "EDX1"}},
      {"INTEGRALTERTENTU1",
       kIntegral,
       {{"EDX", "EDX1"}, {"EDX1", "EDFUNGSI"}, {"EDFUNGSI", "EDHASIL"}},
       {"EDX", "JALANKAN", "EDFUNGSI", "EDHASIL", "BTSELESAI", "EDX1"}},
      {"GARISSINGGUNG1",
       kTangent,
       {{"EDFUNGSI", "EDX"}, {"EDX", "EDX"}},
       {"EDFUNGSI", "EDX", "JALANKAN", "BTSELESAI", "edhasil", "EDA", "EDB", "EDC"}},
  };
  for (const auto& s : screens) {
    session.Menu(QString::fromLatin1(s.command));
    for (const auto& [from, to] : s.enter) {
      session.Key(s.form, from, Qt::Key_Return);
      EXPECT_EQ(Focus(s.form), to) << s.command << ": Enter in " << from;
    }
    // The walk starts at each screen's first tab stop, which is also the first entry of its
    // expected list.
    const QWidget* start = s.form == kLimit || s.form == kTangent ? session.form(s.form).field("EDFUNGSI")
                                                                  : session.form(s.form).field("EDX");
    const QWidget* w = start;
    std::vector<QString> order;
    do {
      order.push_back(w->objectName());
      // The tab order is read from Qt's focus chain instead of pressing Tab. Widgets without an
      // object name or without TabFocus are skipped. Because the chain is circular, the walk stops
      // when it is back at start, so each stop is listed once.
      w = w->nextInFocusChain();
      while (w != start && (w->objectName().isEmpty() || !(w->focusPolicy() & Qt::TabFocus))) {
        w = w->nextInFocusChain();
      }
    } while (w != start);
    std::vector<QString> expected(s.tab.begin(), s.tab.end());
    EXPECT_EQ(order, expected) << s.command;
  }
}

TEST_F(CalculusWindows, Limit) {
  session.Menu("LIMIT1");
  // Typing in capitals is lowered, and Enter moves to EDX as the chain test shows. (x^2-4)/(x-2)
  // at 2 has the limit 4.
  session.Type(kLimit, "EDFUNGSI", "(X^2-4)/(X-2)");
  session.Key(kLimit, "EDFUNGSI", Qt::Key_Return);
  session.Type(kLimit, "EDX", "2");
  session.Click(kLimit, "JALANKAN");
  EXPECT_EQ(Text(kLimit, "edhasil1"), Shown("    4.0000"));

  Run(kLimit, {{"EDFUNGSI", "1/x"}, {"EDX", "0"}});
  // 1/x at 0 yields this text instead of a number.
  EXPECT_EQ(Text(kLimit, "edhasil1"), "+  TAK HINGGA ");

  // x^2 at -2 shows the message instead of a result, and the result stays as the 1/x run left it.
  Run(kLimit, {{"EDFUNGSI", "x^2"}, {"EDX", "-2"}});
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(MessageBox(kNoLimit)));
  EXPECT_EQ(Text(kLimit, "edhasil1"), "+  TAK HINGGA ");

  // A fault while x itself is worked out gives the error box, and again the result stays.
  Run(kLimit, {{"EDFUNGSI", "x"}, {"EDX", "1/0"}});
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(ErrorBox("Floating point division by zero.")));
  EXPECT_EQ(Text(kLimit, "edhasil1"), "+  TAK HINGGA ");
}

TEST_F(CalculusWindows, AreaAndIntegral) {
  session.Menu("LUASINTTERTENTU1");
  session.Menu("INTEGRALTERTENTU1");
  // The same keys are pressed on both screens so that their results can be compared for one
  // function.
  for (const QString& form : {kArea, kIntegral}) {
    session.Type(form, "EDX", "0");
    session.Key(form, "EDX", Qt::Key_Return);
    session.Type(form, "EDX1", "1");
    session.Key(form, "EDX1", Qt::Key_Return);
    session.Type(form, "EDFUNGSI", "x - 0.5");
    session.Click(form, "JALANKAN");
  }
  // The blanks are gone because the focus left the formula field after typing.
  EXPECT_EQ(Text(kArea, "EDFUNGSI"), "x-0.5");
  // x - 0.5 over 0 to 1 is two triangles of 0.125. The area adds their sizes, giving 0.25, while
  // the signed integral lets them cancel, giving 0.00.
  EXPECT_EQ(Text(kArea, "EDHASIL"), Shown("    0.25"));
  EXPECT_EQ(Text(kIntegral, "EDHASIL"), Shown("    0.00"));

  Run(kIntegral, {{"EDX", "0"}, {"EDX1", "pi"}, {"EDFUNGSI", "sin(x)"}});
  // The integral of sin(x) from 0 to pi is 2.
  EXPECT_EQ(Text(kIntegral, "EDHASIL"), Shown("    2.00"));

  // Messages and faults leave the result as it was.
  Run(kArea, {{"EDX", "-1"}, {"EDX1", "1"}, {"EDFUNGSI", "x^2"}});
  EXPECT_THAT(session.TakeBoxes(),
              ElementsAre(MessageBox(QStringLiteral("Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r"
                                                    "     GUNAKAN OPERASI PERKALIAN BIASA  !!!"))));
  // A base that starts at zero under ^ ends in a division-by-zero fault rather than the message.
  Run(kArea, {{"EDX", "0"}, {"EDX1", "1"}, {"EDFUNGSI", "x^2"}});
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(ErrorBox("Floating point division by zero.")));
  // Even an interval of width one draws the long-interval message when its bounds are this large.
  Run(kArea, {{"EDX", "17592186044416"}, {"EDX1", "17592186044417"}, {"EDFUNGSI", "x"}});
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(MessageBox("INTERVAL TERLALU PANJANG  !!!")));
  // None of the three failing runs changed the 0.25 from before.
  EXPECT_EQ(Text(kArea, "EDHASIL"), Shown("    0.25"));
}

TEST_F(CalculusWindows, Tangent) {
  session.Menu("GARISSINGGUNG1");
  session.Type(kTangent, "EDFUNGSI", "x*x");
  session.Key(kTangent, "EDFUNGSI", Qt::Key_Return);
  session.Type(kTangent, "EDX", "1");
  session.Click(kTangent, "JALANKAN");
  // The computed gradient of x*x at 1 is 1.998 rather than exactly 2, and the line y = 1.998x -
  // 0.998 passes through (1, 1). EDC, the "X =" field, stays blank when the gradient is a number.
  EXPECT_EQ(Text(kTangent, "edhasil"), Shown("     1.998"));
  EXPECT_EQ(Text(kTangent, "EDA"), Shown("     1.998"));
  EXPECT_EQ(Text(kTangent, "EDB"), Shown("    -0.998"));
  EXPECT_EQ(Text(kTangent, "EDC"), " ");

  // For x^0.5 at 0 the answer goes to EDC as x = 0.0000, and the gradient and line fields are
  // blank.
  Run(kTangent, {{"EDFUNGSI", "x^0.5"}, {"EDX", "0"}});
  EXPECT_EQ(Text(kTangent, "EDC"), Shown("    0.0000"));
  for (const char* field : {"edhasil", "EDA", "EDB"}) EXPECT_EQ(Text(kTangent, field), " ") << field;

  // A message or a fault leaves all four results blank.
  Run(kTangent, {{"EDFUNGSI", "ln(x)"}, {"EDX", "-1"}});
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(MessageBox(kNoLimit)));
  for (const char* field : {"edhasil", "EDA", "EDB", "EDC"}) EXPECT_EQ(Text(kTangent, field), " ") << field;

  // A good run first fills all four fields, so the checks below show that the fault blanks them.
  Run(kTangent, {{"EDFUNGSI", "x*x"}, {"EDX", "1"}});
  Run(kTangent, {{"EDFUNGSI", "x*x"}, {"EDX", "20000"}});
  EXPECT_THAT(session.TakeBoxes(), ElementsAre(ErrorBox("Invalid floating point operation.")));
  for (const char* field : {"edhasil", "EDA", "EDB", "EDC"}) EXPECT_EQ(Text(kTangent, field), " ") << field;
}

// The driver's sum action answers the double that SampleSum stored, to 17
// significant digits, or the message or the fault.
TEST_F(CalculusWindows, DriverSumAction) {
  // The runner takes one JSON line per request and answers with an object keyed as in each case.
  ScriptRunner runner(session);
  const struct {
    const char *line, *key, *answer;
  } cases[] = {
      {R"({"sum": {"lower": "0", "upper": "1", "formula": "1", "mode": "absolute"}})", "sum",
       "1.0010000000000006"},
      {R"({"sum": {"lower": "0", "upper": "1", "formula": "-1", "mode": "signed"}})", "sum",
       "-0.99900000000000067"},
      {R"({"sum": {"lower": "0", "upper": "20000", "formula": "x", "mode": "signed"}})", "message",
       "INTERVAL TERLALU PANJANG  !!!"},
      {R"({"sum": {"lower": "0", "upper": "1", "formula": "1/x", "mode": "absolute"}})", "fault",
       "Floating point division by zero"},
  };
  for (const auto& c : cases) {
    const QJsonObject answer = runner.Run(QByteArray(c.line));
    EXPECT_EQ(answer[c.key].toString().toStdString(), c.answer) << c.line;
    // A message or fault comes back inside the answer instead of being recorded as a box.
    EXPECT_EQ(answer["boxes"].toArray().size(), 0) << c.line;
  }
  const QJsonObject unknownMode =
      runner.Run(R"({"sum": {"lower": "0", "upper": "1", "formula": "1", "mode": "both"}})");
  // A mode other than "absolute" or "signed" answers with an error key.
  EXPECT_TRUE(unknownMode.contains("error"));
}

}  // namespace
}  // namespace matematika::testing
