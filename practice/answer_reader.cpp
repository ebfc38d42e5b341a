/*
 * Reads a pupil's typed answer into an exact surd or a long double, and marks a problem's fields
 * against their stored answers. Tokens splits the text into numbers, operators, superscript
 * exponents, glyphs and lowercased names, always ending with an End token. Parser computes the
 * value while it parses, and each arithmetic helper keeps the result exact only when both sides
 * are Compatible, else falls back to long double. A fault anywhere is thrown as a ReadFault
 * carrying one of the header's reason strings and is caught only in ReadAnswer, which turns it
 * into an Unreadable answer. CheckAnswers reads every field first, matches order-free groups over
 * all permutations, marks the rest one by one, and finally turns wrong fields that read right as
 * thousands groupings into Unreadable ones.
 */
#include "practice/answer_reader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

namespace matematika::practice {

namespace {

// The longest answer read; a longer one is surely not an answer.
constexpr size_t kLongestAnswer = 120;
// Exact values beyond this many bits are no answer a pupil types; they are
// read as too large rather than computed for ever.
constexpr size_t kLargestBits = 4096;
// Roots are taken exactly of rationals whose numerator times denominator
// stays below this (the square factor is found by trial division).
const mpz_class kLargestRooted("1000000000000", 10);

// Thrown by every reading step that fails; reason is one of the header's constant strings, shown
// to the pupil as given.
struct ReadFault {
  const char* reason;
};

enum class TokenKind {
  Number,
  Plus,
  Minus,
  Times,
  Divide,
  Power,
  Super,
  Open,
  Close,
  Root,
  Pi,
  Vulgar,
  Name,
  End
};

struct Token {
  explicit Token(TokenKind k) : kind(k) {}
  TokenKind kind;
  std::string text;          // Number: its digits and separator; Name: the name
  long super = 0;            // Super: the exponent
  long top = 0, bottom = 1;  // Vulgar
};

// a and b are the numerator and denominator of a Vulgar glyph; the other kinds keep 0 and 1, which
// Tokens copies but nothing reads.
struct Glyph {
  const char* utf8;
  TokenKind kind;
  long a = 0, b = 1;
};

// The non-ASCII characters the program writes or a keyboard offers.
const Glyph kGlyphs[] = {
    {"−", TokenKind::Minus},
    {"·", TokenKind::Times},
    {"×", TokenKind::Times},
    {"÷", TokenKind::Divide},
    {"⁄", TokenKind::Divide},
    {"√", TokenKind::Root},
    {"π", TokenKind::Pi},
    {"½", TokenKind::Vulgar, 1, 2},
    {"⅓", TokenKind::Vulgar, 1, 3},
    {"⅔", TokenKind::Vulgar, 2, 3},
    {"¼", TokenKind::Vulgar, 1, 4},
    {"¾", TokenKind::Vulgar, 3, 4},
    {"⅕", TokenKind::Vulgar, 1, 5},
    {"⅖", TokenKind::Vulgar, 2, 5},
    {"⅗", TokenKind::Vulgar, 3, 5},
    {"⅘", TokenKind::Vulgar, 4, 5},
    {"⅙", TokenKind::Vulgar, 1, 6},
    {"⅚", TokenKind::Vulgar, 5, 6},
    {"⅐", TokenKind::Vulgar, 1, 7},
    {"⅛", TokenKind::Vulgar, 1, 8},
    {"⅜", TokenKind::Vulgar, 3, 8},
    {"⅝", TokenKind::Vulgar, 5, 8},
    {"⅞", TokenKind::Vulgar, 7, 8},
    {"⅑", TokenKind::Vulgar, 1, 9},
    {"⅒", TokenKind::Vulgar, 1, 10},
};
const char* const kSuperDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
const char* const kSuperMinus = "⁻";

bool StartsWith(std::string_view s, size_t at, std::string_view what) {
  return s.substr(at, what.size()) == what;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Compares UTF-8 byte sequences at byte offset at; gives the digit 0 to 9 of a superscript digit
// there, else -1.
int SuperDigitAt(std::string_view s, size_t at) {
  for (int d = 0; d < 10; ++d)
    if (StartsWith(s, at, kSuperDigits[d])) return d;
  return -1;
}

std::vector<Token> Tokens(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    // A number may start with its separator only when a digit follows, so ".5" is a number but a
    // lone "." falls through to the glyph search and fails.
    if (IsDigit(c) || ((c == '.' || c == ',') && i + 1 < s.size() && IsDigit(s[i + 1]))) {
      Token t(TokenKind::Number);
      bool separator = false;
      // Only one separator is taken, so "1.2.3" gives the numbers "1.2" and ".3" side by side,
      // which the parser rejects as an unknown form.
      while (i < s.size() && (IsDigit(s[i]) || ((s[i] == '.' || s[i] == ',') && !separator))) {
        if (s[i] == '.' || s[i] == ',') {
          // A separator with no digit after it, as in "3.", cannot be read.
          if (i + 1 >= s.size() || !IsDigit(s[i + 1])) throw ReadFault{kUnknownForm};
          separator = true;
        }
        t.text += s[i++];
      }
      // The calculator's exponent form: "1e3", "2.5E-4".
      if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The 'e' is taken only when digits follow its optional sign; in "2e" the 'e' is left for
        // the letter branch and the text fails later.
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
          // Stored with a lowercase 'e' whatever was typed, because NumberValue splits on 'e':
          // "2.5E-4" becomes "2.5e-4".
          t.text += 'e';
          t.text += s.substr(i + 1, j - i - 1);
          i = j;
          while (i < s.size() && IsDigit(s[i])) t.text += s[i++];
        }
      }
      out.push_back(t);
      continue;
    }
    // The OR with 0x20 lowercases ASCII letters, so "SIN" reads as "sin" and "PI" becomes a Pi
    // token.
    if (IsLetter(c)) {
      Token t(TokenKind::Name);
      while (i < s.size() && IsLetter(s[i])) t.text += static_cast<char>(s[i++] | 0x20);
      // Any run of letters holding an x is refused, for example "x" itself, "exp" or "max".
      if (t.text.find('x') != std::string::npos) throw ReadFault{kHoldsX};
      if (t.text == "pi") t.kind = TokenKind::Pi;
      out.push_back(t);
      continue;
    }
    // ':' also divides, and square brackets share the Open and Close kinds of parentheses, so a
    // bracket may close a parenthesis.
    static const std::pair<char, TokenKind> kAscii[] = {
        {'+', TokenKind::Plus},   {'-', TokenKind::Minus}, {'*', TokenKind::Times}, {'/', TokenKind::Divide},
        {':', TokenKind::Divide}, {'^', TokenKind::Power}, {'(', TokenKind::Open},  {')', TokenKind::Close},
        {'[', TokenKind::Open},   {']', TokenKind::Close},
    };
    const auto ascii =
        std::find_if(std::begin(kAscii), std::end(kAscii), [c](const auto& p) { return p.first == c; });
    if (ascii != std::end(kAscii)) {
      out.emplace_back(ascii->second);
      ++i;
      continue;
    }
    // An optional superscript minus, then one to three superscript digits: "2⁻³" gives Number 2
    // and Super -3, four digits are too large, and a minus alone is an unknown form.
    if (SuperDigitAt(s, i) >= 0 || StartsWith(s, i, kSuperMinus)) {
      Token t(TokenKind::Super);
      bool negative = false;
      if (StartsWith(s, i, kSuperMinus)) {
        negative = true;
        i += std::string_view(kSuperMinus).size();
      }
      int digits = 0;
      for (int d; (d = SuperDigitAt(s, i)) >= 0; i += std::string_view(kSuperDigits[d]).size()) {
        if (++digits > 3) throw ReadFault{kTooLarge};
        t.super = t.super * 10 + d;
      }
      if (digits == 0) throw ReadFault{kUnknownForm};
      if (negative) t.super = -t.super;
      out.push_back(t);
      continue;
    }
    // Anything else must begin one of kGlyphs; the index then moves past that glyph's UTF-8 bytes.
    const auto glyph = std::find_if(std::begin(kGlyphs), std::end(kGlyphs),
                                    [&](const Glyph& g) { return StartsWith(s, i, g.utf8); });
    if (glyph == std::end(kGlyphs)) throw ReadFault{kUnknownForm};
    Token t(glyph->kind);
    t.top = glyph->a;
    t.bottom = glyph->b;
    out.push_back(t);
    i += std::string_view(glyph->utf8).size();
  }
  out.emplace_back(TokenKind::End);
  return out;
}

