#include "engine/evaluator.h"

#include <array>
#include <cstring>

#if defined(_WIN32)
#include <pthread.h>
#endif

#include "engine/checked_arithmetic.h"
#include "engine/evaluator/evaluator_steps.h"
#include "engine/evaluator/formula_buffer.h"
#include "engine/evaluator/formula_plan.h"
#include "engine/evaluator/formula_scan.h"
#include "engine/evaluator_settings.h"
#include "engine/formula_steps.h"
#include "engine/number_text.h"
#include "engine/text_ops.h"

// The fast evaluator. It follows the rewriting rules step for step, so its
// results are those of EvaluateFormulaLiteral byte for byte, but it skips the
// work that cannot change anything:
//  - the clean-up (blanks stripped, sign pairs folded) runs only when the text
//    has changed since it was last found free of blanks and sign pairs;
//  - on such an unchanged text a scan jumps straight to the next position
//    where its step can act, instead of stepping through every position;
//  - a scan whose name or operator does not occur in the clean group is left
//    out altogether;
//  - number texts are written without their padding blanks, which the next
//    clean-up would strip anyway (they are put back in the rare case that no
//    clean-up follows);
//  - all texts live in buffers reused from run to run, and the searches look
//    at 16 characters at a time;
//  - a formula run again (a graph, an area, a limit) replays the arithmetic of
//    an earlier run where the new run is bound to take the same steps, and
//    writes no text but the result's (engine/formula_plan.h).
// Positions here are 0-based.
namespace matematika {

namespace {

using namespace evaluator_steps;
using namespace formula_scan;

// Where a right operand ends when no end character follows the operator: at
// the group's closing parenthesis, else at the end of the text.
size_t MissingOperandEnd(const std::string& g) {
  return !g.empty() && g.back() == ')' ? g.size() - 1 : g.size();
}

// The first position of a left operand: just after the last stop character
// below h, or 0.
size_t LeftOperandStart(const std::string& g, size_t h) {
  for (size_t i = h; i > 0; --i) {
    if (IsLeftStop(g[i - 1])) return i;
  }
  return 0;
}

std::string_view WithoutParentheses(const std::string& g) {
  return g.size() >= 2 ? std::string_view(g).substr(1, g.size() - 2) : std::string_view();
}

// The plans of the formulas last run on this thread (see formula_plan.h).
// A formula keeps a few, since a plan holds only while the signs of x and of
// the numbers written stay as they were, and a curve crosses the axis now
// and then; a few formulas are kept, for screens that take turns.
struct FormulaPlans {
  static constexpr size_t kPlans = 4;

  // Settings compared byte for byte: equal bytes are equal settings, and
  // the rare equal settings with different bytes only cost a plan.
  bool Holds(std::string_view f, const EvaluatorSettings& s) const {
    return known && formula == f && std::memcmp(&settings, &s, sizeof s) == 0;
  }
  void Reset(std::string_view f, const EvaluatorSettings& s) {
    known = true;
    formula.assign(f);
    std::memcpy(&settings, &s, sizeof s);
    plans.clear();
    next = 0;
    off = false;
    replays = 0;
    misses = 0;
  }
  void Keep(formula_plan::Plan&& plan) {
    if (plans.size() < kPlans) {
      plans.push_back(std::move(plan));
    } else {
      plans[next] = std::move(plan);
      next = (next + 1) % kPlans;
    }
  }
  // A formula whose runs keep missing its plans makes no more of them.
  void Missed() {
    ++misses;
    if (misses > 32 && misses * 4 > replays) off = true;
  }

  bool known = false;
  std::string formula;
  EvaluatorSettings settings;
  std::vector<formula_plan::Plan> plans;
  size_t next = 0;
  bool off = false;
  long replays = 0;
  long misses = 0;
};

struct PlanCache {
  static constexpr size_t kFormulas = 4;
  // Texts up to these lengths can never grow past the run's length limit.
  static constexpr size_t kMaxFormula = 300;
  static constexpr size_t kMaxX = 64;

