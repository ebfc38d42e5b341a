#pragma once

#include <QMenuBar>
#include <QObject>
#include <memory>

#include "app/aids/help_window.h"
#include "app/aids/steps_window.h"

// The learning aids beside the described screens: the help (F1, "PETUNJUK"),
// the worked steps (F2, "LANGKAH PERHITUNGAN") and the box "TENTANG", all
// reached from the menu "BANTUAN" that follows the main menu's own menus.
namespace matematika {

class Form;
class Navigation;

class LearningAids {
 public:
  explicit LearningAids(Navigation& shell);
  ~LearningAids();
  LearningAids(const LearningAids&) = delete;
  LearningAids& operator=(const LearningAids&) = delete;

  // F1 opens the help at the screen's page, F2 the steps of the screen; the
  // open steps window follows the screen when it comes to the front and
  // after its every press of OK.
  void InstallKeys(Form& screen);
  // Appends "BANTUAN" with "PETUNJUK" (F1), "LANGKAH PERHITUNGAN" (F2) and
  // "TENTANG" to the main menu's bar; its F1 and F2 are these commands.
  void AppendMenu(QMenuBar& bar);

  // The help at the page of `screen`; the contents page for nullptr.
  void OpenHelp(const Form* screen);
  // The steps of `screen`, or of the calculator screen in front when
  // `screen` is the intro screen, the main menu or nullptr.
  void ShowSteps(const Form* screen);
  // The box "TENTANG": the program's name and version, its licence and the
  // version of Qt it runs on.
  void ShowAbout();

  // Hides the aids' windows (the program ends).
  void HideAll();

  // The windows, each created the first time it is asked for.
  HelpWindow& help() const;
  StepsWindow& steps() const;

 private:
  Navigation& shell_;
  // Every connection to a screen ends with the aids.
  QObject guard_;
  mutable std::unique_ptr<HelpWindow> help_;
  mutable std::unique_ptr<StepsWindow> steps_;
};

// The text of the box "TENTANG".
QString AboutText();

}  // namespace matematika
