#include "velmor.h"
#include "capture.h"
#include "fault.h"
#include "input_table.h"
#include "leak_check.h"
#include "process.h"
#include "tree_model.h"
#include "tree_shape.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using namespace std::string_view_literals;


size_t open_descriptors()
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
}

class Tree : public LeakChecked {
protected:
    void SetUp() override
    {
        LeakChecked::SetUp();
        fds_before = open_descriptors();
    }
    void TearDown() override
    {
        LeakChecked::TearDown();
        EXPECT_EQ(open_descriptors(), fds_before) << "a file was left open";
    }
    void release() override { obrisi_stablo(root); }
    int load_list(std::string_view contents, CvorStabla *&into)
    {
        return ucitaj_stablo_iz_datoteke(dir.write("ulaz.txt", std::string(contents)).c_str(), &into);
    }
    int load_list(std::string_view contents) { return load_list(contents, root); }
    int load_levels(std::string_view contents, CvorStabla *&into)
    {
        return ucitaj_nesortirano_stablo(dir.write("ulaz2.txt", std::string(contents)).c_str(), &into);
    }
    int load_levels(std::string_view contents) { return load_levels(contents, root); }
    std::string breadth_first(int &code) const
    {
        return capture_stdout([&] { code = ispisi_stablo_po_sirini(root); });
    }
    std::string in_order() const
    {
        return capture_stdout([&] { ispisi_stablo(root); });
    }
    TempDir dir;
    CvorStabla *root = nullptr;
    size_t fds_before = 0;
};

TEST_F(Tree, InsertionFollowsTheOrderRule)
{
    for (const int32_t v : {3, 5, 4, 2, 1}) {
        ASSERT_EQ(dodaj_u_stablo(&root, v), 0);
    }
    EXPECT_EQ(tree_shape(root), "(3 (2 (1 . .) .) (5 (4 . .) .))");
    EXPECT_EQ(in_order(), "1\n2\n3\n4\n5\n");
    EXPECT_EQ(tree_shape(root), "(3 (2 (1 . .) .) (5 (4 . .) .))") << "printing must restore every link";
}

TEST_F(Tree, EqualValueGoesLeftAndIsListedTwice)
{
    for (const int32_t v : {3, 5, 3}) {
        ASSERT_EQ(dodaj_u_stablo(&root, v), 0);
    }
    EXPECT_EQ(tree_shape(root), "(3 (3 . .) (5 . .))");
    EXPECT_EQ(in_order(), "3\n3\n5\n");
}

TEST_F(Tree, LookupFindsTheFirstNodeOnThePath)
{
    EXPECT_EQ(pronadji_cvor(root, 1), nullptr);
    for (const int32_t v : {3, 5, 3, 4}) {
        ASSERT_EQ(dodaj_u_stablo(&root, v), 0);
    }
    EXPECT_EQ(pronadji_cvor(root, 3), root);
    EXPECT_EQ(pronadji_cvor(root, 4), root->desno->levo);
    EXPECT_EQ(pronadji_cvor(root, 6), nullptr);
    EXPECT_EQ(pronadji_cvor(root, -3), nullptr);
}

TEST_F(Tree, FailedNodeAllocationLeavesTheTreeUnchanged)
{
    ASSERT_EQ(dodaj_u_stablo(&root, 1), 0);
    fault_fail_at(1);
    EXPECT_EQ(dodaj_u_stablo(&root, 2), 1);
    EXPECT_EQ(tree_shape(root), "(1 . .)");
    fault_fail_at(1);
    EXPECT_EQ(novi_cvor_stabla(2), nullptr);
    CvorStabla *empty = nullptr;
    fault_fail_at(1);
    EXPECT_EQ(dodaj_u_stablo(&empty, 2), 1);
    EXPECT_EQ(empty, nullptr);
}

std::vector<InputCase> table_cases(InputKind kind) { return read_input_table(INPUT_TABLE, kind); }

std::string case_name(const ::testing::TestParamInfo<InputCase> &p) { return p.param.name; }

