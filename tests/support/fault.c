/*
 * Each allocation wrapper counts the request, may refuse it, and otherwise passes it to the real
 * function; the free wrapper lowers the count of live blocks. Static counters shared by the
 * wrappers hold the totals, the fail point and the optional address log, and are updated without
 * locking. Tests set them by calls, while a program can take its fail point from the environment
 * before main.
 */
#include "fault.h"

#include <stdio.h>
#include <stdlib.h>

void *__real_malloc(size_t size);
void *__real_calloc(size_t count, size_t size);
void *__real_realloc(void *ptr, size_t size);
void __real_free(void *ptr);

static uint64_t attempts;
static uint64_t fail_at;
static int64_t outstanding;

void fault_fail_at(uint64_t k)
{
    attempts = 0;
    fail_at = k;
}

uint64_t fault_attempts(void) { return attempts; }

int64_t fault_outstanding(void) { return outstanding; }

static size_t record_size;
static void **record_log;
static size_t record_capacity;
static size_t recorded;
static uint64_t others_recorded;

void fault_record(size_t size, void **log, size_t capacity)
{
    record_size = size;
    record_log = log;
    record_capacity = capacity;
    recorded = 0;
    others_recorded = 0;
}

size_t fault_recorded(void) { return recorded; }

uint64_t fault_others_recorded(void) { return others_recorded; }

static void count_other(void)
{
    if (record_log != NULL) {
        ++others_recorded;
    }
}

static int should_fail(void)
{
    ++attempts;
    /* Equality makes the failure happen once: with fail_at 3, requests 1 and 2 pass, 3 fails and 4
       passes. */
    return fail_at != 0 && attempts == fail_at;
}

void *__wrap_malloc(size_t size)
{
    /* Counted before the failure check, so that refused requests are included. */
    if (size != record_size) {
        count_other();
    }
    if (should_fail()) {
        return NULL;
    }
    void *p = __real_malloc(size);
    if (p != NULL) {
        ++outstanding;
        if (record_log != NULL && size == record_size && recorded < record_capacity) {
            record_log[recorded++] = p;
        }
    }
    return p;
}

void *__wrap_calloc(size_t count, size_t size)
{
    count_other();
    if (should_fail()) {
        return NULL;
    }
    void *p = __real_calloc(count, size);
    if (p != NULL) {
        ++outstanding;
    }
    return p;
}

void *__wrap_realloc(void *ptr, size_t size)
{
    count_other();
    if (should_fail()) {
        return NULL;
    }
    void *p = __real_realloc(ptr, size);
    /* Only a null ptr yields an additional block; resizing a live one leaves the total unchanged. */
    if (p != NULL && ptr == NULL) {
        ++outstanding;
    }
    return p;
}

void __wrap_free(void *ptr)
{
    if (ptr != NULL) {
        --outstanding;
    }
    __real_free(ptr);
}

static const char *report_path;

static void write_report(void)
{
    FILE *f = fopen(report_path, "w");
    if (f != NULL) {
        fprintf(f, "allocations %llu outstanding %lld\n", (unsigned long long)attempts, (long long)outstanding);
        fclose(f);
    }
}

__attribute__((constructor)) static void read_environment(void)
{
    const char *k = getenv("FAULT_FAIL_AT");
    if (k != NULL) {
        /* Text without digits converts to 0, which makes nothing fail. */
        fail_at = strtoull(k, NULL, 10);
    }
    report_path = getenv("FAULT_REPORT");
    /* Registering the handler only when a path is set means write_report does not see a null path. */
    if (report_path != NULL) {
        atexit(write_report);
    }
}
