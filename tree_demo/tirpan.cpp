// tree_demo: lists a small fixed search tree in order, then loads "ulaz.txt"
// (a list of numbers) and "ulaz2.txt" (a level-order line) from the working
// directory and prints each tree breadth-first. A failed insertion, load or
// breadth-first print releases the current tree and ends the run with -1,
// printing nothing more. A failed write to standard output does not stop the
// run: the stream keeps its error, which is looked at once at the end, and
// the run then ends with -1.
#include "velmor.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int32_t kVrednosti[] = {3, 5, 4, 2, 1};
constexpr const char *kListaBrojeva = "ulaz.txt";
constexpr const char *kPoNivoima = "ulaz2.txt";

int neuspeh(CvorStabla *koren)
{
    obrisi_stablo(koren);
    return -1;
}

// True when everything written to standard output has reached it.
bool izlaz_zapisan() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0; }

} // namespace

int main()
{
    CvorStabla *koren = nullptr;
    for (const int32_t v : kVrednosti) {
        if (dodaj_u_stablo(&koren, v) != 0) {
            return neuspeh(koren);
        }
    }
    ispisi_stablo(koren);
    std::putchar('\n');
    obrisi_stablo(koren);
    koren = nullptr;

    if (ucitaj_stablo_iz_datoteke(kListaBrojeva, &koren) != 0 || ispisi_stablo_po_sirini(koren) != 0) {
        return neuspeh(koren);
    }
    std::putchar('\n');
    obrisi_stablo(koren);
    koren = nullptr;

    if (ucitaj_nesortirano_stablo(kPoNivoima, &koren) != 0 || ispisi_stablo_po_sirini(koren) != 0) {
        return neuspeh(koren);
    }
    std::putchar('\n');
    obrisi_stablo(koren);
    return izlaz_zapisan() ? 0 : -1;
}
