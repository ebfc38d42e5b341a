#pragma once

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "app/widgets/form.h"
#include "app/widgets/picture.h"
#include "app/widgets/result_table.h"
#include "app/widgets/text_area.h"
#include "engine/run_control.h"
#include "plot/chart_description.h"
#include "screens/apply_outcome.h"
#include "screens/statistics_texts.h"

// What the two statistics screens share: read-only result fields with their
// labels, the multi-line data fields, the read-only table, the picture, the
// hint that says what separates values, and applying an outcome: the field
// texts, the table, the picture, then the message (or the fault).
namespace matematika {

// The statistics pictures' size in pixels.
inline constexpr int kChartWidth = 520;
inline constexpr int kChartHeight = 300;

// A long result text as a field `room` pixels wide shows it: a number in a
// short exponent form with four decimals, anything else cut with "…".
QString ShortNumberText(const QString& text, const QFontMetrics& metrics, int room);

// Chooses the column of a file or paste with several columns of numbers:
// gets their names, returns the index into them, or -1 to give up. The
// program asks in a dialog; the driver sets the answer.
using ColumnChooser = std::function<int(const QStringList& names)>;
void SetColumnChooser(ColumnChooser chooser);  // nullptr: the dialog

// The largest data file the screens open.
inline constexpr qint64 kMaxDataFileBytes = 256LL * 1024 * 1024;

class StatisticsForm : public Form {
  Q_OBJECT
 public:
  // "BUKA DATA…" without its file dialog: reads `path` into the data field
  // (or the class table) and says what went wrong in a box, naming the file
  // and the line; the field keeps what it had then.
  void OpenDataFile(const QString& path);
  // Pastes a text as a spreadsheet's cells: tab-separated rows with a header
  // give the values of one column; anything else is pasted as it is.
  void PasteCells(TextArea& area, const QString& text);

 protected:
  StatisticsForm(const QString& formName, const QString& caption) : Form(formName, caption) {}

  // Read-only, fixed-pitch result fields with their labels, in `pairs`
  // columns of label and field, filled down then across; each joins the
  // screen's report in this order. ModesRow's field joins it too.
  struct Result {
    const char* name;
    QString label;
  };
  QGridLayout* ResultGrid(std::initializer_list<Result> results, int pairs);
  // The modes' field: read-only and as wide as its row, after its label.
  QLayout* ModesRow();
  // A read-only field as wide as its row, after its label (joins the report).
  QLayout* WideRow(const char* name, const QString& label);
  // "Desil  ke-" with its k field EDKDESIL and result EDDESIL, the same for
  // "Persentil  ke-" (EDKPERSENTIL, EDPERSENTIL), and the method under them.
  QLayout* QuantileRows(const QString& method);
  // The order Tab takes: `before`, then every result and k field of the
  // measures as the screen shows them (each group down, the groups left to
  // right, as they were made), then `after`.
  void SetTabOrderThroughMeasures(std::vector<QWidget*> before, std::initializer_list<QWidget*> after);
  template <size_t N>
  static QStringList Columns(const char* const (&columns)[N]) {
    QStringList list;
    for (const char* column : columns) list << QString::fromLatin1(column);
    return list;
  }
  TextArea* MakeArea(const char* name, int lines);
  ResultTable* MakeTable(const char* name, const QStringList& columns);
  // The picture GAMBAR, white, in `parent`.
  Picture* MakePicture(QWidget* parent);
  // Every picture white again, described as empty.
  void ClearPictures();
  // A group box titled `title` holding `layout`.
  QGroupBox* Group(const QString& title, QLayout* layout);
  // "Pisahkan data dengan ..." with the user's decimal separator.
  static QString SeparatorHint();
  // The hint line LBPETUNJUK under the data: SeparatorHint, and after a press
  // what the outcome adds about the data read.
  QLabel* MakeHint();

  // How OK's outcome is applied: the result fields (a long text shortened,
  // with its whole text in the tooltip), the data fields, the hint, then the
  // draw step writes the table and runs `draw` when there was no message-only
  // stop, or clears the pictures of a refused input; texts are UTF-8.
  ApplyWays Ways(const StatisticsOutcome& outcome, ResultTable& table, std::function<void()> draw);

  // "BATAL": empties every field and text area, the table and the picture.
  void EmptyAll();

  // The "BUKA DATA…" button (Ctrl+O); `target()` gives the field a file goes
  // into and whether it is a table of classes.
  struct OpenTarget {
    TextArea* area;
    bool classes;
  };
  QPushButton* MakeOpenButton(std::function<OpenTarget()> target);
  // A data field whose pastes go through PasteCells; `classes`: a table of
  // classes, whose pasted rows keep all their cells.
  TextArea* MakeDataArea(const char* name, int lines, bool classes = false);

 private:
  class DataArea;
  QLabel* hint_ = nullptr;
  // Fills `area` from the delimited text that `text` gives (on the press's
  // worker; nothing: no text to read), asking for the column when several
  // hold numbers; a message names what is wrong and the field keeps its text.
  void FillFromDelimited(TextArea& area, bool classes,
                         const std::function<std::optional<std::string>(RunControl&)>& text,
                         const std::string& source);

  std::function<OpenTarget()> openTarget_;
};

}  // namespace matematika
