#include "app/base/text_bridge.h"

#include <QLocale>

namespace matematika {

namespace {

// A separator as one engine character. Separators outside Latin-1 (such as
// the narrow no-break space) become the no-break space, which looks alike.
std::string SingleByteSeparator(const QString& separator, char fallback) {
  if (separator.isEmpty()) return std::string(1, fallback);
  const QChar c = separator.front();
  if (c.unicode() < 256) return std::string(1, static_cast<char>(c.unicode()));
  return c.isSpace() ? std::string(1, '\xa0') : std::string(1, fallback);
}

}  // namespace

QString RewrittenKeepingCharacters(const QString& original, std::string_view rewritten) {
  // ToEngineText turns each UTF-16 unit into one byte, and the rules keep the
  // other characters in their order, so they pair up one by one.
  const auto blankOrSign = [](char16_t c) { return c == u' ' || c == u'+' || c == u'-'; };
  QString out;
  out.reserve(static_cast<qsizetype>(rewritten.size()));
  qsizetype from = 0;
  for (const char c : rewritten) {
    if (blankOrSign(static_cast<unsigned char>(c))) {
      out += QLatin1Char(c);
      continue;
    }
    while (from < original.size() && blankOrSign(original[from].unicode())) ++from;
    out += from < original.size() ? original[from++] : QLatin1Char(c);
  }
  return out;
}

Separators UserSeparators() {
  const QLocale locale = QLocale::system();
  Separators s;
  s.decimal = SingleByteSeparator(locale.decimalPoint(), '.');
  s.thousands = SingleByteSeparator(locale.groupSeparator(), ',');
  return s;
}

QString Display(std::string_view format, Real v) {
  return FromEngineText(FormatDisplay(format, v, UserSeparators()));
}

}  // namespace matematika
