/*
 * Bridge between the page and the modules compiled to WebAssembly. The page
 * calls the modules' public operations itself; this unit adds only what
 * JavaScript cannot do on its own: a table of the records' readable fields by
 * name, a standard output flushed after every printer call, and the seed of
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

/* One row of the layout table: a field as "record.field", under the page's
 * short name of the record ("cvor" for CvorStabla, "celija" for CvorReda),
 * with its byte offset and size; or a whole record as "record" with offset 0
 * and the record's size. */
typedef struct MostPolje {
    const char *ime;
    uint32_t pomak;
    uint32_t velicina;
} MostPolje;

/* The layout table, static and read-only; its row count goes to *broj. */
const MostPolje *most_polja(uint32_t *broj);

/* The printers, each followed by a flush of standard output, so that every
 * byte has reached the page when the call returns. */
void most_avl_ispisi_inorder(const AvlCvor *koren);
void most_avl_ispisi_stablo(const AvlCvor *koren);
int32_t most_ispisi_stablo_po_sirini(CvorStabla *koren);

/* Seeds the generator that korvel draws its hash parameters from. */
void most_srand(uint32_t seme);

#ifdef __cplusplus
}
#endif

#endif