// Each case of the input table: the result, and the tree that inserting the
// values read from the root builds.
class NumberList : public Tree, public ::testing::WithParamInterface<InputCase> {};

TEST_P(NumberList, LoadsTheTablesValues)
{
    EXPECT_EQ(load_list(GetParam().input), GetParam().code);
    CvorStabla *expected = nullptr;
    for (const int32_t v : values_of(GetParam().expected)) {
        ASSERT_EQ(dodaj_u_stablo(&expected, v), 0);
    }
    EXPECT_EQ(tree_shape(root), tree_shape(expected));
    obrisi_stablo(expected);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberList, ::testing::ValuesIn(table_cases(InputKind::list)), case_name);

TEST_F(Tree, NumberListReadsLongFilesOfEveryNumberLength)
{
    // Numbers of every length, far past any buffer of the stream, among long
    // runs of white space and of leading zeros.
    std::string contents;
    std::vector<int64_t> values;
    for (int i = 0; i < 12000; ++i) {
        const int64_t v = (i % 2 == 0 ? 1 : -1) * ((int64_t{1} << (i % 32)) - 1 + i);
        if (v < INT32_MIN || v > INT32_MAX) {
            continue;
        }
        values.push_back(v);
        contents += (i % 3 == 0 && v >= 0 ? "+" : "") + std::to_string(v) + (i % 7 == 0 ? std::string(3000, ' ') : "\n");
    }
    contents += std::string(40000, '0') + "42 -" + std::string(17000, '0') + "2147483648 x 5";
    values.push_back(42);
    values.push_back(INT32_MIN);
    ASSERT_EQ(load_list(contents), 0);
    std::sort(values.begin(), values.end());
    std::string expected;
    for (const int64_t v : values) {
        expected += std::to_string(v) + "\n";
    }
    EXPECT_EQ(in_order(), expected);
}

TEST_F(Tree, NumberListExtendsTheTreeAlreadyThere)
{
    ASSERT_EQ(dodaj_u_stablo(&root, 6), 0);
    EXPECT_EQ(load_list("2 9"), 0);
    EXPECT_EQ(tree_shape(root), "(6 (2 . .) (9 . .))");
}

TEST_F(Tree, NumberListMissingOrUnreadableFileReturns2)
{
    ASSERT_EQ(dodaj_u_stablo(&root, 6), 0);
    CvorStabla *const before = root;
    EXPECT_EQ(ucitaj_stablo_iz_datoteke((dir.path() / "absent.txt").c_str(), &root), 2);
    EXPECT_EQ(ucitaj_stablo_iz_datoteke(dir.path().c_str(), &root), 2) << "a folder cannot be read";
    EXPECT_EQ(root, before);
    EXPECT_EQ(tree_shape(root), "(6 . .)");
}

// Number lists in the orders that make a plain search tree deep, and others.
std::string as_list(const std::vector<int32_t> &values)
{
    std::string text;
    for (const int32_t v : values) {
        text += std::to_string(v) + (v % 7 == 0 ? "\n" : " ");
    }
    return text;
}

struct ListOrder {
    const char *name;
    std::vector<int32_t> values;
};

