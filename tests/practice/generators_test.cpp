// Every generator at every level, 10,000 problems each, against a route to the
// answer that does not share the generator's arithmetic: long double values,
// the calculator's own evaluator, the defining property of the answer.
#include "practice/generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "practice/answer_reader.h"
#include "practice/round.h"
#include "practice/writing.h"

namespace matematika::practice {
namespace {

using Real = long double;

std::string Input(const Problem& p, const std::string& name) {
  for (const auto& [field, text] : p.screen.fields)
    if (field == name) return text;
  ADD_FAILURE() << "no input " << name << " in " << p.text;
  return "0";
}

Real Number(const std::string& text) {
  const size_t bar = text.find('/');
  if (bar == std::string::npos) return std::stold(text);
  return std::stold(text.substr(0, bar)) / std::stold(text.substr(bar + 1));
}

// The calculator's evaluator, radians.
Real Eval(const std::string& formula, Real x) {
  std::ostringstream xs;
  xs.precision(21);
  xs << std::fixed << x;
  return ParseNumber(EvaluateFormula(formula, xs.str(), AngleUnit::Radian, CalculatorSettings()).text);
}

// "2*x*x-(1/2)*x+1" read back as coefficients by degree.
std::vector<Real> PolynomialOf(const std::string& formula) {
  std::vector<Real> c(4, 0);
  size_t i = 0;
  while (i < formula.size()) {
    Real sign = 1;
    if (formula[i] == '+' || formula[i] == '-') sign = formula[i++] == '-' ? -1 : 1;
    size_t end = i;
    while (end < formula.size() && formula[end] != '+' && (formula[end] != '-' || end == i)) ++end;
    const std::string term = formula.substr(i, end - i);
    const int degree = static_cast<int>(std::count(term.begin(), term.end(), 'x'));
    std::string coefficient = term.substr(0, term.find_first_of("x*"));
    if (!coefficient.empty() && coefficient.front() == '(')
      coefficient = coefficient.substr(1, coefficient.size() - 2);
    c[static_cast<size_t>(degree)] += sign * (coefficient.empty() ? 1 : Number(coefficient));
    i = end;
  }
  return c;
}

Real Value(const std::vector<Real>& c, Real x) { return ((c[3] * x + c[2]) * x + c[1]) * x + c[0]; }

Real Answer(const Problem& p, size_t i) { return p.quantities.at(i).answer.value().ToLongDouble(); }

void ExpectNear(Real got, Real expected, Real relative, const Problem& p) {
  EXPECT_LE(std::fabs(got - expected), relative * std::max<Real>(1, std::fabs(expected))) << p.text;
}

Real Simpson(const std::vector<Real>& c, Real a, Real b, int n) {
  const Real h = (b - a) / n;
  Real sum = Value(c, a) + Value(c, b);
  for (int k = 1; k < n; ++k) sum += (k % 2 ? 4 : 2) * Value(c, a + k * h);
  return sum * h / 3;
}

// The roots of f in (a, b) by sign changes on a grid and bisection.
std::vector<Real> RootsBetween(const std::vector<Real>& c, Real a, Real b) {
  std::vector<Real> roots;
  const int n = 400;
  for (int k = 0; k < n; ++k) {
    Real lo = a + (b - a) * k / n, hi = a + (b - a) * (k + 1) / n;
    if (Value(c, lo) == 0 && k > 0) roots.push_back(lo);
    if (Value(c, lo) * Value(c, hi) >= 0) continue;
    for (int i = 0; i < 80; ++i) {
      const Real mid = (lo + hi) / 2;
      (Value(c, lo) * Value(c, mid) <= 0 ? hi : lo) = mid;
    }
    roots.push_back((lo + hi) / 2);
  }
  return roots;
}

bool IsWhole(const Surd& s) { return s.IsRational() && s.a.get_den() == 1; }

// What every problem of a level promises: whole numbers at MUDAH, rationals
// at SEDANG, every asked quantity answered unless "TIDAK ADA" is right.
void CheckLevelPromise(const Problem& p) {
  ASSERT_FALSE(p.quantities.empty()) << p.text;
  for (const Quantity& q : p.quantities) {
    if (p.noneIsRight) {
      EXPECT_FALSE(q.answer) << p.text;
      continue;
    }
    ASSERT_TRUE(q.answer) << p.text;
    if (p.level == Level::Easy) {
      EXPECT_TRUE(IsWhole(*q.answer)) << p.text << " " << q.label;
    }
    if (p.level == Level::Medium) {
      EXPECT_TRUE(q.answer->IsRational()) << p.text;
    }
    // Nothing a pupil cannot compute by hand.
    EXPECT_LT(std::fabs(q.answer->ToLongDouble()), 1e5L) << p.text;
  }
  if (p.noneIsRight) {
    EXPECT_TRUE(p.noneOffered) << p.text;
  }
  EXPECT_FALSE(p.solution.empty());
}

void CheckFunctionValue(const Problem& p) {
  const std::string f = Input(p, "EDFUNGSI"), x = Input(p, "EDX");
  const Real xv = x.find("pi") != std::string::npos ? Eval(x, 0) : Number(x);
  ExpectNear(Eval(f, xv), Answer(p, 0), 1e-12L, p);
}

void CheckLimit(const Problem& p) {
  const std::string f = Input(p, "EDFUNGSI");
  if (p.screen.screenClass.empty()) {  // x → ∞
    ExpectNear(Eval(f, 1e8L), Answer(p, 0), 1e-6L, p);
    return;
  }
  const Real x = Number(Input(p, "EDX"));
  for (Real h : {1e-6L, -1e-6L}) ExpectNear(Eval(f, x + h), Answer(p, 0), 1e-4L, p);
}

void CheckTangent(const Problem& p) {
  const auto c = PolynomialOf(Input(p, "EDFUNGSI"));
  const Real x0 = Number(Input(p, "EDX")), h = 1e-4L;
  const Real m = Answer(p, 0), b = Answer(p, 1);
  ExpectNear((Value(c, x0 + h) - Value(c, x0 - h)) / (2 * h), m, 1e-6L, p);
  ExpectNear(m * x0 + b, Value(c, x0), 1e-12L, p);  // the line touches the curve
}

void CheckIntegral(const Problem& p) {
  const auto c = PolynomialOf(Input(p, "EDFUNGSI"));
  const Real a = Number(Input(p, "EDX")), b = Number(Input(p, "EDX1"));
  ExpectNear(Simpson(c, a, b, 1000), Answer(p, 0), 1e-9L, p);
}

void CheckArea(const Problem& p) {
  const auto c = PolynomialOf(Input(p, "EDFUNGSI"));
  const Real a = Number(Input(p, "EDX")), b = Number(Input(p, "EDX1"));
  std::vector<Real> cuts{a};
  for (Real r : RootsBetween(c, a, b))
    if (r > a + 1e-12L && r < b - 1e-12L) cuts.push_back(r);
  cuts.push_back(b);
  Real area = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) area += std::fabs(Simpson(c, cuts[i], cuts[i + 1], 200));
  ExpectNear(area, Answer(p, 0), 1e-9L, p);
}

// Each root put back into a x² + b x + c gives exactly 0.
void CheckQuadratic(const Problem& p) {
  const Rational a(Input(p, "EDa")), b(Input(p, "EDb")), c(Input(p, "EDc"));
  const Polynomial f{c, b, a};
  const Real d = Number(Input(p, "EDb")) * Number(Input(p, "EDb")) -
                 4 * Number(Input(p, "EDa")) * Number(Input(p, "EDc"));
  EXPECT_EQ(p.noneIsRight, d < 0) << p.text;
  if (p.noneIsRight) return;
  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(Evaluate(f, *p.quantities[i].answer), Surd(0)) << p.text;
  }
  if (d == 0) {
    EXPECT_EQ(*p.quantities[0].answer, *p.quantities[1].answer);
  }
  if (p.quantities.size() < 6) return;
  const Real x1 = Answer(p, 0), x2 = Answer(p, 1);
  ExpectNear(x1 + x2, Answer(p, 2), 1e-15L, p);
  ExpectNear(x1 * x2, Answer(p, 3), 1e-15L, p);
  ExpectNear((x1 + x2) / 2, Answer(p, 4), 1e-15L, p);  // halfway between the roots
  const Real axis = Answer(p, 4);
  ExpectNear(Value({Number(Input(p, "EDc")), Number(Input(p, "EDb")), Number(Input(p, "EDa")), 0}, axis),
             Answer(p, 5), 1e-15L, p);
}

