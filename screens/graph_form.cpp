/*
 * Builds a graph screen: a formula field, three buttons and two hint labels in a left column, with
 * the fixed-size picture to their right. A press of OK hands FormulaPlotOutcome to
 * ApplyInBackgroundWith with the formula field, the surface and the separators. FormulaPlotOutcome
 * computes one plot over the whole surface and attaches two logs from PlotSteps, a reading for
 * pupils and a detailed one. DrawPlot then draws the result, describes it and appends it to the
 * picture's caption. Clearing wipes the picture and its caption, then redraws the axes through
 * FormCreate.
 */
#include "screens/graph_form.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "app/base/text_bridge.h"
#include "engine/step_text.h"
#include "plot/axes.h"
#include "plot/formula_plot.h"
#include "plot/mapping.h"
#include "screens/apply_outcome.h"
#include "screens/formula_page.h"
#include "screens/screen_steps.h"

namespace matematika {

const char* const kPlotHint =
    "APABILA ADA GRAFIK YANG TERPOTONG, \r"
    "PERIKSA APAKAH F(X) MENGANDUNG OPERATOR PANGKAT \r"
    "BILA MUNGKIN GUNAKAN PERKALIAN";

namespace {

QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

GraphForm::GraphForm(const plot::Surface& surface, const GraphTexts& texts)
    : Form(texts.formName, texts.caption), surface_(surface) {
  QLabel* Label4 = MakeTitle(texts.title);
  Label4->setObjectName(QStringLiteral("Label4"));
  QPalette titlePalette = Label4->palette();
  titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 128));  // navy
  Label4->setPalette(titlePalette);

