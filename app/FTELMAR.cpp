/*
 * Builds the intro window: the title, the contact text, the programmer lines and the buttons "OK"
 * and "SELESAI". "OK" asks the shell to show the main menu screen "TPROGUT". "SELESAI" and closing
 * the window both end the program through the shell. The window takes the primary screen's work
 * area and is then maximized.
 */
#include "app/FTELMAR.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/shell_look.h"
#include "app/widgets/navigation.h"

namespace matematika {

TFRMKUNCI::TFRMKUNCI(Navigation& shell) : Form(QStringLiteral("FRMKUNCI"), QString()), shell_(shell) {
  // A window without caption; a screen reader still names it.
  setAccessibleName(QStringLiteral("SELAMAT DATANG"));
  PaintShellBackground(this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(48, 32, 48, 32);
  column->addWidget(MakeTitleLabel(this));
  column->addSpacing(24);

  // Adds each line as its own label, in the given order.
  auto addLines = [this, column](const QStringList& lines) {
    for (const QString& line : lines) column->addWidget(new QLabel(line, this));
  };
  addLines({QStringLiteral("Apabila anda menginginkan :"),
            QStringLiteral("- Penambahan materi dari SD sampai SMA"),
            QStringLiteral("- Pemasangan logo nama, sekolah, produk susu/minuman suplemen (bagi sponsor)"),
            QStringLiteral("- Kode program")});
  column->addSpacing(24);
  addLines(
      {QStringLiteral("Kritik dan saran sangat kami harapkan: kirimkan lewat e-mail kepada tim pengembang."),
       QStringLiteral("Sponsor dapat mengirimkan file gambar logo lewat e-mail yang sama.")});
  column->addSpacing(16);
  addLines({QStringLiteral("PROGRAMMER  :")});
  addLines(ProgrammerLines());
  column->addStretch(1);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = MakeButton(QStringLiteral("Button2"), QStringLiteral("OK"), [this] { Button2Click(); });
  QPushButton* selesai =
      MakeButton(QStringLiteral("Button1"), QStringLiteral("SELESAI"), [this] { Button1Click(); });
  buttons->addWidget(ok);
  buttons->addWidget(selesai);
  buttons->addStretch(1);
  column->addLayout(buttons);
  // Tab goes from "SELESAI" to "OK", the reverse of their order on screen.
  SetTabOrder({selesai, ok});

  // The intro screen fills the work area of the desktop.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  // Maximizing comes after setGeometry, so the work area is the size the window has when it is not
  // maximized.
  setWindowState(Qt::WindowMaximized);
}

void TFRMKUNCI::Button2Click() { shell_.Show(QStringLiteral("TPROGUT")); }

void TFRMKUNCI::Button1Click() { shell_.EndProgram(); }

void TFRMKUNCI::closeEvent(QCloseEvent* event) {
  // The close goes ahead; the shell is asked to end the program only if it has not ended already.
  event->accept();
  if (!shell_.ended()) shell_.EndProgram();
}

}  // namespace matematika
