/*
 * Reduces the x field before evaluation: "pi" is replaced, the text is wrapped in parentheses to
 * form one group, its products and quotients are reduced, and the outer characters are removed
 * again.
 */
#include "engine/x_reduction.h"

#include "engine/evaluator_literal.h"
#include "engine/evaluator_settings.h"
#include "engine/text_ops.h"

namespace matematika {

std::string PreEvaluateX(std::string_view x, int width, int decimals) {
  const std::string replaced = ReplacePi(x);
  std::string group;
  group.reserve(replaced.size() + 2);
  group += '(';
  group += replaced;
  group += ')';
  Real last = 0;
  ReduceProductsAndQuotients(group, NumberTextShape{width, decimals}, Precision::Extended, last);
  Delete(group, 1, 1);
  Delete(group, static_cast<int>(group.size()), 1);
  return group;
}

}  // namespace matematika
