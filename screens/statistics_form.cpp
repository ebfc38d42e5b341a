/*
 * Shared building blocks of the statistics screens: result grids, quantile rows, data areas and
 * pictures, filling a data area from a pasted table or an opened file, and applying a
 * StatisticsOutcome to the widgets. Data is read on a press worker through FillFromDelimited; when
 * it holds several numeric columns, the user picks one and a second press reads it. Results reach
 * the fields through the write callback of Ways, which shortens long numbers with ShortNumberText
 * and keeps the whole text in the tooltip and the fullText property. EmptyAll clears that state
 * along with every field, table and picture.
 */
#include "screens/statistics_form.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QShortcut>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/base/message_service.h"
#include "app/base/text_bridge.h"
#include "app/export/export_commands.h"
#include "app/export/safe_read.h"
#include "app/press/background_press.h"
#include "engine/data_file.h"
#include "plot/axes.h"
#include "screens/apply_outcome.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// The widest text of a result field's format, "-999.999.999,9999" and a
// little room; a longer text ends in "…" with the whole text in its tooltip.
constexpr int kShownCharacters = 19;

// Nineteen zeros in the field's own font plus 12 pixels of margin, so the width follows the font.
int FieldWidth(const QLineEdit& field) {
  return field.fontMetrics().horizontalAdvance(QString(kShownCharacters, u'0')) + 12;
}

// A result text as its field can show it: whole when it fits; a long number
// in a short exponent form ("1,2483E+21"); anything else cut with "…". The
// whole text stays in the tooltip and in the copied report.
void ShowFitting(EditField& field, const QString& text) {
  // The old tooltip and fullText are cleared first, so a text that fits does not keep those of a
  // previous long one.
  field.setToolTip(QString());
  field.setProperty("fullText", QVariant());
  const QString trimmed = text.trimmed();
  // A visible, laid-out field measures its contents; before that, its maximum width stands in,
  // with a wider margin.
  const int room =
      field.width() > 0 && field.isVisible() ? field.contentsRect().width() - 8 : field.maximumWidth() - 20;
  // A text that fits is written as given, spaces included; only the fitting test uses the trimmed
  // text.
  if (trimmed.isEmpty() || field.fontMetrics().horizontalAdvance(trimmed) <= room) {
    field.setText(text);
    return;
  }
  field.setToolTip(trimmed);
  field.setProperty("fullText", trimmed);
  field.setText(ShortNumberText(trimmed, field.fontMetrics(), room));
}

}  // namespace

// Scans the text as a number in the user's separators, then tries a mantissa of five significant
// digits with an exponent. It falls back to cutting the text with an ellipsis when the text is not
// a number, holds only zeros, or the short form still does not fit.
QString ShortNumberText(const QString& text, const QFontMetrics& metrics, int room) {
  const Separators separators = UserSeparators();
  const QString decimal = FromEngineText(separators.decimal);
  // A number: sign, digits with separators, decimals.
  QString digits;
  bool negative = false;
  int integerDigits = -1;
  bool number = true;
  for (const QChar c : text) {
    // Only ASCII digits count; any other digit makes the text not a number.
    if (c.isDigit() && c.unicode() < 128) {
      digits += c;
    } else if (c == u'-' && digits.isEmpty() && !negative) {
      // A minus is accepted once, and only before any digit.
      negative = true;
    } else if (QString(c) == decimal && integerDigits < 0) {
      integerDigits = static_cast<int>(digits.size());
    } else if (QString(c) != FromEngineText(separators.thousands)) {
      // A second decimal mark falls through to here too, so it also makes the text not a number.
      number = false;
      break;
    }
  }
  if (number && !digits.isEmpty()) {
    if (integerDigits < 0) integerDigits = static_cast<int>(digits.size());
    // The first non-zero digit fixes the exponent; a text of zeros alone has none and is cut
    // instead.
    const qsizetype first = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    if (first >= 0) {
      // Four decimals of the mantissa, rounded half up on the digits.
      QString mantissa = digits.mid(first, 5).leftJustified(5, u'0');
      // Example, with ',' as the decimal mark: "0,000123456" has digits 0000123456, integerDigits
      // 1 and first 4, so the exponent is 1 - 4 - 1 = -4. The sixth digit, 6, rounds 12345 up to
      // 12346, giving "1,2346E-4".
      int exponent = integerDigits - static_cast<int>(first) - 1;
      const bool up = first + 5 < digits.size() && digits[first + 5] >= u'5';
      if (up) {
        // A carry through all five nines becomes 10000 with the exponent one higher: 9,999995
        // gives 1,0000E+1.
        int i = 4;
        while (i >= 0 && mantissa[i] == u'9') mantissa[i--] = u'0';
        if (i >= 0) {
          mantissa[i] = QChar(mantissa[i].unicode() + 1);
        } else {
          mantissa.prepend(u'1');
          mantissa.chop(1);
          ++exponent;
        }
      }
      const QString shortText = (negative ? QStringLiteral("-") : QString()) + mantissa.left(1) + decimal +
                                mantissa.mid(1) + QStringLiteral("E") + (exponent < 0 ? u'-' : u'+') +
                                QString::number(std::abs(exponent));
      // The short form is used only if it fits; otherwise the original text is cut.
      if (metrics.horizontalAdvance(shortText) <= room) return shortText;
    }
  }
  return metrics.elidedText(text, Qt::ElideRight, room);
}

