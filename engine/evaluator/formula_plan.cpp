/*
 * Records, while a rewriting run goes on, which operands each arithmetic step reads and where they
 * came from, and replays that record for another x. Tracer keeps one tag per character of the
 * formula text and of the current group text, and updates them as the run groups, cleans up,
 * writes numbers, inserts blanks, replaces and splices. Any text it cannot follow clears ok_, and
 * from then on each later call returns at once. Replay reads the new x, checks the plan's
 * conditions and recomputes each step with the shared evaluator_steps arithmetic. It then puts
 * together the result text and gives up on the first mismatch or fault.
 */
#include "engine/evaluator/formula_plan.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/number_text/digit_bytes.h"

namespace matematika::formula_plan {

using namespace evaluator_steps;

namespace {

// These characters get kSignTag, so they never count as part of an operand's digits.
bool IsSignOrBlank(char c) { return c == '+' || c == '-' || c == ' '; }

// Whether every parenthesis closes one opened before it and all are closed:
// then each round reduces exactly one group and the run never meets an
// earlier state again.
bool Balanced(std::string_view text) {
  long depth = 0;
  for (const char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth < 0) {
      // A ")" with nothing open fails at once, so "())(" is rejected even though its final depth
      // is 0.
      return false;
    }
  }
  return depth == 0;
}

}  // namespace

namespace {

// An x text that the plain reader leaves: plain when it holds only digits
// and at most one point, with at least one digit; ParseNumberAt then reads
// it without failure.
[[gnu::cold, gnu::noinline]] void ReadOtherXText(XText& t) {
  int digits = 0;
  int points = 0;
  for (const char c : t.digits) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      // A letter, a sign, a blank or an "E" leaves plain false.
      return;
    }
  }
  // Rejects "", "." and "1.2.3".
  if (digits == 0 || points > 1) return;
  const ParsedNumber read = ParseNumberAt(t.digits);
  // A failurePosition of 0 means the whole text was read.
  t.plain = read.failurePosition == 0;
  t.magnitude = read.value;
}

}  // namespace

XText ReadXText(std::string_view x) {
  XText t;
  // Only one leading "-" is taken off; for "--5" the digits are "-5", which ReadOtherXText
  // rejects.
  t.negative = !x.empty() && x.front() == '-';
  t.digits = t.negative ? x.substr(1) : x;
  // The class counts the "-" too: "-12" gives 3, and "12345" and longer give 4.
  t.lengthClass = LengthClass(x.size());
  // The reader of ParseNumber's plain texts, as rounded as ParseNumber.
  if (digit_bytes::ReadPlainDigits(t.digits, 0, t.magnitude)) {
    t.plain = true;
  } else {
    ReadOtherXText(t);
  }
  return t;
}

