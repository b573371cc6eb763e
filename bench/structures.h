// One interface over the project's structures and their peers, so that every
// workload runs the same code on each.
#pragma once

#include "avl.h"
#include "korvel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#ifdef STRUKTURE_HAVE_BOOST
#include <boost/container/set.hpp>
#endif
#if __has_include(<absl/container/flat_hash_map.h>) && defined(STRUKTURE_HAVE_ABSL)
#include <absl/container/flat_hash_map.h>
#endif

struct AvlTree {
    explicit AvlTree(size_t) {}
    ~AvlTree() { avl_oslobodi(root); }
    AvlTree(const AvlTree &) = delete;
    AvlTree &operator=(const AvlTree &) = delete;
    void insert(int32_t k) { avl_ubaci(&root, k); }
    bool find(int32_t k) const { return avl_nadji(root, k) != nullptr; }
    void erase(int32_t k) { avl_obrisi(&root, k); }
    AvlCvor *root = nullptr;
};

// A tree peer: a multiset of the keys, erasing one copy at a time.
template <typename Set> struct TreePeer {
    explicit TreePeer(size_t) {}
    void insert(int32_t k) { set.insert(k); }
    bool find(int32_t k) const { return set.find(k) != set.end(); }
    void erase(int32_t k)
    {
        const auto it = set.find(k);
        if (it != set.end()) {
            set.erase(it);
        }
    }
    Set set;
};

using StdMultiset = TreePeer<std::multiset<int32_t>>;
#ifdef STRUKTURE_HAVE_BOOST
using BoostAvlMultiset = TreePeer<boost::container::multiset<
    int32_t, std::less<int32_t>, void,
    boost::container::tree_assoc_options<boost::container::tree_type<boost::container::avl_tree>>::type>>;
#endif

// Lookups only: the limit that a search of sorted keys reaches.
struct SortedVector {
    explicit SortedVector(size_t n) { keys.reserve(n); }
    void insert(int32_t k) { keys.push_back(k); }
    void seal() { std::sort(keys.begin(), keys.end()); }
    bool find(int32_t k) const { return std::binary_search(keys.begin(), keys.end(), k); }
    std::vector<int32_t> keys;
};

// The exponent whose table holds n entries without growing.
inline uint32_t presized_exponent(size_t n)
{
    uint32_t e = 1;
    while (static_cast<double>(n) / static_cast<double>(uint64_t{1} << e) > 0.75) {
        ++e;
    }
    return e;
}

template <bool Presized> struct Korvel {
    explicit Korvel(size_t n)
    {
        std::srand(1);
        hm_inicijalizuj(&map, Presized ? presized_exponent(n) : 3);
    }
    ~Korvel() { hm_unisti(&map); }
    Korvel(const Korvel &) = delete;
    Korvel &operator=(const Korvel &) = delete;
    void insert(int32_t k) { hm_ubaci(&map, k, k); }
    bool find(int32_t k) const
    {
        int32_t v = 0;
        return hm_nadji(&map, k, &v) == 0;
    }
    void erase(int32_t k) { hm_obrisi(&map, k); }
    HmMapa map{};
};

// A hash map peer, presized for n entries or grown from its default size.
template <typename Map, bool Presized> struct HashPeer {
    explicit HashPeer(size_t n)
    {
        if (Presized) {
            map.reserve(n);
        }
    }
    void insert(int32_t k) { map.insert_or_assign(k, k); }
    bool find(int32_t k) const { return map.find(k) != map.end(); }
    void erase(int32_t k) { map.erase(k); }
    Map map;
};

template <bool Presized> using StdUnorderedMap = HashPeer<std::unordered_map<int32_t, int32_t>, Presized>;
#ifdef STRUKTURE_HAVE_ABSL
template <bool Presized> using AbslFlatHashMap = HashPeer<absl::flat_hash_map<int32_t, int32_t>, Presized>;
#endif

// A structure holding the keys, inserted in order (and sorted, for the
// sorted vector).
template <typename S> std::unique_ptr<S> build(const std::vector<int32_t> &keys)
{
    auto s = std::make_unique<S>(keys.size());
    for (const int32_t k : keys) {
        s->insert(k);
    }
    if constexpr (requires { s->seal(); }) {
        s->seal();
    }
    return s;
}
