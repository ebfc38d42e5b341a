// The window "LANGKAH PERHITUNGAN": the worked steps of the last press of OK
// on the screen in front, written by the same run that wrote the fields.
#include "app/steps_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QRegularExpression>

#include "app/learning_aids.h"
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
  EXPECT_THAT(steps, HasSubstr("kali «2» * «1,5»"));
  EXPECT_THAT(steps, HasSubstr("tambah"));
  EXPECT_THAT(steps, EndsWith("Nilai  F(x) = " + Text("edhasil1")));
}

// A stop shows the steps up to the message and the message itself; a fault
// the step that faulted and the error box's text.
TEST_F(StepsWindowTest, StopsAndFaultsEndTheSteps) {
  OpenScreen("TFRKALKULATOR", "KALKUL");
  SetFields("TFRKALKULATOR", {{"EDX", "0"}, {"EDFUNGSI", "1/x"}});
  ASSERT_EQ(Press("TFRKALKULATOR", "JALANKAN").size(), 1u);
  QStringList lines = Lines("TFRKALKULATOR");
  EXPECT_THAT(lines.join('\n').toStdString(), HasSubstr("bagi «1» / «0»: gagal"));
  EXPECT_EQ(lines.at(lines.size() - 2), "Kotak kesalahan:");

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
  const std::string steps = session.Steps("TSATUAN").toStdString();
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
  const QStringList lines = Lines("TFRKALKULATOR");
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

}  // namespace
}  // namespace matematika::testing