// A value read: exact while every step allows it, else a long double.
struct Value {
  // When exact, s holds the value and v is unused; otherwise only v counts.
  bool exact = true;
  Surd s;
  long double v = 0;

  long double Approx() const { return exact ? s.ToLongDouble() : v; }
};

// A NaN or infinite result is reported as too large.
Value Approximate(long double v) {
  if (!std::isfinite(v)) throw ReadFault{kTooLarge};
  return {false, Surd(), v};
}

// Limits the bit length of numerator and denominator alike to kLargestBits.
void CheckSize(const Rational& r) {
  if (mpz_sizeinbase(r.get_num_mpz_t(), 2) > kLargestBits ||
      mpz_sizeinbase(r.get_den_mpz_t(), 2) > kLargestBits)
    throw ReadFault{kTooLarge};
}

// Both rational parts of the surd are checked; Negate builds its Value directly, since a sign
// change does not grow them.
Value Exact(const Surd& s) {
  CheckSize(s.a);
  CheckSize(s.b);
  return {true, s, 0};
}

// Two exact values that can be combined exactly: rational, or roots of one number.
bool Compatible(const Value& x, const Value& y) {
  // A Surd holds a single root c, so 2√3 and 1 + √3 combine exactly, while √2 + √3 goes through
  // long double.
  return x.exact && y.exact && (x.s.IsRational() || y.s.IsRational() || x.s.c == y.s.c);
}

