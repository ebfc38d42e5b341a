/*
 * Keeps the formula text inside a larger string with free room on both sides. Replace shifts
 * whichever part beside the spliced range is shorter, and Recenter makes room when the side to be
 * shifted lacks it.
 */
#include "engine/evaluator/formula_buffer.h"

#include <cstring>

namespace matematika {

void FormulaBuffer::Wrap(std::string_view formula) {
  begin_ = end_ = 0;
  Recenter(formula.size() + 2);
  data_[begin_] = '(';
  if (!formula.empty()) std::memcpy(data_.data() + begin_ + 1, formula.data(), formula.size());
  data_[begin_ + 1 + formula.size()] = ')';
  end_ = begin_ + formula.size() + 2;
}

void FormulaBuffer::Replace(size_t pos, size_t count, std::string_view piece) {
  const size_t suffix = size() - pos - count;
  // Ties move the prefix: for size 5, pos 1 and count 3 the suffix is 1, so the one-character
  // prefix moves.
  const bool movePrefix = pos <= suffix;
  if (piece.size() > count) {
    const size_t grow = piece.size() - count;
    if (movePrefix ? begin_ < grow : data_.size() - end_ < grow) Recenter(grow);
  }
  char* data = data_.data();
  if (piece.size() != count) {
    if (movePrefix) {
      // Shrinking moves the prefix right and growing moves it left into the room before begin_;
      // either way it ends right before the new piece.
      const size_t newBegin = begin_ + count - piece.size();
      std::memmove(data + newBegin, data + begin_, pos);
      begin_ = newBegin;
    } else {
      std::memmove(data + begin_ + pos + piece.size(), data + begin_ + pos + count, suffix);
      end_ = end_ + piece.size() - count;
    }
  }
  if (!piece.empty()) std::memcpy(data + begin_ + pos, piece.data(), piece.size());
}

void FormulaBuffer::Recenter(size_t extra) {
  const size_t length = size();
  // For length 100 and extra 10 the slack is 92: a buffer under 284 characters is replaced, and a
  // larger one has the text centred with at least 92 free on each side.
  const size_t slack = extra + length / 2 + 32;
  if (data_.size() < length + 2 * slack) {
    std::string bigger(length + 2 * slack, '\0');
    std::memcpy(bigger.data() + slack, data_.data() + begin_, length);
    data_.swap(bigger);
    begin_ = slack;
  } else {
    const size_t offset = (data_.size() - length) / 2;
    std::memmove(data_.data() + offset, data_.data() + begin_, length);
    begin_ = offset;
  }
  end_ = begin_ + length;
}

}  // namespace matematika
