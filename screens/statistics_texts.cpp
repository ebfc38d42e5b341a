/*
 * Turns statistics results into the texts the screens show: padded result fields, unpadded table
 * cells, mode lists, data listings, worked-step lines and notes on the hint line. Real values go
 * through FormatDisplay with a format string that Format builds. Exact values go through
 * FormatExact, given kFieldWidth for result fields and no width for cells. UnitsText writes a
 * scaled integer digit by digit when no rounding is needed, and the exact ValuesText builds on it.
 * RejectInput, ReadK, StatisticsStep, WriteSpread and AddSpreadSteps produce the outcome fields,
 * messages and step lines that the screens put together.
 */
#include "screens/statistics_texts.h"

#include <algorithm>
#include <map>

namespace matematika {

namespace {

// Builds a printf-like spec from its parts, e.g. Format(14, 4, 'n') gives "%14.4n"; the shape
// letter is passed to FormatDisplay as it is.
std::string Format(int width, int decimals, char shape) {
  std::string format = "%";
  format += std::to_string(width);
  format += '.';
  format += std::to_string(decimals);
  format += shape;
  return format;
}

// The one width that pads every result field; cell, percent and mode texts leave it out.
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

std::string CountText(std::size_t n, const Separators& separators) {
  return FormatExact(Exact(mpz_class(static_cast<unsigned long>(n))), 0, true, separators, kFieldWidth);
}

std::string ValueText(const Exact& v, int decimals, const Separators& separators) {
  return FormatExact(v, decimals, true, separators, kFieldWidth);
}

std::string MeasureText(const Exact& v, const Separators& separators) {
  return FormatExact(v, 4, true, separators, kFieldWidth);
}

std::string CellText(const Exact& v, int decimals, const Separators& separators) {
  return FormatExact(v, decimals, true, separators);
}

// The fraction is scaled before rounding to two decimals, so 1/8 gives 12.50 with the user's
// decimal separator.
std::string PercentText(const Exact& fraction, const Separators& separators) {
  return FormatExact(fraction * 100, 2, true, separators);
}

std::string ModesText(const std::vector<Exact>& modes, int decimals, const Separators& separators) {
  if (modes.empty()) return kNoMode;
  std::string text;
  for (const Exact& m : modes) {
    if (!text.empty()) text += "; ";
    text += FormatExact(m, decimals, true, separators);
  }
  return text;
}

// The value is units / 10^scale; a scale above `decimals` needs rounding and a negative scale
// needs multiplying, so both cases go through FormatExact.
std::string UnitsText(const mpz_class& units, long scale, int decimals, bool grouped,
                      const Separators& separators) {
  if (scale > decimals || scale < 0) {
    Exact v(units, PowerOfTenExact(static_cast<unsigned long>(std::max(scale, 0L))));
    // A negative scale puts the power of ten in the numerator: units 7, scale −2 gives 700.
    if (scale < 0) v = Exact(units * PowerOfTenExact(static_cast<unsigned long>(-scale)));
    v.canonicalize();
    return FormatExact(v, decimals, grouped, separators);
  }
  // Exact already: the digits with the point put in and zeros after them.
  std::string digits = mpz_class(abs(units)).get_str();
  // Zeros are appended so the string holds exactly `decimals` fractional digits: units 25, scale
  // 1, decimals 3 gives "2500".
  digits.append(static_cast<size_t>(decimals - scale), '0');
  // Too few digits leaves no integer part, so leading zeros are added: units 5, scale 2, decimals
  // 2 gives "5", then "005", which reads 0.05.
  if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
  const size_t integerDigits = digits.size() - static_cast<size_t>(decimals);
  std::string text;
  // The digits come from the absolute value, so the sign is written here; zero gets none.
  if (sgn(units) < 0) text += '-';
  for (size_t i = 0; i < integerDigits; ++i) {
    // A separator goes before each digit whose remaining count is a multiple of three: seven
    // integer digits get one before the second digit and one before the fifth.
    if (grouped && i > 0 && (integerDigits - i) % 3 == 0) text += separators.thousands;
    text += digits[i];
  }
  if (decimals > 0) {
    text += separators.decimal;
    text.append(digits, integerDigits);
  }
  return text;
}

// Ungrouped so the field can be read back, blanks between values and a line break before every
// tenth.
std::string ValuesText(const std::vector<mpz_class>& units, long scale, int decimals,
                       const Separators& separators) {
  std::string text;
  text.reserve(units.size() * 6);
  // Sorted data repeat their values: each is written once and copied on.
  std::string value;
  for (size_t i = 0; i < units.size(); ++i) {
    if (i > 0) text += i % 10 == 0 ? '\n' : ' ';
    // Equal neighbours reuse the last text; unsorted input still comes out right, only formatted
    // more often.
    if (i == 0 || units[i] != units[i - 1]) value = UnitsText(units[i], scale, decimals, false, separators);
    text += value;
  }
  return text;
}

// Each byte is taken as a Latin-1 code point; bytes from 0x80 become two UTF-8 bytes, e.g. 0xA0
// gives 0xC2 then 0xA0.
Separators Utf8Separators(const Separators& separators) {
  const auto utf8 = [](const std::string& latin1) {
    std::string text;
    for (const char c : latin1) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x80) {
        text += c;
      } else {
        text += static_cast<char>(0xC0 | (u >> 6));
        text += static_cast<char>(0x80 | (u & 0x3F));
      }
    }
    return text;
  };
  return {utf8(separators.decimal), utf8(separators.thousands)};
}

