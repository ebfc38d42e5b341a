/*
 * Derives each shared measure of spread from the quartiles, the count and the two deviation sums,
 * dividing exactly and rounding only the two square roots.
 */
#include "engine/spread.h"

#include <utility>

namespace matematika {

Spread SpreadOf(const Exact& q1, const Exact& q3, const Exact& count, Exact sumOfAbsoluteDeviations,
                Exact sumOfSquaredDeviations) {
  Spread s;
  s.hasSpread = true;
  s.interquartileRange = q3 - q1;
  s.quartileDeviation = s.interquartileRange / 2;
  s.sumOfAbsoluteDeviations = std::move(sumOfAbsoluteDeviations);
  s.sumOfSquaredDeviations = std::move(sumOfSquaredDeviations);
  s.meanDeviation = s.sumOfAbsoluteDeviations / count;
  s.populationVariance = s.sumOfSquaredDeviations / count;
  s.populationDeviation = RoundedSqrt(s.populationVariance, kRootDecimals);
  // Count must be at least 2, as the sample variance divides by count - 1.
  s.sampleVariance = s.sumOfSquaredDeviations / (count - 1);
  s.sampleDeviation = RoundedSqrt(s.sampleVariance, kRootDecimals);
  return s;
}

}  // namespace matematika
