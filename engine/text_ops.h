#pragma once

#include <string>
#include <string_view>

// The text operations of the formula rewriter. Positions are 1-based, as the
// rewriting rules count them; out-of-range arguments are clamped, never faults.
namespace matematika {

// Position of the first occurrence of `needle` in `text`, or 0 when it is
// absent or either text is empty.
int Pos(std::string_view needle, std::string_view text);

// `count` characters from position `start`. A start below 1 counts from 1 with
// the count unchanged; a start past the end or a count below 1 gives "".
std::string Copy(std::string_view text, int start, int count);

// Deletes `count` characters from position `start`; nothing when the start is
// below 1 or past the end or the count is below 1. The count stops at the end.
void Delete(std::string& text, int start, int count);

// Inserts `piece` before position `pos`: at the front below 1, at the end past it.
void Insert(std::string_view piece, std::string& text, int pos);

// Removes every blank (code 32); other white space stays.
std::string StripSpaces(std::string_view text);
void StripSpacesInPlace(std::string& text);

// Collapses adjacent signs to the sign of their product. Each rule runs on the
// first occurrence of its pair until the pair is gone, then the next rule.
enum class SignFoldOrder {
  Standard,  // "+-"→"-", "++"→"+", "-+"→"-", "--"→"+"
  SumsFirst  // "--"→"+" first, then the three others (the sum step's order)
};
std::string FoldSigns(std::string_view text, SignFoldOrder order = SignFoldOrder::Standard);
void FoldSignsInPlace(std::string& text, SignFoldOrder order = SignFoldOrder::Standard);

// Replaces every "pi" and every "PI" by "3.141592653589793".
std::string ReplacePi(std::string_view text);

}  // namespace matematika