void CheckCrossing(const Problem& p) {
  const Polynomial f{Rational(Input(p, "EDc1")), Rational(Input(p, "EDb1")), Rational(Input(p, "EDa1"))};
  const Polynomial g{Rational(Input(p, "EDC2")), Rational(Input(p, "EDB2"))};
  const Polynomial h{f[0] - g[0], f[1] - g[1], f[2]};
  const Rational d = h[1] * h[1] - 4 * h[2] * h[0];
  EXPECT_EQ(p.noneIsRight, d < 0) << p.text;
  if (p.noneIsRight) return;
  for (size_t i : {0u, 2u}) {
    const Surd x = *p.quantities[i].answer, y = *p.quantities[i + 1].answer;
    EXPECT_EQ(Evaluate(f, x), y) << p.text;
    EXPECT_EQ(Evaluate(g, x), y) << p.text;
  }
  EXPECT_FALSE(*p.quantities[0].answer == *p.quantities[2].answer) << p.text;
}

// The solution satisfies every equation; "TIDAK ADA" exactly when the
// coefficients' determinant (by elimination) is 0.
void CheckLinearSystem(const Problem& p) {
  const bool three = p.screen.button == "BT2";
  const size_t n = three ? 3 : 2;
  std::vector<std::vector<Rational>> m(n, std::vector<Rational>(n + 1));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j <= n; ++j)
      m[i][j] = Rational(Input(p, std::string(three ? "ED2" : "ED1") + "ABCD"[j] + std::to_string(i + 1)));
  Rational det = 1;
  auto e = m;
  for (size_t k = 0; k < n; ++k) {
    size_t pivot = k;
    while (pivot < n && e[pivot][k] == 0) ++pivot;
    if (pivot == n) {
      det = 0;
      break;
    }
    std::swap(e[k], e[pivot]);
    if (pivot != k) det = -det;
    det *= e[k][k];
    for (size_t i = k + 1; i < n; ++i) {
      const Rational f = e[i][k] / e[k][k];
      for (size_t j = k; j <= n; ++j) e[i][j] -= f * e[k][j];
    }
  }
  EXPECT_EQ(p.noneIsRight, det == 0) << p.text;
  if (p.noneIsRight) return;
  for (size_t i = 0; i < n; ++i) {
    Rational sum = 0;
    for (size_t j = 0; j < n; ++j) sum += m[i][j] * p.quantities[j].answer->a;
    EXPECT_EQ(sum, m[i][n]) << p.text;
  }
}

