// Persamaan kuadrat, titik potong dua fungsi, sistem persamaan linear, matriks.
#include <array>

#include "practice/generators.h"
#include "practice/writing.h"

namespace matematika::practice {

namespace {

// a x² + b x + c = 0 by the quadratic formula, written out; the roots when real.
std::vector<Surd> QuadraticFormula(const Rational& a, const Rational& b, const Rational& c,
                                   SolutionWriter& s) {
  const Rational d = b * b - 4 * a * c;
  s.Math("D = b² − 4ac = " + Put(Surd(b)) + "² − 4·" + Put(Surd(a)) + "·" + Put(Surd(c)) + " = " +
         RationalText(d));
  if (d < 0) {
    s.Result("D < 0: tidak ada akar real.");
    return {};
  }
  const Surd root = SqrtOf(d);
  s.Math("x = (−b ± √D)/(2a) = (" + RationalText(-b) + " ± √" + RationalText(d) + ")/" + Put(Surd(2 * a)));
  // √D worked out where it simplifies: √49 = 7, √8 = 2√2.
  if (SurdText(root) != "√" + RationalText(d)) s.Math("√" + RationalText(d) + " = " + SurdText(root));
  if (d == 0) s.Text("D = 0: kedua akar sama (akar kembar).");
  // The first root takes +√D and the second −√D, so they are not sorted by size. For x² − 3x + 2,
  // D = 1, x₁ = (3 + 1)/2 = 2 and x₂ = (3 − 1)/2 = 1. Each caller passes a nonzero a, so 2a is
  // never zero.
  const Surd x1 = (Surd(-b) + root) / (2 * a), x2 = (Surd(-b) - root) / (2 * a);
  s.Math("x₁ = " + SurdText(x1) + ",  x₂ = " + SurdText(x2));
  // Both roots are returned even when D = 0, so callers can always read two entries from a
  // non-empty result.
  return {x1, x2};
}

}  // namespace

// Each level builds f in its own way, with coefficients stored constant first. The shared working
// then solves f = 0 with the quadratic formula. Easy and Medium go on to the sum, product, axis
// and extreme value.
Problem QuadraticProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  // The "no answer" choice is offered only on Hard, the only level whose polynomials can have D <
  // 0.
  p.noneOffered = level == Level::Hard;
  Polynomial f;
  if (level == Level::Easy) {
    // Roots of the same parity: the axis and the extreme value are whole too.
    const long r = random.Int(-6, 6), t = r + 2 * random.Int(r < 0 ? 0 : -3, r < 0 ? 3 : 0);
    // {r·t, −(r + t), 1} is (x − r)(x − t). The step from r is taken toward zero, so t stays
    // within −6 … 6: r = −2 with a draw of 2 gives t = 2 and f = x² − 4.
    f = {r * t, -(r + t), 1};
  } else if (level == Level::Medium) {
    // (q x − n)(x − t)·k: one root a fraction n/q.
    long q = random.Int(2, 4), n;
    // n must not be a multiple of q, so the root n/q is not whole. For example, q = 3 and n = 4.
    do n = random.NonZero(-7, 7);
    while (n % q == 0);
    const long t = random.Int(-5, 5), k = random.Sign();
    // This expands k(qx − n)(x − t). With q = 2, n = 3, t = 1 and k = −1 it gives {−3, 5, −2},
    // that is −2x² + 5x − 3, whose roots are 3/2 and 1.
    f = {k * n * t, -k * (q * t + n), k * q};
  } else {
    // Draws 0 and 1 pick the special cases; every other draw reaches the final branch.
    const int kind = random.Pick(4);  // surd roots twice as often as the special cases
    const long a = random.NonZero(-3, 3);
    if (kind == 0) {  // a double root
      const long r = random.Int(-6, 6);
      // a(x − r)² expanded, so D = 4a²r² − 4a·a r² = 0.
      f = {a * r * r, -2 * a * r, a};
    } else if (kind == 1) {  // no real root: D < 0
      long b, c;
      // Redraws until D < 0. A solution always exists: for a > 0, b = 0 and c = 1 work; for a < 0,
      // b = 0 and c = −1 work.
      do b = random.Int(-8, 8), c = random.Int(-9, 9);
      while (b * b - 4 * a * c >= 0);
      f = {c, b, a};
    } else {  // irrational roots
      long b, c, d;
      do {
        // A positive D that is not a perfect square is required, so √D keeps a surd part. With a =
        // 1, b = 2 and c = −1, D = 8 = (2√2)², and the draw is accepted.
        b = random.Int(-9, 9), c = random.Int(-9, 9), d = b * b - 4 * a * c;
      } while (d <= 0 || SqrtOf(Rational(d)).IsRational());
      f = {c, b, a};
    }
  }
  // Coefficients are stored constant first, so f[2] is the x² coefficient.
  const Rational a = f[2], b = f[1], c = f[0];
  p.text = "Tentukan akar-akar persamaan " + PolynomialText(f) + " = 0";
  s.Text("a = " + RationalText(a) + ", b = " + RationalText(b) + ", c = " + RationalText(c) + ".");
  // The result is empty only when D < 0. Only the Hard no-real-root kind can produce that, so Easy
  // and Medium can always index roots[0] and roots[1].
  const std::vector<Surd> roots = QuadraticFormula(a, b, c, s);
  p.screen = {"TFORMAKAR",
              "AKARAKARPERSAMAANKUADRAD1",
              {{"EDa", RationalText(a)}, {"EDb", RationalText(b)}, {"EDc", RationalText(c)}},
              "Button1"};
  p.unordered = {{0, 2, 1}};
  // Hard asks only for the roots, so it returns before the sum, product, axis and extreme value
  // are worked out.
  if (level == Level::Hard) {
    p.text += " (jika ada).";
    if (roots.empty()) {
      p.noneIsRight = true;
      // The two root labels are kept with no answer, so the pupil sees the same fields whether or
      // not roots exist.
      p.quantities = {NoField(" X1    ="), NoField("X2   =")};
    } else {
      p.quantities = {Field(" X1    =", roots[0]), Field("X2   =", roots[1])};
    }
    return p;
  }
  p.text += ", jumlah dan hasil kali akar, sumbu simetri dan nilai kritis (ekstrem) dari f(x) = " +
            PolynomialText(f) + ".";
  // The sum and product come from −b/a and c/a, and the axis is −b/(2a). The extreme value is f
  // evaluated at the axis, which equals −D/(4a). For x² − 4: sum 0, product −4, axis 0, extreme
  // −4.
  const Rational sum = -b / a, product = c / a, axis = -b / (2 * a), extreme = Evaluate(f, axis);
  s.Math("x₁ + x₂ = −b/a = " + RationalText(sum) + ",  x₁·x₂ = c/a = " + RationalText(product));
  s.Math("sumbu simetri x = −b/(2a) = " + RationalText(axis));
  s.Math("nilai kritis = f(" + RationalText(axis) + ") = −D/(4a) = " + RationalText(extreme));
  p.quantities = {Field(" X1    =", roots[0]),       Field("X2   =", roots[1]),
                  Field("X1 +  X2   =", sum),        Field("X1  *  X2   =", product),
                  Field("SUMBU  SIMETRI   =", axis), Field("NILAI  KRITIS   =", extreme)};
  return p;
}

