/*
 * Turns raw data or a typed class table into a frequency distribution, its grouped measures, a
 * worked set of steps and a picture, and builds the screen that shows them. Compute reads the
 * fields as UTF-8 and passes them, with the chosen source and separators, to GroupedDataStatistics
 * in the background. That function gets its table from ReadTable and writes each result field in a
 * fixed order through its write lambda. It logs the working with the GroupedNumbers formats and
 * AddQuantileSteps, and fills the table rows from Rows. The callback hands the outcome, TABEL and
 * a lambda calling Draw to Ways, and Draw paints the chosen picture from the outcome's chart
 * table.
 */
#include "screens/FDISTRIBUSI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/base/text_bridge.h"
#include "engine/checked_arithmetic.h"
#include "engine/data_text.h"
#include "engine/single_data.h"
#include "plot/chart.h"
#include "screens/formula_page.h"

namespace matematika {

namespace {

// Returns the class table from the source chosen by the radio buttons. Raw data are read with both
// separators and grouped by Sturges, while a class table is read with the decimal separator only
// and built as typed. A read message comes back as the outcome's message with an empty table. An
// empty unit list with no message is taken as a cancelled read and returns an empty outcome. note
// is set only on the raw-data path.
FrequencyTableOutcome ReadTable(const FieldTexts& fields, ClassSource source, const Separators& separators,
                                RunControl* control, std::string& note) {
  if (source == ClassSource::RawData) {
    const DataText data =
        ReadDataText(TextOf(fields, "EDDATA"), separators.decimal, separators.thousands, control);
    if (!data.message.empty()) return {{}, data.message};
    if (data.units.empty()) return {};  // cancelled
    note = PointThousandsNote(data.pointThousands, data.pointThousandsCount, Utf8Separators(separators));
    return GroupBySturges(data);
  }
  const ClassText typed = ReadClassText(TextOf(fields, "EDKELAS"), separators.decimal);
  if (!typed.message.empty()) return {{}, typed.message};
  return BuildClassTable(typed);
}

// Counts are shown with no decimals.
std::string CountCell(Real v, const Separators& separators) { return CellText(v, 0, separators); }

// Builds one row of nine cells per class plus a closing JUMLAH row. Limits keep the table's
// decimals d, while boundaries and midpoint get d + 1, so with d = 0 the limits print as whole
// numbers and their boundaries with one decimal. The cumulative columns stay blank in the total
// row.
TableRows Rows(const FrequencyTable& t, const Separators& separators) {
  TableRows rows;
  const int d = t.decimals;
  Real relative = 0;
  for (const FrequencyClass& c : t.classes) {
    rows.push_back({CellText(c.lower, d, separators), CellText(c.upper, d, separators),
                    CellText(c.lowerBoundary, d + 1, separators),
                    CellText(c.upperBoundary, d + 1, separators), CellText(c.midpoint, d + 1, separators),
                    CountCell(c.frequency, separators), CountCell(c.cumulativeLess, separators),
                    CountCell(c.cumulativeMore, separators), PercentText(c.relative, separators)});
    // The total row's percentage is summed from the classes' own relative frequencies, through
    // Add.
    relative = Add(relative, c.relative);
  }
  rows.push_back(
      {"JUMLAH", "", "", "", "", CountCell(t.total, separators), "", "", PercentText(relative, separators)});
  return rows;
}

// The numbers of the steps, UTF-8.
struct GroupedNumbers {
  Separators separators;
  int decimals = 0;  // of the limits
  // Computed measures get four decimals.
  std::string M(const Exact& v) const { return FormatExact(v, 4, true, separators); }
  std::string B(const Exact& v) const {
    return FormatExact(v, decimals + 1, true, separators);
  }                                                                                           // boundaries
  std::string C(const Exact& v) const { return FormatExact(v, decimals, true, separators); }  // widths
  // A value whose denominator is 1 prints with no decimals, any other with two. For example 1·40/4
  // = 10 prints as 10, while 1·30/4 = 15/2 prints with two decimals.
  std::string W(const Exact& v) const {  // whole numbers and positions
    return v.get_den() == 1 ? FormatExact(v, 0, true, separators) : FormatExact(v, 2, true, separators);
  }
};

std::string ClassLabel(const FrequencyTable& t, std::size_t j, const Separators& separators) {
  return "kelas " + CellText(t.classes[j].lower, t.decimals, separators) + "–" +
         CellText(t.classes[j].upper, t.decimals, separators);
}

// Adds two lines for one quantile. The first gives its position i·n/m and the class holding it
// with L, F, f and c; the second gives the interpolation with those numbers put in. For Q1 with n
// = 40 the first line starts Letak Q1 = 1·n/4 = 1·40/4 = 10. The same routine serves the median (i
// = 2, m = 4), the quartiles, deciles (m = 10) and percentiles (m = 100).
void AddQuantileSteps(StepLog& steps, const GroupedNumbers& num, const FrequencyTable& t,
                      const std::string& name, int i, int m, const GroupedLocated& at) {
  const std::string share = std::to_string(i) + "·n/" + std::to_string(m);
  steps.Add("Letak " + name + " = " + share + " = " + std::to_string(i) + "·" +
            CountCell(t.total, num.separators) + "/" + std::to_string(m) + " = " + num.W(at.position) +
            " → " + ClassLabel(t, at.classIndex, num.separators) + ": L = " + num.B(at.lowerBoundary) +
            ", F = " + num.W(at.before) + ", f = " + num.W(at.frequency) + ", c = " + num.C(at.width));
  steps.Add("  " + name + " = L + ((" + share + " − F)/f)·c = " + num.B(at.lowerBoundary) + " + ((" +
            num.W(at.position) + " − " + num.W(at.before) + ")/" + num.W(at.frequency) + ")·" +
            num.C(at.width) + " = " + num.M(at.value));
}

}  // namespace

GroupedDataOutcome GroupedDataStatistics(const FieldTexts& fields, ClassSource source,
                                         const Separators& separators, RunControl* control) {
  // The lambda fills out in place, and each early return leaves it as it stands then. A cancel
  // leaves at most the hint, a refusal leaves the rejection, and otherwise fields, steps, rows and
  // chart are all set.
  GroupedDataOutcome outcome = RecordOutcome<GroupedDataOutcome>([&](GroupedDataOutcome& out) {
    const FrequencyTableOutcome read = ReadTable(fields, source, separators, control, out.hint);
    // Checked before the k fields are read, so a cancelled read adds no refusal or steps.
    if (CancelRequested(control)) return;
    // ReadK gets the largest k each quantile allows, 9 and 99. An unset k only skips that
    // quantile.
    const KField decile = ReadK(TextOf(fields, "EDKDESIL"), 9, "DESIL");
    const KField percentile = ReadK(TextOf(fields, "EDKPERSENTIL"), 99, "PERSENTIL");
    // Only the first message counts, in the order table, decile, percentile, so a bad table hides
    // a bad k.
    const std::string refusal = !read.message.empty()     ? read.message
                                : !decile.message.empty() ? decile.message
                                                          : percentile.message;
    if (!refusal.empty()) {
      out.steps.Add("Masukan tidak dapat dibaca: " + refusal);
      RejectInput(out, kGroupedDataFields, refusal);
      return;
    }
    const FrequencyTable& t = read.table;
    const GroupedDataStats s = DescribeGroupedData(t);
    const GroupedNumbers num{Utf8Separators(separators), t.decimals};
    // The note comes first in the steps, before any working.
    if (!out.hint.empty()) out.steps.Add(out.hint);
    // Appends in call order, so the order of the write calls is the order in which fields are
    // written.
    const auto write = [&](const char* name, std::string text) {
      out.texts.emplace_back(name, std::move(text));
    };

    // The mathematics, with the numbers put in, from the same run as the fields.
    write("EDN", CountText(t.total, separators));
    // Raw data fill the Sturges fields. A typed table has no range or Sturges value, so those
    // fields are written empty to clear an earlier run.
    if (t.sturges) {
      write("EDJANGKAUAN", ValueText(t.range, t.decimals, separators));
      write("EDSTURGES", MeasureText(t.sturgesValue, separators));
      write("EDK", CountText(static_cast<Real>(t.classes.size()), separators));
      write("EDPANJANG", ValueText(t.classWidth, t.decimals, separators));
      const std::string dec = num.separators.decimal;
      out.steps.Add("Data mentah dikelompokkan menurut aturan Sturges:");
      // The first class starts at the minimum; the maximum lies a range above it.
      const Exact minimum = ExactTableValue(t.classes.front().lower, t.decimals);
      // Both values are made exact at the table's decimals, so xmaks − xmin in the text gives back
      // the range exactly.
      const Exact range = ExactTableValue(t.range, t.decimals);
      out.steps.Add("  Jangkauan = xmaks − xmin = " + num.C(minimum + range) + " − " + num.C(minimum) +
                    " = " + num.C(range));
      // The decimal separator is spliced into 3,3 so the constant follows the user's setting. The
      // Sturges value shows four decimals before it is rounded up to k.
      out.steps.Add("  k = 1 + 3" + dec + "3·log n = 1 + 3" + dec + "3·log " + num.W(s.count) + " = " +
                    FormatDisplay("%1.4n", t.sturgesValue, num.separators) +
                    " → k = " + std::to_string(t.classes.size()) + " kelas (dibulatkan ke atas)");
      out.steps.Add("  c = jangkauan / k = " + CellText(t.range, t.decimals, num.separators) + " / " +
                    std::to_string(t.classes.size()) +
                    " → c = " + CellText(t.classWidth, t.decimals, num.separators) +
                    " (dibulatkan ke atas; satu satuan lagi bila habis dibagi)");
    } else {
      write("EDJANGKAUAN", "");
      write("EDSTURGES", "");
      write("EDK", CountText(static_cast<Real>(t.classes.size()), separators));
      // The width is written only when every class has the first class's width; one differing
      // class shows kUnequalWidths instead.
      bool equal = true;
      for (const FrequencyClass& c : t.classes) equal = equal && c.width == t.classes.front().width;
      write("EDPANJANG", equal ? ValueText(t.classes.front().width, t.decimals, separators) : kUnequalWidths);
      out.steps.Add("Tabel kelas: k = " + std::to_string(t.classes.size()) + " kelas" +
                    (equal ? ", c = " + CellText(t.classes.front().width, t.decimals, num.separators)
                           : ", panjang kelas tidak sama"));
    }
    out.steps.Add("n = Σf = " + num.W(s.count));
    out.steps.Add("Σf·x = " + num.M(s.sumOfProducts) + " (x = titik tengah kelas)");
    out.steps.Add("x̄ = Σf·x / n = " + num.M(s.sumOfProducts) + " / " + num.W(s.count) + " = " +
                  num.M(s.mean));
    // The median's working is the Q2 location, i = 2 and m = 4, that is n/2.
    AddQuantileSteps(out.steps, num, t, "Me", 2, 4, s.q2);
    // With no mode steps there is no modal class to work through. The field still gets whatever
    // ModesText makes of s.modes.
    if (s.modeSteps.empty()) {
      out.steps.Add("Modus: tidak ada (semua kelas berfrekuensi sama)");
    }
    for (const GroupedMode& mode : s.modeSteps) {
      const std::size_t j = mode.classIndex;
      // d1 and d2 compare the modal frequency with its neighbours, taking 0 beyond the first or
      // last class. With frequencies 4, 9, 6 and the mode in the middle, d1 = 9 − 4 = 5 and d2 = 9
      // − 6 = 3.
      const auto f = [&](std::size_t k) { return CountCell(t.classes[k].frequency, num.separators); };
      out.steps.Add("Kelas modus " + ClassLabel(t, j, num.separators) + ": L = " + num.B(mode.lowerBoundary) +
                    ", d1 = " + f(j) + " − " + (j > 0 ? f(j - 1) : "0") + " = " + num.W(mode.d1) +
                    ", d2 = " + f(j) + " − " + (j + 1 < t.classes.size() ? f(j + 1) : "0") + " = " +
                    num.W(mode.d2) + ", c = " + num.C(mode.width));
      // When both differences are zero the formula would divide by zero, so the step shows the
      // class midpoint instead.
      if (mode.d1 + mode.d2 == 0) {
        out.steps.Add("  d1 + d2 = 0: Mo = titik tengah kelas = " + num.M(mode.value));
      } else {
        out.steps.Add("  Mo = L + (d1/(d1 + d2))·c = " + num.B(mode.lowerBoundary) + " + (" + num.W(mode.d1) +
                      "/(" + num.W(mode.d1) + " + " + num.W(mode.d2) + "))·" + num.C(mode.width) + " = " +
                      num.M(mode.value));
      }
    }
    write("EDRATA", MeasureText(s.mean, separators));
    write("EDMEDIAN", MeasureText(s.median, separators));
    write("EDMODUS", ModesText(s.modes, 4, separators));
    WriteSpread(s, s.q1.value, s.q2.value, s.q3.value, separators, write);
    write("EDSK", SpreadText(s, s.quartileDeviation, separators));
    std::optional<GroupedLocated> decileAt, percentileAt;
    // Deciles and percentiles are located only when a k is given and the data have spread;
    // otherwise their fields are written empty.
    if (decile.k && s.hasSpread) decileAt = GroupedQuantile(t, *decile.k, 10);
    if (percentile.k && s.hasSpread) percentileAt = GroupedQuantile(t, *percentile.k, 100);
    write("EDDESIL", decileAt ? MeasureText(decileAt->value, separators) : std::string());
    write("EDPERSENTIL", percentileAt ? MeasureText(percentileAt->value, separators) : std::string());
    // Quartile, spread and k-quantile working is logged under the same condition that gave those
    // fields values.
    if (s.hasSpread) {
      AddQuantileSteps(out.steps, num, t, "Q1", 1, 4, s.q1);
      AddQuantileSteps(out.steps, num, t, "Q3", 3, 4, s.q3);
      // The f· prefix and the counts n and n − 1 let the shared spread steps show the
      // frequency-weighted sums for population and sample.
      AddSpreadSteps(out.steps, s, s.q1.value, s.q3.value, "f·", num.W(s.count), num.W(s.count - 1), false,
                     num.separators);
      if (decileAt)
        AddQuantileSteps(out.steps, num, t, "D" + std::to_string(*decile.k), *decile.k, 10, *decileAt);
      if (percentileAt)
        AddQuantileSteps(out.steps, num, t, "P" + std::to_string(*percentile.k), *percentile.k, 100,
                         *percentileAt);
    }
    // The table is written with its last row marked as the total, and the chart keeps the whole
    // table for Draw.
    out.writesTable = true;
    out.rows = Rows(t, separators);
    out.lastRowTotal = true;
    out.chart = t;
    // With a single value the outcome still carries every field and the table, plus the message
    // that spread needs two values.
    if (!s.hasSpread) {
      out.steps.Add("Hanya satu data: ukuran penyebaran tidak dihitung.");
      out.message = kSpreadNeedsTwoMessage;
    }
  });
  // A fault flagged during the run drops the chart so nothing is drawn, and rejects every result
  // field with the too-large message.
  if (outcome.fault) {
    outcome.chart.reset();
    RejectInput(outcome, kGroupedDataFields, kTooLargeMessage);
  }
  return outcome;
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
  EDDATA = MakeDataArea("EDDATA", 3);
  EDKELAS = MakeDataArea("EDKELAS", 5, true);
  // Typing into a field chooses it as the source.
  connect(EDDATA, &QPlainTextEdit::textChanged, this, [this] {
    // Only a non-empty text switches the choice; clearing a field leaves the choice as it was.
    if (!EDDATA->document()->isEmpty()) RBDATA->setChecked(true);
  });
  connect(EDKELAS, &QPlainTextEdit::textChanged, this, [this] {
    if (!EDKELAS->document()->isEmpty()) RBKELAS->setChecked(true);
  });
  QLabel* hint = MakeHint();

  QPushButton* BTOK = MakeButton(QStringLiteral("BTOK"), QStringLiteral("OK"), [this] { BTOKClick(); });
  QPushButton* BTBATAL =
      MakeButton(QStringLiteral("BTBATAL"), QStringLiteral("BATAL"), [this] { BTBATALClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { BTSELESAIClick(); });

  // The Sturges label uses the user's decimal separator, like the working steps.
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
                                  {"EDSBS", "Simpangan  baku  (sampel)"},
                                  {"EDSK", "Simpangan  kuartil"}},
                                 2));
  measures->addLayout(ModesRow());
  measures->addWidget(
      new QLabel(QStringLiteral("Me = L + ((n/2 - F)/f) c        Mo = L + (d1/(d1 + d2)) c"), this));
  measures->addLayout(
      QuantileRows(QStringLiteral("Dk = L + ((k·n/10 - F)/f) c        Pk = L + ((k·n/100 - F)/f) c")));

  auto* left = new QVBoxLayout;
  left->addWidget(title);
  left->addSpacing(8);
  left->addWidget(RBDATA);
  left->addWidget(EDDATA);
  left->addWidget(hint);
  left->addWidget(RBKELAS);
  left->addWidget(EDKELAS);
  // The open button loads into the class field when that source is chosen, else into the raw-data
  // field, each with its own flag.
  QPushButton* BTBUKA = MakeOpenButton([this] {
    return RBKELAS->isChecked() ? OpenTarget{EDKELAS, true} : OpenTarget{EDDATA, false};
  });
  left->addLayout(ButtonRow({BTOK, BTBATAL, BTSELESAI, BTBUKA}));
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
  QPushButton* BTLINGKARAN = MakeButton(
      QStringLiteral("BTLINGKARAN"), QStringLiteral("LINGKARAN"), [this] { BTLINGKARANClick(); }, chartBox);
  chart->addLayout(ButtonRow({BTHISTOGRAM, BTOGIVE, BTLINGKARAN}));

  auto* right = new QVBoxLayout;
  right->addWidget(Group(QStringLiteral("TABEL  DISTRIBUSI  FREKUENSI"), table), 1);
  right->addWidget(chartBox);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(16, 16, 16, 16);
  columns->addLayout(left);
  columns->addSpacing(16);
  columns->addLayout(right, 1);

  AddToReport({ReportEntry::Value(QStringLiteral("TABEL  DISTRIBUSI  FREKUENSI"), QStringLiteral("TABEL"))});
  // Enter in the raw-data field presses OK.
  EDDATA->setEnterTarget(BTOK);
  SetTabOrderThroughMeasures({EDDATA, EDKELAS, BTOK, BTBATAL, BTSELESAI, BTBUKA},
                             {TABEL, BTHISTOGRAM, BTOGIVE, BTLINGKARAN});
  // Raw data is the starting source, checked once the connections exist.
  RBDATA->setChecked(true);
}

