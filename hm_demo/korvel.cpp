// Chained hash map with sentinel bucket heads, multiply-shift hashing and
// doubling above a load factor of 0.75.
#include "korvel.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr uint32_t kNajveciStepen = 31;
constexpr double kNajvecaPopunjenost = 0.75;

struct Parametri {
    uint32_t a;
    uint32_t b;
};

uint32_t slucajan() { return static_cast<uint32_t>(std::rand()); }

Parametri izvuci_parametre()
{
    const uint32_t r1 = slucajan();
    const uint32_t r2 = slucajan();
    const uint32_t r3 = slucajan();
    const uint32_t r4 = slucajan();
    return {((r1 << 16) ^ r2) | 1u, (r3 << 16) ^ r4};
}

constexpr uint32_t indeks(uint32_t a, uint32_t b, uint32_t bitovi, int32_t kljuc)
{
    return (a * static_cast<uint32_t>(kljuc) + b) >> (32 - bitovi);
}

HmCvor *glava(const HmMapa *m, int32_t kljuc) { return m->korpe[indeks(m->a, m->b, m->bitovi, kljuc)]; }

HmCvor *nova_glava()
{
    auto *g = static_cast<HmCvor *>(std::malloc(sizeof(HmCvor)));
    if (g != nullptr) {
        *g = HmCvor{0, 0, nullptr};
    }
    return g;
}

void oslobodi_glave(HmCvor **korpe, uint32_t koliko)
{
    for (uint32_t i = 0; i < koliko; ++i) {
        std::free(korpe[i]);
    }
    std::free(korpe);
}

// A complete table of 2^stepen zeroed heads, or null with nothing left
// allocated. A table whose size in bytes does not fit in size_t (2^30 links
// and more where size_t has 32 bits) is not asked for.
HmCvor **napravi_korpe(uint32_t stepen)
{
    const size_t broj = size_t{1} << stepen;
    if (broj > SIZE_MAX / sizeof(HmCvor *)) {
        return nullptr;
    }
    auto **korpe = static_cast<HmCvor **>(std::malloc(sizeof(HmCvor *) * broj));
    if (korpe == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < broj; ++i) {
        korpe[i] = nova_glava();
        if (korpe[i] == nullptr) {
            oslobodi_glave(korpe, i);
            return nullptr;
        }
    }
    return korpe;
}

bool treba_rasti(const HmMapa *m)
{
    return m->stepen < kNajveciStepen &&
           static_cast<double>(m->broj_elemenata) / static_cast<double>(m->broj_korpi) > kNajvecaPopunjenost;
}

// Doubles the table. The new table, heads included, is complete before
// anything else changes, so a failure leaves the map exactly as it was. Only
// then are the new hash parameters drawn. The old buckets are emptied in
// index order, each chain front to back, and every entry is relinked (not
// copied) to the front of its new chain, so entries that meet in a new bucket
// end up in the reverse of the order they were moved in:
//
//     old 0: h -> x -> y        new j: h -> z -> y -> x
//     old 1: h -> z
bool rasti(HmMapa *m)
{
    const uint32_t stepen = m->stepen + 1;
    HmCvor **nove = napravi_korpe(stepen);
    if (nove == nullptr) {
        return false;
    }
    const Parametri p = izvuci_parametre();
    for (uint32_t i = 0; i < m->broj_korpi; ++i) {
        HmCvor *stara_glava = m->korpe[i];
        for (HmCvor *c = stara_glava->sledeci; c != nullptr;) {
            HmCvor *sledeci = c->sledeci;
            HmCvor *nova_glava_lanca = nove[indeks(p.a, p.b, stepen, c->kljuc)];
            c->sledeci = nova_glava_lanca->sledeci;
            nova_glava_lanca->sledeci = c;
            c = sledeci;
        }
        std::free(stara_glava);
        m->korpe[i] = nullptr;
    }
    std::free(m->korpe);
    m->korpe = nove;
    m->broj_korpi = uint32_t{1} << stepen;
    m->stepen = stepen;
    m->bitovi = stepen;
    m->a = p.a;
    m->b = p.b;
    return true;
}

} // namespace

extern "C" {

int hm_inicijalizuj(HmMapa *m, uint32_t stepen)
{
    if (stepen < 1 || stepen > kNajveciStepen || m == nullptr) {
        return 1;
    }
    m->stepen = stepen;
    const Parametri p = izvuci_parametre();
    m->a = p.a;
    m->b = p.b;
    m->bitovi = stepen;
    m->broj_elemenata = 0;
    m->broj_korpi = uint32_t{1} << stepen;
    m->korpe = napravi_korpe(stepen);
    return m->korpe != nullptr ? 0 : 1;
}

int hm_ubaci(HmMapa *m, int32_t kljuc, int32_t vrednost)
{
    if (m == nullptr || m->korpe == nullptr) {
        return 1;
    }
    if (treba_rasti(m) && !rasti(m)) {
        return 1;
    }
    HmCvor *g = glava(m, kljuc);
    for (HmCvor *c = g->sledeci; c != nullptr; c = c->sledeci) {
        if (c->kljuc == kljuc) {
            c->vrednost = vrednost;
            return 0;
        }
    }
    auto *novi = static_cast<HmCvor *>(std::malloc(sizeof(HmCvor)));
    if (novi == nullptr) {
        return 1;
    }
    *novi = HmCvor{kljuc, vrednost, g->sledeci};
    g->sledeci = novi;
    ++m->broj_elemenata;
    return 0;
}

int hm_nadji(const HmMapa *m, int32_t kljuc, int32_t *vrednost)
{
    if (m == nullptr || m->korpe == nullptr || vrednost == nullptr) {
        return 2;
    }
    for (const HmCvor *c = glava(m, kljuc)->sledeci; c != nullptr; c = c->sledeci) {
        if (c->kljuc == kljuc) {
            *vrednost = c->vrednost;
            return 0;
        }
    }
    return 2;
}

int hm_obrisi(HmMapa *m, int32_t kljuc)
{
    if (m == nullptr || m->korpe == nullptr) {
        return 1;
    }
    for (HmCvor *prethodni = glava(m, kljuc); prethodni->sledeci != nullptr; prethodni = prethodni->sledeci) {
        HmCvor *c = prethodni->sledeci;
        if (c->kljuc == kljuc) {
            prethodni->sledeci = c->sledeci;
            --m->broj_elemenata;
            std::free(c);
            return 0;
        }
    }
    return 2;
}

void hm_unisti(HmMapa *m)
{
    if (m == nullptr || m->korpe == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < m->broj_korpi; ++i) {
        for (HmCvor *c = m->korpe[i]->sledeci; c != nullptr;) {
            HmCvor *sledeci = c->sledeci;
            std::free(c);
            c = sledeci;
        }
        std::free(m->korpe[i]);
        m->korpe[i] = nullptr;
    }
    std::free(m->korpe);
    m->korpe = nullptr;
    m->broj_korpi = 0;
    m->broj_elemenata = 0;
}

} // extern "C"
