// Irisan kerucut and statistika.
#include <algorithm>
#include <map>

#include "practice/generators.h"
#include "practice/writing.h"

namespace matematika::practice {

namespace {

// "(x − 2)²", "x²", "(y + 3)²".
std::string Shifted(const char* variable, long centre) {
  // A zero centre prints a plain square. Otherwise the sign is flipped for display, so centre −3
  // on "y" gives "(y + 3)²" and centre 2 on "x" gives "(x − 2)²". The magnitude comes from
  // std::abs.
  if (centre == 0) return Power(variable, 2);
  return "(" + std::string(variable) + (centre < 0 ? " + " : " − ") + Text(std::abs(centre)) + ")²";
}

// Only a and b are read. In each table entry a² − b² = c², for example 25 − 16 = 9, so an ellipse
// with these semi-axes has whole foci.
struct Triple {
  long a, b, c;
};

// An ellipse (bSquared = −b²) or a hyperbola (bSquared = b²) centred at (h, k)
// with its transverse axis across: c = √(a² ± b²), the foci (h ± c, k) and
// e = c/a written out, as the fields Focus1 X … EKSENTRISITAS.
std::vector<Quantity> FociAndEccentricity(long h, long k, long a, long bSquared, SolutionWriter& s) {
  // The sign of bSquared picks the conic. An ellipse with a = 5, b = 4 passes −16, so c = √(25 −
  // 16) = 3. A hyperbola with a = 3, b = 4 passes 16, so c = √25 = 5. The printed line shows the
  // matching " − " or " + " and the magnitude of bSquared.
  const Surd c = SqrtOf(Rational(a * a + bSquared));
  s.Math("c = √(" + Text(a * a) + (bSquared < 0 ? " − " : " + ") + Text(std::abs(bSquared)) +
         ") = " + SurdText(c));
  // f1 is the focus on the right and f2 the one on the left. With h = 2, a = 5 and c = 3, the foci
  // are at x = 5 and x = −1, and e = 3/5.
  const Surd f1 = Surd(h) + c, f2 = Surd(h) - c, e = c / Rational(a);
  s.Math("fokus (p ± c, q) = (" + SurdText(f1) + ", " + Text(k) + ") dan (" + SurdText(f2) + ", " + Text(k) +
         ")");
  s.Math("e = c/a = " + SurdText(e));
  // The five fields are always in this order: focus 1 X, focus 1 Y, focus 2 X, focus 2 Y, e.
  // ConicProblem reads the answers back at offsets 0, 2 and 4 from the start of this block.
  return {Field("Focus1  X  =", f1), Field("Focus1  Y  =", Rational(k)), Field("Focus2  X  =", f2),
          Field("Focus2  Y  =", Rational(k)), Field("EKSENTRISITAS  =", e)};
}

// The centre (h, k) as the fields PUSAT X and Y.
std::vector<Quantity> Centre(long h, long k, SolutionWriter& s) {
  s.Math("pusat (p, q) = (" + Text(h) + ", " + Text(k) + ")");
  return {Field("PUSAT  X  =", Rational(h)), Field("PUSAT  Y  =", Rational(k))};
}

// The vertices (h ± a, k) on the transverse (major) axis, as the hyperbola
// screen's fields Titik puncak X1 … Y2; `text` gets them for the result line.
std::vector<Quantity> Vertices(long h, long k, long a, SolutionWriter& s, std::string& text) {
  // The text is built once and used both in the working line and, through the out parameter, in
  // the caller's result line, so the two always agree.
  text = "(" + Text(h + a) + ", " + Text(k) + ") dan (" + Text(h - a) + ", " + Text(k) + ")";
  s.Math("titik puncak (p ± a, q) = " + text);
  return {Field("Titik puncak  X1  =", Rational(h + a)), Field("Titik puncak  Y1  =", Rational(k)),
          Field("Titik puncak  X2  =", Rational(h - a)), Field("Titik puncak  Y2  =", Rational(k))};
}

// Version 2 asks the centre and the vertices beside the foci and e: the
// fields PUSAT, Focus1, Focus2, EKSENTRISITAS, Titik puncak, in that order.
std::vector<Quantity> CentreFociAndVertices(long h, long k, long a, long bSquared, SolutionWriter& s,
                                            std::string& verticesText) {
  // The layout is centre at 0–1, foci and e at 2–6, vertices at 7–10. Each helper writes its own
  // working lines, so the solution follows the same order. The caller's result indices (2, 4, 6)
  // and its unordered groups starting at 2 and 7 depend on this layout.
  std::vector<Quantity> all = Centre(h, k, s);
  for (Quantity& q : FociAndEccentricity(h, k, a, bSquared, s)) all.push_back(std::move(q));
  for (Quantity& q : Vertices(h, k, a, s, verticesText)) all.push_back(std::move(q));
  return all;
}

}  // namespace

// Level and the drawn kind pick one of four problems. Easy with kind 0 gives a circle, Easy with
// kind 1 a parabola, Medium (or Hard with kind 0) an ellipse, and Hard with kind 1 a hyperbola.
// Every problem fills the text, the working, the answer fields and the screen inputs.
Problem ConicProblem(Level level, SplitMix64& random, int version) {
  Problem p;
  SolutionWriter s(p);
  // The centre (the vertex for the parabola) and the kind are drawn before branching, so each kind
  // shares the same first draws.
  const long h = random.Int(-5, 5), k = random.Int(-5, 5);
  const int kind = random.Pick(2);
  // From version 2 the vertices (and the centre of an ellipse or hyperbola)
  // are asked too; they come from the same draws, so version 1 is unchanged.
  const bool vertices = version >= 2;
  // The statement shows r², not r, so the pupil reads off r = √(r²). Drawing r from 1 to 9 keeps
  // that root whole.
  if (level == Level::Easy && kind == 0) {
    const long r = random.Int(1, 9);
    p.text = "Tentukan pusat dan jari-jari lingkaran " + Shifted("x", h) + " + " + Shifted("y", k) + " = " +
             Text(r * r) + ".";
    s.Text("Bentuk baku (x − a)² + (y − b)² = r² mempunyai pusat (a, b) dan jari-jari r.");
    s.Result("Pusat (" + Text(h) + ", " + Text(k) + "), r = √" + Text(r * r) + " = " + Text(r));
    p.quantities = {Field("PUSAT  X  =", Rational(h)), Field("PUSAT  Y  =", Rational(k)),
                    Field("JARI-JARI  =", Rational(r))};
    p.screen = {"TBOLA", "BOLA1", {{"EDA", Text(h)}, {"EDB", Text(k)}, {"EDP", Text(r)}}, "OK"};
  } else if (level == Level::Easy) {
    // q is never zero, so 4p ≠ 0 and the parabola does not collapse. With h = 1, k = 0 and q = 2,
    // the focus is (3, 0) and the directrix is x = −1.
    const long q = random.NonZero(-4, 4);
    p.text = std::string(vertices ? "Tentukan fokus, direktriks dan titik puncak parabola "
                                  : "Tentukan fokus dan direktriks parabola ") +
             Shifted("y", k) + " = " + Text(4 * q) + "(" + PolynomialText(Polynomial{-h, 1}) + ").";
    s.Text("Bentuk baku (y − b)² = 4p(x − a): puncak (a, b), fokus (a + p, b), direktriks x = a − p.");
    s.Math("4p = " + Text(4 * q) + "  ⟹  p = " + Text(q));
    if (vertices) s.Math("titik puncak (a, b) = (" + Text(h) + ", " + Text(k) + ")");
    s.Result("Fokus (" + Text(h + q) + ", " + Text(k) + "), direktriks x = " + Text(h - q) +
             (vertices ? ", titik puncak (" + Text(h) + ", " + Text(k) + ")" : ""));
    p.quantities = {Field("FOKUS  X  =", Rational(h + q)), Field("FOKUS  Y  =", Rational(k)),
                    Field("DIREKTRIKS  X  =", Rational(h - q))};
    if (vertices) {
      // A parabola has one vertex, so only the X1 and Y1 fields are added, after the three focus
      // and directrix fields.
      p.quantities.push_back(Field("Titik puncak  X1  =", Rational(h)));
      p.quantities.push_back(Field("Titik puncak  Y1  =", Rational(k)));
    }
    p.screen = {"TPARA1", "PARABOLA11", {{"EDA", Text(h)}, {"EDB", Text(k)}, {"EDP", Text(q)}}, "OK"};
  } else if (level == Level::Medium || kind == 0) {
    // An ellipse; at SEDANG with whole foci, at SULIT with foci at surds.
    long a, b;
    // Medium takes a table triple so c is whole. Hard redraws until a² − b² is not a perfect
    // square. For example a = 3, b = 1 gives √8 and is kept, while a = 5, b = 3 gives √16 and is
    // drawn again. Because b ≤ a − 1, the major axis lies across and a² − b² > 0.
    if (level == Level::Medium) {
      static const Triple kTriples[] = {{5, 4, 3},  {5, 3, 4},   {10, 8, 6},
                                        {10, 6, 8}, {13, 12, 5}, {13, 5, 12}};
      const Triple t = kTriples[random.Pick(6)];
      a = t.a, b = t.b;
    } else {
      do a = random.Int(3, 9), b = random.Int(1, a - 1);
      while (SqrtOf(Rational(a * a - b * b)).IsRational());
    }
    p.text = std::string(vertices ? "Tentukan pusat, fokus, eksentrisitas dan titik puncak elips "
                                  : "Tentukan fokus dan eksentrisitas elips ") +
             Shifted("x", h) + "/" + Text(a * a) + " + " + Shifted("y", k) + "/" + Text(b * b) + " = 1.";
    s.Text("a² = " + Text(a * a) + ", b² = " + Text(b * b) + ", sumbu mayor mendatar. c² = a² − b².");
    std::string verticesText;
    // Passing −b² selects the ellipse case in the helpers.
    p.quantities = vertices ? CentreFociAndVertices(h, k, a, -b * b, s, verticesText)
                            : FociAndEccentricity(h, k, a, -b * b, s);
    // foci is the index of focus 1 X: 2 when the two centre fields come first, else 0. Focus 2 X
    // sits at foci + 2 and e at foci + 4.
    const size_t foci = vertices ? 2 : 0;
    s.Result(std::string(vertices ? "Pusat (" + Text(h) + ", " + Text(k) + "), f" : "F") + "okus (" +
             SurdText(*p.quantities[foci].answer) + ", " + Text(k) + ") dan (" +
             SurdText(*p.quantities[foci + 2].answer) + ", " + Text(k) + "), e = " +
             SurdText(*p.quantities[foci + 4].answer) + (vertices ? ", titik puncak " + verticesText : ""));
    // Each group is {first, items, width}. The two foci form two (X, Y) pairs, so the pupil may
    // enter them in either order. With vertices, the two vertex pairs at 7 get the same freedom.
    p.unordered = {{static_cast<int>(foci), 2, 2}};
    if (vertices) p.unordered.push_back({7, 2, 2});
    p.screen = {
        "TELIPS", "ELIPS1", {{"EDA", Text(a)}, {"EDB", Text(b)}, {"EDP", Text(h)}, {"EDQ", Text(k)}}, "OK"};
  } else {
    // No redraw is needed here: a² + b² is always positive, and surd foci are allowed.
    const long a = random.Int(1, 6), b = random.Int(1, 6);
    p.text = std::string(vertices ? "Tentukan pusat, fokus, eksentrisitas, titik puncak dan gradien asimtot "
                                    "hiperbola "
                                  : "Tentukan fokus, eksentrisitas dan gradien asimtot hiperbola ") +
             Shifted("x", h) + "/" + Text(a * a) + " − " + Shifted("y", k) + "/" + Text(b * b) + " = 1.";
    s.Text("a² = " + Text(a * a) + ", b² = " + Text(b * b) + ", terbuka ke kiri dan kanan. c² = a² + b².");
    std::string verticesText;
    p.quantities = vertices ? CentreFociAndVertices(h, k, a, b * b, s, verticesText)
                            : FociAndEccentricity(h, k, a, b * b, s);
    const Rational slope = Q(b, a);
    // With vertices the layout puts focus 1 X at 2, focus 2 X at 4 and e at 6. Without vertices,
    // only the working lines from the helper show the foci.
    if (vertices)
      s.Result("Pusat (" + Text(h) + ", " + Text(k) + "), fokus (" + SurdText(*p.quantities[2].answer) +
               ", " + Text(k) + ") dan (" + SurdText(*p.quantities[4].answer) + ", " + Text(k) +
               "), e = " + SurdText(*p.quantities[6].answer) + ", titik puncak " + verticesText);
    s.Result("asimtot y − q = ±(b/a)(x − p): gradien " + RationalText(slope) + " dan " +
             RationalText(-slope));
    p.quantities.push_back(Field("GRADIEN  ASIMTOT 1  =", slope));
    p.quantities.push_back(Field("GRADIEN  ASIMTOT 2  =", Rational(-slope)));
    // The slopes are appended after the helper's fields. With vertices they sit at 11–12, so {11,
    // 2, 1} lets the pupil swap the two single-field slopes. Without vertices the foci are at 0–3,
    // e at 4 and the slopes at 5–6.
    p.unordered = vertices ? std::vector<UnorderedGroup>{{2, 2, 2}, {7, 2, 2}, {11, 2, 1}}
                           : std::vector<UnorderedGroup>{{0, 2, 2}, {5, 2, 1}};
    p.screen = {"THYPER1",
                "HYPERBOLA1",
                {{"EDA", Text(a)}, {"EDB", Text(b)}, {"EDP", Text(h)}, {"EDQ", Text(k)}},
                "OK"};
  }
  return p;
}

namespace {

// The values are separated by ", " with no leading separator; an empty vector gives an empty
// string.
std::string ListText(const std::vector<long>& values) {
  std::string out;
  for (long v : values) out += (out.empty() ? "" : ", ") + Text(v);
  return out;
}

// The value at position `position` (1-based, possibly between two) of sorted data.
Rational AtPosition(const std::vector<long>& sorted, const Rational& position) {
  // The position is split by floor division into a whole part i and a fraction. For sorted {3, 7,
  // 9, 12} at position 9/4: i = 2, part = 1/4, low = 7, high = 9, so the value is 7 + (1/4)·2 =
  // 15/2. Positions past either end are clamped to the first or last datum, so sorted must not be
  // empty.
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), position.get_num_mpz_t(), position.get_den_mpz_t());
  const long i = whole.get_si();
  const Rational part = position - i;
  if (i >= static_cast<long>(sorted.size())) return sorted.back();
  if (i < 1) return sorted.front();
  const Rational low = sorted[static_cast<size_t>(i - 1)], high = sorted[static_cast<size_t>(i)];
  return low + part * (high - low);
}

