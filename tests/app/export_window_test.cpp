// Taking work out of the screens: "Salin semua hasil", the picture's copy,
// save and print commands, through the driver's actions (which skip the
// dialogs) and through the keys and dialogs as a user reaches them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "app/export/export_commands.h"
#include "app/widgets/picture.h"
#include "tests/support/window_test.h"
#include "tools/driver/script.h"

namespace matematika::testing {
namespace {

// One of poppler's tools on `pdf`: its output, or the failure.
std::string Poppler(const char* tool, const QString& pdf) {
  QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf};
  if (QLatin1String(tool) == QLatin1String("pdftotext"))
    arguments << QStringLiteral("-layout") << QStringLiteral("-");
  QProcess process;
  process.start(QString::fromLatin1(tool), arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    return std::string(tool) + " failed: " + process.readAllStandardError().toStdString();
  }
  return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

// The texts of a PDF, each run of blanks and line breaks as one blank.
std::string PdfText(const QString& pdf) {
  return QString::fromStdString(Poppler("pdftotext", pdf)).simplified().toStdString();
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The pixels darker than mid-grey.
Pixels Dark(const QImage& image) {
  Pixels dark;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (qGray(image.pixel(column, row)) < 128) dark.insert({column, row});
    }
  }
  return dark;
}

// A screen worked as a user works it: opened, fields filled, a button pressed.
struct Worked {
  const char* command;
  const char* form;
  // Texts ending in a line break are typed with Enter; the others pasted.
  std::vector<std::pair<const char*, const char*>> fields;
  const char* button;
};

const Worked kCalculator{"KALKUL", "TFRKALKULATOR", {{"EDX", "2"}, {"EDFUNGSI", "x*x+1"}}, "JALANKAN"};
const Worked kEllipse{"ELIPS1", "TELIPS", {{"EDA", "4"}, {"EDB", "2"}, {"EDP", "0"}, {"EDQ", "0"}}, "OK"};
const Worked kProduct{"PEKALIANMATRIK1",
                      "TKMATRIK",
                      {{"EDM", "2\r"},
                       {"edn", "2\r"},
                       {"edo", "1\r"},
                       {"A11", "1"},
                       {"A12", "2"},
                       {"A21", "3"},
                       {"A22", "4"},
                       {"B11", "5"},
                       {"B21", "6"}},
                      "BTOK"};
const Worked kSingleData{"DATATUNGGAL1", "TDATATUNGGAL", {{"EDDATA", "3 1 3"}}, "BTOK"};
const Worked kLinear{
    "DUADANTIGAVARIABEL1",
    "TLINEAR",
    {{"ED1A1", "1"}, {"ED1B1", "1"}, {"ED1C1", "3"}, {"ED1A2", "1"}, {"ED1B2", "-1"}, {"ED1C2", "1"}},
    "BT1"};

class ExportWindow : public WindowTest {
 protected:
  // One driver action, as a script line; its answer.
  QJsonObject Act(const char* action, const QJsonValue& argument) {
    const QJsonObject line{{QString::fromLatin1(action), argument}};
    return ScriptRunner(session).Run(QJsonDocument(line).toJson(QJsonDocument::Compact));
  }
  QJsonObject Act(const char* action, const QString& form, const QString& path) {
    return Act(action, QJsonArray{form, path});
  }

  void Work(const Worked& worked) {
    Open(worked.command);
    for (const auto& [field, text] : worked.fields) {
      if (QString(text).endsWith(u'\r')) {
        session.Type(worked.form, field, text);
      } else {
        session.Set(worked.form, field, text);
      }
    }
    EXPECT_THAT(Press(worked.form, worked.button), ::testing::IsEmpty()) << worked.form;
  }

  const QImage& PictureOf(const QString& form) {
    return static_cast<const Picture&>(session.control(form, QStringLiteral("GAMBAR"))).image();
  }

  QString In(const QString& name) const { return folder.filePath(name); }
  QStringList Files() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }

  // A key with `modifiers` pressed where the focus is.
  static void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    Session::Settle();
  }

  QTemporaryDir folder;
};