namespace {

// A function-local static, so it exists on first use. SetColumnChooser replaces it, and an empty
// chooser falls back to the dialog.
ColumnChooser& Chooser() {
  static ColumnChooser chooser;
  return chooser;
}

int ChooseColumn(QWidget* parent, const QStringList& names) {
  if (Chooser()) return Chooser()(names);
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent, QStringLiteral("PILIH KOLOM"),
                                               QStringLiteral("Kolom data:"), names, 0, false, &ok);
  // A cancelled dialog gives -1; when names repeat, indexOf returns the place of the first one.
  return ok ? static_cast<int>(names.indexOf(chosen)) : -1;
}

}  // namespace

// A data field whose pastes are read as spreadsheet cells; a table of
// classes keeps every cell of a row.
class StatisticsForm::DataArea : public TextArea {
 public:
  DataArea(const QString& name, StatisticsForm* form, bool classes)
      : TextArea(name, form), form_(form), classes_(classes) {}
  bool classes() const { return classes_; }

 protected:
  // Only a text paste containing a tab is taken as cells; anything else is pasted as ordinary
  // text.
  void insertFromMimeData(const QMimeData* source) override {
    if (source->hasText() && source->text().contains(u'\t')) {
      form_->PasteCells(*this, source->text());
      return;
    }
    TextArea::insertFromMimeData(source);
  }

 private:
  StatisticsForm* form_;
  bool classes_;
};

namespace {

// What a file or a paste gives a data field, read in the background.
struct Filling {
  DelimitedData read;
  bool nothing = false;  // there was no text to read
};

}  // namespace

void SetColumnChooser(ColumnChooser chooser) { Chooser() = std::move(chooser); }

TextArea* StatisticsForm::MakeDataArea(const char* name, int lines, bool classes) {
  auto* area = new DataArea(QString::fromLatin1(name), this, classes);
  area->setFixedHeight(area->fontMetrics().lineSpacing() * lines + 12);
  return area;
}

void StatisticsForm::PasteCells(TextArea& area, const QString& text) {
  const auto* data = dynamic_cast<const DataArea*>(&area);
  // A plain TextArea takes its classes setting from the open target only when that target names
  // this very area; otherwise its cells are read without classes.
  const bool classes =
      data ? data->classes() : openTarget_ && openTarget_().area == &area && openTarget_().classes;
  std::string cells = text.toStdString();
  // The cells are moved into the worker's result, with an empty source name, where a file passes
  // its own.
  FillFromDelimited(area, classes, [&](RunControl&) { return std::optional(std::move(cells)); }, {});
}

