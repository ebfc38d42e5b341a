// The window "LANGKAH PERHITUNGAN": the worked steps of the last press of OK
// on the screen in front, written by the same run that wrote the fields.
#include "app/aids/steps_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonDocument>
#include <QRegularExpression>

#include "app/aids/learning_aids.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

class StepsWindowTest : public WindowTest {
 protected:
  const StepsWindow& window() { return session.shell().aids().steps(); }

  // The steps as F2 on the screen shows them, line by line.
  QStringList Lines(const QString& screen) { return session.Steps(screen).split('\n'); }

  // The program's detail of the screen's steps: the lines under the heading
  // "RINCIAN PERHITUNGAN PROGRAM" once "tampilkan rincian" is ticked.
  QStringList DetailLines(const QString& screen) {
    session.Steps(screen);
    session.shell().aids().steps().SetDetailShown(true);
    const QStringList lines = window().text().split('\n');
    session.shell().aids().steps().SetDetailShown(false);
    const qsizetype heading = lines.indexOf("RINCIAN PERHITUNGAN PROGRAM");
    return heading < 0 ? QStringList() : lines.mid(heading + 1);
  }
  std::string Detail(const QString& screen) { return DetailLines(screen).join('\n').toStdString(); }
};

// For each kind of screen: after OK, the steps' last line ends with the text
// the screen's last result field shows.
TEST_F(StepsWindowTest, LastLineIsTheShownResult) {
  const struct {
    const char *command, *form, *button, *result;
    std::vector<std::pair<QString, QString>> fields;
  } cases[] = {
      {"KALKUL", "TFRKALKULATOR", "JALANKAN", "edhasil1", {{"EDX", "2"}, {"EDFUNGSI", "x^2+3*x"}}},
      {"LIMIT1", "TFORMLIMIT", "JALANKAN", "edhasil1", {{"EDFUNGSI", "(x^2-1)/(x-1)"}, {"EDX", "1"}}},
      {"GARISSINGGUNG1", "TFORMSINGGUNG", "JALANKAN", "edhasil", {{"EDFUNGSI", "x^2"}, {"EDX", "1"}}},
      {"LUASINTTERTENTU1",
       "TFORMLUAS",
       "JALANKAN",
       "EDHASIL",
       {{"EDX", "0"}, {"EDX1", "1"}, {"EDFUNGSI", "x"}}},
      {"INTEGRALTERTENTU1",
       "TFORMTENTU",
       "JALANKAN",
       "EDHASIL",
       {{"EDX", "-1"}, {"EDX1", "1"}, {"EDFUNGSI", "x"}}},
      {"PARABOLA11", "TPARA1", "OK", "EDDIREK1", {{"EDA", "1"}, {"EDB", "2"}, {"EDP", "3"}}},
      {"ELIPS1", "TELIPS", "OK", "EDF2Y", {{"EDA", "5"}, {"EDB", "3"}, {"EDP", "1"}, {"EDQ", "-1"}}},
      {"HYPERBOLA1", "THYPER1", "OK", "EDCAS2", {{"EDA", "4"}, {"EDB", "3"}, {"EDP", "1"}, {"EDQ", "2"}}},
      {"PEKALIANMATRIK1",
       "TKMATRIK",
       "BTOK",
       "C22",
       {{"EDM", "2"}, {"edn", "1"}, {"edo", "2"}, {"A11", "1"}, {"A21", "-2"}, {"B11", "3"}, {"B12", "4"}}},
      {"INVERSMATRIK1",
       "TINVERS",
       "Button3",
       "EDC22",
       {{"EDA11", "1"}, {"EDA12", "2"}, {"EDA21", "3"}, {"EDA22", "4"}}},
      {"DUADANTIGAVARIABEL1",
       "TLINEAR",
       "BT1",
       "ED1Y",
       {{"ED1A1", "1"}, {"ED1B1", "1"}, {"ED1C1", "3"}, {"ED1A2", "1"}, {"ED1B2", "-1"}, {"ED1C2", "1"}}},
      {"AKARAKARPERSAMAANKUADRAD1",
       "TFORMAKAR",
       "Button1",
       "EDMAXI",
       {{"EDa", "1"}, {"EDb", "2"}, {"EDc", "5"}}},
      {"TITIKPOTONGDUAFUNGSIX1",
       "TFORMPOTONG",
       "Button1",
       "EDY2",
       {{"EDa1", "1"}, {"EDb1", "0"}, {"EDc1", "0"}, {"EDA2", "0"}, {"EDB2", "1"}, {"EDC2", "2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    Open(c.command);
    for (const auto& [field, text] : c.fields) session.Set(c.form, field, text);
    EXPECT_EQ(session.Steps(c.form), "Belum ada perhitungan.");
    EXPECT_THAT(Press(c.form, c.button), ::testing::IsEmpty());
    const QStringList lines = Lines(c.form);
    const std::string shown = Text(c.form, c.result);
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(lines.back().toStdString(), EndsWith(" " + shown));
    EXPECT_EQ(lines.front().left(7), "Masukan");
  }
}

// The calculator's steps follow the rewriting of the formula text, say how a
// number text with a decimal comma was read, and end with the result shown.
TEST_F(StepsWindowTest, CalculatorStepsShowEachRewriteAndTheCommaReading) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  SetFields("TFRKALKULATOR", {{"EDX", "1,5"}, {"EDFUNGSI", "2*x+1"}});
  Press("TFRKALKULATOR", "JALANKAN");
  const std::string steps = session.Steps("TFRKALKULATOR").toStdString();
  EXPECT_THAT(steps, HasSubstr("«1,5» dibaca sebagai 1: gunakan titik desimal"));
  EXPECT_THAT(steps, EndsWith("Nilai  F(x) = " + Text("edhasil1")));
  const std::string detail = Detail("TFRKALKULATOR");
  EXPECT_THAT(detail, HasSubstr("«1,5» dibaca sebagai 1: gunakan titik desimal"));
  EXPECT_THAT(detail, HasSubstr("kali «2» * «1,5»"));
  EXPECT_THAT(detail, HasSubstr("tambah"));
  EXPECT_THAT(detail, EndsWith("Nilai  F(x) = " + Text("edhasil1")));
}

// A stop shows the steps up to the message and the message itself; a fault
// the step that faulted and the error box's text.
TEST_F(StepsWindowTest, StopsAndFaultsEndTheSteps) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  SetFields("TFRKALKULATOR", {{"EDX", "0"}, {"EDFUNGSI", "1/x"}});
  ASSERT_EQ(Press("TFRKALKULATOR", "JALANKAN").size(), 1u);
  QStringList lines = Lines("TFRKALKULATOR");
  EXPECT_THAT(lines.join('\n').toStdString(), HasSubstr("1 : 0: pembagian dengan nol"));
  EXPECT_EQ(lines.at(lines.size() - 2), "Kotak kesalahan:");
  const QStringList detail = DetailLines("TFRKALKULATOR");
  EXPECT_THAT(detail.join('\n').toStdString(), HasSubstr("bagi «1» / «0»: gagal"));
  EXPECT_EQ(detail.at(detail.size() - 2), "Kotak kesalahan:");

  SetFields("TFRKALKULATOR", {{"EDX", "-2"}, {"EDFUNGSI", "(x)^2"}});
  const std::vector<Box> boxes = Press("TFRKALKULATOR", "JALANKAN");
  ASSERT_EQ(boxes.size(), 1u);
  lines = Lines("TFRKALKULATOR");
  const qsizetype heading = lines.lastIndexOf("Pesan:");
  ASSERT_GE(heading, 0);
  EXPECT_EQ(lines.mid(heading + 1), boxes[0].text.split(QRegularExpression("[\r\n]")));
}

// The window follows the screen in front and shows anew after every press.
TEST_F(StepsWindowTest, FollowsTheScreenInFrontAndEveryPress) {
  Open("KALKUL");
  SetFields("TFRKALKULATOR", {{"EDX", "2"}, {"EDFUNGSI", "x+1"}});
  Press("TFRKALKULATOR", "JALANKAN");
  session.Steps("TFRKALKULATOR");
  EXPECT_THAT(window().text().toStdString(), EndsWith(Text("TFRKALKULATOR", "edhasil1")));

  SetFields("TFRKALKULATOR", {{"EDFUNGSI", "x*10"}});
  Press("TFRKALKULATOR", "JALANKAN");
  EXPECT_THAT(window().text().toStdString(), EndsWith(Text("TFRKALKULATOR", "edhasil1")));
  EXPECT_THAT(window().text().toStdString(), HasSubstr("x*10"));

  // Another screen in front: its steps, or none yet.
  Open("LIMIT1");
  EXPECT_EQ(window().text(), "Belum ada perhitungan.");
  SetFields("TFORMLIMIT", {{"EDFUNGSI", "x"}, {"EDX", "3"}});
  Press("TFORMLIMIT", "JALANKAN");
  EXPECT_THAT(window().text().toStdString(), EndsWith(Text("TFORMLIMIT", "edhasil1")));
  EXPECT_TRUE(window().isVisible());
}

// A plot's steps: the columns evaluated, the failures and the visible range.
TEST_F(StepsWindowTest, GraphStepsCountTheColumnsAndTheFailures) {
  Open("SKALASATUSATUAN1");
  SetFields("TSATUAN", {{"EDFUNGSI", "ln(x)"}});
  ASSERT_EQ(Press("TSATUAN", "JALANKAN").size(), 1u);
  const std::string steps = Detail("TSATUAN");
  EXPECT_THAT(steps, HasSubstr("Sampel gagal (digambar pada sumbu X, tidak tampak): "));
  EXPECT_THAT(steps, HasSubstr("Nilai y yang tampak: dari "));
}

// A long run keeps its first and last steps and says how many it left out.
TEST_F(StepsWindowTest, LongRunsAreCutInTheMiddle) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  QString formula = "x";
  for (int i = 0; i < 140; ++i) formula += "+1";
  SetFields("TFRKALKULATOR", {{"EDX", "0"}, {"EDFUNGSI", formula}});
  Press("TFRKALKULATOR", "JALANKAN");
  const QStringList lines = DetailLines("TFRKALKULATOR");
  EXPECT_LT(lines.size(), 280);
  EXPECT_EQ(
      lines.filter(QRegularExpression("^\\.\\.\\. \\(\\d+ baris langkah tidak ditampilkan\\) \\.\\.\\.$"))
          .size(),
      1);
  EXPECT_THAT(lines.back().toStdString(), EndsWith(Text("edhasil1")));
}

