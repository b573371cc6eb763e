// Inputs shared by the benchmarks and the instruction-count driver: distinct
// pseudo-random keys from a fixed seed, and the text files the loaders read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

struct Keys {
    std::vector<int32_t> present;  // insertion order
    std::vector<int32_t> shuffled; // the same keys, another order
    std::vector<int32_t> absent;   // n keys that are not present
    std::vector<int32_t> pool;     // 2n distinct keys for the steady-size mixed workload
};

inline std::vector<int32_t> distinct_keys(size_t n, std::mt19937 &rng, std::unordered_set<int32_t> &taken)
{
    std::vector<int32_t> keys;
    keys.reserve(n);
    while (keys.size() < n) {
        const auto k = static_cast<int32_t>(rng());
        if (taken.insert(k).second) {
            keys.push_back(k);
        }
    }
    return keys;
}

inline Keys make_keys(size_t n, uint32_t seed = 20261222)
{
    std::mt19937 rng(seed);
    std::unordered_set<int32_t> taken;
    taken.reserve(4 * n);
    Keys keys;
    keys.present = distinct_keys(n, rng, taken);
    keys.shuffled = keys.present;
    std::shuffle(keys.shuffled.begin(), keys.shuffled.end(), rng);
    keys.absent = distinct_keys(n, rng, taken);
    std::unordered_set<int32_t> pool_taken;
    pool_taken.reserve(4 * n);
    keys.pool = distinct_keys(2 * n, rng, pool_taken);
    return keys;
}

// Orders of a number list. A plain search tree grows as deep as the list is
// long on ascending, descending and all-equal lists, and deep on the others
// but random.
inline const std::vector<std::string> kListOrders = {"random",      "ascending",   "descending", "all_equal",
                                                     "moved_back",  "interleaved", "sorted_runs"};

inline std::vector<int32_t> list_order(const std::string &order, size_t n)
{
    std::vector<int32_t> values;
    values.reserve(n);
    std::mt19937 rng(11);
    const auto m = static_cast<int32_t>(n / 2);
    for (size_t i = 0; i < n; ++i) {
        const auto v = static_cast<int32_t>(i);
        if (order == "random") {
            values.push_back(static_cast<int32_t>(rng()));
        } else if (order == "descending") {
            values.push_back(-v);
        } else if (order == "all_equal") {
            values.push_back(7);
        } else if (order == "interleaved") { // 1..m, then m+1, 0, m+2, 0, ...
            values.push_back(v < m ? v + 1 : (v - m) % 2 == 0 ? m + 1 + (v - m) / 2 : 0);
        } else if (order == "sorted_runs") { // ten ascending runs
            values.push_back(v % static_cast<int32_t>(n / 10 + 1));
        } else {
            values.push_back(v);
        }
        if (order == "moved_back" && i >= 50 && rng() % 100 == 0) { // 1% moved 50 places back
            std::rotate(values.end() - 51, values.end() - 1, values.end());
        }
    }
    return values;
}

inline std::string number_list(const std::vector<int32_t> &values)
{
    std::string text;
    for (const int32_t v : values) {
        text += std::to_string(v);
        text += ' ';
    }
    return text + "\n";
}

// A level-order line of exactly n nodes of random shape: each listed node
// gets each child with probability 3/4, and a child is forced whenever the
// line would otherwise end early.
inline std::string level_order_line(size_t n, uint32_t seed = 7)
{
    std::mt19937 rng(seed);
    std::string line = "[" + std::to_string(static_cast<int32_t>(rng()));
    size_t made = 1;
    size_t waiting = 1; // listed nodes whose children are not written yet
    while (made < n) {
        --waiting;
        for (int child = 0; child < 2; ++child) {
            const bool forced = waiting == 0 && child == 1;
            if (made < n && (forced || rng() % 4 != 0)) {
                line += ", " + std::to_string(static_cast<int32_t>(rng()));
                ++made;
                ++waiting;
            } else {
                line += ", null";
            }
        }
    }
    return line + "]\n";
}
