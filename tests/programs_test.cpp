// The demo programs as processes: complete standard output and error, and
// exit status, in normal runs and with one allocation failing.
#include "process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kAvlReport = read_file(TEST_DATA "/avl_demo.out");

// Runs a fault-injection build with allocation k failing and reads back how
// many allocations it made and how many it left unreleased.
struct FaultRun {
    RunResult result;
    std::string report;
};

FaultRun run_with_failure(const char *program, unsigned k, const std::filesystem::path &cwd = {})
{
    TempDir scratch;
    const auto report = scratch.path() / "report";
    RunOptions options;
    options.cwd = cwd;
    options.env = {{"FAULT_FAIL_AT", std::to_string(k)}, {"FAULT_REPORT", report.string()}};
    FaultRun run{run_program(program, options), ""};
    run.report = read_file(report);
    return run;
}

TEST(AvlDemo, PrintsTheFullReport)
{
    const RunResult r = run_program(AVL_DEMO);
    EXPECT_EQ(r.out, kAvlReport);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(AvlDemo, FaultBuildWithoutFailureMatchesTheProgram)
{
    const FaultRun run = run_with_failure(AVL_DEMO_FAULT, 0);
    EXPECT_EQ(run.result.out, kAvlReport);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.report, "allocations 6 outstanding 0\n");
}

TEST(AvlDemo, FailedInsertionReportsItsKeyAndExits1)
{
    const int keys[] = {10, 20, 30, 40, 50, 25};
    for (unsigned k = 1; k <= 6; ++k) {
        const FaultRun run = run_with_failure(AVL_DEMO_FAULT, k);
        EXPECT_EQ(run.result.out, "") << k;
        EXPECT_EQ(run.result.err, "Greska: nema memorije pri ubacivanju " + std::to_string(keys[k - 1]) + "\n");
        EXPECT_EQ(run.result.status, 1) << k;
    }
}

} // namespace

