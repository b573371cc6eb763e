// Randomized model test of the hash map: mixed insertions, replacements,
// lookups and removals mirrored on std::unordered_map, with occasional
// destroy-and-rebuild. After every step the counts agree and every entry
// sits in the bucket that the hash formula gives.
#pragma once

#include "op_source.h"

#include "korvel.h"

#include <string>

// The bucket that a table with these parameters gives the key.
uint32_t bucket(uint32_t a, uint32_t b, uint32_t bits, int32_t key);

// Empty when every stored entry sits in its formula bucket, every head is a
// zeroed sentinel, and the record's fields agree with each other.
std::string check_hm_layout(const HmMapa &m);

// Empty on success, otherwise a description of the first disagreement.
std::string run_hm_model(OpSource &ops);
