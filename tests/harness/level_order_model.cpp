/*
 * Builds the tree that a level-order text describes, or the code 2 when it is malformed. The first
 * line is split by tokens_of, number converts each value, and a queue of nodes still waiting for
 * children hands out the places, left before right. The nodes lie in one vector, and both the
 * queue and the child links point into it.
 */
#include "level_order_model.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>

namespace {

// Runs of delimiters give no empty tokens, and brackets count as mere delimiters: "[1,,2]" and "1
// 2" both give 1 and 2.
std::vector<std::string> tokens_of(std::string_view line)
{
    constexpr std::string_view kDelimiters = "[], \t\r\n";
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : line) {
        if (kDelimiters.find(c) == std::string_view::npos) {
            token += c;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    if (!token.empty()) {
        tokens.push_back(token);
    }
    return tokens;
}

std::optional<int32_t> number(const std::string &token)
{
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(token.c_str(), &end, 10);
    // Refuses a token without digits, one with something after them such as "12a", and values out
    // of range. The comparisons matter where long has 64 bits, ERANGE where it has 32.
    if (end == token.c_str() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

} // namespace

LevelOrderReading read_level_order(std::string_view file)
{
    LevelOrderReading reading;
    const size_t line_end = file.find('\n');
    const std::string_view line = file.substr(0, line_end == std::string_view::npos ? file.size() : line_end + 1);
    // number reads tokens as C strings, so a NUL inside one would hide whatever follows it.
    if (line.empty() || line.find('\0') != std::string_view::npos) {
        return reading;
    }
    const std::vector<std::string> tokens = tokens_of(line);
    if (tokens.empty()) {
        return reading;
    }
    reading.code = 0;
    if (tokens[0] == "null") {
        return reading;
    }
    // Every token makes at most one node, so the links never move.
    reading.nodes.reserve(tokens.size());
    std::deque<CvorStabla *> parents;
    auto add = [&](const std::string &token) -> CvorStabla * {
        const std::optional<int32_t> value = number(token);
        if (!value) {
            reading.code = 2;
            return nullptr;
        }
        reading.nodes.push_back(CvorStabla{*value, nullptr, nullptr});
        parents.push_back(&reading.nodes.back());
        return &reading.nodes.back();
    };
    add(tokens[0]);
    size_t next = 1;
    // Stops when tokens or waiting nodes run out. In "1 null null x" no node is left to take x, so
    // it is not read and the code stays 0.
    while (reading.code == 0 && !parents.empty() && next < tokens.size()) {
        CvorStabla *parent = parents.front();
        parents.pop_front();
        // With "[1, null, 2, 3]", 1 gets no left child and 2 as its right one, then 2 gets 3 on
        // its left.
        for (CvorStabla **child : {&parent->levo, &parent->desno}) {
            if (reading.code != 0 || next == tokens.size()) {
                break;
            }
            const std::string &token = tokens[next++];
            if (token != "null") {
                *child = add(token);
            }
        }
    }
    if (reading.code != 0) {
        reading.nodes.clear();
    }
    return reading;
}
