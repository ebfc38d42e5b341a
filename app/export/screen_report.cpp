/*
 * Turns a form's declared report entries into report lines by reading what its controls show now,
 * and renders a report as plain text. GatherReport passes each entry of the form's report to a
 * Gatherer in order. The Gatherer appends at most one line per entry, except a choice, which adds
 * one per checked button, and it skips entries with nothing shown. Take then drops headings that
 * head nothing, and ReportText walks the lines in that order. An entry naming a control the form
 * lacks ends the program through qFatal.
 */
#include "app/export/screen_report.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "app/widgets/edit_field.h"
#include "app/widgets/form.h"
#include "app/widgets/result_table.h"

namespace matematika {

namespace {

// The text a control shows, without the blanks that pad it, or nothing for a
// control that shows no text.
QString ShownText(const QWidget* control) {
  // A field that shows a shortened text keeps the whole one beside it.
  if (const QVariant full = control->property("fullText"); full.isValid()) return full.toString();
  // A valid fullText property wins over the widget's own text and is returned untrimmed.
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().trimmed();
  if (const auto* area = qobject_cast<const QPlainTextEdit*>(control)) return area->toPlainText().trimmed();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text().trimmed();
  // Any other widget, a button for instance, yields empty text, which AddText then drops.
  return {};
}

// A matrix cell painted black lies outside the matrix's order.
bool IsBlackCell(const QWidget* control) {
  // Only an EditField can count as black, and only when its background is exactly black.
  const auto* field = qobject_cast<const EditField*>(control);
  return field && field->background() == QColor(0, 0, 0);
}

class Gatherer {
 public:
  explicit Gatherer(const Form& form) : form_(form) {}

  void Add(const ReportEntry& entry) {
    switch (entry.kind) {
      case ReportEntry::Kind::Value:
        // Value and Line read only the first name of the first list; Choice reads the whole first
        // list and Grid reads every list.
        AddValue(entry.label, Control(entry.names.front().front()));
        break;
      case ReportEntry::Kind::Line:
        AddLine(entry.label, entry.names.front().front());
        break;
      case ReportEntry::Kind::Choice:
        AddChoice(entry.label, entry.names.front());
        break;
      case ReportEntry::Kind::Grid:
        AddGrid(entry.label, entry.names);
        break;
      case ReportEntry::Kind::Heading:
        // A heading's label is only simplified, not passed through ReportLabel.
        lines_.push_back({ReportLine::Kind::Heading, entry.label.simplified(), {}, {}, false});
        break;
    }
  }

  // The lines, without the headings that head nothing.
  std::vector<ReportLine> Take() {
    std::vector<ReportLine> kept;
    for (size_t i = 0; i < lines_.size(); ++i) {
      // One pass: Heading A, Heading B, Value x, Heading C keep only Heading B and Value x, since
      // A is followed by a heading and C by nothing.
      const bool headsNothing = lines_[i].kind == ReportLine::Kind::Heading &&
                                (i + 1 == lines_.size() || lines_[i + 1].kind == ReportLine::Kind::Heading);
      if (!headsNothing) kept.push_back(std::move(lines_[i]));
    }
    return kept;
  }

 private:
  // Searches all descendants of the form by object name; a missing control aborts the program
  // instead of returning null.
  const QWidget* Control(const QString& name) const {
    const auto* control = form_.findChild<QWidget*>(name);
    if (!control)
      qFatal("screen %s reports a control %s it does not have", qPrintable(form_.className()),
             qPrintable(name));
    return control;
  }

  void AddValue(const QString& label, const QWidget* control) {
    if (const auto* table = qobject_cast<const ResultTable*>(control)) {
      // A result table without rows adds nothing, not even its column headings.
      if (table->rowCount() == 0) return;
      // Headings broken over lines read as one line each.
      QStringList headings;
      for (const QString& heading : table->columns()) headings << heading.simplified();
      // The column headings become the block's first row and headed is set, so the printed table
      // shows them in bold.
      ReportLine block{ReportLine::Kind::Block, ReportLabel(label), {}, {headings}, true};
      // Each row reads one cell per column heading, so every row has as many cells as there are
      // headings.
      const int columns = static_cast<int>(table->columns().size());
      for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) cells << table->cell(r, c).trimmed();
        block.rows.push_back(std::move(cells));
      }
      lines_.push_back(std::move(block));
      return;
    }
    AddText(label, ShownText(control));
  }

