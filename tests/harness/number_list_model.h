// A plain reading of a number list, written apart from the loader: the
// numbers as strtol reads them from a NUL-terminated copy of the file, one
// after another, up to the first text that does not begin one (a NUL byte
// included), and result 2 at a number outside the 32-bit range. The fuzz
// target holds the loader to it; tests/input_models_test.cpp holds it to the
// input table.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct NumberListReading {
    int code = 0;                // the loader's result; memory never runs out here
    std::vector<int32_t> values; // the numbers read, in file order
};

NumberListReading read_number_list(std::string_view file);
