#include "screens/FDATATUNGGAL.h"

#include "engine/checked_arithmetic.h"
#include "engine/data_text.h"

namespace matematika {

SingleDataOutcome SingleDataStatistics(const FieldTexts& fields, const Separators& separators) {
  return RecordOutcome<SingleDataOutcome>([&](SingleDataOutcome& out) {
    DataText data = ReadDataText(TextOf(fields, "EDDATA"), separators.decimal);
    if (!data.message.empty()) {
      out.message = data.message;
      return;
    }
    const int d = data.decimals;
    const SingleDataStats s = DescribeSingleData(std::move(data.values));
    const auto write = [&](const char* name, std::string text) {
      out.texts.emplace_back(name, std::move(text));
    };
    write("EDN", CountText(static_cast<Real>(s.count), separators));
    write("EDJUMLAH", ValueText(s.sum, d, separators));
    write("EDRATA", MeasureText(s.mean, separators));
    write("EDMEDIAN", MeasureText(s.median, separators));
    write("EDMODUS", ModesText(s.modes, d, separators));
    write("EDMIN", ValueText(s.minimum, d, separators));
    write("EDMAKS", ValueText(s.maximum, d, separators));
    write("EDJANGKAUAN", ValueText(s.range, d, separators));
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
    write("EDURUT", ValuesText(s.sorted, d, separators));

    out.writesTable = true;
    std::size_t cumulative = 0;
    for (const ValueCount& f : s.frequencies) {
      cumulative += f.count;
      const auto count = static_cast<Real>(f.count);
      out.rows.push_back({CellText(f.value, d, separators), CellText(count, 0, separators),
                          CellText(static_cast<Real>(cumulative), 0, separators),
                          PercentText(Div(count, static_cast<Real>(s.count)), separators)});
    }
    out.chart = s.frequencies;
    out.decimals = d;
    if (!s.hasSpread) out.message = kSpreadNeedsTwoMessage;
  });
}

}  // namespace matematika