std::vector<ListOrder> list_orders(int32_t n)
{
    std::mt19937 rng(42);
    std::vector<ListOrder> orders;
    auto add = [&](const char *name, auto value_at) {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < n; ++i) {
            values.push_back(value_at(i));
        }
        orders.push_back({name, values});
    };
    add("random", [&](int32_t) { return static_cast<int32_t>(rng()); });
    add("ascending", [](int32_t i) { return i; });
    add("descending", [](int32_t i) { return -i; });
    add("all_equal", [](int32_t) { return 5; });
    add("many_equal", [&](int32_t) { return static_cast<int32_t>(rng() % 4); });
    add("sorted_twice", [n](int32_t i) { return i % (n / 2); });
    add("sorted_runs", [](int32_t i) { return i % 100 + (i / 100) % 3; });
    add("zigzag", [](int32_t i) { return i % 2 == 0 ? i : -i; });
    add("range_limits", [](int32_t i) { return i % 2 == 0 ? INT32_MAX - i : INT32_MIN + i; });
    add("descending_then_ascending", [n](int32_t i) { return i < n / 2 ? -i : i; });
    // 1..m, then m+1, 0, m+2, 0, ...
    add("interleaved", [n](int32_t i) { return i < n / 2 ? i + 1 : i % 2 == 0 ? n / 2 + i / 2 : 0; });
    std::vector<int32_t> nearly(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        nearly[static_cast<size_t>(i)] = i;
    }
    for (size_t i = 0; i + 1 < nearly.size(); i += 1 + rng() % 150) {
        std::swap(nearly[i], nearly[i + 1]);
    }
    orders.push_back({"nearly_sorted", nearly});
    // Ascending, with one value in a hundred moved 50 places back.
    std::vector<int32_t> moved;
    for (int32_t i = 0; i < n; ++i) {
        moved.push_back(i);
        if (i >= 50 && rng() % 100 == 0) {
            std::rotate(moved.end() - 51, moved.end() - 1, moved.end());
        }
    }
    orders.push_back({"moved_back", moved});
    return orders;
}

CvorStabla *insert_each(CvorStabla *root, const std::vector<int32_t> &values)
{
    for (const int32_t v : values) {
        EXPECT_EQ(dodaj_u_stablo(&root, v), 0);
    }
    return root;
}

// The nodes that a call allocates, in order; the count of its other
// allocations, failed ones included, goes to *others.
template <typename Call>
std::vector<const void *> nodes_allocated_by(size_t most, Call call, uint64_t *others = nullptr)
{
    std::vector<void *> log(most);
    fault_record(sizeof(CvorStabla), log.data(), log.size());
    call();
    log.resize(fault_recorded());
    if (others != nullptr) {
        *others = fault_others_recorded();
    }
    fault_record(0, nullptr, 0);
    return {log.begin(), log.end()};
}

// The allocations of the number-list loader's record in a load of n
// numbers whose order breaks at the breaks_at-th (1-based; 0: it never
// breaks, and no record is needed). The record then needs room for the
// numbers read so far; it starts with the least of 64, 128, 256, ... entries
// that holds them and doubles each time it is full, and each growth
// reallocates its three arrays once.
uint64_t record_allocations(size_t breaks_at, size_t n)
{
    if (breaks_at == 0) {
        return 0;
    }
    size_t capacity = 64;
    while (capacity < breaks_at) {
        capacity *= 2;
    }
    uint64_t growths = 1;
    for (; capacity < n; capacity *= 2) {
        ++growths;
    }
    return 3 * growths;
}

