/*
 * Computes and shows the determinant, adjoint and inverse of a 2×2 matrix and, separately, of a
 * 3×3 matrix. InverseOrder2 and InverseOrder3 read entries from field texts, log each step, and
 * return a ScreenOutcome of field texts plus an optional message. Each order has its own OK
 * button, which reads that order's entries, calls its function and applies the outcome to the
 * form. The determinant is always written before the zero test. A zero determinant sets the
 * message and stops before any adjoint or inverse field is written.
 */
#include "screens/FINVERS.h"

#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "app/base/text_bridge.h"
#include "engine/step_text.h"
#include "screens/apply_outcome.h"
#include "screens/sarrus.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// Builds a three-character name from a letter and two digits, e.g. ('B', 2, 3) gives "B23". The
// digit arithmetic only holds for 0..9, and the callers pass 1..3.
std::string Cell(char grid, int row, int column) {
  return {grid, static_cast<char>('0' + row), static_cast<char>('0' + column)};
}

// How the entries of the order-n matrix were read, row by row.
void ReadingLines(StepLog& steps, const FieldTexts& fields, const char* prefix, int n) {
  steps.Add("Masukan:");
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // Each entry is named a<i><j> whatever the prefix, so field "EDA12" and field "A12" are both
      // logged as a12.
      const std::string cell = "a" + std::to_string(i) + std::to_string(j);
      steps.Add(ReadDoubleLine(cell, TextOf(fields, prefix + std::to_string(i) + std::to_string(j))));
    }
}

}  // namespace

ScreenOutcome InverseOrder2(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome([&](ScreenOutcome& out) {
    StepLog& steps = out.steps;
    const auto n = [&](double v) { return StepNumber(v, separators); };
    const auto o = [&](double v) { return StepOperand(v, separators); };
    ReadingLines(steps, fields, "EDA", 2);
    const double a11 = ReadDouble(fields, "EDA11");
    const double a12 = ReadDouble(fields, "EDA12");
    const double a21 = ReadDouble(fields, "EDA21");
    const double a22 = ReadDouble(fields, "EDA22");
    // Worked example: for [[4, 7], [2, 6]], D = 4·6 - 7·2 = 24 - 14 = 10.
    const double d = ToDouble(Sub(Mul(a11, a22), Mul(a12, a21)));
    steps.Add("Determinan D = a11*a22 - a12*a21 = " + o(a11) + "*" + o(a22) + " - " + o(a12) + "*" + o(a21) +
              " = " + n(d));
    // The determinant is shown before the test, so a zero shows too.
    out.texts.emplace_back("EDD1", FormatDisplay("%8.2f", d, separators));
    steps.Add("  " + ResultLine("DETERMINAN", out.texts.back().second));
    // Only an exact zero stops here; a nonzero D, however small, goes on to the division.
    if (d == 0) {
      steps.Add("D = 0: matriks tidak mempunyai invers.");
      out.message = "DETERMINAN = 0  !!!";
      return;
    }
    // Each row pairs an adjoint field with its inverse field, so both loops below write and log in
    // the same order. For [[4, 7], [2, 6]] the adjoint is [[6, -7], [-2, 4]] and the inverse,
    // adjoint / 10, is [[0.6, -0.7], [-0.2, 0.4]], shown with two decimals.
    const struct {
      const char* adjointField;
      const char* inverseField;
      double adjoint;
      const char* formula;
    } entries[] = {{"EDB11", "EDC11", a22, "a22"},
                   {"EDB12", "EDC12", -a12, "-a12"},
                   {"EDB21", "EDC21", -a21, "-a21"},
                   {"EDB22", "EDC22", a11, "a11"}};
    steps.Add("Adjoin [[a22, -a12], [-a21, a11]]:");
    for (const auto& e : entries) {
      out.texts.emplace_back(e.adjointField, FormatDisplay("%4.2f", e.adjoint, separators));
      // Adding 2 skips "ED", so the step names the cell as B11, C12 and so on.
      steps.Add("  " + std::string(e.adjointField + 2) + " = " + e.formula + " = " + n(e.adjoint) + " -> " +
                out.texts.back().second);
    }
    steps.Add("Invers = adjoin / D:");
    for (const auto& e : entries) {
      const double inverse = ToDouble(Div(e.adjoint, d));
      out.texts.emplace_back(e.inverseField, FormatDisplay("%4.2f", inverse, separators));
      steps.Add("  " + std::string(e.inverseField + 2) + " = " + n(e.adjoint) + " / " + o(d) + " = " +
                n(inverse) + " -> " + out.texts.back().second);
    }
  });
}

