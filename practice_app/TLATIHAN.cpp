/*
 * Drives the practice window: the choices of a round, the problem in front with its answer fields,
 * the action buttons, the worked solution and the result list. stage_ decides what is shown and
 * which actions work. A round comes from the choices, from a typed code or from problems handed
 * in; LoadProblems ends a round still being answered, passes on its records and puts a fresh
 * RoundPlay in play_, and BeginRound tells the recorder, starts the clock and shows the first
 * problem. The action handlers forward to play_, then ShowCheck, ShowProblem or FinishRound paint
 * the result, and HandOnRecords passes every new record to the recorder. ShowKey loads a round the
 * same way but lists every problem with its answers and solution.
 */
#include "practice_app/TLATIHAN.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "app/base/message_service.h"
#include "app/export/screen_report.h"
#include "app/widgets/accessible_names.h"
#include "app/widgets/result_table.h"
#include "practice_app/practice_html.h"
#include "practice_app/practice_recorder.h"

namespace matematika {

using practice::Level;
using practice::Problem;
using practice::RoundSettings;
using practice::SolutionLine;
using practice::Topic;

namespace {

// The question before a round in progress ends: "LATIHAN BELUM SELESAI" and what ends it.
QString UnfinishedQuestion(const QString& what) {
  // %1 is the action that would end the round, so the same question serves a new round, the key
  // and SELESAI.
  return QStringLiteral("LATIHAN  BELUM  SELESAI.  %1  ?").arg(what);
}

// A code that is no practice code: most often a typo.
QString UnknownCode() { return QStringLiteral("KODE LATIHAN TIDAK DIKENAL  !!!\rperiksa kembali kodenya"); }

// Whole seconds as minutes and seconds, each padded to two digits, with minutes not capped: 125
// 400 ms gives "02:05", 3 723 000 ms gives "62:03".
QString Clock(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString Joined(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& t : texts) list << QString::fromStdString(t);
  // The same ";  " as GivenText, so the given and the right answers read alike in the result list.
  return list.join(QStringLiteral(";  "));
}

}  // namespace

TLATIHAN::TLATIHAN() : Form(QStringLiteral("LATIHAN"), QStringLiteral("LATIHAN  SOAL")) {
  auto* column = new QVBoxLayout(this);
  title_ = MakeTitle(QStringLiteral("LATIHAN  SOAL"));
  column->addWidget(title_);

  // The choices of a round.
  auto* choose = new QGroupBox(QStringLiteral("PILIHAN  LATIHAN"), this);
  auto* grid = new QGridLayout(choose);
  grid->addWidget(new QLabel(QStringLiteral("NAMA  :"), choose), 0, 0);
  EditField* name = MakeEdit(QStringLiteral("EDNAMA"), choose);
  name->setForceLowerCase(false);
  name->setMaxLength(40);
  grid->addWidget(name, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("KELAS  :"), choose), 0, 3);
  EditField* kelas = MakeEdit(QStringLiteral("EDKELAS"), choose);
  kelas->setForceLowerCase(false);
  kelas->setMaxLength(20);
  grid->addWidget(kelas, 0, 4);
  grid->addWidget(new QLabel(QStringLiteral("TOPIK  :"), choose), 1, 0);
  // Four topics to a row: topic 5 lands in row 2, column 2. Rows 1 to 3 hold twelve topics before
  // the level row at grid row 4.
  for (int t = 0; t < practice::kTopicCount; ++t) {
    topics_[t] = new QCheckBox(QString::fromLatin1(practice::TopicName(static_cast<Topic>(t))), choose);
    topics_[t]->setObjectName(QStringLiteral("CBTOPIK%1").arg(t + 1));
    // Left-aligned at their own width: a click beside the caption is no click.
    grid->addWidget(topics_[t], 1 + t / 4, 1 + t % 4, Qt::AlignLeft);
  }
  // The levels and the counts each form an exclusive group of their own: a
  // click on a level never touches the count, and a click on the chosen
  // button keeps it chosen.
  auto* levelRow = new QHBoxLayout;
  levelRow->addWidget(new QLabel(QStringLiteral("TINGKAT  :"), choose));
  auto* levelGroup = new QButtonGroup(choose);
  for (int l = 0; l < practice::kLevelCount; ++l) {
    const QString caption = QString::fromLatin1(practice::LevelName(static_cast<Level>(l)));
    levels_[l] = new QRadioButton(caption, choose);
    // Level buttons are named "RB" plus their caption, count buttons "RB" plus their number.
    levels_[l]->setObjectName("RB" + caption);
    levels_[l]->setAutoExclusive(false);
    levelGroup->addButton(levels_[l], l);
    levelRow->addWidget(levels_[l]);
  }
  levelGroup->setExclusive(true);
  levels_[0]->setChecked(true);
  levelRow->addSpacing(24);
  levelRow->addWidget(new QLabel(QStringLiteral("JUMLAH  SOAL  :"), choose));
  auto* countGroup = new QButtonGroup(choose);
  // The same three counts appear in ChosenSettings and in the index LoadRound picks, so the lists
  // must change together.
  const int counts[] = {5, 10, 20};
  for (int i = 0; i < 3; ++i) {
    counts_[i] = new QRadioButton(QString::number(counts[i]), choose);
    counts_[i]->setObjectName(QStringLiteral("RB%1").arg(counts[i]));
    counts_[i]->setAutoExclusive(false);
    countGroup->addButton(counts_[i], i);
    levelRow->addWidget(counts_[i]);
  }
  countGroup->setExclusive(true);
  counts_[0]->setChecked(true);
  levelRow->addStretch(1);
  grid->addLayout(levelRow, 4, 0, 1, 5);
  auto* codeRow = new QHBoxLayout;
  codeRow->addWidget(new QLabel(QStringLiteral("KODE  LATIHAN  :"), choose));
  EditField* code = MakeEdit(QStringLiteral("EDKODE"), choose);
  code->setForceLowerCase(false);
  code->setMaxLength(12);
  codeRow->addWidget(code);
  codeRow->addWidget(MakeButton(
      QStringLiteral("BTMULAI"), QStringLiteral("MULAI"), [this] { BTMULAIClick(); }, choose));
  codeRow->addWidget(MakeButton(
      QStringLiteral("BTKODE"), QStringLiteral("PAKAI  KODE"), [this] { BTKODEClick(); }, choose));
  codeRow->addWidget(MakeButton(
      QStringLiteral("BTKUNCI"), QStringLiteral("KUNCI  JAWABAN"), [this] { BTKUNCIClick(); }, choose));
  codeRow->addStretch(1);
  grid->addLayout(codeRow, 5, 0, 1, 5);
  column->addWidget(choose);

