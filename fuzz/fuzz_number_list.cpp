// Number-list loader: any file content loads, prints and releases cleanly,
// with the result of a plain character-by-character reading of "%d" numbers,
// into the very tree that inserting those numbers from the root builds.
#include "fuzz_input.h"
#include "tree_shape.h"
#include "velmor.h"

#include <cstdlib>
#include <vector>

namespace {

// Numbers up to the first text that does not begin one; 2 when a number
// falls outside the 32-bit range.
int expected_values(const uint8_t *data, size_t size, std::vector<int32_t> &values)
{
    size_t i = 0;
    for (;;) {
        while (i < size && (data[i] == ' ' || (data[i] >= '\t' && data[i] <= '\r'))) {
            ++i;
        }
        const bool negative = i < size && data[i] == '-';
        if (i < size && (data[i] == '-' || data[i] == '+')) {
            ++i;
        }
        if (i >= size || data[i] < '0' || data[i] > '9') {
            return 0;
        }
        int64_t magnitude = 0;
        for (; i < size && data[i] >= '0' && data[i] <= '9'; ++i) {
            magnitude = magnitude * 10 + (data[i] - '0');
            if (magnitude > (negative ? int64_t{1} << 31 : INT32_MAX)) {
                return 2;
            }
        }
        values.push_back(static_cast<int32_t>(negative ? -magnitude : magnitude));
    }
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
    CvorStabla *root = nullptr;
    const int code = ucitaj_stablo_iz_datoteke(input.path(), &root);
    std::vector<int32_t> values;
    const int expected_code = expected_values(data, size, values);
    CvorStabla *expected = nullptr;
    for (const int32_t v : values) {
        dodaj_u_stablo(&expected, v);
    }
    if (code != expected_code || !same_tree(root, expected)) {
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
