#pragma once

#include <QRadioButton>
#include <optional>

#include "engine/display_format.h"
#include "engine/grouped_data.h"
#include "engine/run_control.h"
#include "screens/statistics_form.h"
#include "screens/statistics_texts.h"

// "DISTRIBUSI  FREKUENSI": the frequency distribution of raw data, with the
// classes by Sturges' rule (k = 1 + 3.3 log n rounded up, the width the range
// / k rounded up to the data's unit, one unit more when it divides evenly),
// or of classes typed one a line (lower limit, upper limit, frequency); its
// table and the grouped mean, median L + ((n/2 - F)/f)·c, mode
// L + (d1/(d1 + d2))·c, quartiles L + ((i·n/4 - F)/f)·c, mean deviation,
// variance and standard deviation (population and sample form). Sums in
// extended precision; the fields show four decimals rounded half up.
namespace matematika {

// The result fields in the order OK writes them.
inline constexpr const char* kGroupedDataFields[] = {
    "EDN",     "EDJANGKAUAN", "EDSTURGES", "EDK",  "EDPANJANG", "EDRATA",     "EDMEDIAN",
    "EDMODUS", "EDQ1",        "EDQ2",      "EDQ3", "EDJAK",     "EDSR",       "EDRAGAM",
    "EDSB",    "EDRAGAMS",    "EDSBS",     "EDSK", "EDDESIL",   "EDPERSENTIL"};

// The table's columns; its last row sums the frequencies.
inline constexpr const char* kGroupedDataColumns[] = {
    "BATAS\nBAWAH", "BATAS\nATAS",      "TEPI\nBAWAH",     "TEPI\nATAS",         "TITIK\nTENGAH",
    "FREK.",        "FK\nKURANG\nDARI", "FK\nLEBIH\nDARI", "FREK.\nRELATIF\n(%)"};

// Where the classes come from.
enum class ClassSource {
  RawData,      // EDDATA, classes by Sturges' rule
  TypedClasses  // EDKELAS, one class a line
};

struct GroupedDataOutcome : StatisticsOutcome {
  std::optional<FrequencyTable> chart;  // the table the picture shows
};

// OK: reads EDDATA or EDKELAS; a bad value or class, no data or too many
// values give their message (naming the value or class) and nothing else.
// Otherwise writes every result field and the table; with one value the
// measures of spread stay empty and a message says they need two. For typed
// classes EDJANGKAUAN and EDSTURGES stay empty, EDK is the number of classes
// and EDPANJANG their width, or "tidak sama" when the widths differ.
// Field texts, steps and messages are UTF-8; a cancelled press (through
// `control`) returns an empty outcome.
GroupedDataOutcome GroupedDataStatistics(const FieldTexts& fields, ClassSource source,
                                         const Separators& separators, RunControl* control = nullptr);

inline constexpr const char* kUnequalWidths = "tidak sama";

class TDISTRIBUSI : public StatisticsForm {
  Q_OBJECT
 public:
  TDISTRIBUSI();

  // The start state, and "BATAL": every field, the table and the picture
  // empty, raw data chosen.
  void FormCreate() override;

 private:
  enum class PictureKind { Histogram, Ogives, Pie };

  // OK and "HISTOGRAM" compute and draw the histogram, "OGIVE" computes and
  // draws the ogives.
  void Compute(PictureKind picture);
  void Draw(const GroupedDataOutcome& outcome, PictureKind picture);
  void BTOKClick() { Compute(PictureKind::Histogram); }
  void BTHISTOGRAMClick() { Compute(PictureKind::Histogram); }
  void BTOGIVEClick() { Compute(PictureKind::Ogives); }
  void BTLINGKARANClick() { Compute(PictureKind::Pie); }
  void BTBATALClick() { FormCreate(); }
  void BTSELESAIClick() { CloseScreen(); }

  QRadioButton* RBDATA;
  QRadioButton* RBKELAS;
  TextArea* EDDATA;
  TextArea* EDKELAS;
  ResultTable* TABEL;
  matematika::Picture* GAMBAR;
};

}  // namespace matematika