TEST_F(ExportWindow, CopyAllResultsReadsTheScreenInItsOrder) {
  const std::pair<const Worked*, const char*> cases[] = {
      {&kCalculator,
       "KALKULATOR FUNGSI X\n"
       "Nilai x: 2\n"
       "Satuan sudut: radian\n"
       "F(x): x*x+1\n"
       "Nilai F(x): 5.0000\n"},
      {&kEllipse,
       "MENGGAMBAR ELIPS\n"
       "Persamaan: (X - 0)²/4² + (Y - 0)²/2² = 1\n"
       "Sumbu mayor: 8.00\n"
       "Sumbu minor: 4.00\n"
       "Eksentrisitas: 0.87\n"
       "Direktris: X = 4.62\n"
       "Direktris: X = -4.62\n"
       "Focus1: (3.46; 0.00)\n"
       "Focus2: (-3.46; 0.00)\n"},
      {&kProduct,
       "PERKALIAN MATRIK\n"
       "Ordo matrik 1: 2 X 2\n"
       "Ordo matrik 2: 2 X 1\n"
       "MATRIK 1:\n"
       "1\t2\n"
       "3\t4\n"
       "MATRIK 2:\n"
       "5\n"
       "6\n"
       "HASIL PERKALIAN MATRIK:\n"
       "17.00\n"
       "39.00\n"},
      {&kLinear,
       "PENYELESAIAN FUNGSI LINEAR\n"
       "\n"
       "FUNGSI LINEAR DENGAN DUA VARIABEL\n"
       "Persamaan 1: 1 X + 1 Y = 3\n"
       "Persamaan 2: 1 X + -1 Y = 1\n"
       "NILAI X: 2.00\n"
       "NILAI Y: 1.00\n"},
      {&kSingleData,
       "STATISTIKA DATA TUNGGAL\n"
       "DATA: 3 1 3\n"
       "Banyak data (n): 3\n"
       "Jumlah data: 7\n"
       "Rata-rata: 2.3333\n"
       "Median: 3.0000\n"
       "Nilai terkecil: 1\n"
       "Nilai terbesar: 3\n"
       "Jangkauan: 2\n"
       "Modus: 3\n"
       "Kuartil bawah Q1: 1.0000\n"
       "Kuartil tengah Q2: 3.0000\n"
       "Kuartil atas Q3: 3.0000\n"
       "Jangkauan antarkuartil: 2.0000\n"
       "Simpangan rata-rata: 0.8889\n"
       "Ragam (populasi): 0.8889\n"
       "Simpangan baku (populasi): 0.9428\n"
       "Ragam (sampel): 1.3333\n"
       "Simpangan baku (sampel): 1.1547\n"
       "Simpangan kuartil: 1.0000\n"
       "Pagar dalam: -2.0000\n"
       "Pagar luar: 6.0000\n"
       "Pencilan: tidak ada\n"
       "DATA TERURUT: 1 3 3\n"
       "TABEL FREKUENSI:\n"
       "NILAI\tFREKUENSI\tFREKUENSI KUMULATIF\tFREKUENSI RELATIF (%)\n"
       "1\t1\t1\t33.33\n"
       "3\t2\t3\t66.67\n"},
  };
  for (const auto& [worked, text] : cases) {
    Work(*worked);
    const QJsonObject answer = Act("copy", QString::fromLatin1(worked->form));
    // The results show the user's decimal separator; the texts typed keep theirs.
    EXPECT_EQ(answer["text"].toString().toStdString(), Shown(text)) << worked->form;
    EXPECT_EQ(QApplication::clipboard()->text(), answer["text"].toString());
  }
}

// The longest run of dark pixels in a row and in a column.
std::pair<int, int> LongestDarkRuns(const Pixels& dark) {
  std::pair<int, int> longest{0, 0};
  std::map<int, std::pair<int, int>> rows, columns;  // the last pixel and the run up to it
  for (const auto& [column, row] : dark) {
    auto& [lastRow, runDown] = columns[column];
    runDown = dark.contains({column, row - 1}) ? runDown + 1 : 1;
    lastRow = row;
    const int runAcross = dark.contains({column - 1, row}) ? rows[row].second + 1 : 1;
    rows[row] = {column, runAcross};
    longest = {std::max(longest.first, runAcross), std::max(longest.second, runDown)};
  }
  return longest;
}