// Same shape and values, and in every place the node allocated at the same
// position of its log (a node that neither log holds matches only such a
// node): the loaded tree is the inserted one node for node.
::testing::AssertionResult same_nodes(const CvorStabla *a, const std::vector<const void *> &a_log,
                                      const CvorStabla *b, const std::vector<const void *> &b_log)
{
    auto positions = [](const std::vector<const void *> &log) {
        std::unordered_map<const void *, size_t> at;
        for (size_t i = 0; i < log.size(); ++i) {
            at.emplace(log[i], i);
        }
        return at;
    };
    const auto a_at = positions(a_log);
    const auto b_at = positions(b_log);
    auto position = [](const auto &at, const void *node) {
        const auto found = at.find(node);
        return found == at.end() ? SIZE_MAX : found->second;
    };
    std::string difference = "the shapes differ";
    const bool same = same_tree(a, b, [&](const CvorStabla *x, const CvorStabla *y) {
        if (x->vrednost != y->vrednost) {
            difference = "value " + std::to_string(x->vrednost) + " where " + std::to_string(y->vrednost) + " belongs";
            return false;
        }
        if (position(a_at, x) != position(b_at, y)) {
            difference = "value " + std::to_string(x->vrednost) + " is held by the node allocated " +
                         std::to_string(position(a_at, x)) + "th, not " + std::to_string(position(b_at, y)) + "th";
            return false;
        }
        return true;
    });
    if (!same) {
        return ::testing::AssertionFailure() << difference;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Tree, NumberListBuildsTheTreeThatInsertionFromTheRootBuilds)
{
    for (const ListOrder &order : list_orders(3000)) {
        const std::string list = as_list(order.values);
        const size_t n = order.values.size();
        const auto loaded = nodes_allocated_by(n + 1, [&] { ASSERT_EQ(load_list(list), 0) << order.name; });
        CvorStabla *expected = nullptr;
        const auto inserted = nodes_allocated_by(n + 1, [&] { expected = insert_each(nullptr, order.values); });
        ASSERT_EQ(loaded.size(), n) << order.name;
        EXPECT_TRUE(same_nodes(root, loaded, expected, inserted)) << order.name;
        obrisi_stablo(expected);
        obrisi_stablo(root);
        root = nullptr;
    }
}

// Trees for a list to extend: search trees made by insertion, two of them
// chains deeper than the loader keeps of a path, and level-order trees whose
// values are not in search order, so that no node's value bounds what lies
// below it.
struct Base {
    const char *name;
    std::vector<int32_t> inserted;
    const char *level_line;
};

std::vector<Base> bases()
{
    std::vector<int32_t> up;
    std::vector<int32_t> down;
    for (int32_t v = 0; v < 3000; v += 10) {
        up.push_back(v);
        down.push_back(3000 - v);
    }
    return {{"search_tree", {500, 100, 900, 300, 700, 200, 800}, nullptr},
            {"deep_right_chain", up, nullptr},
            {"deep_left_chain", down, nullptr},
            {"out_of_order", {}, "[50, 90, 10, 5, 95, null, 1, null, 60]"},
            {"out_of_order_chain", {}, "[0, null, -10, null, 10, 20]"},
            {"equal_values", {}, "[7, 7, 7, null, 7, 7]"}};
}

TEST_F(Tree, NumberListExtendsAnyTreeAsInsertionFromTheRootWould)
{
    for (const Base &base : bases()) {
        auto make = [&](CvorStabla *&into) {
            if (base.level_line != nullptr) {
                ASSERT_EQ(load_levels(base.level_line, into), 0);
            }
            into = insert_each(into, base.inserted);
        };
        for (const ListOrder &order : list_orders(2000)) {
            const std::string list = as_list(order.values);
            const size_t n = order.values.size();
            make(root);
            const auto loaded = nodes_allocated_by(n + 1, [&] { ASSERT_EQ(load_list(list), 0); });
            CvorStabla *expected = nullptr;
            make(expected);
            const auto inserted = nodes_allocated_by(n + 1, [&] { expected = insert_each(expected, order.values); });
            EXPECT_TRUE(same_nodes(root, loaded, expected, inserted)) << order.name << " into " << base.name;
            obrisi_stablo(expected);
            obrisi_stablo(root);
            root = nullptr;
        }
    }
}

TEST_F(Tree, NumberListFollowsTheTreeNotItsOrder)
{
    // 70 passes 50 to the right and reaches 10's right link, though 90 is
    // the next value up in order.
    ASSERT_EQ(load_levels("[50, 90, 10]"), 0);
    ASSERT_EQ(load_list("70 60 5 95"), 0);
    EXPECT_EQ(tree_shape(root), "(50 (90 (5 . .) .) (10 . (70 (60 . .) (95 . .))))");
}

TEST_F(Tree, NumberListKeepsTheValuesBeforeAnyFailedAllocation)
{
    // Every allocation failing in turn, node or the loader's own memory: the
    // result is 1, nothing is asked for after the failure, and the tree
    // holds the values read before, as inserting them would have linked
    // them. Lists in order, out of order from the start, long enough to grow
    // the loader's memory, and in order for long before the order breaks.
    // A load that completes makes its record's allocations and no more.
    std::mt19937 rng(3);
    std::vector<int32_t> random{5, 3, 8};
    while (random.size() < 300) {
        random.push_back(static_cast<int32_t>(rng() % 1000));
    }
    std::vector<int32_t> breaks_late;
    for (int32_t v = 0; v < 200; ++v) {
        breaks_late.push_back(v / 3);
    }
    breaks_late.insert(breaks_late.end(), {50, 7, 300, 7});
    // 3 leaves the stretch that 70 began: it reaches another link of the
    // tree.
    const struct {
        const char *name;
        const char *level_line;
        std::vector<int32_t> values;
        size_t breaks_at;
    } cases[] = {{"ascending", nullptr, {1, 2, 3, 4}, 0},
                 {"out_of_order", nullptr, {5, 3, 8, 1, 4, 3, 9, 8}, 3},
                 {"out_of_order_into_a_tree", "[50, 90, 10, 5, 95, null, 1]", {70, 3, 99, 50, 7, 92, 10}, 2},
                 {"long_random", nullptr, random, 3},
                 {"order_breaks_late", nullptr, breaks_late, 201}};
    for (const auto &c : cases) {
        const auto path = dir.write("ulaz.txt", as_list(c.values));
        const size_t n = c.values.size();
        auto make_base = [&](CvorStabla *&into) {
            if (c.level_line != nullptr) {
                ASSERT_EQ(load_levels(c.level_line, into), 0);
            }
        };
        const uint64_t record = record_allocations(c.breaks_at, n);
        size_t kept_before = 0;
        uint64_t others_before = 0;
        for (uint64_t k = 1;; ++k) {
            make_base(root);
            int code = -1;
            uint64_t others = 0;
            fault_fail_at(k);
            const auto loaded = nodes_allocated_by(
                n + 1, [&] { code = ucitaj_stablo_iz_datoteke(path.c_str(), &root); }, &others);
            const uint64_t attempts = fault_attempts();
            const bool failed = k <= attempts;
            fault_fail_at(0);
            const size_t kept = loaded.size();
            CvorStabla *expected = nullptr;
            make_base(expected);
            const std::vector<int32_t> before(c.values.begin(), c.values.begin() + static_cast<ptrdiff_t>(kept));
            const auto inserted = nodes_allocated_by(n + 1, [&] { expected = insert_each(expected, before); });
            EXPECT_TRUE(same_nodes(root, loaded, expected, inserted)) << c.name << ", allocation " << k;
            obrisi_stablo(expected);
            obrisi_stablo(root);
            root = nullptr;
            EXPECT_EQ(fault_outstanding(), live_before) << c.name << ": leak with allocation " << k << " failing";
            if (!failed) {
                EXPECT_EQ(code, 0) << c.name;
                EXPECT_EQ(kept, n) << c.name;
                EXPECT_EQ(others, record) << c.name << ": the loader's own allocations";
                break;
            }
            EXPECT_EQ(code, 1) << c.name << ", allocation " << k;
            EXPECT_EQ(attempts, k) << c.name << ": allocations asked for after allocation " << k << " failed";
            EXPECT_LT(kept, n) << c.name << ", allocation " << k;
            EXPECT_GE(kept, kept_before) << c.name << ", allocation " << k;
            EXPECT_LE(others, record) << c.name << ", allocation " << k;
            EXPECT_GE(others, others_before) << c.name << ", allocation " << k;
            kept_before = kept;
            others_before = others;
        }
    }
}

TEST_F(Tree, NumberListRecordDoublesFrom64Entries)
{
    // Lists that ascend but for the breaks_at-th number, which breaks the
    // order: the record's allocations either side of its capacities, a
    // record started for a stretch that fills one, and a list needing none.
    const struct {
        size_t breaks_at;
        size_t n;
    } loads[] = {{0, 1000}, {3, 3},   {3, 63},  {3, 64},  {3, 65},   {3, 128},  {3, 129},
                 {3, 1000}, {64, 64}, {64, 65}, {65, 65}, {65, 200}, {129, 129}};
    for (const auto &load : loads) {
        std::vector<int32_t> values;
        for (size_t i = 0; i < load.n; ++i) {
            values.push_back(i + 1 == load.breaks_at ? -1 : static_cast<int32_t>(i));
        }
        const auto path = dir.write("ulaz.txt", as_list(values));
        uint64_t others = 0;
        const auto loaded = nodes_allocated_by(
            load.n + 1, [&] { ASSERT_EQ(ucitaj_stablo_iz_datoteke(path.c_str(), &root), 0); }, &others);
        EXPECT_EQ(loaded.size(), load.n);
        EXPECT_EQ(others, record_allocations(load.breaks_at, load.n))
            << load.n << " numbers, the order broken at " << load.breaks_at;
        CvorStabla *expected = insert_each(nullptr, values);
        EXPECT_TRUE(same_tree(root, expected)) << load.n << " numbers, the order broken at " << load.breaks_at;
        obrisi_stablo(expected);
        obrisi_stablo(root);
        root = nullptr;
    }
}

// Each case of the input table: the result, and the tree in level order.
class LevelOrder : public Tree, public ::testing::WithParamInterface<InputCase> {};

TEST_P(LevelOrder, BuildsTheTablesTree)
{
    EXPECT_EQ(load_levels(GetParam().input), GetParam().code);
    EXPECT_EQ(level_order_line(root), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelOrder, ::testing::ValuesIn(table_cases(InputKind::level)), case_name);

TEST_F(LevelOrder, MissingEmptyOrUnreadableFileKeepsThePreviousTree)
{
    ASSERT_EQ(dodaj_u_stablo(&root, 6), 0);
    CvorStabla *const before = root;
    EXPECT_EQ(ucitaj_nesortirano_stablo((dir.path() / "absent.txt").c_str(), &root), 2);
    EXPECT_EQ(load_levels(""), 2);
    EXPECT_EQ(ucitaj_nesortirano_stablo(dir.path().c_str(), &root), 2);
    EXPECT_EQ(root, before);
    EXPECT_EQ(tree_shape(root), "(6 . .)");
}

TEST_F(LevelOrder, AReadLineReplacesThePreviousTreeWhateverFollows)
{
    for (const char *line : {"[9]", "[]", "[1, x]"}) {
        ASSERT_EQ(dodaj_u_stablo(&root, 6), 0);
        load_levels(line);
        EXPECT_EQ(pronadji_cvor(root, 6), nullptr) << line;
    }
}

// One line of n nodes, each the right child of the one before: "0 null 1 null 2 ...".
std::string right_chain(int32_t n)
{
    std::string line = "0";
    for (int32_t v = 1; v < n; ++v) {
        line += " null " + std::to_string(v);
    }
    return line + "\n";
}

TEST_F(LevelOrder, ReadsAFirstLineOfAnyLength)
{
    // A complete tree of 3000 nodes: about 15 kB, so numbers straddle every
    // power-of-two buffer boundary.
    std::string line = "[";
    std::string expected;
    for (int v = 0; v < 3000; ++v) {
        line += (v == 0 ? "" : ", ") + std::to_string(100000 + v);
        expected += std::to_string(100000 + v) + " ";
    }
    line += "]\n999\n";
    ASSERT_EQ(load_levels(line), 0);
    int code = -2;
    EXPECT_EQ(breadth_first(code), expected);
    EXPECT_EQ(code, 0);
}

TEST_F(LevelOrder, StopsReadingAtTheFirstNulByte)
{
    // The writer keeps the pipe open after the NUL byte, as an endless stream
    // of them would: the loader must give up without waiting for the rest.
    // The writer closes only when the loader has returned, or after a long
    // wait that only a loader still reading would need.
    const auto fifo = dir.path() / "ulaz2.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::promise<void> returned;
    std::future<void> loader_returned = returned.get_future();
    bool writer_gave_up = false;
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd < 0) {
            return;
        }
        constexpr std::string_view kStart = "[1, 2\0, 3"sv;
        EXPECT_EQ(::write(fd, kStart.data(), kStart.size()), static_cast<ssize_t>(kStart.size()));
        writer_gave_up = loader_returned.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
        ::close(fd);
    });
    ASSERT_EQ(dodaj_u_stablo(&root, 6), 0);
    const int code = ucitaj_nesortirano_stablo(fifo.c_str(), &root);
    returned.set_value();
    writer.join();
    EXPECT_EQ(code, 2);
    EXPECT_EQ(root, nullptr);
    EXPECT_FALSE(writer_gave_up) << "the loader read on past the NUL byte";
}