Value Add(const Value& x, const Value& y) {
  if (Compatible(x, y)) return Exact(x.s + y.s);
  return Approximate(x.Approx() + y.Approx());
}
Value Negate(const Value& x) { return x.exact ? Value{true, -x.s, 0} : Value{false, Surd(), -x.v}; }
Value Multiply(const Value& x, const Value& y) {
  if (Compatible(x, y)) return Exact(x.s * y.s);
  return Approximate(x.Approx() * y.Approx());
}
// Exact zero for surds; for approximate values only a long double that is exactly 0 counts.
bool IsZero(const Value& x) { return x.exact ? x.s == Surd(0) : x.v == 0; }
Value Divide(const Value& x, const Value& y) {
  // Checked before either path, so dividing by an exact or an approximate zero gives the same
  // fault.
  if (IsZero(y)) throw ReadFault{kDivisionByZero};
  if (Compatible(x, y)) return Exact(practice::Divide(x.s, y.s));
  return Approximate(x.Approx() / y.Approx());
}

// Exact only for a rational radicand whose |numerator| times denominator is below kLargestRooted:
// √8 gives 2√2. Larger rationals, irrational surds and approximate values go through sqrt, and a
// negative radicand is not defined on either path.
Value Root(const Value& x) {
  if (x.exact && x.s.IsRational()) {
    if (x.s.a < 0) throw ReadFault{kNotDefined};
    if (abs(x.s.a.get_num()) * x.s.a.get_den() < kLargestRooted) return Exact(SqrtOf(x.s.a));
  }
  const long double v = x.Approx();
  if (v < 0) throw ReadFault{kNotDefined};
  return Approximate(std::sqrt(v));
}

