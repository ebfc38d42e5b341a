/*
 * Works with polynomials held as coefficient vectors whose index is the degree, and writes numbers
 * and polynomials as text. Evaluate uses Horner's rule from the highest coefficient down;
 * Derivative and Antiderivative shift each coefficient one degree down or up. PolynomialText and
 * PolynomialFormula both walk from the highest degree down and skip zero terms, the first for the
 * pupil with superscripts and "−", the second as a formula of products. TextbookNumber, Put and
 * Signed write single numbers, and TidyWorking rewrites a line of working.
 */
#include "practice/writing.h"

namespace matematika::practice {

Rational Evaluate(const Polynomial& p, const Rational& x) {
  Rational v = 0;
  // Horner's rule: for {1, −3, 2}, that is 2x² − 3x + 1, at x = 2, v runs 2, then 2·2 − 3 = 1,
  // then 1·2 + 1 = 3. An empty polynomial gives 0.
  for (auto c = p.rbegin(); c != p.rend(); ++c) v = v * x + *c;
  return v;
}

Surd Evaluate(const Polynomial& p, const Surd& x) {
  Surd v;
  for (auto c = p.rbegin(); c != p.rend(); ++c) v = v * x + Surd(*c);
  return v;
}

Polynomial Derivative(const Polynomial& p) {
  Polynomial d;
  // Coefficient k times k moves to degree k − 1: {1, −3, 2} gives {−3, 4}. A constant or an empty
  // polynomial gives {0}, so the result is never empty.
  for (size_t k = 1; k < p.size(); ++k) d.push_back(p[k] * static_cast<long>(k));
  if (d.empty()) d.push_back(0);
  return d;
}

Polynomial Antiderivative(const Polynomial& p) {
  Polynomial a{0};
  // Each c_k becomes c_k/(k + 1) at degree k + 1, after a constant 0: {−3, 4} gives {0, −3, 2}.
  for (size_t k = 0; k < p.size(); ++k) a.push_back(p[k] / static_cast<long>(k + 1));
  return a;
}

std::string Power(const std::string& variable, int exponent) {
  static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  // An exponent of 0 gives no text, so a constant term shows its coefficient alone.
  if (exponent == 0) return "";
  if (exponent == 1) return variable;
  return variable + kSuperscript[exponent];
}

namespace {

std::string Coefficient(const Rational& magnitude, int exponent) {
  // A coefficient of 1 before a power is left out, a fraction before a power is bracketed as in
  // "(1/2)x²", and a constant always shows its number.
  if (exponent > 0 && magnitude == 1) return "";
  if (magnitude.get_den() != 1 && exponent > 0) return "(" + RationalText(magnitude) + ")";
  return RationalText(magnitude);
}

}  // namespace

std::string PolynomialText(const Polynomial& p, const std::string& variable) {
  std::string out;
  for (int k = static_cast<int>(p.size()) - 1; k >= 0; --k) {
    if (p[k] == 0) continue;
    const Rational m = abs(p[k]);
    if (out.empty()) {
      // The first term takes a bare "−"; later terms are joined by " − " or " + ". An empty or
      // all-zero polynomial gives "0".
      out = (p[k] < 0 ? "−" : "") + Coefficient(m, k) + Power(variable, k);
    } else {
      out += (p[k] < 0 ? " − " : " + ") + Coefficient(m, k) + Power(variable, k);
    }
  }
  return out.empty() ? "0" : out;
}

std::string PolynomialFormula(const Polynomial& p) {
  std::string out;
  for (int k = static_cast<int>(p.size()) - 1; k >= 0; --k) {
    if (p[k] == 0) continue;
    const Rational m = abs(p[k]);
    std::string term;
    // Powers become repeated "*x" and a coefficient of 1 is left out except in the constant: {1,
    // −3, 2} gives "2*x*x-3*x+1", and 1/2 before x gives "(1/2)*x".
    if (k == 0 || m != 1) term = m.get_den() != 1 && k > 0 ? "(" + RationalText(m) + ")" : RationalText(m);
    for (int i = 0; i < k; ++i) term += (term.empty() ? "x" : "*x");
    if (out.empty()) {
      out = (p[k] < 0 ? "-" : "") + term;
    } else {
      out += (p[k] < 0 ? "-" : "+") + term;
    }
  }
  return out.empty() ? "0" : out;
}

std::string NumberField(const Rational& r) { return RationalText(r); }

std::string Put(const Surd& v) {
  const std::string t = SurdText(v);
  // Brackets go round a negative value, one that is not rational, or one whose a has a denominator
  // other than 1.
  if (Sign(v) < 0 || !v.IsRational() || v.a.get_den() != 1) return "(" + t + ")";
  return t;
}

std::string TextbookNumber(const Rational& r) {
  if (r.get_den() == 1) return RationalText(r);
  mpz_class scale = 1;
  int decimals = 0;
  // Finds the smallest 10^k with k at most 6 that the denominator divides: for 9/4 this is 100
  // with 2 decimals, so 9·25 = 225 becomes "2,25". A denominator of 7 never divides one, so
  // 1527/14 stays a fraction.
  while (decimals < 6 && scale % r.get_den() != 0) {
    scale *= 10;
    ++decimals;
  }
  if (scale % r.get_den() != 0) return RationalText(r);
  const mpz_class scaled = abs(r.get_num()) * (scale / r.get_den());
  std::string digits = scaled.get_str();
  // Leading zeros keep a digit before the comma: 1/20 scales to 5, padded to "005", giving "0,05".
  if (digits.size() <= static_cast<size_t>(decimals))
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  digits.insert(digits.size() - static_cast<size_t>(decimals), ",");
  return (r < 0 ? "−" : "") + digits;
}

std::string TidyWorking(std::string line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    const char before = out.empty() ? ' ' : out.back();
    const bool afterLetter = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z');
    // A hyphen becomes "−" unless the character before it is an ASCII letter, so "rata-rata" keeps
    // its hyphen while "3-2" and " -3" get "−".
    if (line[i] == '-' && !afterLetter) {
      out += "−";
    } else {
      out += line[i];
    }
  }
  // Steps " = "-separated; a step equal to the one before it goes.
  std::vector<std::string> steps;
  // The split runs after the minus signs are replaced, and only neighbouring steps that are equal
  // are dropped: "9/7 = 9/7 = 1" becomes "9/7 = 1".
  for (size_t from = 0;;) {
    const size_t at = out.find(" = ", from);
    steps.push_back(out.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 3;
  }
  std::string tidy;
  for (size_t k = 0; k < steps.size(); ++k) {
    if (k > 0 && steps[k] == steps[k - 1]) continue;
    tidy += (k ? " = " : "") + steps[k];
  }
  return tidy;
}

// Zero gets "+ ", and the magnitude is written as RationalText writes it.
std::string Signed(const Rational& r) { return (r < 0 ? "− " : "+ ") + RationalText(abs(r)); }

}  // namespace matematika::practice
