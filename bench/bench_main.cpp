// Benchmarks of the project's structures beside the standard containers (and
// Boost's AVL multiset and Abseil's flat_hash_map when installed). Every
// workload reports ns_per_op; the insertion workloads also report the heap
// bytes per entry, counted at the allocator.
#include "loaders.h"
#include "structures.h"
#include "workloads.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

const Keys &keys_for(size_t n)
{
    static std::map<size_t, Keys> cache;
    auto it = cache.find(n);
    if (it == cache.end()) {
        it = cache.emplace(n, make_keys(n)).first;
    }
    return it->second;
}

// Coalesces the free chunks that earlier runs left behind, so that each
// structure is built from contiguous memory as it would be in a fresh
// process, whatever ran before it.
void fresh_heap() { malloc_trim(0); }

size_t heap_in_use()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Seconds per operation (shown with an SI prefix: 25n is 25 ns).
void per_op(benchmark::State &state, size_t ops_per_iteration)
{
    state.counters["s_per_op"] = benchmark::Counter(static_cast<double>(ops_per_iteration),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// Heap bytes that one structure holding the n keys takes, counted at the
// allocator outside the timed loop (mallinfo2 walks the free lists).
template <typename S> double bytes_per_entry(const std::vector<int32_t> &keys)
{
    const size_t before = heap_in_use();
    auto s = build<S>(keys);
    const size_t after = heap_in_use();
    return static_cast<double>(after - before) / static_cast<double>(keys.size());
}

template <typename S> void insert_all(benchmark::State &state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const Keys &keys = keys_for(n);
    state.counters["bytes_per_entry"] = bytes_per_entry<S>(keys.present);
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<S>(n);
        state.ResumeTiming();
        for (const int32_t k : keys.present) {
            s->insert(k);
        }
        state.PauseTiming();
        s.reset();
        fresh_heap();
        state.ResumeTiming();
    }
    per_op(state, n);
}

template <typename S, bool Hit> void find_all(benchmark::State &state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const Keys &keys = keys_for(n);
    fresh_heap();
    const auto s = build<S>(keys.present);
    const std::vector<int32_t> &probes = Hit ? keys.shuffled : keys.absent;
    for (auto _ : state) {
        size_t found = 0;
        for (const int32_t k : probes) {
            found += s->find(k) ? 1u : 0u;
        }
        benchmark::DoNotOptimize(found);
    }
    per_op(state, n);
}

template <typename S> void erase_all(benchmark::State &state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const Keys &keys = keys_for(n);
    for (auto _ : state) {
        state.PauseTiming();
        fresh_heap();
        auto s = build<S>(keys.present);
        state.ResumeTiming();
        for (const int32_t k : keys.shuffled) {
            s->erase(k);
        }
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    per_op(state, n);
}

// Steady size n: each step inserts a new key, looks up a present one and
// erases the oldest, walking a ring of 2n distinct keys.
template <typename S> void mixed(benchmark::State &state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<int32_t> &pool = keys_for(n).pool;
    fresh_heap();
    const auto s = build<S>(std::vector<int32_t>(pool.begin(), pool.begin() + static_cast<ptrdiff_t>(n)));
    size_t i = 0;
    for (auto _ : state) {
        size_t found = 0;
        for (size_t step = 0; step < n; ++step, i = (i + 1) % (2 * n)) {
            s->insert(pool[(i + n) % (2 * n)]);
            found += s->find(pool[(i + n / 2) % (2 * n)]) ? 1u : 0u;
            s->erase(pool[i]);
        }
        benchmark::DoNotOptimize(found);
    }
    per_op(state, 3 * n);
}

// Releases a loaded tree outside the timed part.
void release_untimed(benchmark::State &state, CvorStabla *root)
{
    state.PauseTiming();
    obrisi_stablo(root);
    fresh_heap();
    state.ResumeTiming();
}

std::string temp_path(const std::string &name)
{
    return "/tmp/strukture-bench-" + std::to_string(::getpid()) + "-" + name;
}

// Loads the number list at path in every iteration, then removes the file.
void time_list_loading(benchmark::State &state, const std::string &path, size_t n)
{
    for (auto _ : state) {
        CvorStabla *root = nullptr;
        ucitaj_stablo_iz_datoteke(path.c_str(), &root);
        release_untimed(state, root);
    }
    std::remove(path.c_str());
    per_op(state, n);
}

void number_list_loader(benchmark::State &state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::string path = temp_path("ulaz.txt");
    write_text(path, number_list(keys_for(n).present));
    {
        const size_t before = heap_in_use();
        CvorStabla *root = nullptr;
        ucitaj_stablo_iz_datoteke(path.c_str(), &root);
        state.counters["bytes_per_entry"] = static_cast<double>(heap_in_use() - before) / static_cast<double>(n);
        obrisi_stablo(root);
    }
    time_list_loading(state, path, n);
}

void number_list_from_memory(benchmark::State &state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<int32_t> &values = keys_for(n).present;
    for (auto _ : state) {
        release_untimed(state, insert_from_memory(values));
    }
    per_op(state, n);
}

// A number list in one of the list orders: the loader, the same values
// inserted from memory into std::multiset one at a time in read order, and
// into the search tree from the root (quadratic in n for the orders that make
// it deep).
void order_loader(benchmark::State &state, const std::string &order)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::string path = temp_path(order + ".txt");
    write_text(path, number_list(list_order(order, n)));
    time_list_loading(state, path, n);
}

void order_multiset(benchmark::State &state, const std::string &order)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<int32_t> values = list_order(order, n);
    for (auto _ : state) {
        auto set = std::make_unique<std::multiset<int32_t>>();
        for (const int32_t v : values) {
            set->insert(v);
        }
        state.PauseTiming();
        set.reset();
        fresh_heap();
        state.ResumeTiming();
    }
    per_op(state, n);
}

