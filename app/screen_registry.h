#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/widgets/form.h"

// The screens the program creates at start-up, in their fixed order.
namespace matematika {

struct ScreenEntry {
  QString className;              // "TFRKALKULATOR"
  std::function<Form*()> create;  // constructs the screen (hidden)
  bool visibleAtStart = false;    // TLINEAR, TFORMPOTONG and TFORMAKAR
  QString command;                // the main-menu command that shows it ("KALKUL"), or none
  QStringList moreCommands{};     // further commands that show it (each told to the screen)
};

// The entry of the screen class `Screen`, named by its own class name and
// shown by the main-menu command `command` (an item name of the menu bar).
template <class Screen>
ScreenEntry EntryOf(const QString& command, bool visibleAtStart = false) {
  return {ScreenClassName(Screen::staticMetaObject),
          [] { return static_cast<Form*>(new Screen); },
          visibleAtStart,
          command,
          {}};
}

// Every screen after the intro screen and the main menu, in start-up order.
// Defined in screens/screen_list.cpp; a screen not built yet is simply absent.
std::vector<ScreenEntry> CalculatorScreens();

}  // namespace matematika
