#include "app/widgets/edit_field.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "app/base/fault_guard.h"
#include "app/base/text_bridge.h"
#include "app/widgets/undo_limit.h"
#include "engine/text_ops.h"

namespace matematika {

namespace {

// Lowers every text that enters the field: typed keys, pastes and drops alike,
// so a formula pasted in capitals reads the same as one typed in capitals.
class LowerCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    input = input.toLower();
    return Acceptable;
  }
};

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

EditField::EditField(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  LimitUndoHistory(this);
  connect(this, &QLineEdit::textChanged, this, [this] { UpdateFullTextTip(); });
}

void EditField::setForceLowerCase(bool on) {
  if (on == forceLowerCase_) return;
  forceLowerCase_ = on;
  if (on) {
    setValidator(new LowerCaseValidator(this));
    setText(text());  // lowers a text that was already there
  } else {
    delete validator();
    setValidator(nullptr);
  }
}

void EditField::setEnterTarget(QWidget* next) {
  setEnterAction([next] { next->setFocus(Qt::OtherFocusReason); });
}

void EditField::setEnterAction(std::function<void()> action) { enterAction_ = std::move(action); }

void EditField::setLeaveHandler(std::function<void()> handler) { leaveHandler_ = std::move(handler); }

void EditField::setBackground(const QColor& colour) {
  // The text keeps the classic black whatever the background, so a dark
  // desktop theme cannot put light text on a white field (and a black field's
  // text stays unreadable, as it always was).
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Text, QColor(0, 0, 0));
  setPalette(p);
}

void EditField::setFixedPitch() { setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)); }

QColor EditField::background() const { return palette().color(QPalette::Base); }

std::string EditField::engineText() const { return ToEngineText(text()); }

void EditField::setEngineText(const std::string& text) {
  setText(FromEngineText(text));
  // setText leaves the cursor at the end, which scrolls a long text to its
  // tail; text put in by the program starts at its first character.
  setCursorPosition(0);
}

QRect EditField::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // QLineEdit keeps two pixels free on either side of its text.
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(2, 0, -2, 0);
}

bool EditField::textFits() const { return fontMetrics().horizontalAdvance(text()) <= textArea().width(); }

void EditField::UpdateFullTextTip() { setToolTip(textFits() ? QString() : text()); }

void EditField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  UpdateFullTextTip();
}

void EditField::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) UpdateFullTextTip();
}

void EditField::keyPressEvent(QKeyEvent* event) {
  if (enterAction_ && IsEnter(event)) {
    event->accept();
    RunGuarded(enterAction_);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EditField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The focus moving to another control runs the leave handler; switching to
  // another window or opening a context menu does not leave the field.
  const Qt::FocusReason reason = event->reason();
  if (leaveHandler_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    RunGuarded(leaveHandler_);
  }
}

void SetUpFormulaField(EditField* field) {
  field->setForceLowerCase(true);
  field->setMaxLength(kFormulaMaxLength);
  field->setLeaveHandler([field] {
    if (field->text().isEmpty()) return;
    const std::string stripped = StripSpaces(field->engineText());
    if (stripped != field->engineText()) field->setText(RewrittenKeepingCharacters(field->text(), stripped));
  });
}

}  // namespace matematika
