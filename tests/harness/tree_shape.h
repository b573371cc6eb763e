// Shapes of search trees, for comparing a tree with the one it should be.
#pragma once

#include "velmor.h"

#include <string>

// "(value left right)", "." for an empty subtree.
std::string tree_shape(const CvorStabla *root);

// True when both trees have the same shape and the same value in every node.
// Walks without recursion, so chains of any depth compare.
bool same_tree(const CvorStabla *a, const CvorStabla *b);
