/*
 * Turns the driver's forms into JSON and images. DumpForm first lays out the form as a first show
 * would. It then gathers caption, focus, fields, tables, buttons, labels and groups in reading
 * order, the menu and the GAMBAR picture. Only controls with their own names, neither empty nor
 * starting with "qt_", are keyed by name. DumpApp gives the visible screens front to back and the
 * ended flag. Snapshot renders a form, or the help or steps window, and Grab saves that image as a
 * PNG.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "app/widgets/picture.h"
#include "tools/driver/session.h"

namespace matematika::testing {

namespace {

// What a first show does to the children that were never shown: polish them
// and, where no layout places them, give them their preferred size. Children
// that were hidden on purpose stay as they are.
void SizeChildrenAsAShowWould(QWidget& parent) {
  // Only direct children are taken here; the recursion below reaches the deeper levels after each
  // child's own layout is active.
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Separate windows are not part of this form's show.
    if (child->isWindow()) continue;
    // Children hidden explicitly keep their hidden state and size.
    if (child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->testAttribute(Qt::WA_WState_Hidden))
      continue;
    child->ensurePolished();
    // A child that sits in no parent layout and was never resized gets its preferred size; inside
    // a layout, the layout places it instead.
    if (!child->testAttribute(Qt::WA_Resized) && !parent.layout()) {
      child->adjustSize();
      // adjustSize marks the child as resized; the flag is cleared again so the child still counts
      // as never resized.
      child->setAttribute(Qt::WA_Resized, false);
    }
    if (QLayout* layout = child->layout()) layout->activate();
    SizeChildrenAsAShowWould(*child);
  }
}

// A never shown form gets the size and the child sizes a first show would
// give it, so that positions (and with them the reading order) and pictures
// are those the user would see.
void LayOut(Form& form) {
  // A form already resized keeps its size, and a visible one keeps its children as they are.
  form.ensurePolished();
  if (!form.testAttribute(Qt::WA_Resized)) form.adjustSize();
  if (QLayout* layout = form.layout()) layout->activate();
  if (!form.testAttribute(Qt::WA_WState_Visible)) SizeChildrenAsAShowWould(form);
}

// Unnamed widgets and those whose names begin with "qt_" are left out.
bool OwnName(const QObject* o) {
  return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
}

// Widgets in reading order: lines from top to bottom, left to right within a
// line. A widget belongs to the line of the first widget of that line when its
// middle lies within that widget's height.
template <class W>
std::vector<W*> InReadingOrder(Form& form) {
  // The rectangle is in form coordinates, so widgets inside group boxes compare with those
  // outside.
  struct Placed {
    W* widget;
    QRect rect;
  };
  std::vector<Placed> placed;
  // isVisibleTo counts a widget visible when the form would be shown, so a hidden form still lists
  // its widgets.
  for (W* w : form.findChildren<W*>()) {
    if (w->isVisibleTo(&form)) placed.push_back({w, QRect(w->mapTo(&form, QPoint(0, 0)), w->size())});
  }
  // A stable sort keeps findChildren order among widgets with equal centres.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.rect.center().y() < b.rect.center().y();
  });
  std::vector<W*> ordered;
  // A line runs on while a widget's centre is no lower than the first widget's bottom. With the
  // first at y 10 and height 20 (bottom 29), a centre at 29 joins the line and one at 30 starts
  // the next.
  for (size_t first = 0; first < placed.size();) {
    size_t end = first + 1;
    while (end < placed.size() && placed[end].rect.center().y() <= placed[first].rect.bottom()) ++end;
    // Within a line, the widgets go from left to right.
    std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                     placed.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Placed& a, const Placed& b) { return a.rect.x() < b.rect.x(); });
    for (size_t i = first; i < end; ++i) ordered.push_back(placed[i].widget);
    first = end;
  }
  return ordered;
}

// Each menu gives [title, [commands]], without separators; top-level actions without a menu are
// skipped.
QJsonArray MenuJson(const QMenuBar& bar) {
  QJsonArray menus;
  for (QAction* top : bar.actions()) {
    if (!top->menu()) continue;
    QJsonArray commands;
    for (QAction* command : top->menu()->actions()) {
      if (!command->isSeparator()) commands.append(command->text());
    }
    menus.append(QJsonArray{top->menu()->title(), commands});
  }
  return menus;
}

// {"columns": [heading, ...], "rows": [[cell, ...], ...]}
QJsonObject TableJson(const QTableView& table) {
  // Without a model, both columns and rows are empty.
  const QAbstractItemModel* model = table.model();
  QJsonArray columns;
  QJsonArray rows;
  if (model) {
    for (int c = 0; c < model->columnCount(); ++c)
      columns.append(model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r) {
      QJsonArray cells;
      for (int c = 0; c < model->columnCount(); ++c) cells.append(model->index(r, c).data().toString());
      rows.append(cells);
    }
  }
  return {{"columns", columns}, {"rows", rows}};
}

// Width, height and each black pixel as [column, row].
QJsonObject PictureJson(const Picture& picture) {
  QJsonArray black;
  for (const auto& [column, row] : picture.BlackPixels()) black.append(QJsonArray{column, row});
  return {{"w", picture.Width()}, {"h", picture.Height()}, {"black", black}};
}

}  // namespace

// The layout comes first, so the label order and the picture match what the user would see.
QJsonObject Session::DumpForm(const QString& className) {
  Form& f = form(className);
  LayOut(f);
  QJsonObject dump;
  dump.insert("visible", f.isVisible());
  dump.insert("caption", f.windowTitle());
  QWidget* focus = f.focusWidget();
  // Focus is null unless the focused widget has its own name.
  dump.insert("focus", focus && OwnName(focus) ? QJsonValue(focus->objectName()) : QJsonValue());

  QJsonObject fields;
  for (const QLineEdit* edit : f.findChildren<QLineEdit*>()) {
    if (!OwnName(edit)) continue;
    fields.insert(edit->objectName(), QJsonObject{{"text", edit->text()},
                                                  {"color", edit->palette().color(QPalette::Base).name()},
                                                  {"readOnly", edit->isReadOnly()}});
  }
  // Multi-line fields read as single-line ones do; their line breaks are "\n".
  for (const QPlainTextEdit* area : f.findChildren<QPlainTextEdit*>()) {
    if (!OwnName(area)) continue;
    fields.insert(area->objectName(), QJsonObject{{"text", area->toPlainText()},
                                                  {"color", area->palette().color(QPalette::Base).name()},
                                                  {"readOnly", area->isReadOnly()}});
  }
  dump.insert("fields", fields);

  QJsonObject tables;
  for (const QTableView* table : f.findChildren<QTableView*>()) {
    if (OwnName(table)) tables.insert(table->objectName(), TableJson(*table));
  }
  // "tables" appears only when the form has a named table; the other keys are always present.
  if (!tables.isEmpty()) dump.insert("tables", tables);

  QJsonObject buttons;
  for (const QPushButton* button : f.findChildren<QPushButton*>()) {
    if (OwnName(button)) buttons.insert(button->objectName(), button->text());
  }
  dump.insert("buttons", buttons);

  QJsonArray labels;
  for (const QLabel* label : InReadingOrder<QLabel>(f)) labels.append(label->text());
  dump.insert("labels", labels);

  QJsonArray groups;
  for (const QGroupBox* group : InReadingOrder<QGroupBox>(f)) groups.append(group->title());
  dump.insert("groups", groups);

  // Only the first menu bar is read, and only the picture named GAMBAR.
  if (const auto* bar = f.findChild<QMenuBar*>()) dump.insert("menu", MenuJson(*bar));
  if (const auto* picture = f.findChild<Picture*>(QStringLiteral("GAMBAR"))) {
    dump.insert("picture", PictureJson(*picture));
  }
  return dump;
}

QJsonObject Session::DumpApp() const {
  QJsonArray visible;
  for (const Form* f : shell_->VisibleFrontToBack()) visible.append(f->className());
  return {{"visible", visible}, {"quit", shell_->ended()}};
}

// Help and steps windows are matched by object name and grabbed as they are, without LayOut.
QImage Session::Snapshot(const QString& className) {
  HelpWindow& help = shell_->aids().help();
  if (className == help.objectName()) return help.grab().toImage();
  StepsWindow& steps = shell_->aids().steps();
  if (className == steps.objectName()) return steps.grab().toImage();
  Form& f = form(className);
  LayOut(f);
  return f.grab().toImage();
}

void Session::Grab(const QString& className, const QString& path) {
  // A failed save throws DriverError naming the path.
  if (!Snapshot(className).save(path, "PNG")) throw DriverError("cannot write " + path.toStdString());
}

}  // namespace matematika::testing
