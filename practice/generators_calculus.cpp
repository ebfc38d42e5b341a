// Nilai fungsi, limit, turunan dan garis singgung, integral tertentu, luas daerah.
#include <algorithm>

#include "practice/generators.h"
#include "practice/writing.h"

namespace matematika::practice {

namespace {

// Coefficients are stored constant first. The leading one is nonzero, so the degree is exactly
// `degree`.
Polynomial RandomPolynomial(SplitMix64& random, int degree, long range) {
  Polynomial p(static_cast<size_t>(degree) + 1);
  for (int k = 0; k < degree; ++k) p[static_cast<size_t>(k)] = random.Int(-range, range);
  p[static_cast<size_t>(degree)] = random.NonZero(-range, range);
  return p;
}

// The polynomial's terms with x put in: "2·(−1)³ − 3·(−1) + 1".
std::string PutIn(const Polynomial& p, const Rational& x) {
  std::string out;
  // The terms run from the highest power down. Zero terms are skipped, and a coefficient of 1 is
  // dropped except on the constant term. Each sign becomes the joining " − " or " + " (or a
  // leading minus), and an empty result prints as "0".
  for (int k = static_cast<int>(p.size()) - 1; k >= 0; --k) {
    if (p[static_cast<size_t>(k)] == 0) continue;
    const Rational m = abs(p[static_cast<size_t>(k)]);
    std::string term = k == 0 ? RationalText(m) : (m == 1 ? "" : Put(Surd(m)) + "·");
    if (k > 0) term += k == 1 ? Put(Surd(x)) : Put(Surd(x)) + Power("", k);
    const bool negative = p[static_cast<size_t>(k)] < 0;
    out += out.empty() ? (negative ? "−" : "") + term : (negative ? " − " : " + ") + term;
  }
  return out.empty() ? "0" : out;
}

// "(x² − 1)/(x − 1)" for the pupil and "(x*x-1)/(x-1)" for a screen.
std::string QuotientText(const Polynomial& top, const Polynomial& bottom) {
  return "(" + PolynomialText(top) + ")/(" + PolynomialText(bottom) + ")";
}
std::string QuotientFormula(const Polynomial& top, const Polynomial& bottom) {
  return "(" + PolynomialFormula(top) + ")/(" + PolynomialFormula(bottom) + ")";
}

// The calculator with x and f.
ScreenInputs CalculatorScreen(const std::string& x, const std::string& formula) {
  return {"TFRKALKULATOR", "KALKUL", {{"EDX", x}, {"EDFUNGSI", formula}}, "JALANKAN"};
}

// The limit screen with f and the point x tends to.
ScreenInputs LimitScreen(const std::string& formula, const std::string& x) {
  return {"TFORMLIMIT", "LIMIT1", {{"EDFUNGSI", formula}, {"EDX", x}}, "JALANKAN"};
}

// The integral or area screen with the bounds and f, pressed as the pupil does.
ScreenInputs SumScreen(const char* screenClass, const char* command, long a, long b, const Polynomial& f) {
  return {screenClass,
          command,
          {{"EDX", std::to_string(a)}, {"EDX1", std::to_string(b)}, {"EDFUNGSI", PolynomialFormula(f)}},
          "JALANKAN"};
}

struct Angle {
  const char* text;     // "π/6"
  const char* formula;  // "pi/6"
  Surd sin, cos;
};

const std::vector<Angle>& Angles() {
  // The tables are built once. half is 1/2, r3 is √3/2 and r2 is √2/2.
  static const Surd half(Q(1, 2));
  static const Surd r3(0, Q(1, 2), 3), r2(0, Q(1, 2), 2);
  // Each entry is sin then cos, with signs set by quadrant. For example, 2π/3 has sin √3/2 and cos
  // −1/2. Each pair is either one rational with √3 or two √2 values, which keeps the surd sum
  // below within one √c.
  static const std::vector<Angle> angles = {
      {"π/6", "pi/6", half, r3},      {"π/4", "pi/4", r2, r2},     {"π/3", "pi/3", r3, half},
      {"2π/3", "2*pi/3", r3, -half},  {"3π/4", "3*pi/4", r2, -r2}, {"5π/6", "5*pi/6", half, -r3},
      {"4π/3", "4*pi/3", -r3, -half}, {"7π/4", "7*pi/4", -r2, r2},
  };
  return angles;
}

}  // namespace

Problem FunctionValueProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  if (level == Level::Easy) {
    // The degree is 2 or 3, with coefficients in −4 … 4.
    const Polynomial f = RandomPolynomial(random, static_cast<int>(random.Int(2, 3)), 4);
    const Rational x = random.Int(-3, 3);
    const Rational v = Evaluate(f, x);
    p.text = "Hitunglah nilai f(x) = " + PolynomialText(f) + " untuk x = " + RationalText(x) + ".";
    s.Text("Masukkan x = " + RationalText(x) + " ke setiap suku:");
    s.Math("f(" + RationalText(x) + ") = " + PutIn(f, x));
    s.Result("f(" + RationalText(x) + ") = " + RationalText(v));
    p.quantities = {Field("F(x)  =", v)};
    p.screen = CalculatorScreen(RationalText(x), PolynomialFormula(f));
  } else if (level == Level::Medium) {
    long a, b, c, d, x;
    do {
      a = random.Int(-5, 5), b = random.Int(-6, 6), c = random.NonZero(-4, 4), d = random.Int(-6, 6);
      x = random.Int(-4, 4);
    } while (c * x + d == 0 || a * d - b * c == 0 || (a * x + b) % (c * x + d) == 0);
    const Polynomial top{b, a}, bottom{d, c};
    const Rational v = Q(a * x + b, c * x + d);
    p.text = "Hitunglah nilai f(x) = " + QuotientText(top, bottom) + " untuk x = " + std::to_string(x) + ".";
    s.Text("Pembilang dan penyebut dihitung dahulu, lalu pecahannya disederhanakan:");
    s.Math("pembilang = " + PutIn(top, x) + " = " + std::to_string(a * x + b));
    s.Math("penyebut = " + PutIn(bottom, x) + " = " + std::to_string(c * x + d));
    // The unreduced quotient is shown first, and the reduced form is added only when it differs.
    // 2/4 becomes 1/2, and 3/−2 becomes −3/2.
    const std::string quotient = std::to_string(a * x + b) + "/" + std::to_string(c * x + d);
    s.Result("f(" + std::to_string(x) + ") = " + quotient +
             (quotient == RationalText(v) ? "" : " = " + RationalText(v)));
    p.quantities = {Field("F(x)  =", v)};
    p.screen = CalculatorScreen(std::to_string(x), QuotientFormula(top, bottom));
  } else {
    const Angle& angle = Angles()[static_cast<size_t>(random.Pick(static_cast<int>(Angles().size())))];
    const long a = random.NonZero(-6, 6), b = random.NonZero(-6, 6);
    const Surd v = Surd(a) * angle.sin + Surd(b) * angle.cos;
    // A coefficient of 1 is dropped and −1 shows as "−"; b's sign becomes the connector.
    const std::string fa = a == 1 ? "" : a == -1 ? "−" : std::to_string(a);
    const std::string fb = (b < 0 ? " − " : " + ") + (std::abs(b) == 1 ? "" : std::to_string(std::abs(b)));
    p.text = "Hitunglah nilai f(x) = " + fa + "sin x" + fb + "cos x untuk x = " + angle.text + " (radian).";
    s.Text(std::string("Nilai sudut istimewa: sin ") + angle.text + " = " + SurdText(angle.sin) + ", cos " +
           angle.text + " = " + SurdText(angle.cos) + ".");
    s.Math("f(" + std::string(angle.text) + ") = " + std::to_string(a) + "·" + Put(angle.sin) + " + " +
           Put(Surd(b)) + "·" + Put(angle.cos));
    s.Result("f(" + std::string(angle.text) + ") = " + SurdText(v) + " ≈ " + RoundedDecimal(v, 4));
    p.quantities = {Field("F(x)  =", v)};
    // The screen formula always writes both coefficients in digits, including 1, as in "1*sin(x)".
    p.screen = CalculatorScreen(angle.formula, std::to_string(a) + "*sin(x)" + (b < 0 ? "-" : "+") +
                                                   std::to_string(std::abs(b)) + "*cos(x)");
  }
  return p;
}

