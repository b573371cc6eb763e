/*
 * Gives the page a positional list of record offsets and sizes, and wraps the tree printers so
 * stdio's buffer is flushed before control returns. The compiler derives the numbers from the
 * record definitions, so they follow layout changes, but inserting or reordering entries shifts
 * what each index means.
 */
#include "most.h"

#include "korvel.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

// The page reads the records through these offsets, in this order.
constexpr int32_t kRaspored[] = {
    offsetof(AvlCvor, kljuc), offsetof(AvlCvor, levo), offsetof(AvlCvor, desno), offsetof(AvlCvor, visina),
    offsetof(CvorStabla, vrednost), offsetof(CvorStabla, levo), offsetof(CvorStabla, desno),
    offsetof(Red, pocetak), offsetof(Red, kraj), offsetof(Red, broj_elemenata), sizeof(Red),
    offsetof(CvorReda, podatak), offsetof(CvorReda, sledeci),
    offsetof(HmMapa, korpe), offsetof(HmMapa, broj_korpi), offsetof(HmMapa, broj_elemenata),
    offsetof(HmMapa, stepen), offsetof(HmMapa, a), offsetof(HmMapa, b), offsetof(HmMapa, bitovi), sizeof(HmMapa),
    offsetof(HmCvor, kljuc), offsetof(HmCvor, vrednost), offsetof(HmCvor, sledeci),
};

} // namespace

extern "C" {

int32_t most_raspored(int32_t *raspored, int32_t kapacitet)
{
    int32_t n = 0;
    for (const int32_t vrednost : kRaspored) {
        // Checked before the store, so a short buffer gets a prefix: capacity 10 of the 24 values
        // stops before sizeof(Red), at index 10.
        if (n == kapacitet) {
            break;
        }
        raspored[n++] = vrednost;
    }
    return n;
}

void most_avl_ispisi_inorder(const AvlCvor *koren)
{
    avl_ispisi_inorder(koren);
    std::fflush(stdout);
}

void most_avl_ispisi_stablo(const AvlCvor *koren)
{
    avl_ispisi_stablo(koren);
    std::fflush(stdout);
}

int32_t most_ispisi_stablo_po_sirini(CvorStabla *koren)
{
    const int rezultat = ispisi_stablo_po_sirini(koren);
    // Flushed on failure too, since values printed before a -1 still count as output.
    std::fflush(stdout);
    return rezultat;
}

void most_ispisi_stablo(CvorStabla *koren)
{
    ispisi_stablo(koren);
    std::fflush(stdout);
}

void most_srand(uint32_t seme) { std::srand(seme); }

} // extern "C"