// A width of 1 means no padding beyond the number itself.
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

// Uses the 'f' shape where the other Real texts use 'n'.
std::string ValuesText(const std::vector<Real>& values, int decimals, const Separators& separators) {
  const std::string format = Format(1, decimals, 'f');
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += i % 10 == 0 ? '\n' : ' ';
    text += FormatDisplay(format, values[i], separators);
  }
  return text;
}

// Every listed field gets an empty text and the table is written with no rows, so old results
// vanish. The fault is cleared so the message is what the screen shows.
void RejectInput(StatisticsOutcome& out, std::span<const char* const> fields, std::string message) {
  out.texts.clear();
  for (const char* field : fields) out.texts.emplace_back(field, std::string());
  out.writesTable = true;
  out.rows.clear();
  out.rejected = true;
  out.fault.reset();
  out.message = std::move(message);
}

// A k field: nothing when the field is empty, the k when it is
// a whole number from 1 to `most`, else a message.
KField ReadK(std::string_view text, int most, const char* name) {
  // Leading blanks and tabs are trimmed, and trailing newlines and carriage returns as well, so a
  // pasted "5\r\n" still reads as 5.
  std::string_view t = text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
    t.remove_suffix(1);
  if (t.empty()) return {};
  int k = 0;
  // At most three characters keeps k within 999; any non-digit makes it not whole. "007" reads as
  // 7, while "0", "+5" or 12 with most 9 give the message.
  bool whole = t.size() <= 3;
  for (const char c : t) {
    whole = whole && c >= '0' && c <= '9';
    if (whole) k = k * 10 + (c - '0');
  }
  if (!whole || k < 1 || k > most)
    return {std::nullopt,
            std::string(name) + " KE-k: k HARUS BILANGAN BULAT 1 SAMPAI " + std::to_string(most) + "  !!!"};
  return {k, {}};
}

// "EDN" shown as "    10" gives "Banyak data n =     10".
std::string StatisticsStep(std::string_view field, std::string_view shown) {
  static const std::map<std::string_view, const char*> kMeasures = {
      {"EDN", "Banyak data n"},
      {"EDJUMLAH", "Jumlah data"},
      {"EDRATA", "Rata-rata = jumlah (frekuensi x nilai) / n"},
      {"EDMEDIAN", "Median = Q2"},
      {"EDMODUS", "Modus (nilai dengan frekuensi terbesar)"},
      {"EDMIN", "Nilai terkecil"},
      {"EDMAKS", "Nilai terbesar"},
      {"EDJANGKAUAN", "Jangkauan = nilai terbesar - nilai terkecil"},
      {"EDSTURGES", "Aturan Sturges 1 + 3,3 log n"},
      {"EDK", "Banyak kelas"},
      {"EDPANJANG", "Panjang kelas"},
      {"EDQ1", "Kuartil bawah Q1 (data ke-(n+1)/4)"},
      {"EDQ2", "Kuartil tengah Q2 (data ke-2(n+1)/4)"},
      {"EDQ3", "Kuartil atas Q3 (data ke-3(n+1)/4)"},
      {"EDJAK", "Jangkauan antarkuartil = Q3 - Q1"},
      {"EDSR", "Simpangan rata-rata = jumlah |x - rata-rata| / n"},
      {"EDRAGAM", "Ragam populasi = jumlah (x - rata-rata)^2 / n"},
      {"EDSB", "Simpangan baku populasi = akar(ragam populasi)"},
      {"EDRAGAMS", "Ragam sampel = jumlah (x - rata-rata)^2 / (n - 1)"},
      {"EDSBS", "Simpangan baku sampel = akar(ragam sampel)"},
      {"EDURUT", "Data terurut"},
  };
  const auto it = kMeasures.find(field);
  // An unknown field falls back to its own name, and an empty text is written as "(kosong)".
  const std::string label = it == kMeasures.end() ? std::string(field) : it->second;
  return label + " = " + (shown.empty() ? std::string("(kosong)") : std::string(shown));
}

