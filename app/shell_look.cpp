#include "app/shell_look.h"

#include <QFont>
#include <QPalette>

namespace matematika {

void PaintShellBackground(QWidget* form) {
  // The classic desktop scheme gives inactive caption text a light grey.
  QPalette p = form->palette();
  p.setColor(QPalette::Window, QColor(212, 208, 200));
  form->setPalette(p);
  form->setAutoFillBackground(true);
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
