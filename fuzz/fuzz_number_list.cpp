// Number-list loader: any file content loads, prints and releases cleanly,
// with the result of the number-list model's plain reading of the same
// bytes, into the very tree that inserting those numbers from the root
// builds. The input's length picks the tree that the list extends: none, a
// search tree, or trees whose values are out of search order.
#include "fuzz_input.h"
#include "number_list_model.h"
#include "tree_shape.h"
#include "velmor.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Level-order lines of the trees that a list extends; the empty line leaves
// the tree empty.
constexpr const char *kBases[] = {"", "[40, 20, 60, 10, 30, 50, 70]", "[50, 90, 10, 5, 95, null, 1, null, 60]",
                                  "[7, 7, 7, null, 7, 7]", "[0, null, -10, null, 10, 20]"};

CvorStabla *base_tree(size_t size)
{
    const char *line = kBases[size % (sizeof kBases / sizeof kBases[0])];
    CvorStabla *root = nullptr;
    if (*line != '\0') {
        const InputFile file(reinterpret_cast<const uint8_t *>(line), std::char_traits<char>::length(line));
        if (ucitaj_nesortirano_stablo(file.path(), &root) != 0) {
            std::abort();
        }
    }
    return root;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const InputFile input(data, size);
    CvorStabla *root = base_tree(size);
    const int code = ucitaj_stablo_iz_datoteke(input.path(), &root);
    const NumberListReading reading = read_number_list(std::string_view(reinterpret_cast<const char *>(data), size));
    CvorStabla *expected = base_tree(size);
    for (const int32_t v : reading.values) {
        dodaj_u_stablo(&expected, v);
    }
    if (code != reading.code || !same_tree(root, expected)) {
        std::abort();
    }
    obrisi_stablo(expected);
    if (ispisi_stablo_po_sirini(root) != 0) {
        std::abort();
    }
    ispisi_stablo(root);
    obrisi_stablo(root);
    return 0;
}
