/*
 * Feeds the fuzzer's bytes to the AVL model harness as operations.
 */
#include "avl_model.h"
#include "fuzz_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) { return fuzz_model(run_avl_model, data, size); }