  // The entry of the formula, or null when it is new here: it then takes the
  // place of the entry met longest ago.
  FormulaPlans* Find(std::string_view formula, const EvaluatorSettings& settings) {
    for (FormulaPlans& entry : formulas) {
      if (entry.Holds(formula, settings)) return &entry;
    }
    formulas[victim].Reset(formula, settings);
    victim = (victim + 1) % kFormulas;
    return nullptr;
  }

  std::array<FormulaPlans, kFormulas> formulas;
  size_t victim = 0;
  formula_plan::ReplayScratch scratch;
  formula_plan::Tracer tracer;
};

struct Workspace {
  FormulaBuffer text;
  std::string group;
  std::string piReplaced;
  std::string number;
  std::string remembered;
  PlanCache plans;
};

#if defined(_WIN32)
// mingw-w64 may free an ending thread's thread_local storage before it runs
// the destructors of the objects in it, so a thread_local workspace would be
// destroyed from freed memory (a crash now and then when a sample sum's
// thread ends). There each thread's workspace is held through a key of its
// own, whose destructor deletes it.
Workspace& ThreadWorkspace() {
  static const pthread_key_t key = [] {
    pthread_key_t made{};
    pthread_key_create(&made, [](void* workspace) { delete static_cast<Workspace*>(workspace); });
    return made;
  }();
  thread_local Workspace* workspace = nullptr;
  if (workspace == nullptr) {
    workspace = new Workspace;
    pthread_setspecific(key, workspace);
  }
  return *workspace;
}
#else
Workspace& ThreadWorkspace() {
  thread_local Workspace workspace;
  return workspace;
}
#endif

// Reduces one group text in place: functions, powers, products and
// quotients, sums and differences.
// With kRecord false every step report folds away, so a run without a
// recorder is the same code as before steps existed; so does every report to
// the plan's tracer with kTrace false.
template <bool kRecord, bool kTrace>
class GroupReducer {
 public:
  GroupReducer(std::string& g, std::string& number, AngleUnit unit, const EvaluatorSettings& settings,
               FaultRecord& fault, FormulaSteps* steps, formula_plan::Tracer* tracer)
      : g_(g),
        number_(number),
        unit_(unit),
        settings_(settings),
        fault_(fault),
        steps_(steps),
        tracer_(tracer) {}

  // A fault ends the reduction where it struck (the text is then of no use).
  void Reduce() {
    CleanUp(SignFoldOrder::Standard);
    // On a clean text a scan whose name or operator is absent changes nothing
    // (its clean-ups included), so it is left out.
    const Census census = TakeCensus(g_);
    for (int f = 0; f < kFunctionCount; ++f) {
      if ((!clean_ || census.HasFirstLetterOf(kFunctionNames[f])) &&
          !FunctionScan(static_cast<Function>(f))) {
        return;
      }
    }
    if ((!clean_ || census.power) && !PowerScan()) return;
    if ((!clean_ || census.productOrQuotient) && !ProductScan()) return;
    SumScan();
  }

  bool hasLast() const { return hasLast_; }
  Real last() const { return last_; }

 private:
  // The length the text would have with the padding blanks of the last number.
  size_t Length() const { return g_.size() + pendingBlanks_; }

  void CleanUp(SignFoldOrder order) {
    pendingBlanks_ = 0;  // the blanks that the rules' clean-up would strip here
    if (clean_) return;
    const size_t before = g_.size();
    if constexpr (kTrace) tracer_->before.assign(g_);
    if (std::memchr(g_.data(), ' ', g_.size()) != nullptr) StripSpacesInPlace(g_);
    if (HasSignPair(g_)) {
      FoldSignsInPlace(g_, order);
      clean_ = !HasSignPair(g_);
    } else {
      clean_ = true;
    }
    // Both rules only ever shorten the text.
    if (Steps() != nullptr && g_.size() != before) Steps()->CleanedUp(g_);
    if constexpr (kTrace) {
      if (g_.size() != before) tracer_->CleanedUp(tracer_->before, g_);
    }
  }

