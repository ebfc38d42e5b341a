/*
 * Builds a text document from a screen's gathered report and prints it onto a paged device, or
 * into an A4 PDF through WriteWholeFile. ScreenDocument sizes the document to the device's paint
 * rectangle in 1/96-inch units and registers PictureObject as the handler for the picture object
 * type. It then feeds the title, each report line, the picture named "GAMBAR" and the steps to a
 * PageWriter, in that order. PageWriter appends everything at the document's end through one
 * shared cursor and keeps the open label-and-value table, so that a run of values shares one
 * table. PrintScreenToPdf runs PrintScreen inside a content writer, so the whole PDF is made in
 * memory before the file is touched.
 */
#include "app/export/screen_print.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <memory>

#include "app/export/picture_export.h"
#include "app/export/screen_report.h"
#include "app/widgets/form.h"
#include "app/widgets/picture.h"

namespace matematika {

namespace {

// The document is laid out in units of 1/96 inch, a picture's pixel on screen.
constexpr int kUnitsPerInch = 96;
// The object type and its two properties sit past Qt's user offsets, so they cannot clash with
// Qt's own formats; the image and its laid-out size travel in the character format of the inserted
// replacement character.
constexpr int kPictureObject = QTextFormat::UserObject + 1;
constexpr int kPictureImage = QTextFormat::UserProperty + 1;
constexpr int kPictureSize = QTextFormat::UserProperty + 2;

// Draws a picture held in a character format, as vectors, in a thin frame
// one unit wide around it.
class PictureObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
 public:
  using QObject::QObject;

  // The laid-out size plus one unit on each side for the frame; for example, a 400×300 picture
  // takes 402×302 units.
  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
    return format.property(kPictureSize).toSizeF() + QSizeF(2, 2);
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat& format) override {
    // The picture is drawn inset by one unit so that the frame drawn below surrounds it without
    // covering it.
    DrawPicture(*painter, format.property(kPictureImage).value<QImage>(), rect.adjusted(1, 1, -1, -1));
    painter->save();
    // A pen of width 0 is a cosmetic pen, one device pixel wide at any scale.
    painter->setPen(QPen(QColor(128, 128, 128), 0));
    painter->setBrush(Qt::NoBrush);
    // Inside the object's rectangle: a page that ends where the picture
    // starts shows nothing of it.
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
  }
};

// Shared by the value table and every block table: one-unit grey borders collapsed together, no
// spacing between cells, four units of padding and eight units below the table.
QTextTableFormat TableFormat() {
  QTextTableFormat format;
  format.setBorder(1);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderBrush(QColor(160, 160, 160));
  format.setBorderCollapse(true);
  format.setCellSpacing(0);
  format.setCellPadding(4);
  format.setBottomMargin(8);
  return format;
}

QTextCharFormat Bold() {
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  return format;
}

// Writes the report's lines: runs of values as one table of label and value,
// blocks as tables of their own under their label, headings in bold.
class PageWriter {
 public:
  // Keeps a reference to the caller's cursor, which must outlive the writer; every insertion goes
  // through it.
  explicit PageWriter(QTextCursor& cursor) : cursor_(cursor) {}

  // Sets the format of the block the cursor is already in rather than opening a new one, so called
  // first on an empty document it fills the first block and leaves no empty line above the title.
  void Title(const QString& title) {
    QTextCharFormat format = Bold();
    format.setFontPointSize(16);
    QTextBlockFormat block;
    block.setBottomMargin(12);
    cursor_.setBlockFormat(block);
    cursor_.insertText(title, format);
  }

  // A heading closes the current value table, so values after it open a new one; a block writes
  // its label as a plain paragraph, and Block then adds the table and closes the value table
  // itself.
  void Write(const ReportLine& line) {
    switch (line.kind) {
      case ReportLine::Kind::Heading:
        Paragraph(line.label, Bold(), 8);
        values_ = nullptr;
        break;
      case ReportLine::Kind::Value:
        Value(line.label, line.value);
        break;
      case ReportLine::Kind::Block:
        Paragraph(line.label, QTextCharFormat(), 4);
        Block(line);
        break;
    }
  }

  // With a caption, the caption's block takes the 12 units of top space and the picture's block
  // none, so the space appears once, above the caption.
  void Picture(const QImage& image, const QSizeF& size, const QString& caption) {
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    block.setTopMargin(12);
    if (!caption.isEmpty()) {
      // The caption's line, kept on the picture's page.
      QTextBlockFormat above = block;
      above.setBottomMargin(4);
      NextBlock(above);
      cursor_.insertText(caption);
      block.setTopMargin(0);
    }
    NextBlock(block);
    QTextCharFormat object;
    object.setObjectType(kPictureObject);
    object.setProperty(kPictureImage, image);
    object.setProperty(kPictureSize, size);
    // This replacement character is laid out by the handler registered for kPictureObject, which
    // reads the image and the size back from this format.
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
  }

  // The worked steps under their heading, one block a line, in the fixed
  // font the steps window shows them in, so that their columns line up.
  void Steps(const QString& steps) {
    QTextBlockFormat heading;
    heading.setTopMargin(16);
    heading.setBottomMargin(4);
    heading.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    NextBlock(heading);
    cursor_.insertText(QStringLiteral("LANGKAH PERHITUNGAN"), Bold());
    QTextCharFormat fixed;
    fixed.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    fixed.setFontPointSize(9);
    // Splitting on '\n' gives one block per line, empty lines included; a trailing newline yields
    // an empty last block.
    for (const QString& line : steps.split(u'\n')) {
      NextBlock();
      cursor_.insertText(line, fixed);
    }
    // Anything written after the steps starts a fresh value table.
    values_ = nullptr;
  }