void CheckMatrix(const Problem& p) {
  const size_t n = p.quantities.size() == 4 ? 2 : p.quantities.size() == 5 ? 2 : 3;
  // The inverse screen names its order-2 entries EDA11 …, its order-3 ones A11 ….
  const std::string prefix = p.level == Level::Medium ? "ED" : "";
  const auto cell = [&](const char* name, size_t i, size_t j) {
    return Rational(Input(p, prefix + name + std::to_string(i + 1) + std::to_string(j + 1)));
  };
  if (p.level == Level::Easy) {  // the product, column by column
    for (size_t j = 0; j < 2; ++j)
      for (size_t i = 0; i < 2; ++i) {
        Rational sum = 0;
        for (size_t k = 0; k < 2; ++k) sum += cell("B", k, j) * cell("A", i, k);
        EXPECT_EQ(Surd(sum), *p.quantities[i * 2 + j].answer) << p.text;
      }
    return;
  }
  if (p.noneIsRight) {
    // Singular: the rows are dependent, so A times a non-zero vector gives 0.
    Real det = 0;
    for (size_t j = 0; j < 3; ++j) {  // the rule of Sarrus
      Real up = 1, down = 1;
      for (size_t i = 0; i < 3; ++i) {
        up *= cell("A", i, (j + i) % 3).get_d();
        down *= cell("A", i, (j + 3 - i) % 3).get_d();
      }
      det += up - down;
    }
    EXPECT_EQ(det, 0) << p.text;
    return;
  }
  // A·A⁻¹ = I, exactly.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      Rational sum = 0;
      for (size_t k = 0; k < n; ++k) sum += cell("A", i, k) * p.quantities[1 + k * n + j].answer->a;
      EXPECT_EQ(sum, i == j ? 1 : 0) << p.text;
    }
}

// The answer of the field labelled `label`.
Real AnswerOf(const Problem& p, const std::string& label) {
  for (const Quantity& q : p.quantities)
    if (q.label == label) return q.answer.value().ToLongDouble();
  ADD_FAILURE() << "no field " << label << " in " << p.text;
  return 0;
}

bool Asks(const Problem& p, const std::string& label) {
  return std::any_of(p.quantities.begin(), p.quantities.end(),
                     [&](const Quantity& q) { return q.label == label; });
}

