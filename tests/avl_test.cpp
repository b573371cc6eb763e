/*
 * Checks the AVL tree through its avl_ functions, often by comparing a text of the whole tree with
 * an expected one. In that text a node reads (key:height left right), a dot stands for an empty
 * subtree and a leaf has height 0. Fixture tests grow their tree in root, which release frees;
 * most validator tests build theirs by hand with node, so that broken trees can be tried too. The
 * last test runs the same model harness as the fuzz target, from fixed seeds.
 */
#include "avl.h"
#include "avl_model.h"
#include "capture.h"
#include "fault.h"
#include "leak_check.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string shape(const AvlCvor *n) { return avl_shape(n); }

// Every node's address and fields, to show that a failed call touched nothing.
void snapshot(const AvlCvor *n, std::vector<AvlCvor> &into, std::vector<const AvlCvor *> &where)
{
    if (n != nullptr) {
        // The copy and the address are pushed together, so index i means the same node in both
        // vectors.
        into.push_back(*n);
        where.push_back(n);
        snapshot(n->levo, into, where);
        snapshot(n->desno, into, where);
    }
}

// Compares the fields and not the raw bytes, because padding inside the struct has no defined
// value.
bool same_nodes(const AvlCvor &a, const AvlCvor &b)
{
    return a.kljuc == b.kljuc && a.levo == b.levo && a.desno == b.desno && a.visina == b.visina;
}

// Stores the height as given, without computing it or checking the key order, which lets a test
// build an invalid tree. The node comes from malloc because the tests hand it to avl_oslobodi.
AvlCvor *node(int32_t kljuc, int32_t visina, AvlCvor *levo = nullptr, AvlCvor *desno = nullptr)
{
    auto *n = static_cast<AvlCvor *>(std::malloc(sizeof(AvlCvor)));
    *n = AvlCvor{kljuc, levo, desno, visina};
    return n;
}

class Avl : public LeakChecked {
protected:
    void release() override { avl_oslobodi(root); }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    void insert(std::initializer_list<int32_t> keys)
    {
        for (const int32_t k : keys) {
            ASSERT_TRUE(avl_ubaci(&root, k));
        }
    }
    AvlCvor *root = nullptr;
};

struct ShapeCase {
    const char *name;
    std::vector<int32_t> keys;
    const char *shape;
    // GoogleTest finds this by argument lookup and shows the case's name in place of its raw
    // bytes.
    friend void PrintTo(const ShapeCase &c, std::ostream *os) { *os << c.name; }
};

class AvlInsertShape : public Avl, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(AvlInsertShape, RotatesToExpectedShapeWithHeights)
{
    for (const int32_t k : GetParam().keys) {
        ASSERT_TRUE(avl_ubaci(&root, k));
    }
    EXPECT_EQ(shape(root), GetParam().shape);
    EXPECT_TRUE(avl_proveri(root));
}

// In right_left_below_root, 25 lands under 30 in 20 -> 40 -> 30. The right side of 20 then has
// height 2 against 0 on the left, and 40 leans left, so a double rotation lifts 30 to the root and
// 25 passes to 20. The case names become test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AvlInsertShape,
    ::testing::Values(ShapeCase{"single", {7}, "(7:0 ..)"},
                      ShapeCase{"left_rotation", {10, 20, 30}, "(20:1 (10:0 ..)(30:0 ..))"},
                      ShapeCase{"right_rotation", {30, 20, 10}, "(20:1 (10:0 ..)(30:0 ..))"},
                      ShapeCase{"left_right", {30, 10, 20}, "(20:1 (10:0 ..)(30:0 ..))"},
                      ShapeCase{"right_left", {10, 30, 20}, "(20:1 (10:0 ..)(30:0 ..))"},
                      ShapeCase{"right_left_below_root",
                                {10, 20, 30, 40, 50, 25},
                                "(30:2 (20:1 (10:0 ..)(25:0 ..))(40:1 .(50:0 ..)))"},
                      ShapeCase{"ascending_seven",
                                {1, 2, 3, 4, 5, 6, 7},
                                "(4:2 (2:1 (1:0 ..)(3:0 ..))(6:1 (5:0 ..)(7:0 ..)))"},
                      ShapeCase{"equal_key_goes_left", {5, 5}, "(5:1 (5:0 ..).)"}),
    [](const auto &p) { return std::string(p.param.name); });

struct EraseCase {
    const char *name;
    std::vector<int32_t> keys;
    int32_t erased;
    bool found;
    const char *shape;
    friend void PrintTo(const EraseCase &c, std::ostream *os) { *os << c.name; }
};

class AvlErase : public Avl, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(AvlErase, RemovesAndRebalances)
{
    for (const int32_t k : GetParam().keys) {
        ASSERT_TRUE(avl_ubaci(&root, k));
    }
    EXPECT_EQ(avl_obrisi(&root, GetParam().erased), GetParam().found);
    EXPECT_EQ(shape(root), GetParam().shape);
    EXPECT_TRUE(avl_proveri(root));
}

