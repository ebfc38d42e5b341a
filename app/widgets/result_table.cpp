/*
 * Shows rows of engine text in a read-only table view that the user can scroll and move through by
 * arrow keys but never edit or select. An inner model keeps each cell as bytes and turns it into
 * display text only when the view asks for it. setRows swaps all rows at once and measures the
 * columns again. The last row can be marked a total, whose row heading is then left blank.
 */
#include "app/widgets/result_table.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "app/base/text_bridge.h"

namespace matematika {

// A flat table: any valid parent index has no rows or columns under it.
class ResultTable::Model : public QAbstractTableModel {
 public:
  Model(const QStringList& columns, QObject* parent) : QAbstractTableModel(parent), columns_(columns) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    // Every cell is right-aligned and centred vertically, so numbers line up by their last digit.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    return Cell(index.row(), index.column());
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section < columns_.size() ? columns_[section] : QString();
    // Rows are numbered from 1 (row 0 shows "1"). A total row shows no number, so with five rows
    // and a total the headings read 1 to 4 and then a blank.
    if (lastRowTotal_ && section + 1 == static_cast<int>(rows_.size())) return QString();
    return section + 1;
  }

  // A row or column outside the stored cells gives an empty text, so a row shorter than the
  // headings shows blanks at its end.
  QString Cell(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    const auto& cells = rows_[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int>(cells.size())) return {};
    const std::string& cell = cells[static_cast<size_t>(column)];
    // utf8_ chooses the decoding: plain UTF-8, or the engine's own text conversion.
    return utf8_ ? QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())) : FromEngineText(cell);
  }

  void SetRows(std::vector<std::vector<std::string>> rows, bool lastRowTotal) {
    // The reset around the swap makes the view read every row and heading again.
    beginResetModel();
    rows_ = std::move(rows);
    lastRowTotal_ = lastRowTotal;
    endResetModel();
  }

  const QStringList& Columns() const { return columns_; }
  void SetUtf8(bool utf8) { utf8_ = utf8; }

 private:
  bool utf8_ = false;
  QStringList columns_;
  std::vector<std::vector<std::string>> rows_;
  bool lastRowTotal_ = false;
};

ResultTable::ResultTable(const QString& name, const QStringList& columns, QWidget* parent)
    : QTableView(parent), model_(new Model(columns, this)) {
  setObjectName(name);
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setWordWrap(false);
  // Tab and Shift+Tab leave the table, as they leave a field; the arrow keys
  // move inside it.
  setTabKeyNavigation(false);
  // Columns as wide as their headings and texts (measured on at most the
  // first thousand rows), the last one filling the rest; a wider table scrolls.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setTextElideMode(Qt::ElideNone);
  // With no rows yet, only the headings are measured.
  resizeColumnsToContents();
  // Fixed row heights: no row is measured, whatever the number of rows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The row height is the font's line height plus four pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void ResultTable::setUtf8Cells(bool utf8) { model_->SetUtf8(utf8); }

void ResultTable::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab and Ctrl+Shift+Tab leave it too, as they leave a text area.
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && (event->modifiers() & Qt::ControlModifier)) {
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    // When there is no control to move to, the key falls through to the table's own handling.
    if (QWidget::focusNextPrevChild(!back)) {
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void ResultTable::setRows(std::vector<std::vector<std::string>> rows, bool lastRowTotal) {
  model_->SetRows(std::move(rows), lastRowTotal);
  resizeColumnsToContents();
}

// The count includes the total row, if there is one.
int ResultTable::rowCount() const { return model_->rowCount(); }

QString ResultTable::cell(int row, int column) const { return model_->Cell(row, column); }

QStringList ResultTable::columns() const { return model_->Columns(); }

}  // namespace matematika
