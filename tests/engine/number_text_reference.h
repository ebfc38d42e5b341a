#pragma once

#include <string>
#include <string_view>

#include "engine/decimal_digits.h"
#include "engine/number_text.h"

// The first, plain implementation of the number texts, kept as the reference
// that the engine's FixedText and ParseNumber must match text for text.
namespace matematika::reference {

void AppendFixedText(std::string& out, Real v, int width, int decimals);
std::string FixedText(Real v, int width, int decimals);
ParsedNumber ParseNumberAt(std::string_view text) noexcept;

// The digits of v as the first version finds them: divisions by powers of
// ten and a rounding to an integer, all in extended arithmetic.
matematika::DecimalDigits DecimalDigitsOf(Real v);

}  // namespace matematika::reference
