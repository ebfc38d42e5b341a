#include "app/text_bridge.h"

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
