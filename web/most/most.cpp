/*
 * Describes the record layouts to the page as named rows and wraps the tree printers so buffered
 * output is flushed before they return. Rows are found by name, so their order is free, but
 * renaming a field also changes the name the page must look up.
 */
#include "most.h"

#include "korvel.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

// Rows under the page's short name of each record.
#define POLJE(ime, zapis, polje) {ime "." #polje, offsetof(zapis, polje), sizeof(zapis::polje)}
// No dot in the name marks a whole record, whereas POLJE("avl", AvlCvor, kljuc) yields
// "avl.kljuc".
#define ZAPIS(ime, zapis) {ime, 0, sizeof(zapis)}

// Every field the page reads, and the records it allocates itself.
constexpr MostPolje kPolja[] = {
    POLJE("avl", AvlCvor, kljuc), POLJE("avl", AvlCvor, visina), POLJE("avl", AvlCvor, levo),
    POLJE("avl", AvlCvor, desno),
    POLJE("cvor", CvorStabla, vrednost), POLJE("cvor", CvorStabla, levo), POLJE("cvor", CvorStabla, desno),
    ZAPIS("red", Red), POLJE("red", Red, pocetak), POLJE("red", Red, broj_elemenata),
    POLJE("celija", CvorReda, podatak), POLJE("celija", CvorReda, sledeci),
    ZAPIS("mapa", HmMapa), POLJE("mapa", HmMapa, korpe), POLJE("mapa", HmMapa, broj_korpi),
    POLJE("mapa", HmMapa, broj_elemenata), POLJE("mapa", HmMapa, stepen), POLJE("mapa", HmMapa, a),
    POLJE("mapa", HmMapa, b), POLJE("mapa", HmMapa, bitovi),
    POLJE("hm", HmCvor, kljuc), POLJE("hm", HmCvor, vrednost), POLJE("hm", HmCvor, sledeci),
};

#undef POLJE
#undef ZAPIS

} // namespace

extern "C" {

const MostPolje *most_polja(uint32_t *broj)
{
    *broj = sizeof kPolja / sizeof kPolja[0];
    // Static storage keeps the rows valid after the return, so the caller must not free them.
    return kPolja;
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
    // Runs before the result is returned, so a failed walk's partial output is also delivered.
    std::fflush(stdout);
    return rezultat;
}

void most_srand(uint32_t seme) { std::srand(seme); }

} // extern "C"
