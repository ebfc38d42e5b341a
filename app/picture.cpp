#include "app/picture.h"

#include <QPainter>

namespace matematika {

namespace {
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
}  // namespace

// The picture holds black and white only: one bit a pixel, a thirty-second of
// a full-colour image, which keeps the screens' eight pictures small. Index 0 is white, 1 black.
Picture::Picture(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_Mono) {
  setObjectName(QStringLiteral("GAMBAR"));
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

void Picture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace matematika
