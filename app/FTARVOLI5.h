#pragma once

#include <QMenuBar>

#include "app/widgets/form.h"

// The main menu: its menu bar "menuutama" opens the calculator screens;
// "selesai" ends the program, the close box only hides the menu.
namespace matematika {

class Navigation;

class TPROGUT : public Form {
  Q_OBJECT
 public:
  explicit TPROGUT(Navigation& shell);

  QMenuBar* menuutama() const { return menuutama_; }

 private:
  void Button1Click();

  Navigation& shell_;
  QMenuBar* menuutama_;
};

}  // namespace matematika