Problem LimitProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  // kind is used only on Hard, where it chooses between the sine limit and the factored quotient.
  const int kind = level == Level::Hard ? random.Pick(2) : 0;
  if (level == Level::Easy) {
    const long r = random.Int(-5, 5), t = random.Int(-5, 5);
    // top = (x − r)(x − t) and bottom = x − r, so both are 0 at r and the limit is r − t. For r =
    // 2 and t = 5: (x² − 7x + 10)/(x − 2) → −3.
    const Polynomial top{r * t, -(r + t), 1}, bottom{-r, 1};
    p.text = "Hitunglah lim (x → " + std::to_string(r) + ") " + QuotientText(top, bottom) + ".";
    s.Text("Untuk x = " + std::to_string(r) +
           " pembilang dan penyebut sama-sama 0, jadi pembilang difaktorkan:");
    s.Math(PolynomialText(top) + " = (" + PolynomialText(bottom) + ")(" + PolynomialText(Polynomial{-t, 1}) +
           ")");
    s.Text("Faktor (" + PolynomialText(bottom) + ") dicoret, sebab x ≠ " + std::to_string(r) +
           " selama x → " + std::to_string(r) + ":");
    s.Math("lim (x → " + std::to_string(r) + ") (" + PolynomialText(Polynomial{-t, 1}) +
           ") = " + Put(Surd(r)) + " " + Signed(-t));
    s.Result("Limit = " + std::to_string(r - t));
    p.quantities = {Field("LIMIT  =", Rational(r - t))};
    p.screen = LimitScreen(QuotientFormula(top, bottom), std::to_string(r));
  } else if (level == Level::Medium) {
    Polynomial top = RandomPolynomial(random, 2, 6), bottom = RandomPolynomial(random, 2, 6);
    // Both polynomials have degree 2 with a nonzero leading coefficient, so the limit at ∞ is the
    // ratio of those coefficients.
    const Rational v = top[2] / bottom[2];
    p.text = "Hitunglah lim (x → ∞) " + QuotientText(top, bottom) + ".";
    s.Text(
        "Pembilang dan penyebut dibagi x², pangkat tertinggi penyebut; suku dengan 1/x dan 1/x² menuju 0:");
    s.Math("lim (x → ∞) (" + RationalText(top[2]) + " + " + Put(Surd(top[1])) + "/x + " + Put(Surd(top[0])) +
           "/x²)/(" + RationalText(bottom[2]) + " + " + Put(Surd(bottom[1])) + "/x + " +
           Put(Surd(bottom[0])) + "/x²)");
    s.Result("Limit = " + RationalText(top[2]) + "/" + Put(Surd(bottom[2])) + " = " + RationalText(v));
    p.quantities = {Field("LIMIT  =", v)};
    // No screen takes x → ∞; the formula stays as the problem's input.
    p.screen = {"", "", {{"EDFUNGSI", QuotientFormula(top, bottom)}}, ""};
  } else if (kind == 0) {
    const long a = random.Int(2, 12), b = random.Int(2, 12);
    // Q reduces the fraction: a = 6 and b = 4 give 3/2.
    const Rational v = Q(a, b);
    p.text = "Hitunglah lim (x → 0) sin(" + std::to_string(a) + "x)/(" + std::to_string(b) + "x).";
    s.Text("Dengan lim (u → 0) sin(u)/u = 1 dan u = " + std::to_string(a) + "x:");
    s.Math("sin(" + std::to_string(a) + "x)/(" + std::to_string(b) + "x) = (" + std::to_string(a) + "/" +
           std::to_string(b) + ")·sin(" + std::to_string(a) + "x)/(" + std::to_string(a) + "x)");
    s.Result("Limit = " + std::to_string(a) + "/" + std::to_string(b) + " = " + RationalText(v));
    p.quantities = {Field("LIMIT  =", Rational(v))};
    p.screen = LimitScreen("sin(" + std::to_string(a) + "*x)/(" + std::to_string(b) + "*x)", "0");
  } else {
    long r, t, u;
    do {
      r = random.Int(-6, 6), t = random.Int(-6, 6), u = random.Int(-6, 6);
    } while (u == r || t == r || t == u);
    const long k = random.NonZero(-3, 3);
    const Polynomial top{k * r * t, -k * (r + t), k}, bottom{r * u, -(r + u), 1};
    // k(x − r)(x − t)/((x − r)(x − u)) tends to k(r − t)/(r − u). For k = 2, r = 1, t = 3 and u =
    // −1: 2·(−2)/2 = −2.
    const Rational v = Q(k * (r - t), r - u);
    p.text = "Hitunglah lim (x → " + std::to_string(r) + ") " + QuotientText(top, bottom) + ".";
    s.Text("Untuk x = " + std::to_string(r) + " pembilang dan penyebut sama-sama 0; keduanya difaktorkan:");
    const std::string factor = "(" + PolynomialText(Polynomial{-r, 1}) + ")";
    s.Math(PolynomialText(top) + " = " +
           (k == 1    ? ""
            : k == -1 ? "−"
                      : std::to_string(k)) +
           factor + "(" + PolynomialText(Polynomial{-t, 1}) + ")");
    s.Math(PolynomialText(bottom) + " = " + factor + "(" + PolynomialText(Polynomial{-u, 1}) + ")");
    s.Text("Faktor " + factor + " dicoret, sebab x ≠ " + std::to_string(r) + " selama x → " +
           std::to_string(r) + "; x = " + std::to_string(r) + " dimasukkan ke sisanya:");
    s.Math("Limit = " + std::to_string(k) + "·(" + std::to_string(r) + " " + Signed(-t) + ")/(" +
           std::to_string(r) + " " + Signed(-u) + ") = " + std::to_string(k) + "·" + Put(Surd(r - t)) + "/" +
           Put(Surd(r - u)));
    s.Result("Limit = " + RationalText(v));
    p.quantities = {Field("LIMIT  =", v)};
    p.screen = LimitScreen(QuotientFormula(top, bottom), std::to_string(r));
  }
  return p;
}