void StatisticsForm::FillFromDelimited(TextArea& area, bool classes,
                                       const std::function<std::optional<std::string>(RunControl&)>& text,
                                       const std::string& source) {
  // The decimal mark is read once on the calling thread and captured for the worker.
  const std::string decimal = UserSeparators().decimal;
  std::optional<ColumnData> data;
  std::optional<Filling> filling;
  // The first lambda runs on the press's worker and the second applies its result; when the press
  // is cancelled, `filling` stays empty.
  RunPress(
      *this,
      [&](RunControl& control) {
        const std::optional<std::string> read = text(control);
        if (!read) {
          Filling nothing;
          nothing.nothing = true;
          return nothing;
        }
        Filling filling;
        filling.read = ReadDelimitedData(*read, classes, decimal, source, &control);
        return filling;
      },
      [&](Filling& read) { filling = std::move(read); });
  if (!filling || filling->nothing) return;  // cancelled, or nothing to read
  // A single numeric column comes back already read; otherwise the table and the indices of its
  // numeric columns come back for a choice.
  if (filling->read.data) {
    data = std::move(filling->read.data);
  } else {
    // Several columns of numbers: the user chooses one, then it is read.
    const DelimitedText& table = filling->read.table;
    const std::vector<std::size_t>& numeric = filling->read.numeric;
    QStringList names;
    for (const std::size_t c : numeric) names << QString::fromStdString(table.header[c]);
    const int chosen = ChooseColumn(this, names);
    // A cancelled or out-of-range choice leaves the area as it was.
    if (chosen < 0 || chosen >= static_cast<int>(numeric.size())) return;
    const std::size_t column = numeric[static_cast<std::size_t>(chosen)];
    // A second press reads only the chosen column, with the same decimal mark and source name.
    RunPress(
        *this, [&](RunControl& control) { return ColumnValues(table, column, decimal, source, &control); },
        [&](ColumnData& values) { data = std::move(values); });
  }
  if (!data) return;
  // A reading message is shown instead, and the area keeps its old text.
  if (!data->message.empty()) {
    Messages().Message(QString::fromStdString(data->message));
    return;
  }
  area.setEngineText(data->text);
}

QPushButton* StatisticsForm::MakeOpenButton(std::function<OpenTarget()> target) {
  // OpenDataFile calls the stored provider without checking it, so this must run before a file can
  // be opened.
  openTarget_ = std::move(target);
  QPushButton* open = MakeButton(QStringLiteral("BTBUKA"), QStringLiteral("BUKA DATA…"), [this] {
    if (const auto path = ExportDialogsInUse().AskOpenPath(this)) OpenDataFile(*path);
  });
  // The platform's standard Open key clicks the button, so it takes the same path through the
  // dialog.
  auto* shortcut = new QShortcut(QKeySequence::Open, this);
  connect(shortcut, &QShortcut::activated, open, &QPushButton::click);
  return open;
}

void StatisticsForm::OpenDataFile(const QString& path) {
  // Every message names the file by its name alone, without its folder.
  const std::string name = "BERKAS " + QFileInfo(path).fileName().toStdString();
  const auto fail = [&](const std::string& why) { Messages().Message(QString::fromStdString(name + why)); };
  auto file = std::make_shared<QFile>(path);
  // Only a regular file, opened without waiting: a FIFO would hold the window.
  if (const auto refused = OpenRegularFileForReading(*file)) {
    return fail(refused->notRegular ? " BUKAN BERKAS BIASA  !!!" : " TIDAK DAPAT DIBUKA  !!!");
  }
  // The size is checked before any reading: a file too large or of zero bytes ends with a message
  // and no press.
  if (file->size() > kMaxDataFileBytes) return fail(" TERLALU BESAR (PALING BESAR 256 MB)  !!!");
  if (file->size() == 0) return fail(" KOSONG  !!!");
  const OpenTarget target = openTarget_();
  bool empty = false;
  // The file is read on the press's worker too: the whole of it is needed.
  FillFromDelimited(
      *target.area, target.classes,
      [&](RunControl&) -> std::optional<std::string> {
        // A file of only spaces, tabs and line ends gives no text to read; the flag raises the
        // empty-file message after the press returns.
        std::string bytes = file->readAll().toStdString();
        empty = bytes.find_first_not_of(" \t\r\n") == std::string::npos;
        if (empty) return std::nullopt;
        return bytes;
      },
      name);
  if (empty) fail(" KOSONG  !!!");
}

