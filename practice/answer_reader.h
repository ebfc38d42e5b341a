#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice/exact.h"
#include "practice/problem.h"

// Reading what the pupil typed and deciding whether it is right.
//
// The reader takes the notation the program itself writes, and the
// calculator's formulas without x, and nothing else: whole numbers, decimals
// (point or decimal comma), fractions, signs written "-" or "−", roots "√n",
// "a√n", "(a ± b√n)/c", vulgar fractions such as "½" (also after a whole
// number: "1½"), "π" or "pi", powers with "^" or superscripts, products with
// "*", "·", "×" or side by side ("2√3", "2π"), quotients with "/" or "÷", and
// the calculator's functions sin, cos, tan, sec, cosec, cot (radians), ln and
// log. A text must be read to its end; anything else cannot be read.
//
// Numbers, roots of rationals and whole powers are computed exactly; a value
// equal to the answer is right, and a decimal of two decimals or more also
// when it equals the answer rounded half away from zero to that many
// decimals. With π, a function or a power that is no whole number the value
// is a long double, right within 10^-9 relative.
namespace matematika::practice {

struct TypedAnswer {
  enum class Kind { Exact, Approximate, Unreadable };
  Kind kind = Kind::Unreadable;
  Surd exact;             // Exact
  int decimals = 0;       // Exact: the decimals of a lone decimal number, else 0
  long double value = 0;  // Approximate
  std::string reason;     // Unreadable: why, in Indonesian (lines separated by CR)
};

TypedAnswer ReadAnswer(std::string_view text);
bool IsRight(const TypedAnswer& typed, const Surd& answer);

// The reasons an answer cannot be read.
inline constexpr const char* kEmptyAnswer = "JAWABAN KOSONG";
inline constexpr const char* kTooLong = "JAWABAN TERLALU PANJANG";
inline constexpr const char* kHoldsX = "JAWABAN TIDAK BOLEH MEMUAT x";
inline constexpr const char* kDivisionByZero = "PEMBAGIAN DENGAN NOL";
inline constexpr const char* kTooLarge = "BILANGAN TERLALU BESAR";
inline constexpr const char* kNotDefined = "NILAINYA TIDAK TERDEFINISI";
// An unknown form, with how a root and a fraction are typed.
inline constexpr const char* kUnknownForm =
    "BENTUK JAWABAN TIDAK DIKENAL\rAKAR DITULIS √3 ATAU 2√3, PECAHAN DITULIS 3/4 ATAU (1 + √2)/2";
// A grouping with points that gives the answer when the points are read as
// thousands separators ("-1.056" for -1056).
inline constexpr const char* kPointIsDecimal =
    "TITIK DAN KOMA ADALAH TANDA DESIMAL\rRIBUAN DITULIS TANPA TITIK, MISALNYA 1056";

enum class Mark {
  Right,
  Wrong,
  Unreadable,  // not counted: the reason says why
};

struct CheckResult {
  std::vector<Mark> marks;           // one per quantity
  std::vector<std::string> reasons;  // one per quantity, for Unreadable
  bool readable = true;              // no field unreadable
  bool right = false;                // every field right
};

// The typed answers of a problem's fields; order-free groups are matched as
// sets (each tuple in any order). A field that would be right with its points
// read as thousands separators is unreadable with the reason kPointIsDecimal.
CheckResult CheckAnswers(const Problem& problem, const std::vector<std::string>& typed);
// The answer "TIDAK ADA" (the button).
bool NoneIsRightAnswer(const Problem& problem);

}  // namespace matematika::practice
