#pragma once

#include "app/widgets/form.h"

// The intro screen: the program's main window. "OK" opens the main menu;
// "SELESAI" and the window's close box end the program.
namespace matematika {

class Navigation;

class TFRMKUNCI : public Form {
  Q_OBJECT
 public:
  explicit TFRMKUNCI(Navigation& shell);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Button2Click();
  void Button1Click();

  Navigation& shell_;
};

}  // namespace matematika