// In successor_removal_rebalances, 30 replaces 20 and leaves the right subtree. There 40 keeps
// only 50 with its left child 45, so a double rotation makes 45 the parent of 40 and 50. In
// first_of_equal_keys the insertions already end in a double rotation with a 5 on top and another
// to its right; erasing takes the top one and the other replaces it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AvlErase,
    ::testing::Values(
        EraseCase{"from_empty", {}, 1, false, "."},
        EraseCase{"only_node", {1}, 1, true, "."},
        EraseCase{"absent_key", {10, 20, 30}, 25, false, "(20:1 (10:0 ..)(30:0 ..))"},
        EraseCase{"leaf", {10, 20, 30}, 30, true, "(20:1 (10:0 ..).)"},
        EraseCase{"only_right_child_no_rotation",
                  {10, 20, 30, 40, 50, 25},
                  40,
                  true,
                  "(30:2 (20:1 (10:0 ..)(25:0 ..))(50:0 ..))"},
        EraseCase{"only_left_child", {20, 10, 30, 5}, 10, true, "(20:1 (5:0 ..)(30:0 ..))"},
        EraseCase{"two_children_takes_successor",
                  {20, 10, 30, 25, 40},
                  20,
                  true,
                  "(25:2 (10:0 ..)(30:1 .(40:0 ..)))"},
        EraseCase{"single_rotation", {20, 10, 30, 40}, 10, true, "(30:1 (20:0 ..)(40:0 ..))"},
        EraseCase{"double_rotation", {20, 10, 30, 25}, 10, true, "(25:1 (20:0 ..)(30:0 ..))"},
        EraseCase{"successor_removal_rebalances",
                  {20, 10, 40, 5, 30, 50, 3, 45},
                  20,
                  true,
                  "(30:2 (5:1 (3:0 ..)(10:0 ..))(45:1 (40:0 ..)(50:0 ..)))"},
        EraseCase{"first_of_equal_keys", {5, 3, 5}, 5, true, "(5:1 (3:0 ..).)"}),
    [](const auto &p) { return std::string(p.param.name); });

// The successor's key is written into the erased key's node, so the root keeps its address while
// its key goes from 20 to 25. No rotation follows that could change the root: both children end
// with height 0.
TEST_F(Avl, TwoChildrenDeletionKeepsTheNodeRecord)
{
    insert({20, 10, 30, 25});
    AvlCvor *const record = root;
    ASSERT_TRUE(avl_obrisi(&root, 20));
    EXPECT_EQ(root, record);
    EXPECT_EQ(root->kljuc, 25);
}

// Lookup stops at the topmost equal key, so the second 10 has to be found as its left child.
TEST_F(Avl, DuplicateLandsLeftOfFirstEqualKeyOnThePath)
{
    insert({20, 10, 30, 10});
    const AvlCvor *first = avl_nadji(root, 10);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->levo, nullptr);
    EXPECT_EQ(first->levo->kljuc, 10);
    EXPECT_TRUE(avl_proveri(root));
}

// The three keys first form a chain to the left. The right rotation lifts the middle 5 and puts
// the old root on its right, where the validator accepts only larger keys.
TEST_F(Avl, RotationMovingAnEqualKeyRightIsInvalid)
{
    insert({5, 5, 5});
    EXPECT_EQ(shape(root), "(5:1 (5:0 ..)(5:0 ..))");
    EXPECT_FALSE(avl_proveri(root));
}

TEST_F(Avl, LookupFindsKeysAndMissesOthers)
{
    EXPECT_EQ(avl_nadji(root, 1), nullptr);
    insert({10, 20, 30, 40, 50, 25});
    for (const int32_t k : {10, 20, 25, 30, 40, 50}) {
        const AvlCvor *n = avl_nadji(root, k);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->kljuc, k);
    }
    // The absent keys leave the tree at different places: 15 to the right of 10, 26 to the right
    // of 25, 60 to the right of 50.
    for (const int32_t k : {0, 15, 26, 60, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(avl_nadji(root, k), nullptr);
    }
}

// The failure is repeated on trees of one to five nodes, so that the search for 25 ends at
// different depths.
TEST_F(Avl, FailedAllocationLeavesTreeAndRootUntouched)
{
    // 25 would need the double rotation at 20 and change the heights above.
    for (const int32_t k : {10, 20, 30, 40, 50}) {
        ASSERT_TRUE(avl_ubaci(&root, k));
        std::vector<AvlCvor> before;
        std::vector<const AvlCvor *> where;
        snapshot(root, before, where);
        AvlCvor *const old_root = root;

        fault_fail_at(1);
        EXPECT_FALSE(avl_ubaci(&root, 25));
        EXPECT_EQ(root, old_root);
        for (size_t i = 0; i < where.size(); ++i) {
            EXPECT_TRUE(same_nodes(*where[i], before[i])) << "node " << before[i].kljuc << " changed";
        }
        // Failure injection has to be off again before the next pass, whose first insertion must
        // succeed.
        fault_fail_at(0);
    }
}

