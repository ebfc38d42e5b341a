#pragma once

#include <string>
#include <string_view>

// The x field's reduction shared by the calculator, limit and tangent screens.
namespace matematika {

class FormulaSteps;

// "pi" replaced, then only products and quotients evaluated from left to
// right, each written back as FixedText(y, width, decimals). Throws
// ArithmeticFault. With a step recorder, "pi" replaced, the clean-ups and each
// product or quotient (operands and number text) are reported to it.
std::string PreEvaluateX(std::string_view x, int width, int decimals, FormulaSteps* steps = nullptr);

}  // namespace matematika
