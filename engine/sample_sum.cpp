#include "engine/sample_sum.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "engine/evaluation_precision.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "engine/text_ops.h"

namespace matematika {

namespace {

// Added in extended precision; only the stored results are rounded to doubles.
constexpr Real kStep = 0.001L;

double NextSamplePoint(double x) { return ToDouble(Add(x, kStep)); }

// A step moves a point by less than 0.0021: rounding takes the new point no
// further from x + 0.001 than the old point x is.
constexpr Real kLongestStep = 0.0021L;

// Samples are handed out to the threads in blocks.
constexpr std::int64_t kBlock = 1024;

// How often the count looks at the control.
constexpr std::int64_t kCountsBetweenLooks = 65536;

// The sample points from x to b, found without evaluating (they depend on the
// bounds alone): their count, or limit + 1 for any count above the limit,
// and the first point of every block. None when the control cancelled.
struct SamplePoints {
  std::int64_t count = 0;
  std::vector<double> blockStarts;
  bool cancelled = false;
};

SamplePoints CountSamples(double x, double b, std::int64_t limit, const RunControl* control) {
  SamplePoints points;
  if (Sub(b, x) > kLongestStep * static_cast<Real>(limit)) {
    points.count = limit + 1;
    return points;
  }
  for (std::int64_t count = 1;; ++count) {
    if ((count - 1) % kBlock == 0) points.blockStarts.push_back(x);
    if (count % kCountsBetweenLooks == 0 && CancelRequested(control)) {
      points.cancelled = true;
      return points;
    }
    const double next = NextSamplePoint(x);
    if (!(next <= b)) {
      points.count = count;
      return points;
    }
    // From 2^44 on the step no longer moves the point, which then never passes b.
    if (next == x || count >= limit) {
      points.count = limit + 1;
      return points;
    }
    x = next;
  }
}

// How one sample ended. A stop, a fault or an error ends the run there.
enum class SampleEnd : unsigned char { Value, Stop, Fault, Error };

struct SampleResult {
  double value = 0;
  SampleEnd end = SampleEnd::Value;
  FaultKind fault = FaultKind::InvalidOperation;
};

// The earliest sample, in the samples' order, that did not give a value,
// with what the run must report for it.
class FirstFailure {
 public:
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

  std::int64_t index() const { return index_.load(std::memory_order_acquire); }

  void Record(std::int64_t sample, std::string message, std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    if (sample >= index_.load(std::memory_order_relaxed)) return;
    message_ = std::move(message);
    error_ = std::move(error);
    index_.store(sample, std::memory_order_release);
  }

  // Only once every sample up to index() is known.
  std::string TakeMessage() {
    std::lock_guard lock(mutex_);
    return std::move(message_);
  }
  std::exception_ptr error() {
    std::lock_guard lock(mutex_);
    return error_;
  }

 private:
  std::mutex mutex_;
  std::atomic<std::int64_t> index_{kNone};
  std::string message_;
  std::exception_ptr error_;
};

std::atomic<SampleWaitHook> waitHook{nullptr};

// Evaluates the samples, block by block, on the calling thread and on
// helper threads, into a ring of block slots: a block is taken only while
// its slot is free, that is while it lies less than the ring's size ahead of
// the block being summed. The calling thread sums the blocks in their order
// and, when the next one is not ready, evaluates a block itself.
//
// Who may take which block, which slot holds what, and when the run is over
// are kept under one mutex, and every wait is a condition-variable wait on
// a predicate checked under that mutex: a change that a thread waits for is
// always made under the lock and followed by a notification, so no wake-up
// can fall between a check and its wait. The lock is taken once or twice
// per block of 1,024 evaluations, never per sample.
class SampleEvaluator {
 public:
  SampleEvaluator(std::string_view formula, std::string_view lowerText, const SamplePoints& points,
                  RunControl* control, int threads)
      : formula_(formula),
        lowerText_(lowerText),
        points_(points),
        control_(control),
        blocks_(static_cast<std::int64_t>(points.blockStarts.size())),
        ringSize_(std::max<std::int64_t>(4 * threads, 2)),
        ring_(static_cast<size_t>(ringSize_)) {
    for (auto& slot : ring_) slot.results.resize(static_cast<size_t>(kBlock));
    const int helpers = static_cast<int>(std::min<std::int64_t>(threads - 1, blocks_ - 1));
    try {
      for (int i = 0; i < helpers; ++i) helpers_.push_back(StartEvaluatingThread([this] { HelperLoop(); }));
    } catch (...) {
      // Fewer helpers (or none): the calling thread does the rest.
    }
  }

