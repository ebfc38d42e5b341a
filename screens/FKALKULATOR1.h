#pragma once

#include <QLabel>

#include "app/form.h"

// The calculator: the value of a formula in x at one x, with four decimals,
// and the legend of the formula language's symbols.
namespace matematika {

class TFRKALKULATOR : public Form {
  Q_OBJECT
 public:
  TFRKALKULATOR();

 private:
  void JALANKANClick();
  void Button1Click();
  void EDXExit();

  EditField* EDX;
  EditField* EDFUNGSI;
  EditField* edhasil1;
  QLabel* satuan;
};

}  // namespace matematika
