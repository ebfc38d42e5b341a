#pragma once

#include <map>
#include <string>

#include "engine/display_format.h"
#include "screens/screen_outcome.h"

// What the tests of the two statistics screens compare their outcomes with.
namespace matematika::testing {

// An Indonesian locale: decimal comma, thousands point.
inline const Separators kIndonesian{",", "."};

// A result field's text: 14 characters, right-justified.
inline std::string Field(const std::string& text) { return std::string(14 - text.size(), ' ') + text; }

// The texts an outcome writes, by field.
inline std::map<std::string, std::string> Texts(const ScreenOutcome& out) {
  return {out.texts.begin(), out.texts.end()};
}

}  // namespace matematika::testing
