/*
 * Formats the lines the screens write into an outcome's steps. It binds step writers to one
 * outcome, so that a single call both logs a result and writes it to its field. It also joins a
 * log with the box the press ended with, for the steps and detail windows.
 */
#include "screens/screen_steps.h"

#include <utility>

#include "engine/step_text.h"

namespace matematika {

std::string InputLine(std::string_view label, std::string_view text) {
  // An empty text shows as "(kosong)", so a blank field still gets a line of its own.
  return "  " + std::string(label) + ": " + (text.empty() ? std::string("(kosong)") : Quoted(text));
}

std::string ReadLine(std::string_view label, std::string_view text) {
  return "  " + std::string(label) + ": " + ReadingOf(text);
}

std::string ReadDoubleLine(std::string_view label, std::string_view text) {
  return "  " + std::string(label) + ": " + ReadingOfDouble(text);
}

std::string ResultLine(std::string_view label, std::string_view shown) {
  return std::string(label) + " = " + std::string(shown);
}

// The writers keep references to `outcome` and `separators`, so both must outlive every call made
// through the returned StepWriters.
StepWriters StepWritersFor(ScreenOutcome& outcome, const Separators& separators) {
  const auto number = [&s = separators](double v) { return StepNumber(v, s); };
  return {number, [&s = separators](double v) { return StepOperand(v, s); },
          [&out = outcome](std::string_view label, std::string_view field, std::string shown) {
            out.steps.Add("  " + ResultLine(label, shown));
            out.texts.emplace_back(std::string(field), std::move(shown));
          }};
}

namespace {

// The lines of `log`, then the text of the box the press ended with.
std::string WithBox(const StepLog& log, const ScreenOutcome& outcome) {
  // A log with no lines gives no text at all, even when the press ended with a message, a fault or
  // an error.
  if (log.empty()) return {};
  std::string text = log.Text();
  const auto addBox = [&](std::string_view heading, std::string_view box) {
    text += '\n';
    text += heading;
    size_t from = 0;
    for (;;) {
      // Each \r or \n starts a new line of the box, so "\r\n" leaves an empty line between the two
      // parts; the last piece runs to the end of the text.
      const size_t end = box.find_first_of("\r\n", from);
      text += '\n';
      text += box.substr(from, end == std::string_view::npos ? end : end - from);
      if (end == std::string_view::npos) break;
      from = end + 1;
    }
  };
  if (outcome.message) addBox("Pesan:", *outcome.message);
  if (outcome.fault) addBox("Kotak kesalahan:", std::string(FaultText(*outcome.fault)) + ".");
  if (outcome.error) {
    // The general error box shows its text as a sentence.
    const bool sentence = !outcome.error->empty() && outcome.error->back() == '.';
    addBox("Kotak kesalahan:", sentence ? *outcome.error : *outcome.error + ".");
  }
  return text;
}

}  // namespace

std::string StepsText(const ScreenOutcome& outcome) { return WithBox(outcome.steps, outcome); }

std::string DetailText(const ScreenOutcome& outcome) { return WithBox(outcome.detail, outcome); }

}  // namespace matematika
