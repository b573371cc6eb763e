/*
 * Tests the hash map's result codes, growth, chain order and memory use, and ends with seeded runs
 * against a model. The map takes its parameters from std::rand, so tests reseed with the same
 * number to predict them. Allocation failures are armed with fault_fail_at, and the tests that arm
 * one disarm it with 0 at their end. The fixture destroys its map after a test, so a test must
 * leave that record zeroed, initialised or already destroyed.
 */
#include "korvel.h"
#include "fault.h"
#include "hm_model.h"
#include "leak_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

using Chains = std::vector<std::vector<const HmCvor *>>;

// Lists the nodes of each bucket from front to back, skipping the head cell that korpe[i] points
// to. It keeps addresses, so comparing two results also shows whether the nodes are the same
// objects; they are valid while the map holds them.
Chains chains(const HmMapa &m)
{
    Chains all(m.broj_korpi);
    for (uint32_t i = 0; i < m.broj_korpi; ++i) {
        for (const HmCvor *c = m.korpe[i]->sledeci; c != nullptr; c = c->sledeci) {
            all[i].push_back(c);
        }
    }
    return all;
}

struct Draws {
    uint32_t a;
    uint32_t b;
};

// The parameters that the next four rand() values give.
Draws next_draws()
{
    // Separate statements fix the order of the draws, which operands of one expression would not.
    // With r1 = 1 and r2 = 2, a becomes (65536 ^ 2) | 1 = 65539; the last bit keeps it odd.
    const auto r1 = static_cast<uint32_t>(std::rand());
    const auto r2 = static_cast<uint32_t>(std::rand());
    const auto r3 = static_cast<uint32_t>(std::rand());
    const auto r4 = static_cast<uint32_t>(std::rand());
    return {((r1 << 16) ^ r2) | 1u, (r3 << 16) ^ r4};
}

// Compares the table link as an address and says nothing about the chains behind it.
bool same_record(const HmMapa &x, const HmMapa &y) { return std::memcmp(&x, &y, sizeof(HmMapa)) == 0; }

class Hm : public LeakChecked {
protected:
    void release() override { hm_unisti(&map); }
    HmMapa map{};
};

TEST_F(Hm, RejectsOutOfRangeExponentAndNullRecordTouchingNothing)
{
    std::memset(&map, 0xab, sizeof map);
    const HmMapa before = map;
    EXPECT_EQ(hm_inicijalizuj(&map, 0), 1);
    EXPECT_EQ(hm_inicijalizuj(&map, 32), 1);
    EXPECT_EQ(hm_inicijalizuj(&map, UINT32_MAX), 1);
    EXPECT_EQ(hm_inicijalizuj(nullptr, 3), 1);
    EXPECT_TRUE(same_record(map, before));
    // The 0xab pattern is no valid map; without this reset, release would pass its garbage links
    // to hm_unisti.
    map = HmMapa{};
}

// A table of 2^w bucket links that fits in size_t is asked for whole; one
// that does not (exponents 30 and 31 with a 32-bit size_t) cannot be sized
// and is refused without asking. Either way the result is 1 and nothing
// stays allocated.
TEST_F(Hm, LargestExponentsAskForTheirTableWhereItCanBeSized)
{
    for (const uint32_t w : {30u, 31u, 32u}) {
        const uint64_t bytes = (uint64_t{1} << w) * sizeof(HmCvor *);
        // With 8-byte links, exponent 31 needs 2^34 bytes and is asked for. With 4-byte links,
        // exponent 30 needs 2^32, one more than a 32-bit SIZE_MAX. Exponent 32 is refused for its
        // range alone.
        const bool asks = w <= 31 && bytes <= SIZE_MAX;
        HmMapa m{};
        // Failing the first request keeps the test from really reserving gigabytes.
        fault_fail_at(1);
        EXPECT_EQ(hm_inicijalizuj(&m, w), 1) << w;
        EXPECT_EQ(fault_attempts(), asks ? 1u : 0u) << w;
        EXPECT_EQ(m.korpe, nullptr) << w;
        EXPECT_EQ(fault_outstanding(), live_before) << w;
    }
    fault_fail_at(0);
}