QGridLayout* StatisticsForm::ResultGrid(std::initializer_list<Result> results, int pairs) {
  auto* grid = new QGridLayout;
  // Results fill the grid column by column, with rows = ceil(count / pairs): 7 results in 2 pairs
  // give 4 rows, the first four in columns 0 and 1 and the other three in columns 2 and 3.
  const int rows = (static_cast<int>(results.size()) + pairs - 1) / pairs;
  int index = 0;
  for (const Result& result : results) {
    EditField* field = MakeEdit(QString::fromLatin1(result.name));
    field->setReadOnly(true);
    field->setFixedPitch();
    field->setFixedWidth(FieldWidth(*field));
    const int row = index % rows;
    const int column = 2 * (index / rows);
    grid->addWidget(new QLabel(result.label, this), row, column);
    grid->addWidget(field, row, column + 1);
    AddToReport({ReportEntry::Value(result.label, field->objectName())});
    ++index;
  }
  // Label columns after the first get at least 180 pixels, which keeps the pairs apart.
  for (int pair = 1; pair < pairs; ++pair) grid->setColumnMinimumWidth(2 * pair, 180);
  return grid;
}

// Tab order runs through the given widgets first, then every direct-child edit field not already
// listed, then the widgets given after.
void StatisticsForm::SetTabOrderThroughMeasures(std::vector<QWidget*> before,
                                                std::initializer_list<QWidget*> after) {
  // The fields are the form's children in the order they were made, which
  // is the order the groups show them in.
  for (EditField* field : findChildren<EditField*>(Qt::FindDirectChildrenOnly)) {
    if (std::find(before.begin(), before.end(), field) == before.end()) before.push_back(field);
  }
  before.insert(before.end(), after.begin(), after.end());
  SetTabOrder(before);
}

QLayout* StatisticsForm::ModesRow() { return WideRow("EDMODUS", QStringLiteral("Modus")); }

QLayout* StatisticsForm::WideRow(const char* name, const QString& label) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(label, this));
  EditField* wide = MakeEdit(QString::fromLatin1(name));
  wide->setReadOnly(true);
  AddToReport({ReportEntry::Value(label, wide->objectName())});
  row->addWidget(wide, 1);
  return row;
}

// Builds the decile and percentile rows, each with a two-character order field, its symbol and a
// read-only result quoted in the report, with the method text below them.
QLayout* StatisticsForm::QuantileRows(const QString& method) {
  auto* rows = new QGridLayout;
  const auto add = [&](int row, const QString& label, const char* kName, const QString& symbol,
                       const char* resultName) {
    rows->addWidget(new QLabel(label, this), row, 0);
    EditField* k = MakeEdit(QString::fromLatin1(kName));
    k->setFixedWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    k->setMaxLength(2);
    rows->addWidget(k, row, 1);
    rows->addWidget(new QLabel(symbol, this), row, 2);
    EditField* result = MakeEdit(QString::fromLatin1(resultName));
    result->setReadOnly(true);
    result->setFixedPitch();
    result->setFixedWidth(FieldWidth(*result));
    rows->addWidget(result, row, 3);
    AddToReport({ReportEntry::Line(
        label, QStringLiteral("{%1}  %2 = {%3}")
                   .arg(QString::fromLatin1(kName), symbol.trimmed(), QString::fromLatin1(resultName)))});
  };
  add(0, QStringLiteral("Desil  ke-"), "EDKDESIL", QStringLiteral("  D  ="), "EDDESIL");
  add(1, QStringLiteral("Persentil  ke-"), "EDKPERSENTIL", QStringLiteral("  P  ="), "EDPERSENTIL");
  rows->addWidget(new QLabel(method, this), 2, 0, 1, 4);
  rows->setColumnStretch(4, 1);
  return rows;
}

TextArea* StatisticsForm::MakeArea(const char* name, int lines) {
  auto* area = new TextArea(QString::fromLatin1(name), this);
  area->setFixedHeight(area->fontMetrics().lineSpacing() * lines + 12);
  return area;
}

ResultTable* StatisticsForm::MakeTable(const char* name, const QStringList& columns) {
  auto* table = new ResultTable(QString::fromLatin1(name), columns, this);
  table->setMinimumHeight(200);  // the headings and some eight rows
  return table;
}

