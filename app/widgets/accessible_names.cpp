#include "app/widgets/accessible_names.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "app/widgets/form.h"
#include "app/widgets/picture.h"

namespace matematika {

namespace {

// The controls a screen reader names: those the keyboard can reach.
bool TakesFocus(const QWidget* widget) { return widget->focusPolicy() & Qt::TabFocus; }

// The names of the fields of a line of the report ("({EDF1X}; {EDF1Y})"): a
// point's fields are its X and Y, an order's ("{EDM} X {edn}") its rows and
// columns, any other field the label and the text before it.
std::vector<std::pair<QString, QString>> LineNames(const QString& label, const QString& line) {
  static const QRegularExpression field(QStringLiteral("\\{([^}]+)\\}"));
  std::vector<QString> controls;
  std::vector<QString> before;  // the text before each field, the earlier fields as "…"
  QString shown;
  qsizetype at = 0;
  for (auto it = field.globalMatch(line); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    shown += line.mid(at, match.capturedStart() - at);
    controls.push_back(match.captured(1));
    before.push_back(shown);
    shown += QStringLiteral("…");
    at = match.capturedEnd();
  }
  QString pattern = line;
  pattern.replace(field, QStringLiteral("#")).remove(u' ');
  std::vector<std::pair<QString, QString>> names;
  for (size_t k = 0; k < controls.size(); ++k) {
    QString name;
    if (pattern == QLatin1String("(#;#)")) {
      name = label + (k == 0 ? QStringLiteral(" X") : QStringLiteral(" Y"));
    } else if (pattern == QLatin1String("#X#")) {
      name = label + (k == 0 ? QStringLiteral(" baris") : QStringLiteral(" kolom"));
    } else {
      name = (label + u' ' + before[k]).simplified();
      if (name.endsWith(u'=')) name.chop(1);
      name = name.trimmed();
    }
    names.emplace_back(controls[k], name);
  }
  return names;
}

// The label a pupil reads for `control`: a label whose buddy it is, else the
// nearest label on its row to its left, else the nearest label above it.
QString NearestLabel(const Form& form, const QWidget* control) {
  const QRect place(control->mapTo(&form, QPoint(0, 0)), control->size());
  const QLabel* best = nullptr;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (label->buddy() == control) return label->text();
    if (label->text().trimmed().isEmpty() || label->window() != &form) continue;
    const QRect at(label->mapTo(&form, QPoint(0, 0)), label->size());
    const bool sameRow = at.top() < place.bottom() && at.bottom() > place.top();
    long long distance = 0;
    if (sameRow && at.right() <= place.left()) {
      distance = place.left() - at.right();
    } else if (at.bottom() <= place.top() && at.left() < place.right() && at.right() > place.left()) {
      distance = 100000LL + (place.top() - at.bottom());
    } else {
      continue;
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = label;
    }
  }
  return best ? best->text() : QString();
}

}  // namespace

QString SpokenLabel(const QString& shown) {
  QString label = ReportLabel(shown);
  bool lower = false;
  bool letters = false;
  for (const QChar c : label) {
    lower = lower || c.isLower();
    letters = letters || c.isLetter();
  }
  if (letters && !lower) label = label.left(1) + label.mid(1).toLower();
  return label;
}

void NameControls(Form& form) {
  // Positions are read from the laid-out screen.
  if (form.layout()) form.layout()->activate();

  // The labels the report uses more than once are numbered ("Titik puncak 1").
  std::map<QString, int> uses;
  for (const ReportEntry& entry : form.report()) {
    if (entry.kind != ReportEntry::Kind::Heading) ++uses[SpokenLabel(entry.label)];
  }
  std::map<QString, int> seen;
  std::vector<std::pair<QWidget*, QString>> names;
  const auto name = [&](const QString& control, const QString& text) {
    if (auto* widget = form.findChild<QWidget*>(control)) names.emplace_back(widget, text);
  };
  for (const ReportEntry& entry : form.report()) {
    if (entry.kind == ReportEntry::Kind::Heading || entry.kind == ReportEntry::Kind::Choice) continue;
    QString label = SpokenLabel(entry.label);
    if (uses[label] > 1) label += u' ' + QString::number(++seen[label]);
    switch (entry.kind) {
      case ReportEntry::Kind::Value:
        name(entry.names.front().front(), label);
        break;
      case ReportEntry::Kind::Line:
        for (const auto& [control, text] : LineNames(label, entry.names.front().front())) name(control, text);
        break;
      case ReportEntry::Kind::Grid:
        for (size_t row = 0; row < entry.names.size(); ++row) {
          for (qsizetype column = 0; column < entry.names[row].size(); ++column) {
            name(entry.names[row][column],
                 QStringLiteral("%1 baris %2 kolom %3").arg(label).arg(row + 1).arg(column + 1));
          }
        }
        break;
      default:
        break;
    }
  }

  // Every other control the keyboard reaches: a button says its caption, a
  // picture what it is, a field the label beside it.
  std::map<const QWidget*, QString> named(names.begin(), names.end());
  int pictures = 0;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    const bool picture = qobject_cast<Picture*>(widget) != nullptr;
    if ((!TakesFocus(widget) && !picture) || widget->window() != &form || named.count(widget)) continue;
    QString text;
    if (const auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
      text = button->text().simplified().remove(u'&');
    } else if (picture) {
      text = QStringLiteral("Gambar");
      if (form.findChildren<Picture*>().size() > 1) text += u' ' + QString::number(++pictures);
    } else {
      text = SpokenLabel(NearestLabel(form, widget));
    }
    if (!text.isEmpty()) names.emplace_back(widget, text);
  }

  // Two controls never share a name: each says the group it lies in ("OK
  // MATRIK"), and where that is not enough they are numbered.
  const auto unique = [&names](const std::function<QString(QWidget*, const QString&)>& rename) {
    std::map<QString, int> given;
    for (const auto& [widget, text] : names) ++given[text];
    for (auto& [widget, text] : names) {
      if (given[text] > 1) text = rename(widget, text);
    }
  };
  unique([](QWidget* widget, const QString& text) {
    for (QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
      if (const auto* group = qobject_cast<QGroupBox*>(up); group && !group->title().trimmed().isEmpty()) {
        return text + u' ' + SpokenLabel(group->title());
      }
    }
    return text;
  });
  std::map<QString, int> counted;
  unique([&counted](QWidget*, const QString& text) {
    return text + QStringLiteral(" (%1)").arg(++counted[text]);
  });
  for (const auto& [widget, text] : names) {
    if (widget->accessibleName().isEmpty()) widget->setAccessibleName(text);
  }

  for (QWidget* widget : form.findChildren<QWidget*>()) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    const auto* area = qobject_cast<const QPlainTextEdit*>(widget);
    const bool readOnly = (edit && edit->isReadOnly()) || (area && area->isReadOnly());
    if (readOnly && widget->accessibleDescription().isEmpty()) {
      widget->setAccessibleDescription(QString::fromLatin1(kReadOnlyDescription));
    }
  }
}

}  // namespace matematika
