/* A C program built against an installed copy: it uses the AVL tree, the
 * queue, the search tree and the hash map through <strukture/...> headers. */
#include <strukture/avl.h>
#include <strukture/korvel.h>
#include <strukture/red.h>
#include <strukture/velmor.h>

#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    AvlCvor *avl = NULL;
    CvorStabla *tree = NULL;
    CvorStabla *out = NULL;
    HmMapa map;
    Red queue;
    int32_t value = 0;
    int32_t i;

    for (i = 1; i <= 7; ++i) {
        if (!avl_ubaci(&avl, i) || dodaj_u_stablo(&tree, 8 - i) != 0) {
            return 1;
        }
    }
    srand(7u);
    if (hm_inicijalizuj(&map, 2) != 0 || hm_ubaci(&map, 42, 4242) != 0 || hm_nadji(&map, 42, &value) != 0) {
        return 1;
    }
    inicijalizuj_red(&queue);
    if (enqueue(&queue, tree) != 0 || dequeue(&queue, &out) != 0 || out != tree) {
        return 1;
    }
    printf("avl root %d height %d valid %d\n", (int)avl->kljuc, (int)avl->visina, (int)avl_proveri(avl));
    printf("map 42 -> %d\n", (int)value);
    printf("tree breadth-first: ");
    if (ispisi_stablo_po_sirini(tree) != 0) {
        return 1;
    }
    printf("\n");
    avl_oslobodi(avl);
    obrisi_stablo(tree);
    hm_unisti(&map);
    return 0;
}