TEST_F(StepsWindowTest, DriverReturnsTheStepsOfAScreen) {
  ScriptRunner runner(session);
  auto run = [&](const char* line) { return QJsonDocument(runner.Run(line)).toJson(QJsonDocument::Compact); };
  EXPECT_EQ(run(R"({"steps": "TFORMLIMIT"})"), R"({"boxes":[],"error":"TFORMLIMIT is not shown"})");
  run(R"({"click": ["TFRMKUNCI", "Button2"]})");
  run(R"({"menu": "KALKUL"})");
  EXPECT_EQ(run(R"({"steps": "TFRKALKULATOR"})"), R"({"boxes":[],"steps":"Belum ada perhitungan."})");
  run(R"({"set": ["TFRKALKULATOR", "EDFUNGSI", "x"]})");
  run(R"({"click": ["TFRKALKULATOR", "JALANKAN"]})");
  const QJsonObject reply = runner.Run(R"({"steps": "TFRKALKULATOR"})");
  EXPECT_THAT(reply["steps"].toString().toStdString(), EndsWith(Text("TFRKALKULATOR", "edhasil1")));
}

// What the mathematics part may not hold: a format text, a number-text
// width, or a number with more decimals than `decimals` (texts quoted from
// the fields are the pupil's own and are not counted).
void ExpectPlainMathematics(const QStringList& lines, int decimals, const std::string& form) {
  static const QRegularExpression number("\\d+[.,](\\d+)");
  for (const QString& line : lines) {
    SCOPED_TRACE(form + ": " + line.toStdString());
    if (line == "RINCIAN PERHITUNGAN PROGRAM") ADD_FAILURE() << "the detail shows while it is off";
    EXPECT_FALSE(line.contains('%'));
    EXPECT_FALSE(line.contains("lebar"));
    EXPECT_FALSE(line.contains("format"));
    EXPECT_FALSE(line.contains("- -") || line.contains("+ -"));
    QString unquoted = line;
    unquoted.remove(QRegularExpression("«[^»]*»"));
    for (auto match = number.globalMatch(unquoted); match.hasNext();) {
      EXPECT_LE(match.next().captured(1).size(), decimals);
    }
  }
}