Problem TangentProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  Polynomial f;
  Rational x0;
  if (level == Level::Easy) {
    f = RandomPolynomial(random, 2, 5);
    x0 = random.Int(-3, 3);
  } else if (level == Level::Medium) {
    f = RandomPolynomial(random, 2, 5);
    // x0 is an odd number over 2, ranging from −5/2 to 7/2.
    x0 = Q(random.Int(-3, 3) * 2 + 1, 2);
  } else {
    f = RandomPolynomial(random, 3, 9);
    x0 = random.Int(-4, 4);
  }
  const Polynomial d = Derivative(f);
  // c is chosen so that y = mx + c passes through (x0, y0). For f = x² at x0 = 1: m = 2, y0 = 1
  // and c = −1.
  const Rational y0 = Evaluate(f, x0), m = Evaluate(d, x0), c = y0 - m * x0;
  p.text =
      "Tentukan gradien m dan persamaan garis singgung y = mx + c pada kurva f(x) = " + PolynomialText(f) +
      " di titik dengan x = " + RationalText(x0) + ".";
  s.Text("Turunan dengan aturan pangkat, (axⁿ)′ = n·axⁿ⁻¹:");
  s.Math("f′(x) = " + PolynomialText(d));
  s.Math("m = f′(" + RationalText(x0) + ") = " + PutIn(d, x0) + " = " + RationalText(m));
  s.Math("y₀ = f(" + RationalText(x0) + ") = " + PutIn(f, x0) + " = " + RationalText(y0));
  s.Math("c = y₀ − m·x₀ = " + Put(Surd(y0)) + " − " + Put(Surd(m)) + "·" + Put(Surd(x0)) + " = " +
         RationalText(c));
  s.Result("Garis singgung: y = " + PolynomialText(Polynomial{c, m}));
  s.Note("Layar GARIS SINGGUNG menghitung gradien dengan selisih kecil, jadi angkanya bisa sedikit berbeda.");
  p.quantities = {Field("GRADIEN  m  =", m), Field("c  =", c)};
  p.screen = {"TFORMSINGGUNG",
              "GARISSINGGUNG1",
              {{"EDFUNGSI", PolynomialFormula(f)}, {"EDX", RationalText(x0)}},
              "JALANKAN"};
  return p;
}

