#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Two threads that wait for each other for good, as a lost wake-up leaves
// them: the test programs' watchdog must end the program, name this test
// and print both stacks. Skipped unless MATEMATIKA_TEST_HANG is set, so CI
// can show that a hang fails within its limit (the watchdog_ends_a_hang test).
[[gnu::noinline]] void WaitForever(std::mutex& mutex, std::condition_variable& never) {
  std::unique_lock lock(mutex);
  never.wait(lock, [] { return false; });
}

TEST(Watchdog, HangsWhenAsked) {
  const char* hang = std::getenv("MATEMATIKA_TEST_HANG");
  if (hang == nullptr || *hang == '\0') GTEST_SKIP() << "hangs only when MATEMATIKA_TEST_HANG is set";
  std::mutex mutex;
  std::condition_variable never;
  std::thread other([&] { WaitForever(mutex, never); });
  WaitForever(mutex, never);
  other.join();
}

}  // namespace
