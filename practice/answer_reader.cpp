#include "practice/answer_reader.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"

namespace matematika::practice {

namespace {

// The longest answer read; a longer one is surely not an answer.
constexpr size_t kLongestAnswer = 120;

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "-12", "3,25", "0.5": the value and its number of decimals.
bool ReadDecimal(std::string_view s, Rational& value, int& decimals) {
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  const size_t point = s.find_first_of(".,");
  const std::string_view whole = s.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
  if (!AllDigits(whole) || (point != std::string_view::npos && !AllDigits(fraction))) return false;
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, fraction.size());
  value = Rational(mpz_class(std::string(whole) + std::string(fraction), 10), scale);
  value.canonicalize();
  if (negative) value = -value;
  decimals = static_cast<int>(fraction.size());
  return true;
}

}  // namespace

TypedAnswer ReadAnswer(std::string_view text) {
  TypedAnswer out;
  const std::string s = Trimmed(text);
  if (s.empty()) {
    out.reason = "JAWABAN KOSONG";
    return out;
  }
  if (s.size() > kLongestAnswer) {
    out.reason = "JAWABAN TERLALU PANJANG";
    return out;
  }
  if (ReadDecimal(s, out.exact, out.decimals)) {
    out.kind = TypedAnswer::Kind::Exact;
    return out;
  }
  // p/q of two whole numbers.
  const size_t bar = s.find('/');
  if (bar != std::string::npos && s.find('/', bar + 1) == std::string::npos) {
    std::string top = Trimmed(std::string_view(s).substr(0, bar)),
                bottom = Trimmed(std::string_view(s).substr(bar + 1));
    const bool negative = !top.empty() && top[0] == '-';
    if (negative || (!top.empty() && top[0] == '+')) top.erase(0, 1);
    if (AllDigits(top) && AllDigits(bottom)) {
      if (mpz_class(bottom, 10) == 0) {
        out.reason = "PEMBAGIAN DENGAN NOL";
        return out;
      }
      out.exact = Rational(mpz_class(top, 10), mpz_class(bottom, 10));
      out.exact.canonicalize();  // before any arithmetic
      if (negative) out.exact = -out.exact;
      out.kind = TypedAnswer::Kind::Exact;
      return out;
    }
  }
  // A formula: lower case as the calculator's formula field makes it.
  std::string formula = s;
  for (char& c : formula) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (formula.find('x') != std::string::npos) {
    out.reason = "JAWABAN TIDAK BOLEH MEMUAT x";
    return out;
  }
  const Evaluation run = RunFormula(formula, "0", AngleUnit::Radian, CalculatorSettings());
  if (run.fault) {
    out.reason = FaultText(*run.fault);
    return out;
  }
  if (run.stopped || run.cancelled) {
    out.reason = run.message.empty() ? "BENTUK TIDAK DIKENAL" : run.message;
    for (char& c : out.reason)
      if (c == '\r') c = ' ';
    return out;
  }
  const ParsedNumber number = ParseNumberAt(run.text);
  if (number.failurePosition != 0 || !std::isfinite(number.value)) {
    out.reason = "BENTUK TIDAK DIKENAL";
    return out;
  }
  out.kind = TypedAnswer::Kind::Formula;
  out.value = number.value;
  return out;
}

bool IsRight(const TypedAnswer& typed, const Surd& answer) {
  switch (typed.kind) {
    case TypedAnswer::Kind::Exact:
      if (answer.IsRational() && typed.exact == answer.a) return true;
      return typed.decimals >= 2 && typed.exact == RoundHalfUp(answer, typed.decimals);
    case TypedAnswer::Kind::Formula: {
      const long double expected = answer.ToLongDouble();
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
    read[i] = ReadAnswer(i < typed.size() ? typed[i] : std::string());
    if (read[i].kind == TypedAnswer::Kind::Unreadable) {
      result.marks[i] = Mark::Unreadable;
      result.reasons[i] = read[i].reason;
      result.readable = false;
    }
  }
  if (!result.readable) return result;
  const auto right = [&](size_t field, size_t answerField) {
    const auto& answer = problem.quantities[answerField].answer;
    return answer && IsRight(read[field], *answer);
  };
  std::vector<bool> done(n, false);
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
  for (size_t i = 0; i < n; ++i)
    if (!done[i]) result.marks[i] = right(i, i) ? Mark::Right : Mark::Wrong;
  result.right = !problem.noneIsRight && std::all_of(result.marks.begin(), result.marks.end(),
                                                     [](Mark m) { return m == Mark::Right; });
  return result;
}

bool NoneIsRightAnswer(const Problem& problem) { return problem.noneIsRight; }

}  // namespace matematika::practice
