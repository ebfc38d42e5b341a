/*
 * Shows the shared practice history: a summary line, a table per topic and level with a weekly
 * chart of the chosen row, the list of rounds, and the checked answers of the chosen round with a
 * solution pane. Refresh reloads topics_, rounds_ and the mistake count from SharedHistory, then
 * reselects the chart row and shows the round in the first row. ShowRound fills answers_ in the
 * same order as the rows of answerTable_, so a row number from that table indexes answers_
 * directly. The buttons start a round of the mistakes in the practice screen through starter_,
 * print, save a CSV file, or clear the history after asking. state() reports what the window
 * currently shows.
 */
#include "practice_app/history_window.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/base/message_service.h"
#include "app/export/export_commands.h"
#include "app/export/safe_write.h"
#include "app/widgets/picture.h"
#include "app/widgets/result_table.h"
#include "plot/share_chart.h"
#include "practice_app/practice_html.h"
#include "practice_app/practice_recorder.h"

namespace matematika {

namespace {

// The size handed to the Picture that draws the weekly chart.
constexpr int kChartWidth = 420;
constexpr int kChartHeight = 120;

// "dd-MM-yyyy  HH:mm" in local time, written digit by digit: the list of
// rounds writes thousands of them each time the window opens.
QString Stamp(const QDateTime& time) {
  // An invalid time gives an empty cell rather than zeros.
  if (!time.isValid()) return {};
  const QDateTime local = time.toLocalTime();
  const QDate d = local.date();
  const QTime t = local.time();
  // The template fixes the places: day at 0, month at 3, year at 6, hour at 12 and minute at 15.
  // put writes from the last digit back, so put(3, 7, 2) writes '7' at 4 and then '0' at 3. A
  // value with more digits than asked keeps only its low digits.
  QString text(QStringLiteral("00-00-0000  00:00"));
  auto put = [&text](int at, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10) text[at + i] = QChar(u'0' + value % 10);
  };
  put(0, d.day(), 2);
  put(3, d.month(), 2);
  put(6, d.year(), 4);
  put(12, t.hour(), 2);
  put(15, t.minute(), 2);
  return text;
}

// The share right as a whole percent, rounded half up.
QString Percent(int right, int problems) {
  // No problems gives "-" and avoids a division by zero.
  if (problems <= 0) return QStringLiteral("-");
  // (200r + p) / (2p) is 100r/p plus one half, rounded down. For 1 of 8: 208 / 16 = 13, so 12.5
  // becomes 13%. For 2 of 3: 403 / 6 = 67. The long long arithmetic keeps 200 * right from
  // overflowing int.
  return QStringLiteral("%1%").arg((200LL * right + problems) / (2LL * problems));
}

std::string Std(const QString& text) { return text.toStdString(); }

// Turns line breaks into spaces so a problem's text fits in one table cell.
std::string OneLine(const QString& text) {
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line.toStdString();
}

// Escapes first and adds <br/> afterwards, so the break tags are not escaped themselves.
QString Html(const QString& text) {
  return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

}  // namespace

TRIWAYAT::TRIWAYAT() : Form(QStringLiteral("RIWAYAT"), QStringLiteral("RIWAYAT  LATIHAN")) {
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeTitle(QStringLiteral("RIWAYAT  LATIHAN")));
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("LBRINGKASAN"));
  column->addWidget(summary_);

  // Per topic and level, beside the picture of the weeks of the row chosen.
  auto* topicRow = new QHBoxLayout;
  topicTable_ = new ResultTable(QStringLiteral("TBLTOPIK"),
                                {QStringLiteral("TOPIK"), QStringLiteral("TINGKAT"), QStringLiteral("SOAL"),
                                 QStringLiteral("BENAR"), QStringLiteral("TERAKHIR  LATIHAN")},
                                this);
  // Both a click and Enter on a row reach ShowChartOf with the same row.
  connect(topicTable_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& at) { ShowChartOf(at.row()); });
  // Enter on the row in focus opens it as a click does.
  connect(topicTable_, &QAbstractItemView::activated, this,
          [this](const QModelIndex& at) { ShowChartOf(at.row()); });
  topicRow->addWidget(topicTable_, 1);
  auto* chartColumn = new QVBoxLayout;
  chartTitle_ = new QLabel(this);
  chartTitle_->setObjectName(QStringLiteral("LBGRAFIK"));
  chartColumn->addWidget(chartTitle_);
  chart_ = new Picture(kChartWidth, kChartHeight, this);
  chartColumn->addWidget(chart_);
  chartColumn->addStretch(1);
  topicRow->addLayout(chartColumn);
  column->addLayout(topicRow, 1);

  // The rounds, newest first, and the answers of the round chosen.
  column->addWidget(new QLabel(QStringLiteral("PUTARAN  LATIHAN  :"), this));
  roundTable_ = new ResultTable(
      QStringLiteral("TBLPUTARAN"),
      {QStringLiteral("NO"), QStringLiteral("KODE"), QStringLiteral("MULAI"), QStringLiteral("NAMA"),
       QStringLiteral("KELAS"), QStringLiteral("SOAL"), QStringLiteral("BENAR")},
      this);
  roundTable_->setMinimumHeight(90);
  connect(roundTable_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& at) { ShowRound(at.row()); });
  // Enter on the row in focus opens it as a click does.
  connect(roundTable_, &QAbstractItemView::activated, this,
          [this](const QModelIndex& at) { ShowRound(at.row()); });
  column->addWidget(roundTable_, 1);
  roundTitle_ = new QLabel(this);
  roundTitle_->setObjectName(QStringLiteral("LBPUTARAN"));
  column->addWidget(roundTitle_);
  answerTable_ =
      new ResultTable(QStringLiteral("TBLJAWABAN"),
                      {QStringLiteral("NO"), QStringLiteral("TOPIK"), QStringLiteral("TINGKAT"),
                       QStringLiteral("SOAL"), QStringLiteral("JAWABAN"), QStringLiteral("JAWABAN  BENAR"),
                       QStringLiteral("NILAI"), QStringLiteral("PERCOBAAN"), QStringLiteral("DETIK")},
                      this);
  answerTable_->setMinimumHeight(90);
  // The cells come from toStdString, which yields UTF-8, so each table reads them as UTF-8.
  for (ResultTable* table : {topicTable_, roundTable_, answerTable_}) {
    table->setUtf8Cells(true);
    // Rows of one shape: the first hundred give the columns their widths.
    table->horizontalHeader()->setResizeContentsPrecision(100);
  }
  connect(answerTable_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& at) { ShowAnswerSolution(at.row()); });
  // Enter on the row in focus opens it as a click does.
  connect(answerTable_, &QAbstractItemView::activated, this,
          [this](const QModelIndex& at) { ShowAnswerSolution(at.row()); });
  column->addWidget(answerTable_, 1);
  solution_ = new QTextBrowser(this);
  solution_->setObjectName(QStringLiteral("TBPEMBAHASAN"));
  solution_->setMinimumHeight(80);
  solution_->setTabChangesFocus(true);  // Tab goes on to the buttons
  column->addWidget(solution_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(MakeButton(QStringLiteral("BTULANGI"), QStringLiteral("ULANGI  YANG  SALAH"),
                                [this] { BTULANGIClick(); }));
  buttons->addWidget(
      MakeButton(QStringLiteral("BTCETAK"), QStringLiteral("CETAK…"), [this] { BTCETAKClick(); }));
  buttons->addWidget(
      MakeButton(QStringLiteral("BTCSV"), QStringLiteral("SIMPAN  CSV…"), [this] { BTCSVClick(); }));
  buttons->addWidget(
      MakeButton(QStringLiteral("BTHAPUS"), QStringLiteral("HAPUS  RIWAYAT"), [this] { BTHAPUSClick(); }));
  buttons->addStretch(1);
  buttons->addWidget(
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { BTSELESAIClick(); }));
  column->addLayout(buttons);

  // Each entry names a widget by its object name. The names must match the setObjectName calls
  // above, or the report cannot find the widget.
  AddToReport({ReportEntry::Value(QStringLiteral("RINGKASAN  :"), QStringLiteral("LBRINGKASAN")),
               ReportEntry::Value(QStringLiteral("PER  TOPIK  DAN  TINGKAT  :"), QStringLiteral("TBLTOPIK")),
               ReportEntry::Value(QStringLiteral("PUTARAN  LATIHAN  :"), QStringLiteral("TBLPUTARAN")),
               ReportEntry::Value(QStringLiteral("PUTARAN  :"), QStringLiteral("LBPUTARAN")),
               ReportEntry::Value(QStringLiteral("JAWABAN  :"), QStringLiteral("TBLJAWABAN"))});
  resize(940, 640);
  // What the window shows from its creation on, as the menu command shows it.
  Refresh();
}

