/*
 * Carries field texts between a Form and the screens' computations. ReadFields gathers the named
 * texts, taking edit fields first and multi-line text areas otherwise. ApplyOutcome writes a
 * ScreenOutcome back in a fixed order: colours, texts, the screen's own drawing, worked steps and
 * message, and only then a thrown fault or error.
 */
#include "screens/apply_outcome.h"

#include <QColor>

#include "app/base/fault_guard.h"
#include "app/base/message_service.h"
#include "app/base/text_bridge.h"
#include "app/widgets/form.h"
#include "app/widgets/text_area.h"
#include "engine/whole_number.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

// A name with no field aborts the program through qFatal, naming both screen and field, so callers
// never receive null.
EditField& FieldOf(const Form& form, std::string_view name) {
  EditField* field = form.field(FromEngineText(name));
  if (field == nullptr)
    qFatal("screen %s has no field %s", qPrintable(form.className()), std::string(name).c_str());
  return *field;
}

}  // namespace

FieldTexts ReadFields(const Form& form, std::initializer_list<std::string_view> names, TextCoding coding) {
  FieldTexts texts;
  for (const std::string_view name : names) {
    const QString objectName = FromEngineText(name);
    // A text area is looked up only when no edit field has the name; if neither exists, FieldOf
    // stops the program.
    const auto* area = form.field(objectName) ? nullptr : form.findChild<TextArea*>(objectName);
    std::string text;
    if (coding == TextCoding::Utf8) {
      text = (area ? area->text() : FieldOf(form, name).text()).toStdString();
    } else {
      text = area ? area->engineText() : FieldOf(form, name).engineText();
    }
    texts.emplace(std::string(name), std::move(text));
  }
  return texts;
}

void ApplySteps(Form& form, const ScreenOutcome& outcome, TextCoding coding) {
  const std::string steps = StepsText(outcome);
  // With no steps, the form keeps the steps it already shows.
  if (steps.empty()) return;
  if (coding == TextCoding::Utf8) {
    const std::string detail = DetailText(outcome);
    form.SetSteps(QString::fromStdString(steps), detail.empty() ? QString() : QString::fromStdString(detail));
  } else {
    form.SetSteps(FromEngineText(steps), FromEngineText(DetailText(outcome)));
  }
}

void ApplyOutcome(Form& form, const ScreenOutcome& outcome, const ApplyWays& ways) {
  for (const auto& [name, colour] : outcome.colours) {
    FieldOf(form, name).setBackground(colour == CellColour::White ? QColor(255, 255, 255) : QColor(0, 0, 0));
  }
  for (const auto& [name, text] : outcome.texts)
    if (!ways.write || !ways.write(name, text)) FieldOf(form, name).setEngineText(text);
  if (ways.draw) ways.draw();
  ApplySteps(form, outcome, ways.coding);
  // The message is shown before any throw, so an outcome with both a message and a fault shows
  // both.
  if (outcome.message) {
    if (ways.coding == TextCoding::Utf8) {
      Messages().Message(QString::fromStdString(*outcome.message));
    } else {
      ShowMessage(*outcome.message);
    }
  }
  // Fault, non-whole number and error are tested in that order, and only the first one present is
  // thrown.
  if (outcome.fault) throw ArithmeticFault(*outcome.fault);
  if (outcome.notWholeNumber) {
    // The platform's text around the field's own text, shortened as boxes quote it.
    const QString quote = QuoteUserText(FieldOf(form, *outcome.notWholeNumber).text());
    throw GeneralError(NotWholeNumberText(quote.toStdString()));
  }
  if (outcome.error) throw GeneralError(*outcome.error);
}

}  // namespace matematika
