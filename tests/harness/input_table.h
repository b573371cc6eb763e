// The table of input cases for tree_demo's two files, tests/data/input_cases.txt
// (its format is described at its top): one reader for the loader tests, the
// models' checks and the fuzz seeds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

enum class InputKind { list, level };

struct InputCase {
    InputKind kind;
    std::string name;
    std::string input;    // the file's bytes, escapes decoded
    int code;             // the loader's result, loading into an empty tree
    std::string expected; // "[...]": the values read, or the tree in level order

    friend void PrintTo(const InputCase &c, std::ostream *os) { *os << c.name; }
};

// The table's cases of one kind, in table order. Throws std::runtime_error
// naming the line of a case that does not follow the format, and when the
// table cannot be read or holds no case of the kind.
std::vector<InputCase> read_input_table(const std::filesystem::path &table, InputKind kind);

// Values written as the table writes them: "[5, -3, 8]", "[]" for none.
std::string entries(const std::vector<int32_t> &values);

// The values of a list case's expected "[...]".
std::vector<int32_t> values_of(const std::string &entries);