  void AddText(const QString& label, const QString& value) {
    if (!value.isEmpty()) lines_.push_back({ReportLine::Kind::Value, ReportLabel(label), value, {}, false});
  }

  // "{NAME}" stands for the text of the control NAME; a line whose fields are
  // all empty is left out.
  void AddLine(const QString& label, const QString& text) {
    // For example, "{A} x {B}" with A showing "2" and B empty gives "2 x " and is kept; if neither
    // field shows text, the line is dropped.
    static const QRegularExpression field(QStringLiteral("\\{([^}]*)\\}"));
    QString value;
    bool anyShown = false;
    qsizetype from = 0;
    for (auto match = field.globalMatch(text); match.hasNext();) {
      const QRegularExpressionMatch m = match.next();
      const QString shown = ShownText(Control(m.captured(1)));
      anyShown = anyShown || !shown.isEmpty();
      // Copies the literal text between the previous field and this one, then the field's shown
      // text.
      value += text.mid(from, m.capturedStart() - from) + shown;
      from = m.capturedEnd();
    }
    // The literal text after the last field.
    value += text.mid(from);
    if (anyShown) AddText(label, value);
  }

  void AddChoice(const QString& label, const QStringList& buttons) {
    for (const QString& name : buttons) {
      const auto* button = qobject_cast<const QAbstractButton*>(Control(name));
      // Every checked button adds its own line under the same label; exclusive buttons give at
      // most one.
      if (button && button->isChecked()) AddText(label, button->text().simplified());
    }
  }

  // Black cells are skipped, so each row keeps only the cells inside the matrix's order, and an
  // all-black row vanishes. Rows may then differ in length, and the printed table pads them. The
  // block is kept only when some cell shows text.
  void AddGrid(const QString& label, const std::vector<QStringList>& names) {
    ReportLine block{ReportLine::Kind::Block, ReportLabel(label), {}, {}, false};
    bool anyShown = false;
    for (const QStringList& row : names) {
      QStringList cells;
      for (const QString& name : row) {
        const QWidget* cell = Control(name);
        if (IsBlackCell(cell)) continue;
        cells << ShownText(cell);
        anyShown = anyShown || !cells.back().isEmpty();
      }
      if (!cells.isEmpty()) block.rows.push_back(std::move(cells));
    }
    if (anyShown) lines_.push_back(std::move(block));
  }

  const Form& form_;
  std::vector<ReportLine> lines_;
};

}  // namespace

ScreenReport GatherReport(const Form& form) {
  Gatherer gatherer(form);
  for (const ReportEntry& entry : form.report()) gatherer.Add(entry);
  return {form.titleText().simplified(), gatherer.Take()};
}

// For example, label "x" with value "3" gives "x: 3\n", value "a\nb" gives "x:\na\nb\n", and a
// heading is preceded by an empty line.
QString ReportText(const ScreenReport& report) {
  QString text = report.title + u'\n';
  for (const ReportLine& line : report.lines) {
    switch (line.kind) {
      case ReportLine::Kind::Heading:
        text += u'\n' + line.label + u'\n';
        break;
      case ReportLine::Kind::Value:
        text += line.label + (line.value.contains(u'\n') ? QStringLiteral(":\n") : QStringLiteral(": ")) +
                line.value + u'\n';
        break;
      case ReportLine::Kind::Block:
        text += line.label + QStringLiteral(":\n");
        for (const QStringList& row : line.rows) text += row.join(u'\t') + u'\n';
        break;
    }
  }
  return text;
}

}  // namespace matematika
