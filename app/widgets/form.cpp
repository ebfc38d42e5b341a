#include "app/widgets/form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "app/base/fault_guard.h"
#include "app/widgets/x11_caption.h"

namespace matematika {

namespace {
quint64 lastFrontStamp = 0;
}  // namespace

QString ScreenClassName(const QMetaObject& screenClass) {
  const QString qualified = QString::fromLatin1(screenClass.className());
  return qualified.mid(qualified.lastIndexOf(u':') + 1);
}

Form::Form(const QString& formName, const QString& caption) : QWidget(nullptr) {
  setObjectName(formName);
  setWindowTitle(caption);
}

Form::Form(const QString& className, const QString& formName, const QString& caption)
    : Form(formName, caption) {
  className_ = className;
}

QString Form::className() const { return className_.isEmpty() ? ScreenClassName(*metaObject()) : className_; }

void Form::ShowScreen() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  BringToFront();
}

EditField* Form::field(const QString& name) const { return findChild<EditField*>(name); }

QPushButton* Form::button(const QString& name) const { return findChild<QPushButton*>(name); }

QPushButton* Form::MakeButton(const QString& name, const QString& caption, std::function<void()> handler,
                              QWidget* parent) {
  auto* b = new QPushButton(caption, parent ? parent : this);
  b->setObjectName(name);
  // Room around the caption, however long it is.
  b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 2 * kButtonPadding);
  // Enter on a focused button presses it, as Space does.
  b->setAutoDefault(true);
  connect(b, &QPushButton::clicked, this, [handler = std::move(handler)] { RunGuarded(handler); });
  return b;
}

EditField* Form::MakeEdit(const QString& name, QWidget* parent) {
  return new EditField(name, parent ? parent : this);
}

QLabel* MakeLabelAt(const QString& text, QWidget* parent, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  return label;
}

QLabel* Form::MakeTitle(const QString& text, QWidget* parent) {
  auto* title = new QLabel(text, parent ? parent : this);
  QFont font = title->font();
  font.setPointSizeF(font.pointSizeF() * 1.5);
  font.setBold(true);
  title->setFont(font);
  titleLabel_ = title;
  return title;
}

void Form::PlaceTitleOnTop(QLabel* title) {
  constexpr int kTop = 8;
  constexpr int kBelowTitle = 8;
  title->adjustSize();
  int contentTop = height();
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* child : children) {
    if (child != title && !child->isWindow()) contentTop = std::min(contentTop, child->y());
  }
  const int shift = std::max(0, kTop + title->height() + kBelowTitle - contentTop);
  for (QWidget* child : children) {
    if (child != title && !child->isWindow()) child->move(child->x(), child->y() + shift);
  }
  if (minimumSize() == maximumSize()) {
    setFixedSize(width(), height() + shift);
  } else {
    resize(width(), height() + shift);
  }
  title->move((width() - title->width()) / 2, kTop);
}

QString Form::titleText() const { return titleLabel_ ? titleLabel_->text() : windowTitle(); }

void Form::AddToReport(std::initializer_list<ReportEntry> entries) {
  report_.insert(report_.end(), entries.begin(), entries.end());
}

void Form::SetTabOrder(std::initializer_list<QWidget*> order) { SetTabOrder(std::vector<QWidget*>(order)); }

void Form::SetTabOrder(const std::vector<QWidget*>& order) {
  QWidget* previous = nullptr;
  for (QWidget* w : order) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  // The first of the order has the focus when the screen first shows. Qt
  // would pick the first in its chain, which the order cannot always move to
  // the front (it leaves a chain alone that is already right when read round
  // the window).
  if (!order.empty()) {
    QWidget* first = order.front();
    if (!first->window()->focusWidget()) first->setFocus(Qt::OtherFocusReason);
  }
}

void Form::SetEnterChain(std::initializer_list<std::pair<EditField*, QWidget*>> chain) {
  for (const auto& [from, to] : chain) from->setEnterTarget(to);
}

void Form::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (windowTitle().isEmpty()) ClearX11Caption(this);
  if (!event->spontaneous()) BringToFront();
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) BringToFront();
}

void Form::BringToFront() {
  frontStamp_ = ++lastFrontStamp;
  emit broughtToFront();
}

namespace {

// Moves the items of the box layout `from` into the box layout `to`, each with
// its stretch and alignment: the widgets and nested layouts go to the widget
// `to` lays out.
void MoveBoxItems(QBoxLayout& from, QBoxLayout& to) {
  to.setDirection(from.direction());
  to.setContentsMargins(from.contentsMargins());
  to.setSpacing(from.spacing());
  while (from.count() > 0) {
    const int stretch = from.stretch(0);
    QLayoutItem* item = from.takeAt(0);
    if (QWidget* widget = item->widget()) {
      to.addWidget(widget, stretch, item->alignment());
      delete item;
    } else if (QLayout* nested = item->layout()) {
      to.addLayout(nested, stretch);
    } else {
      to.addItem(item);
      to.setStretch(to.count() - 1, stretch);
    }
  }
}

}  // namespace

bool Form::FitWithin(const QSize& room) {
  if (scrollArea_) return true;
  if (layout()) layout()->activate();
  // The smallest the screen can be today; a screen that can shrink into the
  // room only shrinks.
  const QSize needed = minimumSize().expandedTo(minimumSizeHint());
  if (needed.width() <= room.width() && needed.height() <= room.height()) {
    if (size().width() > room.width() || size().height() > room.height()) resize(size().boundedTo(room));
    return false;
  }
  auto* boxes = qobject_cast<QBoxLayout*>(layout());
  // Only a screen laid out by position or by box layouts can move into a
  // scroll area; any other keeps its size.
  if (layout() && !boxes) return false;

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("isi"));
  content->setAutoFillBackground(false);
  const QSize contentSize = needed.expandedTo(size());
  if (boxes) {
    auto* moved = new QBoxLayout(boxes->direction(), content);
    moved->setSizeConstraint(boxes->sizeConstraint());
    MoveBoxItems(*boxes, *moved);
    delete boxes;
  }
  // What the layout did not hold (every control of a screen laid out by
  // position) keeps its place.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child == content) continue;
    const QRect place = child->geometry();
    const bool shown = !child->isHidden();
    child->setParent(content);
    child->setGeometry(place);
    child->setVisible(shown);
  }
  content->setMinimumSize(contentSize);

  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setObjectName(QStringLiteral("gulung"));
  scrollArea_->setFrameShape(QFrame::NoFrame);
  // Tab goes to the screen's controls, not to the area around them.
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setWidget(content);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scrollArea_);
  // The window as large as its content with the bars it needs, but no
  // larger than the room.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
  const QSize full(contentSize.width() + (contentSize.height() > room.height() ? bar : 0),
                   contentSize.height() + (contentSize.width() > room.width() ? bar : 0));
  setMaximumSize(full);
  resize(full.boundedTo(room));
  // The control that takes the focus comes into view, however it got it.
  connect(qApp, &QApplication::focusChanged, scrollArea_, [this](QWidget*, QWidget* now) {
    if (now && scrollArea_->widget()->isAncestorOf(now)) scrollArea_->ensureWidgetVisible(now);
  });
  return true;
}

void Form::SetSteps(const QString& steps, const QString& detail) {
  steps_ = steps;
  stepsDetail_ = detail;
  emit stepsChanged();
}

}  // namespace matematika