// A whole exponent of at most 1000 in size on an exact base is done by repeated exact
// multiplication, checking the size after each step so that a huge power stops early as too large.
// 2^-3 builds 8 and then divides 1 by it, and any exponent 0 gives 1. The exponent 1/2 is a square
// root.
Value Power(const Value& base, const Value& exponent) {
  if (exponent.exact && exponent.s.IsRational() && base.exact) {
    const Rational& e = exponent.s.a;
    if (e.get_den() == 1 && abs(e) <= 1000) {
      const long n = e.get_num().get_si();
      if (n < 0 && IsZero(base)) throw ReadFault{kDivisionByZero};
      Surd result = 1;
      for (long k = 0; k < std::labs(n); ++k) {
        result = result * base.s;
        CheckSize(result.a);
        CheckSize(result.b);
      }
      return Exact(n < 0 ? practice::Divide(Surd(1), result) : result);
    }
    if (e == Q(1, 2)) return Root(base);
  }
  // Every other case, including an approximate base, uses pow; a negative base needs a whole
  // exponent.
  const long double b = base.Approx(), e = exponent.Approx();
  if (b == 0 && e < 0) throw ReadFault{kDivisionByZero};
  if (b < 0 && e != std::floor(e)) throw ReadFault{kNotDefined};
  return Approximate(std::pow(b, e));
}

// Always approximate, with the argument in radians; tan, sec, cosec and cot fail only when their
// divisor is exactly 0 in long double.
Value Function(const std::string& name, const Value& x) {
  const long double v = x.Approx();
  const auto nonZero = [](long double d) {
    if (d == 0) throw ReadFault{kDivisionByZero};
    return d;
  };
  if (name == "sin") return Approximate(std::sin(v));
  if (name == "cos") return Approximate(std::cos(v));
  if (name == "tan") return Approximate(std::sin(v) / nonZero(std::cos(v)));
  if (name == "sec") return Approximate(1 / nonZero(std::cos(v)));
  if (name == "cosec") return Approximate(1 / nonZero(std::sin(v)));
  if (name == "cot") return Approximate(std::cos(v) / nonZero(std::sin(v)));
  if (name == "ln" || name == "log") {
    // ln or log of 0 is a division by zero, of a negative number not defined.
    if (v <= 0) throw ReadFault{v == 0 ? kDivisionByZero : kNotDefined};
    return Approximate(name == "ln" ? std::log(v) : std::log10(v));
  }
  throw ReadFault{kUnknownForm};
}

// Builds the digits without the separator and counts the decimals after it; shift is the exponent
// minus those decimals. "2.5e-4": digits "25", one decimal, exponent -4, so shift -5 and the value
// 25/100000, canonicalised to 1/4000.
Rational NumberValue(const std::string& text) {
  std::string digits;
  long scaleDigits = 0, exponent = 0;
  bool afterPoint = false;
  size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.' || text[i] == ',') {
      afterPoint = true;
      continue;
    }
    digits += text[i];
    if (afterPoint) ++scaleDigits;
  }
  if (i < text.size()) {
    const std::string e = text.substr(i + 1);
    // An exponent text longer than five characters, sign included, is too large before stol sees
    // it.
    if (e.size() > 5) throw ReadFault{kTooLarge};
    exponent = std::stol(e);
  }
  const long shift = exponent - scaleDigits;
  if (std::labs(shift) > 1000) throw ReadFault{kTooLarge};
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(shift)));
  const mpz_class whole(digits, 10);
  Rational r = shift >= 0 ? Rational(whole * scale) : Rational(whole, scale);
  r.canonicalize();
  return r;
}

// expression := term (("+" | "-") term)*
// term       := unary (("*" | "/") unary | a factor side by side)*
// unary      := ("+" | "-") unary | power
// power      := primary ("^" unary | superscript)?
// primary    := number vulgar? | vulgar | "π" | "√" power-less primary
//             | name primary | "(" expression ")"
class Parser {
 public:
  // Computes as it parses; at_ indexes tokens_, whose last token is End, and tokens_ is never
  // changed after construction, so references from Take stay valid.
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  // The whole text must be used: in "2 3" the second number is left over, which is an unknown
  // form.
  Value Whole() {
    Value v = Expression();
    if (Peek() != TokenKind::End) throw ReadFault{kUnknownForm};
    return v;
  }