TEST_F(LevelOrder, ReadsFirstLinesThatFillTheBufferExactly)
{
    // The line buffer starts at 256 bytes and doubles: lines of those
    // lengths, line end included or at the end of the file, and one byte
    // either side.
    for (const size_t length : {255u, 256u, 257u, 511u, 512u, 513u, 1024u}) {
        for (const bool line_end : {true, false}) {
            std::string line = "7 8";
            line.resize(length - (line_end ? 1 : 0), ' ');
            if (line_end) {
                line += "\n9\n";
            }
            ASSERT_EQ(load_levels(line), 0) << length;
            EXPECT_EQ(tree_shape(root), "(7 (8 . .) .)") << length << (line_end ? " with" : " without")
                                                          << " a line end";
        }
    }
}

TEST_F(LevelOrder, EveryFailedAllocationReportsOneAndReleasesEverything)
{
    const std::string line = right_chain(120) + "ignored\n";
    const auto path = dir.write("ulaz2.txt", line);
    std::string listing;
    for (int v = 0; v < 120; ++v) {
        listing += std::to_string(v) + "\n";
    }
    // Failures while the line is read come first and keep the caller's tree;
    // every later one releases it.
    uint64_t untouched = 0;
    bool building = false;
    for (uint64_t k = 1;; ++k) {
        fault_fail_at(0);
        CvorStabla *previous = nullptr;
        ASSERT_EQ(dodaj_u_stablo(&previous, -1), 0);
        root = previous;
        fault_fail_at(k);
        const int code = ucitaj_nesortirano_stablo(path.c_str(), &root);
        fault_fail_at(0);
        if (code == 0) {
            EXPECT_EQ(in_order(), listing);
            break;
        }
        ASSERT_EQ(code, 1) << k;
        if (root == previous) {
            ++untouched;
            EXPECT_FALSE(building) << "allocation " << k << " kept the tree after building had begun";
            EXPECT_EQ(tree_shape(root), "(-1 . .)");
        } else {
            building = true;
            EXPECT_EQ(root, nullptr) << k;
        }
        obrisi_stablo(root);
        root = nullptr;
        EXPECT_EQ(fault_outstanding(), live_before) << "leak with allocation " << k << " failing";
        EXPECT_EQ(open_descriptors(), fds_before) << k;
    }
    EXPECT_GT(untouched, 0u);
    EXPECT_TRUE(building);
}

