#pragma once

#include <string>
#include <string_view>

#include "screens/screen_outcome.h"

// The lines the screens' computations write into their outcome's steps: the
// inputs as typed and as read, and the results as their fields show them;
// and the text the steps window shows for an outcome.
namespace matematika {

// "  label: «text»", a text taken as it is (a formula, an x text).
std::string InputLine(std::string_view label, std::string_view text);
// "  label: «1,5» dibaca sebagai 1: gunakan titik desimal", a number field
// read with ParseNumber; the double form also for fields stored as doubles.
std::string ReadLine(std::string_view label, std::string_view text);
std::string ReadDoubleLine(std::string_view label, std::string_view text);
// "label = shown", the text exactly as the field shows it.
std::string ResultLine(std::string_view label, std::string_view shown);

// The steps of an outcome as the steps window shows them: the lines
// recorded, then the text of the box the press ended with (its message, or
// the general error box's text); empty when the press recorded no steps.
std::string StepsText(const ScreenOutcome& outcome);

}  // namespace matematika