// "data ke-2,25 = x₂ + 0,25·(x₃ − x₂) = 7 + 0,25·(9 − 7) = 15/2": a position
// between two data and the value read there.
std::string PositionWorking(const std::vector<long>& sorted, const Rational& position) {
  // The same floor split is repeated so the interpolation can be spelled out. For a whole
  // position, or one outside the data, only "data ke-p = value" is written.
  const Rational value = AtPosition(sorted, position);
  std::string out = "data ke-" + TextbookNumber(position);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), position.get_num_mpz_t(), position.get_den_mpz_t());
  const long i = whole.get_si();
  const Rational part = position - i;
  if (part != 0 && i >= 1 && i < static_cast<long>(sorted.size())) {
    const long low = sorted[static_cast<size_t>(i - 1)], high = sorted[static_cast<size_t>(i)];
    out += " = x" + Text(i) + " + " + TextbookNumber(part) + "·(x" + Text(i + 1) + " − x" + Text(i) +
           ") = " + Text(low) + " + " + TextbookNumber(part) + "·(" + Text(high) + " − " + Text(low) + ")";
  }
  return out + " = " + TextbookNumber(value);
}

}  // namespace

Problem StatisticsProblem(Level level, SplitMix64& random, int version) {
  Problem p;
  SolutionWriter s(p);
  if (level == Level::Hard) {
    // A grouped table: five classes of width c.
    const long width = random.Int(2, 4) * 5, start = random.Int(1, 8) * 10 + 1;
    std::vector<long> f(5);
    long modal;
    // The frequencies are redrawn until the largest occurs exactly once, so the modal class is
    // unique. max_element alone would quietly take the first of a tie.
    do {
      for (auto& v : f) v = random.Int(2, 12);
      modal = std::max_element(f.begin(), f.end()) - f.begin();
    } while (std::count(f.begin(), f.end(), f[static_cast<size_t>(modal)]) != 1);
    long n = 0;
    for (long v : f) n += v;
    p.text = "Tentukan rata-rata, median dan modus data berkelompok berikut:\nKELAS  :  FREKUENSI";
    for (size_t i = 0; i < 5; ++i)
      p.text += "\n" + Text(start + static_cast<long>(i) * width) + " − " +
                Text(start + static_cast<long>(i + 1) * width - 1) + "  :  " + Text(f[i]);
    Rational sum = 0;
    std::string sumText;
    for (size_t i = 0; i < 5; ++i) {
      // The class midpoint is (lower + upper)/2 = (2·lower + width − 1)/2. For 21 − 30 that is
      // 51/2.
      const Rational mid = Q(2 * (start + static_cast<long>(i) * width) + width - 1, 2);
      sum += mid * f[i];
      sumText += (sumText.empty() ? "" : " + ") + Text(f[i]) + "·" + TextbookNumber(mid);
    }
    const Rational mean = sum / n;
    s.Text("n = " + Text(n) + "; titik tengah kelas x dikali frekuensinya f:");
    s.Math("Σ f·x = " + sumText + " = " + TextbookNumber(sum));
    s.Math("rata-rata = Σ f·x / n = " + TextbookNumber(sum) + "/" + Text(n) + " = " + TextbookNumber(mean));
    // Median: the class where the cumulative frequency reaches n/2.
    const Rational half = Q(n, 2);
    long cumulative = 0;
    size_t m = 0;
    while (Rational(cumulative + f[m]) < half) cumulative += f[m++];
    // The lower boundary is half a unit below the lower limit, so the class 31 − 40 gives L =
    // 61/2.
    const Rational lower = Q(2 * (start + static_cast<long>(m) * width) - 1, 2);
    const Rational median = lower + (half - cumulative) / f[m] * width;
    s.Text("Median: n/2 = " + TextbookNumber(half) + " ada di kelas ke-" + Text(static_cast<long>(m) + 1) +
           "; tepi bawahnya L = " + TextbookNumber(lower) +
           ", frekuensi kumulatif sebelumnya F = " + Text(cumulative) + ", frekuensinya f = " + Text(f[m]) +
           ", panjang kelas c = " + Text(width) + ":");
    s.Math("median = L + ((n/2 − F)/f)·c = " + TextbookNumber(lower) + " + ((" + TextbookNumber(half) +
           " − " + Text(cumulative) + ")/" + Text(f[m]) + ")·" + Text(width) + " = " +
           TextbookNumber(median));
    const size_t mo = static_cast<size_t>(modal);
    // A missing neighbour of the first or last class counts as frequency 0. Because the modal
    // frequency is a strict maximum, both d1 and d2 are positive and d1 + d2 is never 0. For f =
    // {3, 5, 9, 4, 2}: mo = 2, d1 = 4, d2 = 5, so the mode is L + (4/9)·c.
    const long d1 = f[mo] - (mo > 0 ? f[mo - 1] : 0), d2 = f[mo] - (mo < 4 ? f[mo + 1] : 0);
    const Rational modeLower = Q(2 * (start + modal * width) - 1, 2);
    const Rational mode = modeLower + Q(d1, d1 + d2) * width;
    s.Text("Modus: kelas ke-" + Text(modal + 1) + " (frekuensi terbesar); L = " + TextbookNumber(modeLower) +
           ", d1 = " + Text(f[mo]) + " − " + Text(mo > 0 ? f[mo - 1] : 0) + " = " + Text(d1) +
           ", d2 = " + Text(f[mo]) + " − " + Text(mo < 4 ? f[mo + 1] : 0) + " = " + Text(d2) +
           ", c = " + Text(width) + ":");
    s.Math("modus = L + (d1/(d1 + d2))·c = " + TextbookNumber(modeLower) + " + (" + Text(d1) + "/(" +
           Text(d1) + " + " + Text(d2) + "))·" + Text(width) + " = " + TextbookNumber(mode));
    s.Result("rata-rata = " + TextbookNumber(mean) + ", median = " + TextbookNumber(median) +
             ", modus = " + TextbookNumber(mode));
    p.quantities = {Field("Rata-rata  =", mean), Field("Median  =", median), Field("Modus  =", mode)};
    // The frequency-distribution screen's class table: lower and upper limit and frequency a line.
    std::string classes;
    // Each line holds the lower limit, upper limit and frequency, separated by spaces, with lines
    // joined by '\n'.
    for (size_t i = 0; i < 5; ++i)
      classes += (i ? "\n" : "") + Text(start + static_cast<long>(i) * width) + " " +
                 Text(start + static_cast<long>(i + 1) * width - 1) + " " + Text(f[i]);
    p.screen = {"TDISTRIBUSI", "DISTRIBUSIFREKUENSI1", {{"EDKELAS", classes}}, "BTOK"};
    return p;
  }
  // At Easy level n is 5 or 7, always odd, so the median falls on a single datum. At Medium it is
  // 6 to 10.
  const long n = level == Level::Easy ? random.Pick(2) * 2 + 5 : random.Int(6, 10);
  std::vector<long> data(static_cast<size_t>(n));
  long modeValue;
  do {
    for (auto& v : data) v = random.Int(1, level == Level::Easy ? 10 : 20);
    // One value twice more, so that the data has a mode.
    data[1] = data[0];
    if (level == Level::Easy) {
      // A whole mean: the last value makes the sum a multiple of n.
      long sum = 0;
      for (size_t i = 0; i + 1 < data.size(); ++i) sum += data[i];
      // n − sum % n lies in [1, n] and makes the total a multiple of n; optionally n is added. The
      // range checks then bring it back into 1..10 without changing it mod n. For n = 5 and a
      // partial sum of 23, it gives 2 or 7.
      data.back() = n - sum % n + (random.Pick(2) ? 0 : n);
      if (data.back() > 10) data.back() -= n;
      if (data.back() < 1) data.back() += n;
    }
    // Values are counted in ascending order. The data is kept only when exactly one value has the
    // top count and that count is above 1; that value is the mode.
    std::map<long, int> count;
    for (long v : data) ++count[v];
    int best = 0, ties = 0;
    modeValue = 0;
    for (auto [v, c] : count) {
      if (c > best)
        best = c, ties = 1, modeValue = v;
      else if (c == best)
        ++ties;
    }
    if (ties == 1 && best > 1) break;
  } while (true);
  // Up to version 2 the repeated value came first and, at MUDAH, usually was
  // the mode; from version 3 the values are listed in a drawn order.
  if (version >= 3)
    for (size_t i = data.size() - 1; i > 0; --i)
      std::swap(data[i], data[static_cast<size_t>(random.Int(0, static_cast<long>(i)))]);
  // The sorted copy feeds the median, the quartiles and the working, while data keeps the order
  // shown to the pupil and typed into the screen.
  std::vector<long> sorted = data;
  std::sort(sorted.begin(), sorted.end());
  p.text = "Data: " + ListText(data) + ".";
  Rational sum = 0;
  for (long v : data) sum += v;
  const Rational mean = sum / n;
  s.Text("Data terurut: " + ListText(sorted) + ";  n = " + Text(n) + ".");
  std::string terms;
  for (long v : sorted) terms += (terms.empty() ? "" : " + ") + Text(v);
  s.Math("Σx = " + terms + " = " + RationalText(sum));
  s.Math("rata-rata = Σx/n = " + RationalText(sum) + "/" + Text(n) + " = " + RationalText(mean));
  if (level == Level::Easy) {
    p.text += "\nTentukan rata-rata, median, modus dan jangkauannya.";
    // Since n is odd, (n + 1)/2 is whole: with n = 7 the median is the 4th datum.
    const Rational median = AtPosition(sorted, Q(n + 1, 2));
    s.Math("median = " + PositionWorking(sorted, Q(n + 1, 2)));
    s.Math("modus = " + Text(modeValue) + " (paling sering muncul)");
    s.Math("jangkauan = " + Text(sorted.back()) + " − " + Text(sorted.front()) + " = " +
           Text(sorted.back() - sorted.front()));
    s.Result("rata-rata " + RationalText(mean) + ", median " + RationalText(median) + ", modus " +
             Text(modeValue) + ", jangkauan " + Text(sorted.back() - sorted.front()));
    p.quantities = {Field("Rata-rata  =", mean), Field("Median  =", median),
                    Field("Modus  =", Rational(modeValue)),
                    Field("Jangkauan  =", Rational(sorted.back() - sorted.front()))};
  } else {
    p.text += "\nTentukan rata-rata, kuartil Q1, Q2, Q3 (Qi pada data ke-i(n+1)/4) dan ragam populasinya.";
    const char* const names[] = {"Q1", "Q2", "Q3"};
    Rational quartiles[3];
    for (int i = 0; i < 3; ++i) {
      // Qi lies at i(n + 1)/4. For n = 6 that is 7/4, 7/2 and 21/4, each read by interpolation
      // between neighbours.
      const Rational position = Q((i + 1) * (n + 1), 4);
      quartiles[i] = AtPosition(sorted, position);
      s.Math(std::string(names[i]) + " = " + PositionWorking(sorted, position));
    }
    Rational squares = 0;
    std::string deviations;
    for (long v : sorted) {
      // The mean is exact, so each deviation and its square stay rational. The population variance
      // then divides by n, not n − 1.
      squares += (v - mean) * (v - mean);
      deviations += (deviations.empty() ? "" : " + ") + Put(Surd(Rational(v - mean))) + "²";
    }
    const Rational variance = squares / n;
    s.Text("Simpangan tiap data dari x̄ = " + RationalText(mean) + ", dikuadratkan lalu dijumlah:");
    s.Math("Σ(x − x̄)² = " + deviations + " = " + RationalText(squares));
    s.Math("ragam = Σ(x − x̄)²/n = " + Put(Surd(squares)) + "/" + Text(n) + " = " + RationalText(variance));
    s.Result("rata-rata " + RationalText(mean) + ", Q1 " + RationalText(quartiles[0]) + ", Q2 " +
             RationalText(quartiles[1]) + ", Q3 " + RationalText(quartiles[2]) + ", ragam " +
             RationalText(variance));
    p.quantities = {Field("Rata-rata  =", mean), Field("Q1  =", quartiles[0]), Field("Q2  =", quartiles[1]),
                    Field("Q3  =", quartiles[2]), Field("Ragam  (populasi)  =", variance)};
  }
  // The screen gets the values in the order shown, not sorted.
  p.screen = {"TDATATUNGGAL", "DATATUNGGAL1", {{"EDDATA", ListText(data)}}, "BTOK"};
  return p;
}