Problem IntegralProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  Polynomial f;
  long a, b;
  if (level == Level::Easy) {
    // Coefficients that make F whole at whole bounds.
    f = {random.Int(-5, 5), 2 * random.Int(-3, 3), 3 * random.NonZero(-2, 2)};
    a = random.Int(-3, 2);
    // b is drawn from a + 1 upward, so a < b at every level.
    b = random.Int(a + 1, 4);
  } else if (level == Level::Medium) {
    f = RandomPolynomial(random, static_cast<int>(random.Int(1, 2)), 5);
    a = random.Int(-3, 2);
    b = random.Int(a + 1, 4);
  } else {
    f = RandomPolynomial(random, 3, 9);
    a = random.Int(-5, 4);
    b = random.Int(a + 1, 6);
  }
  const Polynomial F = Antiderivative(f);
  // The value is F(b) − F(a); any constant in F cancels.
  const Rational Fa = Evaluate(F, Rational(a)), Fb = Evaluate(F, Rational(b)), v = Fb - Fa;
  p.text = "Hitunglah ∫ dari " + std::to_string(a) + " sampai " + std::to_string(b) + " (" +
           PolynomialText(f) + ") dx.";
  s.Text("Antiturunan dengan aturan pangkat, ∫ xⁿ dx = xⁿ⁺¹/(n+1):");
  s.Math("F(x) = " + PolynomialText(F));
  s.Math("F(" + std::to_string(b) + ") = " + PutIn(F, Rational(b)) + " = " + RationalText(Fb));
  s.Math("F(" + std::to_string(a) + ") = " + PutIn(F, Rational(a)) + " = " + RationalText(Fa));
  s.Result("F(b) − F(a) = " + RationalText(Fb) + " − " + Put(Surd(Fa)) + " = " + RationalText(v));
  s.Note("Layar INTEGRAL TERTENTU menjumlahkan sampel, jadi hasilnya mendekati nilai eksak ini.");
  p.quantities = {Field("HASIL  =", v)};
  p.screen = SumScreen("TFORMTENTU", "INTEGRALTERTENTU1", a, b, f);
  return p;
}

