/*
 * Computes descriptive statistics of a list of single data values and shows them on the
 * DATATUNGGAL screen. SingleDataStatistics reads the data and the decile and percentile numbers,
 * refuses unreadable input, and describes the sorted data. It then fills the result fields, the
 * worked steps, the frequency table, the chart values, the stem-and-leaf lines and, with spread,
 * the box plot. It checks the run control between stages so BATAL can stop a long run, and a
 * checked-arithmetic fault clears every picture and rejects the input. TDATATUNGGAL lays out the
 * screen, and each picture button runs the whole computation again in the background before
 * drawing the chosen picture.
 */
#include "screens/FDATATUNGGAL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/text_bridge.h"
#include "engine/checked_arithmetic.h"
#include "engine/data_text.h"
#include "engine/step_text.h"
#include "plot/axes.h"
#include "plot/chart.h"
#include "screens/formula_page.h"

namespace matematika {

namespace {

// The numbers of the steps: measures with four decimals, data values at the
// data's precision, UTF-8.
struct StepNumbers {
  // These are the UTF-8 form of the user's separators, matching the UTF-8 step text.
  Separators separators;
  // The data's own decimal places, used by V and by FirstValues.
  int decimals = 0;
  std::string M(const Exact& v) const { return FormatExact(v, 4, true, separators); }
  std::string V(const Exact& v) const { return FormatExact(v, decimals, true, separators); }
  std::string Position(const Exact& v) const {
    // A whole position such as 7 shows as an integer; one such as 7/4 shows with two decimals.
    return v.get_den() == 1 ? v.get_num().get_str() : FormatExact(v, 2, false, separators);
  }
};

// The decimals a picture's label needs to show `v` unrounded, at least the
// data's `d`: a quartile between two values may need two more.
int LabelDecimals(const Exact& v, int d) {
  // The loop tries d and then d + 1 decimals. With d = 1 and v = 2.25, the value 22.5 is not
  // whole, so it returns 2, the cap of d + 2, even for a value that never comes out whole.
  for (int k = d; k < d + 2; ++k) {
    const Exact scaled = v * PowerOfTenExact(static_cast<unsigned long>(k));
    if (scaled.get_den() == 1) return k;
  }
  return d + 2;
}

std::string CountCell(std::size_t count, const Separators& separators) {
  // A count is formatted as a cell with zero decimals, like the other table cells.
  return CellText(Exact(mpz_class(static_cast<unsigned long>(count))), 0, separators);
}

// The interpolation of a located value, for the steps.
void AddLocatedSteps(StepLog& steps, const StepNumbers& num, const std::string& name, int i, int m,
                     const Located& at, const SingleDataStats& s) {
  const std::size_t n = s.count;
  // The position is i(n + 1)/m: for Q1 with n = 6 it is 1·7/4 = 1.75.
  std::string line = "Letak " + name + " = " + std::to_string(i) + "·(n + 1)/" + std::to_string(m) + " = " +
                     std::to_string(i) + "·" + std::to_string(n + 1) + "/" + std::to_string(m) + " = " +
                     num.Position(at.position);
  steps.Add(line);
  // Positions at or below 1 take the first value, and positions at or beyond n take the last
  // value, with no interpolation.
  if (at.position <= 1) {
    steps.Add("  letak ≤ 1: " + name + " = x₁ = " + num.M(at.value));
  } else if (at.position >= static_cast<unsigned long>(n)) {
    steps.Add("  letak ≥ n: " + name + " = xₙ = " + num.M(at.value));
  } else {
    mpz_class whole;
    // whole is the floor of the position, so k is the 1-based index of the value just below it:
    // 1.75 gives k = 1 and a fraction of 0.75.
    mpz_fdiv_q(whole.get_mpz_t(), at.position.get_num_mpz_t(), at.position.get_den_mpz_t());
    const auto k = whole.get_ui();
    const Exact fraction = at.position - whole;
    const std::string xk = "x" + std::to_string(k);
    if (fraction == 0) {
      steps.Add("  " + name + " = " + xk + " = " + num.M(at.value));
    } else {
      const std::string xk1 = "x" + std::to_string(k + 1);
      // sorted is zero-based, so x_k is sorted[k - 1]. For Q1 with n = 6 the line reads Q1 = x1 +
      // 0.75·(x2 − x1).
      steps.Add("  " + name + " = " + xk + " + " + num.Position(fraction) + "·(" + xk1 + " − " + xk +
                ") = " + num.V(s.Value(s.sorted[k - 1])) + " + " + num.Position(fraction) + "·(" +
                num.V(s.Value(s.sorted[k])) + " − " + num.V(s.Value(s.sorted[k - 1])) +
                ") = " + num.M(at.value));
    }
  }
}

// The first values of the sorted data for the steps, "…" when there are more.
std::string FirstValues(const SingleDataStats& s, const StepNumbers& num) {
  // At most 20 values are listed, so the step stays short for long data.
  constexpr std::size_t kShown = 20;
  std::string text;
  for (std::size_t i = 0; i < std::min(s.count, kShown); ++i) {
    if (i > 0) text += ' ';
    text += UnitsText(s.sorted[i], s.scale, num.decimals, false, num.separators);
  }
  if (s.count > kShown) text += " …";
  return text;
}

// The stem-and-leaf lines of sorted data: the leaf is the last digit at the
// data's precision, the stem the digits before it; a key line explains them.
// Stems without leaves between two that have some are kept, so a gap before
// an outlier shows (a run of more than kMostEmptyStems as one line).
std::vector<std::string> StemAndLeafLines(const SingleDataStats& s, int decimals,
                                          const Separators& separators) {
  // A stem with more than 80 leaves shows the first 80 and then its leaf count.
  constexpr std::size_t kMostLeaves = 80;
  std::vector<std::string> lines;
  // drop is how many digits the stored units carry beyond the data's decimals. Units 1234 at scale
  // 2 with 1 decimal give drop = 1, so the units are divided by 10; a negative drop multiplies
  // instead.
  const long drop = s.scale - decimals;
  const mpz_class divisor = PowerOfTenExact(static_cast<unsigned long>(std::max(drop, 0L)));
  const mpz_class multiplier = PowerOfTenExact(static_cast<unsigned long>(std::max(-drop, 0L)));
  constexpr unsigned long kMostEmptyStems = 20;
  std::string stem, leaves, keyStem, keyLeaf;
  std::size_t leafCount = 0;
  // Stems in order: 0, 1, 2, … for 0, 1, 2, … and -1, -2, … for -0, -1, ….
  mpz_class ordinal;
  // This prints the stems strictly between two ordinals: ordinals 1 and 4 give "2 | " and "3 | ".
  // A run longer than 20 becomes one summary line.
  const auto emptyStems = [&](const mpz_class& from, const mpz_class& to) {
    const mpz_class count = to - from - 1;
    if (count <= 0) return;
    if (count > kMostEmptyStems) {
      lines.push_back("... | (" + count.get_str() + " BATANG KOSONG)");
      return;
    }
    for (mpz_class k = from + 1; k < to; ++k)
      lines.push_back((sgn(k) < 0 ? "-" + mpz_class(-k - 1).get_str() : k.get_str()) + " | ");
  };
  // A stem's line is emitted only when the next stem begins and once more after the loop.
  const auto flush = [&] {
    if (stem.empty()) return;
    if (leafCount > kMostLeaves) leaves += " ... (" + std::to_string(leafCount) + " DAUN)";
    lines.push_back(stem + " | " + leaves);
  };
  for (std::size_t i = 0; i < s.sorted.size(); ++i) {
    const mpz_class& v = s.sorted[i];
    // A repeated value adds its leaf again to the same stem.
    if (i > 0 && v == s.sorted[i - 1]) {
      // The repeated leaf is the last one appended, which is this value's own leaf, and the count
      // still rises past the cap.
      if (++leafCount <= kMostLeaves) {
        const char leaf = leaves.back();
        leaves += ' ';
        leaves += leaf;
      }
      continue;
    }
    mpz_class u = v * multiplier;
    // mpz_tdiv_q truncates toward zero: 1234 becomes 123 (stem 12, leaf 3) and -1234 becomes -123
    // (stem -12, leaf 3).
    if (drop > 0) mpz_tdiv_q(u.get_mpz_t(), v.get_mpz_t(), divisor.get_mpz_t());
    const mpz_class magnitude = abs(u);
    const std::string digits = magnitude.get_str();
    // A single-digit magnitude has stem 0, so 7 gives 0 | 7 and -7 gives -0 | 7.
    const std::string stemDigits = digits.size() > 1 ? digits.substr(0, digits.size() - 1) : "0";
    const std::string thisStem = (sgn(u) < 0 ? "-" : "") + stemDigits;
    if (thisStem != stem) {
      flush();
      mpz_class thisOrdinal;
      mpz_tdiv_q_ui(thisOrdinal.get_mpz_t(), magnitude.get_mpz_t(), 10);
      // Negative stems are shifted down by one so that -0 (ordinal -1) and 0 (ordinal 0) are
      // neighbours: -12 maps to -13 and no empty line appears between -0 and 0.
      if (sgn(u) < 0) thisOrdinal = -thisOrdinal - 1;
      // Gaps are filled only between two stems that have leaves, never before the first stem.
      if (!stem.empty()) emptyStems(ordinal, thisOrdinal);
      ordinal = thisOrdinal;
      stem = thisStem;
      leaves.clear();
      leafCount = 0;
    }
    // The key uses the smallest value, the first in sorted order.
    if (keyStem.empty()) {
      keyStem = thisStem;
      keyLeaf = digits.back();
    }
    if (++leafCount <= kMostLeaves) {
      if (!leaves.empty()) leaves += ' ';
      leaves += digits.back();
    }
  }
  flush();
  std::size_t width = 0;
  for (const std::string& line : lines) width = std::max(width, line.find(" | "));
  // Every line is padded on the left so that all the " | " separators line up under the longest
  // stem.
  for (std::string& line : lines) line.insert(0, width - line.find(" | "), ' ');
  // The key line goes first and is not padded.
  lines.insert(lines.begin(), "Kunci: " + keyStem + " | " + keyLeaf + " berarti " +
                                  UnitsText(s.sorted.front(), s.scale, decimals, false, separators));
  return lines;
}

}  // namespace

SingleDataOutcome SingleDataStatistics(const FieldTexts& fields, const Separators& separators,
                                       RunControl* control) {
  SingleDataOutcome outcome = RecordOutcome<SingleDataOutcome>([&](SingleDataOutcome& out) {
    // The data are read with the user's decimal and thousands separators; reading can itself be
    // cancelled through control.
    DataText data = ReadDataText(TextOf(fields, "EDDATA"), separators.decimal, separators.thousands, control);
    if (CancelRequested(control)) return;
    // The second argument is the largest k accepted, 9 for deciles and 99 for percentiles.
    const KField decile = ReadK(TextOf(fields, "EDKDESIL"), 9, "DESIL");
    const KField percentile = ReadK(TextOf(fields, "EDKPERSENTIL"), 99, "PERSENTIL");
    // Only the first refusal is reported, in the order data, decile, percentile, and then nothing
    // is computed.
    const std::string refusal = !data.message.empty()     ? data.message
                                : !decile.message.empty() ? decile.message
                                                          : percentile.message;
    if (!refusal.empty()) {
      out.steps.Add("Data tidak dapat dibaca: " + refusal);
      RejectInput(out, kSingleDataFields, refusal);
      return;
    }
    const int d = data.decimals;
    // Fields use the user's separators as given, while the steps use their UTF-8 form.
    const StepNumbers num{Utf8Separators(separators), d};
    // The note about points read as thousands separators goes both into the hint and into the
    // steps.
    out.hint = PointThousandsNote(data.pointThousands, data.pointThousandsCount, num.separators);
    if (!out.hint.empty()) out.steps.Add(out.hint);
    // The parsed units are moved into the description, so data.units must not be used after this
    // line.
    const SingleDataStats s = DescribeSingleData(std::move(data.units), data.scale, control);
    // BATAL answers between the stages of a long press, not only while reading.
    if (CancelRequested(control)) return;
    const std::size_t n = s.count;
    const std::string nText = std::to_string(n);

    // The mathematics, with the numbers put in, from the same run as the fields.
    out.steps.Add("Data terurut: " + FirstValues(s, num));
    out.steps.Add("Banyak data n = " + nText);
    out.steps.Add("Σx = " + num.V(s.sum));
    out.steps.Add("x̄ = Σx / n = " + num.V(s.sum) + " / " + nText + " = " + num.M(s.mean));
    AddLocatedSteps(out.steps, num, "Q2", 2, 4, s.q2, s);
    out.steps.Add("Median = Q2 = " + num.M(s.median));
    if (s.modes.empty()) {
      out.steps.Add("Modus: tidak ada (setiap nilai muncul sama sering)");
    } else {
      out.steps.Add("Modus = nilai yang paling sering muncul (" + std::to_string(s.modeCount) +
                    " kali) = " + ModesText(s.modes, d, num.separators));
    }
    out.steps.Add("Jangkauan = xmaks − xmin = " + num.V(s.maximum) + " − " + num.V(s.minimum) + " = " +
                  num.V(s.range));

    // Each call appends a field name and its text to out.texts in call order.
    const auto write = [&](const char* name, std::string text) {
      out.texts.emplace_back(name, std::move(text));
    };
    write("EDN", CountText(n, separators));
    write("EDJUMLAH", ValueText(s.sum, d, separators));
    write("EDRATA", MeasureText(s.mean, separators));
    write("EDMEDIAN", MeasureText(s.median, separators));
    write("EDMODUS", ModesText(s.modes, d, separators));
    write("EDMIN", ValueText(s.minimum, d, separators));
    write("EDMAKS", ValueText(s.maximum, d, separators));
    write("EDJANGKAUAN", ValueText(s.range, d, separators));
    WriteSpread(s, s.q1.value, s.q2.value, s.q3.value, separators, write);
    write("EDURUT", ValuesText(s.sorted, s.scale, d, separators));
    // The sorted list can be long, so cancelling is checked once more after it is formatted.
    if (CancelRequested(control)) return;
    write("EDSK", SpreadText(s, s.quartileDeviation, separators));
    std::optional<Located> decileAt, percentileAt;
    // A decile or percentile is located only when its k was given and the data have spread;
    // otherwise its field is written empty.
    if (decile.k && s.hasSpread) decileAt = Quantile(s.sorted, s.scale, *decile.k, 10);
    if (percentile.k && s.hasSpread) percentileAt = Quantile(s.sorted, s.scale, *percentile.k, 100);
    write("EDDESIL", decileAt ? MeasureText(decileAt->value, separators) : std::string());
    write("EDPERSENTIL", percentileAt ? MeasureText(percentileAt->value, separators) : std::string());
    // EDPAGARDALAM holds Q1 − 1,5·JAK and EDPAGARLUAR holds Q3 + 1,5·JAK, the two inner fences
    // that the steps below name as Pagar dalam and Pagar luar.
    write("EDPAGARDALAM", SpreadText(s, s.box.lowerInner, separators));
    write("EDPAGARLUAR", SpreadText(s, s.box.upperInner, separators));
    // Every outlier, an extreme one (beyond Q1 − 3·JAK or Q3 + 3·JAK) marked.
    std::string outliers;
    // With a single value EDPENCILAN is written empty; with spread but no outliers it shows
    // kNoMode.
    if (s.hasSpread) {
      for (const Exact& v : s.box.outliers) {
        if (!outliers.empty()) outliers += "; ";
        outliers += FormatExact(v, d, true, separators);
        if (v < s.box.lowerOuter || v > s.box.upperOuter) outliers += " (ekstrem)";
      }
      if (outliers.empty()) outliers = kNoMode;
    }
    write("EDPENCILAN", outliers);

    // The quartile, fence and outlier steps are added only when spread exists, after the centre
    // steps.
    if (s.hasSpread) {
      AddLocatedSteps(out.steps, num, "Q1", 1, 4, s.q1, s);
      AddLocatedSteps(out.steps, num, "Q3", 3, 4, s.q3, s);
      AddSpreadSteps(out.steps, s, s.q1.value, s.q3.value, "", nText, std::to_string(n - 1), true,
                     num.separators);
      if (decileAt)
        AddLocatedSteps(out.steps, num, "D" + std::to_string(*decile.k), *decile.k, 10, *decileAt, s);
      if (percentileAt)
        AddLocatedSteps(out.steps, num, "P" + std::to_string(*percentile.k), *percentile.k, 100,
                        *percentileAt, s);
      // 1.5 is written with the UTF-8 decimal separator, so the steps read 1,5 or 1.5 to match the
      // user's setting.
      const std::string oneAndHalf = "1" + num.separators.decimal + "5";
      const std::string q1 = num.M(s.q1.value), q3 = num.M(s.q3.value), iqr = num.M(s.interquartileRange);
      out.steps.Add("Pagar dalam = Q1 − " + oneAndHalf + "·JAK = " + q1 + " − " + oneAndHalf + "·" + iqr +
                    " = " + num.M(s.box.lowerInner));
      out.steps.Add("Pagar luar = Q3 + " + oneAndHalf + "·JAK = " + q3 + " + " + oneAndHalf + "·" + iqr +
                    " = " + num.M(s.box.upperInner));
      out.steps.Add("Batas pencilan ekstrem: Q1 − 3·JAK = " + q1 + " − 3·" + iqr + " = " +
                    num.M(s.box.lowerOuter) + ", Q3 + 3·JAK = " + q3 + " + 3·" + iqr + " = " +
                    num.M(s.box.upperOuter));
      out.steps.Add("Pencilan (di bawah pagar dalam atau di atas pagar luar): " + outliers);
    }

    // This is set before the rows are added, so an outcome cancelled partway through the table
    // still carries the flag.
    out.writesTable = true;
    std::size_t cumulative = 0;
    const Exact count(mpz_class(static_cast<unsigned long>(n)));
    for (const auto& f : s.frequencies) {
      // Cancelling is checked once every 4096 rows, starting before the first row.
      if (out.rows.size() % 4096 == 0 && CancelRequested(control)) return;
      // Each row gives the value, its count, the running total and its share of n: a value that
      // occurs 3 times in n = 12 gets 3 / 12 = 25 %.
      cumulative += f.count;
      out.rows.push_back(
          {UnitsText(f.units, s.scale, d, true, separators), CountCell(f.count, separators),
           CountCell(cumulative, separators),
           PercentText(Exact(mpz_class(static_cast<unsigned long>(f.count))) / count, separators)});
    }
    out.chart = s.Chart();
    out.decimals = d;
    if (CancelRequested(control)) return;
    // The stem-and-leaf lines use the data's decimals and the user's separators, not the UTF-8
    // ones.
    out.stemAndLeaf = StemAndLeafLines(s, d, separators);
    // The box plot exists only with spread; without it Draw shows an empty picture for KOTAK
    // GARIS.
    if (s.hasSpread) {
      plot::BoxPlotPicture box;
      box.q1 = ToReal(s.q1.value);
      box.q2 = ToReal(s.q2.value);
      box.q3 = ToReal(s.q3.value);
      box.lowerWhisker = ToReal(s.box.lowerWhisker);
      box.upperWhisker = ToReal(s.box.upperWhisker);
      box.lowerInner = ToReal(s.box.lowerInner);
      box.upperInner = ToReal(s.box.upperInner);
      box.lowerOuter = ToReal(s.box.lowerOuter);
      box.upperOuter = ToReal(s.box.upperOuter);
      for (const Exact& v : s.box.outliers) {
        box.outliers.push_back(ToReal(v));
        // An outlier is marked extreme when it lies beyond Q1 − 3·JAK or Q3 + 3·JAK, as in
        // EDPENCILAN.
        box.extreme.push_back(v < s.box.lowerOuter || v > s.box.upperOuter);
      }
      box.decimals = d;
      const Exact* labelled[] = {&s.box.lowerWhisker, &s.q1.value, &s.q2.value, &s.q3.value,
                                 &s.box.upperWhisker};
      // Each of the five labelled values gets just enough decimals to show it without rounding.
      for (int i = 0; i < 5; ++i) box.labelDecimals[i] = LabelDecimals(*labelled[i], d);
      out.box = std::move(box);
    }
    // With a single value the fields for the centre are still written, and the message only adds
    // the note that spread needs two values.
    if (!s.hasSpread) {
      out.steps.Add("Hanya satu data: ukuran penyebaran tidak dihitung.");
      out.message = kSpreadNeedsTwoMessage;
    }
  });
  // A fault anywhere in the run discards the pictures and rejects the input as too large,
  // replacing any partial results.
  if (outcome.fault) {
    outcome.chart.clear();
    outcome.box.reset();
    outcome.stemAndLeaf.clear();
    RejectInput(outcome, kSingleDataFields, kTooLargeMessage);
  }
  return outcome;
}

// The form.

TDATATUNGGAL::TDATATUNGGAL()
    : StatisticsForm(QStringLiteral("DATATUNGGAL"), QStringLiteral("DATA  TUNGGAL")) {
  auto* title = MakeTitle(QStringLiteral("STATISTIKA  DATA  TUNGGAL"));
  EDDATA = MakeDataArea("EDDATA", 5);
  QLabel* hint = MakeHint();

  QPushButton* BTOK = MakeButton(QStringLiteral("BTOK"), QStringLiteral("OK"), [this] { BTOKClick(); });
  QPushButton* BTBATAL =
      MakeButton(QStringLiteral("BTBATAL"), QStringLiteral("BATAL"), [this] { BTBATALClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { BTSELESAIClick(); });

  // The DATA entry is added first, so it stands before DATA TERURUT and TABEL FREKUENSI in the
  // report.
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
                                {"EDSBS", "Simpangan  baku  (sampel)"},
                                {"EDSK", "Simpangan  kuartil"}},
                               1));
  spread->addWidget(new QLabel(QStringLiteral("Qi  pada  data  ke-  i(n+1)/4  (diinterpolasi)"), this));
  spread->addLayout(QuantileRows(QStringLiteral("Dk  dan  Pk  pada  data  ke-  k(n+1)/10  dan  k(n+1)/100")));
  spread->addLayout(ResultGrid({{"EDPAGARDALAM", "Pagar  dalam"}, {"EDPAGARLUAR", "Pagar  luar"}}, 1));
  spread->addLayout(WideRow("EDPENCILAN", QStringLiteral("Pencilan")));
  auto* groups = new QHBoxLayout;
  groups->addWidget(Group(QStringLiteral("UKURAN  PEMUSATAN"), centre));
  groups->addWidget(Group(QStringLiteral("UKURAN  LETAK  DAN  PENYEBARAN"), spread));

  auto* left = new QVBoxLayout;
  left->addWidget(title);
  left->addSpacing(8);
  left->addWidget(new QLabel(QStringLiteral("DATA  :"), this));
  left->addWidget(EDDATA);
  left->addWidget(hint);
  // The open button loads into EDDATA, passing false as the second member of OpenTarget.
  QPushButton* BTBUKA = MakeOpenButton([this] { return OpenTarget{EDDATA, false}; });
  left->addLayout(ButtonRow({BTOK, BTBATAL, BTSELESAI, BTBUKA}));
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
  // The group is kept in chartBox_ so that Draw can rename it after the picture shown.
  chartBox_ = Group(QStringLiteral("DIAGRAM  BATANG"), chart);
  auto* chartBox = chartBox_;
  GAMBAR = MakePicture(chartBox);
  chart->addWidget(GAMBAR);
  // Every picture button calls Compute, so choosing a picture recomputes everything from the
  // current fields.
  QPushButton* BTBATANG = MakeButton(
      QStringLiteral("BTBATANG"), QStringLiteral("BATANG"), [this] { Compute(SinglePicture::Bars); },
      chartBox);
  QPushButton* BTKOTAK = MakeButton(
      QStringLiteral("BTKOTAK"), QStringLiteral("KOTAK  GARIS"), [this] { Compute(SinglePicture::BoxPlot); },
      chartBox);
  QPushButton* BTBATANGDAUN = MakeButton(
      QStringLiteral("BTBATANGDAUN"), QStringLiteral("BATANG-DAUN"),
      [this] { Compute(SinglePicture::StemAndLeaf); }, chartBox);
  QPushButton* BTLINGKARAN = MakeButton(
      QStringLiteral("BTLINGKARAN"), QStringLiteral("LINGKARAN"), [this] { Compute(SinglePicture::Pie); },
      chartBox);
  chart->addLayout(ButtonRow({BTBATANG, BTKOTAK, BTBATANGDAUN, BTLINGKARAN}));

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
  // Enter in the data area presses OK.
  EDDATA->setEnterTarget(BTOK);
  SetTabOrderThroughMeasures({EDDATA, BTOK, BTBATAL, BTSELESAI, BTBUKA},
                             {EDURUT, TABEL, BTBATANG, BTKOTAK, BTBATANGDAUN, BTLINGKARAN});
}

