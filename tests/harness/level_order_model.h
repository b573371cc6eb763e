// A plain reading of a level-order line, written to the loader's rules: the
// first line of the file (up to and including its line end), malformed when
// it holds a NUL byte; tokens split at "[], \t\r\n"; "null" for a missing
// child; any other token a base-10 number as strtol reads it, with nothing
// after it, within the 32-bit range. Each listed node takes the next two
// tokens as its left and right child while tokens last. The fuzz target
// holds the loader to it; tests/input_models_test.cpp holds it to the input
// table.
#pragma once

#include "velmor.h"

#include <string_view>
#include <vector>

struct LevelOrderReading {
    int code = 2;                  // the loader's result; memory never runs out here
    std::vector<CvorStabla> nodes; // the tree, root first; links point into the vector

    const CvorStabla *root() const { return code == 0 && !nodes.empty() ? nodes.data() : nullptr; }
};

LevelOrderReading read_level_order(std::string_view file);