 private:
  TokenKind Peek() const { return tokens_[at_].kind; }
  const Token& Take() { return tokens_[at_++]; }
  bool Accept(TokenKind kind) {
    if (Peek() != kind) return false;
    ++at_;
    return true;
  }
  // Counts nested Unary and Primary calls; deeper than 60, as in a long run of "(" or "-", the
  // text is refused rather than recursing further. Each normal return lowers the count again.
  void Enter() {
    if (++depth_ > 60) throw ReadFault{kUnknownForm};
  }

  // Left to right; subtraction adds the negated term.
  Value Expression() {
    Value v = Term();
    for (;;) {
      if (Accept(TokenKind::Plus)) {
        v = Add(v, Term());
      } else if (Accept(TokenKind::Minus)) {
        v = Add(v, Negate(Term()));
      } else {
        return v;
      }
    }
  }

  // Side-by-side products happen only before √, π or an opening bracket, not before a number or a
  // name, so "2sin1" fails. They bind like "*" and "/" from left to right: "6/2π" is (6/2)·π = 3π.
  Value Term() {
    Value v = Unary();
    for (;;) {
      if (Accept(TokenKind::Times)) {
        v = Multiply(v, Unary());
      } else if (Accept(TokenKind::Divide)) {
        v = Divide(v, Unary());
      } else if (Peek() == TokenKind::Root || Peek() == TokenKind::Pi || Peek() == TokenKind::Open) {
        v = Multiply(v, PowerOf());  // "2√3", "2π", "3(1 + √2)"
      } else {
        return v;
      }
    }
  }

  // Signs stack ("--2" is 2) and bind looser than a power: "-2^2" is -(2^2) = -4.
  Value Unary() {
    Enter();
    Value v;
    if (Accept(TokenKind::Minus)) {
      v = Negate(Unary());
    } else if (Accept(TokenKind::Plus)) {
      v = Unary();
    } else {
      v = PowerOf();
    }
    --depth_;
    return v;
  }

  Value PowerOf() {
    const Value base = Primary();
    // The exponent after "^" is read by Unary, so "2^-1" works and "2^3^2" is 2^(3^2) = 512.
    if (Accept(TokenKind::Power)) return Power(base, Unary());
    if (Peek() == TokenKind::Super) return Power(base, Exact(Surd(Take().super)));
    return base;
  }

  // A name applies its function to the next primary alone, so "sin 2²" is (sin 2)² and "sin 2π" is
  // sin(2)·π.
  Value Primary() {
    Enter();
    const Token& t = Take();
    Value v;
    switch (t.kind) {
      case TokenKind::Number:
        v = Exact(NumberValue(t.text));
        // "1½" is 1 + 1/2 = 3/2; a leading minus negates the whole: "-1½" is -3/2.
        if (Peek() == TokenKind::Vulgar) {  // a mixed number: "1½"
          const Token& f = Take();
          v = Add(v, Exact(Q(f.top, f.bottom)));
        }
        break;
      case TokenKind::Vulgar:
        v = Exact(Q(t.top, t.bottom));
        break;
      // π is never exact, so any answer holding it is compared within the relative tolerance.
      case TokenKind::Pi:
        v = Approximate(std::numbers::pi_v<long double>);
        break;
      // The radicand is the next primary with at most a superscript exponent: "√2²" is √(2²) = 2,
      // while in "√2^2" the "^2" applies to √2 in PowerOf, also giving 2.
      case TokenKind::Root: {
        Value inner = Primary();
        if (Peek() == TokenKind::Super) inner = Power(inner, Exact(Surd(Take().super)));
        v = Root(inner);
        break;
      }
      case TokenKind::Name:
        v = Function(t.text, Primary());
        break;
      case TokenKind::Open:
        v = Expression();
        if (!Accept(TokenKind::Close)) throw ReadFault{kUnknownForm};
        break;
      default:
        throw ReadFault{kUnknownForm};
    }
    --depth_;
    return v;
  }

  std::vector<Token> tokens_;
  size_t at_ = 0;
  int depth_ = 0;
};

