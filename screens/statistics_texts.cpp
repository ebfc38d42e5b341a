#include "screens/statistics_texts.h"

namespace matematika {

namespace {

std::string Format(int width, int decimals, char shape) {
  std::string format = "%";
  format += std::to_string(width);
  format += '.';
  format += std::to_string(decimals);
  format += shape;
  return format;
}

constexpr int kFieldWidth = 14;

}  // namespace

std::string CountText(Real v, const Separators& separators) {
  return FormatDisplay(Format(kFieldWidth, 0, 'n'), v, separators);
}

std::string ValueText(Real v, int decimals, const Separators& separators) {
  return FormatDisplay(Format(kFieldWidth, decimals, 'n'), v, separators);
}

std::string MeasureText(Real v, const Separators& separators) {
  return FormatDisplay(Format(kFieldWidth, 4, 'n'), v, separators);
}

std::string CellText(Real v, int decimals, const Separators& separators) {
  return FormatDisplay(Format(1, decimals, 'n'), v, separators);
}

std::string PercentText(Real fraction, const Separators& separators) {
  return FormatDisplay("%1.2n", fraction * 100, separators);
}

std::string ModesText(const std::vector<Real>& modes, int decimals, const Separators& separators) {
  if (modes.empty()) return kNoMode;
  const std::string format = Format(1, decimals, 'n');
  std::string text;
  for (const Real m : modes) {
    if (!text.empty()) text += "; ";
    text += FormatDisplay(format, m, separators);
  }
  return text;
}

std::string ValuesText(const std::vector<Real>& values, int decimals, const Separators& separators) {
  const std::string format = Format(1, decimals, 'f');
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += i % 10 == 0 ? '\n' : ' ';
    text += FormatDisplay(format, values[i], separators);
  }
  return text;
}

}  // namespace matematika