// The crossings of the parabola f and the line g are the roots of h = f − g, solved with the same
// quadratic working as QuadraticProblem. The y values then come from g.
Problem CrossingProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  p.noneOffered = level == Level::Hard;
  // f(x) = a x² + b x + c and g(x) = m x + n; f − g = a x² + (b − m) x + (c − n).
  long a = 1, m = random.Int(-4, 4), n = random.Int(-6, 6), b, c;
  if (level == Level::Easy) {
    const long r = random.Int(-4, 4);
    long t;
    do t = random.Int(-4, 4);
    while (t == r);
    // b and c are chosen so that h = (x − r)(x − t), with distinct whole crossings r and t. For m
    // = 1, n = 0, r = 1 and t = 2: b = −2, c = 2, f = x² − 2x + 2, and h = x² − 3x + 2.
    b = m - (r + t);
    c = n + r * t;
  } else if (level == Level::Medium) {
    // a(x − t)(x − k/a) with k/a not whole.
    a = random.Int(2, 3) * random.Sign();
    long k;
    // k must not be a multiple of a, so the crossing k/a is not whole. Here h = (x − t)(ax − k) =
    // ax² − (at + k)x + kt, which matches b − m and c − n below.
    do k = random.NonZero(-6, 6);
    while (k % a == 0);
    const long t = random.Int(-3, 3);
    b = m - (a * t + k);
    c = n + k * t;
  } else {
    a = random.NonZero(-2, 2);
    // A draw of 0 asks for a line that misses the curve; otherwise the crossings are irrational.
    const bool none = random.Pick(3) == 0;
    do {
      b = random.Int(-6, 6);
      // No crossing needs a(c − n) > 0, so c lies beyond n on the side of a's sign;
      // drawn from all of −6 … 6 it may never get there (a < 0 and n = −6).
      c = none ? n + (a > 0 ? 1 : -1) * random.Int(1, 6) : random.Int(-6, 6);
      // d is the discriminant of h = f − g, not of f.
      const long d = (b - m) * (b - m) - 4 * a * (c - n);
      // The draw is accepted when d < 0 in the no-crossing case, or when d > 0 and is not a
      // perfect square in the other case; anything else is redrawn.
      if (none ? d < 0 : d > 0 && !SqrtOf(Rational(d)).IsRational()) break;
    } while (true);
  }
  // h subtracts g term by term; g has only the constant and x coefficients.
  const Polynomial f{c, b, a}, g{n, m}, h{c - n, b - m, a};
  p.text = "Tentukan titik potong kurva f(x) = " + PolynomialText(f) +
           " dan garis g(x) = " + PolynomialText(g) + (level == Level::Hard ? " (jika ada)." : ".");
  s.Text("Di titik potong f(x) = g(x), jadi:");
  s.Math(PolynomialText(f) + " = " + PolynomialText(g) + "  ⟺  " + PolynomialText(h) + " = 0");
  const std::vector<Surd> xs = QuadraticFormula(h[2], h[1], h[0], s);
  // The second function is entered with a zero x² coefficient, so the line fits the screen's
  // second quadratic.
  p.screen = {"TFORMPOTONG",
              "TITIKPOTONGDUAFUNGSIX1",
              {{"EDa1", Text(a)},
               {"EDb1", Text(b)},
               {"EDc1", Text(c)},
               {"EDA2", "0"},
               {"EDB2", Text(m)},
               {"EDC2", Text(n)}},
              "Button1"};
  p.unordered = {{0, 2, 2}};
  // xs is empty only on the Hard no-crossing draw.
  if (xs.empty()) {
    s.Result("Kurva dan garis tidak berpotongan.");
    p.noneIsRight = true;
    p.quantities = {NoField(" X1    ="), NoField("Y1   ="), NoField("X2   ="), NoField("Y2   =")};
  } else {
    // The y values come from the line: at a crossing f = g, and a linear g keeps each y a surd of
    // the same √c as x.
    const Surd y1 = Evaluate(g, xs[0]), y2 = Evaluate(g, xs[1]);
    s.Math("y = g(x): y₁ = " + SurdText(y1) + ",  y₂ = " + SurdText(y2));
    s.Result("Titik potong: (" + SurdText(xs[0]) + ", " + SurdText(y1) + ") dan (" + SurdText(xs[1]) + ", " +
             SurdText(y2) + ")");
    p.quantities = {Field(" X1    =", xs[0]), Field("Y1   =", y1), Field("X2   =", xs[1]),
                    Field("Y2   =", y2)};
  }
  return p;
}

