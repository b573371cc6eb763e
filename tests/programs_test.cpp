// The demo programs as processes: complete standard output and error, and
// exit status, in normal runs and with one allocation failing.
#include "process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const std::string kAvlReport = R"(Inorder posle ubacivanja:
10(h=0,f=0)  20(h=1,f=0)  25(h=0,f=0)  30(h=2,f=0)  40(h=1,f=-1)  50(h=0,f=0)  

Stablo (sideways) posle ubacivanja:
        50(h=0,f=0)
    40(h=1,f=-1)
30(h=2,f=0)
        25(h=0,f=0)
    20(h=1,f=0)
        10(h=0,f=0)

Provera (AVL+BST): OK

Nadji 25: POSTOJI

Brisem 40...
Obrisan? da

Inorder posle brisanja 40:
10(h=0,f=0)  20(h=1,f=0)  25(h=0,f=0)  30(h=2,f=1)  50(h=0,f=0)  

Stablo posle brisanja 40:
    50(h=0,f=0)
30(h=2,f=1)
        25(h=0,f=0)
    20(h=1,f=0)
        10(h=0,f=0)

Provera (AVL+BST): OK
)";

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

const std::string kHmReport = "13 -> 169\n13 postoji posle brisanja? ne\n";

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
