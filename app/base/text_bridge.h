#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "engine/display_format.h"

// Field texts reach the engine as single-byte texts: one character, one byte
// (Latin-1), so every position the rewriting rules count is a character.
namespace matematika {

inline std::string ToEngineText(const QString& text) { return text.toLatin1().toStdString(); }

inline QString FromEngineText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A field's text after a rule that only drops blanks or changes signs
// (StripSpaces, FoldSigns) rewrote its engine text into `rewritten`: the
// blanks and signs of `rewritten`, every other character taken back from
// `original`, so that characters an engine text cannot hold (an emoji, an
// Arabic-Indic digit) stay as the user typed them.
QString RewrittenKeepingCharacters(const QString& original, std::string_view rewritten);

// The user's regional decimal and thousands separators, for the display formats.
Separators UserSeparators();

// FormatDisplay with the user's separators, as a QString.
QString Display(std::string_view format, Real v);

}  // namespace matematika
