/*
 * Checks a FIFO queue of tree-node pointers through its functions: result codes, the order of
 * references, both end links and the element count. The fixture notes the number of live blocks,
 * initialises a queue for each test, and clears it again before that number is compared. The model
 * test at the end runs seeded operations without the fixture.
 */
#include "red.h"
#include "fault.h"
#include "leak_check.h"
#include "tree_model.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Makes distinct pointer values to compare, not nodes to dereference: ref(3) is address 48.
CvorStabla *ref(int i) { return reinterpret_cast<CvorStabla *>(static_cast<uintptr_t>(i) * 16); }

class Queue : public LeakChecked {
protected:
    void SetUp() override
    {
        // The block count must be noted before the queue can allocate anything.
        LeakChecked::SetUp();
        inicijalizuj_red(&red);
    }
    void release() override { obrisi_red(&red); }
    Red red{};
};

TEST_F(Queue, FreshQueueIsEmptyAndDequeueLeavesReceiverAlone)
{
    // Non-zero filler shows that initialisation sets the fields itself; the queue holds no cells
    // yet, so nothing is lost.
    std::memset(&red, 0xab, sizeof red);
    EXPECT_EQ(inicijalizuj_red(&red), 0);
    EXPECT_EQ(red.pocetak, nullptr);
    EXPECT_EQ(red.kraj, nullptr);
    EXPECT_EQ(broj_elemenata_reda(&red), 0u);
    EXPECT_EQ(red_je_prazan(&red), 1);
    // A non-null marker reveals a failed dequeue that writes to its output.
    CvorStabla *out = ref(9);
    EXPECT_EQ(dequeue(&red, &out), 2);
    EXPECT_EQ(out, ref(9));
}

TEST_F(Queue, ReferencesLeaveInTheOrderTheyEntered)
{
    for (const int i : {1, 2, 3}) {
        ASSERT_EQ(enqueue(&red, ref(i)), 0);
        EXPECT_EQ(broj_elemenata_reda(&red), static_cast<uint64_t>(i));
        EXPECT_EQ(red_je_prazan(&red), 0);
    }
    for (const int i : {1, 2, 3}) {
        CvorStabla *out = nullptr;
        ASSERT_EQ(dequeue(&red, &out), 0);
        EXPECT_EQ(out, ref(i));
        EXPECT_EQ(broj_elemenata_reda(&red), static_cast<uint64_t>(3 - i));
    }
    CvorStabla *out = nullptr;
    EXPECT_EQ(dequeue(&red, &out), 2);
}

TEST_F(Queue, DrainedQueueHasNullLinksAndTheNextCellIsHeadAndTail)
{
    ASSERT_EQ(enqueue(&red, ref(1)), 0);
    CvorStabla *out = nullptr;
    ASSERT_EQ(dequeue(&red, &out), 0);
    EXPECT_EQ(red.pocetak, nullptr);
    EXPECT_EQ(red.kraj, nullptr);
    EXPECT_EQ(broj_elemenata_reda(&red), 0u);
    ASSERT_EQ(enqueue(&red, nullptr), 0);
    EXPECT_NE(red.pocetak, nullptr);
    EXPECT_EQ(red.pocetak, red.kraj);
    EXPECT_EQ(red.kraj->sledeci, nullptr);
    out = ref(5);
    ASSERT_EQ(dequeue(&red, &out), 0);
    EXPECT_EQ(out, nullptr) << "a null reference is queued like any other";
}

TEST_F(Queue, FailedEnqueueLeavesTheQueueAsItWas)
{
    ASSERT_EQ(enqueue(&red, ref(1)), 0);
    ASSERT_EQ(enqueue(&red, ref(2)), 0);
    const Red before = red;
    // Numbering restarts here, so the very next allocation, made by the enqueue below, fails.
    fault_fail_at(1);
    EXPECT_EQ(enqueue(&red, ref(3)), 1);
    EXPECT_EQ(red.pocetak, before.pocetak);
    EXPECT_EQ(red.kraj, before.kraj);
    EXPECT_EQ(red.kraj->sledeci, nullptr);
    EXPECT_EQ(broj_elemenata_reda(&red), 2u);
    fault_fail_at(0);
}

TEST_F(Queue, ClearingReleasesEveryCellAndLeavesItEmpty)
{
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(enqueue(&red, ref(i)), 0);
    }
    obrisi_red(&red);
    // Compared here because TearDown clears the queue again before its own comparison.
    EXPECT_EQ(fault_outstanding(), live_before);
    EXPECT_EQ(red.pocetak, nullptr);
    EXPECT_EQ(red.kraj, nullptr);
    EXPECT_EQ(broj_elemenata_reda(&red), 0u);
    EXPECT_EQ(red_je_prazan(&red), 1);
    // Clearing an already empty queue must be harmless.
    obrisi_red(&red);
}

TEST(QueueModel, AgreesWithDeque)
{
    // No fixture resets the fail point for this test.
    fault_fail_at(0);
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SeededOps ops(seed, 40000);
        EXPECT_EQ(run_queue_model(ops), "") << "seed " << seed;
    }
}

} // namespace