void TRIWAYAT::CommandRun(const QString&) { Refresh(); }

void TRIWAYAT::Refresh() {
  // Everything shown is read afresh on each call: the topic rows, the rounds and the number of
  // mistakes.
  PracticeHistory& history = SharedHistory();
  ShowHistoryNotice();
  topics_ = history.TopicLevels();
  rounds_ = history.Rounds();
  mistakes_ = static_cast<int>(history.Mistakes().size());
  // A history that is not Ready gets its own message, even if it still returned rows.
  if (history.state() != HistoryState::Ready) {
    summary_->setText(QStringLiteral("RIWAYAT  LATIHAN  TIDAK  TERSEDIA"));
  } else if (rounds_.empty()) {
    summary_->setText(QStringLiteral("BELUM  ADA  RIWAYAT  LATIHAN"));
  } else {
    summary_->setText(QStringLiteral("%1  PUTARAN     %2  JAWABAN     %3  SOAL  UNTUK  DIULANGI")
                          .arg(rounds_.size())
                          .arg(history.AnswerCount())
                          .arg(mistakes_));
  }
  std::vector<std::vector<std::string>> rows;
  rows.reserve(topics_.size());
  for (const TopicLevelSummary& t : topics_) {
    rows.push_back({Std(t.topic), Std(t.level), std::to_string(t.problems),
                    Std(Percent(t.problemsRight, t.problems)), Std(Stamp(t.lastPractised))});
  }
  topicTable_->setRows(std::move(rows));
  // The vector was moved into the topic table, so it is cleared before it is reused for the
  // rounds.
  rows.clear();
  rows.reserve(rounds_.size());
  for (const RoundSummary& r : rounds_) {
    rows.push_back({std::to_string(r.id), Std(r.code), Std(Stamp(r.started)), Std(r.pupilName),
                    Std(r.pupilClass), std::to_string(r.problems), std::to_string(r.problemsRight)});
  }
  roundTable_->setRows(std::move(rows));
  // Keeps the chart on the row chosen before while that row still exists, otherwise the first row.
  // With no topics at all, row 0 is out of range and ShowChartOf draws an empty chart.
  ShowChartOf(chartRow_ >= 0 && chartRow_ < static_cast<int>(topics_.size()) ? chartRow_ : 0);
  // The first row of rounds is shown after every refresh, which drops any answer solution on
  // screen. With no rounds it clears the answer table.
  ShowRound(0);
}

