#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The worked steps of one computation as lines of plain text (single-byte
// characters, as every engine text: Latin-1), kept within a
// bound that a pupil can read: the first lines and the last lines, and, when
// more were written, one line between them that says how many were left
// out. A line longer than kMaxLineLength keeps its start and its end around
// a note of how many characters were left out. Memory stays within about
// (head + tail) × kMaxLineLength characters however long the run.
namespace matematika {

class StepLog {
 public:
  static constexpr size_t kHeadLines = 150;
  static constexpr size_t kTailLines = 60;
  static constexpr size_t kMaxLineLength = 400;

  explicit StepLog(size_t headLines = kHeadLines, size_t tailLines = kTailLines);

  void Add(std::string line);
  // Each line of `text` (CR or LF starts a new one) as a line of its own.
  void AddLines(std::string_view text);

  // No line was ever added.
  bool empty() const { return written_ == 0; }
  // Every line added, the ones left out included.
  size_t written() const { return written_; }

  // The lines kept, in order, with the line about those left out between the
  // head and the tail.
  std::vector<std::string> Lines() const;
  // The same joined with "\n".
  std::string Text() const;

 private:
  size_t headLimit_;
  size_t tailLimit_;
  std::vector<std::string> head_;
  std::vector<std::string> tail_;  // a ring of the last lines
  size_t tailNext_ = 0;            // where the next tail line goes once the ring is full
  size_t written_ = 0;
};

// The line that stands for `count` lines left out.
std::string LeftOutLine(size_t count);

}  // namespace matematika
