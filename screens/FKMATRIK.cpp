/*
 * Multiplies a matrix of up to 5 x 5 by another one on a form that holds three fixed 5 x 5 grids
 * of edit fields: A for the first factor, B for the second and C for the product. The free
 * functions take field texts and return a ScreenOutcome of colours, texts, steps or a message, and
 * the form's handlers pass that outcome to ApplyOutcome. Leaving an order field repaints the grid
 * it affects, first white and then black beyond the order. OK reads the three orders and both full
 * grids, writes all 25 C cells and logs each sum. BATAL resets only the texts, and SELESAI closes
 * the screen.
 */
#include "screens/FKMATRIK.h"

#include <QGroupBox>
#include <QLabel>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "app/base/text_bridge.h"
#include "engine/step_text.h"
#include "engine/whole_number.h"
#include "screens/apply_outcome.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// Every grid has this many cells on each side, and every order must lie in 1 to kSize before the
// product will run.
constexpr int kSize = 5;

// An order as the recolouring reads it: a text that is not a whole number counts as none.
std::optional<int> OrderOrNone(const FieldTexts& fields, std::string_view name) {
  // An order that is not a whole number, such as a blank one, yields no order, so that dimension
  // is left unpainted instead of raising an error.
  const auto value = ParseWholeNumber(TextOf(fields, name));
  return value ? std::optional<int>(*value) : std::nullopt;
}

// Rows below `rows` and columns right of `columns` black; an order of 5, one
// outside 1 to 5 or none paints nothing black in its dimension.
void PaintOutside(ScreenOutcome& out, char grid, std::optional<int> rows, std::optional<int> columns) {
  // Only orders 1 to 4 cut cells off. An order of 5 fills the grid, and 0, negatives or values
  // above 5 count as no order here, unlike MatrixProduct, which rejects them. Example: rows 3
  // paints rows 4 and 5 in all five columns; adding columns 2 then paints columns 3 to 5 of every
  // row, so a cell such as A45 is listed twice.
  const auto cutsOff = [](const std::optional<int>& order) { return order && *order >= 1 && *order <= 4; };
  if (cutsOff(rows)) {
    for (int i = *rows + 1; i <= kSize; ++i)
      for (int j = 1; j <= kSize; ++j)
        out.colours.emplace_back(MatrixCellName(grid, i, j), CellColour::Black);
  }
  if (cutsOff(columns)) {
    for (int i = 1; i <= kSize; ++i)
      for (int j = *columns + 1; j <= kSize; ++j)
        out.colours.emplace_back(MatrixCellName(grid, i, j), CellColour::Black);
  }
}

// All 25 cells go white so that a cell blackened earlier is reset when an order grows.
void PaintWhite(ScreenOutcome& out, char grid) {
  for (int i = 1; i <= kSize; ++i)
    for (int j = 1; j <= kSize; ++j) out.colours.emplace_back(MatrixCellName(grid, i, j), CellColour::White);
}

// The white entries come first and the black ones after them, so a cell outside an order appears
// in colours twice, white and then black.
ScreenOutcome Recolour(char grid, std::optional<int> rows, std::optional<int> columns) {
  ScreenOutcome out;
  PaintWhite(out, grid);
  PaintOutside(out, grid, rows, columns);
  return out;
}

// A grid of doubles indexed 1..5 in both directions.
using Grid = std::array<std::array<double, kSize + 1>, kSize + 1>;

// Index 0 of each dimension stays zero from value-initialisation. Every cell is read whatever the
// orders are, but the product uses only the cells inside them.
Grid ReadGrid(const FieldTexts& fields, char grid) {
  Grid values{};
  for (int i = 1; i <= kSize; ++i)
    for (int j = 1; j <= kSize; ++j) values[i][j] = ReadDouble(fields, MatrixCellName(grid, i, j));
  return values;
}

}  // namespace

