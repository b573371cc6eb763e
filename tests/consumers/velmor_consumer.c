/* A C program that uses the search tree and queue objects on their own. */
#include "red.h"
#include "velmor.h"

#include <stdio.h>

int main(void)
{
    /* 30 comes twice, so inserting a key that is already in the tree must also return 0. */
    static const int32_t values[] = {50, 30, 70, 20, 40, 60, 80, 30};
    CvorStabla *root = NULL;
    Red queue;
    CvorStabla *out = NULL;
    size_t i;

    for (i = 0; i < sizeof values / sizeof values[0]; ++i) {
        if (dodaj_u_stablo(&root, values[i]) != 0) {
            puts("insertion failed");
            return 1;
        }
    }
    if (pronadji_cvor(root, 60) == NULL || pronadji_cvor(root, 65) != NULL) {
        puts("lookup wrong");
        return 1;
    }
    inicijalizuj_red(&queue);
    /* The terms run left to right: the count is taken with two nodes queued, then the dequeue must
       give back root, the first one in. */
    if (enqueue(&queue, root) != 0 || enqueue(&queue, root->levo) != 0 || broj_elemenata_reda(&queue) != 2 ||
        dequeue(&queue, &out) != 0 || out != root) {
        puts("queue wrong");
        return 1;
    }
    /* One node is still queued here, and the tree is printed afterwards, so clearing the queue
       must not free the tree nodes it refers to. */
    obrisi_red(&queue);
    if (red_je_prazan(&queue) != 1) {
        puts("queue not emptied");
        return 1;
    }
    ispisi_stablo(root);
    if (ispisi_stablo_po_sirini(root) != 0) {
        return 1;
    }
    putchar('\n');
    obrisi_stablo(root);
    return 0;
}