  // Replaces [at, at + count) by the number text of y; its padding blanks are
  // only counted.
  void PutNumber(size_t at, size_t count, Real y, NumberTextShape shape) {
    number_.clear();
    pendingBlanks_ = static_cast<size_t>(AppendFixedTextUnpadded(number_, y, shape.width, shape.decimals));
    pendingAt_ = at;
    g_.replace(at, count, number_);
    // A number text ends in a digit, so the only sign pair it can make is
    // its own "-" behind a sign.
    if (clean_ && number_[0] == '-' && at > 0 && (g_[at - 1] == '+' || g_[at - 1] == '-')) {
      clean_ = false;
    }
    hasLast_ = true;
    last_ = y;
  }

  // A scan that ends right after a number was put in leaves its blanks in
  // the text, as the rules write them.
  void SettlePendingBlanks() {
    if (pendingBlanks_ == 0) return;
    g_.insert(pendingAt_, pendingBlanks_, ' ');
    if constexpr (kTrace) tracer_->Blanks(pendingAt_, pendingBlanks_);
    pendingBlanks_ = 0;
    clean_ = false;
  }

  // Each scan returns false when a fault ended it.
  bool FunctionScan(Function f) {
    const std::string_view name = kFunctionNames[static_cast<int>(f)];
    size_t p = 0;
    while (p < Length()) {
      CleanUp(SignFoldOrder::Standard);
      const size_t s = FindName(g_, name);
      if (s == p) {
        const size_t e = FindOperandEnd(g_, s + name.size() + 1, true);
        if (e != kNone) {
          const std::string_view argument = std::string_view(g_).substr(s + name.size(), e - s - name.size());
          const Real a = ReadOperand(argument, settings_.precision, fault_);
          formula_plan::Step traced;
          if constexpr (kTrace) {
            traced.kind = formula_plan::Step::Kind::Function;
            traced.function = f;
            traced.a = tracer_->Read(g_, s + name.size(), argument.size(), a);
            traced.shape = FunctionShape(f, settings_);
          }
          const Real y = fault_.raised() ? 0 : ApplyFunction(f, a, unit_, settings_.precision, fault_);
          if (fault_.raised()) {
            if (Steps() != nullptr) Steps()->FunctionFault(name, argument, fault_.kind());
            return false;
          }
          if (Steps() == nullptr || !Steps()->writing()) {
            PutNumber(s, e - s, y, FunctionShape(f, settings_));
          } else {
            const std::string kept(argument);
            PutNumber(s, e - s, y, FunctionShape(f, settings_));
            Steps()->Function(name, kept, number_, g_);
          }
          if constexpr (kTrace) tracer_->Wrote(traced, s, e - s, number_);
        }
        p = s + 1;
      } else if (clean_) {
        // Only the first occurrence is ever taken, and it stays where it is.
        if (s == kNone || s < p) break;
        p = s;
      } else {
        ++p;
      }
    }
    SettlePendingBlanks();
    return true;
  }

  bool PowerScan() {
    size_t p = 0;
    while (p < Length()) {
      CleanUp(SignFoldOrder::Standard);
      if (p < g_.size() && g_[p] == '^') {
        const size_t h = p;
        size_t r = FindOperandEnd(g_, h + 2, true);
        if (r == kNone) r = MissingOperandEnd(g_);
        const size_t l = LeftOperandStart(g_, h);
        const std::string_view text(g_);
        const Real b = ReadOperand(text.substr(l, h - l), settings_.precision, fault_);
        const Real q = ReadOperand(text.substr(h + 1, r - h - 1), settings_.precision, fault_);
        formula_plan::Step traced;
        if constexpr (kTrace) {
          traced =
              tracer_->Operation(formula_plan::Step::Kind::Power, '^', g_, l, h, r, b, q, settings_.power);
        }
        const Real y = fault_.raised() ? 0 : ApplyPower(b, q, settings_.precision, fault_);
        if (fault_.raised()) {
          if (Steps() != nullptr)
            Steps()->PowerFault(text.substr(l, h - l), text.substr(h + 1, r - h - 1), fault_.kind());
          return false;
        }
        if (Steps() == nullptr || !Steps()->writing()) {
          PutNumber(l, r - l, y, settings_.power);
        } else {
          const std::string base(text.substr(l, h - l));
          const std::string exponent(text.substr(h + 1, r - h - 1));
          PutNumber(l, r - l, y, settings_.power);
          Steps()->Power(base, exponent, number_, g_);
        }
        if constexpr (kTrace) tracer_->Wrote(traced, l, r - l, number_);
        p = l;
      } else if (clean_) {
        p = g_.find('^', p);
        if (p == kNone) break;
      } else {
        ++p;
      }
    }
    SettlePendingBlanks();
    return true;
  }

