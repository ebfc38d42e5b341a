/*
 * Exact arithmetic on surds a + b√c with GMP rationals, their text forms, and rounding to
 * decimals. The constructor folds b into a when c is 1 and sets c to 1 when b is 0, so a rational
 * always carries b = 0 and c = 1. Binary operations need one common root unless one side is
 * rational, and CommonRoot throws otherwise. Sign and RoundHalfUp decide signs exactly by
 * comparing squares, and long double is used only for display values and first guesses.
 */
#include "practice/exact.h"

#include <cmath>
#include <stdexcept>

namespace matematika::practice {

namespace {

// n = k²·m with m square-free; returns {k, m}.
std::pair<mpz_class, long> SplitSquare(const mpz_class& n) {
  // Divides out every square p² while p² ≤ m. 72: p = 2 leaves 18 with k = 2, then p = 3 leaves 2
  // with k = 6, giving {6, 2}. For n = 0 the loop never runs and m stays 0.
  mpz_class k = 1, m = n;
  for (long p = 2; p * p <= m; ++p) {
    while (m % (p * p) == 0) {
      m /= p * p;
      k *= p;
    }
  }
  return {k, m.get_si()};
}

void Normalise(Surd& s) {
  s.a.canonicalize();
  s.b.canonicalize();
  if (s.b == 0) s.c = 1;
}

long CommonRoot(const Surd& x, const Surd& y) {
  if (x.b == 0) return y.c;
  if (y.b == 0 || x.c == y.c) return x.c;
  throw std::logic_error("surds of two different roots");
}

}  // namespace

// Folding first means 3 + 2√1 becomes 5.
Surd::Surd(const Rational& ra, const Rational& rb, long rc) : a(ra), b(rb), c(rc) {
  if (c == 1) {
    a += b;
    b = 0;
  }
  Normalise(*this);
}

// With pq = k²m, √(p/q) = (k/q)√m. For 8/9: pq = 72 = 36·2, so (6/9)√2 = (2/3)√2. m = 1 is a
// perfect square and gives a rational.
Surd SqrtOf(const Rational& n) {
  if (n < 0) throw std::domain_error("square root of a negative number");
  // √(p/q) = √(p·q)/q
  const mpz_class pq = n.get_num() * n.get_den();
  auto [k, m] = SplitSquare(pq);
  Rational factor(k, n.get_den());
  factor.canonicalize();
  if (m == 1 || m == 0) return Surd(m == 0 ? Rational(0) : factor);
  return Surd(0, factor, m);
}

Surd operator+(const Surd& x, const Surd& y) { return Surd(x.a + y.a, x.b + y.b, CommonRoot(x, y)); }
Surd operator-(const Surd& x, const Surd& y) { return Surd(x.a - y.a, x.b - y.b, CommonRoot(x, y)); }
Surd operator-(const Surd& x) { return Surd(-x.a, -x.b, x.c); }
// (a + b√c)(a′ + b′√c) = aa′ + bb′c + (ab′ + ba′)√c.
Surd operator*(const Surd& x, const Surd& y) {
  const long c = CommonRoot(x, y);
  return Surd(x.a * y.a + x.b * y.b * c, x.a * y.b + x.b * y.a, c);
}
Surd operator/(const Surd& x, const Rational& r) { return Surd(x.a / r, x.b / r, x.c); }
Surd Divide(const Surd& x, const Surd& y) {
  if (y.b == 0) return x / y.a;
  // Multiplies by the conjugate a − b√c and divides by the rational norm a² − b²c.
  const Surd conjugate(y.a, -y.b, y.c);
  const Rational norm = y.a * y.a - y.b * y.b * y.c;
  return (x * conjugate) / norm;
}

int Sign(const Surd& x) {
  const int sa = sgn(x.a), sb = sgn(x.b);
  if (sb == 0) return sa;
  if (sa == 0 || sa == sb) return sb;
  // a and b√c of opposite signs: compare a² with b²c.
  const Rational a2 = x.a * x.a, b2c = x.b * x.b * x.c;
  // For 1 − √2: a² = 1 < b²c = 2, so the sign of b, -1, wins.
  return a2 > b2c ? sa : sb;
}

namespace {

// r to the nearest long double or next to it: GMP's own conversion stops at a
// double, whose 53 bits are too few for the checks at 10^-15 relative. |r| is
// scaled by 2^shift to a whole number below 2^64, which long double holds.
long double RationalToLongDouble(const Rational& r) {
  // shift makes num·2^shift/den lie between 2^62 and 2^64, so get_ui takes it whole and truncation
  // keeps 63 or 64 bits. For 1/3 the shift is 64 and the whole is ⌊2^64/3⌋.
  if (r == 0) return 0;
  const mpz_class num = abs(r.get_num()), den = r.get_den();
  const long shift = 63 - static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) +
                     static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
  mpz_class whole;
  if (shift >= 0) {
    whole = (num << static_cast<unsigned long>(shift)) / den;
  } else {
    whole = num / (den << static_cast<unsigned long>(-shift));
  }
  const long double magnitude =
      std::ldexp(static_cast<long double>(whole.get_ui()), static_cast<int>(-shift));
  return r < 0 ? -magnitude : magnitude;
}

}  // namespace

