#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

// The help window "PETUNJUK": Indonesian HTML pages kept in the program as Qt
// resources (qrc:/help/), a contents page and one page per screen, shown in a
// QTextBrowser. Non-modal: it can stay open beside the screens.
namespace matematika {

inline constexpr const char* kHelpContentsPage = "index.html";

// The file names of all help pages, sorted.
QStringList HelpPages();

// The file name of a screen's help page ("kalkulator.html"): the page whose
// head names the screen's class in <meta name="layar" content="CLASS"/>. The
// contents page for a class without one (the intro screen, the main menu).
QString HelpPageFor(const QString& className);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow();

  // Shows `page` (a file name under qrc:/help/) and brings the window to the front.
  void ShowPage(const QString& page);

  // The file name of the page shown, and its title.
  QString page() const;
  QString title() const;

 private:
  QTextBrowser* browser_;
};

}  // namespace matematika