TEST_F(ExportWindow, PrintedPagesHoldTheTitleInputsAndResults) {
  struct Case {
    const Worked* worked;
    const char* title;
    std::vector<const char*> texts;
    int picture;  // its side in pixels, or 0 for none
  };
  const Case cases[] = {
      {&kEllipse,
       "MENGGAMBAR ELIPS",
       {"Persamaan (X - 0)²/4² + (Y - 0)²/2² = 1", "Sumbu mayor 8.00", "Eksentrisitas 0.87",
        "Direktris X = -4.62", "Focus1 (3.46; 0.00)"},
       400},
      {&kProduct,
       "PERKALIAN MATRIK",
       {"Ordo matrik 1 2 X 2", "MATRIK 1 1 2 3 4", "MATRIK 2 5 6", "HASIL PERKALIAN MATRIK 17.00 39.00"},
       0},
  };
  for (const Case& c : cases) {
    const QString form = QString::fromLatin1(c.worked->form);
    Work(*c.worked);
    const QString pdf = In(form + ".pdf");
    EXPECT_TRUE(Act("print", form, pdf)["boxes"].toArray().isEmpty());
    EXPECT_THAT(Poppler("pdfinfo", pdf), ::testing::HasSubstr(std::string("Title:           ") + c.title));
    const std::string printed = PdfText(pdf);
    EXPECT_THAT(printed, ::testing::StartsWith(c.title));
    for (const char* text : c.texts)
      EXPECT_THAT(printed, ::testing::HasSubstr(Shown(text))) << form.toStdString();

    // At 96 to the inch the page shows the picture at its size on screen:
    // its axes are the longest dark lines (an end pixel may fall half on the
    // page's pixel grid).
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, In("page")});
    ASSERT_TRUE(render.waitForFinished(30000) && render.exitCode() == 0);
    const auto [across, down] = LongestDarkRuns(Dark(QImage(In("page.png"))));
    if (c.picture > 0) {
      EXPECT_NEAR(across, c.picture, 1) << form.toStdString();
      EXPECT_NEAR(down, c.picture, 1) << form.toStdString();
    } else {
      EXPECT_LT(std::max(across, down), 100) << form.toStdString();
    }
  }
}

TEST_F(ExportWindow, SavedPicturesAreThePictureInEachFormat) {
  Open("SKALASATUSATUAN1");
  const QString graph = QStringLiteral("TSATUAN");
  // A picture that holds only the axes is saved as it is.
  EXPECT_TRUE(Act("save", graph, In("blank.png"))["boxes"].toArray().isEmpty());
  EXPECT_EQ(Rgb(QImage(In("blank.png"))), Rgb(PictureOf(graph)));

  session.Set(graph, "EDFUNGSI", "sin(x)");
  Press(graph, "JALANKAN");
  const QImage shown = Rgb(PictureOf(graph));
  ASSERT_EQ(shown.size(), QSize(440, 440));

  EXPECT_TRUE(Act("save", graph, In("graph.png"))["boxes"].toArray().isEmpty());
  EXPECT_EQ(Rgb(QImage(In("graph.png"))), shown);

  // The format named overrides the name's suffix. SVG and PDF carry the
  // formula as a caption line above the picture, which is drawn exactly
  // under it; PNG is the picture alone.
  constexpr int kCaption = 24;
  const QRect below(QPoint(0, kCaption), shown.size());
  EXPECT_TRUE(Act("save", QJsonArray{graph, In("graph.drawing"), "svg"})["boxes"].toArray().isEmpty());
  QSvgRenderer svg(In("graph.drawing"));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), shown.size() + QSize(0, kCaption)));
  QImage drawn(shown.size() + QSize(0, kCaption), QImage::Format_RGB32);
  drawn.fill(Qt::red);
  {
    QPainter painter(&drawn);
    svg.render(&painter);
  }
  EXPECT_EQ(drawn.copy(below), shown);
  EXPECT_FALSE(Dark(drawn.copy(0, 0, shown.width(), kCaption)).empty());
  QFile svgFile(In("graph.drawing"));
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  EXPECT_THAT(QString::fromUtf8(svgFile.readAll()).toStdString(), ::testing::HasSubstr("F(x) = sin(x)"));

  // 440 pixels at 96 to the inch are 330 points, the caption 18 more;
  // drawn again at 96 to the inch, the page under the caption is the picture
  // (each pixel more than half covered is dark).
  EXPECT_TRUE(Act("save", graph, In("graph.pdf"))["boxes"].toArray().isEmpty());
  EXPECT_THAT(Poppler("pdfinfo", In("graph.pdf")), ::testing::HasSubstr("330 x 348 pts"));
  EXPECT_EQ(PdfText(In("graph.pdf")), "F(x) = sin(x)");
  QProcess render;
  render.start(QStringLiteral("pdftoppm"),
               {"-r", "96", "-png", "-singlefile", In("graph.pdf"), In("rendered")});
  ASSERT_TRUE(render.waitForFinished(30000) && render.exitCode() == 0);
  EXPECT_EQ(Dark(QImage(In("rendered.png")).copy(below)), Dark(shown));

  const QJsonObject copied = Act("copy", QJsonArray{graph, "GAMBAR"});
  EXPECT_EQ(copied["image"].toArray(), (QJsonArray{440, 440}));
  EXPECT_EQ(Rgb(QApplication::clipboard()->image()), shown);
}

