#pragma once

#include <string>

#include "engine/real.h"

namespace matematika {

// Appends FixedText(v, width, decimals) without its leading blanks and
// returns how many blanks FixedText puts in front. The formula rewriter
// strips those blanks at its next clean-up, so it never needs to write them.
// Same digits as FixedText, by the same steps, with cheaper machine
// operations for the common fixed form. Throws ArithmeticFault as FixedText.
int AppendFixedTextUnpadded(std::string& out, Real v, int width, int decimals);

}  // namespace matematika