  // The problem in front and its answer fields.
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("LBSTATUS"));
  column->addWidget(status_);
  problemText_ = new QTextBrowser(this);
  problemText_->setObjectName(QStringLiteral("TBSOAL"));
  problemText_->setMaximumHeight(84);
  problemText_->setAccessibleName(QStringLiteral("Soal"));
  column->addWidget(problemText_);
  auto* answerGrid = new QGridLayout;
  for (int i = 0; i < kAnswerFields; ++i) {
    answerLabels_[i] = new QLabel(this);
    answerLabels_[i]->setObjectName(QStringLiteral("LBJAWAB%1").arg(i + 1));
    answers_[i] = MakeEdit(QStringLiteral("EDJAWAB%1").arg(i + 1));
    answers_[i]->setMaxLength(300);
    // Enter in any answer field checks the answers.
    answers_[i]->setEnterAction([this] { button(QStringLiteral("BTPERIKSA"))->click(); });
    answerLabels_[i]->setBuddy(answers_[i]);
    marks_[i] = new QLabel(this);
    marks_[i]->setObjectName(QStringLiteral("LBTANDA%1").arg(i + 1));
    // Field i sits in row i % 4 of column block (i / 4)·3: the fifth field (i = 4) starts a second
    // block at column 3.
    const int row = i % 4, col = (i / 4) * 3;  // four rows: the window fits a small screen
    answerGrid->addWidget(answerLabels_[i], row, col);
    answerGrid->addWidget(answers_[i], row, col + 1);
    answerGrid->addWidget(marks_[i], row, col + 2);
  }
  column->addLayout(answerGrid);
  auto* actions = new QHBoxLayout;
  // Keys for the signs a keyboard lacks: they type into the answer field in
  // focus and leave the focus there.
  const std::pair<const char*, QString> signs[] = {
      {"BTAKAR", QStringLiteral("√")}, {"BTPI", QStringLiteral("π")}, {"BTPECAHAN", QStringLiteral("/")}};
  for (const auto& [name, sign] : signs) {
    QPushButton* key = MakeButton(QString::fromLatin1(name), sign, [this, sign] { InsertIntoAnswer(sign); });
    // Without focus the key leaves the answer field focused, which InsertIntoAnswer reads through
    // focusWidget().
    key->setFocusPolicy(Qt::NoFocus);
    actions->addWidget(key);
  }
  actions->addSpacing(12);
  for (const auto& [name, caption, handler] :
       std::initializer_list<std::tuple<const char*, const char*, void (TLATIHAN::*)()>>{
           {"BTPERIKSA", "PERIKSA", &TLATIHAN::BTPERIKSAClick},
           {"BTTIDAKADA", "TIDAK ADA", &TLATIHAN::BTTIDAKADAClick},
           {"BTPEMBAHASAN", "PEMBAHASAN", &TLATIHAN::BTPEMBAHASANClick},
           {"BTBUKA", "BUKA DI LAYAR", &TLATIHAN::BTBUKAClick},
           {"BTLANJUT", "BERIKUTNYA", &TLATIHAN::BTLANJUTClick}}) {
    QPushButton* b = MakeButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                [this, handler] { (this->*handler)(); });
    b->setAutoDefault(true);  // Enter presses the button in focus
    actions->addWidget(b);
  }
  actions->addStretch(1);
  column->addLayout(actions);

  // The worked solution, and the round's results or the teacher's key.
  solution_ = new QTextBrowser(this);
  solution_->setObjectName(QStringLiteral("TBPEMBAHASAN"));
  solution_->setAccessibleName(QStringLiteral("Pembahasan"));
  // Tab leaves the rich texts rather than walking their links.
  problemText_->setTabChangesFocus(true);
  solution_->setMinimumHeight(48);
  solution_->setTabChangesFocus(true);
  column->addWidget(solution_, 1);
  auto* sheet = new QHBoxLayout;
  dateLabel_ = new QLabel(this);
  dateLabel_->setObjectName(QStringLiteral("LBTANGGAL"));
  scoreLabel_ = new QLabel(this);
  scoreLabel_->setObjectName(QStringLiteral("LBSKOR"));
  sheet->addWidget(dateLabel_);
  sheet->addWidget(scoreLabel_);
  sheet->addStretch(1);
  column->addLayout(sheet);
  results_ = new ResultTable(QStringLiteral("TBLHASIL"),
                             {QStringLiteral("NO"), QStringLiteral("SOAL"), QStringLiteral("JAWABAN"),
                              QStringLiteral("JAWABAN  BENAR"), QStringLiteral("NILAI")},
                             this);
  // Problems and answers hold x², − and √: the cells are UTF-8.
  results_->setUtf8Cells(true);
  // Small minimums: the window fits a 1280×720 screen, and both grow with it.
  results_->setMinimumHeight(80);
  // A row's solution opens by a click, or by Enter on the row in focus.
  connect(results_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& at) { ShowSolutionOf(at.row()); });
  connect(results_, &QAbstractItemView::activated, this,
          [this](const QModelIndex& at) { ShowSolutionOf(at.row()); });
  column->addWidget(results_, 1);
  auto* end = new QHBoxLayout;
  end->addStretch(1);
  QPushButton* done =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { BTSELESAIClick(); });
  done->setAutoDefault(true);
  end->addWidget(done);
  column->addLayout(end);

  // Tab walks the window top to bottom: the choices, the answers, the
  // actions, the solution, the results and SELESAI.
  std::vector<QWidget*> order{name, kelas};
  for (QCheckBox* topic : topics_) order.push_back(topic);
  for (QRadioButton* level : levels_) order.push_back(level);
  for (QRadioButton* count : counts_) order.push_back(count);
  order.push_back(code);
  for (const char* b : {"BTMULAI", "BTKODE", "BTKUNCI"}) order.push_back(button(QString::fromLatin1(b)));
  for (EditField* answer : answers_) order.push_back(answer);
  for (const char* b : {"BTPERIKSA", "BTTIDAKADA", "BTPEMBAHASAN", "BTBUKA", "BTLANJUT"})
    order.push_back(button(QString::fromLatin1(b)));
  order.insert(order.end(), {solution_, results_, done});
  // Each widget is chained to the one before it, which gives the whole top-to-bottom order.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // The teacher's key as the printed page lists it: each problem, then its
  // answers and its solution under their own headings. Never shown.
  keyText_ = new QPlainTextEdit(this);
  keyText_->setObjectName(QStringLiteral("TXKUNCI"));
  keyText_->setReadOnly(true);
  keyText_->hide();

  ticker_ = new QTimer(this);
  // Refreshes the status line once a second; BeginRound starts it, and FinishRound and ShowKey
  // stop it.
  ticker_->setInterval(1000);
  connect(ticker_, &QTimer::timeout, this, [this] { UpdateStatus(); });

  // Each entry names a control by the object name set above, so a renamed control must be renamed
  // here too.
  AddToReport({ReportEntry::Value(QStringLiteral("NAMA  :"), QStringLiteral("EDNAMA")),
               ReportEntry::Value(QStringLiteral("KELAS  :"), QStringLiteral("EDKELAS")),
               ReportEntry::Value(QStringLiteral("KODE  LATIHAN  :"), QStringLiteral("EDKODE")),
               ReportEntry::Value(QStringLiteral("TANGGAL  :"), QStringLiteral("LBTANGGAL")),
               ReportEntry::Value(QStringLiteral("SKOR  :"), QStringLiteral("LBSKOR")),
               ReportEntry::Value(QStringLiteral("HASIL  :"), QStringLiteral("TBLHASIL")),
               ReportEntry::Value(QStringLiteral("KUNCI  JAWABAN  :"), QStringLiteral("TXKUNCI"))});
  resize(840, 640);
  // play_ holds no problems yet, so current() is −1 and ShowProblem hides the answer fields and
  // disables the problem actions.
  ShowProblem();
}