TEST_F(ExportWindow, AFailedSaveNamesTheFileAndTheReasonAndLeavesNothing) {
  Open("SKALASATUSATUAN1");
  const QString graph = QStringLiteral("TSATUAN");
  ASSERT_TRUE(QDir(folder.path()).mkdir("taken.svg"));
  struct Case {
    const char* action;
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"save", "missing/graph.png", "GAMBAR TIDAK DAPAT DISIMPAN !!!"},
      {"save", "taken.svg", "GAMBAR TIDAK DAPAT DISIMPAN !!!"},  // a folder by that name
      {"print", "missing/graph.pdf", "HALAMAN TIDAK DAPAT DICETAK KE FILE !!!"},
  };
  for (const Case& c : cases) {
    const QString path = In(c.name);
    const QJsonArray boxes = Act(c.action, graph, path)["boxes"].toArray();
    ASSERT_EQ(boxes.size(), 1) << c.name;
    const QStringList lines = boxes[0]["text"].toString().split(u'\r');
    ASSERT_EQ(lines.size(), 3) << c.name;
    EXPECT_EQ(lines[0], c.message);
    EXPECT_EQ(lines[1], QDir::toNativeSeparators(path));
    EXPECT_FALSE(lines[2].isEmpty()) << c.name;
    EXPECT_EQ(Files(), QStringList{"taken.svg"}) << c.name;
    EXPECT_TRUE(QFileInfo(In("taken.svg")).isDir());
  }
}

// "Cetak…" adds the worked steps when asked, and by default while the steps
// window is open; the page reads them back as the window shows them.
TEST_F(ExportWindow, PrintedPagesCarryTheStepsWhenAsked) {
  Work(kCalculator);
  const QString form = QString::fromLatin1(kCalculator.form);
  EXPECT_TRUE(Act("print", form, In("plain.pdf"))["boxes"].toArray().isEmpty());
  EXPECT_THAT(PdfText(In("plain.pdf")), ::testing::Not(::testing::HasSubstr("LANGKAH PERHITUNGAN")));

  EXPECT_TRUE(Act("print", QJsonArray{form, In("asked.pdf"), QJsonObject{{"langkah", true}}})["boxes"]
                  .toArray()
                  .isEmpty());
  const std::string asked = PdfText(In("asked.pdf"));
  EXPECT_THAT(asked, ::testing::HasSubstr("LANGKAH PERHITUNGAN Masukan:"));
  EXPECT_THAT(asked, ::testing::HasSubstr("x dimasukkan ke rumus: F(2) = 2*2+1"));
  EXPECT_THAT(asked, ::testing::HasSubstr(QString::fromUtf8("2 × 2 = 4").toStdString()));
  EXPECT_THAT(asked, ::testing::EndsWith("Nilai F(x) = 5.0000"));

  // The steps window open: the steps are in by default, the detail too
  // while the window shows it; asked not to, they stay out.
  const QString steps = session.Steps(form);
  EXPECT_TRUE(Act("print", form, In("open.pdf"))["boxes"].toArray().isEmpty());
  EXPECT_EQ(PdfText(In("open.pdf")), asked);
  EXPECT_EQ(asked.substr(asked.find("Masukan:")), steps.simplified().toStdString());
  Act("rincian", true);
  EXPECT_TRUE(Act("print", form, In("detail.pdf"))["boxes"].toArray().isEmpty());
  EXPECT_THAT(PdfText(In("detail.pdf")), ::testing::HasSubstr("RINCIAN PERHITUNGAN PROGRAM"));
  EXPECT_TRUE(Act("print", QJsonArray{form, In("without.pdf"), QJsonObject{{"langkah", false}}})["boxes"]
                  .toArray()
                  .isEmpty());
  EXPECT_EQ(PdfText(In("without.pdf")), PdfText(In("plain.pdf")));
  EXPECT_EQ(Act("print", QJsonArray{form, In("x.pdf"), QJsonObject{{"langkah", "ya"}}})["error"].toString(),
            R"(expected [form, path] or [form, path, {"langkah": B}])");
}

