#pragma once

#include <string>
#include <string_view>

// The x field's reduction shared by the calculator, limit and tangent screens.
namespace matematika {

// "pi" replaced, then only products and quotients evaluated from left to
// right, each written back as FixedText(y, width, decimals). Throws
// ArithmeticFault.
std::string PreEvaluateX(std::string_view x, int width, int decimals);

}  // namespace matematika
