#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <string>
#include <vector>

// A read-only table of result texts under column headings. The rows are held
// as engine texts and turned into display texts only for the rows on view,
// so a table of a hundred thousand rows fills at once.
namespace matematika {

class ResultTable : public QTableView {
  Q_OBJECT
 public:
  ResultTable(const QString& name, const QStringList& columns, QWidget* parent);

  // Replaces every row; each row holds one text per column. The rows are
  // numbered from 1 at their left, but for a last row of totals.
  void setRows(std::vector<std::vector<std::string>> rows, bool lastRowTotal = false);
  void clearRows() { setRows({}); }
  // Cells given as UTF-8 (texts of the practice rounds, which hold signs
  // such as − and √) instead of engine texts.
  void setUtf8Cells(bool utf8);

  int rowCount() const;
  QString cell(int row, int column) const;
  QStringList columns() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Model;
  Model* model_;
};

}  // namespace matematika