  bool ProductScan() {
    size_t p = 0;
    while (p < Length()) {
      CleanUp(SignFoldOrder::Standard);
      const char op = p < g_.size() ? g_[p] : '\0';
      if (op == '*' || op == '/') {
        const size_t h = p;
        size_t r = FindOperandEnd(g_, h + 2, true);
        if (r == kNone) r = MissingOperandEnd(g_);
        const size_t l = LeftOperandStart(g_, h);
        const std::string_view text(g_);
        const Real a = ReadOperand(text.substr(l, h - l), settings_.precision, fault_);
        const Real b = ReadOperand(text.substr(h + 1, r - h - 1), settings_.precision, fault_);
        formula_plan::Step traced;
        if constexpr (kTrace) {
          traced = tracer_->Operation(formula_plan::Step::Kind::Operator, op, g_, l, h, r, a, b,
                                      settings_.productQuotient);
        }
        const Real y = fault_.raised() ? 0 : ApplyOperator(op, a, b, settings_.precision, fault_);
        if (fault_.raised()) {
          if (Steps() != nullptr) {
            Steps()->OperationFault(op, text.substr(l, h - l), text.substr(h + 1, r - h - 1), fault_.kind());
          }
          return false;
        }
        if (Steps() == nullptr || !Steps()->writing()) {
          PutNumber(l, r - l, y, settings_.productQuotient);
        } else {
          const std::string left(text.substr(l, h - l));
          const std::string right(text.substr(h + 1, r - h - 1));
          PutNumber(l, r - l, y, settings_.productQuotient);
          Steps()->Operation(op, left, right, number_, g_);
        }
        if constexpr (kTrace) tracer_->Wrote(traced, l, r - l, number_);
        p = l;
      } else if (clean_) {
        p = FindEither(g_, p, '*', '/');
        if (p == kNone) break;
      } else {
        ++p;
      }
    }
    SettlePendingBlanks();
    return true;
  }

  bool SumScan() {
    size_t p = 2;  // the first operand's sign is never an operator
    while (p < Length()) {
      CleanUp(SignFoldOrder::SumsFirst);
      const char op = p < g_.size() ? g_[p] : '\0';
      if (op == '+' || op == '-') {
        const size_t h = p;
        size_t r = FindOperandEnd(g_, h + 2, false);
        if (r == kNone) r = MissingOperandEnd(g_);
        const std::string_view text(g_);
        const Real a = ReadOperand(text.substr(1, h - 1), settings_.precision, fault_);
        const Real b = ReadOperand(text.substr(h + 1, r - h - 1), settings_.precision, fault_);
        formula_plan::Step traced;
        if constexpr (kTrace) {
          traced = tracer_->Operation(formula_plan::Step::Kind::Operator, op, g_, 1, h, r, a, b,
                                      settings_.sumDifference);
        }
        const Real y = fault_.raised() ? 0 : ApplyOperator(op, a, b, settings_.precision, fault_);
        if (fault_.raised()) {
          if (Steps() != nullptr) {
            Steps()->OperationFault(op, text.substr(1, h - 1), text.substr(h + 1, r - h - 1), fault_.kind());
          }
          return false;
        }
        if (Steps() == nullptr || !Steps()->writing()) {
          PutNumber(1, r - 1, y, settings_.sumDifference);
        } else {
          const std::string left(text.substr(1, h - 1));
          const std::string right(text.substr(h + 1, r - h - 1));
          PutNumber(1, r - 1, y, settings_.sumDifference);
          Steps()->Operation(op, left, right, number_, g_);
        }
        if constexpr (kTrace) tracer_->Wrote(traced, 1, r - 1, number_);
        p = 3;
      } else if (clean_) {
        p = FindEither(g_, p, '+', '-');
        if (p == kNone) break;
      } else {
        ++p;
      }
    }
    SettlePendingBlanks();
    return true;
  }