TEST_F(Hm, InitialisesEmptyTableWithParametersFromFourDraws)
{
    std::srand(77);
    const Draws expected = next_draws();
    // The fifth value after the seed. If initialisation takes exactly four, the next rand() after
    // it gives this one.
    const int following = std::rand();
    std::srand(77);
    std::memset(&map, 0xab, sizeof map); // whatever the record held is overwritten
    ASSERT_EQ(hm_inicijalizuj(&map, 3), 0);
    EXPECT_EQ(std::rand(), following) << "initialisation drew other than four values";
    EXPECT_EQ(map.broj_korpi, 8u);
    EXPECT_EQ(map.broj_elemenata, 0u);
    EXPECT_EQ(map.stepen, 3u);
    EXPECT_EQ(map.bitovi, 3u);
    EXPECT_EQ(map.a, expected.a);
    EXPECT_EQ(map.b, expected.b);
    EXPECT_EQ(check_hm_layout(map), "");
}

TEST_F(Hm, ReplacingAValueKeepsTheCount)
{
    ASSERT_EQ(hm_inicijalizuj(&map, 3), 0);
    ASSERT_EQ(hm_ubaci(&map, 5, 1), 0);
    ASSERT_EQ(hm_ubaci(&map, 5, 2), 0);
    EXPECT_EQ(map.broj_elemenata, 1u);
    int32_t value = 0;
    EXPECT_EQ(hm_nadji(&map, 5, &value), 0);
    EXPECT_EQ(value, 2);
}

TEST_F(Hm, NewEntryGoesToTheFrontOfItsChain)
{
    ASSERT_EQ(hm_inicijalizuj(&map, 1), 0);
    // With two buckets, three keys put at least two into one chain.
    for (const int32_t k : {1, 2, 3}) {
        ASSERT_EQ(hm_ubaci(&map, k, k), 0);
        // The bucket is worked out after the insertion from the map's current fields, since an
        // insertion may grow the table and change them.
        EXPECT_EQ(map.korpe[bucket(map.a, map.b, map.bitovi, k)]->sledeci->kljuc, k);
    }
}

TEST_F(Hm, KeysAreComparedAsBitPatterns)
{
    ASSERT_EQ(hm_inicijalizuj(&map, 4), 0);
    const int32_t keys[] = {0, -1, INT32_MIN, INT32_MAX, 1};
    for (const int32_t k : keys) {
        ASSERT_EQ(hm_ubaci(&map, k, k / 2), 0);
    }
    for (const int32_t k : keys) {
        // 7 is none of the expected values, so a lookup that reports success without writing the
        // value is noticed.
        int32_t value = 7;
        EXPECT_EQ(hm_nadji(&map, k, &value), 0) << k;
        EXPECT_EQ(value, k / 2);
    }
    EXPECT_EQ(map.broj_elemenata, 5u);
    EXPECT_EQ(check_hm_layout(map), "");
}

// The table doubles when entries / buckets is above 0.75 before an insertion. Key 7 finds 7 / 8 =
// 0.875 and grows it, while key 6 found exactly 0.75 and did not. The later steps are 13 / 16, 25
// / 32 and 49 / 64.
TEST_F(Hm, GrowsRightBeforeTheInsertionsOf7_13_25And49)
{
    ASSERT_EQ(hm_inicijalizuj(&map, 3), 0);
    std::map<int32_t, uint32_t> growths;
    for (int32_t k = 0; k < 50; ++k) {
        const uint32_t before = map.broj_korpi;
        ASSERT_EQ(hm_ubaci(&map, k, k * k), 0);
        if (map.broj_korpi != before) {
            growths[k] = map.broj_korpi;
        }
        ASSERT_EQ(check_hm_layout(map), "") << "after key " << k;
    }
    EXPECT_EQ(growths, (std::map<int32_t, uint32_t>{{7, 16}, {13, 32}, {25, 64}, {49, 128}}));
    EXPECT_EQ(map.broj_korpi, 128u);
    EXPECT_EQ(map.stepen, 7u);
    EXPECT_EQ(map.broj_elemenata, 50u);
    for (int32_t k = 0; k < 50; ++k) {
        int32_t value = -1;
        EXPECT_EQ(hm_nadji(&map, k, &value), 0);
        EXPECT_EQ(value, k * k);
    }
}

TEST_F(Hm, GrowthTestComesFirstEvenWhenReplacing)
{
    ASSERT_EQ(hm_inicijalizuj(&map, 2), 0);
    for (const int32_t k : {1, 2, 3, 4}) {
        ASSERT_EQ(hm_ubaci(&map, k, 0), 0);
    }
    ASSERT_EQ(map.broj_korpi, 4u) << "3 entries in 4 buckets is exactly 0.75: no growth";
    // 4 / 4 is above 0.75, so the table doubles although key 1 is present and the count stays at
    // 4.
    ASSERT_EQ(hm_ubaci(&map, 1, 9), 0);
    EXPECT_EQ(map.broj_korpi, 8u);
    EXPECT_EQ(map.broj_elemenata, 4u);
}