void TLATIHAN::SetTitle(const QString& title) {
  title_->setText(title);
  setWindowTitle(title);
}

void TLATIHAN::CommandRun(const QString& command) {
  // The teacher's key: the code field takes the focus; a round in progress stays.
  if (command == QLatin1String("KUNCIJAWABAN1") && stage_ != Stage::Answering) {
    SetTitle(QStringLiteral("KUNCI  JAWABAN"));
    field(QStringLiteral("EDKODE"))->setFocus();
  } else if (command == QLatin1String("SOALLATIHAN1") && stage_ != Stage::Key) {
    SetTitle(QStringLiteral("LATIHAN  SOAL"));
  }
}

std::optional<RoundSettings> TLATIHAN::ChosenSettings() {
  RoundSettings s;
  for (int t = 0; t < practice::kTopicCount; ++t)
    if (topics_[t]->isChecked()) s.topics.push_back(static_cast<Topic>(t));
  if (s.topics.empty()) {
    Messages().Message(QStringLiteral("PILIH  PALING  SEDIKIT  SATU  TOPIK  !!!"));
    return std::nullopt;
  }
  for (int l = 0; l < practice::kLevelCount; ++l)
    if (levels_[l]->isChecked()) s.level = static_cast<Level>(l);
  const int counts[] = {5, 10, 20};
  for (int i = 0; i < 3; ++i)
    if (counts_[i]->isChecked()) s.count = counts[i];
  // A fresh seed for each round of the choices.
  s.seed = static_cast<int>(QDateTime::currentMSecsSinceEpoch() % practice::kSeedCount);
  return s;
}