TEST_F(ExportWindow, KeysMenusAndDialogsReachTheCommands) {
  Open("SKALASATUSATUAN1");
  const QString graph = QStringLiteral("TSATUAN");
  auto& picture = static_cast<Picture&>(session.control(graph, QStringLiteral("GAMBAR")));
  QStringList pictureMenu;
  for (const QAction* action : picture.actions()) pictureMenu << action->text();
  EXPECT_EQ(pictureMenu, (QStringList{"Salin gambar", "Simpan gambar…", "Cetak…"}));
  EXPECT_EQ(picture.contextMenuPolicy(), Qt::ActionsContextMenu);

  // A field's menu: its own entries, then the screen's.
  EditField& formula = static_cast<EditField&>(session.control(graph, QStringLiteral("EDFUNGSI")));
  const std::unique_ptr<QMenu> fieldMenu(ExportCommands::Of(session.form(graph))->FieldMenu(&formula));
  QStringList entries;
  for (const QAction* action : fieldMenu->actions()) entries << action->text();
  ASSERT_GT(entries.size(), 4);
  EXPECT_EQ(entries.mid(entries.size() - 3), (QStringList{"Salin semua hasil", "Salin langkah", "Cetak…"}));

  // Ctrl+C copies what the focus holds: the field's text, or the picture.
  session.Set(graph, "EDFUNGSI", "cos(x)");
  session.Focus(graph, "EDFUNGSI");
  formula.selectAll();
  Keys(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "cos(x)");
  QTest::mouseClick(&picture, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), &picture);
  Keys(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(440, 440));
  Keys(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), Act("copy", graph)["text"].toString());

  // Cancelled dialogs change nothing; the save dialog offers a name made of
  // the title, in the folder of the last picture saved.
  session.Focus(graph, "EDFUNGSI");
  Keys(Qt::Key_S, Qt::ControlModifier);
  Keys(Qt::Key_P, Qt::ControlModifier);
  const std::vector<QString> cancelled = session.dialogs().Take();
  ASSERT_EQ(cancelled.size(), 2u);
  EXPECT_TRUE(cancelled[0].startsWith("save ")) << cancelled[0].toStdString();
  EXPECT_TRUE(cancelled[0].endsWith("/menggambar-grafik-suatu-fungsi.png")) << cancelled[0].toStdString();
  EXPECT_EQ(cancelled[1], "print MENGGAMBAR GRAFIK SUATU FUNGSI");
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(Boxes().empty());

  session.dialogs().AnswerSave(In("chosen.svg"));
  Keys(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QSvgRenderer(In("chosen.svg")).isValid());
  Keys(Qt::Key_S, Qt::ControlModifier);
  session.dialogs().AnswerPrint(In("printed.pdf"));
  Keys(Qt::Key_P, Qt::ControlModifier);
  const std::vector<QString> answered = session.dialogs().Take();
  ASSERT_EQ(answered.size(), 3u);
  EXPECT_EQ(answered[1], "save " + In("menggambar-grafik-suatu-fungsi.png"));
  EXPECT_THAT(Poppler("pdfinfo", In("printed.pdf")), ::testing::HasSubstr("Pages:"));
  EXPECT_EQ(Files(), (QStringList{"chosen.svg", "printed.pdf"}));
}

}  // namespace
}  // namespace matematika::testing