  SampleEvaluator(const SampleEvaluator&) = delete;
  SampleEvaluator& operator=(const SampleEvaluator&) = delete;

  // Ends the helpers, also when the run ended early (a cancel, a fault, a
  // message): a helper in the middle of a block leaves it at its next
  // sample, a waiting one is woken and finds the run over.
  ~SampleEvaluator() {
    {
      std::lock_guard lock(mutex_);
      finished_.store(true, std::memory_order_relaxed);
    }
    changed_.notify_all();
    for (auto& helper : helpers_) helper.join();
  }

  std::int64_t blocks() const { return blocks_; }

  // The results of block b once it is ready; evaluates other blocks while
  // waiting. Empty when the run was cancelled meanwhile.
  const std::vector<SampleResult>* Block(std::int64_t b) {
    Slot& slot = ring_[static_cast<size_t>(b % ringSize_)];
    std::unique_lock lock(mutex_);
    while (slot.ready != b + 1) {
      if (const std::optional<std::int64_t> taken = TakeLocked()) {
        EvaluateUnlocked(*taken, lock);
        continue;
      }
      PauseBeforeWait();
      changed_.wait(lock);
    }
    lock.unlock();
    if (cancelled_.load(std::memory_order_acquire)) return nullptr;
    return &slot.results;
  }

  // Block b is summed: its slot may take block b + ringSize.
  void Release(std::int64_t b) {
    {
      std::lock_guard lock(mutex_);
      consumed_ = b + 1;
    }
    changed_.notify_all();
  }

  FirstFailure& failure() { return failure_; }

 private:
  struct Slot {
    std::int64_t ready = 0;  // 1 + the block whose results it holds; under the mutex
    std::vector<SampleResult> results;
  };

  // The next block, taken, if its slot is free; none when there is none to
  // take now. Under the mutex.
  std::optional<std::int64_t> TakeLocked() {
    if (next_ >= blocks_ || next_ >= consumed_ + ringSize_) return std::nullopt;
    return next_++;
  }

  // Evaluates block b with the mutex released, then publishes it.
  void EvaluateUnlocked(std::int64_t b, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    Evaluate(b);
    lock.lock();
    ring_[static_cast<size_t>(b % ringSize_)].ready = b + 1;
    changed_.notify_all();
  }

  void HelperLoop() {
    std::unique_lock lock(mutex_);
    while (!finished_.load(std::memory_order_relaxed) && next_ < blocks_) {
      if (const std::optional<std::int64_t> taken = TakeLocked()) {
        EvaluateUnlocked(*taken, lock);
        continue;
      }
      PauseBeforeWait();
      changed_.wait(lock);
    }
  }

  // The stress tests' pause, where a thread found nothing to do and is
  // about to wait (the mutex held).
  static void PauseBeforeWait() {
    if (const SampleWaitHook hook = waitHook.load(std::memory_order_acquire)) hook();
  }

  void Evaluate(std::int64_t b) {
    Slot& slot = ring_[static_cast<size_t>(b % ringSize_)];
    const std::int64_t first = b * kBlock;
    const std::int64_t last = std::min(first + kBlock, points_.count);
    double x = points_.blockStarts[static_cast<size_t>(b)];
    std::string xText;
    for (std::int64_t i = first; i < last; ++i) {
      // Nothing after the first failure counts, nor anything once cancelled.
      if (i > failure_.index() || finished_.load(std::memory_order_relaxed)) break;
      if (CancelRequested(control_)) {
        cancelled_.store(true, std::memory_order_release);
        break;
      }
      if (i > 0) {
        xText.clear();
        AppendFixedText(xText, x, 10, 10);
      }
      slot.results[static_cast<size_t>(i - first)] = EvaluateSample(i, i == 0 ? lowerText_ : xText);
      x = NextSamplePoint(x);
    }
  }