void TLATIHAN::BTMULAIClick() {
  if (const auto s = ChosenSettings()) StartRound(*s);
}

void TLATIHAN::BTKODEClick() {
  const auto s = practice::DecodeCode(field(QStringLiteral("EDKODE"))->text().toStdString());
  // DecodeCode gives no settings for a text that is no practice code, and nothing changes.
  if (!s) {
    Messages().Message(UnknownCode());
    return;
  }
  StartRound(*s);
}

void TLATIHAN::BTKUNCIClick() {
  const QString typed = field(QStringLiteral("EDKODE"))->text().trimmed();
  // An empty code field builds the key from the choices with a fresh seed; a typed code gives that
  // code's round.
  if (typed.isEmpty()) {
    if (const auto s = ChosenSettings()) ShowKey(*s);
    return;
  }
  const auto s = practice::DecodeCode(typed.toStdString());
  if (!s) {
    Messages().Message(UnknownCode());
    return;
  }
  ShowKey(*s);
}

bool TLATIHAN::LoadRound(const RoundSettings& settings, const QString& instead) {
  // Declining the question leaves the round in progress and everything else as it was.
  if (stage_ == Stage::Answering && !Messages().Ask(UnfinishedQuestion(instead))) return false;
  settings_ = settings;
  // The choices show what the code holds.
  for (int t = 0; t < practice::kTopicCount; ++t)
    topics_[t]->setChecked(std::find(settings.topics.begin(), settings.topics.end(), static_cast<Topic>(t)) !=
                           settings.topics.end());
  levels_[static_cast<int>(settings.level)]->setChecked(true);
  // Any count other than 5 or 10 selects the button for 20.
  counts_[settings.count == 5 ? 0 : settings.count == 10 ? 1 : 2]->setChecked(true);
  // The code is encoded from the settings, so the code field shows the round's code even when it
  // came from the choices.
  LoadProblems(QString::fromStdString(practice::EncodeCode(settings)), practice::GenerateRound(settings));
  return true;
}

