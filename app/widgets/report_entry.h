#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// A screen's inputs and results in its own reading order, as "Salin semua
// hasil" copies them and a printed page lists them. Each screen declares its
// report once, as data: which label goes with which control. The texts are
// read from the controls when the report is gathered, exactly as shown.
namespace matematika {

// One line or block of a screen's report, by control name.
struct ReportEntry {
  enum class Kind {
    Value,    // a field, multi-line field, label or result table
    Line,     // a text with fields in it: "Y = {EDA} X + {EDB}"
    Choice,   // the text of the checked one of some radio buttons
    Grid,     // a matrix: rows of cells, the black ones left out
    Heading,  // a group's title above the entries after it
  };
  Kind kind;
  QString label;
  // Value: the control; Line: the text with {NAME} for each field; Choice: the
  // buttons; Grid: one list per row; Heading: nothing.
  std::vector<QStringList> names;

  static ReportEntry Value(const QString& label, const QString& control) {
    return {Kind::Value, label, {{control}}};
  }
  static ReportEntry Line(const QString& label, const QString& text) { return {Kind::Line, label, {{text}}}; }
  static ReportEntry Choice(const QString& label, const QStringList& buttons) {
    return {Kind::Choice, label, {buttons}};
  }
  static ReportEntry Grid(const QString& label, std::vector<QStringList> rows) {
    return {Kind::Grid, label, std::move(rows)};
  }
  static ReportEntry Heading(const QString& title) { return {Kind::Heading, title, {}}; }
};

// The cell names prefix + row + column ("A11" ... "A35") of a rows x columns grid.
std::vector<QStringList> GridNames(const QString& prefix, int rows, int columns);

// "Nilai  F(x)  =" -> "Nilai F(x)".
QString ReportLabel(const QString& shown);

}  // namespace matematika
