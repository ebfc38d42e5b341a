#include "engine/data_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/number_text.h"

namespace matematika {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, line breaks and ";" separate values, and so does a comma followed
// by a blank or a line break or ending the text.
bool IsSeparatorAt(std::string_view text, size_t i) {
  const char c = text[i];
  return IsBlank(c) || c == ';' || (c == ',' && (i + 1 == text.size() || IsBlank(text[i + 1])));
}

// Calls `visit(valueText)` for every value text of `text`, in order, until it
// returns false.
template <class Visit>
void ForEachValueText(std::string_view text, Visit&& visit) {
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    while (i < n && IsSeparatorAt(text, i)) ++i;
    if (i == n) return;
    const size_t start = i;
    while (i < n && !IsSeparatorAt(text, i)) ++i;
    if (!visit(text.substr(start, i - start))) return;
  }
}

struct ReadValue {
  Real value = 0;
  int decimals = 0;
};

// The decimals that a successfully parsed number text was written with:
// digits after the point less the exponent, never below 0.
int DecimalsOf(std::string_view number) {
  int fraction = 0;
  long exponent = 0;
  size_t i = number.find('.');
  if (i != std::string_view::npos) {
    for (++i; i < number.size() && IsDigit(number[i]); ++i) ++fraction;
  }
  const size_t e = number.find_first_of("eE");
  if (e != std::string_view::npos) {
    size_t j = e + 1;
    const bool negative = j < number.size() && number[j] == '-';
    if (j < number.size() && (number[j] == '-' || number[j] == '+')) ++j;
    for (; j < number.size(); ++j) exponent = std::min(exponent * 10 + (number[j] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  return static_cast<int>(std::clamp<long>(fraction - exponent, 0, kMaxDataDecimals));
}

// A value text read by the number fields' rules, the user's decimal separator
// standing for the point; nothing when it is not a number.
std::optional<ReadValue> ReadOneValue(std::string_view valueText, std::string_view decimalSeparator) {
  std::string replaced;
  if (!decimalSeparator.empty() && decimalSeparator != "." &&
      valueText.find(decimalSeparator) != std::string_view::npos) {
    replaced.reserve(valueText.size());
    for (size_t i = 0; i < valueText.size();) {
      if (valueText.substr(i, decimalSeparator.size()) == decimalSeparator) {
        replaced += '.';
        i += decimalSeparator.size();
      } else {
        replaced += valueText[i++];
      }
    }
    valueText = replaced;
  }
  // The number parser takes «.» or «+» alone as 0; a value needs a digit
  // before any exponent.
  const size_t mantissaEnd = std::min(valueText.find_first_of("eE"), valueText.size());
  if (!std::any_of(valueText.begin(), valueText.begin() + static_cast<std::ptrdiff_t>(mantissaEnd), IsDigit))
    return std::nullopt;
  const ParsedNumber parsed = ParseNumberAt(valueText);
  if (parsed.failurePosition != 0 || !std::isfinite(parsed.value)) return std::nullopt;
  return ReadValue{parsed.value, DecimalsOf(valueText)};
}

// The value as the message shows it: at most 20 characters (engine texts
// hold one character a byte).
std::string Quoted(std::string_view valueText) {
  constexpr size_t kShown = 20;
  std::string shown(valueText.substr(0, kShown));
  if (valueText.size() > kShown) shown += "...";
  return "( " + shown + " )";
}

std::string NotANumberMessage(std::string_view what, size_t position, std::string_view valueText) {
  return std::string(what) + std::to_string(position) + " " + Quoted(valueText) + " BUKAN BILANGAN  !!!";
}

}  // namespace

DataText ReadDataText(std::string_view text, std::string_view decimalSeparator) {
  DataText data;
  size_t position = 0;
  ForEachValueText(text, [&](std::string_view valueText) {
    ++position;
    if (position > kMaxDataValues) {
      data.message = kTooManyValuesMessage;
      return false;
    }
    const auto value = ReadOneValue(valueText, decimalSeparator);
    if (!value) {
      data.message = NotANumberMessage("DATA KE-", position, valueText);
      return false;
    }
    data.values.push_back(value->value);
    data.decimals = std::max(data.decimals, value->decimals);
    return true;
  });
  if (data.message.empty() && data.values.empty()) data.message = kNoDataMessage;
  if (!data.message.empty()) data.values.clear();
  return data;
}

ClassText ReadClassText(std::string_view text, std::string_view decimalSeparator) {
  ClassText table;
  size_t row = 0;
  size_t lineStart = 0;
  while (lineStart <= text.size() && table.message.empty()) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;

    std::vector<std::string_view> parts;
    ForEachValueText(line, [&](std::string_view valueText) {
      parts.push_back(valueText);
      return parts.size() <= 3;
    });
    if (parts.empty()) continue;
    ++row;
    const std::string name = "KELAS KE-" + std::to_string(row);
    if (row > kMaxDataValues) {
      table.message = kTooManyValuesMessage;
      break;
    }
    if (parts.size() != 3) {
      table.message = name + " HARUS BERISI BATAS BAWAH, BATAS ATAS DAN FREKUENSI  !!!";
      break;
    }
    Real numbers[3] = {};
    for (size_t k = 0; k < 3 && table.message.empty(); ++k) {
      const auto value = ReadOneValue(parts[k], decimalSeparator);
      if (!value) {
        table.message = name + ": " + Quoted(parts[k]) + " BUKAN BILANGAN  !!!";
      } else {
        numbers[k] = value->value;
        if (k < 2) table.decimals = std::max(table.decimals, value->decimals);
      }
    }
    if (table.message.empty()) table.classes.push_back({numbers[0], numbers[1], numbers[2]});
  }
  if (table.message.empty() && table.classes.empty()) table.message = "TABEL KELAS MASIH KOSONG  !!!";
  if (!table.message.empty()) table.classes.clear();
  return table;
}

}  // namespace matematika
