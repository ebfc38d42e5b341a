/*
 * Keeps a bounded record of step lines: the first headLines and the latest tailLines, each
 * shortened past kMaxLineLength, while counting every line added. Lines and Text rebuild them in
 * order, with one marker for those left out.
 */
#include "engine/step_log.h"

#include <utility>

namespace matematika {

namespace {

constexpr size_t kLineStart = 260;
constexpr size_t kLineEnd = 100;

// Keeps the first 260 and last 100 characters around a marker with the count cut, so a
// 1000-character line over the limit loses 640.
void Shorten(std::string& line) {
  if (line.size() <= StepLog::kMaxLineLength) return;
  const size_t cut = line.size() - kLineStart - kLineEnd;
  std::string shortened;
  shortened.reserve(StepLog::kMaxLineLength);
  shortened.append(line, 0, kLineStart);
  shortened += " ... (" + std::to_string(cut) + " karakter tidak ditampilkan) ... ";
  shortened.append(line, line.size() - kLineEnd, kLineEnd);
  line = std::move(shortened);
}

}  // namespace

std::string LeftOutLine(size_t count) {
  return "... (" + std::to_string(count) + " baris langkah tidak ditampilkan) ...";
}

StepLog::StepLog(size_t headLines, size_t tailLines) : headLimit_(headLines), tailLimit_(tailLines) {}

void StepLog::Add(std::string line) {
  Shorten(line);
  ++written_;
  if (head_.size() < headLimit_) {
    head_.push_back(std::move(line));
  } else if (tail_.size() < tailLimit_) {
    tail_.push_back(std::move(line));
  } else if (tailLimit_ > 0) {
    // Once head and tail are full the tail is a ring: tailNext_ marks the oldest line, which is
    // overwritten; with tailLimit_ 0 later lines are only counted.
    tail_[tailNext_] = std::move(line);
    tailNext_ = (tailNext_ + 1) % tailLimit_;
  }
}

void StepLog::AddLines(std::string_view text) {
  size_t from = 0;
  for (;;) {
    const size_t end = text.find_first_of("\r\n", from);
    Add(std::string(text.substr(from, end == std::string_view::npos ? end : end - from)));
    if (end == std::string_view::npos) return;
    from = end + 1;
  }
}

std::vector<std::string> StepLog::Lines() const {
  std::vector<std::string> lines(head_);
  const size_t kept = head_.size() + tail_.size();
  if (written_ > kept) lines.push_back(LeftOutLine(written_ - kept));
  // Reading from tailNext_ gives the ring oldest first; until it wraps, tailNext_ stays 0.
  for (size_t i = 0; i < tail_.size(); ++i) lines.push_back(tail_[(tailNext_ + i) % tail_.size()]);
  return lines;
}

std::string StepLog::Text() const {
  const std::vector<std::string> lines = Lines();
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace matematika
