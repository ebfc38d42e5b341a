// The main of the test programs: GoogleTest's, with the watchdog that turns
// a hang into a failed test with the threads' stacks.

#include <gtest/gtest.h>

#include "tests/support/watchdog.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  matematika::InstallTestWatchdog();
  return RUN_ALL_TESTS();
}
