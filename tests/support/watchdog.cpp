// A watchdog for the test programs: a test that runs past its time limit is
// named on standard error, the stacks of all of the program's threads follow
// (through gdb where it is installed), and the program ends with status 124,
// so a hang fails its own test within the limit and the log says where it
// hung.
//
// The limit is MATEMATIKA_TEST_TIME_LIMIT seconds (default 240), well below
// the time ctest allows a test, so the watchdog speaks before ctest kills
// the program without a word. 0 turns the watchdog off (for a debugger).

#include "tests/support/watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#ifndef _WIN32
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace matematika {

namespace {

using Clock = std::chrono::steady_clock;

// Prints every thread's stack of this process: gdb attached in batch mode.
void PrintThreadStacks() {
#ifdef _WIN32
  std::fputs("(no stacks on this platform)\n", stderr);
#else
  // Allow gdb, our child, to attach where Yama restricts ptrace to ancestors.
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
  const std::string pid = std::to_string(getpid());
  const pid_t child = fork();
  if (child == 0) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execlp("gdb", "gdb", "-nx", "-batch", "-p", pid.c_str(), "-ex", "set pagination off", "-ex",
           "thread apply all bt 40", static_cast<char*>(nullptr));
    std::fputs("(gdb is not installed: no stacks)\n", stderr);
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    waitpid(child, &status, 0);
  }
#endif
}

class Watchdog : public testing::EmptyTestEventListener {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  ~Watchdog() override {
    {
      std::lock_guard lock(mutex_);
      over_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void OnTestStart(const testing::TestInfo& test) override {
    {
      std::lock_guard lock(mutex_);
      name_ = std::string(test.test_suite_name()) + "." + test.name();
      deadline_ = Clock::now() + limit_;
      running_ = true;
    }
    changed_.notify_all();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    std::lock_guard lock(mutex_);
    running_ = false;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!over_) {
      if (!running_) {
        changed_.wait(lock);
        continue;
      }
      const Clock::time_point deadline = deadline_;
      if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && running_ && !over_ &&
          deadline_ == deadline) {
        std::fprintf(stderr, "\nTIME LIMIT: %s ran past %lld s; the threads' stacks follow.\n", name_.c_str(),
                     static_cast<long long>(limit_.count()));
        std::fflush(stderr);
        PrintThreadStacks();
        std::fprintf(stderr, "TIME LIMIT: %s hung\n", name_.c_str());
        std::fflush(stderr);
        std::_Exit(124);
      }
    }
  }

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string name_;
  Clock::time_point deadline_;
  bool running_ = false;
  bool over_ = false;
  std::thread thread_;
};

std::chrono::seconds TimeLimit() {
  const char* text = std::getenv("MATEMATIKA_TEST_TIME_LIMIT");
  if (text == nullptr || *text == '\0') return std::chrono::seconds(240);
  return std::chrono::seconds(std::strtol(text, nullptr, 10));
}

}  // namespace

void InstallTestWatchdog() {
  const std::chrono::seconds limit = TimeLimit();
  if (limit.count() > 0) {
    // Owned by GoogleTest's listener list from here on.
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(limit));
  }
}

}  // namespace matematika
