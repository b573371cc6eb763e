// Randomized model tests of the queue and of the search tree.
//
// Queue: enqueues and dequeues mirrored on std::deque, with count, emptiness
// and link invariants checked after every step, and the queue emptied at
// random with obrisi_red.
//
// Search tree: insertions of values from a narrow range (so equal values are
// common) mirrored on std::multiset; lookups must find a node holding the
// value exactly when the model has it, the in-order listing must equal the
// model, and breadth-first printing must list every value once.
#pragma once

#include "op_source.h"

#include <string>

std::string run_queue_model(OpSource &ops);
std::string run_tree_model(OpSource &ops);