void order_from_root(benchmark::State &state, const std::string &order)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<int32_t> values = list_order(order, n);
    for (auto _ : state) {
        release_untimed(state, insert_from_memory(values));
    }
    per_op(state, n);
}

// n values in ascending order extending a chain of n nodes that descends to
// the left or ascends to the right, each value below its own node: the
// loader walks back up the left chain and down the right one.
void extend_chain(benchmark::State &state, bool left)
{
    const auto n = static_cast<int32_t>(state.range(0));
    std::vector<int32_t> values(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        values[static_cast<size_t>(i)] = 2 * i + 1;
    }
    const std::string path = temp_path(left ? "left.txt" : "right.txt");
    write_text(path, number_list(values));
    for (auto _ : state) {
        state.PauseTiming();
        CvorStabla *root = nullptr;
        CvorStabla **end = &root;
        for (int32_t i = 0; i < n; ++i) {
            *end = novi_cvor_stabla(left ? 2 * (n - i) : 2 * i);
            end = left ? &(*end)->levo : &(*end)->desno;
        }
        state.ResumeTiming();
        ucitaj_stablo_iz_datoteke(path.c_str(), &root);
        release_untimed(state, root);
    }
    std::remove(path.c_str());
    per_op(state, static_cast<size_t>(n));
}

template <bool Ours> void level_order(benchmark::State &state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::string path = temp_path(Ours ? "ulaz2.txt" : "plain2.txt");
    write_text(path, level_order_line(n));
    for (auto _ : state) {
        CvorStabla *root = nullptr;
        if (Ours) {
            ucitaj_nesortirano_stablo(path.c_str(), &root);
        } else {
            root = plain_level_order(path.c_str());
        }
        release_untimed(state, root);
    }
    std::remove(path.c_str());
    per_op(state, n);
}

void sizes(benchmark::internal::Benchmark *b) { b->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond); }
void decades(benchmark::internal::Benchmark *b, int64_t largest)
{
    for (int64_t n = 1000; n <= largest; n *= 10) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMillisecond);
}

template <typename S> void register_set(const std::string &name)
{
    constexpr bool kUpdates = requires(S &s) { s.erase(0); };
    if constexpr (kUpdates) {
        sizes(benchmark::RegisterBenchmark(("insert/" + name).c_str(), insert_all<S>));
    }
    sizes(benchmark::RegisterBenchmark(("find_hit/" + name).c_str(), find_all<S, true>));
    sizes(benchmark::RegisterBenchmark(("find_miss/" + name).c_str(), find_all<S, false>));
    if constexpr (kUpdates) {
        sizes(benchmark::RegisterBenchmark(("erase/" + name).c_str(), erase_all<S>));
        sizes(benchmark::RegisterBenchmark(("mixed/" + name).c_str(), mixed<S>));
    }
}

} // namespace

int main(int argc, char **argv)
{
    register_set<AvlTree>("avl");
    register_set<StdMultiset>("std_multiset");
#ifdef STRUKTURE_HAVE_BOOST
    register_set<BoostAvlMultiset>("boost_avl_multiset");
#endif
    register_set<SortedVector>("sorted_vector");
    register_set<Korvel<false>>("korvel");
    register_set<Korvel<true>>("korvel_presized");
    register_set<StdUnorderedMap<false>>("std_unordered_map");
    register_set<StdUnorderedMap<true>>("std_unordered_map_presized");
#ifdef STRUKTURE_HAVE_ABSL
    register_set<AbslFlatHashMap<false>>("absl_flat_hash_map");
    register_set<AbslFlatHashMap<true>>("absl_flat_hash_map_presized");
#endif
    sizes(benchmark::RegisterBenchmark("load_list/velmor_loader", number_list_loader));
    sizes(benchmark::RegisterBenchmark("load_list/velmor_from_memory", number_list_from_memory));
    sizes(benchmark::RegisterBenchmark("load_levels/velmor_loader", level_order<true>));
    sizes(benchmark::RegisterBenchmark("load_levels/plain_cpp", level_order<false>));
    for (const std::string &order : kListOrders) {
        const std::string workload = "load_" + order + "/";
        decades(benchmark::RegisterBenchmark((workload + "velmor_loader").c_str(), order_loader, order), 10000000);
        decades(benchmark::RegisterBenchmark((workload + "std_multiset").c_str(), order_multiset, order), 10000000);
        decades(benchmark::RegisterBenchmark((workload + "velmor_from_root").c_str(), order_from_root, order),
                order == "random" ? 1000000 : 10000);
    }

    for (const bool left : {true, false}) {
        benchmark::RegisterBenchmark(left ? "extend_chain/left" : "extend_chain/right", extend_chain, left)
            ->Arg(50000)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
