// Randomized model test of the AVL unit: mixed insertions of absent keys,
// deletions and lookups, mirrored on std::multiset and on a plain reference
// implementation of the same algorithms that updates every node on the path.
// After every step the validator must hold, the in-order keys must equal the
// model's, and the tree must have the reference tree's shape and heights.
#pragma once

#include "op_source.h"

#include <string>

// Empty on success, otherwise a description of the first disagreement.
std::string run_avl_model(OpSource &ops);
