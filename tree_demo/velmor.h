/*
 * Plain, unbalanced binary search tree of 32-bit signed values, with a loader
 * for a list of numbers, breadth-first printing, and a loader for a one-line
 * level-order description.
 *
 * Order rule: a value greater than a node's goes right, a value less than or
 * equal to it goes left, so equal values are kept, always on the left. The
 * shape follows the insertion order and may degenerate into a chain, so no
 * operation recurses. Extra memory is constant except in the number-list
 * loader (below), in the breadth-first routines, whose queue holds at most
 * the nodes of two adjacent levels (the rest of one level and the children
 * already queued from it), and in the level-order loader, which also holds
 * its first line.
 *
 * A tree is held through a pointer to its root (null for the empty tree) and
 * owns its nodes, one malloc each. Callers may read the node fields; only
 * this unit writes them. Nodes never move: only obrisi_stablo and the
 * level-order loader (which releases the caller's previous tree) free them.
 * Only the printers write, to standard output; nothing is printed on
 * failure.
 */
#ifndef VELMOR_H
#define VELMOR_H

#include <stdint.h>

#include "red.h"

#ifdef __cplusplus
extern "C" {
#endif

struct CvorStabla {
    int32_t vrednost;
    struct CvorStabla *levo;
    struct CvorStabla *desno;
};

/* A new leaf holding the value, or null when it cannot be allocated. */
CvorStabla *novi_cvor_stabla(int32_t vrednost);

/* Inserts the value by the order rule. Returns 0, or 1 when the node cannot
 * be allocated (the tree is then unchanged). */
int dodaj_u_stablo(CvorStabla **koren, int32_t vrednost);

/* The first node holding the value on its search path, or null. */
CvorStabla *pronadji_cvor(CvorStabla *cvor, int32_t vrednost);

/* Prints the values in order, one "%d\n" line each. The links are borrowed
 * during the walk and restored before it returns. */
void ispisi_stablo(CvorStabla *cvor);

/* Releases every node of the subtree; null is ignored. The caller's pointer
 * is not reset. */
void obrisi_stablo(CvorStabla *cvor);

/* Reads decimal integers as "%d" does (white space skipped, optional sign)
 * from the file at putanja and inserts each into *koren by the order rule,
 * extending the tree already there; the tree is node for node the one that
 * dodaj_u_stablo would build from them, the k-th number in the k-th node
 * allocated. Every order of the numbers loads in O(n log n) time or better,
 * none slower than random: a list that only ascends or only descends is
 * linked as it is read, any other is sorted once and linked after reading.
 * Beyond its nodes the loader touches at most 24 bytes per number and
 * allocates up to 48 (its record's capacity starts at 64 numbers and
 * doubles), all of it released before it returns. For 10^7 random numbers:
 * 305 MiB of nodes and 229 MiB of record resident, 534 MiB in all at the
 * peak, with 384 MiB allocated for the record. Returns
 *   0  at end of file or at the first text that does not begin a number (a NUL
 *      byte included): every number before it is in the tree;
 *   1  when a node, or the loader's own memory, cannot be allocated: the
 *      numbers before it are in the tree;
 *   2  when the file cannot be opened: the tree is untouched;
 *   2  when the file cannot be read, or holds a number outside the 32-bit
 *      range: the numbers before it are in the tree.
 * The file is closed in every case. */
int ucitaj_stablo_iz_datoteke(const char *putanja, CvorStabla **koren);

/* Prints the values breadth-first, each as "%d " (no newline). Returns 0, or
 * -1 when a queue cell cannot be allocated; what was printed stays printed. */
int ispisi_stablo_po_sirini(CvorStabla *koren);

/* Builds a tree from the first line of the file at putanja: tokens split at
 * "[], \t\r\n", the root first, then the left and right child of each node in
 * the order the nodes were listed, "null" for a missing child; tokens left
 * over once the tree is complete are ignored. Returns
 *   0  with the tree in *koren: the empty tree for a first token "null", else
 *      the nodes built before the tokens ran out or the tree was complete;
 *   1  when memory runs out reading the line: the caller's tree is untouched;
 *   1  when memory runs out building the tree: *koren is null;
 *   2  when the file is missing, empty or unreadable: the caller's tree is
 *      untouched;
 *   2  when the line holds a NUL byte (reading stops at it), no token, or a
 *      token that is neither "null" nor a 32-bit decimal integer as strtol
 *      reads it: *koren is null.
 * Once the line is read the caller's tree is released, whatever follows; the
 * partial tree of a failure is released too. */
int ucitaj_nesortirano_stablo(const char *putanja, CvorStabla **koren);

#ifdef __cplusplus
}
#endif

#endif
