// Shapes of search trees, for comparing a tree with the one it should be.
#pragma once

#include "velmor.h"

#include <functional>
#include <string>

// "(value left right)", "." for an empty subtree.
std::string tree_shape(const CvorStabla *root);

// The tree in level order, as the input table writes it: "[1, null, 2]",
// the root, then both children of each node in breadth-first order, null
// for a missing child, trailing nulls dropped; "[]" for the empty tree.
std::string level_order_line(const CvorStabla *root);

// True when both trees have the same shape and same_node holds for every pair
// of nodes in the same place. Walks without recursion, so chains of any depth
// compare.
bool same_tree(const CvorStabla *a, const CvorStabla *b,
               const std::function<bool(const CvorStabla *, const CvorStabla *)> &same_node);

// The same shape and the same value in every node.
bool same_tree(const CvorStabla *a, const CvorStabla *b);