ScreenOutcome InverseOrder3(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome([&](ScreenOutcome& out) {
    StepLog& steps = out.steps;
    const auto n = [&](double v) { return StepNumber(v, separators); };
    const auto o = [&](double v) { return StepOperand(v, separators); };
    ReadingLines(steps, fields, "A", 3);
    // Row 0 and column 0 are unused; the array is zero-initialised and indexed 1..3 to match the
    // field names.
    double a[4][4] = {};  // indexed 1..3
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) a[i][j] = ReadDouble(fields, Cell('A', i, j));

    // Sarrus takes the matrix by columns. For the diagonal matrix diag(2, 3, 4), only the first
    // product is nonzero, so D = 24.
    const Real column1[3] = {a[1][1], a[2][1], a[3][1]};
    const Real column2[3] = {a[1][2], a[2][2], a[3][2]};
    const Real column3[3] = {a[1][3], a[2][3], a[3][3]};
    steps.Add("Determinan D dengan aturan Sarrus:");
    steps.Add("  a11*a22*a33 + a21*a32*a13 + a31*a12*a23 - a11*a32*a23 - a21*a12*a33 - a31*a22*a13");
    const auto term = [&](double x, double y, double z) { return o(x) + "*" + o(y) + "*" + o(z); };
    steps.Add("  = " + term(a[1][1], a[2][2], a[3][3]) + " + " + term(a[2][1], a[3][2], a[1][3]) + " + " +
              term(a[3][1], a[1][2], a[2][3]) + " - " + term(a[1][1], a[3][2], a[2][3]) + " - " +
              term(a[2][1], a[1][2], a[3][3]) + " - " + term(a[3][1], a[2][2], a[1][3]));
    const double d = ToDouble(Sarrus(column1, column2, column3));
    steps.Add("  = " + n(d));
    out.texts.emplace_back("edD", FormatDisplay("%8.2f", d, separators));
    steps.Add("  " + ResultLine("D", out.texts.back().second));
    if (d == 0) {
      steps.Add("D = 0: matriks tidak mempunyai invers.");
      out.message = " D = 0 !!!!";
      return;
    }

    // The transpose of the cofactor matrix, each entry a difference of two products.
    const auto minor = [](double p, double q, double r, double s) {
      return ToDouble(Sub(Mul(p, q), Mul(r, s)));
    };
    double b[4][4];
    // b is the adjoint: b[i][j] is the cofactor of a[j][i]. For example, b[1][2] = -(a12·a33 -
    // a13·a32) is the cofactor of a21, found by removing row 2 and column 1 with sign (-1)^(2+1).
    b[1][1] = minor(a[2][2], a[3][3], a[3][2], a[2][3]);
    b[1][2] = -minor(a[1][2], a[3][3], a[1][3], a[3][2]);
    b[1][3] = minor(a[1][2], a[2][3], a[2][2], a[1][3]);
    b[2][1] = -minor(a[2][1], a[3][3], a[3][1], a[2][3]);
    b[2][2] = minor(a[1][1], a[3][3], a[1][3], a[3][1]);
    b[2][3] = -minor(a[1][1], a[2][3], a[2][1], a[1][3]);
    b[3][1] = minor(a[2][1], a[3][2], a[2][2], a[3][1]);
    b[3][2] = -minor(a[1][1], a[3][2], a[3][1], a[1][2]);
    b[3][3] = minor(a[1][1], a[2][2], a[2][1], a[1][2]);
    // Each inverse entry is its adjoint entry divided by the nonzero D.
    double c[4][4];
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) c[i][j] = ToDouble(Div(b[i][j], d));

    // Entry (i, j) of the adjoint is the cofactor of a_ji: its sign and its 2 x 2 minor.
    steps.Add("Adjoin (transpos matriks kofaktor), b_ij = kofaktor a_ji:");
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        // Only B23 and B33 get the wider "%8.2f" format; every other adjoint cell uses "%4.2f".
        const bool wide = (i == 2 || i == 3) && j == 3;  // B23 and B33
        out.texts.emplace_back(Cell('B', i, j), FormatDisplay(wide ? "%8.2f" : "%4.2f", b[i][j], separators));
        // The minor of a_ji: rows other than j, columns other than i.
        const int r1 = j == 1 ? 2 : 1, r2 = j == 3 ? 2 : 3;
        const int c1 = i == 1 ? 2 : 1, c2 = i == 3 ? 2 : 3;
        // The sign only affects the logged text; the value shown comes from b, which already
        // carries it.
        const char* sign = (i + j) % 2 == 0 ? "" : "-";
        steps.Add("  b" + std::to_string(i) + std::to_string(j) + " = " + sign + "(" + o(a[r1][c1]) + "*" +
                  o(a[r2][c2]) + " - " + o(a[r1][c2]) + "*" + o(a[r2][c1]) + ") = " + n(b[i][j]) + " -> " +
                  out.texts.back().second);
      }
    }
    steps.Add("Invers = adjoin / D:");
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        out.texts.emplace_back(Cell('C', i, j), FormatDisplay("%4.2f", c[i][j], separators));
        steps.Add("  c" + std::to_string(i) + std::to_string(j) + " = " + n(b[i][j]) + " / " + o(d) + " = " +
                  n(c[i][j]) + " -> " + out.texts.back().second);
      }
  });
}

