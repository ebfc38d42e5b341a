#pragma once

#include <initializer_list>
#include <string_view>

#include "screens/screen_outcome.h"

namespace matematika {

class Form;

// The texts of the named fields of `form`.
FieldTexts ReadFields(const Form& form, std::initializer_list<std::string_view> names);

// Paints and writes the outcome into `form`'s fields in order, then shows its
// message, or rethrows its fault or platform error for the handler guard.
void ApplyOutcome(Form& form, const ScreenOutcome& outcome);

}  // namespace matematika
