#pragma once

#include <QDateTime>
#include <QString>

#include "practice_app/practice_history.h"

namespace matematika::testing {

// The n-th answer that history_writer records for a tag: every field follows
// from the tag and n, so a reader can tell a complete row from a partial one.
inline CheckedAnswer WrittenAnswer(const QString& tag, int n, bool longTexts = false) {
  CheckedAnswer answer;
  answer.code = tag;
  answer.topic = QStringLiteral("topik %1").arg(n % 3);
  answer.level = QStringLiteral("MUDAH");
  answer.problem = QStringLiteral("%1 soal %2").arg(tag).arg(n);
  if (longTexts) answer.problem += QString(400, u'x');
  answer.answer = QString::number(n);
  answer.right = n % 4 != 0;
  answer.rightAnswer = QString::number(answer.right ? n : n + 1);
  answer.attempt = 1 + n % 2;
  answer.seconds = n / 4.0;
  answer.checkedAt = QDateTime::currentDateTime();
  return answer;
}

}  // namespace matematika::testing
