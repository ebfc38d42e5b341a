#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The platform's conversion of a text to a whole number, used for the matrix
// orders: leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Nothing may follow the
// digits, not even a blank.
namespace matematika {

// The value, or nothing when the text is not a whole number. Decimal values
// must lie in the 32-bit signed range; a hexadecimal text may use all 32 bits
// and is read as their two's-complement value ("$FFFFFFFF" is -1).
std::optional<std::int32_t> ParseWholeNumber(std::string_view text) noexcept;

// The platform's error text for `text` when it is not a whole number:
// "'abc' is not a valid integer value".
std::string NotWholeNumberText(std::string_view text);

}  // namespace matematika