void TLATIHAN::LoadProblems(const QString& code, std::vector<Problem> problems) {
  // A round left unfinished ends here: what it checked is recorded already.
  if (stage_ == Stage::Answering) play_.Finish(TypedAnswers(), Now());
  // Records are handed on before play_ is replaced; the new RoundPlay would otherwise drop the old
  // round's unsent records.
  HandOnRecords();
  code_ = code;
  field(QStringLiteral("EDKODE"))->setText(code_);
  play_ = practice::RoundPlay(code_.toStdString(), std::move(problems));
}

void TLATIHAN::StartRound(const RoundSettings& settings) {
  if (!LoadRound(settings, QStringLiteral("MULAI  LATIHAN  BARU"))) return;
  BeginRound({});
}

void TLATIHAN::StartGivenRound(const QString& code, std::vector<Problem> problems, const QStringList& codes,
                               const QList<int>& places) {
  if (stage_ == Stage::Answering &&
      !Messages().Ask(UnfinishedQuestion(QStringLiteral("MULAI  LATIHAN  BARU"))))
    return;
  // Problems handed in come from no settings, so the old settings are cleared.
  settings_ = {};
  LoadProblems(code, std::move(problems));
  BeginRound(codes, places);
}

void TLATIHAN::BeginRound(const QStringList& codes, const QList<int>& places) {
  // The recorder gets the name and class as typed when the round starts, with the codes and places
  // passed in.
  PracticeRecorderInUse().RoundStarted({code_, field(QStringLiteral("EDNAMA"))->text(),
                                        field(QStringLiteral("EDKELAS"))->text(), codes, places});
  stage_ = Stage::Answering;
  SetTitle(QStringLiteral("LATIHAN  SOAL"));
  results_->clearRows();
  scoreLabel_->clear();
  dateLabel_->clear();
  // The clock restarts here, so Now() matches RoundPlay's first problem shown at 0 s.
  clock_.start();
  ticker_->start();
  ShowProblem();
}

double TLATIHAN::Now() const {
  // Before any round has started the clock, every time reads 0.
  return clock_.isValid() ? static_cast<double>(clock_.elapsed()) / 1000.0 : 0.0;
}

std::vector<std::string> TLATIHAN::TypedAnswers() const {
  std::vector<std::string> typed;
  const int index = play_.current();
  if (index < 0) return typed;
  const size_t n = play_.problems()[static_cast<size_t>(index)].quantities.size();
  // Only the fields the problem uses are read, and never more than kAnswerFields; with no problem
  // in front the list is empty.
  for (size_t i = 0; i < n && i < static_cast<size_t>(kAnswerFields); ++i)
    typed.push_back(answers_[i]->text().toStdString());
  return typed;
}

