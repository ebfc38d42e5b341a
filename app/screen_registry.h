#pragma once

#include <QString>
#include <functional>
#include <vector>

// The screens the program creates at start-up, in their fixed order.
namespace matematika {

class Form;

struct ScreenEntry {
  QString className;              // "TFRKALKULATOR"
  std::function<Form*()> create;  // constructs the screen (hidden)
  bool visibleAtStart = false;    // TLINEAR, TFORMPOTONG and TFORMAKAR
};

// Every screen after the intro screen and the main menu, in start-up order.
// Defined in screens/screen_list.cpp; a screen not built yet is simply absent.
std::vector<ScreenEntry> CalculatorScreens();

}  // namespace matematika