 private:
  // Moves to the end first, because inserting a table leaves the cursor inside its first cell; the
  // blank character format keeps bold or fixed text from carrying into the new block.
  void NextBlock(const QTextBlockFormat& format = QTextBlockFormat()) {
    cursor_.movePosition(QTextCursor::End);
    cursor_.insertBlock(format, QTextCharFormat());
  }

  void Paragraph(const QString& text, const QTextCharFormat& format, int topMargin) {
    QTextBlockFormat block;
    block.setTopMargin(topMargin);
    block.setBottomMargin(4);
    NextBlock(block);
    cursor_.insertText(text, format);
  }

  // The first value after the start, a heading, a block or the steps opens a one-row, two-column
  // table; each later value appends a row, so three values in a row form one three-row table.
  void Value(const QString& label, const QString& value) {
    if (values_) {
      values_->appendRows(1);
    } else {
      NextBlock();
      values_ = cursor_.insertTable(1, 2, TableFormat());
    }
    const int row = values_->rows() - 1;
    values_->cellAt(row, 0).firstCursorPosition().insertText(label);
    values_->cellAt(row, 1).firstCursorPosition().insertText(value);
    // Leaves the cells, so that the next paragraph goes after the table and not into it.
    cursor_.movePosition(QTextCursor::End);
  }

  // The column count is the longest row's length, and shorter rows leave their last cells empty:
  // rows of 3, 2 and 3 cells give a 3×3 table with one blank cell. A block with no cells inserts
  // no table, though Write has already written its label.
  void Block(const ReportLine& line) {
    int columns = 0;
    for (const QStringList& row : line.rows) columns = std::max(columns, static_cast<int>(row.size()));
    if (columns == 0) return;
    QTextTableFormat format = TableFormat();
    // A header row is repeated by Qt at the top of each page the table runs onto.
    if (line.headed) format.setHeaderRowCount(1);
    NextBlock();
    QTextTable* table = cursor_.insertTable(static_cast<int>(line.rows.size()), columns, format);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    for (int r = 0; r < table->rows(); ++r) {
      const QStringList& cells = line.rows[static_cast<size_t>(r)];
      for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
        // Every cell, headings included, is right-aligned.
        cell.setBlockFormat(right);
        cell.insertText(cells[c], line.headed && r == 0 ? Bold() : QTextCharFormat());
      }
    }
    values_ = nullptr;
    cursor_.movePosition(QTextCursor::End);
  }

  QTextCursor& cursor_;
  // The value table still open for appending, or nullptr when the next value must start a new one;
  // it points into the document, which owns it.
  QTextTable* values_ = nullptr;
};

// The picture as large as on screen, or smaller in its own proportions where
// the page is narrower or, less a heading's room, lower.
QSizeF PictureSize(const QSize& pixels, const QSizeF& page) {
  // The scale never exceeds 1, so the picture is only ever shrunk, and the height limit keeps 15%
  // of the page for a heading. For example, 1000×600 pixels in a 700×1000 room give min(1, 0.7,
  // 1.42) = 0.7, that is 700×420.
  const qreal scale = std::min({1.0, page.width() / pixels.width(), page.height() * 0.85 / pixels.height()});
  return QSizeF(pixels) * scale;
}

}  // namespace

QTextDocument* ScreenDocument(const Form& form, const QPagedPaintDevice& device, const QString& steps) {
  auto* document = new QTextDocument;
  document->setMetaInformation(QTextDocument::DocumentTitle, form.titleText().simplified());
  // The handler is parented to the document and is deleted with it.
  document->documentLayout()->registerHandler(kPictureObject, new PictureObject(document));
  // The printable area in 1/96-inch units, so one document unit is one screen pixel of the
  // picture.
  const QSizeF page = device.pageLayout().paintRectPixels(kUnitsPerInch).size();
  document->setPageSize(page);
  // The device's page layout already holds the margins, so the document adds none of its own.
  document->setDocumentMargin(0);

  const ScreenReport report = GatherReport(form);
  QTextCursor cursor(document);
  PageWriter writer(cursor);
  writer.Title(report.title);
  for (const ReportLine& line : report.lines) writer.Write(line);
  // Only a Picture child named "GAMBAR" is printed; a screen without one gets no picture.
  if (const auto* picture = form.findChild<Picture*>(QStringLiteral("GAMBAR"))) {
    const QSizeF room = page - QSizeF(2, 2);  // the frame's
    writer.Picture(picture->image(), PictureSize(picture->image().size(), room), picture->caption());
  }
  if (!steps.isEmpty()) writer.Steps(steps);
  // The caller owns the returned document.
  return document;
}

void PrintScreen(const Form& form, QPagedPaintDevice& device, const QString& steps) {
  // Deleting the document after printing also deletes the picture handler parented to it.
  std::unique_ptr<QTextDocument> document(ScreenDocument(form, device, steps));
  document->print(&device);
}

std::optional<WriteFailure> PrintScreenToPdf(const Form& form, const QString& path, const QString& steps) {
  // The captures are references; WriteWholeFile calls the writer before it returns, while form and
  // steps still exist.
  return WriteWholeFile(path, [&form, &steps](QIODevice& out) -> std::optional<QString> {
    // The PDF goes into the in-memory buffer that WriteWholeFile hands over, and the file on disk
    // is replaced only after that.
    QPdfWriter pdf(&out);
    pdf.setTitle(form.titleText().simplified());
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    PrintScreen(form, pdf, steps);
    // The content step reports no failure of its own, so whatever the PDF writer produced goes on
    // to be written.
    return std::nullopt;
  });
}

}  // namespace matematika

#include "screen_print.moc"
