/*
 * Builds the main menu window: a menu bar made from the static table in MenuBar(), a title, the
 * programmer lines and a "selesai" button. Each command's action passes its object name to
 * shell_.RunCommand inside RunGuarded, so an exception from the command ends in the general error
 * box instead of the event loop. "selesai" hands the end of the program to the shell. The window
 * is at least 720 pixels wide, wider when the menu bar's width plus 24 is larger: a bar hint of
 * 800 gives 824.
 */
#include "app/FTARVOLI5.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "app/base/fault_guard.h"
#include "app/shell_look.h"
#include "app/widgets/navigation.h"

namespace matematika {

namespace {

// The screen a command shows is listed with the screen (screens/screen_list.cpp).
struct Command {
  // Becomes the action's object name, which is the text passed to shell_.RunCommand.
  const char* name;
  const char* caption;
};

struct Menu {
  // Becomes the QMenu's object name; only caption is shown.
  const char* name;
  const char* caption;
  std::vector<Command> commands;
};

// The menu bar in its order, captions exactly as shown (leading blanks count).
const std::vector<Menu>& MenuBar() {
  // Built once on the first call; the vector's order is the left-to-right order of the bar.
  static const std::vector<Menu> menus = {
      {"UM", "UMUM", {{"KALKUL", "KALKULATOR"}, {"LIMIT1", "LIMIT"}}},
      {"KAL",
       "  KALKULUS",
       {{"LUASINTTERTENTU1", "LUAS/INT TERTENTU"},
        {"GARISSINGGUNG1", "GARIS  SINGGUNG"},
        {"INTEGRALTERTENTU1", "INTEGRAL  TERTENTU"}}},
      {"MATRIK1", "MATRIK", {{"PEKALIANMATRIK1", "PEKALIAN MATRIK"}, {"INVERSMATRIK1", "INVERS MATRIK"}}},
      {"IRISANKERUCUT1",
       "IRISAN  KERUCUT",
       {{"ELIPS1", "ELIPS"},
        {"HYPERBOLA1", "HYPERBOLA  1"},
        {"HYPERBOLA21", "HYPERBOLA  2"},
        {"PARABOLA11", "PARABOLA  1"},
        {"PARABOLA21", "PARABOLA  2"},
        {"BOLA1", "BOLA"}}},
      {"PERSAMAANLINEAR1", "PERSAMAAN  LINEAR", {{"DUADANTIGAVARIABEL1", "DUA DAN TIGA VARIABEL"}}},
      {"STATISTIKA1",
       "STATISTIKA",
       {{"DATATUNGGAL1", "DATA  TUNGGAL"}, {"DISTRIBUSIFREKUENSI1", "DISTRIBUSI  FREKUENSI"}}},
      {"GRAFIK1",
       "GRAFIK",
       {{"SKALASATUSATUAN1", "SKALA SATU SATUAN"}, {"SKALAPiSATUAN1", "SKALA Pi SATUAN"}}},
      {"PERSAMAANKUADRAD1",
       "PERSAMAAN KUADRAD",
       {{"AKARAKARPERSAMAANKUADRAD1", "AKAR-AKAR PERSAMAAN KUADRAD"}}},
      {"TITIKPOTONG1", "TITIK  POTONG", {{"TITIKPOTONGDUAFUNGSIX1", "TITIK POTONG DUA FUNGSI X"}}},
      // Practice, beside the calculator screens' menus and before "BANTUAN".
      {"LATIHAN1",
       "LATIHAN",
       {{"SOALLATIHAN1", "SOAL LATIHAN"},
        {"KUNCIJAWABAN1", "KUNCI JAWABAN"},
        {"RIWAYATLATIHAN1", "RIWAYAT LATIHAN"}}},
  };
  return menus;
}

}  // namespace

TPROGUT::TPROGUT(Navigation& shell) : Form(QStringLiteral("PROGUT"), QString()), shell_(shell) {
  // A window without caption; a screen reader still names it.
  setAccessibleName(QStringLiteral("MENU UTAMA"));
  PaintShellBackground(this);

  menuutama_ = new QMenuBar(this);
  menuutama_->setObjectName(QStringLiteral("menuutama"));
  // Keeps the bar drawn inside this window, so its width counts in the resize below and the layout
  // can place it.
  menuutama_->setNativeMenuBar(false);
  PaintShellMenuBar(menuutama_);
  for (const Menu& menu : MenuBar()) {
    // The captions are 8-bit literals decoded as Latin-1.
    QMenu* m = menuutama_->addMenu(QString::fromLatin1(menu.caption));
    m->setObjectName(QString::fromLatin1(menu.name));
    for (const Command& command : menu.commands) {
      QAction* action = m->addAction(QString::fromLatin1(command.caption));
      action->setObjectName(QString::fromLatin1(command.name));
      // The name is copied when the connection is made, so the lambda does not depend on the
      // action's object name later.
      connect(action, &QAction::triggered, this,
              [this, name = action->objectName()] { RunGuarded([&] { shell_.RunCommand(name); }); });
    }
  }

  auto* column = new QVBoxLayout(this);
  // The layout puts the bar above its contents, outside the margins set next.
  column->setMenuBar(menuutama_);
  column->setContentsMargins(48, 24, 48, 24);
  column->addWidget(MakeTitleLabel(this));
  column->addSpacing(24);
  column->addWidget(new QLabel(QStringLiteral("PROGRAMMER  :"), this));
  // One label per line, in the order ProgrammerLines returns them.
  for (const QString& line : ProgrammerLines()) column->addWidget(new QLabel(line, this));
  column->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      MakeButton(QStringLiteral("Button1"), QStringLiteral("selesai"), [this] { Button1Click(); }));
  buttons->addStretch(1);
  column->addLayout(buttons);

  // Wide enough for the whole menu bar on one line.
  resize(std::max(720, menuutama_->sizeHint().width() + 24), 420);
}

// Ends the whole program through the shell, not just this window.
void TPROGUT::Button1Click() { shell_.EndProgram(); }

}  // namespace matematika
