#pragma once

#include <QString>

#include "practice/problem.h"

// A practice problem and its worked solution as rich text, the same in the
// practice window and in the history window.
namespace matematika {

// The problem's text, HTML-escaped, its line breaks kept.
QString ProblemHtml(const practice::Problem& p);

// Each solution line by its kind: a sentence, a line of working indented in
// a fixed font so that its parts line up, the result in bold, and what a
// screen shows differently in italics.
QString SolutionHtml(const practice::Problem& p);

}  // namespace matematika
