// avl_demo: builds an AVL tree from fixed keys, shows and validates it, looks
// one key up, deletes another, and shows and validates the tree again. A
// failed write to standard output ends it with status 1.
#include "avl.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t kKljucevi[] = {10, 20, 30, 40, 50, 25};
constexpr int32_t kTrazeni = 25;
constexpr int32_t kBrisani = 40;

const char *ocena(bool ispravno) { return ispravno ? "OK" : "NE VALJA"; }

// True when everything written to standard output has reached it.
bool izlaz_zapisan() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0; }

} // namespace

int main()
{
    AvlCvor *koren = nullptr;
    for (const int32_t kljuc : kKljucevi) {
        if (!avl_ubaci(&koren, kljuc)) {
            std::fprintf(stderr, "Greska: nema memorije pri ubacivanju %d\n", kljuc);
            std::exit(1);
        }
    }

    std::printf("Inorder posle ubacivanja:\n");
    avl_ispisi_inorder(koren);
    std::printf("\nStablo (sideways) posle ubacivanja:\n");
    avl_ispisi_stablo(koren);
    std::printf("\nProvera (AVL+BST): %s\n", ocena(avl_proveri(koren)));

    std::printf("\nNadji %d: %s\n", kTrazeni, avl_nadji(koren, kTrazeni) != nullptr ? "POSTOJI" : "NE POSTOJI");

    std::printf("\nBrisem %d...\n", kBrisani);
    const bool obrisan = avl_obrisi(&koren, kBrisani);
    std::printf("Obrisan? %s\n", obrisan ? "da" : "ne");

    std::printf("\nInorder posle brisanja %d:\n", kBrisani);
    avl_ispisi_inorder(koren);
    std::printf("\nStablo posle brisanja %d:\n", kBrisani);
    avl_ispisi_stablo(koren);
    std::printf("\nProvera (AVL+BST): %s\n", ocena(avl_proveri(koren)));

    avl_oslobodi(koren);
    return izlaz_zapisan() ? 0 : 1;
}