void TLATIHAN::ShowProblem() {
  // The result list belongs to a finished round; while the pupil answers,
  // and in the key, the solution takes its room.
  results_->setVisible(stage_ == Stage::Finished);
  // ShowKey calls this before it sets the key text, so the key survives while every other stage
  // clears it.
  if (stage_ != Stage::Key) keyText_->clear();
  // Only a round being answered shows a problem; Finished and Key show none, so their problem
  // actions are disabled.
  const int index = stage_ == Stage::Answering ? play_.current() : -1;
  const Problem* p = index >= 0 ? &play_.problems()[static_cast<size_t>(index)] : nullptr;
  problemText_->setHtml(p ? ProblemHtml(*p) : QString());
  for (int i = 0; i < kAnswerFields; ++i) {
    const bool used = p && i < static_cast<int>(p->quantities.size());
    const QString label = used ? QString::fromStdString(p->quantities[i].label) : QString();
    answerLabels_[i]->setText(label);
    // The fields' labels change with the problem, so their spoken names do too.
    answers_[i]->setAccessibleName(used ? SpokenLabel(label) : QStringLiteral("Jawaban %1").arg(i + 1));
    answers_[i]->clear();
    answers_[i]->setVisible(used);
    // The background goes back to white, clearing the green or red tint of the last check.
    answers_[i]->setBackground(Qt::white);
    marks_[i]->clear();
  }
  for (const char* name : {"BTPERIKSA", "BTPEMBAHASAN", "BTLANJUT", "BTAKAR", "BTPI", "BTPECAHAN"})
    button(QString::fromLatin1(name))->setEnabled(p);
  // "TIDAK ADA" works only where the problem offers it, "BUKA DI LAYAR" only where it names a
  // screen.
  button(QStringLiteral("BTTIDAKADA"))->setEnabled(p && p->noneOffered);
  button(QStringLiteral("BTBUKA"))->setEnabled(p && !p->screen.screenClass.empty());
  solution_->clear();
  if (p && answers_[0]->isVisible()) answers_[0]->setFocus();
  UpdateStatus();
}

void TLATIHAN::UpdateStatus() {
  switch (stage_) {
    case Stage::Choosing:
      status_->setText(
          QStringLiteral("PILIH  TOPIK,  TINGKAT  DAN  JUMLAH  SOAL,  ATAU  KETIK  KODE  LATIHAN"));
      break;
    case Stage::Answering:
      status_->setText(QStringLiteral("SOAL  %1  DARI  %2     SKOR  %3     WAKTU  %4     KODE  %5")
                           .arg(play_.current() + 1)
                           .arg(play_.count())
                           .arg(play_.score())
                           .arg(Clock(clock_.elapsed()))
                           .arg(code_));
      break;
    case Stage::Finished:
      status_->setText(QStringLiteral("SELESAI:  SKOR  %1  DARI  %2     WAKTU  %3     KODE  %4")
                           .arg(play_.score())
                           .arg(play_.count())
                           .arg(Clock(static_cast<qint64>(play_.seconds() * 1000)))
                           .arg(code_));
      break;
    case Stage::Key:
      status_->setText(
          QStringLiteral("KUNCI  JAWABAN     KODE  %1     %2  SOAL").arg(code_).arg(play_.count()));
      break;
  }
}

void TLATIHAN::HandOnRecords() {
  // TakeNewRecords advances its own count, so each record reaches the recorder once, however often
  // this runs.
  for (const practice::AnswerRecord& r : play_.TakeNewRecords()) PracticeRecorderInUse().AnswerChecked(r);
}

void TLATIHAN::ShowCheck(const practice::RoundPlay::Outcome& outcome) {
  using Kind = practice::RoundPlay::Outcome::Kind;
  if (outcome.kind == Kind::Unreadable) {
    // Nothing is counted; the first field that cannot be read says why.
    const Problem& p = play_.problems()[static_cast<size_t>(play_.current())];
    const QString label =
        ReportLabel(QString::fromStdString(p.quantities[static_cast<size_t>(outcome.field)].label));
    // The reason text decides the heading: kPointIsDecimal gives "BELUM DINILAI", any other reason
    // "TIDAK DAPAT DIBACA".
    const QString heading = outcome.reason == practice::kPointIsDecimal
                                ? QStringLiteral("JAWABAN  %1  BELUM DINILAI  !!!").arg(label)
                                : QStringLiteral("JAWABAN  %1  TIDAK DAPAT DIBACA  !!!").arg(label);
    Messages().Message(heading + "\r" + QString::fromStdString(outcome.reason));
    answers_[outcome.field]->setFocus();
    return;
  }
  // An Ignored outcome, for a decided problem or none, changes nothing on screen.
  if (outcome.kind != Kind::Counted) return;
  for (size_t i = 0; i < outcome.marks.size() && i < static_cast<size_t>(kAnswerFields); ++i) {
    const bool ok = outcome.marks[i] == practice::Mark::Right;
    marks_[i]->setText(ok ? QStringLiteral("✓ BENAR") : QStringLiteral("✗ SALAH"));
    // Light green for a right field, light red for a wrong one; the marks keep the field order of
    // the problem.
    answers_[i]->setBackground(ok ? QColor(0xc8, 0xf0, 0xc8) : QColor(0xf8, 0xc8, 0xc8));
  }
  HandOnRecords();
  UpdateStatus();
  if (outcome.retry) {
    // UpdateStatus has just rewritten the line, so the retry note is appended after it.
    status_->setText(status_->text() + QStringLiteral("     SALAH:  COBA  SEKALI  LAGI"));
  } else {
    // Decided: Enter now goes on to the next problem.
    button(QStringLiteral("BTLANJUT"))->setFocus();
  }
}