// Each index becomes one digit character, so row and column must be 1 to 9; grid 'B', row 2,
// column 5 gives "B25".
std::string MatrixCellName(char grid, int row, int column) {
  return {grid, static_cast<char>('0' + row), static_cast<char>('0' + column)};
}

// Matrix 1 has m rows, taken from EDM, and n columns, taken from edn.
ScreenOutcome Matrix1Colours(const FieldTexts& fields) {
  return Recolour('A', OrderOrNone(fields, "EDM"), OrderOrNone(fields, "edn"));
}

// edn is both the column count of matrix 1 and the row count of matrix 2, so it is echoed into the
// read-only edn2 shown beside matrix 2.
ScreenOutcome Matrix1ColoursAndN(const FieldTexts& fields) {
  ScreenOutcome out = Matrix1Colours(fields);
  out.texts.emplace_back("edn2", std::string(TextOf(fields, "edn")));
  return out;
}

// Matrix 2 takes its rows from edn and its columns from edo, so grid B is painted n x o.
ScreenOutcome Matrix2Colours(const FieldTexts& fields) {
  return Recolour('B', OrderOrNone(fields, "edn"), OrderOrNone(fields, "edo"));
}

ScreenOutcome MatrixProduct(const FieldTexts& fields, const Separators& separators) {
  ScreenOutcome out;
  int order[3];
  const char* const orderFields[3] = {"EDM", "edn", "edo"};
  // The first order that is not a whole number stops the handler and names that field in
  // notWholeNumber; the fields after it are not examined.
  for (int f = 0; f < 3; ++f) {
    const auto value = ParseWholeNumber(TextOf(fields, orderFields[f]));
    if (!value) {
      out.error = NotWholeNumberText(TextOf(fields, orderFields[f]));
      out.notWholeNumber = orderFields[f];
      return out;
    }
    order[f] = *value;
  }
  const auto [m, n, o] = order;
  // Unlike the recolouring, any order outside 1 to 5 is refused with a message before anything is
  // logged or computed.
  if (m < 1 || m > kSize || n < 1 || n > kSize || o < 1 || o > kSize) {
    out.message = " ORDO  TIDAK MEMENUHI  SYARAT  !!!";
    return out;
  }

  // The orders are copied into the capture because a C++17 lambda cannot capture structured
  // bindings by name.
  return RecordOutcome([&, m = m, n = n, o = o](ScreenOutcome& out) {
    StepLog& steps = out.steps;
    const auto number = [&](double v) { return StepNumber(v, separators); };
    const auto operand = [&](double v) { return StepOperand(v, separators); };
    steps.Add("Masukan: matriks 1 berordo " + std::to_string(m) + " x " + std::to_string(n) +
              ", matriks 2 berordo " + std::to_string(n) + " x " + std::to_string(o));
    // Only the cells inside each order are logged as inputs: m x n for A and n x o for B.
    for (const auto& [grid, rows, columns] : {std::tuple{'A', m, n}, std::tuple{'B', n, o}})
      for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
          const std::string cell = MatrixCellName(grid, i, j);
          steps.Add(ReadDoubleLine(cell, TextOf(fields, cell)));
        }
    // C is repainted white and then black outside m x o, in the same order Recolour uses.
    PaintWhite(out, 'C');
    const Grid a = ReadGrid(fields, 'A');
    const Grid b = ReadGrid(fields, 'B');
    PaintOutside(out, 'C', m, o);
    steps.Add("Setiap sel hasil C_ij = A_i1*B_1j + ... + A_in*B_nj; sel di luar ordo " + std::to_string(m) +
              " x " + std::to_string(o) + " bernilai 0:");

    // product starts at all zeros, so the cells outside m x o are written as 0 formatted with
    // "%8.2f".
    Grid product{};
    for (int i = 1; i <= m; ++i) {
      for (int j = 1; j <= o; ++j) {
        double sum = 0;
        std::string products;
        for (int k = 1; k <= n; ++k) {
          // Each product is added to the running sum and the result converted back to a double,
          // once per term. Example with n = 2: A11 = 1, B11 = 2, A12 = 3 and B21 = 4 give a sum of
          // 2 and then 14, logged as "1*2 + 3*4 = 14".
          sum = ToDouble(Add(Mul(a[i][k], b[k][j]), sum));
          if (k > 1) products += " + ";
          products += operand(a[i][k]) + "*" + operand(b[k][j]);
        }
        product[i][j] = sum;
        steps.Add("  " + MatrixCellName('C', i, j) + " = " + products + " = " + number(sum) + " -> " +
                  FormatDisplay("%8.2f", sum, separators));
      }
    }
    // All 25 C cells receive texts, so the result of an earlier, larger product is overwritten.
    for (int i = 1; i <= kSize; ++i)
      for (int j = 1; j <= kSize; ++j)
        out.texts.emplace_back(MatrixCellName('C', i, j), FormatDisplay("%8.2f", product[i][j], separators));
  });
}

