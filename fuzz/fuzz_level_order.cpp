// Level-order loader: any file content either builds a tree or fails with a
// null root, and the tree prints and releases cleanly.
#include "fuzz_input.h"
#include "velmor.h"

#include <cstdlib>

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
    if ((code != 0 && code != 2) || (code != 0 && root != nullptr)) {
        std::abort();
    }
    if (ispisi_stablo_po_sirini(root) != 0) {
        std::abort();
    }
    obrisi_stablo(root);
    return 0;
}
