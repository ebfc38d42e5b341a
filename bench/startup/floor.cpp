// The floor of the start-up measurement: a Qt Widgets program that shows one
// window with one line of text, and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("floor"));
  window.show();
  return QApplication::exec();
}
