#pragma once

#include <string>
#include <string_view>

#include "engine/number_text.h"

// The first, plain implementation of the number texts, kept as the reference
// that the engine's FixedText and ParseNumber must match text for text.
namespace matematika::reference {

void AppendFixedText(std::string& out, Real v, int width, int decimals);
std::string FixedText(Real v, int width, int decimals);
ParsedNumber ParseNumberAt(std::string_view text) noexcept;

}  // namespace matematika::reference
