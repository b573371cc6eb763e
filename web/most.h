/*
 * Bridge between the page and the modules compiled to WebAssembly. The page
 * calls the modules' public operations itself; this unit adds only what
 * JavaScript cannot do on its own: where each readable field of the records
 * lies, a standard output flushed after every printer call, and the seed of
 * rand. It never writes a record.
 */
#ifndef MOST_H
#define MOST_H

#include <stdint.h>

#include "avl.h"
#include "velmor.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fills raspored with the byte offsets of the readable fields and the sizes
 * of the records, in the order the page's memory view expects (see
 * most.cpp); returns how many values it wrote, at most kapacitet. */
int32_t most_raspored(int32_t *raspored, int32_t kapacitet);

/* The printers, each followed by a flush of standard output, so that every
 * byte has reached the page when the call returns. */
void most_avl_ispisi_inorder(const AvlCvor *koren);
void most_avl_ispisi_stablo(const AvlCvor *koren);
int32_t most_ispisi_stablo_po_sirini(CvorStabla *koren);
void most_ispisi_stablo(CvorStabla *koren);

/* Seeds the generator that korvel draws its hash parameters from. */
void most_srand(uint32_t seme);

#ifdef __cplusplus
}
#endif

#endif