// Only Conic and Statistics take version. Topic and level are stamped after the generator returns,
// so they always match the request.
Problem GenerateProblem(Topic topic, Level level, SplitMix64& random, int version) {
  Problem p;
  switch (topic) {
    case Topic::FunctionValue:
      p = FunctionValueProblem(level, random);
      break;
    case Topic::Limit:
      p = LimitProblem(level, random);
      break;
    case Topic::Tangent:
      p = TangentProblem(level, random);
      break;
    case Topic::Integral:
      p = IntegralProblem(level, random);
      break;
    case Topic::Area:
      p = AreaProblem(level, random);
      break;
    case Topic::Quadratic:
      p = QuadraticProblem(level, random);
      break;
    case Topic::Crossing:
      p = CrossingProblem(level, random);
      break;
    case Topic::LinearSystem:
      p = LinearSystemProblem(level, random);
      break;
    case Topic::Matrix:
      p = MatrixProblem(level, random);
      break;
    case Topic::Conic:
      p = ConicProblem(level, random, version);
      break;
    case Topic::Statistics:
      p = StatisticsProblem(level, random, version);
      break;
  }
  p.topic = topic;
  p.level = level;
  return p;
}

// The name is indexed by the enum's value, so this list must keep the order of Topic and hold
// kTopicCount entries.
const char* TopicName(Topic topic) {
  static const char* const kNames[] = {"NILAI FUNGSI",
                                       "LIMIT",
                                       "TURUNAN DAN GARIS SINGGUNG",
                                       "INTEGRAL TERTENTU",
                                       "LUAS DAERAH",
                                       "PERSAMAAN KUADRAT",
                                       "TITIK POTONG DUA FUNGSI",
                                       "SISTEM PERSAMAAN LINEAR",
                                       "MATRIKS",
                                       "IRISAN KERUCUT",
                                       "STATISTIKA"};
  return kNames[static_cast<int>(topic)];
}

// The list is indexed by Level's value: Easy, Medium, Hard map to MUDAH, SEDANG, SULIT.
const char* LevelName(Level level) {
  static const char* const kNames[] = {"MUDAH", "SEDANG", "SULIT"};
  return kNames[static_cast<int>(level)];
}

}  // namespace matematika::practice