TEST_F(Avl, FailedAllocationIntoEmptyTreeKeepsRootNull)
{
    fault_fail_at(1);
    EXPECT_FALSE(avl_ubaci(&root, 1));
    EXPECT_EQ(root, nullptr);
}

TEST_F(Avl, EmptyTreePrintsLoneNewlineAndNoDrawing)
{
    EXPECT_EQ(capture_stdout([] { avl_ispisi_inorder(nullptr); }), "\n");
    EXPECT_EQ(capture_stdout([] { avl_ispisi_stablo(nullptr); }), "");
    EXPECT_TRUE(avl_proveri(nullptr));
}

// f is the left height minus the right, an empty side counting as -1: for -5 that is 0 - (-1) = 1.
// The drawing indents each level by four spaces.
TEST_F(Avl, PrintersShowKeyHeightAndBalance)
{
    insert({-5, -10});
    EXPECT_EQ(capture_stdout([&] { avl_ispisi_inorder(root); }), "-10(h=0,f=0)  -5(h=1,f=1)  \n");
    EXPECT_EQ(capture_stdout([&] { avl_ispisi_stablo(root); }), "-5(h=1,f=1)\n    -10(h=0,f=0)\n");
}

// The rotation leaves INT32_MAX as a right child, so a validator that used it as an exclusive
// upper limit would reject this tree.
TEST_F(Avl, LargestKeyValidates)
{
    insert({INT32_MAX, INT32_MAX - 1, INT32_MIN});
    EXPECT_TRUE(avl_proveri(root));
}

TEST(AvlValidator, RejectsWrongStoredHeight)
{
    // Two leaves of height 0 give the root height 1, so the stored 2 is wrong. Each wrong height
    // below is put right before the next is tried.
    AvlCvor *root = node(2, 2, node(1, 0), node(3, 0));
    EXPECT_FALSE(avl_proveri(root));
    root->visina = 1;
    EXPECT_TRUE(avl_proveri(root));
    root->levo->visina = 1;
    EXPECT_FALSE(avl_proveri(root)) << "a child's height too high";
    root->levo->visina = 0;
    root->visina = 0;
    EXPECT_FALSE(avl_proveri(root)) << "a height too low";
    avl_oslobodi(root);
}

// The extreme keys matter because a limit computed as k - 1 or k + 1 would overflow there.
TEST(AvlValidator, RejectsEqualKeyInRightSubtree)
{
    for (const int32_t k : {0, INT32_MIN, INT32_MAX}) {
        AvlCvor *root = node(k, 1, nullptr, node(k, 0));
        EXPECT_FALSE(avl_proveri(root)) << k;
        avl_oslobodi(root);
        root = node(k, 1, node(k, 0), nullptr);
        EXPECT_TRUE(avl_proveri(root)) << k;
        avl_oslobodi(root);
    }
}

// All heights and balances are right here, which leaves the key order as the only ground for
// rejection.
TEST(AvlValidator, RejectsOrderBrokenBelowTheChildren)
{
    // 25 sits left of 20 while larger than 20: only the inherited bound catches it.
    AvlCvor *root = node(20, 2, node(10, 1, nullptr, node(25, 0)), node(30, 0));
    EXPECT_FALSE(avl_proveri(root));
    avl_oslobodi(root);
}

// Each chain of three has correct heights, but its root has 1 on one side and -1 on the other, a
// difference of 2.
TEST(AvlValidator, RejectsImbalanceWithCorrectHeights)
{
    AvlCvor *left_heavy = node(3, 2, node(2, 1, node(1, 0)), nullptr);
    EXPECT_FALSE(avl_proveri(left_heavy));
    avl_oslobodi(left_heavy);
    AvlCvor *right_heavy = node(1, 2, nullptr, node(2, 1, nullptr, node(3, 0)));
    EXPECT_FALSE(avl_proveri(right_heavy));
    avl_oslobodi(right_heavy);
}

TEST(AvlModel, AgreesWithMultisetAndReference)
{
    for (const uint32_t seed : {1u, 2u, 3u, 20261222u}) {
        SeededOps ops(seed, 3 * 6000);
        EXPECT_EQ(run_avl_model(ops), "") << "seed " << seed;
    }
    // This run limits the harness to distinct keys, since rotations can move equal keys to the
    // right, as the test with three 5s shows.
    SeededOps distinct(4, 3 * 6000);
    EXPECT_EQ(run_avl_model(distinct, AvlKeys::distinct), "") << "distinct keys";
}

} // namespace
