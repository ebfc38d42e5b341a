#pragma once

#include <string>
#include <string_view>

#include "engine/display_format.h"
#include "engine/real.h"

// The pieces the worked steps are written with: quoted texts, numbers, how a
// number field's text was read, and what an arithmetic fault means. Texts
// are single-byte (Latin-1) like every engine text; the quotes are « and ».
namespace matematika {

// «text»
std::string Quoted(std::string_view text);

// A value as the rewriter's number texts carry it: FixedText's digits (at
// most 18 significant ones) with "." as the point, without trailing zeros.
// Magnitudes from 2^120 on take the exponent form with 18 digits.
std::string PlainNumber(Real v);

// A computed value in the steps: the shortest text that reads back as the
// same double (or extended real), with the user's decimal separator and no
// thousands separator; the exponent form below 10^-7 and from 10^16 on.
std::string StepNumber(double v, const Separators& separators);
std::string StepNumber(Real v, const Separators& separators);
// The same as an operand: a negative value in parentheses, as a pupil
// writes it ("2*(-3)").
std::string StepOperand(double v, const Separators& separators);
std::string StepOperand(Real v, const Separators& separators);

// A value in the mathematics of the steps, with no more decimals than the
// screen's result field shows: rounded to `decimals` as FixedText rounds,
// trailing zeros dropped, the given decimal separator and no thousands
// separator. From 10^11 on, and for values that round to 0 without being 0,
// the exponent form with as many decimals ("1.2346E+30", "1E-05").
std::string MathNumber(Real v, int decimals, const Separators& separators);
// The same as an operand: a negative value in parentheses ("2 × (-3)").
std::string MathOperand(Real v, int decimals, const Separators& separators);
// A power of ten as a pupil writes it: "10^-13", "-10^2"; other values as
// MathNumber with `decimals`.
std::string PowerOfTenText(Real v, const Separators& separators, int decimals = 4);

// How ParseNumber reads a field's text, as the program takes it without a
// word: "«3» dibaca sebagai 3", "«1,5» dibaca sebagai 1: gunakan titik
// desimal", "«nan» dibaca sebagai 0: bukan bilangan", and for texts read only
// up to a character, exponents out of range and empty fields the same.
std::string ReadingOf(std::string_view text);
// The same for a field stored as a double, which also says when the value
// lies beyond the double range (the field then faults) or rounds to 0.
std::string ReadingOfDouble(std::string_view text);
// Whether ParseNumber takes the text whole (an empty text counts as read whole).
bool ReadWhole(std::string_view text);

// "pembagian dengan nol (Floating point division by zero.)", and the like.
std::string FaultExplanation(FaultKind kind);

}  // namespace matematika