// The three fields are read as UTF-8 together with the separators current at the press, and
// SingleDataStatistics runs in the background on them.
void TDATATUNGGAL::Compute(SinglePicture picture) {
  ApplyInBackgroundWith(
      *this,
      [this, picture](const SingleDataOutcome& outcome) {
        // picture_ is assigned only when Ways runs this callback, so the picture chosen and the
        // outcome drawn arrive together.
        return Ways(outcome, *TABEL, [this, picture, &outcome] {
          picture_ = picture;
          Draw(outcome);
        });
      },
      SingleDataStatistics, ReadFields(*this, {"EDDATA", "EDKDESIL", "EDKPERSENTIL"}, TextCoding::Utf8),
      UserSeparators());
}

void TDATATUNGGAL::Draw(const SingleDataOutcome& outcome) {
  // Chart labels use the separators current when drawing, through CellText.
  const Separators separators = UserSeparators();
  const plot::LabelText label = [&](Real v, int decimals) { return CellText(v, decimals, separators); };
  static const char* const kTitles[] = {"DIAGRAM  BATANG", "DIAGRAM  KOTAK  GARIS", "DIAGRAM  BATANG-DAUN",
                                        "DIAGRAM  LINGKARAN"};
  // The titles are indexed by the value of picture_, so their order must follow SinglePicture:
  // bars, box plot, stem-and-leaf, pie.
  chartBox_->setTitle(QString::fromLatin1(kTitles[static_cast<int>(picture_)]));
  switch (picture_) {
    case SinglePicture::Bars: {
      const plot::ChartFrame frame =
          plot::DrawFrequencyChart(*GAMBAR, outcome.chart, outcome.decimals, label);
      Describe(*GAMBAR, plot::DescribeFrequencyChart(outcome.chart, outcome.decimals, frame, label));
      break;
    }
    case SinglePicture::BoxPlot:
      // Without a box plot, the case with a single value, the picture is cleared and given the
      // empty-chart description.
      if (outcome.box) {
        plot::DrawBoxPlot(*GAMBAR, *outcome.box, label);
        Describe(*GAMBAR, plot::DescribeBoxPlot(*outcome.box, label));
      } else {
        plot::ClearPicture(*GAMBAR);
        Describe(*GAMBAR, std::string(plot::kEmptyChartDescription));
      }
      break;
    case SinglePicture::StemAndLeaf:
      plot::DrawTextLines(*GAMBAR, outcome.stemAndLeaf);
      Describe(*GAMBAR, plot::DescribeTextLines(outcome.stemAndLeaf));
      break;
    case SinglePicture::Pie: {
      std::vector<plot::PieSlice> slices;
      // Each slice is one distinct value, labelled at the data's decimals and sized by its count.
      for (const ValueCount& bar : outcome.chart)
        slices.push_back({label(bar.value, outcome.decimals), static_cast<Real>(bar.count)});
      plot::DrawPieChart(*GAMBAR, slices, label);
      Describe(*GAMBAR, plot::DescribePieChart(slices, label));
      break;
    }
  }
}

}  // namespace matematika
