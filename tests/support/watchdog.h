#pragma once

// Ends a test program whose current test runs past its time limit, naming
// the test and printing every thread's stack first (watchdog.cpp). Call
// after testing::InitGoogleTest.
namespace matematika {

void InstallTestWatchdog();

}  // namespace matematika
