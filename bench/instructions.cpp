// Instruction counts per operation under callgrind: each workload's timed
// part runs inside measured_region(), and callgrind is started with
// --toggle-collect=measured_region, so set-up and tear-down are not counted.
//
//   instructions <workload> <n>
#include "loaders.h"
#include "structures.h"
#include "workloads.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <malloc.h>
#include <unistd.h>

// The heap is consolidated first, so that no workload pays for the free
// chunks that another's set-up left behind.
extern "C" __attribute__((noinline)) void measured_region(const std::function<void()> &work) { work(); }

// The trim happens before measured_region is entered, so its own instructions stay out of the
// count. Anything a caller does outside work, such as building or freeing a structure, is likewise
// not collected.
void measure(const std::function<void()> &work)
{
    malloc_trim(0);
    measured_region(work);
}

namespace {

// op is tested at run time, so every branch is compiled for each S, which must therefore offer
// insert, find and erase. An unknown op gives false without measuring anything.
template <typename S> bool run_set(const std::string &op, const Keys &keys)
{
    const size_t n = keys.present.size();
    // Volatile, so the compiler must keep each lookup whose result is added here. The load and
    // store of sink are counted along with each find.
    volatile size_t sink = 0;
    if (op == "insert") {
        auto s = std::make_unique<S>(n);
        measure([&] {
            for (const int32_t k : keys.present) {
                s->insert(k);
            }
        });
    } else if (op == "find_hit" || op == "find_miss") {
        const auto s = build<S>(keys.present);
        const auto &probes = op == "find_hit" ? keys.shuffled : keys.absent;
        measure([&] {
            for (const int32_t k : probes) {
                sink = sink + (s->find(k) ? 1u : 0u);
            }
        });
    } else if (op == "erase") {
        auto s = build<S>(keys.present);
        measure([&] {
            for (const int32_t k : keys.shuffled) {
                s->erase(k);
            }
        });
    } else if (op == "mixed") {
        const auto &pool = keys.pool;
        auto s = build<S>(std::vector<int32_t>(pool.begin(), pool.begin() + static_cast<ptrdiff_t>(n)));
        measure([&] {
            // One pass over the 2n keys needs no wrap-around: i + n ends at 2n - 1. During step i
            // the structure holds pool[i] to pool[i + n], so the lookup hits. With n = 4, step 1
            // inserts pool[5], finds pool[3] and erases pool[1].
            for (size_t i = 0; i < n; ++i) {
                s->insert(pool[i + n]);
                sink = sink + (s->find(pool[i + n / 2]) ? 1u : 0u);
                s->erase(pool[i]);
            }
        });
    } else {
        return false;
    }
    return true;
}

bool run_loader(const std::string &workload, size_t n)
{
    // The process id keeps runs going on at the same time from overwriting each other's input.
    const std::string path = "/tmp/strukture-instr-" + std::to_string(::getpid()) + ".txt";
    constexpr int kRepeats = 100;
    CvorStabla *root = nullptr;
    if (workload == "list_loader" || workload == "list_from_memory") {
        const Keys keys = make_keys(n);
        write_text(path, number_list(keys.present));
        if (workload == "list_loader") {
            measure([&] { ucitaj_stablo_iz_datoteke(path.c_str(), &root); });
        } else {
            measure([&] { root = insert_from_memory(keys.present); });
        }
        obrisi_stablo(root);
    } else if (workload == "levels_loader" || workload == "levels_plain") {
        write_text(path, level_order_line(n));
        // A short line: repeat it so that the count is per node of many loads.
        for (int r = 0; r < kRepeats; ++r) {
            // Each pass enters measured_region once, so the collected total covers kRepeats loads:
            // for n = 1000 divide it by 100000 to get the cost per node. The list workloads load
            // once and divide by n.
            if (workload == "levels_loader") {
                measure([&] { ucitaj_nesortirano_stablo(path.c_str(), &root); });
            } else {
                measure([&] { root = plain_level_order(path.c_str()); });
            }
            obrisi_stablo(root);
            // obrisi_stablo gets the pointer by value, so root would still hold the freed address
            // when the next load receives &root.
            root = nullptr;
        }
    } else {
        return false;
    }
    std::remove(path.c_str());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <structure>/<op> | <loader workload> <n>\n", argv[0]);
        return 2;
    }
    const std::string workload = argv[1];
    const size_t n = std::stoul(argv[2]);
    const size_t slash = workload.find('/');
    // A name without a slash is a loader workload; "avl/find_hit" splits into structure "avl" and
    // op "find_hit".
    if (slash == std::string::npos) {
        return run_loader(workload, n) ? 0 : 2;
    }
    const std::string structure = workload.substr(0, slash);
    const std::string op = workload.substr(slash + 1);
    const Keys keys = make_keys(n);
    // Stays false for an unknown structure, and run_set returns false for an unknown op, so both
    // end with status 2.
    bool known = false;
    if (structure == "avl") {
        known = run_set<AvlTree>(op, keys);
    } else if (structure == "std_multiset") {
        known = run_set<StdMultiset>(op, keys);
    } else if (structure == "korvel") {
        known = run_set<Korvel<false>>(op, keys);
    } else if (structure == "std_unordered_map") {
        known = run_set<StdUnorderedMap<false>>(op, keys);
    }
    return known ? 0 : 2;
}
