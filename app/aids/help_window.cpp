#include "app/aids/help_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <map>

// The resource initialiser of help.qrc: a static library's resources are
// registered only when something refers to them.
static void RegisterHelpPages() {
  static bool registered = false;
  if (registered) return;
  Q_INIT_RESOURCE(help);
  registered = true;
}

namespace matematika {

namespace {

// How the pages look: the examples' texts keep their blanks, as the fields
// show them. Every background comes with its text colour, so a dark desktop
// theme cannot put light text on it.
constexpr const char* kPageStyle =
    "h1 { color: #000080; }"
    "h2 { color: #000080; }"
    "code, pre, kbd { font-family: monospace; white-space: pre; background-color: #eeeeee; color: #000000; }"
    "table.contoh { background-color: #f7f5e6; color: #000000; }"
    "p.jalan { font-size: small; }"
    "p.menu { font-style: italic; }";

QUrl PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc:/help/") + page); }

}  // namespace

QStringList HelpPages() {
  RegisterHelpPages();
  return QDir(QStringLiteral(":/help")).entryList(QDir::Files, QDir::Name);
}

QString HelpPageFor(const QString& className) {
  // Each screen's page names its screen in <meta name="layar" content="CLASS"/>.
  static const std::map<QString, QString> pages = [] {
    std::map<QString, QString> byScreen;
    for (const QString& page : HelpPages()) {
      QFile file(QStringLiteral(":/help/") + page);
      if (!file.open(QIODevice::ReadOnly)) continue;
      QXmlStreamReader xml(&file);
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("body")) break;
        if (xml.name() == QLatin1String("meta") && xml.attributes().value("name") == QLatin1String("layar")) {
          byScreen.emplace(xml.attributes().value("content").toString(), page);
        }
      }
    }
    return byScreen;
  }();
  const auto found = pages.find(className);
  return found == pages.end() ? QString::fromLatin1(kHelpContentsPage) : found->second;
}

HelpWindow::HelpWindow() : QWidget(nullptr) {
  RegisterHelpPages();
  setObjectName(QStringLiteral("PETUNJUK"));
  setWindowTitle(QStringLiteral("PETUNJUK"));

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("isi"));
  browser_->setAccessibleName(windowTitle());
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  browser_->document()->setDefaultStyleSheet(QString::fromLatin1(kPageStyle));
  // The pages are written for a white page: their navy headings and shaded
  // examples stay readable under a dark desktop theme.
  QPalette page = browser_->palette();
  page.setColor(QPalette::Base, QColor(255, 255, 255));
  page.setColor(QPalette::Text, QColor(0, 0, 0));
  browser_->setPalette(page);

  auto* back = new QPushButton(QStringLiteral("KEMBALI"), this);
  back->setObjectName(QStringLiteral("KEMBALI"));
  back->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);

  auto* contents = new QPushButton(QStringLiteral("DAFTAR ISI"), this);
  contents->setObjectName(QStringLiteral("DAFTARISI"));
  connect(contents, &QPushButton::clicked, this,
          [this] { browser_->setSource(PageUrl(QString::fromLatin1(kHelpContentsPage))); });

  auto* close = new QPushButton(QStringLiteral("SELESAI"), this);
  close->setObjectName(QStringLiteral("SELESAI"));
  connect(close, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(contents);
  buttons->addStretch(1);
  buttons->addWidget(close);

  auto* column = new QVBoxLayout(this);
  column->addLayout(buttons);
  column->addWidget(browser_, 1);

  resize(760, 640);

  // Escape closes the window, as it closes a dialog.
  auto* escape = new QAction(this);
  escape->setShortcut(Qt::Key_Escape);
  escape->setShortcutContext(Qt::WindowShortcut);
  connect(escape, &QAction::triggered, this, &QWidget::hide);
  addAction(escape);
}

void HelpWindow::ShowPage(const QString& page) {
  browser_->setSource(PageUrl(page));
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

QString HelpWindow::page() const { return browser_->source().fileName(); }

QString HelpWindow::title() const { return browser_->documentTitle(); }

}  // namespace matematika