TEST_F(Tree, BreadthFirstPrintsEachLevelLeftToRight)
{
    int code = -2;
    EXPECT_EQ(breadth_first(code), "");
    EXPECT_EQ(code, 0);
    ASSERT_EQ(load_levels("[5, 3, 8, 1, 4, null, 9]"), 0);
    EXPECT_EQ(breadth_first(code), "5 3 8 1 4 9 ");
    EXPECT_EQ(code, 0);
}

TEST_F(Tree, BreadthFirstStopsOnAFailedCellAndReleasesTheQueue)
{
    ASSERT_EQ(load_levels("[5, 3, 8, 1, 4, null, 9]"), 0);
    const std::string full = "5 3 8 1 4 9 ";
    const char *const printed_before_failure[] = {"", "5 ", "5 ", "5 3 ", "5 3 ", "5 3 8 "};
    for (uint64_t k = 1; k <= 6; ++k) {
        int code = 0;
        fault_fail_at(k);
        const std::string out = breadth_first(code);
        fault_fail_at(0);
        EXPECT_EQ(code, -1) << k;
        EXPECT_EQ(out, printed_before_failure[k - 1]) << k;
        EXPECT_EQ(fault_outstanding(), live_before + 6) << "queue cells left behind, allocation " << k;
    }
}