bool Replay(const Plan& plan, std::string_view x, AngleUnit unit, const EvaluatorSettings& settings,
            ReplayScratch& scratch, Evaluation& out) {
  XText xText;
  Real xMagnitude = 0;
  // A plan that never read x leaves the x text unexamined, so any x fits it.
  if (plan.usesX) {
    xText = ReadXText(x);
    // A plan made with x "2.5" (class 3) rejects "-2.5", "25" and "12.5", but takes "7.1".
    if (!xText.plain || xText.negative != plan.xNegative || xText.lengthClass != plan.xLengthClass)
      return false;
    // Zero puts a "0" where x stood and Stop ends the run, so a different action means different
    // steps.
    if (plan.xBeforePower && ActionForXBeforePower(x, settings) != plan.xAction) return false;
    xMagnitude = xText.magnitude;
  }
  // The scratch only grows; entries past plan.results are left as they are.
  if (scratch.magnitude.size() < static_cast<size_t>(plan.results)) {
    scratch.magnitude.resize(plan.results);
    scratch.value.resize(plan.results);
  }
  const Precision precision = settings.precision;
  FaultRecord fault;
  // Constants come back as stored, with no negation. x and written numbers get their sign from
  // negate and are then rounded as ReadOperand would round the text, with any fault going to
  // `fault`.
  auto read = [&](const Operand& o) -> Real {
    Real m = 0;
    switch (o.source) {
      case Operand::Source::Constant:
        return plan.constants[o.index];
      case Operand::Source::X:
        m = xMagnitude;
        break;
      case Operand::Source::Result:
        m = scratch.magnitude[o.index];
        break;
    }
    return StoreResult(o.negate ? -m : m, precision, fault);
  };

  // The index of the next written number; PowerBase steps write none and skip the increment
  // through their continue.
  int next = 0;
  for (const Step& s : plan.steps) {
    Real y = 0;
    switch (s.kind) {
      case Step::Kind::Function: {
        const Real a = read(s.a);
        if (fault.raised()) return false;
        y = ApplyFunction(s.function, a, unit, precision, fault);
        break;
      }
      case Step::Kind::Power: {
        const Real b = read(s.a);
        const Real q = read(s.b);
        if (fault.raised()) return false;
        y = ApplyPower(b, q, precision, fault);
        break;
      }
      case Step::Kind::Operator: {
        const Real a = read(s.a);
        const Real b = read(s.b);
        if (fault.raised()) return false;
        y = ApplyOperator(s.op, a, b, precision, fault);
        break;
      }
      case Step::Kind::PowerBase: {
        // When the group wrote a number, the test uses that number's value as computed, not its
        // text read back.
        const Real* last = s.last >= 0 ? &scratch.value[s.last] : nullptr;
        const PowerBaseVerdict verdict = TestPowerBaseWith(
            last, [&] { return read(s.a); }, settings, fault);
        // A different verdict means the run would have stopped with a message or replaced the
        // group, so the plan does not hold.
        if (fault.raised() || verdict != s.verdict) return false;
        continue;
      }
    }
    // On a fault the rewriting run is left to meet that fault itself.
    if (fault.raised()) return false;
    scratch.value[next] = y;
    // The final number's text becomes out.text, so it is written in full; the checks and any
    // read-back then use that text.
    if (plan.resultSource == Operand::Source::Result && next == plan.resultIndex) {
      // The result's text is written in any case; its shape is read from it.
      std::string& text = out.text;
      text.clear();
      AppendFixedTextUnpadded(text, y, s.shape.width, s.shape.decimals);
      // Below 10^35 no text takes the exponent form.
      if ((text[0] == '-') != s.negative || LengthClass(text.size()) != s.lengthClass ||
          (!(std::fabs(y) < 1e35L) && text.find('E') != std::string::npos)) {
        return false;
      }
      // Reading the text back gives later steps exactly the value the rewriting run would read.
      if (s.read) scratch.magnitude[next] = std::fabs(ParseNumber(text));
    } else {
      // The number the step writes, read back without writing its text.
      FixedTextReadBack back;
      // The sign and length class must match what the plan recorded, because they steer which
      // characters later rules see.
      if (!ReadBackFixedText(y, s.shape.decimals, back) || back.negative != s.negative ||
          LengthClass(static_cast<size_t>(back.length)) != s.lengthClass) {
        return false;
      }
      scratch.magnitude[next] = back.magnitude;
    }
    ++next;
  }

  // The result text: a written number's text has its own "-", which a sign
  // in front may have taken the place of.
  std::string& text = out.text;
  switch (plan.resultSource) {
    case Operand::Source::Constant:
      text.assign(plan.constantResult);
      break;
    case Operand::Source::X:
      text.clear();
      if (plan.resultSign != 0) text += plan.resultSign;
      text += xText.digits;
      break;
    case Operand::Source::Result:
      // The written number's own "-" gives way to the sign recorded in front of it. A number
      // without "-" gets that sign inserted, and a "-" with no recorded sign gives up.
      if (text[0] == '-') {
        if (plan.resultSign == 0) return false;
        text[0] = plan.resultSign;
      } else if (plan.resultSign != 0) {
        text.insert(text.begin(), plan.resultSign);
      }
      break;
  }
  return true;
}

void Tracer::Start(std::string_view wrapped, std::string_view x, const EvaluatorSettings& settings) {
  // An unbalanced formula makes no plan, but the rest is still reset so that the later calls see a
  // consistent state.
  ok_ = Balanced(wrapped);
  plan_ = Plan();
  x_ = ReadXText(x);
  plan_.xNegative = x_.negative;
  plan_.xLengthClass = x_.lengthClass;
  plan_.xAction = ActionForXBeforePower(x, settings);
  formulaTags_.assign(wrapped.size(), kFormulaTag);
  groupTags_.clear();
  resultLength_.clear();
  resultStep_.clear();
  groupLast_ = -1;
}

void Tracer::SetTags(std::vector<std::uint16_t>& tags, size_t at, size_t count, std::string_view text,
                     std::uint16_t digitsTag) {
  scratch_.clear();
  // For example, writing "-1.5" over three characters leaves four tags: one sign tag and three
  // digits tags.
  for (const char c : text) scratch_.push_back(IsSignOrBlank(c) ? kSignTag : digitsTag);
  tags.erase(tags.begin() + static_cast<long>(at), tags.begin() + static_cast<long>(at + count));
  tags.insert(tags.begin() + static_cast<long>(at), scratch_.begin(), scratch_.end());
}