void TLATIHAN::BTPERIKSAClick() {
  if (stage_ != Stage::Answering) return;
  ShowCheck(play_.Check(TypedAnswers(), Now()));
}

void TLATIHAN::BTTIDAKADAClick() {
  if (stage_ != Stage::Answering) return;
  ShowCheck(play_.None(Now()));
}

void TLATIHAN::BTPEMBAHASANClick() {
  if (stage_ != Stage::Answering || play_.current() < 0) return;
  // Seen before it was decided: the problem counts as wrong.
  play_.Reveal(Now());
  HandOnRecords();
  UpdateStatus();
  ShowSolutionOf(play_.current());
}

void TLATIHAN::InsertIntoAnswer(const QString& text) {
  EditField* target = qobject_cast<EditField*>(focusWidget());
  // The focused widget is used only when it is one of the visible answer fields; otherwise the
  // first field takes the text, and with no field visible nothing is typed.
  if (std::find(std::begin(answers_), std::end(answers_), target) == std::end(answers_) ||
      !target->isVisible())
    target = answers_[0]->isVisible() ? answers_[0] : nullptr;
  if (!target) return;
  target->insert(text);
  target->setFocus();
}

void TLATIHAN::ShowSolutionOf(int index) {
  if (index < 0 || index >= play_.count()) return;
  const Problem& p = play_.problems()[static_cast<size_t>(index)];
  // The heading numbers problems from 1, as the result list does.
  solution_->setHtml("<p><b>SOAL  " + QString::number(index + 1) + "</b></p><p>" + ProblemHtml(p) + "</p>" +
                     SolutionHtml(p));
}

void TLATIHAN::BTBUKAClick() {
  const int index = play_.current();
  if (stage_ != Stage::Answering || index < 0) return;
  const practice::ScreenInputs& in = play_.problems()[static_cast<size_t>(index)].screen;
  if (in.screenClass.empty()) return;
  Form* screen = OpenOtherScreen(QString::fromStdString(in.screenClass));
  // A screen that cannot be opened ends this here, and nothing is filled or pressed.
  if (!screen) return;
  for (const auto& [name, text] : in.fields) {
    const QString control = QString::fromStdString(name), value = QString::fromStdString(text);
    // A name is looked up as an edit field first, then as a multi-line text area; a name that
    // matches neither is passed over.
    if (EditField* edit = screen->field(control)) {
      edit->setText(value);
    } else if (auto* area = screen->findChild<QPlainTextEdit*>(control)) {
      area->setPlainText(value);
    }
  }
  // The screen's button is pressed only when it is found, after every field is filled.
  if (QPushButton* press = screen->button(QString::fromStdString(in.button))) press->click();
}

void TLATIHAN::BTLANJUTClick() {
  if (stage_ != Stage::Answering) return;
  const practice::RoundPlay::Step step = play_.Next(TypedAnswers(), Now());
  switch (step.kind) {
    case practice::RoundPlay::Step::Kind::Checked:
      // Typed answers are never lost: they are checked first.
      ShowCheck(step.check);
      break;
    case practice::RoundPlay::Step::Kind::Moved:
      ShowProblem();
      break;
    case practice::RoundPlay::Step::Kind::Finished:
      FinishRound();
      break;
  }
}

