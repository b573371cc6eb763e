// Randomized model test of the AVL unit: mixed insertions (present keys
// included, so equal keys pass through rotations and deletions), deletions
// and lookups, mirrored on std::multiset and on a plain reference
// implementation of the same algorithms that updates every node on the path.
// After every step the in-order keys must equal the model's and the tree must
// have the reference tree's shape and heights; while the keys are distinct
// the validator must hold too.
#pragma once

#include "avl.h"
#include "op_source.h"

#include <string>

// "(key:height left right)", "." for an empty subtree.
std::string avl_shape(const AvlCvor *root);

// Empty on success, otherwise a description of the first disagreement.
std::string run_avl_model(OpSource &ops);
