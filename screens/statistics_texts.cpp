#include "screens/statistics_texts.h"

#include <map>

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
  const std::string label = it == kMeasures.end() ? std::string(field) : it->second;
  return label + " = " + (shown.empty() ? std::string("(kosong)") : std::string(shown));
}

}  // namespace matematika
