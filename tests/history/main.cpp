#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/watchdog.h"

// Qt SQL loads its SQLite driver as a plugin, which wants an application object.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  matematika::InstallTestWatchdog();
  return RUN_ALL_TESTS();
}
