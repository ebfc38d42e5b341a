// The statistics screens through their window, as a teacher uses them: a
// data file opened with "BUKA DATA…", then OK, with the background presses,
// the fields, the table, the data fields and the picture. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "app/base/message_service.h"
#include "app/widgets/text_area.h"
#include "screens/FDATATUNGGAL.h"

namespace {

using namespace matematika;

// A box would stop the benchmark: every message is an error here.
class FailingMessages : public MessageService {
 public:
  void Message(const QString& text) override { last = text; }
  void Error(const QString&, const QString& text) override { last = text; }
  void About(const QString&, const QString&) override {}
  bool Ask(const QString& text) override {
    last = text;
    return false;
  }
  QString last;
};

// `count` scores with two decimals, one a line under a header, as a
// spreadsheet saves a column.
QString DataFile(const QTemporaryDir& folder, int count) {
  std::string text = "nilai\n";
  std::uint32_t seed = 12345;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t hundredths = (seed >> 8) % 10001;
    text += std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
            std::to_string(hundredths % 10) + "\n";
  }
  const QString path = folder.filePath(QStringLiteral("nilai-%1.csv").arg(count));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
    return {};
  return path;
}

// Opening a file of state.range(0) values and pressing OK on "DATA  TUNGGAL".
// Target: a million values under 2 s, a hundred thousand under 0.3 s.
void BM_OpenFileAndOk(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QString path = DataFile(folder, count);
  if (path.isEmpty()) return state.SkipWithError("cannot write the data file");
  FailingMessages messages;
  InstallMessageService(&messages);
  TDATATUNGGAL form;
  form.show();
  auto* ok = form.findChild<QPushButton*>(QStringLiteral("BTOK"));
  for (auto _ : state) {
    form.FormCreate();
    form.OpenDataFile(path);
    ok->click();
    QApplication::processEvents();
    if (!messages.last.isEmpty()) state.SkipWithError(messages.last.toStdString().c_str());
  }
  if (form.findChild<TextArea*>(QStringLiteral("EDURUT"))->text().isEmpty())
    state.SkipWithError("no sorted data");
  InstallMessageService(nullptr);
  state.SetItemsProcessed(state.iterations() * count);
}
// The processor time counts every thread: the presses compute on workers.
BENCHMARK(BM_OpenFileAndOk)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
