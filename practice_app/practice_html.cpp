/*
 * Turns a problem's text and its solution lines into rich text. Each text is HTML-escaped before
 * its line breaks become <br/>, so the inserted tags stay markup. Each solution line is wrapped in
 * the tags its kind picks.
 */
#include "practice_app/practice_html.h"

#include <string>
#include <utility>

namespace matematika {

namespace {

QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

}  // namespace

QString ProblemHtml(const practice::Problem& p) { return Html(p.text); }

QString SolutionHtml(const practice::Problem& p) {
  // In the order of SolutionLine::Kind.
  static const std::pair<const char*, const char*> kShown[] = {
      {"<p>", "</p>"},
      {"<p style=\"margin-left:24px\"><code>", "</code></p>"},
      {"<p><b>", "</b></p>"},
      {"<p><i>Catatan: ", "</i></p>"},
  };
  QString html;
  for (const practice::SolutionLine& line : p.solution) {
    // The kind's number indexes kShown, so the table's four rows must keep the enum's order.
    const auto& [before, after] = kShown[static_cast<int>(line.kind)];
    html += QLatin1String(before) + Html(line.text) + QLatin1String(after);
  }
  return html;
}

}  // namespace matematika
