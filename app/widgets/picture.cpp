#include "app/widgets/picture.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QPainter>

namespace matematika {

namespace {
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// A screen reader hears a picture as a graphic (not as an empty pane) with
// its name and description.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(Picture::staticMetaObject.className()) || !object || !object->isWidgetType())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}
}  // namespace

// The picture holds black and white only: one bit a pixel, a thirty-second of
// a full-colour image, which keeps the screens' eight pictures small. Index 0 is white, 1 black.
Picture::Picture(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_Mono) {
  setObjectName(QStringLiteral("GAMBAR"));
  static const bool described = (QAccessible::installFactory(PictureAccessible), true);
  (void)described;
  image_.setColorTable({kWhite, kBlack});
  image_.fill(0);
  setFixedSize(width, height);
}

void Picture::SetPixel(long long column, long long row, plot::Colour colour) {
  if (column < 0 || row < 0 || column >= image_.width() || row >= image_.height()) return;
  image_.setPixel(static_cast<int>(column), static_cast<int>(row), colour == plot::Colour::Black ? 1 : 0);
  update();
}

std::vector<std::pair<int, int>> Picture::BlackPixels() const {
  std::vector<std::pair<int, int>> black;
  for (int column = 0; column < image_.width(); ++column) {
    for (int row = 0; row < image_.height(); ++row) {
      if (image_.pixel(column, row) == kBlack) black.emplace_back(column, row);
    }
  }
  return black;
}

void Describe(Picture& picture, const std::string& what) {
  picture.setAccessibleDescription(QString::fromStdString(what));
}

QString PictureDescription(const QString& what, const plot::Surface& surface) {
  const QLocale locale = QLocale::system();
  const auto number = [&](double v) { return locale.toString(v, 'g', 4); };
  const double halfY = 1.0 / static_cast<double>(surface.scale.rowFactor);
  QString scale;
  if (surface.ticks == plot::TickLayout::Pi) {
    scale = QStringLiteral("skala pi satuan: x dari -2 pi sampai 2 pi, y dari %1 sampai %2")
                .arg(number(-halfY), number(halfY));
  } else {
    const double halfX = static_cast<double>(surface.scale.span) / 2;
    scale = QStringLiteral("skala satu satuan: x dari %1 sampai %2, y dari %3 sampai %4")
                .arg(number(-halfX), number(halfX), number(-halfY), number(halfY));
  }
  return what + QStringLiteral("; ") + scale;
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace matematika