// Release takes up to 16 subtrees at a time and keeps the others waiting on
// a stack of 256, taking any more on the spot. A long spine whose every node
// also holds a long chain leaves one chain waiting for each spine node, well
// past the stack. Every node must be freed, none twice.
TEST_F(Tree, ReleaseFreesEveryNodeOfEveryShapeOnce)
{
    const struct {
        const char *name;
        bool spine_on_the_left;
        int32_t spine;
        int32_t chain; // hanging on the spine's other side
    } cases[] = {{"left_spine_with_right_chains", true, 2000, 100},
                 {"right_spine_with_left_chains", false, 2000, 100},
                 {"left_spine_with_right_leaves", true, 5000, 1},
                 {"single_node", true, 1, 0}};
    // Each shape hangs at the end of a right chain longer than the part of a
    // tree that the release frees as it takes it, so that the shape reaches
    // the address-ordered release whole.
    constexpr int32_t kLead = 1 << 15;
    for (const auto &c : cases) {
        CvorStabla *tree = nullptr;
        CvorStabla **spine_link = &tree;
        for (int32_t k = 0; k < kLead; ++k) {
            ASSERT_NE(*spine_link = novi_cvor_stabla(k), nullptr);
            spine_link = &(*spine_link)->desno;
        }
        for (int32_t s = 0; s < c.spine; ++s) {
            CvorStabla *const node = *spine_link = novi_cvor_stabla(s);
            ASSERT_NE(node, nullptr);
            CvorStabla **chain_link = c.spine_on_the_left ? &node->desno : &node->levo;
            for (int32_t k = 0; k < c.chain; ++k) {
                ASSERT_NE(*chain_link = novi_cvor_stabla(k), nullptr);
                chain_link = &(*chain_link)->levo;
            }
            spine_link = c.spine_on_the_left ? &node->levo : &node->desno;
        }
        ASSERT_EQ(fault_outstanding(), live_before + kLead + int64_t{c.spine} * (1 + c.chain)) << c.name;
        obrisi_stablo(tree);
        EXPECT_EQ(fault_outstanding(), live_before) << c.name;
    }
}