namespace {

using Matrix = std::vector<std::vector<Rational>>;

// Order 2 uses ad − bc; every other size is expanded along the first row as order 3. Callers in
// this file pass only order 2 or 3.
Rational Determinant(const Matrix& m) {
  if (m.size() == 2) return m[0][0] * m[1][1] - m[0][1] * m[1][0];
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The entries are whole numbers in −range … range, held as rationals.
Matrix RandomMatrix(SplitMix64& random, int n, long range) {
  Matrix m(static_cast<size_t>(n), std::vector<Rational>(static_cast<size_t>(n)));
  for (auto& row : m)
    for (auto& v : row) v = random.Int(-range, range);
  return m;
}

// Rows are separated by "; " and entries by spaces, for example "[1 2; 3 4]".
std::string MatrixText(const Matrix& m) {
  std::string out;
  for (const auto& row : m) {
    out += out.empty() ? "[" : "; ";
    for (size_t j = 0; j < row.size(); ++j) out += (j ? " " : "") + RationalText(row[j]);
  }
  return out + "]";
}

// m with column `column` replaced by `v`.
Matrix WithColumn(Matrix m, size_t column, const std::vector<Rational>& v) {
  // m is taken by value, so the caller's matrix is left unchanged.
  for (size_t i = 0; i < m.size(); ++i) m[i][column] = v[i];
  return m;
}

std::string P(const Rational& r) { return Put(Surd(r)); }

// "a·d − b·c" with the numbers of a 2 × 2 matrix put in.
std::string CrossText(const Rational& a, const Rational& d, const Rational& b, const Rational& c) {
  return P(a) + "·" + P(d) + " − " + P(b) + "·" + P(c);
}

// The minor of m without row i and column j, as a 2 × 2 cross: "(e·i − f·h)".
std::string MinorText(const Matrix& m, size_t i, size_t j) {
  // The four remaining entries are collected row by row, so v[0] v[1] / v[2] v[3] form the 2 × 2
  // minor, and its determinant is v[0]·v[3] − v[1]·v[2].
  std::vector<Rational> v;
  for (size_t r = 0; r < 3; ++r)
    for (size_t c = 0; c < 3; ++c)
      if (r != i && c != j) v.push_back(m[r][c]);
  return "(" + CrossText(v[0], v[3], v[1], v[2]) + ")";
}

// The working of a determinant: ad − bc for order 2, the expansion along the
// first row by cofactors for order 3, each with its numbers.
std::string DeterminantWorking(const std::string& name, const Matrix& m) {
  if (m.size() == 2)
    return name + " = ad − bc = " + CrossText(m[0][0], m[1][1], m[0][1], m[1][0]) + " = " +
           RationalText(Determinant(m));
  std::string sum;
  for (size_t j = 0; j < 3; ++j)
    sum += (j == 0 ? "" : j == 1 ? " − " : " + ") + P(m[0][j]) + "·" + MinorText(m, 0, j);
  return name + " = a₁₁C₁₁ + a₁₂C₁₂ + a₁₃C₁₃ = " + sum + " = " + RationalText(Determinant(m));
}

// Row i and column j are dropped, and the determinant of what remains is taken. For order 2 the
// minor is a single entry. The sign is (−1)^(i+j): for order 2, i = 0 and j = 1 give −m[1][0].
Rational Cofactor(const Matrix& m, size_t i, size_t j) {
  Matrix minor;
  for (size_t r = 0; r < m.size(); ++r) {
    if (r == i) continue;
    std::vector<Rational> row;
    for (size_t c = 0; c < m.size(); ++c)
      if (c != j) row.push_back(m[r][c]);
    minor.push_back(row);
  }
  const Rational d = minor.size() == 1 ? minor[0][0] : Determinant(minor);
  return (i + j) % 2 ? Rational(-d) : d;
}

// The matrix's cells as inputs "A11", "A12", ...
std::vector<std::pair<std::string, std::string>> MatrixFields(const std::string& name, const Matrix& m) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (size_t i = 0; i < m.size(); ++i)
    for (size_t j = 0; j < m.size(); ++j)
      fields.push_back({name + std::to_string(i + 1) + std::to_string(j + 1), RationalText(m[i][j])});
  return fields;
}

}  // namespace

