#pragma once

#include <gmpxx.h>

#include <string>

// Exact answers: rationals (GMP) and surds a + b√c with rational a and b and
// a square-free whole c >= 2, the numbers a pupil writes by hand.
namespace matematika::practice {

using Rational = mpq_class;

// n/d in lowest terms (GMP's arithmetic wants canonical rationals).
inline Rational Q(long n, long d) {
  Rational r(n, d);
  r.canonicalize();
  return r;
}

struct Surd {
  Rational a;  // the rational part
  Rational b;  // the factor of √c; 0 for a rational
  long c = 1;  // square-free, >= 2 when b != 0

  Surd() = default;
  Surd(const Rational& r) : a(r) {}  // NOLINT: a rational is a surd
  Surd(long r) : a(r) {}             // NOLINT
  Surd(const Rational& a, const Rational& b, long c);

  bool IsRational() const { return b == 0; }
  long double ToLongDouble() const;
  // Equal values (surds are kept normalised, so equal parts).
  bool operator==(const Surd& o) const { return a == o.a && b == o.b && (b == 0 || c == o.c); }
};

// Rational times √n for a whole n >= 0: the square factor taken out.
Surd SqrtOf(const Rational& n);
Surd operator+(const Surd& x, const Surd& y);  // both rational or of the same c
Surd operator-(const Surd& x, const Surd& y);
Surd operator-(const Surd& x);
Surd operator*(const Surd& x, const Surd& y);  // both rational or of the same c
Surd operator/(const Surd& x, const Rational& r);
// x / y through the conjugate of y.
Surd Divide(const Surd& x, const Surd& y);
int Sign(const Surd& x);

// "3", "-3/4".
std::string RationalText(const Rational& r);
// "(1 + √2)/2", "-√3/2", "2√5": the pupil's way, one fraction bar.
std::string SurdText(const Surd& s);
// A formula the calculator reads: "(1+2*2^0.5)/2".
std::string SurdFormula(const Surd& s);
// A decimal text with `decimals` decimals, rounded half away from zero
// (correctly for a surd too: its value is never a tie).
std::string RoundedDecimal(const Surd& s, int decimals);
// x rounded half away from zero to `decimals` decimals, exactly.
Rational RoundHalfUp(const Surd& x, int decimals);

}  // namespace matematika::practice