long double Surd::ToLongDouble() const {
  return RationalToLongDouble(a) + RationalToLongDouble(b) * std::sqrt(static_cast<long double>(c));
}

std::string RationalText(const Rational& r) {
  Rational c = r;
  c.canonicalize();
  return c.get_str();
}

namespace {

// Surd over one denominator: (p + q√c)/d.
struct OverOne {
  mpz_class p, q, d;
};
// d is the least common multiple of both denominators: 1/2 + (1/3)√5 gives p = 3, q = 2, d = 6.
OverOne Common(const Surd& s) {
  mpz_class d;
  mpz_lcm(d.get_mpz_t(), s.a.get_den_mpz_t(), s.b.get_den_mpz_t());
  const Rational pa = s.a * d, qb = s.b * d;
  return {pa.get_num(), qb.get_num(), d};
}

// A coefficient of size 1 is left out; the caller writes the sign.
std::string RootTerm(const mpz_class& q, long c, const char* root) {
  const mpz_class m = abs(q);
  return (m == 1 ? std::string() : m.get_str()) + root + std::to_string(c);
}

}  // namespace

std::string SurdText(const Surd& s) {
  if (s.b == 0) return RationalText(s.a);
  const OverOne o = Common(s);
  std::string top;
  if (o.p != 0) {
    // Between terms the minus is "−", a leading minus is "-"; the example above prints "(3 +
    // 2√5)/6", and -√2/2 prints without brackets.
    top = o.p.get_str() + (o.q < 0 ? " − " : " + ") + RootTerm(o.q, s.c, "√");
  } else {
    top = (o.q < 0 ? "-" : "") + RootTerm(o.q, s.c, "√");
  }
  if (o.d == 1) return top;
  return (o.p != 0 ? "(" + top + ")" : top) + "/" + o.d.get_str();
}

// The same value in the calculator's ASCII form, as "(3+2*5^0.5)/6"; with a denominator the top is
// always bracketed.
std::string SurdFormula(const Surd& s) {
  if (s.b == 0) return RationalText(s.a);
  const OverOne o = Common(s);
  const mpz_class m = abs(o.q);
  std::string root = (m == 1 ? std::string() : m.get_str() + "*") + std::to_string(s.c) + "^0.5";
  std::string top = o.p != 0 ? o.p.get_str() + (o.q < 0 ? "-" : "+") + root : (o.q < 0 ? "-" : "") + root;
  if (o.d == 1) return top;
  return "(" + top + ")/" + o.d.get_str();
}

Rational RoundHalfUp(const Surd& x, int decimals) {
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
  const Surd scaled = x * Surd(Rational(scale));
  const int sign = Sign(scaled);
  const Surd magnitude = sign < 0 ? -scaled : scaled;
  // floor(|v| + 1/2): the largest n with n <= |v| + 1/2, found exactly by
  // comparing signs of surds.
  const Surd shifted = magnitude + Surd(Q(1, 2));
  mpz_class n;
  if (shifted.b == 0) {
    mpz_fdiv_q(n.get_mpz_t(), shifted.a.get_num_mpz_t(), shifted.a.get_den_mpz_t());
  } else {
    // The long double floor is only a first guess; the two loops move n by exact sign tests until
    // n ≤ shifted < n + 1. √2 at 2 decimals: 100√2 + 1/2 ≈ 141.92 gives n = 141, so 141/100.
    n = static_cast<long>(std::floor(shifted.ToLongDouble()));
    while (Sign(shifted - Surd(Rational(n))) < 0) --n;
    while (Sign(shifted - Surd(Rational(n + 1))) >= 0) ++n;
  }
  Rational r(sign < 0 ? mpz_class(-n) : n, scale);
  r.canonicalize();
  return r;
}

std::string RoundedDecimal(const Surd& s, int decimals) {
  const Rational r = RoundHalfUp(s, decimals);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
  // The numerator brought back over 10^decimals.
  const mpz_class n = r.get_num() * (scale / r.get_den());
  std::string digits = mpz_class(abs(n)).get_str();
  if (decimals > 0) {
    // Zeros are padded so a digit stands before the point: 0.05 at 2 decimals gives n = 5, "005",
    // then "0.05".
    if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  return (n < 0 ? "-" : "") + digits;
}

}  // namespace matematika::practice
