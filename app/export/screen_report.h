#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "app/widgets/report_entry.h"

// A screen's report gathered from its controls, exactly as they show, for
// "Salin semua hasil" and the printed page.
namespace matematika {

class Form;

// A report as gathered: labels without their closing "=" or ":" and with
// single blanks; values as the fields show them, without the blanks that pad
// them. Entries with nothing to show are left out.
struct ReportLine {
  enum class Kind { Value, Block, Heading };
  Kind kind = Kind::Value;
  QString label;
  QString value;                  // Value: may hold line breaks (a multi-line field)
  std::vector<QStringList> rows;  // Block: rows of cells
  bool headed = false;            // Block: its first row holds column headings
};

struct ScreenReport {
  QString title;
  std::vector<ReportLine> lines;
};

ScreenReport GatherReport(const Form& form);

// The report as plain text: the title, then one "label: value" line each; a
// block or a multi-line value starts on the line after its "label:", a block
// as rows of tab-separated cells. Lines end with "\n".
QString ReportText(const ScreenReport& report);

}  // namespace matematika