// Points of the curve, the property that defines its foci, and the vertices:
// on the curve, on its axis, at distance a from the centre (the parabola's
// vertex is the point of the curve nearest its focus).
void CheckConic(const Problem& p) {
  const std::string screen = p.screen.screenClass;
  const Real a = Number(Input(p, "EDA")), b = Number(Input(p, "EDB")), r = Number(Input(p, "EDP"));
  if (screen == "TBOLA") {
    EXPECT_EQ(AnswerOf(p, "PUSAT  X  ="), a);
    EXPECT_EQ(AnswerOf(p, "PUSAT  Y  ="), b);
    EXPECT_EQ(AnswerOf(p, "JARI-JARI  ="), r);
    return;
  }
  if (screen == "TPARA1") {  // (y − b)² = 4p(x − a): equally far from focus and directrix
    const Real fx = AnswerOf(p, "FOKUS  X  ="), fy = AnswerOf(p, "FOKUS  Y  ="),
               d = AnswerOf(p, "DIREKTRIKS  X  =");
    for (Real t : {-3.0L, 0.5L, 2.0L}) {
      const Real y = b + t, x = a + t * t / (4 * r);
      ExpectNear(std::hypot(x - fx, y - fy), std::fabs(x - d), 1e-15L, p);
    }
    if (Asks(p, "Titik puncak  X1  =")) {
      const Real vx = AnswerOf(p, "Titik puncak  X1  ="), vy = AnswerOf(p, "Titik puncak  Y1  =");
      ExpectNear(std::pow(vy - b, 2), 4 * r * (vx - a), 1e-15L, p);  // on the curve
      EXPECT_EQ(vy, fy) << p.text;                                   // on the axis y = focus's y
      ExpectNear(std::fabs(vx - fx), std::fabs(vx - d), 1e-15L, p);  // halfway to the directrix
      for (Real t : {-1.0L, -0.1L, 0.1L, 1.0L})                      // nearest the focus
        EXPECT_LT(std::hypot(vx - fx, vy - fy), std::hypot(a + t * t / (4 * r) - fx, b + t - fy)) << p.text;
    }
    return;
  }
  const Real h = Number(Input(p, "EDP")), k = Number(Input(p, "EDQ"));
  const Real sa = Number(Input(p, "EDA")), sb = Number(Input(p, "EDB"));
  const Real f1x = AnswerOf(p, "Focus1  X  ="), f1y = AnswerOf(p, "Focus1  Y  =");
  const Real f2x = AnswerOf(p, "Focus2  X  ="), f2y = AnswerOf(p, "Focus2  Y  =");
  for (Real t : {0.3L, 1.7L, 4.0L}) {
    if (screen == "TELIPS") {  // the sum of the distances is 2a
      const Real x = h + sa * std::cos(t), y = k + sb * std::sin(t);
      ExpectNear(std::hypot(x - f1x, y - f1y) + std::hypot(x - f2x, y - f2y), 2 * sa, 1e-15L, p);
    } else {  // the difference of the distances is 2a
      const Real x = h + sa * std::cosh(t), y = k + sb * std::sinh(t);
      ExpectNear(std::fabs(std::hypot(x - f1x, y - f1y) - std::hypot(x - f2x, y - f2y)), 2 * sa, 1e-14L, p);
    }
  }
  const Real c = std::hypot(f1x - h, f1y - k);
  ExpectNear(c / sa, AnswerOf(p, "EKSENTRISITAS  ="), 1e-15L, p);
  if (screen == "THYPER1") {  // far out the curve runs along its asymptotes
    const Real x = h + sa * std::cosh(20.0L), y = k + sb * std::sinh(20.0L);
    const Real slope = (y - k) / (x - h);
    const Real m1 = AnswerOf(p, "GRADIEN  ASIMTOT 1  ="), m2 = AnswerOf(p, "GRADIEN  ASIMTOT 2  =");
    EXPECT_NEAR(std::max(m1, m2), slope, 1e-12L);
    EXPECT_NEAR(std::min(m1, m2), -slope, 1e-12L);
  }
  if (!Asks(p, "PUSAT  X  =")) return;  // the first generators asked neither centre nor vertices
  const Real cx = AnswerOf(p, "PUSAT  X  ="), cy = AnswerOf(p, "PUSAT  Y  =");
  ExpectNear(cx, (f1x + f2x) / 2, 1e-15L, p);  // the centre halves the foci
  ExpectNear(cy, (f1y + f2y) / 2, 1e-15L, p);
  const Real sign = screen == "TELIPS" ? 1 : -1;
  std::vector<Real> xs;
  for (const char* n : {"1", "2"}) {
    const Real vx = AnswerOf(p, std::string("Titik puncak  X") + n + "  ="),
               vy = AnswerOf(p, std::string("Titik puncak  Y") + n + "  =");
    ExpectNear((vx - h) * (vx - h) / (sa * sa) + sign * (vy - k) * (vy - k) / (sb * sb), 1, 1e-15L, p);
    // On the line through the foci, a from the centre.
    ExpectNear((f2x - f1x) * (vy - f1y) - (f2y - f1y) * (vx - f1x), 0, 1e-15L, p);
    ExpectNear(std::hypot(vx - cx, vy - cy), sa, 1e-15L, p);
    xs.push_back(vx);
  }
  EXPECT_NE(xs[0], xs[1]) << p.text;  // the two ends of the axis
}

