#include "app/shell_look.h"

#include <QFont>
#include <QPalette>

namespace matematika {

void PaintShellBackground(QWidget* form) {
  // The classic desktop scheme gives inactive caption text a light grey. The
  // text on it is black whatever the desktop's theme, so a dark theme cannot
  // put light text on it.
  QPalette p = form->palette();
  p.setColor(QPalette::Window, QColor(212, 208, 200));
  p.setColor(QPalette::WindowText, QColor(0, 0, 0));
  form->setPalette(p);
  form->setAutoFillBackground(true);
}

void PaintShellMenuBar(QMenuBar* bar) {
  // A menu bar writes its captions in the button text colour over the
  // window's background.
  QPalette p = bar->palette();
  p.setColor(QPalette::ButtonText, QColor(0, 0, 0));
  bar->setPalette(p);
}

QLabel* MakeTitleLabel(QWidget* parent) {
  auto* title = new QLabel(QStringLiteral("tARVOLIN  6.10"), parent);
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(32);
  title->setFont(font);
  QPalette p = title->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  title->setPalette(p);
  return title;
}

QStringList ProgrammerLines() {
  return {QStringLiteral("Tim Pengembang tARVOLIN"), QStringLiteral("Telepon kantor  : tidak dicantumkan"),
          QStringLiteral("Telepon seluler : tidak dicantumkan")};
}

}  // namespace matematika
