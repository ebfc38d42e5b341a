#include "screens/FDISTRIBUSI.h"

#include "engine/checked_arithmetic.h"
#include "engine/data_text.h"
#include "engine/single_data.h"

namespace matematika {

namespace {

FrequencyTableOutcome ReadTable(const FieldTexts& fields, ClassSource source, const Separators& separators) {
  if (source == ClassSource::RawData) {
    const DataText data = ReadDataText(TextOf(fields, "EDDATA"), separators.decimal);
    if (!data.message.empty()) return {{}, data.message};
    return GroupBySturges(data.values, data.decimals);
  }
  const ClassText typed = ReadClassText(TextOf(fields, "EDKELAS"), separators.decimal);
  if (!typed.message.empty()) return {{}, typed.message};
  return BuildClassTable(typed);
}

TableRows Rows(const FrequencyTable& t, const Separators& separators) {
  TableRows rows;
  const int d = t.decimals;
  Real relative = 0;
  for (const FrequencyClass& c : t.classes) {
    rows.push_back({CellText(c.lower, d, separators), CellText(c.upper, d, separators),
                    CellText(c.lowerBoundary, d + 1, separators),
                    CellText(c.upperBoundary, d + 1, separators), CellText(c.midpoint, d + 1, separators),
                    CellText(c.frequency, 0, separators), CellText(c.cumulativeLess, 0, separators),
                    CellText(c.cumulativeMore, 0, separators), PercentText(c.relative, separators)});
    relative = Add(relative, c.relative);
  }
  rows.push_back({"JUMLAH", "", "", "", "", CellText(t.total, 0, separators), "", "",
                  PercentText(relative, separators)});
  return rows;
}

}  // namespace

GroupedDataOutcome GroupedDataStatistics(const FieldTexts& fields, ClassSource source,
                                         const Separators& separators) {
  return RecordOutcome<GroupedDataOutcome>([&](GroupedDataOutcome& out) {
    const FrequencyTableOutcome read = ReadTable(fields, source, separators);
    if (!read.message.empty()) {
      out.message = read.message;
      return;
    }
    const FrequencyTable& t = read.table;
    const GroupedDataStats s = DescribeGroupedData(t);
    const auto write = [&](const char* name, std::string text) {
      out.texts.emplace_back(name, std::move(text));
    };
    write("EDN", CountText(t.total, separators));
    if (t.sturges) {
      write("EDJANGKAUAN", ValueText(t.range, t.decimals, separators));
      write("EDSTURGES", MeasureText(t.sturgesValue, separators));
      write("EDK", CountText(static_cast<Real>(t.classes.size()), separators));
      write("EDPANJANG", ValueText(t.classWidth, t.decimals, separators));
    } else {
      write("EDJANGKAUAN", "");
      write("EDSTURGES", "");
      write("EDK", CountText(static_cast<Real>(t.classes.size()), separators));
      bool equal = true;
      for (const FrequencyClass& c : t.classes) equal = equal && c.width == t.classes.front().width;
      write("EDPANJANG", equal ? ValueText(t.classes.front().width, t.decimals, separators) : kUnequalWidths);
    }
    write("EDRATA", MeasureText(s.mean, separators));
    write("EDMEDIAN", MeasureText(s.median, separators));
    write("EDMODUS", ModesText(s.modes, 4, separators));
    const auto spread = [&](const char* name, Real v) {
      write(name, s.hasSpread ? MeasureText(v, separators) : "");
    };
    spread("EDQ1", s.q1);
    spread("EDQ2", s.q2);
    spread("EDQ3", s.q3);
    spread("EDJAK", s.interquartileRange);
    spread("EDSR", s.meanDeviation);
    spread("EDRAGAM", s.populationVariance);
    spread("EDSB", s.populationDeviation);
    spread("EDRAGAMS", s.sampleVariance);
    spread("EDSBS", s.sampleDeviation);
    out.writesTable = true;
    out.rows = Rows(t, separators);
    out.chart = t;
    if (!s.hasSpread) out.message = kSpreadNeedsTwoMessage;
  });
}

}  // namespace matematika