  QLabel* Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("F(x)  ="), this);
  EDFUNGSI = MakeEdit(QStringLiteral("EDFUNGSI"));
  SetUpFormulaField(EDFUNGSI);
  // The formula row gives the field stretch 1, so it takes the row's spare width, and the minimum
  // keeps it at least 320 pixels wide.
  EDFUNGSI->setMinimumWidth(320);

  QPushButton* JALANKAN =
      MakeButton(QStringLiteral("JALANKAN"), QStringLiteral("OK"), [this] { JALANKANClick(); });
  QPushButton* Button1 =
      MakeButton(QStringLiteral("Button1"), QStringLiteral("HAPUS  GAMBAR"), [this] { Button1Click(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { CloseScreen(); });

  QLabel* Label1 = NamedLabel(QStringLiteral("Label1"), texts.label1, this);
  QLabel* Label3 = NamedLabel(QStringLiteral("Label3"), texts.label3, this);

  auto* GroupBox1 = new QGroupBox(QStringLiteral("GRAFIK DARI F(X)"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GAMBAR = new Picture(surface.width, surface.height, GroupBox1);
  auto* frame = new QVBoxLayout(GroupBox1);
  frame->addWidget(GAMBAR);
  // Holds the group to the picture's size, so it does not grow with the window.
  frame->setSizeConstraint(QLayout::SetFixedSize);

  auto* formula = new QHBoxLayout;
  formula->addWidget(Label2);
  formula->addWidget(EDFUNGSI, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(Label4);
  left->addSpacing(16);
  left->addLayout(formula);
  left->addSpacing(8);
  left->addLayout(ButtonRow({JALANKAN, Button1, BTSELESAI}));
  left->addSpacing(24);
  // label3First swaps which hint line stands first.
  left->addWidget(texts.label3First ? Label3 : Label1);
  left->addWidget(texts.label3First ? Label1 : Label3);
  left->addStretch(1);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(16, 16, 16, 16);
  columns->addLayout(left, 1);
  columns->addSpacing(16);
  // AlignTop keeps the picture group level with the column's top instead of centred beside it.
  columns->addWidget(GroupBox1, 0, Qt::AlignTop);

  SetTabOrder({EDFUNGSI, JALANKAN, Button1, BTSELESAI});
  AddToReport({ReportEntry::Value("F(x)  =", "EDFUNGSI")});
}

void GraphForm::FormCreate() {
  plot::DrawAxesAndTicks(*GAMBAR, surface_.ticks);
  GAMBAR->setAccessibleDescription(PictureDescription(QStringLiteral("Sumbu X dan Y"), surface_));
}

namespace {

// The plot as a pupil reads it, from the plot's own record: how many columns
// were drawn, and which x were left out and why, in words. Numbers show two
// decimals.
void WritePlotMathematics(StepLog& math, const plot::Surface& surface, const plot::FormulaPlot& plot,
                          const Separators& separators) {
  const auto number = [&](double v) { return MathNumber(v, 2, separators); };
  // The printed x range runs from the sample x at column offset -cx to the one at cx.
  const auto cx = plot.centre.cx;
  const size_t columns = plot.rows.size();
  math.Add("Satu titik (x, F(x)) tiap kolom gambar: " + std::to_string(columns) + " kolom, x dari " +
           number(plot::SampleX(-cx, surface.scale.span, surface.width)) + " sampai " +
           number(plot::SampleX(cx, surface.scale.span, surface.width)) + ".");
  math.Add("Titik yang tampak di gambar: " + std::to_string(plot.visible) + " dari " +
           std::to_string(columns) + " kolom.");
  if (plot.skipped.empty()) {
    math.Add("Tidak ada x yang dilewati.");
  } else {
    math.Add("x yang tidak tampak di gambar:");
  }
  for (const plot::FormulaPlot::Skipped& run : plot.skipped) {
    // A run of one column prints "x = a"; a longer run prints "x dari a sampai b". Either form is
    // followed by the run's column count.
    std::string line = "  x " +
                       (run.columns == 1 ? "= " + number(run.fromX)
                                         : "dari " + number(run.fromX) + " sampai " + number(run.toX)) +
                       " (" + std::to_string(run.columns) + " kolom): ";
    // Runs outside the picture and runs that failed to evaluate get different wording, and only
    // failures can carry a reason or the note about zeroed x.
    if (run.outside) {
      line += "nilai di luar gambar tidak digambar";
    } else {
      if (run.xZeroed) line += "x negatif diganti 0 sebelum dipangkatkan; ";
      line += "F(x) tidak dapat dihitung";
      if (!run.why.empty()) line += " (" + run.why + ")";
      line += ", titiknya diletakkan pada sumbu X";
    }
    math.Add(line);
  }
  if (plot.visible == 0) {
    math.Add("Nilai y yang tampak: tidak ada");
  } else {
    math.Add("Nilai y yang tampak: dari " + number(plot.lowestVisible) + " sampai " +
             number(plot.highestVisible));
  }
}

}  // namespace

// outcome.steps gets the pupils' reading and outcome.detail gets the technical one. Both logs open
// with the same input lines.
ScreenOutcome PlotSteps(std::string_view formula, const plot::Surface& surface, const plot::FormulaPlot& plot,
                        const Separators& separators) {
  ScreenOutcome outcome;
  StepLog& steps = outcome.detail;
  StepLog& math = outcome.steps;
  const auto n = [&](double v) { return StepNumber(v, separators); };
  const auto [cx, cy] = plot.centre;
  for (StepLog* log : {&math, &steps}) {
    log->Add("Masukan:");
    log->Add(InputLine("F(x)", formula));
  }
  WritePlotMathematics(math, surface, plot, separators);
  steps.Add("Satu sampel tiap kolom piksel: x dari " +
            n(plot::SampleX(-cx, surface.scale.span, surface.width)) + " sampai " +
            n(plot::SampleX(cx, surface.scale.span, surface.width)) + ", " +
            std::to_string(plot.rows.size()) + " sampel (teks x dengan 8 desimal, radian)");
  // Shows the row rule that turns a y value into the picture row of its sample point.
  steps.Add("  titik sampel di baris " + std::to_string(cy) + " - Trunc(y * " + n(surface.scale.rowFactor) +
            " * " + std::to_string(cy) + ")");
  // Only the count of failures and the first failure's text are reported.
  if (plot.failed == 0) {
    steps.Add("Sampel gagal: tidak ada");
  } else {
    steps.Add("Sampel gagal (digambar pada sumbu X, tidak tampak): " + std::to_string(plot.failed));
    steps.Add("  yang pertama " + plot.firstFailure);
  }
  steps.Add("Titik di dalam gambar: " + std::to_string(plot.visible) + " dari " +
            std::to_string(plot.rows.size()));
  if (plot.visible == 0) {
    steps.Add("Nilai y yang tampak: tidak ada");
  } else {
    steps.Add("Nilai y yang tampak: dari " + n(plot.lowestVisible) + " sampai " + n(plot.highestVisible));
  }
  // The message is always the hint, whether or not any sample failed.
  outcome.message = kPlotHint;
  return outcome;
}

PlotOutcome FormulaPlotOutcome(const FieldTexts& fields, const plot::Surface& surface,
                               const Separators& separators, RunControl* control) {
  PlotOutcome outcome;
  outcome.formula = TextOf(fields, "EDFUNGSI");
  outcome.plot = plot::ComputeFormulaPlot(surface.width, surface.height, outcome.formula, surface.scale.span,
                                          surface.scale.rowFactor, control);
  // The assignment goes through a ScreenOutcome reference, so only the base part is replaced and
  // formula and plot keep their values.
  static_cast<ScreenOutcome&>(outcome) = PlotSteps(outcome.formula, surface, outcome.plot, separators);
  return outcome;
}

// draw captures outcome by reference, so it must run while that outcome still exists.
void GraphForm::JALANKANClick() {
  ApplyInBackgroundWith(
      *this,
      [this](const PlotOutcome& outcome) {
        ApplyWays ways;
        ways.draw = [this, &outcome] { DrawPlot(outcome); };
        return ways;
      },
      FormulaPlotOutcome, ReadFields(*this, {"EDFUNGSI"}), std::cref(surface_), UserSeparators());
}

// The description uses the formula text as it stands, while the caption converts it with
// FromEngineText.
void GraphForm::DrawPlot(const PlotOutcome& outcome) {
  const std::string& formula = outcome.formula;
  plot::DrawFormulaPlot(*GAMBAR, outcome.plot);
  GAMBAR->setAccessibleDescription(
      PictureDescription(QStringLiteral("Grafik F(x) = ") + QString::fromStdString(formula), surface_));
  // The caption names every formula drawn since the picture was cleared.
  const QString drawn = QStringLiteral("F(x) = ") + FromEngineText(formula);
  GAMBAR->SetCaption(GAMBAR->caption().isEmpty() ? drawn : GAMBAR->caption() + QStringLiteral(";  ") + drawn);
}

// The caption is emptied so the next plot starts a fresh list of formulas.
void GraphForm::Button1Click() {
  plot::ClearPicture(*GAMBAR);
  GAMBAR->SetCaption(QString());
  FormCreate();
}

}  // namespace matematika
