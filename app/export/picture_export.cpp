/*
 * Writes a screen's picture to a file as PNG, SVG or PDF, and draws it as vectors for the latter
 * two. SavePicture hands a writer to WriteWholeFile. PNG stores the image's pixels. SVG and PDF go
 * through DrawCaptioned: an optional caption line on top, then DrawPicture, which fills white and
 * paints the rectangles BlackOutline builds from the black pixels. Both vector forms use 96 units
 * to the inch, so a picture pixel keeps its size on screen.
 */
#include "app/export/picture_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <map>
#include <utility>

namespace matematika {

namespace {

// The vector forms give the picture its size on screen: one pixel 1/96 inch.
constexpr int kPixelsPerInch = 96;

// Only pure black counts, whatever the alpha: 0xff000000 is black, while a pixel with any channel
// above zero, such as 0xff010101, is left white.
bool IsBlack(QRgb pixel) { return (pixel & 0x00ffffffu) == 0; }

// The drawing's size: the picture, and the caption's line above it.
QSize DrawingSize(const QImage& image, const QString& caption) {
  // A 400×300 image with a caption takes 400×324; without a caption it takes 400×300.
  return image.size() + QSize(0, caption.isEmpty() ? 0 : kCaptionHeight);
}

// The caption's line, then the picture under it.
void DrawCaptioned(QPainter& painter, const QImage& image, const QString& caption) {
  // top is both the caption's height and the picture's offset below it.
  const int top = caption.isEmpty() ? 0 : kCaptionHeight;
  if (top > 0) {
    painter.fillRect(QRectF(0, 0, image.width(), top), Qt::white);
    DrawCaption(painter, caption, QRectF(0, 0, image.width(), top));
  }
  DrawPicture(painter, image, QRectF(QPointF(0, top), image.size()));
}

void WriteSvg(QIODevice& file, const QImage& image, const QString& title, const QString& caption) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  const QSize size = DrawingSize(image, caption);
  svg.setSize(size);
  // A view box equal to the size makes one SVG unit one picture pixel.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kPixelsPerInch);
  svg.setTitle(title);
  svg.setDescription(QCoreApplication::applicationName());
  QPainter painter(&svg);
  DrawCaptioned(painter, image, caption);
}

std::optional<QString> WritePdf(QIODevice& file, const QImage& image, const QString& title,
                                const QString& caption) {
  QPdfWriter pdf(&file);
  pdf.setResolution(kPixelsPerInch);
  pdf.setTitle(title);
  pdf.setCreator(QCoreApplication::applicationName());
  // Pixels become points at 72 for every 96, so a 480×324 drawing becomes a 360×243 point page.
  const QSizeF points = QSizeF(DrawingSize(image, caption)) * 72.0 / kPixelsPerInch;
  // ExactMatch keeps the page at the drawing's own size instead of rounding it to a standard paper
  // size.
  const QPageSize page(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
  pdf.setPageLayout(QPageLayout(
      page, points.width() > points.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  // When the painter cannot begin, the file's error string is the reason given.
  if (!painter.begin(&pdf)) return file.errorString();
  DrawCaptioned(painter, image, caption);
  // The PDF writer reports nothing itself: a painter that could not end
  // wrote no whole document.
  if (!painter.end()) return QStringLiteral("PDF tidak selesai ditulis");
  return std::nullopt;
}

}  // namespace

std::optional<PictureFormat> FormatOfPath(const QString& path) {
  // Only the text after the last dot counts, in any case: "plot.PNG" is PNG, and "a.png.txt" is
  // nothing.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return PictureFormat::Png;
  if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
  if (suffix == QLatin1String("pdf")) return PictureFormat::Pdf;
  return std::nullopt;
}

QString SuffixOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return QStringLiteral("png");
    case PictureFormat::Svg:
      return QStringLiteral("svg");
    case PictureFormat::Pdf:
      return QStringLiteral("pdf");
  }
  // Reached only by a value outside the three enumerators.
  return {};
}

QString FileNameFromTitle(const QString& title) {
  QStringList words;
  QString word;
  // Any character other than a letter or digit ends a word, so separator runs give one dash and
  // none at the ends. A title with no letters or digits gives "gambar".
  for (const QChar c : title.toLower()) {
    if (c.isLetterOrNumber()) {
      word += c;
    } else if (!word.isEmpty()) {
      words << std::exchange(word, QString());
    }
  }
  if (!word.isEmpty()) words << word;
  return words.isEmpty() ? QStringLiteral("gambar") : words.join(u'-');
}

QPainterPath BlackOutline(const QImage& image) {
  QPainterPath path;
  // Runs [left, right) of the row before, each with the row it started in.
  std::map<std::pair<int, int>, int> open;
  // One pass past the last row, with no runs, closes every run still open.
  for (int row = 0; row <= image.height(); ++row) {
    std::map<std::pair<int, int>, int> runs;
    if (row < image.height()) {
      // The row is read as 32-bit pixels; DrawPicture converts other formats before calling.
      const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
      for (int column = 0; column < image.width();) {
        if (!IsBlack(pixels[column])) {
          ++column;
          continue;
        }
        const int left = column;
        while (column < image.width() && IsBlack(pixels[column])) ++column;
        const auto same = open.find({left, column});
        // A run that matches an open run keeps that run's starting row, so the rectangle grows;
        // otherwise it starts in this row.
        runs[{left, column}] = same == open.end() ? row : same->second;
      }
    }
    for (const auto& [run, top] : open) {
      // An open run missing from this row ends just above it. Columns 2 to 4 black in rows 0 to 2
      // close at row 3 as the rectangle (2, 0, 3, 3).
      if (!runs.contains(run)) path.addRect(run.first, top, run.second - run.first, row - top);
    }
    open = std::move(runs);
  }
  return path;
}

void DrawPicture(QPainter& painter, const QImage& image, const QRectF& target) {
  if (image.isNull()) return;
  // Other formats are converted to RGB32, the 32 bits per pixel BlackOutline reads.
  const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_RGB32);
  painter.save();
  painter.translate(target.topLeft());
  // The scale maps picture pixels onto the target: a target twice the image's size draws each
  // black pixel as a 2×2 square.
  painter.scale(target.width() / pixels.width(), target.height() / pixels.height());
  painter.setPen(Qt::NoPen);
  // White comes first, so every non-black pixel shows white whatever lies beneath.
  painter.fillRect(QRectF(0, 0, pixels.width(), pixels.height()), Qt::white);
  painter.fillPath(BlackOutline(pixels), Qt::black);
  painter.restore();
}

void DrawCaption(QPainter& painter, const QString& caption, const QRectF& box) {
  painter.save();
  QFont font = painter.font();
  font.setPixelSize(14);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Four units are kept clear on each side. The caption is cut with an ellipsis to the width left,
  // so it stays on one line.
  painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(caption, Qt::ElideRight, int(box.width()) - 8));
  painter.restore();
}

std::optional<WriteFailure> SavePicture(const QImage& image, const QString& path, PictureFormat format,
                                        const QString& title, const QString& caption) {
  // Each branch gives nothing on success or a reason text; the SVG branch reports no reason of its
  // own.
  return WriteWholeFile(path, [&](QIODevice& out) -> std::optional<QString> {
    switch (format) {
      case PictureFormat::Png: {
        QImageWriter writer(&out, "png");
        if (!writer.write(image)) return writer.errorString();
        return std::nullopt;
      }
      case PictureFormat::Svg:
        WriteSvg(out, image, title, caption);
        return std::nullopt;
      case PictureFormat::Pdf:
        return WritePdf(out, image, title, caption);
    }
    // Reached only by a value outside the three enumerators.
    return std::nullopt;
  });
}

}  // namespace matematika