// Only spaces and tabs are trimmed; an all-blank text gives an empty string.
std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// The decimals of a text that is one signed decimal number, else 0.
int LoneDecimals(const std::vector<Token>& tokens) {
  // tokens always ends with End, so tokens[at + 1] exists whenever tokens[at] is a Number. "-1.50"
  // gives 2, a decimal comma counts the same, and the exponent form gives 0.
  size_t at = 0;
  if (tokens[at].kind == TokenKind::Minus || tokens[at].kind == TokenKind::Plus) ++at;
  if (tokens[at].kind != TokenKind::Number || tokens[at + 1].kind != TokenKind::End) return 0;
  const std::string& text = tokens[at].text;
  if (text.find('e') != std::string::npos) return 0;
  const size_t point = text.find_first_of(".,");
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// "-1.056", "12.345.678": points between groups of three digits. The value
// with the points read as thousands separators, or nothing.
std::optional<Rational> ThousandsReading(std::string_view typed) {
  // The first group has one to three digits and each later group exactly three after a point,
  // ending at the text's end. "12.345.678" gives 12345678; "1.05" and "1.2345" give nothing, and a
  // comma is never taken as a grouping sign.
  std::string s = Trimmed(typed);
  bool negative = false;
  if (s.rfind("−", 0) == 0) {
    negative = true;
    s.erase(0, std::string_view("−").size());
  } else if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.erase(0, 1);
  }
  const size_t first = s.find('.');
  if (first == std::string::npos || first == 0 || first > 3) return std::nullopt;
  std::string digits = s.substr(0, first);
  for (size_t at = first; at < s.size(); at += 4) {
    if (s[at] != '.' || at + 4 > s.size()) return std::nullopt;
    const std::string group = s.substr(at + 1, 3);
    if (!std::all_of(group.begin(), group.end(), IsDigit)) return std::nullopt;
    digits += group;
  }
  // The groups were checked in the loop; this covers the leading group.
  if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  Rational r(mpz_class(digits, 10));
  return negative ? Rational(-r) : r;
}

}  // namespace

// Emptiness and length are checked on the trimmed text in bytes, so each non-ASCII glyph counts as
// several characters.
TypedAnswer ReadAnswer(std::string_view text) {
  TypedAnswer out;
  const std::string s = Trimmed(text);
  if (s.empty()) {
    out.reason = kEmptyAnswer;
    return out;
  }
  if (s.size() > kLongestAnswer) {
    out.reason = kTooLong;
    return out;
  }
  try {
    std::vector<Token> tokens = Tokens(s);
    // Taken before the tokens are moved into the parser.
    const int decimals = LoneDecimals(tokens);
    const Value v = Parser(std::move(tokens)).Whole();
    if (v.exact) {
      out.kind = TypedAnswer::Kind::Exact;
      out.exact = v.s;
      out.decimals = decimals;
    } else {
      out.kind = TypedAnswer::Kind::Approximate;
      out.value = v.v;
    }
  } catch (const ReadFault& fault) {
    // Only ReadFault is caught here; the answer keeps kind Unreadable.
    out.reason = fault.reason;
  }
  return out;
}

// An exact answer must equal the stored surd, or, when it is rational with two or more decimals,
// equal the stored answer rounded half away from zero to that many decimals: for √2, "1.41" is
// right (141/100) but "1.4" is not.
bool IsRight(const TypedAnswer& typed, const Surd& answer) {
  switch (typed.kind) {
    case TypedAnswer::Kind::Exact:
      if (typed.exact == answer) return true;
      return typed.decimals >= 2 && typed.exact.IsRational() &&
             typed.exact.a == RoundHalfUp(answer, typed.decimals);
    case TypedAnswer::Kind::Approximate: {
      const long double expected = answer.ToLongDouble();
      // Relative tolerance of 10^-9, absolute when the expected value is 0.
      const long double tolerance = expected == 0 ? 1e-9L : 1e-9L * std::fabs(expected);
      return std::fabs(typed.value - expected) <= tolerance;
    }
    case TypedAnswer::Kind::Unreadable:
      return false;
  }
  return false;
}