Problem AreaProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  Polynomial f;
  std::vector<long> roots;
  long a, b;
  if (level == Level::Hard) {
    // This draws r1 < r2 < r3, and f = k(x − r1)(x − r2)(x − r3) expanded.
    long r1 = random.Int(-4, 2), r2 = random.Int(r1 + 1, 3), r3 = random.Int(r2 + 1, 5);
    const long k = random.NonZero(-2, 2);
    roots = {r1, r2, r3};
    f = {-k * r1 * r2 * r3, k * (r1 * r2 + r1 * r3 + r2 * r3), -k * (r1 + r2 + r3), k};
    // Each bound may reach one step past the outer roots.
    a = r1 - random.Int(0, 1);
    b = r3 + random.Int(0, 1);
  } else {
    long r1, r2, k;
    do {
      r1 = random.Int(-4, 3), r2 = random.Int(r1 + 1, 5), k = random.NonZero(-3, 3);
    } while (level == Level::Easy && (k * (r2 - r1) * (r2 - r1) * (r2 - r1)) % 6 != 0);
    roots = {r1, r2};
    f = {k * r1 * r2, -k * (r1 + r2), k};
    a = r1;
    b = r2;
    if (level == Level::Medium) {
      a = r1 - random.Int(0, 2);
      // If a stays at r1, b moves at least one step right, so Medium always includes a piece
      // outside the roots.
      b = r2 + random.Int(a == r1 ? 1 : 0, 2);
    }
  }
  const Polynomial F = Antiderivative(f);
  // The cuts are a, the roots strictly inside (a, b) in ascending order, and then b. Between two
  // adjacent cuts f keeps one sign, so the absolute value of each piece's integral is its area.
  std::vector<long> cuts{a};
  for (long r : roots)
    if (r > a && r < b) cuts.push_back(r);
  cuts.push_back(b);
  p.text = "Hitunglah luas daerah yang dibatasi kurva y = " + PolynomialText(f) +
           ", sumbu X, x = " + std::to_string(a) + " dan x = " + std::to_string(b) + ".";
  std::string rootsText;
  for (long r : roots) rootsText += (rootsText.empty() ? "" : ", ") + std::to_string(r);
  s.Text("Titik potong kurva dengan sumbu X: x = " + rootsText +
         ". Daerah dibagi di titik-titik itu; bagian di bawah sumbu X dihitung dengan tanda minus.");
  s.Math("F(x) = " + PolynomialText(F));
  Rational area = 0;
  std::string sum;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const Rational upper = Evaluate(F, Rational(cuts[i + 1])), lower = Evaluate(F, Rational(cuts[i]));
    const Rational part = upper - lower;
    s.Math("∫ dari " + std::to_string(cuts[i]) + " sampai " + std::to_string(cuts[i + 1]) + " f(x) dx = F(" +
           std::to_string(cuts[i + 1]) + ") − F(" + std::to_string(cuts[i]) + ") = " + RationalText(upper) +
           " − " + Put(Surd(lower)) + " = " + RationalText(part));
    area += abs(part);
    sum += (sum.empty() ? "" : " + ") + RationalText(abs(part));
  }
  // The sum of the pieces is shown only when more than one piece exists.
  s.Result("Luas = " + (cuts.size() > 2 ? sum + " = " : "") + RationalText(area));
  s.Note("Layar LUAS menjumlahkan sampel, jadi hasilnya mendekati luas eksak ini.");
  p.quantities = {Field("LUAS  =", area)};
  p.screen = SumScreen("TFORMLUAS", "LUASINTTERTENTU1", a, b, f);
  return p;
}

}  // namespace matematika::practice
