#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "plot/canvas.h"
#include "plot/surface.h"

// The picture control GAMBAR: exactly W x H pixels, shown unscaled, white at
// the start. The plot code draws into it through the canvas interface.
namespace matematika {

class Picture : public QWidget, public plot::Canvas {
  Q_OBJECT
 public:
  Picture(int width, int height, QWidget* parent);  // objectName "GAMBAR"

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void SetPixel(long long column, long long row, plot::Colour colour) override;

  const QImage& image() const { return image_; }
  // Black pixels as (column, row), sorted by column then row.
  std::vector<std::pair<int, int>> BlackPixels() const;

  // What the picture shows, in one line (the formula of a graph, the
  // equation of a conic), written above it when it is saved as SVG or PDF or
  // printed; empty for none. The pixels never carry it.
  const QString& caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QString caption_;
};

// Tells a screen reader what `picture` shows, from a UTF-8 text.
void Describe(Picture& picture, const std::string& what);

// What a picture on `surface` shows, as a screen reader says it: `what` (the
// formula or the curve drawn, or the axes alone) and the picture's scale.
QString PictureDescription(const QString& what, const plot::Surface& surface);

}  // namespace matematika