std::vector<Real> ListOf(const std::string& text) {
  std::vector<Real> values;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) values.push_back(std::stold(item));
  return values;
}

void CheckStatistics(const Problem& p) {
  if (p.level == Level::Hard) {
    // The class table: lower limit, upper limit and frequency a line, classes of one width.
    std::vector<Real> f;
    std::stringstream table(Input(p, "EDKELAS"));
    Real start = 0, width = 0, first, last, frequency;
    while (table >> first >> last >> frequency) {
      if (f.empty()) start = first, width = last - first + 1;
      EXPECT_EQ(first, start + f.size() * width) << p.text;
      f.push_back(frequency);
    }
    Real n = 0, sum = 0;
    for (size_t i = 0; i < f.size(); ++i) {
      n += f[i];
      sum += f[i] * (start + i * width + (width - 1) / 2);
    }
    ExpectNear(sum / n, Answer(p, 0), 1e-15L, p);
    // The median: half the data lie below it, read along the ogive.
    Real below = 0;
    for (size_t i = 0; i < f.size(); ++i) {
      const Real lower = start + i * width - 0.5L;
      if (Answer(p, 1) < lower + width) {
        ExpectNear(below + f[i] * (Answer(p, 1) - lower) / width, n / 2, 1e-15L, p);
        break;
      }
      below += f[i];
    }
    const size_t modal = static_cast<size_t>(std::max_element(f.begin(), f.end()) - f.begin());
    const Real lower = start + modal * width - 0.5L;
    EXPECT_GT(Answer(p, 2), lower);
    EXPECT_LT(Answer(p, 2), lower + width);
    return;
  }
  std::vector<Real> data = ListOf(Input(p, "EDDATA"));
  const Real n = data.size();
  Real sum = 0, squares = 0;
  for (Real v : data) sum += v, squares += v * v;
  const Real mean = sum / n;
  ExpectNear(mean, Answer(p, 0), 1e-15L, p);
  std::sort(data.begin(), data.end());
  const auto at = [&](Real position) {
    const size_t i = static_cast<size_t>(std::floor(position));
    return data[i - 1] + (position - i) * (i < data.size() ? data[i] - data[i - 1] : 0);
  };
  if (p.level == Level::Easy) {
    const size_t mid = data.size() / 2;
    EXPECT_EQ(Answer(p, 1), data.size() % 2 ? data[mid] : (data[mid - 1] + data[mid]) / 2) << p.text;
    std::map<Real, int> count;
    for (Real v : data) ++count[v];
    const auto mode = std::max_element(count.begin(), count.end(),
                                       [](const auto& x, const auto& y) { return x.second < y.second; });
    EXPECT_EQ(Answer(p, 2), mode->first) << p.text;
    EXPECT_EQ(Answer(p, 3), data.back() - data.front());
  } else {
    for (int q = 1; q <= 3; ++q)
      ExpectNear(at(q * (n + 1) / 4), Answer(p, static_cast<size_t>(q)), 1e-15L, p);
    ExpectNear(squares / n - mean * mean, Answer(p, 4), 1e-12L, p);
  }
}

using Check = void (*)(const Problem&);