// A new picture starts with the empty-chart description.
Picture* StatisticsForm::MakePicture(QWidget* parent) {
  auto* picture = new Picture(kChartWidth, kChartHeight, parent);
  Describe(*picture, std::string(plot::kEmptyChartDescription));
  return picture;
}

// Clears every picture among the form's descendants and restores its empty description.
void StatisticsForm::ClearPictures() {
  for (Picture* picture : findChildren<Picture*>()) {
    plot::ClearPicture(*picture);
    Describe(*picture, std::string(plot::kEmptyChartDescription));
  }
}

QGroupBox* StatisticsForm::Group(const QString& title, QLayout* layout) {
  auto* group = new QGroupBox(title, this);
  group->setLayout(layout);
  return group;
}

QString StatisticsForm::SeparatorHint() {
  // No-break spaces keep a sign with its brackets and its words: a wrapped
  // hint never leaves a "." or a "( ;" alone at the start of a line.
  const QString decimal = FromEngineText(UserSeparators().decimal);
  QString hint = QStringLiteral(
      "Pisahkan data dengan spasi, titik koma\u00A0(\u00A0;\u00A0), koma dan spasi\u00A0(\u00A0,\u00A0) "
      "atau baris baru.");
  hint += QStringLiteral("  Tanda desimal:\u00A0\u00A0") + decimal;
  // Where the decimal mark is not a point, the hint also names the point.
  if (decimal != QStringLiteral(".")) hint += QStringLiteral("\u00A0\u00A0atau\u00A0\u00A0.");
  return hint;
}

QLabel* StatisticsForm::MakeHint() {
  hint_ = new QLabel(SeparatorHint(), this);
  hint_->setObjectName(QStringLiteral("LBPETUNJUK"));
  hint_->setWordWrap(true);
  return hint_;
}

// Builds how a StatisticsOutcome is applied: text in UTF-8, a write that finds an area or field by
// its name, and a draw step for the hint, table and pictures.
ApplyWays StatisticsForm::Ways(const StatisticsOutcome& outcome, ResultTable& table,
                               std::function<void()> draw) {
  ApplyWays ways;
  ways.coding = TextCoding::Utf8;
  ways.write = [this](std::string_view name, const std::string& text) {
    const QString objectName = FromEngineText(name);
    // A text area is tried before an edit field, so an area wins when both share a name.
    if (auto* area = findChild<TextArea*>(objectName)) {
      area->setEngineText(text);
      return true;
    }
    if (EditField* edit = field(objectName)) {
      ShowFitting(*edit, FromEngineText(text));
      // The cursor goes to the start, which keeps the beginning of the text in view.
      edit->setCursorPosition(0);
      return true;
    }
    return false;  // stops the program, as for every screen
  };
  // The draw step holds `outcome` and `table` by reference, so both must outlive the returned
  // ways.
  ways.draw = [this, &outcome, &table, draw = std::move(draw)] {
    // The outcome's hint goes on a new line after the separator hint, replacing any earlier
    // outcome's hint.
    if (hint_) {
      hint_->setText(SeparatorHint() +
                     (outcome.hint.empty() ? QString() : u'\n' + QString::fromStdString(outcome.hint)));
    }
    if (outcome.writesTable) table.setRows(outcome.rows, outcome.lastRowTotal);
    // A rejected outcome clears the pictures. Otherwise they are redrawn only when the table was
    // written without a fault, and keep what they showed in every other case.
    if (outcome.rejected) {
      ClearPictures();
    } else if (outcome.writesTable && !outcome.fault) {
      draw();
    }
  };
  return ways;
}

// Clears every field along with its tooltip and fullText, every area, table and picture, and
// resets the hint to the separator text alone.
void StatisticsForm::EmptyAll() {
  for (EditField* edit : findChildren<EditField*>()) {
    edit->clear();
    edit->setToolTip(QString());
    edit->setProperty("fullText", QVariant());
  }
  for (TextArea* area : findChildren<TextArea*>()) area->clear();
  for (ResultTable* table : findChildren<ResultTable*>()) table->clearRows();
  ClearPictures();
  if (hint_) hint_->setText(SeparatorHint());
}

}  // namespace matematika