namespace {

const std::string kHmReport = read_file(TEST_DATA "/hm_demo.out");

TEST(HmDemo, PrintsTheTwoLines)
{
    const RunResult r = run_program(HM_DEMO);
    EXPECT_EQ(r.out, kHmReport);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(HmDemo, AnyFailedAllocationPrintsNoMemoryAndLeaksNothing)
{
    const FaultRun clean = run_with_failure(HM_DEMO_FAULT, 0);
    ASSERT_EQ(clean.result.out, kHmReport);
    EXPECT_NE(clean.report.find("outstanding 0\n"), std::string::npos) << "a complete run leaks: " << clean.report;
    unsigned total = 0;
    ASSERT_EQ(std::sscanf(clean.report.c_str(), "allocations %u", &total), 1);
    // The table, 8 heads, 50 entries, and four growths of 16, 32, 64 and 128 heads.
    EXPECT_EQ(total, 1u + 8 + 50 + 17 + 33 + 65 + 129);
    for (unsigned k = 1; k <= total; ++k) {
        const FaultRun run = run_with_failure(HM_DEMO_FAULT, k);
        EXPECT_EQ(run.result.out, "Nema memorije.\n") << k;
        EXPECT_EQ(run.result.err, "") << k;
        EXPECT_EQ(run.result.status, 1) << k;
        EXPECT_NE(run.report.find("outstanding 0\n"), std::string::npos) << k << ": " << run.report;
    }
}

} // namespace

namespace {

const std::string kInOrderBlock = "1\n2\n3\n4\n5\n\n";
const std::string kExampleList = "5 3 8 1 4 ";
const std::string kExampleLevels = "1 2 3 4 5 ";

struct TreeRun {
    const char *name;
    const char *list;   // ulaz.txt, or null for none
    const char *levels; // ulaz2.txt, or null for none
    std::string out;
    int status;
    friend void PrintTo(const TreeRun &c, std::ostream *os) { *os << c.name; }
};

RunResult run_tree_demo(const char *program, const char *list, const char *levels, RunOptions options = {})
{
    TempDir dir;
    if (list != nullptr) {
        dir.write("ulaz.txt", list);
    }
    if (levels != nullptr) {
        dir.write("ulaz2.txt", levels);
    }
    options.cwd = dir.path();
    return run_program(program, options);
}

class TreeDemo : public ::testing::TestWithParam<TreeRun> {};

TEST_P(TreeDemo, PrintsAndExitsAsExpected)
{
    const TreeRun &c = GetParam();
    const RunResult r = run_tree_demo(TREE_DEMO, c.list, c.levels);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TreeDemo,
    ::testing::Values(
        TreeRun{"example", "5 3 8 1 4\n", "[1, 2, 3, null, 4, 5]\n",
                kInOrderBlock + kExampleList + "\n" + kExampleLevels + "\n", 0},
        TreeRun{"empty_number_list", "", "[1, 2, 3, null, 4, 5]", kInOrderBlock + "\n" + kExampleLevels + "\n", 0},
        TreeRun{"null_level_line", "5 3 8 1 4", "[null]", kInOrderBlock + kExampleList + "\n\n", 0},
        TreeRun{"text_after_numbers", "5 3 x 8", "[7]", kInOrderBlock + "5 3 \n7 \n", 0},
        TreeRun{"number_list_missing", nullptr, "[1]", kInOrderBlock, 255},
        TreeRun{"number_out_of_range", "5 3 4294967296", "[1]", kInOrderBlock, 255},
        TreeRun{"level_file_missing", "5 3 8 1 4", nullptr, kInOrderBlock + kExampleList + "\n", 255},
        TreeRun{"level_file_empty", "5 3 8 1 4", "", kInOrderBlock + kExampleList + "\n", 255},
        TreeRun{"level_line_malformed", "5 3 8 1 4", "[1, x]", kInOrderBlock + kExampleList + "\n", 255},
        TreeRun{"level_line_without_tokens", "5 3 8 1 4", "[]\n", kInOrderBlock + kExampleList + "\n", 255}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(TreeDemoFiles, NumberListThatIsAFolderIsAFailure)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "ulaz.txt");
    dir.write("ulaz2.txt", "[1]");
    RunOptions options;
    options.cwd = dir.path();
    const RunResult r = run_program(TREE_DEMO, options);
    EXPECT_EQ(r.out, kInOrderBlock);
    EXPECT_EQ(r.status, 255);
}

TEST(TreeDemoFiles, LevelLineHoldingANulByteIsAFailure)
{
    TempDir dir;
    dir.write("ulaz.txt", "5 3 8 1 4");
    dir.write("ulaz2.txt", std::string("[1, 2\0, 3]\n", 12));
    RunOptions options;
    options.cwd = dir.path();
    const RunResult r = run_program(TREE_DEMO, options);
    EXPECT_EQ(r.out, kInOrderBlock + kExampleList + "\n");
    EXPECT_EQ(r.status, 255);
}

// A first line without a line end whose last token ends where the reader's
// buffer does: the reader starts with 256 bytes and doubles them, so a line
// of 2^k - 1 characters leaves its terminating NUL in the buffer's last byte.
// Under AddressSanitizer a tokenizer that reads past that NUL stops the run.
TEST(TreeDemoFiles, LastTokenEndsAtTheEndOfTheLineBuffer)
{
    for (size_t size = 16; size <= 16384; size *= 2) {
        const size_t length = size - 1;
        std::string line = "[7, 8";
        line.append(length - line.size() - 2, ' ');
        line += "-9";
        ASSERT_EQ(line.size(), length);
        const RunResult r = run_tree_demo(TREE_DEMO, "5 3 8 1 4", line.c_str());
        EXPECT_EQ(r.out, kInOrderBlock + kExampleList + "\n7 8 -9 \n") << length;
        EXPECT_EQ(r.err, "") << length;
        EXPECT_EQ(r.status, 0) << length;
    }
}

// Each allocation of the example run fails in turn: the run stops with 255
// at that point, what was printed before stays, and nothing is leaked.
TEST(TreeDemoFaults, EveryFailedAllocationEndsTheRunCleanly)
{
    TempDir dir;
    dir.write("ulaz.txt", "5 3 8 1 4\n");
    dir.write("ulaz2.txt", "[1, 2, 3, null, 4, 5]\n");
    const std::string full = kInOrderBlock + kExampleList + "\n" + kExampleLevels + "\n";
    const FaultRun clean = run_with_failure(TREE_DEMO_FAULT, 0, dir.path());
    ASSERT_EQ(clean.result.out, full);
    EXPECT_NE(clean.report.find("outstanding 0\n"), std::string::npos) << "a complete run leaks: " << clean.report;
    unsigned total = 0;
    ASSERT_EQ(std::sscanf(clean.report.c_str(), "allocations %u", &total), 1);
    ASSERT_GT(total, 0u);
    for (unsigned k = 1; k <= total; ++k) {
        const FaultRun run = run_with_failure(TREE_DEMO_FAULT, k, dir.path());
        EXPECT_EQ(run.result.status, 255) << k;
        EXPECT_EQ(full.compare(0, run.result.out.size(), run.result.out), 0) << k << ": " << run.result.out;
        EXPECT_LT(run.result.out.size(), full.size()) << k;
        EXPECT_NE(run.report.find("outstanding 0\n"), std::string::npos) << k << ": " << run.report;
    }
}

TEST(TreeDemoDeep, SortedNumberListRunsOnA128KiBStack)
{
    std::string list;
    std::string expected = kInOrderBlock;
    for (int v = 1; v <= 20000; ++v) {
        list += std::to_string(v) + "\n";
        expected += std::to_string(v) + " ";
    }
    expected += "\n7 \n";
    RunOptions options;
    options.stack_limit_bytes = 128 * 1024;
    const RunResult r = run_tree_demo(TREE_DEMO, list.c_str(), "[7]", options);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
}

} // namespace

namespace {

// A write that fails, on a full disk, a closed or a read-only standard
// output, fails the run with the program's failure status and prints nothing
// anywhere. Unbuffered, each write fails as it is made and the final flush,
// with nothing left to write, succeeds: only the error indicator of the
// stream tells.
struct FailedWrite {
    const char *name;
    const char *program;
    Stdout to;
    bool unbuffered;
    int status;
    friend void PrintTo(const FailedWrite &c, std::ostream *os) { *os << c.name; }
};

const std::vector<std::string> kUnbuffered = {"stdbuf", "-o0"};

// stdbuf works by preloading a library into the program: AddressSanitizer
// wants its own runtime first, and under qemu the preload would go to the
// emulator. Null when stdbuf can be used.
const char *why_not_unbuffered()
{
#if defined(__SANITIZE_ADDRESS__)
    return "stdbuf cannot run AddressSanitizer builds";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return "stdbuf cannot run AddressSanitizer builds";
#endif
#endif
    return runs_emulated() ? "stdbuf cannot run programs under an emulator" : nullptr;
}

class FailedWrites : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(FailedWrites, FailTheRunSilently)
{
    const FailedWrite &c = GetParam();
    RunOptions options;
    if (c.unbuffered) {
        if (const char *reason = why_not_unbuffered()) {
            GTEST_SKIP() << reason;
        }
        options.prefix = kUnbuffered;
    }
    options.stdout_to = c.to;
    const RunResult r = run_tree_demo(c.program, "5 3 8 1 4\n", "[1, 2, 3, null, 4, 5]\n", options);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FailedWrites,
    ::testing::Values(FailedWrite{"avl_demo_full", AVL_DEMO, Stdout::full_disk, false, 1},
                      FailedWrite{"tree_demo_full", TREE_DEMO, Stdout::full_disk, false, 255},
                      FailedWrite{"hm_demo_full", HM_DEMO, Stdout::full_disk, false, 1},
                      FailedWrite{"avl_demo_closed", AVL_DEMO, Stdout::closed, false, 1},
                      FailedWrite{"tree_demo_closed", TREE_DEMO, Stdout::closed, false, 255},
                      FailedWrite{"hm_demo_closed", HM_DEMO, Stdout::closed, false, 1},
                      FailedWrite{"avl_demo_read_only", AVL_DEMO, Stdout::read_only, false, 1},
                      FailedWrite{"tree_demo_read_only", TREE_DEMO, Stdout::read_only, false, 255},
                      FailedWrite{"hm_demo_read_only", HM_DEMO, Stdout::read_only, false, 1},
                      FailedWrite{"avl_demo_unbuffered_full", AVL_DEMO, Stdout::full_disk, true, 1},
                      FailedWrite{"tree_demo_unbuffered_full", TREE_DEMO, Stdout::full_disk, true, 255},
                      FailedWrite{"hm_demo_unbuffered_full", HM_DEMO, Stdout::full_disk, true, 1}),
    [](const auto &p) { return std::string(p.param.name); });

// When the reader of standard output has gone, the first write ends the
// program by SIGPIPE (128 + 13, as a shell shows it); when SIGPIPE is ignored,
// the write fails and the program exits with its failure status.
TEST(BrokenPipe, EndsByTheSignalOrWithTheFailureStatusWhenIgnored)
{
    const struct {
        const char *program;
        int failure;
    } programs[] = {{AVL_DEMO, 1}, {TREE_DEMO, 255}, {HM_DEMO, 1}};
    for (const auto &p : programs) {
        for (const bool ignored : {false, true}) {
            RunOptions options;
            options.stdout_to = Stdout::broken_pipe;
            options.sigpipe_ignored = ignored;
            const RunResult r = run_tree_demo(p.program, "5 3 8 1 4\n", "[1, 2, 3, null, 4, 5]\n", options);
            EXPECT_EQ(r.err, "") << p.program;
            EXPECT_EQ(r.status, ignored ? p.failure : 128 + SIGPIPE) << p.program << (ignored ? " ignoring SIGPIPE" : "");
        }
    }
}

// The same runs unbuffered into a pipe succeed: a failure above is the
// failed write, not stdbuf failing to start the program.
TEST(UnbufferedWrites, SucceedIntoAPipe)
{
    if (const char *reason = why_not_unbuffered()) {
        GTEST_SKIP() << reason;
    }
    RunOptions options;
    options.prefix = kUnbuffered;
    const RunResult avl = run_program(AVL_DEMO, options);
    EXPECT_EQ(avl.out, kAvlReport);
    EXPECT_EQ(avl.status, 0);
    const RunResult hm = run_program(HM_DEMO, options);
    EXPECT_EQ(hm.out, kHmReport);
    EXPECT_EQ(hm.status, 0);
    const RunResult tree = run_tree_demo(TREE_DEMO, "5 3 8 1 4\n", "[1, 2, 3, null, 4, 5]\n", options);
    EXPECT_EQ(tree.out, kInOrderBlock + kExampleList + "\n" + kExampleLevels + "\n");
    EXPECT_EQ(tree.status, 0);
}

// What the harness leaves at fd 1 of the child, as the child's shell sees it.
TEST(HarnessStdout, ClosedLeavesNothingAtFd1)
{
    if (runs_emulated()) {
        GTEST_SKIP() << "the host's shell cannot run under the target's emulator";
    }
    const struct {
        Stdout to;
        const char *seen;
    } cases[] = {{Stdout::closed, "closed\n"}, {Stdout::read_only, "/dev/null\n"}, {Stdout::full_disk, "/dev/full\n"}};
    for (const auto &c : cases) {
        RunOptions options;
        options.stdout_to = c.to;
        options.prefix = {"/bin/sh", "-c", "if [ -e /proc/$$/fd/1 ]; then echo \"$(readlink /proc/$$/fd/1)\" >&2; else echo closed >&2; fi"};
        const RunResult r = run_program("sh", options);
        EXPECT_EQ(r.err, c.seen);
        EXPECT_EQ(r.status, 0) << c.seen;
    }
}

} // namespace
