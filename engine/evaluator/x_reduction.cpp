#include "engine/x_reduction.h"

#include "engine/checked_arithmetic.h"
#include "engine/evaluator/evaluator_steps.h"
#include "engine/evaluator/formula_scan.h"
#include "engine/evaluator_settings.h"
#include "engine/formula_steps.h"
#include "engine/number_text.h"
#include "engine/text_ops.h"

// The rules: the text "(" + x + ")" (with "pi" replaced) is scanned from its
// first position; before every position blanks are stripped and sign pairs
// folded, and at a "*" or "/" the product or quotient of its operands is
// written back as a number text, the scan going on at that number. Done as
// written, every position rescans the whole text, so the time grows with the
// square of the text (seconds for the 32,767 characters an x field holds).
//
// Here the same steps run in linear time. Once the text is free of blanks and
// sign pairs (after the first clean-ups), the only pair that can appear is a
// new negative number right behind a sign, which the next clean-up folds on
// the spot, so the clean-ups are done locally. The scan then never returns
// before the number it has just written, and the text is kept as the part
// already passed (`done`) and the part still ahead (`ahead`, a suffix of the
// cleaned text): a product rewrites the end of the one and the start of the
// other, never the whole text. The number texts are written without their
// padding blanks, which the next clean-up would strip anyway.
namespace matematika {

namespace {

using namespace evaluator_steps;
using namespace formula_scan;

// The text is free of blanks and sign pairs: no clean-up changes it.
bool IsClean(const std::string& text) { return text.find(' ') == std::string::npos && !HasSignPair(text); }

// The product or quotient at `op` of left op right, read and computed as the
// rules do in extended precision; throws the fault of the operation (after
// reporting it to `steps`, which may be null).
Real Operation(char op, std::string_view left, std::string_view right, FormulaSteps* steps) {
  FaultRecord fault;
  const Real a = ReadOperand(left, Precision::Extended, fault);
  const Real b = ReadOperand(right, Precision::Extended, fault);
  const Real y = ApplyOperator(op, a, b, Precision::Extended, fault);
  if (fault.raised() && steps != nullptr) steps->OperationFault(op, left, right, fault.kind());
  fault.ThrowIfRaised();
  return y;
}

// The start of a left operand ending before h: just after the last stop
// character below h.
size_t LeftOperandStart(std::string_view text, size_t h) {
  for (size_t i = h; i > 0; --i) {
    if (IsLeftStop(text[i - 1])) return i;
  }
  return 0;
}

class XReduction {
 public:
  XReduction(std::string_view x, NumberTextShape shape, FormulaSteps* steps) : shape_(shape), steps_(steps) {
    text_.reserve(x.size() + 2);
    text_ += '(';
    text_ += ReplacePi(x);
    text_ += ')';
    if (steps_ != nullptr && text_.size() != x.size() + 2) steps_->PiReplaced(text_);
  }

  std::string Run() {
    const size_t p = CleanStart();
    done_.assign(text_, 0, p);
    ahead_ = std::string_view(text_).substr(p);
    Stream();
    // Without its parentheses.
    return done_.substr(1, done_.size() - 2);
  }

 private:
  // The scan while the text is not yet clean, step by step with the whole
  // clean-up before every position, as the rules write it. The first
  // clean-ups leave no sign pair behind, so this ends after a few positions.
  // Returns the position at which the text is clean.
  size_t CleanStart() {
    size_t p = 0;
    while (p < text_.size()) {
      const size_t before = text_.size();
      StripSpacesInPlace(text_);
      FoldSignsInPlace(text_, SignFoldOrder::Standard);
      // Both rules only ever shorten the text.
      if (steps_ != nullptr && text_.size() != before) steps_->CleanedUp(text_);
      if (IsClean(text_)) return p;
      const char op = p < text_.size() ? text_[p] : '\0';
      if (op == '*' || op == '/') {
        const size_t r = RightOperandEnd(text_, p);
        const size_t l = LeftOperandStart(text_, p);
        const std::string_view left = std::string_view(text_).substr(l, p - l);
        const std::string_view right = std::string_view(text_).substr(p + 1, r - p - 1);
        const Real y = Operation(op, left, right, steps_);
        std::string number;
        AppendFixedText(number, y, shape_.width, shape_.decimals);
        if (steps_ != nullptr) {
          std::string unpadded = number;
          unpadded.erase(0, unpadded.find_first_not_of(' '));
          steps_->Operation(op, left, right, unpadded, {});
        }
        text_.replace(l, r - l, number);
        p = l;
      } else {
        ++p;
      }
    }
    return text_.size();
  }

  // The first end character from h + 2 on (the character right after the
  // operator always belongs to the right operand); without one, the closing
  // parenthesis at the text's end.
  static size_t RightOperandEnd(std::string_view text, size_t h) {
    const size_t r = FindOperandEnd(text, h + 2, true);
    return r != kNone ? r : text.size() - 1;
  }

  // The scan over a clean text.
  void Stream() {
    for (;;) {
      const size_t h = FindEither(ahead_, 0, '*', '/');
      if (h == kNone) {
        done_.append(ahead_);
        return;
      }
      // Everything before the operator is passed; the left operand ends it.
      done_.append(ahead_.substr(0, h));
      const char op = ahead_[h];
      const size_t r = RightOperandEnd(ahead_, h);
      const size_t l = LeftOperandStart(done_, done_.size());
      const Real y =
          Operation(op, std::string_view(done_).substr(l), ahead_.substr(h + 1, r - h - 1), steps_);
      if (steps_ != nullptr) {
        const std::string left = done_.substr(l);
        done_.resize(l);
        AppendFixedTextUnpadded(done_, y, shape_.width, shape_.decimals);
        steps_->Operation(op, left, ahead_.substr(h + 1, r - h - 1), std::string_view(done_).substr(l), {});
      } else {
        done_.resize(l);
        AppendFixedTextUnpadded(done_, y, shape_.width, shape_.decimals);
      }
      ahead_.remove_prefix(r);
      // A negative number behind a sign makes the one sign pair, which the
      // next clean-up folds into the sign of their product.
      if (done_[l] == '-' && (done_[l - 1] == '+' || done_[l - 1] == '-')) {
        done_[l - 1] = done_[l - 1] == '-' ? '+' : '-';
        done_.erase(l, 1);
      }
    }
  }

  const NumberTextShape shape_;
  FormulaSteps* const steps_;
  std::string text_;
  std::string done_;
  std::string_view ahead_;
};

}  // namespace

std::string PreEvaluateX(std::string_view x, int width, int decimals, FormulaSteps* steps) {
  return XReduction(x, NumberTextShape{width, decimals}, steps).Run();
}

}  // namespace matematika