void TLATIHAN::FinishRound() {
  // After the last "BERIKUTNYA" the round is already finished, and RoundPlay ignores this second
  // Finish, keeping the first time.
  play_.Finish(TypedAnswers(), Now());
  HandOnRecords();
  stage_ = Stage::Finished;
  ticker_->stop();
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < play_.count(); ++i) {
    const Problem& p = play_.problems()[static_cast<size_t>(i)];
    std::string text = p.text;
    // Line breaks become spaces so each problem fits one cell of its row.
    std::replace(text.begin(), text.end(), '\n', ' ');
    rows.push_back({std::to_string(i + 1), text, practice::GivenText(play_.play(i)),
                    Joined(practice::RightAnswerTexts(p)).toStdString(),
                    practice::ResultMark(play_.play(i).state)});
  }
  results_->setRows(std::move(rows));
  scoreLabel_->setText(QStringLiteral("%1  DARI  %2     WAKTU  %3")
                           .arg(play_.score())
                           .arg(play_.count())
                           .arg(Clock(static_cast<qint64>(play_.seconds() * 1000))));
  dateLabel_->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy  HH:mm")));
  // With stage_ now Finished, ShowProblem clears the problem, disables its actions and shows the
  // result list.
  ShowProblem();
}

void TLATIHAN::ShowKey(const RoundSettings& settings) {
  // The round is loaded like a round to play, asking first if one is in progress, but its clock
  // never starts.
  if (!LoadRound(settings, QStringLiteral("TAMPILKAN  KUNCI  JAWABAN"))) return;
  ticker_->stop();
  stage_ = Stage::Key;
  SetTitle(QStringLiteral("KUNCI  JAWABAN"));
  QString all;
  QStringList key;
  for (int i = 0; i < play_.count(); ++i) {
    const Problem& p = play_.problems()[static_cast<size_t>(i)];
    // Each problem adds its number, its text and "JAWABAN", then the answers, "PEMBAHASAN", the
    // solution lines and a blank line.
    key << QStringLiteral("SOAL  %1").arg(i + 1) << QString::fromStdString(p.text)
        << QStringLiteral("JAWABAN");
    if (p.noneIsRight) {
      key << QStringLiteral("TIDAK ADA");
    } else {
      for (const practice::Quantity& q : p.quantities)
        key << ReportLabel(QString::fromStdString(q.label)) + " = " +
                   QString::fromStdString(q.answer ? practice::SurdText(*q.answer) : "");
    }
    key << QStringLiteral("PEMBAHASAN");
    for (const SolutionLine& line : p.solution) key << QString::fromStdString(line.text);
    key << QString();
    all += "<p><b>SOAL  " + QString::number(i + 1) + "</b></p><p>" + ProblemHtml(p) + "</p>" +
           SolutionHtml(p) + "<hr/>";
  }
  results_->clearRows();
  scoreLabel_->clear();
  dateLabel_->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy  HH:mm")));
  // ShowProblem clears the solution view, so the key's HTML is set after it.
  ShowProblem();
  keyText_->setPlainText(key.join(QLatin1Char('\n')));
  solution_->setHtml(all);
}

void TLATIHAN::BTSELESAIClick() {
  // Only a round in progress asks first and is finished; in any other stage SELESAI closes the
  // screen straight away.
  if (stage_ == Stage::Answering) {
    if (!Messages().Ask(UnfinishedQuestion(QStringLiteral("AKHIRI  LATIHAN  SEKARANG")))) return;
    FinishRound();
  }
  CloseScreen();
}

void TLATIHAN::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window as its close box does: a round in progress stays.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  Form::keyPressEvent(event);
}

TLATIHAN::State TLATIHAN::state() const {
  State s;
  s.stage = stage_;
  s.code = code_;
  const int index = stage_ == Stage::Answering ? play_.current() : -1;
  // The problem is counted from 1, and 0 means no problem is in front, as in the Finished and Key
  // stages.
  s.problem = index + 1;
  s.count = play_.count();
  s.score = play_.score();
  if (index >= 0) {
    const Problem& p = play_.problems()[static_cast<size_t>(index)];
    s.tries = play_.play(index).tries;
    s.decided = play_.decided();
    s.text = QString::fromStdString(p.text);
    for (size_t i = 0; i < p.quantities.size(); ++i) {
      s.labels << QString::fromStdString(p.quantities[i].label);
      // The marks are read from the labels as ShowCheck last painted them.
      s.marks << marks_[i]->text();
    }
    for (const std::string& a : practice::RightAnswerTexts(p)) s.rightAnswers << QString::fromStdString(a);
  }
  s.solution = solution_->toPlainText();
  return s;
}

}  // namespace matematika