TEST_F(Tree, DeepChainsAreLoadedPrintedAndReleasedWithoutRecursion)
{
    constexpr int32_t kNodes = 1000000;
    ASSERT_EQ(load_levels(right_chain(kNodes)), 0);
    int code = -2;
    const std::string bfs = breadth_first(code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(bfs.substr(0, 8), "0 1 2 3 ");
    EXPECT_EQ(bfs.substr(bfs.size() - 7), "999999 ");
    const std::string listed = in_order();
    EXPECT_EQ(listed.substr(listed.size() - 7), "999999\n");
    const CvorStabla *deepest = pronadji_cvor(root, kNodes - 1);
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->desno, nullptr);
    obrisi_stablo(root);
    root = nullptr;

    // A left chain is the worst case for threading the in-order walk.
    std::string left = "0";
    for (int32_t v = 1; v < kNodes; ++v) {
        left += " " + std::to_string(-v) + " null";
    }
    ASSERT_EQ(load_levels(left), 0);
    const std::string descending = in_order();
    EXPECT_EQ(descending.substr(0, 8), "-999999\n");
    EXPECT_EQ(descending.substr(descending.size() - 5), "-1\n0\n");
    EXPECT_EQ(pronadji_cvor(root, -(kNodes - 1))->levo, nullptr);
}

TEST(TreeModel, AgreesWithMultiset)
{
    fault_fail_at(0);
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SeededOps ops(seed, 6000);
        EXPECT_EQ(run_tree_model(ops), "") << "seed " << seed;
    }
}

} // namespace