  SampleResult EvaluateSample(std::int64_t i, std::string_view xText) {
    SampleResult result;
    try {
      Evaluation run = RunFormula(formula_, xText, AngleUnit::Radian, AreaSettings());
      if (run.stopped) {
        result.end = SampleEnd::Stop;
        failure_.Record(i, std::move(run.message), nullptr);
      } else if (run.fault) {
        result.end = SampleEnd::Fault;
        result.fault = *run.fault;
        failure_.Record(i, {}, nullptr);
      } else {
        FaultRecord fault;
        result.value = ToDouble(ParseNumber(run.text), fault);
        if (fault.raised()) {
          result.end = SampleEnd::Fault;
          result.fault = fault.kind();
          failure_.Record(i, {}, nullptr);
        }
      }
    } catch (...) {
      result.end = SampleEnd::Error;
      failure_.Record(i, {}, std::current_exception());
    }
    return result;
  }

  const std::string_view formula_;
  const std::string_view lowerText_;
  const SamplePoints& points_;
  RunControl* const control_;
  const std::int64_t blocks_;
  const std::int64_t ringSize_;
  std::vector<Slot> ring_;
  std::mutex mutex_;
  std::condition_variable changed_;  // a slot filled, a block summed, or the run over
  std::int64_t next_ = 0;            // the next block to take; under the mutex
  std::int64_t consumed_ = 0;        // the blocks summed; under the mutex
  // Set under the mutex; read without it by Evaluate, to stop within a sample.
  std::atomic<bool> finished_{false};
  std::atomic<bool> cancelled_{false};
  FirstFailure failure_;
  std::vector<std::thread> helpers_;
};

SampleSumOutcome Cancelled() {
  SampleSumOutcome outcome;
  outcome.cancelled = true;
  return outcome;
}

// Fills a SampleTrace as the samples are summed: the first samples at once,
// the last ones in a ring of their points, whose x texts are written only at
// the end.
class TraceKeeper {
 public:
  TraceKeeper(SampleTrace* trace, std::string_view lowerText, double first)
      : trace_(trace), lowerText_(lowerText), x_(first) {}

  // Sample i (in order) had `value`; `next` moves on to the following point.
  void Summed(std::int64_t i, double value, double termsSum) {
    if (trace_ == nullptr) return;
    if (trace_->first.size() < SampleTrace::kKept) {
      trace_->first.push_back({i, XText(i, x_), value});
    } else {
      ring_[static_cast<size_t>(ringCount_ % SampleTrace::kKept)] = {i, x_, value};
      ++ringCount_;
    }
    trace_->termsSum = termsSum;
    x_ = NextSamplePoint(x_);
  }

  // Sample i ended the run.
  void Ended(std::int64_t i) {
    if (trace_ == nullptr) return;
    trace_->ended = SampleTrace::Sample{i, XText(i, x_), 0};
  }

  // Writes the ring into the trace, oldest first.
  void Finish() {
    if (trace_ == nullptr) return;
    const std::int64_t kept = std::min<std::int64_t>(ringCount_, SampleTrace::kKept);
    for (std::int64_t k = ringCount_ - kept; k < ringCount_; ++k) {
      const Point& p = ring_[static_cast<size_t>(k % SampleTrace::kKept)];
      trace_->last.push_back({p.index, XText(p.index, p.x), p.value});
    }
  }

 private:
  struct Point {
    std::int64_t index = 0;
    double x = 0;
    double value = 0;
  };

  // The x text the sample was evaluated at.
  std::string XText(std::int64_t i, double x) const {
    return i == 0 ? std::string(lowerText_) : FixedText(x, 10, 10);
  }

