#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display_format.h"
#include "engine/run_control.h"
#include "engine/single_data.h"
#include "plot/chart.h"
#include "screens/statistics_form.h"
#include "screens/statistics_texts.h"

// "DATA  TUNGGAL": statistics of single (ungrouped) data typed or pasted into
// one field. Quartiles lie at the position i(n + 1)/4 of the sorted data,
// interpolated between neighbours (a position below 1 or above n takes the
// first or last value); the median is Q2. Variance and standard deviation in
// the population form (divided by n) and the sample form (by n - 1). Sums in
// extended precision; the fields show four decimals rounded half up.
namespace matematika {

// The result fields in the order OK writes them.
inline constexpr const char* kSingleDataFields[] = {
    "EDN",   "EDJUMLAH", "EDRATA", "EDMEDIAN", "EDMODUS",     "EDMIN",        "EDMAKS",      "EDJANGKAUAN",
    "EDQ1",  "EDQ2",     "EDQ3",   "EDJAK",    "EDSR",        "EDRAGAM",      "EDSB",        "EDRAGAMS",
    "EDSBS", "EDURUT",   "EDSK",   "EDDESIL",  "EDPERSENTIL", "EDPAGARDALAM", "EDPAGARLUAR", "EDPENCILAN"};

// The pictures of single data, switched by their buttons.
enum class SinglePicture { Bars, BoxPlot, StemAndLeaf, Pie };

// The frequency table's columns.
inline constexpr const char* kSingleDataColumns[] = {"NILAI", "FREKUENSI", "FREKUENSI\nKUMULATIF",
                                                     "FREKUENSI\nRELATIF (%)"};

struct SingleDataOutcome : StatisticsOutcome {
  std::vector<ValueCount> chart;            // the bars of the picture, when not empty
  int decimals = 0;                         // the data's precision, for the labels
  std::optional<plot::BoxPlotPicture> box;  // with two values or more
  std::vector<std::string> stemAndLeaf;     // the display's lines
};

// OK: reads EDDATA (and the k of EDKDESIL and EDKPERSENTIL, which may stay
// empty); a value that is not a number, no data or too many values
// give their message and nothing else. Otherwise writes every result field,
// the frequency table (value, frequency, cumulative frequency, relative
// frequency in percent) and the bar chart; with one value the measures of
// spread stay empty and a message says they need two.
// Field texts are UTF-8; so are the steps and the message. With a control the
// reading reports its progress and a cancelled press returns an empty outcome.
SingleDataOutcome SingleDataStatistics(const FieldTexts& fields, const Separators& separators,
                                       RunControl* control = nullptr);

class TDATATUNGGAL : public StatisticsForm {
  Q_OBJECT
 public:
  TDATATUNGGAL();

  // The start state, and "BATAL": every field, the table and the picture empty.
  void FormCreate() override { EmptyAll(); }

 private:
  void BTOKClick() { Compute(SinglePicture::Bars); }
  void Compute(SinglePicture picture);
  void Draw(const SingleDataOutcome& outcome);
  void BTBATALClick() { FormCreate(); }
  void BTSELESAIClick() { CloseScreen(); }

  TextArea* EDDATA;
  ResultTable* TABEL;
  Picture* GAMBAR;
  QGroupBox* chartBox_;
  SinglePicture picture_ = SinglePicture::Bars;
};

}  // namespace matematika
