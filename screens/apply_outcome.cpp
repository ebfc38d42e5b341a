#include "screens/apply_outcome.h"

#include <QColor>

#include "app/base/fault_guard.h"
#include "app/base/message_service.h"
#include "app/base/text_bridge.h"
#include "app/widgets/form.h"
#include "engine/whole_number.h"
#include "screens/screen_steps.h"

namespace matematika {

namespace {

EditField& FieldOf(const Form& form, std::string_view name) {
  EditField* field = form.field(FromEngineText(name));
  if (field == nullptr)
    qFatal("screen %s has no field %s", qPrintable(form.className()), std::string(name).c_str());
  return *field;
}

}  // namespace

FieldTexts ReadFields(const Form& form, std::initializer_list<std::string_view> names) {
  FieldTexts texts;
  for (const std::string_view name : names)
    texts.emplace(std::string(name), FieldOf(form, name).engineText());
  return texts;
}

void ApplySteps(Form& form, const ScreenOutcome& outcome) {
  const std::string steps = StepsText(outcome);
  if (!steps.empty()) form.SetSteps(FromEngineText(steps), FromEngineText(DetailText(outcome)));
}

void ApplyOutcome(Form& form, const ScreenOutcome& outcome) {
  for (const auto& [name, colour] : outcome.colours) {
    FieldOf(form, name).setBackground(colour == CellColour::White ? QColor(255, 255, 255) : QColor(0, 0, 0));
  }
  for (const auto& [name, text] : outcome.texts) FieldOf(form, name).setEngineText(text);
  ApplySteps(form, outcome);
  if (outcome.message) ShowMessage(*outcome.message);
  if (outcome.fault) throw ArithmeticFault(*outcome.fault);
  if (outcome.notWholeNumber) {
    // The platform's text around the field's own text, shortened as boxes quote it.
    const QString quote = QuoteUserText(FieldOf(form, *outcome.notWholeNumber).text());
    throw GeneralError(NotWholeNumberText(quote.toStdString()));
  }
  if (outcome.error) throw GeneralError(*outcome.error);
}

}  // namespace matematika
