#include "engine/data_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The decimals that a number text was written with, for display: digits
// after the point less the exponent, from 0 to kMaxDataDecimals.
int DecimalsOf(long scale) { return static_cast<int>(std::clamp<long>(scale, 0, kMaxDataDecimals)); }

struct ReadValue {
  ExactRead read = ExactRead::NotANumber;
  mpz_class units;
  long scale = 0;
  long written = 0;  // the decimals as written: "12.0" has one, "2.5e1" none
};

// Digits after the point less the exponent, of a number text with a point.
long WrittenDecimals(std::string_view number) {
  const size_t point = number.find('.');
  long decimals = 0;
  if (point != std::string_view::npos)
    for (size_t i = point + 1; i < number.size() && IsDigit(number[i]); ++i) ++decimals;
  const size_t e = number.find_first_of("eE");
  if (e == std::string_view::npos) return decimals;
  long exponent = 0;
  size_t i = e + 1;
  const bool negative = i < number.size() && number[i] == '-';
  if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
  for (; i < number.size() && IsDigit(number[i]) && exponent < 100'000; ++i)
    exponent = exponent * 10 + (number[i] - '0');
  return decimals - (negative ? -exponent : exponent);
}

// A value text read exactly by the number fields' rules, the user's decimal
// separator standing for the point.
void ReadOneValue(std::string_view valueText, std::string_view decimalSeparator, ReadValue& value) {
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
  value.read = ReadExactDecimal(valueText, value.units, value.scale);
  if (value.read != ExactRead::Number) return;
  value.written = WrittenDecimals(valueText);
  // |units| >= 10^(kMaxDataMagnitude + scale): GMP's digit count is exact or
  // one too many, so only a count near the limit needs the comparison.
  const long digits = static_cast<long>(mpz_sizeinbase(value.units.get_mpz_t(), 10));
  const long limit = kMaxDataMagnitude + value.scale;
  if (digits > limit && (limit < 0 || abs(value.units) >= PowerOfTenExact(static_cast<unsigned long>(limit))))
    value.read = ExactRead::OutOfRange;
}

// "1.500": one point and exactly three digits after it, nothing else.
bool LooksLikePointThousands(std::string_view valueText) {
  const size_t point = valueText.find('.');
  if (point == std::string_view::npos || point == 0 || valueText.size() - point != 4) return false;
  size_t i = valueText[0] == '-' || valueText[0] == '+' ? 1 : 0;
  if (i == point) return false;
  for (; i < valueText.size(); ++i)
    if (i != point && !IsDigit(valueText[i])) return false;
  return true;
}

}  // namespace

