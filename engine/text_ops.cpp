#include "engine/text_ops.h"

#include <algorithm>

namespace matematika {

int Pos(std::string_view needle, std::string_view text) {
  if (needle.empty() || text.empty()) return 0;
  const auto at = text.find(needle);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Copy(std::string_view text, int start, int count) {
  const int length = static_cast<int>(text.size());
  if (start < 1) start = 1;
  if (count < 1 || start > length) return {};
  count = std::min(count, length - start + 1);
  return std::string(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

void Delete(std::string& text, int start, int count) {
  const int length = static_cast<int>(text.size());
  if (start < 1 || start > length || count < 1) return;
  count = std::min(count, length - start + 1);
  text.erase(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

void Insert(std::string_view piece, std::string& text, int pos) {
  const int length = static_cast<int>(text.size());
  pos = std::clamp(pos, 1, length + 1);
  text.insert(static_cast<size_t>(pos - 1), piece);
}

void StripSpacesInPlace(std::string& text) { std::erase(text, ' '); }

std::string StripSpaces(std::string_view text) {
  std::string out(text);
  StripSpacesInPlace(out);
  return out;
}

namespace {

// Replaces the first occurrence of the pair by `sign` until the pair is gone.
// Before the first occurrence there is none, and a replacement at i can only
// make a new first occurrence at i - 1; so one pass from the left that
// replaces a pair as soon as it forms at the end of the text written so far
// does the same, in linear time. The text before the first occurrence stays.
void FoldPair(std::string& text, const char* pair, char sign) {
  const size_t first = text.find(pair, 0, 2);
  if (first == std::string::npos) return;
  size_t written = first;
  for (size_t i = first; i < text.size(); ++i) {
    text[written++] = text[i];
    while (written >= 2 && text[written - 2] == pair[0] && text[written - 1] == pair[1]) {
      text[written - 2] = sign;
      --written;
    }
  }
  text.resize(written);
}

}  // namespace

void FoldSignsInPlace(std::string& text, SignFoldOrder order) {
  // Most texts hold no adjacent signs at all; skip the rule passes then.
  bool anyPair = false;
  for (size_t i = 1; i < text.size() && !anyPair; ++i) {
    const char a = text[i - 1];
    const char b = text[i];
    anyPair = (a == '+' || a == '-') && (b == '+' || b == '-');
  }
  if (!anyPair) return;
  if (order == SignFoldOrder::SumsFirst) FoldPair(text, "--", '+');
  FoldPair(text, "+-", '-');
  FoldPair(text, "++", '+');
  FoldPair(text, "-+", '-');
  if (order == SignFoldOrder::Standard) FoldPair(text, "--", '+');
}

std::string FoldSigns(std::string_view text, SignFoldOrder order) {
  std::string out(text);
  FoldSignsInPlace(out, order);
  return out;
}

std::string ReplacePi(std::string_view text) {
  static constexpr std::string_view kPi = "3.141592653589793";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() &&
        ((text[i] == 'p' && text[i + 1] == 'i') || (text[i] == 'P' && text[i + 1] == 'I'))) {
      out += kPi;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace matematika