  SampleTrace* const trace_;
  const std::string_view lowerText_;
  double x_;
  Point ring_[SampleTrace::kKept];
  std::int64_t ringCount_ = 0;
};

}  // namespace

SampleSumOutcome SampleSumOnThreads(int threads, std::string_view lower, std::string_view upper,
                                    std::string_view formula, SumMode mode, const SampleVisitor& visit,
                                    RunControl* control, SampleTrace* trace) {
  if (trace != nullptr) *trace = SampleTrace();
  SampleSumOutcome outcome;
  const double b = ToDouble(ParseNumber(ReplacePi(upper)));
  // The lower bound's text goes to the first sample as typed, "pi" replaced.
  const std::string lowerText = ReplacePi(lower);
  const double first = ToDouble(ParseNumber(lowerText));

  const SamplePoints points = CountSamples(first, b, kMaxSamples, control);
  if (points.cancelled) return Cancelled();
  if (points.count > kMaxSamples) {
    outcome.stopped = true;
    outcome.message = kIntervalTooLongMessage;
    return outcome;
  }
  if (control != nullptr) {
    control->done.store(0, std::memory_order_relaxed);
    control->total.store(points.count, std::memory_order_relaxed);
  }

  SampleEvaluator evaluator(formula, lowerText, points, control, std::max(threads, 1));
  FirstFailure& failure = evaluator.failure();
  TraceKeeper keeper(trace, lowerText, first);
  double sum = 0;
  double x = first;
  std::string xText;
  for (std::int64_t block = 0; block < evaluator.blocks(); ++block) {
    const std::vector<SampleResult>* results = evaluator.Block(block);
    if (results == nullptr || CancelRequested(control)) return Cancelled();
    const std::int64_t start = block * kBlock;
    const std::int64_t end = std::min(start + kBlock, points.count);
    for (std::int64_t i = start; i < end; ++i) {
      const SampleResult& r = (*results)[static_cast<size_t>(i - start)];
      if (r.end != SampleEnd::Value) {
        keeper.Ended(i);
        keeper.Finish();
      }
      switch (r.end) {
        case SampleEnd::Value:
          break;
        case SampleEnd::Stop:
          outcome.stopped = true;
          outcome.message = failure.TakeMessage();
          return outcome;
        case SampleEnd::Fault:
          ThrowFault(r.fault);
        case SampleEnd::Error:
          std::rethrow_exception(failure.error());
      }
      if (visit) {
        if (i > 0) {
          xText.clear();
          AppendFixedText(xText, x, 10, 10);
        }
        visit(i == 0 ? std::string_view(lowerText) : std::string_view(xText), r.value);
        x = NextSamplePoint(x);
      }
      const Real term = Mul(kStep, r.value);
      sum = ToDouble(Add(sum, mode == SumMode::Absolute ? std::fabs(term) : term));
      ++outcome.samples;
      keeper.Summed(i, r.value, sum);
    }
    evaluator.Release(block);
    if (control != nullptr) control->done.store(end, std::memory_order_relaxed);
  }

  if (CancelRequested(control)) return Cancelled();
  keeper.Finish();
  outcome.sum = ToDouble(Add(sum, kStep));
  return outcome;
}

int SampleSumThreads() {
  // Read once: the soak and the stress runs set it for the whole process.
  static const int threads = [] {
    const char* text = std::getenv("MATEMATIKA_SUM_THREADS");
    const long asked = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    if (asked >= 1 && asked <= 64) return static_cast<int>(asked);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  }();
  return threads;
}

void SetSampleWaitHook(SampleWaitHook hook) { waitHook.store(hook, std::memory_order_release); }

SampleSumOutcome SampleSum(std::string_view lower, std::string_view upper, std::string_view formula,
                           SumMode mode, const SampleVisitor& visit, RunControl* control,
                           SampleTrace* trace) {
  return SampleSumOnThreads(SampleSumThreads(), lower, upper, formula, mode, visit, control, trace);
}

}  // namespace matematika