void TDISTRIBUSI::FormCreate() {
  // Besides emptying everything, this resets the source to raw data.
  EmptyAll();
  RBDATA->setChecked(true);
}

void TDISTRIBUSI::Compute(PictureKind picture) {
  // Both data fields are always read; source decides which one ReadTable uses. The separators are
  // taken at the press.
  const ClassSource source = RBKELAS->isChecked() ? ClassSource::TypedClasses : ClassSource::RawData;
  ApplyInBackgroundWith(
      *this,
      [this, picture](const GroupedDataOutcome& outcome) {
        // picture is captured by value, so the drawing made after the background run uses the kind
        // chosen at the press.
        return Ways(outcome, *TABEL, [this, picture, &outcome] { Draw(outcome, picture); });
      },
      GroupedDataStatistics,
      ReadFields(*this, {"EDDATA", "EDKELAS", "EDKDESIL", "EDKPERSENTIL"}, TextCoding::Utf8), source,
      UserSeparators());
}

// Expects outcome.chart to hold a table, since each branch dereferences it. Each picture is drawn
// and then described with the same label function.
void TDISTRIBUSI::Draw(const GroupedDataOutcome& outcome, PictureKind picture) {
  const Separators separators = UserSeparators();
  const plot::LabelText label = [&](Real v, int decimals) { return CellText(v, decimals, separators); };
  if (picture == PictureKind::Ogives) {
    const plot::ChartFrame frame = plot::DrawOgives(*GAMBAR, *outcome.chart, label);
    Describe(*GAMBAR, plot::DescribeOgives(*outcome.chart, frame, label));
  } else if (picture == PictureKind::Pie) {
    std::vector<plot::PieSlice> slices;
    // Each class becomes one slice named by its limits at the table's decimals and sized by its
    // frequency.
    for (const FrequencyClass& c : outcome.chart->classes)
      slices.push_back(
          {label(c.lower, outcome.chart->decimals) + "-" + label(c.upper, outcome.chart->decimals),
           c.frequency});
    plot::DrawPieChart(*GAMBAR, slices, label);
    Describe(*GAMBAR, plot::DescribePieChart(slices, label));
  } else {
    const plot::ChartFrame frame = plot::DrawHistogram(*GAMBAR, *outcome.chart, label);
    Describe(*GAMBAR, plot::DescribeHistogram(*outcome.chart, frame, label));
  }
}

}  // namespace matematika
