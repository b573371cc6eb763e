// Operation-sequence targets: the fuzzer's bytes drive a model harness that
// also runs from a fixed seed in the unit tests.
#pragma once

#include "op_source.h"

#include <cstdio>
#include <cstdlib>
#include <string>

inline int fuzz_model(std::string (*run)(OpSource &), const uint8_t *data, size_t size)
{
    std::srand(1); // the hash map draws its parameters from rand
    ByteOps ops(data, size);
    const std::string failure = run(ops);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