TEST_F(Hm, GrowthRelinksEveryNodeToTheFrontOfItsNewChain)
{
    std::srand(3);
    ASSERT_EQ(hm_inicijalizuj(&map, 3), 0);
    for (int32_t k = 0; k < 7; ++k) {
        ASSERT_EQ(hm_ubaci(&map, k * 1000003, k), 0);
    }
    ASSERT_EQ(map.broj_korpi, 8u);

    // Replay the generator to the draws that the growth will take.
    std::srand(3);
    (void)next_draws();
    // Draws five to eight after the seed; initialisation used the first four.
    const Draws fresh = next_draws();
    Chains expected(16);
    // Replays the expected relinking: old buckets in order, each chain from front to back, every
    // node put at the front of its new chain. Nodes of one old chain that meet again therefore end
    // up reversed.
    for (const auto &chain : chains(map)) {
        for (const HmCvor *c : chain) {
            auto &target = expected[bucket(fresh.a, fresh.b, 4, c->kljuc)];
            target.insert(target.begin(), c);
        }
    }
    // The prediction used up draws, so the generator is wound back to where the growth must start.
    std::srand(3);
    (void)next_draws();

    const int32_t trigger = 7 * 1000003;
    ASSERT_EQ(hm_ubaci(&map, trigger, 7), 0);
    ASSERT_EQ(map.broj_korpi, 16u);
    EXPECT_EQ(map.a, fresh.a);
    EXPECT_EQ(map.b, fresh.b);
    Chains actual = chains(map);
    auto &trigger_chain = actual[bucket(fresh.a, fresh.b, 4, trigger)];
    ASSERT_FALSE(trigger_chain.empty());
    EXPECT_EQ(trigger_chain.front()->kljuc, trigger);
    // The new entry is linked after the growth and sits in front. With it removed, the rest must
    // match the prediction address by address.
    trigger_chain.erase(trigger_chain.begin());
    EXPECT_EQ(actual, expected) << "nodes were copied or relinked in another order";
}

// A lookup answers 2 for a null map, an absent key and a null output alike. Removal tells them
// apart: 1 for a null map, 2 for an absent key. Removing the last entry does not shrink the table.
TEST_F(Hm, LookupAndRemovalCodes)
{
    int32_t value = 0;
    EXPECT_EQ(hm_nadji(nullptr, 1, &value), 2);
    EXPECT_EQ(hm_obrisi(nullptr, 1), 1);
    EXPECT_EQ(hm_ubaci(nullptr, 1, 1), 1);
    hm_unisti(nullptr);

    ASSERT_EQ(hm_inicijalizuj(&map, 3), 0);
    ASSERT_EQ(hm_ubaci(&map, 4, 40), 0);
    EXPECT_EQ(hm_nadji(&map, 5, &value), 2);
    EXPECT_EQ(hm_nadji(&map, 4, nullptr), 2);
    EXPECT_EQ(hm_obrisi(&map, 5), 2);
    EXPECT_EQ(hm_obrisi(&map, 4), 0);
    EXPECT_EQ(hm_obrisi(&map, 4), 2);
    EXPECT_EQ(map.broj_elemenata, 0u);
    EXPECT_EQ(map.broj_korpi, 8u);
}

TEST_F(Hm, DestroyedMapRefusesEverythingButInitialisation)
{
    ASSERT_EQ(hm_inicijalizuj(&map, 3), 0);
    for (int32_t k = 0; k < 20; ++k) {
        ASSERT_EQ(hm_ubaci(&map, k, k), 0);
    }
    // Destroying clears the table link and the two counts, but the exponent, bits and parameters
    // must keep the values saved here.
    const HmMapa before = map;
    hm_unisti(&map);
    EXPECT_EQ(map.korpe, nullptr);
    EXPECT_EQ(map.broj_korpi, 0u);
    EXPECT_EQ(map.broj_elemenata, 0u);
    EXPECT_EQ(map.stepen, before.stepen);
    EXPECT_EQ(map.bitovi, before.bitovi);
    EXPECT_EQ(map.a, before.a);
    EXPECT_EQ(map.b, before.b);

    int32_t value = 0;
    EXPECT_EQ(hm_ubaci(&map, 1, 1), 1);
    EXPECT_EQ(hm_nadji(&map, 1, &value), 2);
    EXPECT_EQ(hm_obrisi(&map, 1), 1);
    // A second destroy must be harmless, because release may destroy a record that a test has
    // already destroyed.
    hm_unisti(&map);

    ASSERT_EQ(hm_inicijalizuj(&map, 2), 0);
    EXPECT_EQ(hm_ubaci(&map, 1, 1), 0);
}