CheckResult CheckAnswers(const Problem& problem, const std::vector<std::string>& typed) {
  CheckResult result;
  const size_t n = problem.quantities.size();
  std::vector<TypedAnswer> read(n);
  result.marks.assign(n, Mark::Wrong);
  result.reasons.assign(n, "");
  for (size_t i = 0; i < n; ++i) {
    // A field beyond the typed list reads as empty and so is unreadable.
    read[i] = ReadAnswer(i < typed.size() ? typed[i] : std::string());
    if (read[i].kind == TypedAnswer::Kind::Unreadable) {
      result.marks[i] = Mark::Unreadable;
      result.reasons[i] = read[i].reason;
      result.readable = false;
    }
  }
  // With any unreadable field nothing is compared; the other marks stay Wrong as initialised.
  if (!result.readable) return result;
  // A quantity with no stored answer never counts as right.
  const auto right = [&](size_t field, size_t answerField) {
    const auto& answer = problem.quantities[answerField].answer;
    return answer && IsRight(read[field], *answer);
  };
  std::vector<bool> done(n, false);
  // Field item·width + w of a group is compared with the answer of the permuted item, over all
  // items! orders. Typed (3,4),(1,2) against answers (1,2),(3,4): the identity order gives 0
  // right, the swap gives 4. Only a strictly larger count replaces best, so ties keep the first
  // order found.
  for (const UnorderedGroup& g : problem.unordered) {
    // Every order of the group's tuples; the one with the most right fields wins.
    std::vector<int> order(static_cast<size_t>(g.items));
    std::iota(order.begin(), order.end(), 0);
    std::vector<Mark> best;
    int bestCount = -1;
    do {
      std::vector<Mark> marks;
      int count = 0;
      for (int item = 0; item < g.items; ++item)
        for (int w = 0; w < g.width; ++w) {
          const size_t field = static_cast<size_t>(g.first + item * g.width + w);
          const size_t answerField =
              static_cast<size_t>(g.first + order[static_cast<size_t>(item)] * g.width + w);
          const bool ok = right(field, answerField);
          marks.push_back(ok ? Mark::Right : Mark::Wrong);
          count += ok;
        }
      if (count > bestCount) bestCount = count, best = marks;
    } while (std::next_permutation(order.begin(), order.end()));
    for (size_t k = 0; k < best.size(); ++k) {
      result.marks[static_cast<size_t>(g.first) + k] = best[k];
      done[static_cast<size_t>(g.first) + k] = true;
    }
  }
  // Fields outside every group are compared with their own answer.
  for (size_t i = 0; i < n; ++i)
    if (!done[i]) result.marks[i] = right(i, i) ? Mark::Right : Mark::Wrong;
  // A wrong field that is right with its points read as thousands separators
  // is not counted: the pupil is told how decimals are written.
  for (size_t i = 0; i < n; ++i) {
    // Only wrong fields are reread; the thousands value is compared with every quantity's answer,
    // not just the field's own, and only for exact equality, since decimals stays 0.
    if (result.marks[i] != Mark::Wrong) continue;
    const auto thousands = ThousandsReading(i < typed.size() ? typed[i] : std::string());
    if (!thousands) continue;
    TypedAnswer whole;
    whole.kind = TypedAnswer::Kind::Exact;
    whole.exact = *thousands;
    bool rightSomewhere = false;
    for (size_t j = 0; j < n; ++j)
      rightSomewhere =
          rightSomewhere || (problem.quantities[j].answer && IsRight(whole, *problem.quantities[j].answer));
    if (!rightSomewhere) continue;
    result.marks[i] = Mark::Unreadable;
    result.reasons[i] = kPointIsDecimal;
    result.readable = false;
  }
  // A problem flagged noneIsRight is never right through typed fields; its right answer is the
  // button.
  result.right =
      result.readable && !problem.noneIsRight &&
      std::all_of(result.marks.begin(), result.marks.end(), [](Mark m) { return m == Mark::Right; });
  return result;
}

bool NoneIsRightAnswer(const Problem& problem) { return problem.noneIsRight; }

}  // namespace matematika::practice
