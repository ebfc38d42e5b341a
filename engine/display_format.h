#pragma once

#include <string>
#include <string_view>

#include "engine/real.h"

// The result fields' display formats "%W.Df" and "%W.Dn": the value rounded
// half up to D decimals on its 18-significant-digit decimal form, "-" for a
// negative result that does not round to zero, the user's decimal separator,
// and for "n" the thousands separator between groups of three integer digits.
// Shorter results are padded with blanks in front to W characters.
namespace matematika {

struct Separators {
  std::string decimal = ".";
  std::string thousands = ",";
};

// `format` is one of the screens' format texts, such as "%10.4f" or "%8.2n".
std::string FormatDisplay(std::string_view format, Real v, const Separators& separators);

}  // namespace matematika
