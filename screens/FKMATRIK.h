#pragma once

#include <string>

#include "app/widgets/form.h"
#include "engine/display_format.h"
#include "screens/screen_outcome.h"

// Matrix multiplication: matrix 1 (m x n) times matrix 2 (n x o), each at most
// 5 x 5, on three fixed 5 x 5 grids A11..A55, B11..B55 and C11..C55; the cells
// outside the orders are painted black.
namespace matematika {

// "A23": the cell of `grid` in row `row` and column `column` (1 to 5).
std::string MatrixCellName(char grid, int row, int column);

// Leaving EDM: matrix 1 recoloured from m (EDM) and n (edn).
ScreenOutcome Matrix1Colours(const FieldTexts& fields);
// Leaving edn: edn2 copies edn, then matrix 1 is recoloured.
ScreenOutcome Matrix1ColoursAndN(const FieldTexts& fields);
// Leaving edo, or Enter in it: matrix 2 recoloured from n (edn) and o (edo).
ScreenOutcome Matrix2Colours(const FieldTexts& fields);
// OK: the product of the two matrices into the C grid, "%8.2f".
ScreenOutcome MatrixProduct(const FieldTexts& fields, const Separators& separators);

class TKMATRIK : public Form {
  Q_OBJECT
 public:
  TKMATRIK();
  void FormCreate() override;

 private:
  void EDMExit();
  void ednExit();
  void edoExit();
  void BTOKClick();
  void Button2Click() { FormCreate(); }
  void Button1Click() { CloseScreen(); }

  FieldTexts OrderAndCellTexts() const;
};

}  // namespace matematika
