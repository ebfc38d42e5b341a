#pragma once

#include <cstddef>
#include <string_view>

// The searches of the fast evaluator over formula and group texts. They look
// at 16 characters at a time: a run whose x text brings "(" and "x" can
// rescan texts of many thousand characters in each of its thousands of
// rounds before the run's limits stop it.
namespace matematika::formula_scan {

inline constexpr size_t kNone = std::string_view::npos;

// The first position from `from` on that holds a or b, or kNone.
size_t FindEither(std::string_view text, size_t from, char a, char b);

// The first position from `from` on that ends an operand: "+", "-" or ")",
// and with `productEnds` also "*" or "/". kNone when there is none.
size_t FindOperandEnd(std::string_view text, size_t from, bool productEnds);

// The first occurrence of `name` (at least two characters), or kNone.
size_t FindName(std::string_view text, std::string_view name);

// The last position below `end` that holds c, or kNone.
size_t LastBefore(std::string_view text, char c, size_t end);

// Whether two of "+" and "-" stand side by side.
bool HasSignPair(std::string_view text);

// Which characters that a step of the evaluator acts on occur in a text: the
// first letters of the function names, "^", and "*" or "/".
struct Census {
  bool s = false;  // sin, sec
  bool c = false;  // cosec, cos, cot
  bool t = false;  // tan
  bool l = false;  // ln, log
  bool power = false;
  bool productOrQuotient = false;

  bool HasFirstLetterOf(std::string_view name) const;
};
Census TakeCensus(std::string_view text);

}  // namespace matematika::formula_scan
