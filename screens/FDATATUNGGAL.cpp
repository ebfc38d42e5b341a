#include "screens/FDATATUNGGAL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/background_press.h"
#include "app/text_bridge.h"
#include "engine/checked_arithmetic.h"
#include "engine/data_text.h"
#include "engine/step_text.h"
#include "plot/chart.h"
#include "screens/formula_page.h"

namespace matematika {

SingleDataOutcome SingleDataStatistics(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<SingleDataOutcome>([&](SingleDataOutcome& out) {
    DataText data = ReadDataText(TextOf(fields, "EDDATA"), separators.decimal);
    out.steps.Add("Masukan: data dipisah spasi atau baris baru, pemisah desimal " +
                  Quoted(separators.decimal));
    if (!data.message.empty()) {
      out.steps.Add("Data tidak dapat dibaca.");
      out.message = data.message;
      return;
    }
    const int d = data.decimals;
    out.steps.Add("  " + std::to_string(data.values.size()) + " bilangan terbaca, paling banyak " +
                  std::to_string(d) + " desimal (nilai data ditulis dengan " + std::to_string(d) +
                  " desimal, ukuran lain dengan 4)");
    const SingleDataStats s = DescribeSingleData(std::move(data.values));
    const auto write = [&](const char* name, std::string text) {
      out.steps.Add(StatisticsStep(name, text));
      out.texts.emplace_back(name, std::move(text));
    };
    write("EDN", CountText(static_cast<Real>(s.count), separators));
    write("EDJUMLAH", ValueText(s.sum, d, separators));
    write("EDRATA", MeasureText(s.mean, separators));
    write("EDMEDIAN", MeasureText(s.median, separators));
    write("EDMODUS", ModesText(s.modes, d, separators));
    write("EDMIN", ValueText(s.minimum, d, separators));
    write("EDMAKS", ValueText(s.maximum, d, separators));
    write("EDJANGKAUAN", ValueText(s.range, d, separators));
    WriteSpread(s, separators, write);
    write("EDURUT", ValuesText(s.sorted, d, separators));

    out.writesTable = true;
    std::size_t cumulative = 0;
    for (const ValueCount& f : s.frequencies) {
      cumulative += f.count;
      const auto count = static_cast<Real>(f.count);
      out.rows.push_back({CellText(f.value, d, separators), CellText(count, 0, separators),
                          CellText(static_cast<Real>(cumulative), 0, separators),
                          PercentText(Div(count, static_cast<Real>(s.count)), separators)});
    }
    out.chart = s.frequencies;
    out.decimals = d;
    if (!s.hasSpread) {
      out.steps.Add("Hanya satu data: ukuran penyebaran tidak dihitung.");
      out.message = kSpreadNeedsTwoMessage;
    }
  });
}

// The form.

TDATATUNGGAL::TDATATUNGGAL()
    : StatisticsForm(QStringLiteral("DATATUNGGAL"), QStringLiteral("DATA  TUNGGAL")) {
  auto* title = MakeTitle(QStringLiteral("STATISTIKA  DATA  TUNGGAL"));
  EDDATA = MakeArea("EDDATA", 5);
  auto* hint = new QLabel(SeparatorHint(), this);
  hint->setWordWrap(true);

  QPushButton* BTOK = MakeButton(QStringLiteral("BTOK"), QStringLiteral("OK"), [this] { BTOKClick(); });
  QPushButton* BTBATAL =
      MakeButton(QStringLiteral("BTBATAL"), QStringLiteral("BATAL"), [this] { BTBATALClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { BTSELESAIClick(); });

  AddToReport({ReportEntry::Value(QStringLiteral("DATA"), QStringLiteral("EDDATA"))});
  auto* centre = new QVBoxLayout;
  centre->addLayout(ResultGrid({{"EDN", "Banyak  data  (n)"},
                                {"EDJUMLAH", "Jumlah  data"},
                                {"EDRATA", "Rata-rata"},
                                {"EDMEDIAN", "Median"},
                                {"EDMIN", "Nilai  terkecil"},
                                {"EDMAKS", "Nilai  terbesar"},
                                {"EDJANGKAUAN", "Jangkauan"}},
                               1));
  centre->addLayout(ModesRow());
  centre->addStretch(1);
  auto* spread = new QVBoxLayout;
  spread->addLayout(ResultGrid({{"EDQ1", "Kuartil  bawah  Q1"},
                                {"EDQ2", "Kuartil  tengah  Q2"},
                                {"EDQ3", "Kuartil  atas  Q3"},
                                {"EDJAK", "Jangkauan  antarkuartil"},
                                {"EDSR", "Simpangan  rata-rata"},
                                {"EDRAGAM", "Ragam  (populasi)"},
                                {"EDSB", "Simpangan  baku  (populasi)"},
                                {"EDRAGAMS", "Ragam  (sampel)"},
                                {"EDSBS", "Simpangan  baku  (sampel)"}},
                               1));
  spread->addWidget(new QLabel(QStringLiteral("Qi  pada  data  ke-  i(n+1)/4  (diinterpolasi)"), this));
  auto* groups = new QHBoxLayout;
  groups->addWidget(Group(QStringLiteral("UKURAN  PEMUSATAN"), centre));
  groups->addWidget(Group(QStringLiteral("UKURAN  LETAK  DAN  PENYEBARAN"), spread));

  auto* left = new QVBoxLayout;
  left->addWidget(title);
  left->addSpacing(8);
  left->addWidget(new QLabel(QStringLiteral("DATA  :"), this));
  left->addWidget(EDDATA);
  left->addWidget(hint);
  left->addLayout(ButtonRow({BTOK, BTBATAL, BTSELESAI}));
  left->addSpacing(8);
  left->addLayout(groups);
  left->addStretch(1);

  auto* sorted = new QVBoxLayout;
  TextArea* EDURUT = MakeArea("EDURUT", 3);
  EDURUT->setReadOnly(true);
  sorted->addWidget(EDURUT);
  auto* table = new QVBoxLayout;
  TABEL = MakeTable("TABEL", Columns(kSingleDataColumns));
  table->addWidget(TABEL);
  auto* chart = new QVBoxLayout;
  auto* chartBox = Group(QStringLiteral("DIAGRAM  BATANG"), chart);
  GAMBAR = MakePicture(chartBox);
  chart->addWidget(GAMBAR);

  auto* right = new QVBoxLayout;
  right->addWidget(Group(QStringLiteral("DATA  TERURUT"), sorted));
  right->addWidget(Group(QStringLiteral("TABEL  FREKUENSI"), table), 1);
  right->addWidget(chartBox);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(16, 16, 16, 16);
  columns->addLayout(left);
  columns->addSpacing(16);
  columns->addLayout(right, 1);

  AddToReport({ReportEntry::Value(QStringLiteral("DATA  TERURUT"), QStringLiteral("EDURUT")),
               ReportEntry::Value(QStringLiteral("TABEL  FREKUENSI"), QStringLiteral("TABEL"))});
  EDDATA->setEnterTarget(BTOK);
  SetTabOrder({EDDATA, BTOK, BTBATAL, BTSELESAI});
}

void TDATATUNGGAL::BTOKClick() {
  RunPress(
      *this,
      [fields = Read({"EDDATA"}), separators = UserSeparators()](RunControl&) {
        return SingleDataStatistics(fields, separators);
      },
      [this](const SingleDataOutcome& outcome) {
        Apply(outcome, *TABEL, [&] {
          const Separators separators = UserSeparators();
          plot::DrawFrequencyChart(*GAMBAR, outcome.chart, outcome.decimals,
                                   [&](Real v, int decimals) { return CellText(v, decimals, separators); });
        });
      });
}

}  // namespace matematika
