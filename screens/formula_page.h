#pragma once

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

// The page of the screens that evaluate a typed formula (the calculator, the
// limit, the area and integral, the tangent): inside a 16-pixel margin, the
// title over the fields, then the parts below them one under another, 12
// pixels apart, with the free room at the foot.
namespace matematika {

// One part of a formula page under its fields: a widget, a layout, or an
// extra gap on top of the usual one.
struct PagePart {
  // Implicit, so that a page lists its parts in braces.
  PagePart(QWidget* w) : widget(w) {}
  PagePart(QLayout* l) : layout(l) {}
  static PagePart Gap(int pixels) {
    PagePart gap(static_cast<QWidget*>(nullptr));
    gap.gap = pixels;
    return gap;
  }

  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  int gap = 0;
};

// The buttons side by side from the left, in the order given (also the rows
// of the graph and statistics screens).
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Lays `form` out as a formula page. `beside`, when given, stands at the
// right of the page's column, 24 pixels away (the calculator's legend).
void LayOutFormulaPage(QWidget& form, QLabel* title, QLayout* fields, std::initializer_list<PagePart> below,
                       QLayout* beside = nullptr);

}  // namespace matematika
