#include "app/picture.h"

#include <QPainter>

namespace matematika {

namespace {
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
}  // namespace

Picture::Picture(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("GAMBAR"));
  image_.fill(kWhite);
  setFixedSize(width, height);
}

void Picture::SetPixel(long long column, long long row, plot::Colour colour) {
  if (column < 0 || row < 0 || column >= image_.width() || row >= image_.height()) return;
  image_.setPixel(static_cast<int>(column), static_cast<int>(row),
                  colour == plot::Colour::Black ? kBlack : kWhite);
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

void Picture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace matematika
