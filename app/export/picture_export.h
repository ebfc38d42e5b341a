#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <optional>

#include "app/export/safe_write.h"

class QPainter;

// Taking a picture out of the program: as a PNG of its true pixels, or as
// SVG or PDF drawings of the same pixels, each black pixel a filled square,
// so the vector forms look exactly like the picture at any size.
namespace matematika {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name's suffix names (".png", ".svg", ".pdf", in any case).
std::optional<PictureFormat> FormatOfPath(const QString& path);
// "png", "svg" or "pdf".
QString SuffixOf(PictureFormat format);

// A file name, without suffix, from a screen's title: its letters and digits
// in lower case, the words joined by "-" ("MENGGAMBAR  ELIPS" ->
// "menggambar-elips").
QString FileNameFromTitle(const QString& title);

// The black pixels of `image` as rectangles that do not overlap, one pixel a
// unit: each row's runs of black, merged down the rows they repeat in.
QPainterPath BlackOutline(const QImage& image);

// Draws the picture as vectors into `target`: white, then its black outline,
// scaled to the target (which should keep the picture's proportions).
void DrawPicture(QPainter& painter, const QImage& image, const QRectF& target);

// The room a caption line takes above a picture, in the picture's pixels.
inline constexpr int kCaptionHeight = 24;  // 18 points at 96 to the inch

// Draws `caption` as one line into `box` (the room above a picture).
void DrawCaption(QPainter& painter, const QString& caption, const QRectF& box);

// Writes the picture to `path` in `format` through WriteWholeFile; SVG and
// PDF carry `caption` (when not empty) as a line above the picture, PNG the
// picture's pixels only. A failure leaves the old file, or none, and no
// partial one, and says why.
std::optional<WriteFailure> SavePicture(const QImage& image, const QString& path, PictureFormat format,
                                        const QString& title, const QString& caption = QString());

}  // namespace matematika
