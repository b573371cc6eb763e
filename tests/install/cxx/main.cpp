// A C++ program built against an installed copy through find_package.
#include <strukture/avl.h>
#include <strukture/korvel.h>
#include <strukture/velmor.h>

#include <cstdlib>
#include <iostream>

// Exits with 1 when an AVL insertion or the map's initialisation fails; the other results show in
// the printed lines.
int main()
{
    AvlCvor *avl = nullptr;
    for (int32_t k : {50, 20, 80, 10}) {
        if (!avl_ubaci(&avl, k)) {
            return 1;
        }
    }
    const bool erased = avl_obrisi(&avl, 20);

    std::srand(3);
    HmMapa map{};
    if (hm_inicijalizuj(&map, 3) != 0) {
        return 1;
    }
    for (int32_t k = 0; k < 100; ++k) {
        hm_ubaci(&map, k, -k);
    }
    int32_t value = 0;
    // Key 99 was stored with -99, which is printed if the lookup succeeds, and 0 if not.
    const int found = hm_nadji(&map, 99, &value);

    CvorStabla *tree = nullptr;
    for (int32_t v : {2, 1, 3}) {
        dodaj_u_stablo(&tree, v);
    }
    Red queue;
    inicijalizuj_red(&queue);
    // The queue holds a reference to the root, so the tree is still released by its own call
    // below.
    enqueue(&queue, tree);

    std::cout << "avl valid " << avl_proveri(avl) << " erased " << erased << '\n'
              << "map " << map.broj_elemenata << " entries, 99 -> " << (found == 0 ? value : 0) << '\n'
              << "queue " << broj_elemenata_reda(&queue) << ", tree root " << pronadji_cvor(tree, 2)->vrednost
              << '\n';
    // The queue goes first, while the root it refers to still exists.
    obrisi_red(&queue);
    obrisi_stablo(tree);
    hm_unisti(&map);
    avl_oslobodi(avl);
    return 0;
}