void TRIWAYAT::ShowChartOf(int row) {
  // An out-of-range row sets chartRow_ to -1 and leaves the bars empty, so the chart is drawn
  // empty and state() reports no weeks.
  const bool valid = row >= 0 && row < static_cast<int>(topics_.size());
  chartRow_ = valid ? row : -1;
  std::vector<plot::WeekBar> bars;
  if (valid) {
    const TopicLevelSummary& t = topics_[static_cast<size_t>(row)];
    chartTitle_->setText(QStringLiteral("BENAR  PER  MINGGU  :  %1  -  %2").arg(t.topic, t.level));
    for (const WeekShare& w : t.weeks) bars.push_back({std::to_string(w.week), w.problems, w.problemsRight});
  } else {
    chartTitle_->setText(QStringLiteral("BENAR  PER  MINGGU"));
  }
  plot::DrawWeeklyShares(*chart_, bars);
  Describe(*chart_, plot::DescribeWeeklyShares(bars));
  // The caption is the title with its double spaces collapsed by simplified().
  chart_->SetCaption(chartTitle_->text().simplified());
  chart_->update();
}

void TRIWAYAT::ShowRound(int row) {
  // Everything of the previous round is cleared first, so an out-of-range row leaves the answer
  // part empty with roundShown_ at 0.
  solution_->clear();
  answers_.clear();
  roundShown_ = 0;
  if (row < 0 || row >= static_cast<int>(rounds_.size())) {
    roundTitle_->clear();
    answerTable_->clearRows();
    return;
  }
  const RoundSummary& round = rounds_[static_cast<size_t>(row)];
  roundShown_ = round.id;
  answers_ = SharedHistory().AnswersOfRound(round.id);
  roundTitle_->setText(QStringLiteral("PUTARAN  %1     KODE  %2     %3     BENAR  %4  DARI  %5")
                           .arg(round.id)
                           .arg(round.code, Stamp(round.started))
                           .arg(round.problemsRight)
                           .arg(round.problems));
  std::vector<std::vector<std::string>> rows;
  rows.reserve(answers_.size());
  int number = 0;
  QString previous;
  for (const CheckedAnswer& a : answers_) {
    // A second try carries the number of its problem.
    if (a.attempt == 1 || a.problem != previous) ++number;
    previous = a.problem;
    rows.push_back({std::to_string(number), Std(a.topic), Std(a.level), OneLine(a.problem), Std(a.answer),
                    Std(a.rightAnswer), a.right ? "BENAR" : "SALAH", std::to_string(a.attempt),
                    a.seconds ? Std(QString::number(*a.seconds, 'f', 1)) : std::string()});
  }
  answerTable_->setRows(std::move(rows));
}

