#pragma once

#include "engine/real.h"

// The choices in which the expression screens' runs of the formula rewriter
// differ: how wide and with how many decimals each step writes its number
// text, where the angle unit comes from, "pi" in groups, what happens to a
// power of a non-positive x or group, and the precision of the values.
namespace matematika {

struct NumberTextShape {
  int width = 20;
  int decimals = 30;

  bool operator==(const NumberTextShape&) const = default;
};

enum class AngleSource {
  FromCaller,    // the unit passed to EvaluateFormula
  AlwaysRadian,  // the unit passed is ignored
};

// An "x" right before "^".
enum class XBeforePower {
  MessageWhenNegativeText,  // X begins with "-": stop with the negative-base message
  ZeroWhenNegativeText,     // X begins with "-": that x becomes "0" and the run goes on
  ZeroWhenNotPositive,      // ParseNumber(X) <= 0: that x becomes "0" and the run goes on
};

// The test on a reduced group that a "^" follows in the formula.
enum class PowerBaseTest {
  // t (the group's last operation value, else its own value) < 0: stop with
  // the negative-group message; t = 0: the group becomes the number text of
  // `zeroBaseReplacement`.
  MessageOrReplaceZero,
  // The group's own value (its text read back) <= 0: throw `powerBaseFault`.
  FaultWhenGroupNotPositive,
  // t <= 0 or the group's own value <= 0: throw `powerBaseFault`.
  FaultWhenEitherNotPositive,
};

enum class Precision {
  Extended,
  Double,  // every operand read and every result rounded to a double
};

struct EvaluatorSettings {
  // The number texts that each step writes back into the group.
  NumberTextShape sinCosecSecCos;
  NumberTextShape cot;
  NumberTextShape tan;
  NumberTextShape lnLog;
  NumberTextShape power;
  NumberTextShape productQuotient;
  NumberTextShape sumDifference;
  // The unit of the six trigonometric functions.
  AngleSource angleSource = AngleSource::FromCaller;
  // ReplacePi on each group after it is located and before x is put in.
  bool replacePiInGroups = true;
  XBeforePower xBeforePower = XBeforePower::MessageWhenNegativeText;
  PowerBaseTest powerBaseTest = PowerBaseTest::MessageOrReplaceZero;
  // MessageOrReplaceZero: the group becomes "(" + FixedText(value, shape) + ")".
  Real zeroBaseReplacement = 1e-18L;
  NumberTextShape zeroBaseReplacementShape{20, 30};
  // The fault kind of the two fault variants of the power-base test.
  FaultKind powerBaseFault = FaultKind::InvalidOperation;
  Precision precision = Precision::Extended;

  bool operator==(const EvaluatorSettings&) const = default;
};

// The calculator screen; also the reference the other presets differ from.
const EvaluatorSettings& CalculatorSettings();
// The limit screen.
const EvaluatorSettings& LimitSettings();
// The area and the definite-integral screens.
const EvaluatorSettings& AreaSettings();
// The tangent screen.
const EvaluatorSettings& TangentSettings();
// Both graph screens.
const EvaluatorSettings& GraphSettings();

}  // namespace matematika
