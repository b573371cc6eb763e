/*
 * AVL tree of 32-bit signed keys.
 *
 * A tree is held by its user as a pointer to the root node; the empty tree is
 * the null pointer. Operations that may replace the root take its address.
 *
 * Invariants after every operation on a tree of distinct keys: every `visina`
 * is the height of its subtree (a leaf has 0, an absent child counts -1), the
 * balance height(levo) - height(desno) of every node is -1, 0 or +1, keys in a
 * left subtree are smaller and keys in a right subtree larger than the node's.
 * The height therefore stays below 1.45 log2(n + 2), which bounds the depth of
 * the recursive workers.
 *
 * Equal keys are accepted: a key equal to a node's key goes into its left
 * subtree. Rotations may later move an equal key into a right subtree, which
 * the validator reports as invalid.
 *
 * Nodes are allocated one by one with malloc and released with free. No
 * operation checks its input tree or prints anything except the printers.
 *
 * Callers may read every field of a node; only this unit writes them.
 *
 * Pointer stability: insertion moves no key between nodes, so every node
 * pointer stays valid and keeps its key (rotations change only links and
 * heights). Deletion releases one node record: the node holding the key when
 * it has at most one child, otherwise that node's in-order successor, whose
 * key the node then takes. So after avl_obrisi a pointer to the removed key's
 * node, or to its successor's, may point at another key or at freed memory;
 * pointers to every other node stay valid. Lookups and the printers change
 * nothing.
 */
#ifndef AVL_H
#define AVL_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AvlCvor {
    int32_t kljuc;
    struct AvlCvor *levo;
    struct AvlCvor *desno;
    int32_t visina;
} AvlCvor;

/* Inserts the key and rebalances; true on success. False when no node could
 * be allocated: the tree and *koren are then exactly as they were. */
bool avl_ubaci(AvlCvor **koren, int32_t kljuc);

/* Removes the first node on the search path whose key equals kljuc, releases
 * one node record (see pointer stability above) and rebalances; true then.
 * False when there is none: the tree is unchanged. */
bool avl_obrisi(AvlCvor **koren, int32_t kljuc);

/* The first node on the search path holding kljuc, or null. */
AvlCvor *avl_nadji(AvlCvor *koren, int32_t kljuc);

/* Releases every node (post-order); null does nothing. The caller's root
 * pointer is not reset and must not be used again. */
void avl_oslobodi(AvlCvor *koren);

/* Writes to standard output one line in key order, each node as
 * "key(h=height,f=balance)" followed by two spaces, then a newline. */
void avl_ispisi_inorder(const AvlCvor *koren);

/* Writes to standard output the tree turned a quarter to the left: one node
 * label per line, the root at the margin, larger keys above, four spaces of
 * indent per level. */
void avl_ispisi_stablo(const AvlCvor *koren);

/* True when the search order holds (equal keys only to the left), every stored
 * height is the recomputed one and every balance is -1, 0 or +1. */
bool avl_proveri(const AvlCvor *koren);

#ifdef __cplusplus
}
#endif

#endif
