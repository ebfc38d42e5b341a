/* A disk that fills up, for the tests of the program's file writing.
 *
 * Linked into a test program (exported, so it stands in for the C library's
 * own functions in every library of the process), it lets the writes into
 * one folder through until a number of bytes have been written, as a disk
 * with that many bytes free: a write that does not fit writes what fits,
 * the next fails with ENOSPC. It can also make the sync of a file in the
 * folder fail with EIO. Writes elsewhere pass untouched, and nothing is
 * changed until the test arms it. */
#define _GNU_SOURCE
#include "tests/support/write_fault.h"

#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char folder[PATH_MAX];
static long long freeBytes = -1; /* -1: not armed */
static int syncFails;
static long long injected;

void WriteFaultArm(const char* path, long long bytes, int failSync) {
  if (!realpath(path, folder)) {
    folder[0] = '\0';
    return;
  }
  freeBytes = bytes;
  syncFails = failSync;
}

void WriteFaultDisarm(void) {
  folder[0] = '\0';
  freeBytes = -1;
  syncFails = 0;
}

long long WriteFaultInjected(void) { return injected; }

/* Whether `fd` is a file inside the armed folder. */
static int Watched(int fd) {
  if (folder[0] == '\0') return 0;
  char link[64];
  char target[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length < 0) return 0;
  target[length] = '\0';
  const size_t prefix = strlen(folder);
  return strncmp(target, folder, prefix) == 0 && target[prefix] == '/';
}

ssize_t write(int fd, const void* data, size_t size) {
  static ssize_t (*real)(int, const void*, size_t);
  if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  if (freeBytes < 0 || size == 0 || !Watched(fd)) return real(fd, data, size);
  if (freeBytes == 0) {
    ++injected;
    errno = ENOSPC;
    return -1;
  }
  if ((long long)size > freeBytes) size = (size_t)freeBytes;
  const ssize_t done = real(fd, data, size);
  if (done > 0) freeBytes -= done;
  return done;
}

static int SyncFails(int fd) {
  if (!syncFails || !Watched(fd)) return 0;
  ++injected;
  errno = EIO;
  return 1;
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  return SyncFails(fd) ? -1 : real(fd);
}

int fdatasync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  return SyncFails(fd) ? -1 : real(fd);
}
