#pragma once

#include <string>
#include <vector>

#include "practice/exact.h"
#include "practice/problem.h"

// How problems and solutions write numbers and polynomials: for the pupil
// (Unicode superscripts, "−", "·") and for the calculator screens' fields.
namespace matematika::practice {

// Coefficients by degree: c[0] + c[1]·x + c[2]·x² + …
using Polynomial = std::vector<Rational>;

Rational Evaluate(const Polynomial& p, const Rational& x);
Surd Evaluate(const Polynomial& p, const Surd& x);
Polynomial Derivative(const Polynomial& p);
Polynomial Antiderivative(const Polynomial& p);  // constant 0

// "x³", "x²", "x".
std::string Power(const std::string& variable, int exponent);
// "2x² − 3x + 1", "(1/2)x² + x".
std::string PolynomialText(const Polynomial& p, const std::string& variable = "x");
// "2*x*x-3*x+1": the screens' formula, powers written as products (the
// calculator stops at a negative x before "^").
std::string PolynomialFormula(const Polynomial& p);
// A number for a field or a formula: "3", "-3/4" ("(-3/4)" when `inFormula`).
std::string NumberField(const Rational& r);
// "(−3)" for a negative number put into a formula, "3" otherwise.
std::string Put(const Surd& v);
// A number as textbooks write it: a decimal with a decimal comma where it ends
// ("70,5", "−2,25"), else a fraction ("1527/14").
std::string TextbookNumber(const Rational& r);
// "+ 3" or "− 3": a term after another.
std::string Signed(const Rational& r);

// A line of working as a teacher writes it: one minus sign "−" (a hyphen
// after a letter, as in "rata-rata", stays), and no step that repeats the
// one before it ("9/7 = 9/7" is "9/7").
std::string TidyWorking(std::string line);

// The worked solution of a problem, written line by line into it.
class SolutionWriter {
 public:
  explicit SolutionWriter(Problem& problem) : lines_(problem.solution) {}
  void Text(std::string s) { lines_.push_back({SolutionLine::Kind::Text, std::move(s)}); }
  void Math(std::string s) { lines_.push_back({SolutionLine::Kind::Math, TidyWorking(std::move(s))}); }
  void Result(std::string s) { lines_.push_back({SolutionLine::Kind::Result, TidyWorking(std::move(s))}); }
  void Note(std::string s) { lines_.push_back({SolutionLine::Kind::Note, std::move(s)}); }

 private:
  std::vector<SolutionLine>& lines_;
};

// A field the pupil fills and its exact answer; one whose answer is "TIDAK ADA".
inline Quantity Field(std::string label, const Surd& value) { return {std::move(label), value}; }
inline Quantity NoField(std::string label) { return {std::move(label), std::nullopt}; }
// A whole number as the problems write it.
inline std::string Text(long v) { return std::to_string(v); }

}  // namespace matematika::practice
