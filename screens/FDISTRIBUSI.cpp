#include "screens/FDISTRIBUSI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/background_press.h"
#include "app/text_bridge.h"
#include "engine/checked_arithmetic.h"
#include "engine/data_text.h"
#include "engine/single_data.h"
#include "plot/chart.h"
#include "screens/formula_page.h"

namespace matematika {

namespace {

FrequencyTableOutcome ReadTable(const FieldTexts& fields, ClassSource source, const Separators& separators) {
  if (source == ClassSource::RawData) {
    const DataText data = ReadDataText(TextOf(fields, "EDDATA"), separators.decimal);
    if (!data.message.empty()) return {{}, data.message};
    return GroupBySturges(data.values, data.decimals);
  }
  const ClassText typed = ReadClassText(TextOf(fields, "EDKELAS"), separators.decimal);
  if (!typed.message.empty()) return {{}, typed.message};
  return BuildClassTable(typed);
}

TableRows Rows(const FrequencyTable& t, const Separators& separators) {
  TableRows rows;
  const int d = t.decimals;
  Real relative = 0;
  for (const FrequencyClass& c : t.classes) {
    rows.push_back({CellText(c.lower, d, separators), CellText(c.upper, d, separators),
                    CellText(c.lowerBoundary, d + 1, separators),
                    CellText(c.upperBoundary, d + 1, separators), CellText(c.midpoint, d + 1, separators),
                    CellText(c.frequency, 0, separators), CellText(c.cumulativeLess, 0, separators),
                    CellText(c.cumulativeMore, 0, separators), PercentText(c.relative, separators)});
    relative = Add(relative, c.relative);
  }
  rows.push_back({"JUMLAH", "", "", "", "", CellText(t.total, 0, separators), "", "",
                  PercentText(relative, separators)});
  return rows;
}

}  // namespace

GroupedDataOutcome GroupedDataStatistics(const FieldTexts& fields, ClassSource source,
                                         const Separators& separators) {
  return RecordOutcome<GroupedDataOutcome>([&](GroupedDataOutcome& out) {
    const FrequencyTableOutcome read = ReadTable(fields, source, separators);
    out.steps.Add(source == ClassSource::RawData
                      ? "Masukan: data mentah, dikelompokkan menurut aturan Sturges"
                      : "Masukan: tabel kelas (batas bawah, batas atas, frekuensi)");
    if (!read.message.empty()) {
      out.steps.Add("Masukan tidak dapat dibaca.");
      out.message = read.message;
      return;
    }
    const FrequencyTable& t = read.table;
    const GroupedDataStats s = DescribeGroupedData(t);
    const auto write = [&](const char* name, std::string text) {
      out.steps.Add(StatisticsStep(name, text));
      out.texts.emplace_back(name, std::move(text));
    };
    write("EDN", CountText(t.total, separators));
    if (t.sturges) {
      write("EDJANGKAUAN", ValueText(t.range, t.decimals, separators));
      write("EDSTURGES", MeasureText(t.sturgesValue, separators));
      write("EDK", CountText(static_cast<Real>(t.classes.size()), separators));
      write("EDPANJANG", ValueText(t.classWidth, t.decimals, separators));
    } else {
      write("EDJANGKAUAN", "");
      write("EDSTURGES", "");
      write("EDK", CountText(static_cast<Real>(t.classes.size()), separators));
      bool equal = true;
      for (const FrequencyClass& c : t.classes) equal = equal && c.width == t.classes.front().width;
      write("EDPANJANG", equal ? ValueText(t.classes.front().width, t.decimals, separators) : kUnequalWidths);
    }
    write("EDRATA", MeasureText(s.mean, separators));
    write("EDMEDIAN", MeasureText(s.median, separators));
    write("EDMODUS", ModesText(s.modes, 4, separators));
    WriteSpread(s, separators, write);
    out.writesTable = true;
    out.rows = Rows(t, separators);
    out.chart = t;
    out.steps.Add("Tabel: " + std::to_string(t.classes.size()) +
                  " kelas; rata-rata, median dan kuartil dihitung dari titik tengah dan tepi kelas");
    if (!s.hasSpread) {
      out.steps.Add("Hanya satu data: ukuran penyebaran tidak dihitung.");
      out.message = kSpreadNeedsTwoMessage;
    }
  });
}

// The form.

TDISTRIBUSI::TDISTRIBUSI()
    : StatisticsForm(QStringLiteral("DISTRIBUSI"), QStringLiteral("DISTRIBUSI  FREKUENSI")) {
  auto* title = MakeTitle(QStringLiteral("DISTRIBUSI  FREKUENSI"));
  RBDATA = new QRadioButton(QStringLiteral("DATA  MENTAH   (kelas menurut aturan Sturges)"), this);
  RBDATA->setObjectName(QStringLiteral("RBDATA"));
  RBKELAS = new QRadioButton(
      QStringLiteral("TABEL  KELAS   (satu kelas tiap baris:  batas bawah   batas atas   frekuensi)"), this);
  RBKELAS->setObjectName(QStringLiteral("RBKELAS"));
  EDDATA = MakeArea("EDDATA", 3);
  EDKELAS = MakeArea("EDKELAS", 5);
  // Typing into a field chooses it as the source.
  connect(EDDATA, &QPlainTextEdit::textChanged, this, [this] {
    if (!EDDATA->document()->isEmpty()) RBDATA->setChecked(true);
  });
  connect(EDKELAS, &QPlainTextEdit::textChanged, this, [this] {
    if (!EDKELAS->document()->isEmpty()) RBKELAS->setChecked(true);
  });
  auto* hint = new QLabel(SeparatorHint(), this);
  hint->setWordWrap(true);

  QPushButton* BTOK = MakeButton(QStringLiteral("BTOK"), QStringLiteral("OK"), [this] { BTOKClick(); });
  QPushButton* BTBATAL =
      MakeButton(QStringLiteral("BTBATAL"), QStringLiteral("BATAL"), [this] { BTBATALClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { BTSELESAIClick(); });

  const QString sturges =
      QStringLiteral("1 + 3") + FromEngineText(UserSeparators().decimal) + QStringLiteral("3  log n");
  AddToReport(
      {ReportEntry::Choice(QStringLiteral("Sumber"), {QStringLiteral("RBDATA"), QStringLiteral("RBKELAS")}),
       ReportEntry::Value(QStringLiteral("DATA  MENTAH"), QStringLiteral("EDDATA")),
       ReportEntry::Value(QStringLiteral("TABEL  KELAS"), QStringLiteral("EDKELAS"))});
  auto* classes = new QVBoxLayout;
  classes->addLayout(ResultGrid({{"EDN", "Banyak  data  (n)"},
                                 {"EDJANGKAUAN", "Jangkauan"},
                                 {"EDSTURGES", sturges},
                                 {"EDK", "Banyak  kelas  (k)"},
                                 {"EDPANJANG", "Panjang  kelas  (c)"}},
                                2));
  auto* measures = new QVBoxLayout;
  measures->addLayout(ResultGrid({{"EDRATA", "Rata-rata"},
                                  {"EDMEDIAN", "Median"},
                                  {"EDQ1", "Kuartil  bawah  Q1"},
                                  {"EDQ2", "Kuartil  tengah  Q2"},
                                  {"EDQ3", "Kuartil  atas  Q3"},
                                  {"EDJAK", "Jangkauan  antarkuartil"},
                                  {"EDSR", "Simpangan  rata-rata"},
                                  {"EDRAGAM", "Ragam  (populasi)"},
                                  {"EDSB", "Simpangan  baku  (populasi)"},
                                  {"EDRAGAMS", "Ragam  (sampel)"},
                                  {"EDSBS", "Simpangan  baku  (sampel)"}},
                                 2));
  measures->addLayout(ModesRow());
  measures->addWidget(
      new QLabel(QStringLiteral("Me = L + ((n/2 - F)/f) c        Mo = L + (d1/(d1 + d2)) c"), this));

  auto* left = new QVBoxLayout;
  left->addWidget(title);
  left->addSpacing(8);
  left->addWidget(RBDATA);
  left->addWidget(EDDATA);
  left->addWidget(hint);
  left->addWidget(RBKELAS);
  left->addWidget(EDKELAS);
  left->addLayout(ButtonRow({BTOK, BTBATAL, BTSELESAI}));
  left->addSpacing(8);
  left->addWidget(Group(QStringLiteral("PEMBAGIAN  KELAS"), classes));
  left->addWidget(Group(QStringLiteral("UKURAN  DATA  BERKELOMPOK"), measures));
  left->addStretch(1);

  auto* table = new QVBoxLayout;
  TABEL = MakeTable("TABEL", Columns(kGroupedDataColumns));
  table->addWidget(TABEL);
  auto* chart = new QVBoxLayout;
  auto* chartBox = Group(QStringLiteral("HISTOGRAM  DAN  OGIVE"), chart);
  GAMBAR = MakePicture(chartBox);
  chart->addWidget(GAMBAR);
  QPushButton* BTHISTOGRAM = MakeButton(
      QStringLiteral("BTHISTOGRAM"), QStringLiteral("HISTOGRAM"), [this] { BTHISTOGRAMClick(); }, chartBox);
  QPushButton* BTOGIVE = MakeButton(
      QStringLiteral("BTOGIVE"), QStringLiteral("OGIVE"), [this] { BTOGIVEClick(); }, chartBox);
  chart->addLayout(ButtonRow({BTHISTOGRAM, BTOGIVE}));

  auto* right = new QVBoxLayout;
  right->addWidget(Group(QStringLiteral("TABEL  DISTRIBUSI  FREKUENSI"), table), 1);
  right->addWidget(chartBox);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(16, 16, 16, 16);
  columns->addLayout(left);
  columns->addSpacing(16);
  columns->addLayout(right, 1);

  AddToReport({ReportEntry::Value(QStringLiteral("TABEL  DISTRIBUSI  FREKUENSI"), QStringLiteral("TABEL"))});
  EDDATA->setEnterTarget(BTOK);
  SetTabOrder({EDDATA, EDKELAS, BTOK, BTBATAL, BTSELESAI, BTHISTOGRAM, BTOGIVE});
  RBDATA->setChecked(true);
}

void TDISTRIBUSI::FormCreate() {
  EmptyAll();
  RBDATA->setChecked(true);
}

void TDISTRIBUSI::Compute(Picture picture) {
  const ClassSource source = RBKELAS->isChecked() ? ClassSource::TypedClasses : ClassSource::RawData;
  RunPress(
      *this,
      [fields = Read({"EDDATA", "EDKELAS"}), source, separators = UserSeparators()](RunControl&) {
        return GroupedDataStatistics(fields, source, separators);
      },
      [&](const GroupedDataOutcome& outcome) {
        Apply(outcome, *TABEL, [&] {
          const Separators separators = UserSeparators();
          const plot::LabelText label = [&](Real v, int decimals) {
            return CellText(v, decimals, separators);
          };
          if (picture == Picture::Ogives) {
            plot::DrawOgives(*GAMBAR, *outcome.chart, label);
          } else {
            plot::DrawHistogram(*GAMBAR, *outcome.chart, label);
          }
        });
      });
}

}  // namespace matematika
