#pragma once

#include <initializer_list>
#include <string_view>

#include "app/press/background_press.h"
#include "app/widgets/form.h"
#include "screens/screen_outcome.h"

namespace matematika {

// The texts of the named fields of `form`.
FieldTexts ReadFields(const Form& form, std::initializer_list<std::string_view> names);

// Paints and writes the outcome into `form`'s fields in order, gives the form
// its worked steps, then shows its message, or rethrows its fault or platform
// error for the handler guard.
void ApplyOutcome(Form& form, const ScreenOutcome& outcome);
// Only the steps: the form's worked steps become the outcome's, when it has any.
void ApplySteps(Form& form, const ScreenOutcome& outcome);

// A press whose computation can take long: `compute(args..., &control)` runs
// in the background (app/press/background_press.h) on copies of `args`, and its
// outcome is applied to `form` when it completes; a cancelled press changes
// nothing.
template <class Compute, class... Args>
void ApplyInBackground(Form& form, Compute compute, Args... args) {
  RunPress(
      form, [&](RunControl& control) { return compute(args..., &control); },
      [&](const ScreenOutcome& outcome) { ApplyOutcome(form, outcome); });
}

// The same for a screen with a picture: `compute` returns an outcome built on
// ScreenOutcome that carries what to draw, and `draw(outcome)` draws it before
// the outcome is applied.
template <class Compute, class Draw, class... Args>
void ApplyAndDrawInBackground(Form& form, Compute compute, Draw draw, Args... args) {
  RunPress(
      form, [&](RunControl& control) { return compute(args..., &control); },
      [&](const auto& outcome) {
        draw(outcome);
        ApplyOutcome(form, outcome);
      });
}

}  // namespace matematika
