#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace matematika {

// The formula text of a run, with free room on both sides so that a splice
// moves whichever part beside the spliced range is shorter. A run that grows
// round after round keeps its innermost group near one end of a long text;
// moving the long part at every round would make such runs slow.
class FormulaBuffer {
 public:
  // The text becomes "(" + formula + ")".
  void Wrap(std::string_view formula);

  std::string_view View() const { return {data_.data() + begin_, end_ - begin_}; }
  size_t size() const { return end_ - begin_; }

  // Replaces [pos, pos + count) by piece, which must not point into this text.
  void Replace(size_t pos, size_t count, std::string_view piece);

 private:
  // Puts the text in the middle of the buffer with at least `extra` free
  // characters on each side.
  void Recenter(size_t extra);

  std::string data_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace matematika
