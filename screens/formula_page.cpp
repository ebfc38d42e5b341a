/*
 * Stacks a formula screen's title, fields and listed parts in one vertical column, optionally with
 * a second layout to its right, and builds rows of buttons packed to the left.
 */
#include "screens/formula_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace matematika {

namespace {

constexpr int kMargin = 16;
constexpr int kBetweenParts = 12;
constexpr int kBesideColumn = 24;

}  // namespace

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  for (QPushButton* button : buttons) row->addWidget(button);
  row->addStretch(1);
  return row;
}

void LayOutFormulaPage(QWidget& form, QLabel* title, QLayout* fields, std::initializer_list<PagePart> below,
                       QLayout* beside) {
  auto* column = new QVBoxLayout;
  column->addWidget(title);
  column->addSpacing(kBetweenParts);
  column->addLayout(fields);
  for (const PagePart& part : below) {
    // A gap part adds only its own spacing and skips the usual 12, but the next part still gets
    // its 12. So Gap(8) before a part gives 20 pixels.
    if (part.gap > 0) {
      column->addSpacing(part.gap);
      continue;
    }
    column->addSpacing(kBetweenParts);
    if (part.widget) column->addWidget(part.widget);
    if (part.layout) column->addLayout(part.layout);
  }
  column->addStretch(1);

  // Without beside, the column takes the margins itself and becomes the form's layout.
  if (!beside) {
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    form.setLayout(column);
    return;
  }
  auto* page = new QHBoxLayout(&form);
  page->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  // Stretch 1 gives the column any extra width, while beside keeps its own width.
  page->addLayout(column, 1);
  page->addSpacing(kBesideColumn);
  page->addLayout(beside);
}

}  // namespace matematika
