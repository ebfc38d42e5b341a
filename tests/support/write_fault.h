#pragma once

/* A disk that fills up, for the tests of the program's file writing
 * (write_fault.c). */
#ifdef __cplusplus
extern "C" {
#endif

/* From now on the files in `folder` take `bytes` more bytes, then fail with
 * ENOSPC; with `failSync`, syncing one of them fails with EIO. */
void WriteFaultArm(const char* folder, long long bytes, int failSync);
/* Every write goes through again. */
void WriteFaultDisarm(void);
/* The failures returned so far. */
long long WriteFaultInjected(void);

#ifdef __cplusplus
}
#endif