void WriteSpread(const Spread& s, const Exact& q1, const Exact& q2, const Exact& q3,
                 const Separators& separators, const WriteText& write) {
  // The pairs hold references to the caller's values and to `s`, which outlive the loop. Each text
  // goes through SpreadText, so all of them are empty for a single value.
  for (const auto& [field, value] : {std::pair<const char*, const Exact&>{"EDQ1", q1},
                                     {"EDQ2", q2},
                                     {"EDQ3", q3},
                                     {"EDJAK", s.interquartileRange},
                                     {"EDSR", s.meanDeviation},
                                     {"EDRAGAM", s.populationVariance},
                                     {"EDSB", s.populationDeviation},
                                     {"EDRAGAMS", s.sampleVariance},
                                     {"EDSBS", s.sampleDeviation}})
    write(field, SpreadText(s, value, separators));
}

// Without spread, meaning a single value, the field stays empty instead of showing zero.
std::string SpreadText(const Spread& s, const Exact& measure, const Separators& separators) {
  return s.hasSpread ? MeasureText(measure, separators) : std::string();
}

void AddSpreadSteps(StepLog& steps, const Spread& s, const Exact& q1, const Exact& q3,
                    std::string_view weight, const std::string& n, const std::string& nLessOne,
                    bool showAbsoluteSum, const Separators& separators) {
  // Step numbers use four decimals, grouped but unpadded, unlike the padded fields.
  const auto M = [&](const Exact& v) { return FormatExact(v, 4, true, separators); };
  const std::string w(weight);
  // The lines follow the order of the derivation: the quartile range first, then the sums, then
  // each variance before its deviation.
  steps.Add("Jangkauan antarkuartil = Q3 − Q1 = " + M(q3) + " − " + M(q1) + " = " + M(s.interquartileRange));
  steps.Add("Simpangan kuartil Qd = ½(Q3 − Q1) = ½·" + M(s.interquartileRange) + " = " +
            M(s.quartileDeviation));
  if (showAbsoluteSum) steps.Add("Σ" + w + "|x − x̄| = " + M(s.sumOfAbsoluteDeviations));
  steps.Add("Simpangan rata-rata SR = Σ" + w + "|x − x̄| / n = " + M(s.sumOfAbsoluteDeviations) + " / " + n +
            " = " + M(s.meanDeviation));
  steps.Add("Σ" + w + "(x − x̄)² = " + M(s.sumOfSquaredDeviations));
  steps.Add("Ragam populasi σ² = Σ" + w + "(x − x̄)² / n = " + M(s.sumOfSquaredDeviations) + " / " + n +
            " = " + M(s.populationVariance));
  steps.Add("Simpangan baku populasi σ = √σ² = √" + M(s.populationVariance) + " = " +
            M(s.populationDeviation));
  steps.Add("Ragam sampel s² = Σ" + w + "(x − x̄)² / (n − 1) = " + M(s.sumOfSquaredDeviations) + " / " +
            nLessOne + " = " + M(s.sampleVariance));
  steps.Add("Simpangan baku sampel s = √s² = √" + M(s.sampleVariance) + " = " + M(s.sampleDeviation));
}

std::string PointThousandsNote(const std::vector<std::string>& shown, std::size_t count,
                               const Separators& separators) {
  // No such value means no note.
  if (count == 0) return {};
  std::string note = "Perhatian: ";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // "1.500" as read: the point a decimal separator, the zeros after the
    // last nonzero decimal dropped.
    std::string read = shown[i];
    while (read.back() == '0') read.pop_back();
    if (read.back() == '.') read.pop_back();
    // The point is then written as the user's decimal separator, so "1.5" shows as "1,5".
    if (const auto point = read.find('.'); point != std::string::npos)
      read.replace(point, 1, separators.decimal);
    note += (i > 0 ? "; " : "") + shown[i] + " dibaca sebagai " + read;
  }
  // More values than shown add an ellipsis instead of listing them.
  if (count > shown.size()) note += "; …";
  return note + " (titik dibaca sebagai tanda desimal, bukan pemisah ribuan).";
}

}  // namespace matematika
