/*
 * FIFO queue of references to search-tree nodes, kept as a singly linked list
 * of cells with a head, a tail and a count.
 *
 * Invariants: pocetak is null exactly when kraj is null and the count is 0;
 * the cell at kraj has no successor. The queue owns its cells (one malloc
 * each) but never reads, owns or releases the tree nodes it refers to; a null
 * reference is queued like any other. Callers may read the fields; only this
 * unit writes them. Every operation takes a queue that is not null.
 */
#ifndef RED_H
#define RED_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CvorStabla CvorStabla; /* defined in velmor.h */

typedef struct CvorReda {
    CvorStabla *podatak;
    struct CvorReda *sledeci; /* toward the tail */
} CvorReda;

typedef struct Red {
    CvorReda *pocetak; /* next to leave */
    CvorReda *kraj;    /* most recently added */
    uint64_t broj_elemenata;
} Red;

/* Makes the queue empty without releasing anything; always returns 0. */
int inicijalizuj_red(Red *red);

/* Appends the reference. Returns 0, or 1 when no cell can be allocated (the
 * queue is then unchanged). */
int enqueue(Red *red, CvorStabla *cvor);

/* Stores the oldest reference in *cvor, releases its cell and returns 0; the
 * receiver cvor must not be null. Returns 2 when the queue is empty (*cvor is
 * then left as it was). */
int dequeue(Red *red, CvorStabla **cvor);

/* The number of queued references. */
uint64_t broj_elemenata_reda(const Red *red);

/* 1 when the queue is empty, else 0. */
int red_je_prazan(const Red *red);

/* Releases every cell, head to tail, and leaves the queue empty. */
void obrisi_red(Red *red);

#ifdef __cplusplus
}
#endif

#endif
