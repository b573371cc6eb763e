/*
 * Plain, unbalanced binary search tree of 32-bit signed values, with a loader
 * for a list of numbers, breadth-first printing, and a loader for a one-line
 * level-order description.
 *
 * Order rule: a value greater than a node's goes right, a value less than or
 * equal to it goes left, so equal values are kept, always on the left. The
 * shape follows the insertion order and may degenerate into a chain: no
 * operation recurses, and none needs more than constant extra memory except
 * the breadth-first routines, whose queue holds one level of the tree.
 *
 * A tree is held through a pointer to its root (null for the empty tree) and
 * owns its nodes, one malloc each. Only the printers write, to standard
 * output; nothing is printed on failure.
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

/* Reads decimal integers (white space skipped, optional sign) from the file
 * at putanja and inserts each into *koren, extending the tree already there.
 * Reading stops, with result 0, at end of file or at the first text that does
 * not begin a number. Returns 1 when a node cannot be allocated, and 2 when
 * the file cannot be opened (tree untouched), cannot be read, or holds a
 * number outside the 32-bit range; on 1 and read or range failures the values
 * inserted before stay in the tree. */
int ucitaj_stablo_iz_datoteke(const char *putanja, CvorStabla **koren);

/* Prints the values breadth-first, each as "%d " (no newline). Returns 0, or
 * -1 when a queue cell cannot be allocated; what was printed stays printed. */
int ispisi_stablo_po_sirini(CvorStabla *koren);

/* Builds a tree from the first line of the file at putanja: tokens split at
 * "[], \t\r\n", the root first, then the left and right child of each node in
 * the order the nodes were listed, "null" for a missing child. Returns 0 with
 * the tree (null for a first token "null") in *koren; 1 when memory runs out;
 * 2 when the file is missing, empty or unreadable, or the line has no token
 * or a token that is neither "null" nor a 32-bit decimal integer. Until the
 * whole line is read the caller's tree is untouched; then it is released, and
 * every later failure releases the partial tree and leaves *koren null. */
int ucitaj_nesortirano_stablo(const char *putanja, CvorStabla **koren);

#ifdef __cplusplus
}
#endif

#endif
