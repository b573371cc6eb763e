// The loader workloads: the project's loaders against inserting from memory
// and against a plain C++ reading of the same level-order line.
#pragma once

#include "velmor.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Each value is passed in with the address of the root, so no position carries over between
// insertions and the cost follows the depth that the order of values produces. The caller releases
// the tree.
inline CvorStabla *insert_from_memory(const std::vector<int32_t> &values)
{
    CvorStabla *root = nullptr;
    for (const int32_t v : values) {
        dodaj_u_stablo(&root, v);
    }
    return root;
}

inline CvorStabla *plain_node(int32_t value)
{
    auto *n = static_cast<CvorStabla *>(std::malloc(sizeof(CvorStabla)));
    *n = CvorStabla{value, nullptr, nullptr};
    return n;
}

// std::getline, tokens split at the same delimiters, std::from_chars, nodes
// from malloc and a std::vector as the queue.
inline CvorStabla *plain_level_order(const char *path)
{
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) {
        return nullptr;
    }
    constexpr std::string_view kDelimiters = "[], \t\r\n";
    size_t pos = 0;
    // Runs of delimiters count as one, so "[1, null,2]" yields 1, null and 2. An empty view means
    // the line is used up, and further calls keep returning it.
    auto next_token = [&]() -> std::string_view {
        const size_t start = line.find_first_not_of(kDelimiters, pos);
        if (start == std::string::npos) {
            pos = line.size();
            return {};
        }
        // For a token that touches the end of the line the search gives npos, the largest size_t,
        // which min cuts down to the line's length.
        const size_t end = std::min(line.find_first_of(kDelimiters, start), line.size());
        pos = end;
        return std::string_view(line).substr(start, end - start);
    };
    auto parse = [](std::string_view token, int32_t &value) {
        // from_chars accepts no leading plus, so it is stepped over. front() needs a non-empty
        // token, which both callers check first.
        const char *first = token.data() + (token.front() == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(first, token.data() + token.size(), value);
        return error == std::errc{} && end == token.data() + token.size();
    };
    std::string_view token = next_token();
    int32_t value = 0;
    if (token.empty() || token == "null" || !parse(token, value)) {
        return nullptr;
    }
    CvorStabla *root = plain_node(value);
    std::vector<CvorStabla *> queue{root};
    // Indexed because push_back may reallocate the vector. For "1 null 2 3", node 1 takes null and
    // 2, then node 2 takes 3 as levo.
    for (size_t head = 0; head < queue.size(); ++head) {
        CvorStabla *parent = queue[head];
        for (CvorStabla **child : {&parent->levo, &parent->desno}) {
            token = next_token();
            if (token.empty()) {
                return root;
            }
            if (token == "null") {
                // The link stays null and nothing is queued, so an absent node uses up no tokens
                // for children.
                continue;
            }
            if (!parse(token, value)) {
                obrisi_stablo(root);
                return nullptr;
            }
            *child = plain_node(value);
            queue.push_back(*child);
        }
    }
    return root;
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a loader opens it.
inline void write_text(const std::string &path, const std::string &text) { std::ofstream(path) << text; }