// Makes each allocation of a run fail in turn (the table, each head, each
// entry, each growth's table and heads) until a run needs no failure, and
// checks what every failed call leaves behind.
TEST_F(Hm, EveryAllocationFailureLeavesTheDocumentedState)
{
    constexpr int32_t kKeys = 30;
    for (uint64_t k = 1;; ++k) {
        fault_fail_at(k);
        const int64_t live = fault_outstanding();
        HmMapa m{};
        const int init = hm_inicijalizuj(&m, 3);
        // Failures 1 to 9 end here: the table and its 8 heads.
        if (init != 0) {
            EXPECT_EQ(init, 1) << k;
            EXPECT_EQ(m.korpe, nullptr) << k;
            EXPECT_EQ(fault_outstanding(), live) << "initialisation leaked, allocation " << k;
            continue;
        }
        bool failed = false;
        for (int32_t key = 0; key < kKeys; ++key) {
            const HmMapa before = m;
            const Chains chains_before = chains(m);
            // The map's own growth rule, evaluated beforehand, tells a failed growth from a failed
            // entry below.
            const bool growth_due = static_cast<double>(m.broj_elemenata) / m.broj_korpi > 0.75;
            std::srand(static_cast<unsigned>(key));
            // Remembers the first value after the seed and reseeds, so a growth that fails before
            // drawing leaves this value next in line.
            const int first_draw = std::rand();
            std::srand(static_cast<unsigned>(key));
            const int inserted = hm_ubaci(&m, key, -key);
            if (inserted == 0) {
                continue;
            }
            EXPECT_EQ(inserted, 1) << k;
            failed = true;
            int32_t value = 0;
            EXPECT_EQ(hm_nadji(&m, key, &value), 2) << k;
            // Growth was due but the bucket count stands, so the growth itself failed and the
            // record, generator and chains must be as before.
            if (growth_due && m.broj_korpi == before.broj_korpi) {
                EXPECT_TRUE(same_record(m, before)) << "failed growth changed the record, allocation " << k;
                EXPECT_EQ(std::rand(), first_draw) << "failed growth drew parameters, allocation " << k;
                EXPECT_EQ(chains(m), chains_before) << k;
            } else {
                // Here the entry's allocation failed. If a growth had just succeeded, the table
                // and parameters are new and the count alone must be unchanged.
                EXPECT_EQ(m.broj_elemenata, before.broj_elemenata) << k;
                if (!growth_due) {
                    EXPECT_TRUE(same_record(m, before)) << k;
                    EXPECT_EQ(chains(m), chains_before) << k;
                }
            }
            EXPECT_EQ(check_hm_layout(m), "") << k;
            for (int32_t earlier = 0; earlier < key; ++earlier) {
                EXPECT_EQ(hm_nadji(&m, earlier, &value), 0) << k;
                EXPECT_EQ(value, -earlier);
            }
            break;
        }
        hm_unisti(&m);
        EXPECT_EQ(fault_outstanding(), live) << "leak after failing allocation " << k;
        if (!failed) {
            // A complete run makes 9 + 30 + 17 + 33 + 65 = 154 allocations, so the loop should end
            // at k = 155. Ending by 30 would mean that failures were not being injected.
            EXPECT_GT(k, 30u);
            break;
        }
    }
    fault_fail_at(0);
}

TEST(HmModel, AgreesWithUnorderedMap)
{
    fault_fail_at(0);
    for (const uint32_t seed : {1u, 2u, 3u, 20261222u}) {
        // One seed fixes both the map's parameters and the operations, so a reported seed repeats
        // the run. SeededOps counts single draws, not whole map operations.
        std::srand(seed);
        SeededOps ops(seed, 3 * 40000);
        EXPECT_EQ(run_hm_model(ops), "") << "seed " << seed;
    }
}

} // namespace