// The form.

namespace {

// The layouts use a column pitch of kCellWidth + 6 = 62 and a row pitch of 28.
constexpr int kCellWidth = 56;
constexpr int kCellHeight = 22;

}  // namespace

TINVERS::TINVERS() : Form("INVERS", "INVERS  DARI  SUATU    MATRIK") {
  QLabel* title = MakeTitle("INVERS  DARI  SUATU  MATRIK");

  // Order 2: entries, adjoint and inverse side by side, the determinant below.
  auto* order2 = new QGroupBox("INVERS  MATRIK  BERORDO  2", this);
  order2->setGeometry(10, 30, 640, 140);
  // Places a 2×2 block of edits named prefix+i+j at x + (j-1)·62, 44 + (i-1)·28. For example,
  // "EDA22" in the block at x = 10 lands at (72, 72).
  const auto makeBlock = [&](const QString& title, const char* prefix, int x) {
    MakeLabelAt(title, order2, x, 24);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        MakeEdit(QString("%1%2%3").arg(prefix).arg(i).arg(j), order2)
            ->setGeometry(x + (j - 1) * (kCellWidth + 6), 44 + (i - 1) * 28, kCellWidth, kCellHeight);
  };
  makeBlock("MATRIK  A", "EDA", 10);
  makeBlock("MATRIK  ADJ", "EDB", 220);
  makeBlock("MATRIK  INVERS  A", "EDC", 430);
  MakeLabelAt("D  =", order2, 10, 110);
  EditField* edd1 = MakeEdit("EDD1", order2);
  edd1->setGeometry(50, 106, 80, kCellHeight);
  QPushButton* button3 = MakeButton(
      "Button3", "OK", [this] { Button3Click(); }, order2);
  button3->setGeometry(430, 104, 80, 28);

  // Order 3: three 3 x 3 group boxes, the determinant below.
  MakeLabelAt("INVERS  MATRIK  BERORDO  3 ", this, 230, 182);
  const auto makeGrid = [&](const QString& title, char grid, int x) {
    auto* box = new QGroupBox(title, this);
    // Each box is 3·62 + 14 = 200 wide and 3·28 + 34 = 118 high. With boxes at x = 10, 220 and
    // 430, this leaves 10 pixels between them.
    box->setGeometry(x, 202, 3 * (kCellWidth + 6) + 14, 3 * 28 + 34);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        MakeEdit(QString::fromStdString(Cell(grid, i, j)), box)
            ->setGeometry(8 + (j - 1) * (kCellWidth + 6), 26 + (i - 1) * 28, kCellWidth, kCellHeight);
  };
  makeGrid("MATRIK   A", 'A', 10);
  makeGrid("MATRIK  ADJ", 'B', 220);
  makeGrid("INVERS  MATRIK  A", 'C', 430);
  MakeLabelAt("D  =", this, 20, 334);
  EditField* edD = MakeEdit("edD");
  edD->setGeometry(60, 330, 80, kCellHeight);
  QPushButton* btok = MakeButton("BTOK", "OK", [this] { BTOKClick(); });
  btok->setGeometry(440, 328, 80, 28);
  QPushButton* button2 = MakeButton("Button2", "BATAL", [this] { Button2Click(); });
  QPushButton* button1 = MakeButton("Button1", "SELESAI", [this] { Button1Click(); });
  button2->setGeometry(440, 370, 80, 28);
  button1->setGeometry(540, 370, 80, 28);
  setFixedSize(660, 410);
  PlaceTitleOnTop(title);

  // Enter runs along the entries of each order, row by row.
  const char* const chain2[] = {"EDA11", "EDA12", "EDA21", "EDA22"};
  // Enter runs EDA11 → EDA12 → EDA21 → EDA22; EDA22 gets no target.
  for (int k = 0; k + 1 < 4; ++k) field(chain2[k])->setEnterTarget(field(chain2[k + 1]));
  // k runs from 0 to 7, linking cell k to cell k+1 in row order; for example, k = 2 links A13 to
  // A21. A33 is last and gets no target.
  for (int k = 0; k + 1 < 9; ++k) {
    field(QString::fromStdString(Cell('A', k / 3 + 1, k % 3 + 1)))
        ->setEnterTarget(field(QString::fromStdString(Cell('A', (k + 1) / 3 + 1, (k + 1) % 3 + 1))));
  }

  // The Tab order runs EDA11, EDD1, then the order-2 results and entries backwards, then Button3
  // and edD. After those come the A, C and B grids row by row, and then the three buttons.
  // setTabOrder chains each widget to the next.
  std::vector<QWidget*> order;
  for (const char* name : {"EDA11", "EDD1", "EDC21", "EDC22", "EDC11", "EDC12", "EDB22", "EDB21", "EDB12",
                           "EDB11", "EDA22", "EDA21", "EDA12"})
    order.push_back(field(name));
  order.insert(order.end(), {button3, edD});
  for (const char grid : {'A', 'C', 'B'})
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) order.push_back(field(QString::fromStdString(Cell(grid, i, j))));
  order.insert(order.end(), {button1, btok, button2});
  for (size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

  AddToReport({ReportEntry::Heading("INVERS  MATRIK  BERORDO  2"),
               ReportEntry::Grid("MATRIK  A", GridNames("EDA", 2, 2)),
               ReportEntry::Grid("MATRIK  ADJ", GridNames("EDB", 2, 2)),
               ReportEntry::Grid("MATRIK  INVERS  A", GridNames("EDC", 2, 2)),
               ReportEntry::Value("D  =", "EDD1"), ReportEntry::Heading("INVERS  MATRIK  BERORDO  3"),
               ReportEntry::Grid("MATRIK   A", GridNames("A", 3, 3)),
               ReportEntry::Grid("MATRIK  ADJ", GridNames("B", 3, 3)),
               ReportEntry::Grid("INVERS  MATRIK  A", GridNames("C", 3, 3)),
               ReportEntry::Value("D  =", "edD")});
}

// Only the order-3 cells start over; the order-2 fields and both determinants keep their texts.
void TINVERS::FormCreate() {
  // Each of the 27 cells gets a single-space text rather than an empty one.
  for (const char grid : {'A', 'B', 'C'})
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) field(QString::fromStdString(Cell(grid, i, j)))->setEngineText(" ");
}

// Reads only the four order-2 entries; the 3×3 cells play no part.
void TINVERS::Button3Click() {
  ApplyOutcome(*this,
               InverseOrder2(ReadFields(*this, {"EDA11", "EDA12", "EDA21", "EDA22"}), UserSeparators()));
}

void TINVERS::BTOKClick() {
  ApplyOutcome(
      *this, InverseOrder3(ReadFields(*this, {"A11", "A12", "A13", "A21", "A22", "A23", "A31", "A32", "A33"}),
                           UserSeparators()));
}

}  // namespace matematika
