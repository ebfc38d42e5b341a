#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QWidget>

// What the intro screen and the main menu share: their background, the
// program's title and the programmer's contact block.
namespace matematika {

// The background of both: the desktop's colour for inactive caption text,
// with black text.
void PaintShellBackground(QWidget* form);
// Black captions for the main menu's menu bar on that background.
void PaintShellMenuBar(QMenuBar* bar);

// "tARVOLIN  6.10" in a 32-pixel blue serif font.
QLabel* MakeTitleLabel(QWidget* parent);

// The lines below "PROGRAMMER  :": the team's name and two telephone lines.
QStringList ProgrammerLines();

}  // namespace matematika
