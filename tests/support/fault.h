// Allocation fault injection for test executables.
//
// Test executables are linked with -Wl,--wrap for malloc, calloc, realloc
// and free, so every allocation made by the code linked into them (the units
// under test and the test code itself, not the C++ runtime or the C library)
// passes through here; calloc and realloc count as allocations like malloc.
// Allocations are counted from the last reset; the one chosen with
// fault_fail_at() returns null once.
//
// Test builds of the demo programs read FAULT_FAIL_AT=k from the environment
// at start-up, and write "allocations A outstanding O\n" at exit to the file
// named by FAULT_REPORT.
#ifndef FAULT_H
#define FAULT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Restarts the allocation count and makes allocation number k (1-based,
 * counted from now) fail; 0 makes none fail. */
void fault_fail_at(uint64_t k);

/* Allocations asked for since the last fault_fail_at(), the failed one
 * included. */
uint64_t fault_attempts(void);

/* From now on, writes to log the address of each block of exactly `size`
 * bytes that malloc returns, in order, up to `capacity` of them, and counts
 * every other allocation asked for: malloc of another size, calloc and
 * realloc, failed ones included. A null log stops the recording. */
void fault_record(size_t size, void **log, size_t capacity);

/* Addresses written to the log since the last fault_record(). */
size_t fault_recorded(void);

/* Other allocations asked for since the last fault_record(). */
uint64_t fault_others_recorded(void);

/* Blocks obtained through malloc, calloc or realloc and not yet freed, since
 * start-up. */
int64_t fault_outstanding(void);

#ifdef __cplusplus
}
#endif

#endif
