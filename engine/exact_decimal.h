#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "engine/display_format.h"
#include "engine/real.h"

// Exact decimal arithmetic for the statistics screens, on GMP's integers and
// fractions: a typed value is read without rounding, sums and quotients stay
// exact, and a result is rounded once, when it is written.
namespace matematika {

using Exact = mpq_class;

// The exponents a value text may carry ("1e999"); beyond them a value is out
// of the exact range and refused with a message, never rounded.
inline constexpr long kMaxExactExponent = 999;

enum class ExactRead { Number, NotANumber, OutOfRange };

// Reads "[+-]digits[.digits][(e|E)[+-]digits]" (at least one digit before the
// exponent) exactly as units · 10^-scale; `scale` may be negative ("2e3").
ExactRead ReadExactDecimal(std::string_view text, mpz_class& units, long& scale);

// 10^k.
mpz_class PowerOfTenExact(unsigned long k);

// `v` rounded half away from zero to `decimals` decimals, "-" for a negative
// value that does not round to zero, the user's decimal separator, the
// thousands separator between groups of three when `grouped`, blanks in
// front up to `width` characters: FormatDisplay's texts, from the exact value.
std::string FormatExact(const Exact& v, int decimals, bool grouped, const Separators& separators,
                        int width = 0);

// The square root of `v` >= 0 rounded half up to `decimals` decimals, exactly.
Exact RoundedSqrt(const Exact& v, int decimals);

// The nearest extended value, for pictures.
Real ToReal(const Exact& v);

}  // namespace matematika
