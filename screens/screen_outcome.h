#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "engine/number_text.h"
#include "engine/real.h"
#include "engine/step_log.h"

// The matrix and equation screens work out what a button does from their
// field texts alone, without widgets: the cell colours and field texts it
// writes, each in the order the screen makes them, and then the message it
// shows, or the fault that stopped it after the writes listed, and the
// worked steps of the same run as it went. The form reads the texts, calls
// the computation and applies its outcome.
namespace matematika {

enum class CellColour { White, Black };

struct ScreenOutcome {
  // Applied colours first, then texts; no handler's result depends on the
  // order between a colour change and a text write.
  std::vector<std::pair<std::string, CellColour>> colours;
  std::vector<std::pair<std::string, std::string>> texts;
  std::optional<std::string> message;  // the screen's own message box
  std::optional<FaultKind> fault;      // an arithmetic fault ended the handler
  std::optional<std::string> error;    // a platform error ended it (a bad whole number)
  // The field whose text is not a whole number, when that is the error: the
  // box quotes the field as the user typed it, `error` as the engine read it.
  std::optional<std::string> notWholeNumber;
  // How the result was reached, in the order the computation went: the
  // mathematics a pupil writes down; a press that records none leaves the
  // screen's earlier steps in place.
  StepLog steps;
  // The program's own detail of the same run (number-text widths, display
  // formats, long digit strings, the rewriting of the formula text), shown
  // on request after the mathematics; a screen that keeps none leaves it empty.
  StepLog detail;
};

// Field texts by control name; a name that is absent reads as the empty text.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

inline std::string_view TextOf(const FieldTexts& fields, std::string_view name) {
  const auto it = fields.find(name);
  return it == fields.end() ? std::string_view() : std::string_view(it->second);
}

// A number field as the screens store it: parsed, then rounded to a double.
// A malformed text counts as the digits read before the bad character.
inline double ReadDouble(const FieldTexts& fields, std::string_view name) {
  return ToDouble(ParseNumber(TextOf(fields, name)));
}

// Runs `body(outcome)`, which records its writes as it goes; an arithmetic
// fault ends it, and the writes recorded before the fault stay in the outcome
// together with the fault. `Outcome` is ScreenOutcome or a record built on it.
template <class Outcome = ScreenOutcome, class Body>
Outcome RecordOutcome(Body&& body) {
  Outcome outcome;
  try {
    body(outcome);
  } catch (const ArithmeticFault& fault) {
    outcome.fault = fault.kind();
  }
  return outcome;
}

}  // namespace matematika
