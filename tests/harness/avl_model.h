// Randomized model test of the AVL unit: mixed insertions (present keys
// included, so equal keys pass through rotations and deletions), deletions
// and lookups, mirrored on std::multiset and on a plain reference
// implementation of the same algorithms that updates every node on the path.
// After every step the in-order keys must equal the model's, the tree must
// have the reference tree's shape, every stored height must equal the one
// recomputed from the leaves and every balance must lie in -1..1; while the
// keys are distinct the validator must hold too.
#pragma once

#include "avl.h"
#include "op_source.h"

#include <string>

// "(key:height " and the left and right subtree with nothing between them,
// then ")"; "." for an empty subtree: "(20:1 (10:0 ..)(30:0 ..))".
std::string avl_shape(const AvlCvor *root);

// Whether insertions may repeat a key already in the tree. With distinct
// keys an insertion of a present key is made a lookup, so the validator runs
// after every step.
enum class AvlKeys { repeated, distinct };

// Empty on success, otherwise a description of the first disagreement.
std::string run_avl_model(OpSource &ops, AvlKeys keys_allowed);
std::string run_avl_model(OpSource &ops); // repeated keys