void Tracer::Group(std::string_view formulaText, size_t open, size_t length, std::string_view source,
                   std::string_view g) {
  if (!ok_) return;
  // A new group has written no number yet, so PowerBase has nothing to point `last` at.
  groupLast_ = -1;
  const std::string_view located = formulaText.substr(open, length);
  // The tags of `source`: the located group's, with each "pi" replaced by
  // the digits of pi, which come from the formula as well.
  scratch_.clear();
  if (source.size() == located.size()) {
    scratch_.assign(formulaTags_.begin() + static_cast<long>(open),
                    formulaTags_.begin() + static_cast<long>(open + length));
  } else {
    for (size_t i = 0; i < located.size(); ++i) {
      if (i + 1 < located.size() &&
          ((located[i] == 'p' && located[i + 1] == 'i') || (located[i] == 'P' && located[i + 1] == 'I'))) {
        // Each "pi" or "PI" becomes 17 formula tags; when `source` has another length the count
        // below fails the plan.
        scratch_.insert(scratch_.end(), 17, kFormulaTag);
        ++i;
      } else {
        scratch_.push_back(formulaTags_[open + i]);
      }
    }
    if (scratch_.size() != source.size()) {
      ok_ = false;
      return;
    }
  }
  // x put in: its digits tagged as x, or a "0" that stands for it before "^".
  groupTags_.clear();
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] != 'x') {
      groupTags_.push_back(scratch_[i]);
      continue;
    }
    plan_.usesX = true;
    // Only a plain x text leaves the run's steps to the formula: any other
    // brings operators, parentheses or letters of its own.
    if (!x_.plain) {
      ok_ = false;
      return;
    }
    const bool beforePower = i + 1 < source.size() && source[i + 1] == '^';
    if (beforePower) plan_.xBeforePower = true;
    // The "0" that stands for x before "^" does not depend on x, so it is tagged as formula.
    if (beforePower && plan_.xAction == PowerXAction::Zero) {
      groupTags_.push_back(kFormulaTag);
    } else {
      if (x_.negative) groupTags_.push_back(kSignTag);
      groupTags_.insert(groupTags_.end(), x_.digits.size(), kXTag);
    }
  }
  // Fails when `g` was built otherwise than this per-character count assumes.
  if (groupTags_.size() != g.size()) ok_ = false;
}

void Tracer::CleanedUp(std::string_view before, std::string_view after) {
  if (!ok_) return;
  // Clean-ups remove blanks and fold sign pairs; every other character stays,
  // in its order, with its tag.
  scratch_.clear();
  size_t j = 0;
  // Each non-sign character of `after` takes the tag of the next non-sign character of `before`,
  // and each sign or blank is tagged kSignTag afresh. "(2 + -x)" becomes "(2-x)" this way.
  for (const char c : after) {
    if (IsSignOrBlank(c)) {
      scratch_.push_back(kSignTag);
      continue;
    }
    while (j < before.size() && IsSignOrBlank(before[j])) ++j;
    if (j == before.size()) {
      ok_ = false;
      return;
    }
    scratch_.push_back(groupTags_[j++]);
  }
  groupTags_.swap(scratch_);
}

Operand Tracer::Classify(std::string_view g, size_t begin, size_t length) {
  Operand o;
  if (!ok_) return o;
  size_t i = begin;
  const size_t end = begin + length;
  if (length > 0 && (g[i] == '+' || g[i] == '-')) {
    o.negate = g[i] == '-';
    ++i;
  }
  bool formula = true;
  // An empty operand, or a sign alone, counts as formula as well.
  for (size_t k = i; k < end && formula; ++k) formula = groupTags_[k] == kFormulaTag;
  if (formula) {
    // A text made of the formula's characters alone reads the same in every
    // run of the plan.
    o.source = Operand::Source::Constant;
    // Replay returns a constant without negating it, so the value passed to Read must already be
    // the whole operand's value, sign included.
    o.negate = false;
    return o;
  }
  const std::uint16_t tag = groupTags_[i];
  for (size_t k = i; k < end; ++k) {
    // Mixed origins fail: formula digits "12" run together with the x digits "3", or a blank
    // inside the digits.
    if (groupTags_[k] != tag) {
      ok_ = false;
      return o;
    }
  }
  // Only a whole text counts: part of x, or part of a written number, fails the plan.
  if (tag == kXTag && x_.plain && end - i == x_.digits.size()) {
    o.source = Operand::Source::X;
  } else if (tag >= kFirstResultTag && end - i == resultLength_[tag - kFirstResultTag]) {
    o.source = Operand::Source::Result;
    o.index = static_cast<std::uint16_t>(tag - kFirstResultTag);
  } else {
    ok_ = false;
  }
  return o;
}