// For each kind of screen, the mathematics part holds the numbers put in and
// the results as the fields show them, without the program's own detail.
TEST_F(StepsWindowTest, MathematicsPartWritesWhatAPupilWrites) {
  const struct {
    const char *command, *form, *button;
    std::vector<std::pair<QString, QString>> fields;
    int decimals;
    std::vector<QString> lines;  // lines of the mathematics part, in order
    // A field whose text the mathematics shows as "label = text" on a line.
    std::vector<std::pair<QString, QString>> shown;
  } cases[] = {
      {"KALKUL",
       "TFRKALKULATOR",
       "JALANKAN",
       {{"EDX", "2"}, {"EDFUNGSI", "x^2+3*x"}},
       4,
       {"x = 2", "x dimasukkan ke rumus: F(2) = 2^2+3*2", "  2^2 = 4", "  3 \u00d7 2 = 6", "  4 + 6 = 10"},
       {{"Nilai  F(x)", "edhasil1"}}},
      {"KALKUL",
       "TFRKALKULATOR",
       "JALANKAN",
       {{"EDX", "pi/2"}, {"EDFUNGSI", "2*x-1"}},
       4,
       {"x = pi/2 = 1.5708", "x dimasukkan ke rumus: F(1.5708) = 2*1.5708-1", "  2 \u00d7 1.5708 = 3.1416",
        "  3.1416 - 1 = 2.1416"},
       {{"Nilai  F(x)", "edhasil1"}}},
      {"KALKUL",
       "TFRKALKULATOR",
       "JALANKAN",
       {{"EDX", "1,5"}, {"EDFUNGSI", "2*x+1"}},
       4,
       {"x = «1,5»", "  («1,5» dibaca sebagai 1: gunakan titik desimal)", "  2 \u00d7 «1,5» = 2",
        "  2 + 1 = 3"},
       {{"Nilai  F(x)", "edhasil1"}}},
      {"LIMIT1",
       "TFORMLIMIT",
       "JALANKAN",
       {{"EDFUNGSI", "1/x"}, {"EDX", "0"}},
       4,
       {"Limit didekati dengan nilai F di dekat a = 0:", "  h            F(x + h)", "  10^-13       1E+13",
        "Berhenti: percobaan pertama yang dapat dihitung memberi nilai limit.",
        "  F(x + h) = 10^7 atau lebih: limitnya + tak hingga"},
       {{"Nilai limit F(x)", "edhasil1"}}},
      {"GARISSINGGUNG1",
       "TFORMSINGGUNG",
       "JALANKAN",
       {{"EDFUNGSI", "x*x"}, {"EDX", "1"}},
       3,
       {"Titik singgung: x0 = 1", "  h = 10^-14: x1 = x0 + h, F(x1) = 1",
        "  h = 10^-14: x2 = x1 + h, F(x2) = 1", "  m = 1.998",
        "Persamaan garis singgung: Y = 1.998 X + (-0.998)"},
       {{"Gradien [ F'(Xo) ]", "edhasil"}}},
      {"LUASINTTERTENTU1",
       "TFORMLUAS",
       "JALANKAN",
       {{"EDX", "0"}, {"EDX1", "1"}, {"EDFUNGSI", "x"}},
       3,
       {"  banyak sampel n = 1000", "  sampel pertama x1 = 0, F(x1) = 0",
        "  sampel terakhir xn = 0.999, F(xn) = 1 (sampel berhenti sebelum melewati batas atas)",
        "  lalu ditambah dx = 0.001 oleh program: L = 0.5",
        "Ini hampiran integral: untuk rumus ini jumlah kiri dan jumlah kanan berselisih sekitar",
        "  |F(xn) - F(x1)| \u00d7 dx = 0.001."},
       {{"LUAS", "EDHASIL"}}},
      {"INTEGRALTERTENTU1",
       "TFORMTENTU",
       "JALANKAN",
       {{"EDX", "-1"}, {"EDX1", "1"}, {"EDFUNGSI", "x"}},
       3,
       {"  I = jumlah F(xi) \u00d7 dx (i = 1 sampai n) + dx", "  banyak sampel n = 2000",
        "  sampel pertama x1 = -1, F(x1) = -1"},
       {{"Nilai integral", "EDHASIL"}}},
      {"SKALASATUSATUAN1",
       "TSATUAN",
       "JALANKAN",
       {{"EDFUNGSI", "x^2"}},
       2,
       {"x yang tidak tampak di gambar:"},
       {}},
      {"ELIPS1",
       "TELIPS",
       "OK",
       {{"EDA", "5"}, {"EDB", "3"}, {"EDP", "1"}, {"EDQ", "-1"}},
       2,
       {"Persamaan kurva: (X - 1)^2 / 5^2 + (Y + 1)^2 / 3^2 = 1", "c = akar|a*a - b*b| = akar|25 - 9| = 4",
        "e = c / a = 4 / 5 = 0.8", "  Focus1 X = p + c = 1 + 4 = 5.00", "  Focus1 Y = q = -1.00"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.fields.back().second.toStdString());
    Open(c.command);
    for (const auto& [field, text] : c.fields) session.Set(c.form, field, text);
    Press(c.form, c.button);
    const QStringList lines = Lines(c.form);
    EXPECT_EQ(lines.front(), "Masukan:");
    qsizetype from = 0;
    for (const QString& expected : c.lines) {
      const qsizetype at = lines.indexOf(expected, from);
      EXPECT_GE(at, 0) << "missing or out of order: " << expected.toStdString() << "\n"
                       << lines.join('\n').toStdString();
      if (at >= 0) from = at + 1;
    }
    for (const auto& [label, field] : c.shown) {
      EXPECT_TRUE(lines.contains(label + " = " + QString::fromStdString(Text(c.form, field))))
          << label.toStdString();
    }
    ExpectPlainMathematics(lines, c.decimals, c.form);
  }
}

// A graph's mathematics says in words which x were left out and why.
TEST_F(StepsWindowTest, GraphMathematicsSaysWhichXWereLeftOut) {
  Open("SKALASATUSATUAN1");
  SetFields("TSATUAN", {{"EDFUNGSI", "x^2"}});
  Press("TSATUAN", "JALANKAN");
  const std::string steps = session.Steps("TSATUAN").toStdString();
  EXPECT_THAT(steps, HasSubstr("x negatif diganti 0 sebelum dipangkatkan"));
  EXPECT_THAT(steps, HasSubstr("nilai di luar gambar tidak digambar"));
  EXPECT_THAT(steps, ::testing::ContainsRegex("Titik yang tampak di gambar: [0-9]+ dari [0-9]+ kolom"));
  EXPECT_THAT(steps, ::testing::Not(HasSubstr("Trunc")));
}

// "tampilkan rincian" is off at first, adds the detail under its heading,
// and stays as it was set while the window follows other screens.
TEST_F(StepsWindowTest, TheDetailShowsOnRequestAndStaysSet) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  SetFields("TFRKALKULATOR", {{"EDX", "2"}, {"EDFUNGSI", "x*3"}});
  Press("TFRKALKULATOR", "JALANKAN");
  const QString mathematics = session.Steps("TFRKALKULATOR");
  StepsWindow& steps = session.shell().aids().steps();
  EXPECT_FALSE(steps.detailShown());
  auto* box = steps.findChild<QCheckBox*>("rincian");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "tampilkan rincian");

  ScriptRunner runner(session);
  const QString shown = runner.Run(R"({"rincian": true})")["steps"].toString();
  EXPECT_TRUE(shown.startsWith(mathematics + "\n\nRINCIAN PERHITUNGAN PROGRAM\n"));
  EXPECT_THAT(shown.toStdString(), HasSubstr("ditulis dengan 4 desimal, rata kanan dalam 20 karakter"));
  EXPECT_THAT(shown.toStdString(), EndsWith("Nilai  F(x) = " + Text("edhasil1")));

  // Another screen, and back: still ticked. A screen that keeps no detail
  // shows its steps alone.
  Open("INVERSMATRIK1");
  SetFields("TINVERS", {{"EDA11", "1"}, {"EDA12", "2"}, {"EDA21", "3"}, {"EDA22", "4"}});
  Press("TINVERS", "Button3");
  EXPECT_TRUE(steps.detailShown());
  EXPECT_FALSE(steps.text().contains("RINCIAN PERHITUNGAN PROGRAM"));
  session.Steps("TFRKALKULATOR");
  EXPECT_EQ(steps.text(), shown);
  EXPECT_EQ(runner.Run(R"({"rincian": false})")["steps"].toString(), mathematics);
}

// "Salin langkah" copies the steps as the window shows them: the
// mathematics, and the detail too while it shows.
TEST_F(StepsWindowTest, CopyStepsTakesWhatTheWindowShows) {
  OpenScreen("TFORMSINGGUNG", "GARISSINGGUNG1");
  ScriptRunner runner(session);
  EXPECT_EQ(runner.Run(R"({"copySteps": "TFORMSINGGUNG"})")["text"].toString(), "Belum ada perhitungan.");
  SetFields("TFORMSINGGUNG", {{"EDFUNGSI", "x*x"}, {"EDX", "1"}});
  Press("TFORMSINGGUNG", "JALANKAN");
  const QString mathematics = session.Steps("TFORMSINGGUNG");
  EXPECT_EQ(runner.Run(R"({"copySteps": "TFORMSINGGUNG"})")["text"].toString(), mathematics);
  const QString both = runner.Run(R"({"rincian": true})")["steps"].toString();
  EXPECT_NE(both, mathematics);
  EXPECT_EQ(runner.Run(R"({"copySteps": "TFORMSINGGUNG"})")["text"].toString(), both);
  EXPECT_EQ(QApplication::clipboard()->text(), both);
}

}  // namespace
}  // namespace matematika::testing