void TRIWAYAT::ShowAnswerSolution(int row) {
  // The row indexes answers_, which ShowRound filled in table order.
  if (row < 0 || row >= static_cast<int>(answers_.size())) return;
  const CheckedAnswer& a = answers_[static_cast<size_t>(row)];
  QString html =
      QStringLiteral("<p><b>SOAL</b></p><p>%1</p><p>JAWABAN  :  %2  (%3)</p><p>JAWABAN  BENAR  :  %4</p>")
          .arg(Html(a.problem), Html(a.answer), a.right ? QStringLiteral("BENAR") : QStringLiteral("SALAH"),
               Html(a.rightAnswer));
  // The problem is rebuilt from its code, text and place. When that finds nothing, the pane says
  // that the code is not known.
  if (const auto problem = ProblemOfCode(a.code, a.problem, a.place)) {
    html += QStringLiteral("<p><b>PEMBAHASAN</b></p>") + SolutionHtml(*problem);
  } else {
    html +=
        QStringLiteral("<p><i>PEMBAHASAN  TIDAK  TERSEDIA:  KODE  %1  TIDAK  DIKENAL  PROGRAM  INI.</i></p>")
            .arg(Html(a.code));
  }
  solution_->setHtml(html);
}

void TRIWAYAT::BTULANGIClick() {
  // The mistakes come straight from the history, not from the mistakes_ count of the last Refresh.
  const std::vector<MistakeToPractise> mistakes = SharedHistory().Mistakes();
  if (mistakes.empty()) {
    Messages().Message(QStringLiteral("TIDAK  ADA  SOAL  YANG  SALAH  UNTUK  DIULANGI  !!!"));
    return;
  }
  // Seeded with the current time in milliseconds, so each press passes a different seed.
  const GivenRound round =
      MistakesRound(mistakes, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  // A round with no problems opens no screen.
  if (round.problems.empty()) return;
  Form* practice = OpenOtherScreen(QStringLiteral("TLATIHAN"));
  // When the practice screen does not open or starter_ is unset, no round starts.
  if (practice && starter_) starter_(*practice, round);
}

void TRIWAYAT::BTCETAKClick() {
  if (ExportCommands* commands = ExportCommands::Of(*this)) commands->Print();
}

void TRIWAYAT::BTCSVClick() {
  // The Documents folder is suggested first, and the home folder when there is none.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const auto path =
      ExportDialogsInUse().AskSaveCsvPath(this, QDir(folder).filePath(QStringLiteral("riwayat-latihan.csv")));
  if (path) SaveCsvTo(*path);
}

void TRIWAYAT::SaveCsvTo(const QString& path) {
  // WriteWholeFile returns a failure only when writing fails, and only then is a box shown.
  const auto failure = WriteWholeFile(path, [](QIODevice& out) { return SharedHistory().WriteCsv(out); });
  if (failure)
    Messages().Message(FailureBoxText(QStringLiteral("FILE CSV TIDAK DAPAT DISIMPAN !!!"), *failure));
}

void TRIWAYAT::BTHAPUSClick() {
  PracticeHistory& history = SharedHistory();
  // The test counts answers, so a history with rounds but no answers counts as empty.
  if (history.AnswerCount() == 0) {
    Messages().Message(QStringLiteral("BELUM  ADA  RIWAYAT  LATIHAN  !!!"));
    return;
  }
  // The round count is from the last Refresh, while the answer count and the file path are read
  // now. Each \r starts a new line of the question.
  const QString question =
      QStringLiteral(
          "HAPUS  RIWAYAT  LATIHAN  ?\r%1  PUTARAN  DAN  %2  JAWABAN  DI\r%3\rAKAN  DIHAPUS  "
          "DAN  TIDAK  DAPAT  DIKEMBALIKAN.")
          .arg(rounds_.size())
          .arg(history.AnswerCount())
          .arg(QDir::toNativeSeparators(history.filePath()));
  if (!Messages().Ask(question)) return;
  // After clearing, the notice and all tables are redone from the now empty history.
  ClearSharedHistory();
  ShowHistoryNotice();
  Refresh();
}

void TRIWAYAT::BTSELESAIClick() { CloseScreen(); }

TRIWAYAT::State TRIWAYAT::state() const {
  State s;
  s.summary = summary_->text();
  s.mistakes = mistakes_;
  s.chartTitle = chartTitle_->text();
  // chartRow_ is either -1 or a row that ShowChartOf checked against the current topics_. topics_
  // changes only in Refresh, which calls ShowChartOf right after, so this index stays in range.
  if (chartRow_ >= 0) s.chart = topics_[static_cast<size_t>(chartRow_)].weeks;
  s.roundShown = roundShown_;
  s.solution = solution_->toPlainText();
  return s;
}

void TRIWAYAT::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window as its close box does.
  if (event->key() == Qt::Key_Escape) {
    // Escape closes the window without passing the key on to Form.
    close();
    return;
  }
  Form::keyPressEvent(event);
}

}  // namespace matematika
