#pragma once

#include <cstdint>

#include "engine/real.h"

// The decimal digits of an extended real as the number texts carry them:
// the magnitude is scaled by powers of ten to below 16, then 10^17 times the
// scaled value is rounded to an integer N. Shared by the number texts and the
// display formats so both round the same way.
namespace matematika {

struct DecimalDigits {
  bool negative = false;  // the sign bit, so −0 counts as negative
  char digits[19] = {};   // an optional leading '1' then the 18 digits of N
  int count = 0;          // 18, or 19 when N reached 10^18
  int exponent = 0;       // the sum of the powers of ten divided out (e)

  // Digits before the point: e + 1, one more with the leading '1'.
  int IntegerDigits() const { return exponent + 1 + (count - 18); }
};

// Throws ArithmeticFault for ±∞ and NaN.
DecimalDigits ToDecimalDigits(Real v);

// The extended value nearest to 10^k, 0 <= k <= 4932.
Real PowerOfTen(int k);

// Rounds `text` (ASCII digits, length n) half up after `keep` digits, in place;
// returns true when the carry ran out of the first digit (all digits are then
// '0' and a '1' belongs in front).
bool RoundDigitsHalfUp(char* text, int n, int keep);

}  // namespace matematika
