#pragma once

#include "practice/code.h"
#include "practice/problem.h"
#include "practice/random.h"

// One generator per topic: each draws a problem of the level from `random`
// and computes its exact answers and worked solution, as the generators of
// `version` do.
namespace matematika::practice {

Problem GenerateProblem(Topic topic, Level level, SplitMix64& random, int version = kGeneratorVersion);

// The generators of each group of topics.
Problem FunctionValueProblem(Level level, SplitMix64& random);
Problem LimitProblem(Level level, SplitMix64& random);
Problem TangentProblem(Level level, SplitMix64& random);
Problem IntegralProblem(Level level, SplitMix64& random);
Problem AreaProblem(Level level, SplitMix64& random);
Problem QuadraticProblem(Level level, SplitMix64& random);
Problem CrossingProblem(Level level, SplitMix64& random);
Problem LinearSystemProblem(Level level, SplitMix64& random);
Problem MatrixProblem(Level level, SplitMix64& random);
Problem ConicProblem(Level level, SplitMix64& random, int version);
Problem StatisticsProblem(Level level, SplitMix64& random, int version);

}  // namespace matematika::practice
