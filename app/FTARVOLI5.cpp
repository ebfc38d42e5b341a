#include "app/FTARVOLI5.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "app/fault_guard.h"
#include "app/shell.h"
#include "app/shell_look.h"

namespace matematika {

namespace {

struct Command {
  const char* name;
  const char* caption;
  const char* screen;  // the class shown, nullptr for a command that does nothing
};

struct Menu {
  const char* name;
  const char* caption;
  std::vector<Command> commands;
};

// The menu bar in its order, captions exactly as shown (leading blanks count).
const std::vector<Menu>& MenuBar() {
  static const std::vector<Menu> menus = {
      {"UM", "UMUM", {{"KALKUL", "KALKULATOR", "TFRKALKULATOR"}, {"LIMIT1", "LIMIT", "TFORMLIMIT"}}},
      {"KAL",
       "  KALKULUS",
       {{"LUASINTTERTENTU1", "LUAS/INT TERTENTU", "TFORMLUAS"},
        {"GARISSINGGUNG1", "GARIS  SINGGUNG", "TFORMSINGGUNG"},
        {"INTEGRALTERTENTU1", "INTEGRAL  TERTENTU", "TFORMTENTU"}}},
      {"MATRIK1",
       "MATRIK",
       {{"PEKALIANMATRIK1", "PEKALIAN MATRIK", "TKMATRIK"}, {"INVERSMATRIK1", "INVERS MATRIK", "TINVERS"}}},
      {"IRISANKERUCUT1",
       "IRISAN  KERUCUT",
       {{"ELIPS1", "ELIPS", "TELIPS"},
        {"HYPERBOLA1", "HYPERBOLA  1", "THYPER1"},
        {"HYPERBOLA21", "HYPERBOLA  2", "Thyper2"},
        {"PARABOLA11", "PARABOLA  1", "TPARA1"},
        {"PARABOLA21", "PARABOLA  2", "TPARA2"},
        {"BOLA1", "BOLA", "TBOLA"}}},
      {"PERSAMAANLINEAR1",
       "PERSAMAAN  LINEAR",
       {{"DUADANTIGAVARIABEL1", "DUA DAN TIGA VARIABEL", "TLINEAR"}}},
      {"STATISTIKA1",
       "STATISTIKA",
       {{"DATATUNGGAL1", "DATA  TUNGGAL", nullptr},
        {"DISTRIBUSIFREKUENSI1", "DISTRIBUSI  FREKUENSI", nullptr}}},
      {"GRAFIK1",
       "GRAFIK",
       {{"SKALASATUSATUAN1", "SKALA SATU SATUAN", "TSATUAN"},
        {"SKALAPiSATUAN1", "SKALA Pi SATUAN", "TGTRIGONO"}}},
      {"PERSAMAANKUADRAD1",
       "PERSAMAAN KUADRAD",
       {{"AKARAKARPERSAMAANKUADRAD1", "AKAR-AKAR PERSAMAAN KUADRAD", "TFORMAKAR"}}},
      {"TITIKPOTONG1",
       "TITIK  POTONG",
       {{"TITIKPOTONGDUAFUNGSIX1", "TITIK POTONG DUA FUNGSI X", "TFORMPOTONG"}}},
  };
  return menus;
}

}  // namespace

TPROGUT::TPROGUT(Shell& shell)
    : Form(QStringLiteral("TPROGUT"), QStringLiteral("PROGUT"), QString()), shell_(shell) {
  PaintShellBackground(this);

  menuutama_ = new QMenuBar(this);
  menuutama_->setObjectName(QStringLiteral("menuutama"));
  menuutama_->setNativeMenuBar(false);
  for (const Menu& menu : MenuBar()) {
    QMenu* m = menuutama_->addMenu(QString::fromLatin1(menu.caption));
    m->setObjectName(QString::fromLatin1(menu.name));
    for (const Command& command : menu.commands) {
      QAction* action = m->addAction(QString::fromLatin1(command.caption));
      action->setObjectName(QString::fromLatin1(command.name));
      if (!command.screen) continue;
      const QString screen = QString::fromLatin1(command.screen);
      connect(action, &QAction::triggered, this,
              [this, screen] { RunGuarded([&] { shell_.Show(screen); }); });
    }
  }

  auto* column = new QVBoxLayout(this);
  column->setMenuBar(menuutama_);
  column->setContentsMargins(48, 24, 48, 24);
  column->addWidget(MakeTitleLabel(this));
  column->addSpacing(24);
  column->addWidget(new QLabel(QStringLiteral("PROGRAMMER  :"), this));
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

void TPROGUT::Button1Click() { shell_.EndProgram(); }

}  // namespace matematika
