// Queue of tree-node references on a singly linked list. The list routines
// work on a head and a tail link only; the queue operations keep the count.
#include "red.h"

#include <cstdlib>

namespace {

// Leaves sledeci unset, so the caller must fill it in before linking the cell.
CvorReda *novi_cvor(CvorStabla *podatak)
{
    auto *cvor = static_cast<CvorReda *>(std::malloc(sizeof(CvorReda)));
    if (cvor != nullptr) {
        cvor->podatak = podatak;
    }
    return cvor;
}

int dodaj_na_kraj(CvorReda *&pocetak, CvorReda *&kraj, CvorStabla *podatak)
{
    // Allocated before any link is touched, so a failure leaves both ends as they were.
    CvorReda *cvor = novi_cvor(podatak);
    if (cvor == nullptr) {
        return 1;
    }
    cvor->sledeci = nullptr;
    // An empty list has no last cell to link from; the new cell then becomes both ends.
    if (pocetak == nullptr) {
        pocetak = cvor;
    } else {
        kraj->sledeci = cvor;
    }
    kraj = cvor;
    return 0;
}

int obrisi_sa_pocetka(CvorReda *&pocetak, CvorReda *&kraj, CvorStabla *&podatak)
{
    if (pocetak == nullptr) {
        return 2;
    }
    CvorReda *stari = pocetak;
    podatak = stari->podatak;
    pocetak = stari->sledeci;
    std::free(stari);
    // After the last cell leaves, kraj would still point at freed memory.
    if (pocetak == nullptr) {
        kraj = nullptr;
    }
    return 0;
}

} // namespace

extern "C" {

int inicijalizuj_red(Red *red)
{
    red->pocetak = nullptr;
    red->kraj = nullptr;
    red->broj_elemenata = 0;
    return 0;
}

int enqueue(Red *red, CvorStabla *cvor)
{
    const int rezultat = dodaj_na_kraj(red->pocetak, red->kraj, cvor);
    if (rezultat == 0) {
        ++red->broj_elemenata;
    }
    return rezultat;
}

int dequeue(Red *red, CvorStabla **cvor)
{
    // The helper takes *cvor by reference and writes the caller's variable directly, only on
    // success.
    const int rezultat = obrisi_sa_pocetka(red->pocetak, red->kraj, *cvor);
    if (rezultat == 0) {
        --red->broj_elemenata;
    }
    return rezultat;
}

uint64_t broj_elemenata_reda(const Red *red) { return red->broj_elemenata; }

int red_je_prazan(const Red *red) { return red->broj_elemenata == 0 ? 1 : 0; }

void obrisi_red(Red *red)
{
    for (CvorReda *cvor = red->pocetak; cvor != nullptr;) {
        // Read before the free, since the cell's link is gone afterwards.
        CvorReda *sledeci = cvor->sledeci;
        std::free(cvor);
        cvor = sledeci;
    }
    // Clears the dangling ends and the count, so the queue can be filled again at once.
    inicijalizuj_red(red);
}

} // extern "C"