// Solves by Cramer's rule: each unknown is Dⱼ/D, where Dⱼ is the determinant with column j
// replaced by the right-hand side.
Problem LinearSystemProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  p.noneOffered = level == Level::Hard;
  // Easy uses two unknowns; Medium and Hard use three.
  const int n = level == Level::Easy ? 2 : 3;
  Matrix m;
  std::vector<Rational> rhs(static_cast<size_t>(n));
  // Only Hard can draw a singular system.
  const bool singular = level == Level::Hard && random.Pick(4) == 0;
  if (singular) {
    // The third equation a combination of the first two (a dependent or an
    // inconsistent system).
    m = RandomMatrix(random, 3, 5);
    const long k1 = random.NonZero(-2, 2), k2 = random.NonZero(-2, 2);
    // Row 3 is k1·row 1 + k2·row 2, so D = 0. The right-hand side is drawn separately, so the
    // system is either inconsistent or dependent, and in both cases it has no unique solution.
    for (size_t j = 0; j < 3; ++j) m[2][j] = k1 * m[0][j] + k2 * m[1][j];
    rhs = {random.Int(-9, 9), random.Int(-9, 9), random.Int(-9, 9)};
  } else {
    // Redraws until D ≠ 0, so the non-singular branch always has a unique solution.
    do m = RandomMatrix(random, n, level == Level::Easy ? 5 : 4);
    while (Determinant(m) == 0);
    std::vector<Rational> solution(static_cast<size_t>(n));
    if (level == Level::Hard) {
      // A right-hand side that gives fractions.
      for (auto& v : rhs) v = random.Int(-12, 12);
    } else {
      // A whole solution is picked first and rhs = m·solution, so Easy and Medium answers are
      // whole.
      for (auto& v : solution) v = random.Int(-5, 5);
      for (size_t i = 0; i < rhs.size(); ++i)
        for (size_t j = 0; j < rhs.size(); ++j) rhs[i] += m[i][j] * solution[j];
    }
  }
  static const char* const kNames[] = {"x", "y", "z"};
  p.text = "Selesaikan sistem persamaan linear berikut" +
           std::string(level == Level::Hard ? " (jika penyelesaiannya tunggal)" : "") + ":";
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    std::string eq;
    for (size_t j = 0; j < static_cast<size_t>(n); ++j) {
      const Rational& v = m[i][j];
      if (v == 0) continue;
      // Zero terms are skipped and a coefficient of ±1 is written without its 1; a row that is all
      // zero prints as "0".
      const std::string mag = abs(v) == 1 ? "" : RationalText(abs(v));
      // The first term carries only a leading minus; later terms join with " − " or " + " followed
      // by the magnitude.
      eq += eq.empty() ? (v < 0 ? "−" : "") + mag + kNames[j] : (v < 0 ? " − " : " + ") + mag + kNames[j];
    }
    p.text += "\n" + (eq.empty() ? "0" : eq) + " = " + RationalText(rhs[i]);
  }
  const Rational d = Determinant(m);
  s.Text("Aturan Cramer: D adalah determinan koefisien; Dx, Dy" + std::string(n == 3 ? ", Dz" : "") +
         " determinan dengan kolomnya diganti ruas kanan.");
  s.Math("D = det " + MatrixText(m));
  s.Math(DeterminantWorking("D", m));
  static const char* const kLabels[] = {"NILAI   X  =", "NILAI  Y  =", "NILAI  Z  ="};
  // D is zero only in the singular branch, since the other branch rejected zero determinants.
  if (d == 0) {
    s.Result("D = 0: sistem tidak mempunyai penyelesaian tunggal.");
    p.noneIsRight = true;
    for (int j = 0; j < n; ++j) p.quantities.push_back(NoField(kLabels[j]));
  } else {
    for (size_t j = 0; j < static_cast<size_t>(n); ++j) {
      // For x + y = 3 and x − y = 1: D = −2, Dx = 3·(−1) − 1·1 = −4, so x = 2.
      const Rational dj = Determinant(WithColumn(m, j, rhs));
      const Rational v = dj / d;
      const std::string name = std::string("D") + kNames[j];
      s.Math(name + " = det " + MatrixText(WithColumn(m, j, rhs)));
      s.Math(DeterminantWorking(name, WithColumn(m, j, rhs)));
      s.Math(std::string(kNames[j]) + " = " + name + "/D = " + RationalText(dj) + "/" + P(d) + " = " +
             RationalText(v));
      p.quantities.push_back(Field(kLabels[j], v));
    }
    std::string all;
    for (size_t j = 0; j < static_cast<size_t>(n); ++j)
      all += (j ? ", " : "") + std::string(kNames[j]) + " = " + SurdText(*p.quantities[j].answer);
    s.Result(all);
  }
  // Each order has its own field names and button: ED1A/B/C with BT1 for two unknowns, ED2A/B/C/D
  // with BT2 for three.
  if (n == 2) {
    p.screen = {"TLINEAR", "DUADANTIGAVARIABEL1", {}, "BT1"};
    for (size_t i = 0; i < 2; ++i) {
      const std::string row = std::to_string(i + 1);
      p.screen.fields.push_back({"ED1A" + row, RationalText(m[i][0])});
      p.screen.fields.push_back({"ED1B" + row, RationalText(m[i][1])});
      p.screen.fields.push_back({"ED1C" + row, RationalText(rhs[i])});
    }
  } else {
    p.screen = {"TLINEAR", "DUADANTIGAVARIABEL1", {}, "BT2"};
    for (size_t i = 0; i < 3; ++i) {
      const std::string row = std::to_string(i + 1);
      for (size_t j = 0; j < 3; ++j)
        p.screen.fields.push_back({"ED2" + std::string(1, "ABC"[j]) + row, RationalText(m[i][j])});
      p.screen.fields.push_back({"ED2D" + row, RationalText(rhs[i])});
    }
  }
  return p;
}

