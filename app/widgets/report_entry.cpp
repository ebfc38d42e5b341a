/*
 * Builds the cell names of a report grid and turns a label as shown into a report label; both are
 * plain functions with no shared state.
 */
#include "app/widgets/report_entry.h"

namespace matematika {

std::vector<QStringList> GridNames(const QString& prefix, int rows, int columns) {
  std::vector<QStringList> names;
  for (int i = 1; i <= rows; ++i) {
    QStringList row;
    // Row number, then column number, after the prefix: prefix "A", row 2, column 3 gives "A23".
    for (int j = 1; j <= columns; ++j) row << prefix + QString::number(i) + QString::number(j);
    names.push_back(row);
  }
  return names;
}

QString ReportLabel(const QString& shown) {
  QString label = shown.simplified();
  while (label.endsWith(u'=') || label.endsWith(u':')) label = label.chopped(1).trimmed();
  return label;
}

}  // namespace matematika