std::string QuotedInput(std::string_view valueText) {
  constexpr size_t kShown = 20;
  size_t end = 0;
  size_t characters = 0;
  while (end < valueText.size() && characters < kShown) {
    ++end;
    while (end < valueText.size() && (static_cast<unsigned char>(valueText[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  std::string shown(valueText.substr(0, end));
  if (end < valueText.size()) shown += "...";
  return "( " + shown + " )";
}

namespace {

std::string BadValueMessage(std::string_view what, std::string_view valueText, ExactRead read) {
  return std::string(what) + QuotedInput(valueText) +
         (read == ExactRead::OutOfRange ? kOutOfRangeWords : " BUKAN BILANGAN  !!!");
}

// Brings every value to the common unit 10^-scale (the largest scale, at
// least 0).
void ToCommonScale(std::vector<mpz_class>& units, std::vector<long>& scales, long& scale) {
  scale = 0;
  for (const long s : scales) scale = std::max(scale, s);
  // Most values need one of a few powers: each is made once, and a power
  // that fits a machine word multiplies without a GMP operand.
  std::vector<mpz_class> powers;
  for (size_t i = 0; i < units.size(); ++i) {
    const auto shift = static_cast<size_t>(scale - scales[i]);
    if (shift == 0) continue;
    if (shift <= 19) {
      static constexpr unsigned long kPowers[] = {1UL,
                                                  10UL,
                                                  100UL,
                                                  1'000UL,
                                                  10'000UL,
                                                  100'000UL,
                                                  1'000'000UL,
                                                  10'000'000UL,
                                                  100'000'000UL,
                                                  1'000'000'000UL,
                                                  10'000'000'000UL,
                                                  100'000'000'000UL,
                                                  1'000'000'000'000UL,
                                                  10'000'000'000'000UL,
                                                  100'000'000'000'000UL,
                                                  1'000'000'000'000'000UL,
                                                  10'000'000'000'000'000UL,
                                                  100'000'000'000'000'000UL,
                                                  1'000'000'000'000'000'000UL,
                                                  10'000'000'000'000'000'000UL};
      mpz_mul_ui(units[i].get_mpz_t(), units[i].get_mpz_t(), kPowers[shift]);
      continue;
    }
    if (powers.size() <= shift) powers.resize(shift + 1);
    if (powers[shift] == 0) powers[shift] = PowerOfTenExact(shift);
    units[i] *= powers[shift];
  }
}

}  // namespace

std::vector<Real> DataText::Values() const {
  std::vector<Real> values;
  values.reserve(units.size());
  const mpz_class unit = PowerOfTenExact(static_cast<unsigned long>(scale));
  for (const mpz_class& u : units) values.push_back(ToReal(Exact(u, unit)));
  return values;
}

DataText ReadDataText(std::string_view text, std::string_view decimalSeparator,
                      std::string_view thousandsSeparator, RunControl* control) {
  DataText data;
  if (control) control->total.store(static_cast<std::int64_t>(text.size()), std::memory_order_relaxed);
  const bool flagPoints = thousandsSeparator == "." && decimalSeparator != ".";
  std::vector<long> scales;
  long written = 0;
  size_t position = 0;
  ReadValue value;
  bool cancelled = false;
  ForEachValueText(text, [&](std::string_view valueText) {
    ++position;
    if (position > kMaxDataValues) {
      data.message = kTooManyValuesMessage;
      return false;
    }
    if (control && position % 4096 == 0) {
      if (control->Cancelled()) {
        cancelled = true;
        return false;
      }
      control->done.store(valueText.data() - text.data(), std::memory_order_relaxed);
    }
    if (valueText.size() > kMaxValueCharacters) {
      data.message = "DATA KE-" + std::to_string(position) + " " + QuotedInput(valueText) + kTooLongWords;
      return false;
    }
    ReadOneValue(valueText, decimalSeparator, value);
    if (value.read != ExactRead::Number) {
      data.message = BadValueMessage("DATA KE-" + std::to_string(position) + " ", valueText, value.read);
      return false;
    }
    written = std::max(written, value.written);
    if (flagPoints && LooksLikePointThousands(valueText)) {
      if (data.pointThousands.size() < 3) data.pointThousands.emplace_back(valueText);
      ++data.pointThousandsCount;
    }
    data.units.push_back(std::move(value.units));
    scales.push_back(value.scale);
    return true;
  });
  if (cancelled) return {};
  if (data.message.empty() && data.units.empty()) data.message = kNoDataMessage;
  if (!data.message.empty()) {
    data.units.clear();
    data.pointThousands.clear();
    data.pointThousandsCount = 0;
    return data;
  }
  ToCommonScale(data.units, scales, data.scale);
  data.decimals = DecimalsOf(written);
  if (control) control->done.store(control->total.load());
  return data;
}

namespace {

constexpr std::string_view kEnDash = "\xE2\x80\x93";
constexpr std::string_view kEmDash = "\xE2\x80\x94";

bool IsDash(std::string_view part) { return part == "-" || part == kEnDash || part == kEmDash; }

// Splits "150-154" or "150–154" at the dash that follows a digit or a point
// (not a sign, not an exponent's); nothing when the part holds no such dash.
bool SplitAtDash(std::string_view part, std::vector<std::string_view>& parts) {
  for (size_t i = 1; i < part.size(); ++i) {
    const char before = part[i - 1];
    if (!IsDigit(before) && before != '.' && before != ',') continue;
    for (const std::string_view dash : {std::string_view("-"), kEnDash, kEmDash}) {
      if (part.substr(i, dash.size()) == dash && i + dash.size() < part.size()) {
        parts.push_back(part.substr(0, i));
        parts.push_back(part.substr(i + dash.size()));
        return true;
      }
    }
  }
  return false;
}

// The parts of a class line: blanks and the data separators between them, a
// dash alone or inside a part joining the limits.
std::vector<std::string_view> ClassParts(std::string_view line) {
  std::vector<std::string_view> parts;
  ForEachValueText(line, [&](std::string_view valueText) {
    if (parts.size() == 1 && IsDash(valueText)) return true;  // "150 – 154"
    if (parts.empty() && SplitAtDash(valueText, parts)) return true;
    parts.push_back(valueText);
    return parts.size() <= 3;
  });
  return parts;
}

// A class's limit or frequency as an extended value; the exact range of the
// tables is 18 digits.
std::optional<Real> TableNumber(const ReadValue& value) {
  const mpz_class limit = PowerOfTenExact(18);
  if (value.scale > 18 || value.scale < -18 || abs(value.units) >= limit) return std::nullopt;
  mpz_class units = value.units;
  long scale = value.scale;
  if (scale < 0) {
    units *= PowerOfTenExact(static_cast<unsigned long>(-scale));
    scale = 0;
    if (abs(units) >= limit) return std::nullopt;
  }
  Real power = 1;
  for (long k = 0; k < scale; ++k) power *= 10;
  return static_cast<Real>(units.get_si()) / power;
}

}  // namespace

ClassText ReadClassText(std::string_view text, std::string_view decimalSeparator) {
  ClassText table;
  size_t row = 0;
  size_t lineStart = 0;
  ReadValue value;
  while (lineStart <= text.size() && table.message.empty()) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;

    const std::vector<std::string_view> parts = ClassParts(line);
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
      if (parts[k].size() > kMaxValueCharacters) {
        table.message = name + ": " + QuotedInput(parts[k]) + kTooLongWords;
        break;
      }
      ReadOneValue(parts[k], decimalSeparator, value);
      const std::optional<Real> number =
          value.read == ExactRead::Number ? TableNumber(value) : std::optional<Real>();
      if (!number) {
        table.message = BadValueMessage(name + ": ", parts[k],
                                        value.read == ExactRead::Number ? ExactRead::OutOfRange : value.read);
      } else {
        numbers[k] = *number;
        if (k < 2) table.decimals = std::max(table.decimals, DecimalsOf(value.written));
      }
    }
    if (table.message.empty()) table.classes.push_back({numbers[0], numbers[1], numbers[2]});
  }
  if (table.message.empty() && table.classes.empty()) table.message = "TABEL KELAS MASIH KOSONG  !!!";
  if (!table.message.empty()) table.classes.clear();
  return table;
}

}  // namespace matematika
