/*
 * Hash map from 32-bit keys to 32-bit signed values, with separate chaining.
 *
 * The table has 2^stepen buckets. Each bucket is a sentinel head node that
 * never holds an entry; its `sledeci` starts the bucket's chain. A key k lives
 * in bucket ((a * k + b) mod 2^32) >> (32 - bitovi), all in unsigned 32-bit
 * arithmetic, so the top `bitovi` bits of the hash pick the bucket. Keys are
 * hashed and compared as their uint32_t bit patterns.
 *
 * Whenever a table is built (creation and growth) a and b are drawn afresh
 * from four successive rand() values r1..r4: a = ((r1 << 16) ^ r2) | 1 and
 * b = (r3 << 16) ^ r4. The program seeds rand; this unit never does.
 *
 * Before every insertion, a table holding more than 0.75 entries per bucket
 * doubles, with fresh hash parameters. A table of 2^31 buckets does not grow
 * any further.
 *
 * The caller owns the HmMapa record; the unit owns the table, every head and
 * every entry, each allocated on its own with malloc. Callers may read the
 * record's fields and the entries; only this unit writes them. No operation
 * prints.
 *
 * Pointer stability: entries are relinked, never copied, so an entry keeps
 * its address from the insertion that made it until the removal of its key
 * or hm_unisti, across any number of growths. Only hm_obrisi and hm_unisti
 * release entries.
 */
#ifndef KORVEL_H
#define KORVEL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct HmCvor {
    int32_t kljuc;
    int32_t vrednost;
    struct HmCvor *sledeci;
} HmCvor;

typedef struct HmMapa {
    HmCvor **korpe;          /* broj_korpi bucket heads; null when not initialised */
    uint32_t broj_korpi;     /* 2^stepen */
    uint32_t broj_elemenata; /* stored entries */
    uint32_t stepen;
    uint32_t a;              /* hash multiplier, odd */
    uint32_t b;              /* hash addend */
    uint32_t bitovi;         /* hash bits that pick the bucket; equals stepen */
} HmMapa;

/* Builds an empty table of 2^stepen buckets, 1 <= stepen <= 31, drawing a and
 * b. Returns 0; 1 when stepen is out of range or m is null (nothing touched),
 * or when memory runs out (korpe is then null and nothing stays allocated).
 * A table whose size in bytes does not fit in size_t (2^30 buckets and more
 * where size_t has 32 bits) counts as memory running out and is never asked
 * for; growth treats it the same way.
 * Whatever m held before is overwritten, not released. */
int hm_inicijalizuj(HmMapa *m, uint32_t stepen);

/* Stores the value under the key, replacing an existing value, and returns 0.
 * Returns 1 when m or its table is missing (nothing changes) or memory runs
 * out: a growth that fails leaves the map exactly as it was; when the entry
 * itself cannot be allocated the map is left without the key, and a growth
 * that this call completed before stays. */
int hm_ubaci(HmMapa *m, int32_t kljuc, int32_t vrednost);

/* Copies the key's value to *vrednost and returns 0; returns 2 when the key
 * is absent or m, its table or vrednost is missing. */
int hm_nadji(const HmMapa *m, int32_t kljuc, int32_t *vrednost);

/* Removes the key's entry and returns 0; 1 when m or its table is missing;
 * 2 when the key is absent. The table never shrinks. */
int hm_obrisi(HmMapa *m, int32_t kljuc);

/* Releases every entry, head and the table, and leaves korpe null and both
 * counts 0; stepen, a, b and bitovi keep their values. Does nothing for a
 * null or uninitialised map. */
void hm_unisti(HmMapa *m);

#ifdef __cplusplus
}
#endif

#endif