class EveryGenerator : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryGenerator, TenThousandProblemsAgreeWithAnIndependentRoute) {
  static const Check kChecks[] = {CheckFunctionValue, CheckLimit,     CheckTangent,   CheckIntegral,
                                  CheckArea,          CheckQuadratic, CheckCrossing,  CheckLinearSystem,
                                  CheckMatrix,        CheckConic,     CheckStatistics};
  const auto [topic, level] = GetParam();
  SplitMix64 random(static_cast<std::uint64_t>(topic * 31 + level));
  bool sawNone = false;
  for (int i = 0; i < 10000 && !HasFailure(); ++i) {
    const Problem p = GenerateProblem(static_cast<Topic>(topic), static_cast<Level>(level), random);
    CheckLevelPromise(p);
    kChecks[topic](p);
    // The answers as the key writes them are read back as right.
    if (!p.noneIsRight) EXPECT_TRUE(CheckAnswers(p, RightAnswerTexts(p)).right) << p.text;
    sawNone = sawNone || p.noneIsRight;
  }
  // The special cases come up at SULIT where the topic has them.
  const auto t = static_cast<Topic>(topic);
  const bool hasNone =
      t == Topic::Quadratic || t == Topic::Crossing || t == Topic::LinearSystem || t == Topic::Matrix;
  EXPECT_EQ(sawNone, hasNone && level == 2);
}

// Version 2 adds the conics' centre and vertices from the same draws: every
// field of version 1 is still asked with its answer, and the stream ends where
// version 1 leaves it, so the problems after a conic stay the same too.
TEST(ConicVersions, LaterVersionAddsFieldsAndDrawsNothingMore) {
  for (int level = 0; level < kLevelCount; ++level)
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
      SplitMix64 first(seed), second(seed);
      const Problem old = GenerateProblem(Topic::Conic, static_cast<Level>(level), first, 1);
      const Problem now = GenerateProblem(Topic::Conic, static_cast<Level>(level), second, 2);
      EXPECT_EQ(first.Next(), second.Next()) << now.text;
      const bool circle = old.screen.screenClass == "TBOLA";
      EXPECT_EQ(now.quantities.size(), old.quantities.size() + (circle                       ? 0
                                                                : old.quantities.size() == 3 ? 2
                                                                                             : 6))
          << now.text;
      for (const Quantity& q : old.quantities)
        EXPECT_EQ(AnswerOf(now, q.label), AnswerOf(old, q.label)) << now.text;
      EXPECT_EQ(now.screen.fields, old.screen.fields);
    }
}

// From version 3 a round holds no problem twice, and single data is listed
// in no telling order: the first value is no more often repeated, nor the
// mode, than a value elsewhere in the list.
TEST(RoundsOfVersionThree, HoldNoProblemTwiceAndNoPatternInTheData) {
  RoundSettings s;
  s.count = 20;
  int rounds = 0;
  for (int t = 0; t < kTopicCount; ++t)
    for (int level = 0; level < kLevelCount; ++level)
      for (int seed = 0; seed < kSeedCount; seed += 17) {
        s.topics = {static_cast<Topic>(t)};
        s.level = static_cast<Level>(level);
        s.seed = seed;
        std::set<std::string> texts;
        for (const Problem& p : GenerateRound(s)) EXPECT_TRUE(texts.insert(p.text).second) << p.text;
        ++rounds;
      }
  EXPECT_EQ(rounds, kTopicCount * kLevelCount * 16);
  for (int level = 0; level < 2; ++level) {
    int firstRepeated = 0, firstIsMode = 0, lastIsMode = 0;
    constexpr int kProblems = 2000;
    SplitMix64 random(77);
    for (int i = 0; i < kProblems; ++i) {
      const Problem p = StatisticsProblem(static_cast<Level>(level), random, 3);
      const std::vector<Real> data = ListOf(Input(p, "EDDATA"));
      firstRepeated += std::count(data.begin(), data.end(), data.front()) > 1;
      if (level == 0) {
        const Real mode = Answer(p, 2);
        firstIsMode += data.front() == mode;
        lastIsMode += data.back() == mode;
      }
    }
    // In version 2 the first value was repeated in every problem.
    EXPECT_LT(firstRepeated, kProblems * 3 / 4) << LevelName(static_cast<Level>(level));
    if (level == 0) {
      EXPECT_LT(firstIsMode, kProblems / 2);
      EXPECT_NEAR(firstIsMode, lastIsMode, kProblems / 20);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TopicsAndLevels, EveryGenerator,
                         ::testing::Combine(::testing::Range(0, kTopicCount),
                                            ::testing::Range(0, kLevelCount)),
                         [](const auto& info) {
                           return "T" + std::to_string(std::get<0>(info.param)) + "_" +
                                  LevelName(static_cast<Level>(std::get<1>(info.param)));
                         });

}  // namespace
}  // namespace matematika::practice
