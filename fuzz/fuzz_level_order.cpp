// Level-order loader: for any file content the loader returns the result of
// a plain reading of the line to the same rules and builds the same tree,
// which prints and releases cleanly.
#include "fuzz_input.h"
#include "level_order_model.h"
#include "tree_shape.h"
#include "velmor.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const InputFile input(data, size);
    CvorStabla *root = nullptr;
    const int code = ucitaj_nesortirano_stablo(input.path(), &root);
    const LevelOrderReading expected =
        read_level_order(std::string_view(reinterpret_cast<const char *>(data), size));
    if (code != expected.code || !same_tree(root, expected.root())) {
        std::abort();
    }
    if (ispisi_stablo_po_sirini(root) != 0) {
        std::abort();
    }
    obrisi_stablo(root);
    return 0;
}
