#include "screens/statistics_form.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/message_service.h"
#include "app/text_bridge.h"
#include "plot/axes.h"
#include "screens/apply_outcome.h"

namespace matematika {

QGridLayout* StatisticsForm::ResultGrid(std::initializer_list<Result> results, int pairs) {
  auto* grid = new QGridLayout;
  const int rows = (static_cast<int>(results.size()) + pairs - 1) / pairs;
  int index = 0;
  for (const Result& result : results) {
    EditField* field = MakeEdit(QString::fromLatin1(result.name));
    field->setReadOnly(true);
    field->setFixedPitch();
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(16, u'0')));
    const int row = index % rows;
    const int column = 2 * (index / rows);
    grid->addWidget(new QLabel(result.label, this), row, column);
    grid->addWidget(field, row, column + 1);
    AddToReport({ReportEntry::Value(result.label, field->objectName())});
    ++index;
  }
  for (int pair = 1; pair < pairs; ++pair) grid->setColumnMinimumWidth(2 * pair, 180);
  return grid;
}

QLayout* StatisticsForm::ModesRow() {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Modus"), this));
  EditField* modes = MakeEdit(QStringLiteral("EDMODUS"));
  modes->setReadOnly(true);
  AddToReport({ReportEntry::Value(QStringLiteral("Modus"), modes->objectName())});
  row->addWidget(modes, 1);
  return row;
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

Picture* StatisticsForm::MakePicture(QWidget* parent) {
  return new Picture(kChartWidth, kChartHeight, parent);
}

QGroupBox* StatisticsForm::Group(const QString& title, QLayout* layout) {
  auto* group = new QGroupBox(title, this);
  group->setLayout(layout);
  return group;
}

QString StatisticsForm::SeparatorHint() {
  const QString decimal = FromEngineText(UserSeparators().decimal);
  QString hint =
      QStringLiteral("Pisahkan data dengan spasi, titik koma ( ; ), koma dan spasi ( , ) atau baris baru.");
  hint += QStringLiteral("  Tanda desimal:  ") + decimal;
  if (decimal != QStringLiteral(".")) hint += QStringLiteral("  atau  .");
  return hint;
}

FieldTexts StatisticsForm::Read(std::initializer_list<const char*> names) const {
  FieldTexts texts;
  for (const char* name : names) {
    const QString objectName = QString::fromLatin1(name);
    if (const auto* area = findChild<TextArea*>(objectName)) {
      texts.emplace(name, area->engineText());
    } else if (const EditField* edit = field(objectName)) {
      texts.emplace(name, edit->engineText());
    }
  }
  return texts;
}

void StatisticsForm::Apply(const StatisticsOutcome& outcome, ResultTable& table,
                           const std::function<void()>& draw) {
  for (const auto& [name, text] : outcome.texts) {
    const QString objectName = FromEngineText(name);
    if (auto* area = findChild<TextArea*>(objectName)) {
      area->setEngineText(text);
    } else if (EditField* edit = field(objectName)) {
      edit->setEngineText(text);
      edit->setCursorPosition(0);
    } else {
      qFatal("screen %s has no field %s", qPrintable(className()), name.c_str());
    }
  }
  if (outcome.writesTable) table.setRows(outcome.rows);
  if (outcome.writesTable && !outcome.fault) draw();
  ApplySteps(*this, outcome);
  if (outcome.message) ShowMessage(*outcome.message);
  if (outcome.fault) throw ArithmeticFault(*outcome.fault);
}

void StatisticsForm::EmptyAll() {
  for (EditField* edit : findChildren<EditField*>()) edit->clear();
  for (TextArea* area : findChildren<TextArea*>()) area->clear();
  for (ResultTable* table : findChildren<ResultTable*>()) table->clearRows();
  for (Picture* picture : findChildren<Picture*>()) plot::ClearPicture(*picture);
}

}  // namespace matematika
