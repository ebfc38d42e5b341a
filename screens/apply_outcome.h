#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/press/background_press.h"
#include "app/widgets/form.h"
#include "screens/screen_outcome.h"

namespace matematika {

// How a screen's texts travel: as engine texts (one byte a character), or as
// UTF-8 (the statistics screens, whose data, steps and messages may hold any
// character and quote it as typed).
enum class TextCoding { Engine, Utf8 };

// The texts of the named fields of `form`, single- or multi-line; a name the
// form has no field of stops the program.
FieldTexts ReadFields(const Form& form, std::initializer_list<std::string_view> names,
                      TextCoding coding = TextCoding::Engine);

// What a screen adds to applying an outcome: how its texts are coded, how a
// text reaches a field of its own kind (`write` returns false to leave the
// field to the plain way), and the draw step that writes what is not a field
// (a table, a picture) after the fields and before the message.
struct ApplyWays {
  TextCoding coding = TextCoding::Engine;
  std::function<bool(std::string_view name, const std::string& text)> write;
  std::function<void()> draw;
};

// Paints and writes the outcome into `form`'s fields in order, draws, gives
// the form its worked steps, then shows its message, or rethrows its fault or
// platform error for the handler guard.
void ApplyOutcome(Form& form, const ScreenOutcome& outcome, const ApplyWays& ways = {});
// Only the steps: the form's worked steps become the outcome's, when it has any.
void ApplySteps(Form& form, const ScreenOutcome& outcome, TextCoding coding = TextCoding::Engine);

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

// The same for a screen with its own ways of applying: `ways(outcome)` gives
// them for the outcome the press computed.
template <class Ways, class Compute, class... Args>
void ApplyInBackgroundWith(Form& form, Ways ways, Compute compute, Args... args) {
  RunPress(
      form, [&](RunControl& control) { return compute(args..., &control); },
      [&](const auto& outcome) { ApplyOutcome(form, outcome, ways(outcome)); });
}

}  // namespace matematika