// Easy multiplies two 2 × 2 matrices. Medium (order 2) and Hard (order 3) ask for the determinant
// and the inverse by adjoint over determinant.
Problem MatrixProblem(Level level, SplitMix64& random) {
  Problem p;
  SolutionWriter s(p);
  if (level == Level::Easy) {
    const Matrix a = RandomMatrix(random, 2, 5), b = RandomMatrix(random, 2, 5);
    p.text = "Hitunglah hasil kali A·B dengan A = " + MatrixText(a) + " dan B = " + MatrixText(b) + ".";
    s.Text("Unsur baris i kolom j dari A·B = baris i dari A kali kolom j dari B:");
    for (size_t i = 0; i < 2; ++i)
      for (size_t j = 0; j < 2; ++j) {
        // Entry ij is row i of A times column j of B. With A = [1 2; 3 4] and B = [0 1; 1 0], C11
        // = 1·0 + 2·1 = 2.
        const Rational v = a[i][0] * b[0][j] + a[i][1] * b[1][j];
        const std::string name = "C" + std::to_string(i + 1) + std::to_string(j + 1);
        s.Math(name + " = " + Put(Surd(a[i][0])) + "·" + Put(Surd(b[0][j])) + " + " + Put(Surd(a[i][1])) +
               "·" + Put(Surd(b[1][j])) + " = " + RationalText(v));
        // The entries are pushed row by row, so indices 0 … 3 below are C11, C12, C21 and C22.
        p.quantities.push_back(Field(name + "  =", v));
      }
    s.Result("A·B = [" + SurdText(*p.quantities[0].answer) + " " + SurdText(*p.quantities[1].answer) + "; " +
             SurdText(*p.quantities[2].answer) + " " + SurdText(*p.quantities[3].answer) + "]");
    // The product screen: both orders 2 x 2, then the entries.
    p.screen = {
        "TKMATRIK", "PEKALIANMATRIK1", {{"EDM", "2"}, {"edn", "2"}, {"edn2", "2"}, {"edo", "2"}}, "BTOK"};
    // A's cells, then B's, are appended after the four order fields.
    for (const auto& grid : {MatrixFields("A", a), MatrixFields("B", b)})
      p.screen.fields.insert(p.screen.fields.end(), grid.begin(), grid.end());
    return p;
  }
  const int n = level == Level::Medium ? 2 : 3;
  p.noneOffered = level == Level::Hard;
  Matrix a;
  // On a quarter of Hard draws, row 3 = k·row 1 + row 2, so det A = 0 and the no-inverse answer is
  // right.
  if (level == Level::Hard && random.Pick(4) == 0) {
    a = RandomMatrix(random, 3, 4);
    const long k = random.NonZero(-2, 2);
    for (size_t j = 0; j < 3; ++j) a[2][j] = k * a[0][j] + a[1][j];
  } else {
    do a = RandomMatrix(random, n, level == Level::Medium ? 6 : 4);
    while (Determinant(a) == 0);
  }
  const Rational d = Determinant(a);
  p.text = "Tentukan determinan dan invers matriks A = " + MatrixText(a) +
           (level == Level::Hard ? " (jika ada)." : ".");
  s.Math(DeterminantWorking("det A", a));
  if (d == 0) {
    s.Result("det A = 0: matriks singular, tidak mempunyai invers.");
    p.noneIsRight = true;
    // The field layout matches the invertible case: DET first, then the n² entries of B.
    p.quantities.push_back(NoField("DET  ="));
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        p.quantities.push_back(NoField("B" + std::to_string(i) + std::to_string(j) + "  ="));
  } else {
    p.quantities.push_back(Field("DET  =", d));
    s.Text("Invers = adjoin/det; adjoin adalah transpos matriks kofaktor:");
    if (n == 2) {
      // For order 2 the adjoint swaps the diagonal and negates the other two entries. For A = [2
      // 1; 1 1], adj A = [1 −1; −1 2].
      s.Math("adj A = [d  −b; −c  a] = [" + RationalText(a[1][1]) + "  " + RationalText(-a[0][1]) + "; " +
             RationalText(-a[1][0]) + "  " + RationalText(a[0][0]) + "]");
    } else {
      // The nine cofactors, each a signed 2 × 2 minor.
      for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) {
          const std::string index = std::to_string(i + 1) + std::to_string(j + 1);
          s.Math("C" + index + " = " + ((i + j) % 2 ? "−" : "+") + MinorText(a, i, j) + " = " +
                 RationalText(Cofactor(a, i, j)));
        }
    }
    Matrix adj(static_cast<size_t>(n), std::vector<Rational>(static_cast<size_t>(n)));
    for (size_t i = 0; i < static_cast<size_t>(n); ++i)
      for (size_t j = 0; j < static_cast<size_t>(n); ++j) adj[j][i] = Cofactor(a, i, j);
    if (n == 3) s.Math("adj A = (Cᵢⱼ)ᵀ = " + MatrixText(adj));
    Matrix inv = adj;
    // d ≠ 0 in this branch, so the division is defined.
    for (auto& row : inv)
      for (auto& v : row) v /= d;
    s.Result("A⁻¹ = (1/" + Put(Surd(d)) + ")·adj A = " + MatrixText(inv));
    for (size_t i = 0; i < static_cast<size_t>(n); ++i)
      for (size_t j = 0; j < static_cast<size_t>(n); ++j)
        p.quantities.push_back(Field("B" + std::to_string(i + 1) + std::to_string(j + 1) + "  =", inv[i][j]));
  }
  // The inverse screen: order 2 in its upper part, order 3 below.
  p.screen = n == 2 ? ScreenInputs{"TINVERS", "INVERSMATRIK1", MatrixFields("EDA", a), "Button3"}
                    : ScreenInputs{"TINVERS", "INVERSMATRIK1", MatrixFields("A", a), "BTOK"};
  return p;
}

}  // namespace matematika::practice
