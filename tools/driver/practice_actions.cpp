/*
 * Works the practice window TLATIHAN for the script driver by setting its fields and clicking its
 * named controls through the session, then reports the window's State as JSON through StateJson.
 * Starting opens the window from the menu and either loads a round by code or sets the topic boxes
 * and the level and count radio buttons before pressing start. The solution, open, state and key
 * actions also read the window's problems and records directly. Numbers in scripts are 1-based and
 * are shifted to the window's 0-based ones.
 */
#include "tools/driver/practice_actions.h"

#include <QAbstractButton>
#include <QJsonArray>

#include "app/widgets/result_table.h"
#include "practice_app/TLATIHAN.h"
#include "tools/driver/script.h"

namespace matematika::testing {

namespace {

const QString kForm = QStringLiteral("TLATIHAN");

TLATIHAN& Window(Session& session) { return static_cast<TLATIHAN&>(session.form(kForm)); }

QJsonArray Array(const QStringList& list) { return QJsonArray::fromStringList(list); }

QJsonObject StateJson(Session& session) {
  // The names are indexed by the stage's integer value, so their order must follow the enumerators
  // of TLATIHAN::Stage.
  static const char* const kStages[] = {"choosing", "answering", "finished", "key"};
  const TLATIHAN::State s = Window(session).state();
  return {{"stage", kStages[static_cast<int>(s.stage)]},
          {"code", s.code},
          {"problem", s.problem},
          {"of", s.count},
          {"score", s.score},
          {"text", s.text},
          {"labels", Array(s.labels)},
          {"marks", Array(s.marks)},
          {"rightAnswers", Array(s.rightAnswers)},
          {"tries", s.tries},
          {"decided", s.decided}};
}

// A control that is not a button counts as unchecked.
bool Checked(Session& session, const QString& name) {
  const auto* button = qobject_cast<const QAbstractButton*>(&session.control(kForm, name));
  return button && button->isChecked();
}

}  // namespace

QJsonObject PracticeStartAction(Session& session, const QJsonValue& argument) {
  const QJsonObject a = argument.toObject();
  // A non-object argument, or an object with neither "code" nor "topics", is refused before the
  // menu is touched.
  if (!argument.isObject() || (!a.contains("code") && !a.contains("topics")))
    throw DriverError(R"(expected {"topics": [..], "level": L, "count": N} or {"code": C})");
  session.Menu(QStringLiteral("SOALLATIHAN1"));
  // Name and class are filled in before the branch, so they also apply to rounds started by code.
  if (a.contains("name")) session.Set(kForm, QStringLiteral("EDNAMA"), a.value("name").toString());
  if (a.contains("class")) session.Set(kForm, QStringLiteral("EDKELAS"), a.value("class").toString());
  // A code takes precedence, and topics, level and count are then ignored.
  if (a.contains("code")) {
    session.Set(kForm, QStringLiteral("EDKODE"), a.value("code").toString());
    session.Click(kForm, QStringLiteral("BTKODE"));
    return StateJson(session);
  }
  std::vector<int> topics;
  for (const QJsonValue& t : a.value("topics").toArray()) topics.push_back(t.toInt());
  // Each box is clicked only when its state differs from the wish, since a click toggles it: with
  // topics [2] and only box 1 checked, boxes 1 and 2 are both clicked. Numbers outside
  // 1..kTopicCount match no box.
  for (int t = 1; t <= practice::kTopicCount; ++t) {
    const QString name = QStringLiteral("CBTOPIK%1").arg(t);
    const bool wanted = std::find(topics.begin(), topics.end(), t) != topics.end();
    if (Checked(session, name) != wanted) session.Click(kForm, name);
  }
  // The radio buttons are named by their value, so a missing level gives "RBMUDAH" and a missing
  // count gives "RB5".
  session.Click(kForm, "RB" + a.value("level").toString(QStringLiteral("MUDAH")));
  session.Click(kForm, QStringLiteral("RB%1").arg(a.value("count").toInt(5)));
  // The code field is emptied so that no code from an earlier round is left in it when start is
  // pressed.
  session.Set(kForm, QStringLiteral("EDKODE"), QString());
  session.Click(kForm, QStringLiteral("BTMULAI"));
  return StateJson(session);
}

QJsonObject PracticeAnswerAction(Session& session, const QJsonValue& argument) {
  if (!argument.isArray()) throw DriverError("expected [answer texts]");
  const QJsonArray texts = argument.toArray();
  // The fields are EDJAWAB1 onward; texts beyond kAnswerFields are dropped, and fields past the
  // last text keep what they held.
  for (int i = 0; i < texts.size() && i < TLATIHAN::kAnswerFields; ++i)
    session.Set(kForm, QStringLiteral("EDJAWAB%1").arg(i + 1), texts[i].toString());
  session.Click(kForm, QStringLiteral("BTPERIKSA"));
  return StateJson(session);
}

QJsonObject PracticeNoneAction(Session& session, const QJsonValue&) {
  session.Click(kForm, QStringLiteral("BTTIDAKADA"));
  return StateJson(session);
}

QJsonObject PracticeSolutionAction(Session& session, const QJsonValue& argument) {
  // A number k opens problem k-1 of the window; any other argument presses the button.
  if (argument.isDouble()) {
    Window(session).ShowSolutionOf(argument.toInt() - 1);
  } else {
    session.Click(kForm, QStringLiteral("BTPEMBAHASAN"));
  }
  QJsonObject out = StateJson(session);
  out.insert("solution", Window(session).state().solution);
  return out;
}

QJsonObject PracticeOpenAction(Session& session, const QJsonValue&) {
  session.Click(kForm, QStringLiteral("BTBUKA"));
  const TLATIHAN& window = Window(session);
  // The problem number is 1-based, and an index outside the problem list answers an empty screen
  // instead of reading the list.
  const int index = window.state().problem - 1;
  const bool valid = index >= 0 && index < static_cast<int>(window.problems().size());
  return {{"screen",
           valid ? QString::fromStdString(window.problems()[static_cast<size_t>(index)].screen.screenClass)
                 : QString()}};
}

QJsonObject PracticeNextAction(Session& session, const QJsonValue&) {
  session.Click(kForm, QStringLiteral("BTLANJUT"));
  return StateJson(session);
}

QJsonObject PracticeFinishAction(Session& session, const QJsonValue& argument) {
  if (argument.isBool()) session.AnswerNextQuestion(argument.toBool());
  session.Click(kForm, QStringLiteral("BTSELESAI"));
  return StateJson(session);
}

QJsonObject PracticeStateAction(Session& session, const QJsonValue&) {
  QJsonObject out = StateJson(session);
  const auto* table = session.form(kForm).findChild<const ResultTable*>(QStringLiteral("TBLHASIL"));
  QJsonArray rows;
  // A missing result table leaves "results" empty.
  for (int r = 0; table && r < table->rowCount(); ++r) {
    QJsonArray row;
    for (int c = 0; c < table->columns().size(); ++c) row.append(table->cell(r, c));
    rows.append(row);
  }
  out.insert("results", rows);
  QJsonArray records;
  for (const practice::AnswerRecord& r : Window(session).records()) {
    QJsonArray answers;
    for (const std::string& a : r.answers) answers.append(QString::fromStdString(a));
    // Records keep 0-based problem numbers, and the answer shows them 1-based.
    records.append(QJsonObject{{"problem", r.problem + 1},
                               {"answers", answers},
                               {"right", r.right},
                               {"attempt", r.attempt},
                               {"seconds", r.seconds}});
  }
  out.insert("records", records);
  return out;
}

QJsonObject PracticeKeyAction(Session& session, const QJsonValue& argument) {
  if (!argument.isString()) throw DriverError("expected a practice code");
  session.Menu(QStringLiteral("KUNCIJAWABAN1"));
  session.Set(kForm, QStringLiteral("EDKODE"), argument.toString());
  session.Click(kForm, QStringLiteral("BTKUNCI"));
  QJsonArray problems;
  const TLATIHAN& window = Window(session);
  // Problems are listed only when the window has reached the Key stage; otherwise the answer
  // carries the code and an empty list.
  if (window.state().stage == TLATIHAN::Stage::Key) {
    for (const practice::Problem& p : window.problems()) {
      QJsonArray answers;
      for (const std::string& a : practice::RightAnswerTexts(p)) answers.append(QString::fromStdString(a));
      QString solution;
      // Each solution line is followed by a newline, so lines "a" and "b" give "a\nb\n".
      for (const practice::SolutionLine& line : p.solution)
        solution += QString::fromStdString(line.text) + "\n";
      problems.append(QJsonObject{
          {"text", QString::fromStdString(p.text)}, {"answers", answers}, {"solution", solution}});
    }
  }
  return {{"code", window.state().code}, {"problems", problems}};
}

}  // namespace matematika::testing