Operand Tracer::Read(std::string_view g, size_t begin, size_t length, Real value) {
  Operand o = Classify(g, begin, length);
  if (!ok_) return o;
  if (o.source == Operand::Source::Constant) {
    // The cap keeps every index within std::uint16_t.
    if (plan_.constants.size() >= 60000) {
      ok_ = false;
      return o;
    }
    o.index = static_cast<std::uint16_t>(plan_.constants.size());
    plan_.constants.push_back(value);
  } else if (o.source == Operand::Source::Result) {
    // Marks the writing step so that replay keeps the number's magnitude for this read.
    plan_.steps[resultStep_[o.index]].read = true;
  }
  return o;
}

Step Tracer::Operation(Step::Kind kind, char op, std::string_view g, size_t l, size_t h, size_t r, Real a,
                       Real b, NumberTextShape shape) {
  Step step;
  step.kind = kind;
  step.op = op;
  step.a = Read(g, l, h - l, a);
  step.b = Read(g, h + 1, r - h - 1, b);
  step.shape = shape;
  return step;
}

void Tracer::Wrote(Step step, size_t at, size_t count, std::string_view number) {
  if (!ok_) return;
  // Numbers in exponent form are refused, and the results cap keeps kFirstResultTag plus the index
  // within std::uint16_t.
  if (number.find('E') != std::string_view::npos || plan_.results >= 60000) {
    ok_ = false;
    return;
  }
  step.negative = number.front() == '-';
  step.lengthClass = LengthClass(number.size());
  const auto index = static_cast<std::uint16_t>(plan_.results++);
  SetTags(groupTags_, at, count, number, static_cast<std::uint16_t>(kFirstResultTag + index));
  // The stored length leaves out the "-", which Classify takes as a sign in front.
  resultLength_.push_back(number.size() - (step.negative ? 1 : 0));
  resultStep_.push_back(plan_.steps.size());
  groupLast_ = index;
  plan_.steps.push_back(step);
}

void Tracer::Blanks(size_t at, size_t count) {
  if (!ok_) return;
  groupTags_.insert(groupTags_.begin() + static_cast<long>(at), count, kSignTag);
}

void Tracer::PowerBase(std::string_view g, const Real* last, PowerBaseVerdict verdict,
                       const EvaluatorSettings& settings) {
  if (!ok_) return;
  // A group needs at least "(", one character and ")". The caller's `last` must be present exactly
  // when this group wrote a number.
  if (g.size() < 3 || (last != nullptr) != (groupLast_ >= 0)) {
    ok_ = false;
    return;
  }
  FaultRecord ignored;
  const std::string_view inner = g.substr(1, g.size() - 2);
  Step step;
  step.kind = Step::Kind::PowerBase;
  // Faults of this read are dropped, since only the value stored for a constant operand is needed.
  step.a = Read(g, 1, inner.size(), ReadOperand(inner, settings.precision, ignored));
  step.last = last != nullptr ? groupLast_ : -1;
  step.verdict = verdict;
  plan_.steps.push_back(step);
}

void Tracer::Replaced(std::string_view g) {
  if (!ok_) return;
  // The replacement text does not depend on x or on written numbers, so every character is
  // formula.
  groupTags_.assign(g.size(), kFormulaTag);
}

void Tracer::Spliced(size_t open, size_t length) {
  if (!ok_) return;
  if (groupTags_.size() < 2) {
    ok_ = false;
    return;
  }
  formulaTags_.erase(formulaTags_.begin() + static_cast<long>(open),
                     formulaTags_.begin() + static_cast<long>(open + length));
  // The group's tags without its two parentheses take the place of the group in the formula tags.
  formulaTags_.insert(formulaTags_.begin() + static_cast<long>(open), groupTags_.begin() + 1,
                      groupTags_.end() - 1);
}

void Tracer::Finished(std::string_view g) {
  if (!ok_) return;
  if (g.size() < 2) {
    ok_ = false;
    return;
  }
  const std::string_view inner = g.substr(1, g.size() - 2);
  // The result is only written out, not read by a step.
  const Operand o = Classify(g, 1, inner.size());
  if (!ok_) return;
  plan_.resultSource = o.source;
  plan_.resultIndex = o.index;
  if (o.source == Operand::Source::Constant) {
    plan_.constantResult.assign(inner);
  } else {
    // Only a sign in front is kept here; the digits come from x or from the written number at
    // replay.
    plan_.resultSign = inner.front() == '+' || inner.front() == '-' ? inner.front() : 0;
  }
}

}  // namespace matematika::formula_plan