// The form.

namespace {

// Cells are placed 68 pixels apart across and half that, 34 pixels, downwards.
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 22;
constexpr int kCellStep = 68;

}  // namespace

TKMATRIK::TKMATRIK() : Form("KMATRIK", "PERKALIAN  MATRIK") {
  // The order line: m x n for matrix 1, n x o for matrix 2; edn2 shows edn.
  MakeLabelAt("m", this, 100, 8);
  MakeLabelAt("n", this, 170, 8);
  MakeLabelAt("n", this, 460, 8);
  MakeLabelAt("o", this, 530, 8);
  MakeLabelAt("MATRIK  1", this, 10, 28);
  MakeLabelAt("X ", this, 146, 28);
  MakeLabelAt("MATRIK  2", this, 370, 28);
  MakeLabelAt("X", this, 510, 28);
  EditField* edm = MakeEdit("EDM");
  EditField* edn = MakeEdit("edn");
  EditField* edn2 = MakeEdit("edn2");
  EditField* edo = MakeEdit("edo");
  edm->setGeometry(90, 26, 40, kCellHeight);
  edn->setGeometry(160, 26, 40, kCellHeight);
  edn2->setGeometry(450, 26, 40, kCellHeight);
  edo->setGeometry(520, 26, 40, kCellHeight);
  // edn2 only mirrors edn, so it takes no input.
  edn2->setReadOnly(true);

  // Enter moves from m to n to o, and Enter in edo recolours matrix 2 just as leaving it does.
  edm->setEnterTarget(edn);
  edn->setEnterTarget(edo);
  edo->setEnterAction([this] { edoExit(); });
  edm->setLeaveHandler([this] { EDMExit(); });
  edn->setLeaveHandler([this] { ednExit(); });
  edo->setLeaveHandler([this] { edoExit(); });

  const auto makeGrid = [this](char grid, const QString& caption, int x, int y) {
    auto* box = new QGroupBox(caption, this);
    // Each box is sized from the cell step: 68 * 5 + 16 = 356 wide and 34 * 5 + 40 = 210 high.
    box->setGeometry(x, y, kCellStep * kSize + 16, kCellStep / 2 * kSize + 40);
    for (int i = 1; i <= kSize; ++i)
      for (int j = 1; j <= kSize; ++j)
        MakeEdit(QString::fromStdString(MatrixCellName(grid, i, j)), box)
            ->setGeometry(8 + (j - 1) * kCellStep, 24 + (i - 1) * (kCellStep / 2), kCellWidth, kCellHeight);
  };
  makeGrid('A', "MATRIK 1", 10, 64);
  makeGrid('B', "MATRIK  2", 370, 64);
  makeGrid('C', "HASIL PERKALIAN  MATRIK", 10, 288);

  QPushButton* ok = MakeButton("BTOK", "OK", [this] { BTOKClick(); });
  QPushButton* batal = MakeButton("Button2", "BATAL", [this] { Button2Click(); });
  QPushButton* selesai = MakeButton("Button1", "SELESAI", [this] { Button1Click(); });
  ok->setGeometry(420, 330, 90, 30);
  batal->setGeometry(420, 380, 90, 30);
  selesai->setGeometry(420, 430, 90, 30);
  setFixedSize(740, 500);

  // Matrix 1 row by row but with A45 after A53, the product, matrix 2, then the buttons.
  std::vector<QWidget*> order{edm, edn, edn2, edo};
  for (int i = 1; i <= kSize; ++i)
    for (int j = 1; j <= kSize; ++j)
      if (!(i == 4 && j == 5)) order.push_back(field(QString::fromStdString(MatrixCellName('A', i, j))));
  // A45 was skipped above, so inserting it two places from the end puts it after A53 and before
  // A54 and A55.
  order.insert(order.end() - 2, field("A45"));
  // The C grid comes before the B grid in the tab order.
  for (const char grid : {'C', 'B'})
    for (int i = 1; i <= kSize; ++i)
      for (int j = 1; j <= kSize; ++j)
        order.push_back(field(QString::fromStdString(MatrixCellName(grid, i, j))));
  order.insert(order.end(), {selesai, ok, batal});
  // Each consecutive pair is chained, giving one tab sequence from EDM to BATAL.
  for (size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

  AddToReport({ReportEntry::Line("Ordo matrik 1", "{EDM} X {edn}"),
               ReportEntry::Line("Ordo matrik 2", "{edn2} X {edo}"),
               ReportEntry::Grid("MATRIK 1", GridNames("A", kSize, kSize)),
               ReportEntry::Grid("MATRIK  2", GridNames("B", kSize, kSize)),
               ReportEntry::Grid("HASIL PERKALIAN  MATRIK", GridNames("C", kSize, kSize))});
}

// Texts only: the colours stay as they were.
void TKMATRIK::FormCreate() {
  // The order fields are emptied, while every cell gets a single space.
  for (const char* name : {"EDM", "edn", "edn2", "edo"}) field(name)->setEngineText("");
  for (const char grid : {'A', 'B', 'C'})
    for (int i = 1; i <= kSize; ++i)
      for (int j = 1; j <= kSize; ++j)
        field(QString::fromStdString(MatrixCellName(grid, i, j)))->setEngineText(" ");
}

FieldTexts TKMATRIK::OrderAndCellTexts() const {
  // The order fields come through ReadFields, and the 50 A and B cells are read straight from
  // their engineText and keyed by cell name.
  FieldTexts texts = ReadFields(*this, {"EDM", "edn", "edo"});
  for (const char grid : {'A', 'B'})
    for (int i = 1; i <= kSize; ++i)
      for (int j = 1; j <= kSize; ++j) {
        const std::string name = MatrixCellName(grid, i, j);
        texts[name] = field(QString::fromStdString(name))->engineText();
      }
  return texts;
}

// Each leave handler reads only the two order fields its grid depends on.
void TKMATRIK::EDMExit() { ApplyOutcome(*this, Matrix1Colours(ReadFields(*this, {"EDM", "edn"}))); }
void TKMATRIK::ednExit() {
  ApplyOutcome(*this, Matrix1ColoursAndN(ReadFields(*this, {"EDM", "edn"})));
  // The copy is exact also for characters that engine texts cannot hold.
  field("edn2")->setText(field("edn")->text());
}
void TKMATRIK::edoExit() { ApplyOutcome(*this, Matrix2Colours(ReadFields(*this, {"edn", "edo"}))); }
// The user's separators are used both for the numbers in the steps and for the "%8.2f" cell texts.
void TKMATRIK::BTOKClick() { ApplyOutcome(*this, MatrixProduct(OrderAndCellTexts(), UserSeparators())); }

}  // namespace matematika