  std::string& g_;
  std::string& number_;
  const AngleUnit unit_;
  const EvaluatorSettings& settings_;
  FaultRecord& fault_;
  // The recorder, or a constant null when the reducer is built without one.
  FormulaSteps* Steps() const {
    if constexpr (kRecord) {
      return steps_;
    } else {
      return nullptr;
    }
  }

  FormulaSteps* const steps_;
  formula_plan::Tracer* const tracer_;
  bool clean_ = false;  // free of blanks and sign pairs: the clean-up would change nothing
  size_t pendingBlanks_ = 0;
  size_t pendingAt_ = 0;
  bool hasLast_ = false;
  Real last_ = 0;
};

void AppendPiReplaced(std::string& out, std::string_view text) {
  static constexpr std::string_view kPi = "3.141592653589793";
  size_t from = 0;
  for (size_t i = FindEither(text, 0, 'p', 'P'); i != kNone; i = FindEither(text, i, 'p', 'P')) {
    if (i + 1 < text.size() &&
        ((text[i] == 'p' && text[i + 1] == 'i') || (text[i] == 'P' && text[i + 1] == 'I'))) {
      out.append(text.substr(from, i - from));
      out += kPi;
      from = i + 2;
      i += 2;
    } else {
      ++i;
    }
  }
  out.append(text.substr(from));
}

// Puts the x text in for every "x" of `source`, appending to `g`. Returns
// false when the run stops (`stop` then holds the message).
bool AppendSubstituted(std::string& g, std::string_view source, std::string_view x,
                       const EvaluatorSettings& settings, size_t outside, std::string& stop) {
  bool actionKnown = false;
  PowerXAction action = PowerXAction::Substitute;
  size_t from = 0;
  for (;;) {
    const size_t at = source.find('x', from);
    if (at == kNone) {
      g.append(source.substr(from));
      return true;
    }
    g.append(source.substr(from, at - from));
    std::string_view piece = x;
    if (at + 1 < source.size() && source[at + 1] == '^') {
      if (!actionKnown) {
        action = ActionForXBeforePower(x, settings);
        actionKnown = true;
      }
      if (action == PowerXAction::Stop) {
        stop = NegativeBaseMessage();
        return false;
      }
      if (action == PowerXAction::Zero) piece = "0";
    }
    g.append(piece);
    from = at + 1;
    if (RunLimits::TooLong(outside + g.size() + (source.size() - from))) {
      stop = std::string(kUnendingMessage);
      return false;
    }
  }
}

Evaluation Faulted(FaultKind kind) {
  Evaluation e;
  e.fault = kind;
  return e;
}

// The stop of a run that would never end, reported to `steps`.
[[gnu::noinline]] Evaluation Unending(FormulaSteps* steps) {
  if (steps != nullptr)
    steps->Stopped("rumus tidak pernah selesai (kurung tidak seimbang atau terlalu panjang)");
  return StopWith(std::string(kUnendingMessage));
}

// The group that replaces a zero group before "^", without blanks.
std::string ReplacementGroup(const EvaluatorSettings& settings) {
  std::string text(1, '(');
  AppendFixedTextUnpadded(text, settings.zeroBaseReplacement, settings.zeroBaseReplacementShape.width,
                          settings.zeroBaseReplacementShape.decimals);
  text += ')';
  return text;
}

// What the test of a group that a "^" follows did, reported to `steps`.
[[gnu::noinline]] void ReportPowerBase(FormulaSteps& steps, PowerBaseVerdict verdict, const Real* last,
                                       std::string_view inner, const FaultRecord& fault,
                                       const EvaluatorSettings& settings) {
  const Real t = last != nullptr ? *last : ParseNumber(inner);
  if (fault.raised()) {
    // The fault variants test the group's own value as well.
    const Real own = ParseNumber(inner);
    steps.PowerBaseFault(own <= 0 ? own : t, fault.kind());
    return;
  }
  switch (verdict) {
    case PowerBaseVerdict::NegativeMessage:
      steps.PowerBaseNegative(t);
      break;
    case PowerBaseVerdict::ReplaceZero:
      steps.PowerBaseReplaced(t, ReplacementGroup(settings));
      break;
    case PowerBaseVerdict::Keep:
      steps.PowerBaseKept(t);
      break;
  }
}

}  // namespace

namespace {

// One run. kRecord picks the group reducer whose step reports are compiled
// in; the run's own reports (the group taken, x put in, each splice) check
// for a recorder at run time, as they cost nothing next to a round. Its
// reports to the plan's tracer are compiled in only when kTrace is true.
template <bool kRecord, bool kTrace>
Evaluation Run(std::string_view formula, std::string_view x, AngleUnit callerUnit,
               const EvaluatorSettings& settings, const RunControl* control, FormulaSteps* recorder,
               formula_plan::Tracer* tracer) {
  // Runs without steps pass no recorder; the checks below cost nothing next
  // to a round, and a constant null here would make the compiler warn about
  // the calls it guards.
  FormulaSteps* const steps = recorder;
  const AngleUnit unit = EffectiveUnit(callerUnit, settings);
  Workspace& w = ThreadWorkspace();
  FormulaBuffer& text = w.text;
  std::string& g = w.group;
  text.Wrap(formula);
  g.clear();
  if constexpr (kTrace) tracer->Start(text.View(), x, settings);
  if (steps != nullptr) steps->Wrapped(text.View(), unit);
  FaultRecord fault;
  size_t previousOpen = 0;
  RunLimits limits(w.remembered);
  while (text.View().find('(') != kNone) {
    if (CancelRequested(control)) {
      Evaluation cancelled;
      cancelled.cancelled = true;
      return cancelled;
    }
    const std::string_view formulaText = text.View();
    if (limits.EndsRun(formulaText, previousOpen)) return Unending(steps);

    // The innermost group: the last "(" before the first ")".
    size_t close = formulaText.find(')');
    if (close == kNone) close = formulaText.size() - 1;
    size_t open = LastBefore(formulaText, '(', close + 1);
    if (open == kNone) open = previousOpen;
    previousOpen = open;
    // A group that starts behind its end (possible only after an unbalanced
    // ")") is empty, and so is its place in the text.
    const bool inText = open <= close;
    const size_t groupLength = inText ? close - open + 1 : 0;
    const std::string_view located = formulaText.substr(inText ? open : 0, groupLength);

    if (steps != nullptr) steps->Group(located);
    std::string_view source = located;
    if (settings.replacePiInGroups && FindEither(located, 0, 'p', 'P') != kNone) {
      w.piReplaced.clear();
      AppendPiReplaced(w.piReplaced, located);
      source = w.piReplaced;
      if (steps != nullptr && source != located) steps->PiReplaced(source);
    }
    g.clear();
    std::string stop;
    if (!AppendSubstituted(g, source, x, settings, text.size() - groupLength, stop)) {
      if (steps != nullptr) {
        steps->Stopped(stop == kUnendingMessage ? "rumus terlalu panjang setelah x diganti"
                                                : "x tepat sebelum ^ sedangkan teks x diawali tanda -");
      }
      return StopWith(std::move(stop));
    }
    if constexpr (kTrace) {
      if (inText) {
        tracer->Group(formulaText, open, groupLength, source, g);
      } else {
        tracer->Fail();
      }
    }
    if (steps != nullptr && source.find('x') != kNone) {
      const bool zero =
          source.find("x^") != kNone && ActionForXBeforePower(x, settings) == PowerXAction::Zero;
      steps->XPutIn(x, g, zero);
    }

    GroupReducer<kRecord, kTrace> reducer(g, w.number, unit, settings, fault, steps, tracer);
    reducer.Reduce();
    if (fault.raised()) return Faulted(fault.kind());

    if (close + 1 < formulaText.size() && formulaText[close + 1] == '^') {
      const Real last = reducer.last();
      const PowerBaseVerdict verdict =
          TestPowerBase(reducer.hasLast() ? &last : nullptr, WithoutParentheses(g), settings, fault);
      if (steps != nullptr) {
        ReportPowerBase(*steps, verdict, reducer.hasLast() ? &last : nullptr, WithoutParentheses(g), fault,
                        settings);
      }
      if (fault.raised()) return Faulted(fault.kind());
      if constexpr (kTrace) tracer->PowerBase(g, reducer.hasLast() ? &last : nullptr, verdict, settings);
      switch (verdict) {
        case PowerBaseVerdict::NegativeMessage:
          return StopWith(NegativeGroupMessage(located));
        case PowerBaseVerdict::ReplaceZero:
          g.assign(1, '(');
          AppendFixedText(g, settings.zeroBaseReplacement, settings.zeroBaseReplacementShape.width,
                          settings.zeroBaseReplacementShape.decimals);
          g += ')';
          if constexpr (kTrace) tracer->Replaced(g);
          break;
        case PowerBaseVerdict::Keep:
          break;
      }
    }

    const std::string_view inner = WithoutParentheses(g);
    text.Replace(inText ? open : std::min(open, text.size()), groupLength, inner);
    if constexpr (kTrace) tracer->Spliced(open, groupLength);
    if (RunLimits::TooLong(text.size())) return Unending(steps);
    if (steps != nullptr) steps->Spliced(text.View());
  }
  // The result is the last group reduced, without its parentheses.
  Evaluation result;
  result.text.assign(WithoutParentheses(g));
  if (steps != nullptr) steps->Result(result.text);
  if constexpr (kTrace) tracer->Finished(g);
  return result;
}

// A run without a recorder: by the formula's plan where one holds for this
// x, else by rewriting the text, making a plan on the way.
Evaluation PlannedRun(std::string_view formula, std::string_view x, AngleUnit callerUnit,
                      const EvaluatorSettings& settings, const RunControl* control) {
  if (formula.size() > PlanCache::kMaxFormula || x.size() > PlanCache::kMaxX || CancelRequested(control)) {
    return Run<false, false>(formula, x, callerUnit, settings, control, nullptr, nullptr);
  }
  PlanCache& cache = ThreadWorkspace().plans;
  FormulaPlans* const entry = cache.Find(formula, settings);
  // A formula met for the first time runs as always: most formulas run once
  // (a press of the calculator) and are not worth a plan.
  if (entry == nullptr || entry->off) {
    return Run<false, false>(formula, x, callerUnit, settings, control, nullptr, nullptr);
  }
  const AngleUnit unit = EffectiveUnit(callerUnit, settings);
  Evaluation result;
  for (const formula_plan::Plan& plan : entry->plans) {
    if (formula_plan::Replay(plan, x, unit, settings, cache.scratch, result)) {
      ++entry->replays;
      return result;
    }
  }
  entry->Missed();
  result = Run<false, true>(formula, x, callerUnit, settings, control, nullptr, &cache.tracer);
  if (cache.tracer.ok() && !result.stopped && !result.fault && !result.cancelled) {
    entry->Keep(std::move(cache.tracer.plan()));
  }
  return result;
}

}  // namespace

Evaluation RunFormula(std::string_view formula, std::string_view x, AngleUnit callerUnit,
                      const EvaluatorSettings& settings, const RunControl* control, FormulaSteps* steps) {
  if (steps != nullptr) return Run<true, false>(formula, x, callerUnit, settings, control, steps, nullptr);
  return PlannedRun(formula, x, callerUnit, settings, control);
}

Evaluation EvaluateFormula(std::string_view formula, std::string_view x, AngleUnit unit,
                           const EvaluatorSettings& settings) {
  return EvaluateFormulaWithSteps(formula, x, unit, settings, nullptr);
}

Evaluation EvaluateFormulaWithSteps(std::string_view formula, std::string_view x, AngleUnit unit,
                                    const EvaluatorSettings& settings, FormulaSteps* steps) {
  Evaluation run = RunFormula(formula, x, unit, settings, nullptr, steps);
  if (run.fault) ThrowFault(*run.fault);
  return run;
}

}  // namespace matematika
