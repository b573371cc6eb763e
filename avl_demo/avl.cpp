// AVL tree: recursive insertion and deletion that rebalance on the way back
// up, with heights cached in every node.
//
// A worker returns the new root of the subtree it was given, and every frame
// on the way back up updates its node's height from its children and
// rebalances it.
#include "avl.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t visina(const AvlCvor *n) { return n != nullptr ? n->visina : -1; }

constexpr int32_t veci(int32_t a, int32_t b) { return a > b ? a : b; }

constexpr int32_t balans(const AvlCvor *n) { return visina(n->levo) - visina(n->desno); }

void azuriraj(AvlCvor *n) { n->visina = veci(visina(n->levo), visina(n->desno)) + 1; }

/*       y            x
 *      / \          / \
 *     x   c   =>   a   y
 *    / \              / \
 *   a   b            b   c
 */
AvlCvor *rotiraj_desno(AvlCvor *y)
{
    AvlCvor *x = y->levo;
    y->levo = x->desno;
    x->desno = y;
    azuriraj(y);
    azuriraj(x);
    return x;
}

/*     x                y
 *    / \              / \
 *   a   y     =>     x   c
 *      / \          / \
 *     b   c        a   b
 */
AvlCvor *rotiraj_levo(AvlCvor *x)
{
    AvlCvor *y = x->desno;
    x->desno = y->levo;
    y->levo = x;
    azuriraj(x);
    azuriraj(y);
    return y;
}

/* n's own height is current. A subtree two higher on one side is fixed by a
 * single rotation, or a double one when the heavy child leans the other way:
 *
 *   left-right: rotate l left, then n right
 *         n              n              m
 *        / \            / \           /   \
 *       l   d          m   d         l     n
 *      / \     =>     / \     =>    / \   / \
 *     a   m          l   c         a   b c   d
 *        / \        / \
 *       b   c      a   b
 *
 *   right-left: rotate r right, then n left
 *       n              n                m
 *      / \            / \             /   \
 *     a   r          a   m           n     r
 *        / \    =>      / \    =>   / \   / \
 *       m   d          b   r       a   b c   d
 *      / \                / \
 *     b   c              c   d
 */
AvlCvor *rebalansiraj(AvlCvor *n)
{
    const int32_t b = balans(n);
    if (b > 1) {
        if (balans(n->levo) < 0) {
            n->levo = rotiraj_levo(n->levo);
        }
        return rotiraj_desno(n);
    }
    if (b < -1) {
        if (balans(n->desno) > 0) {
            n->desno = rotiraj_desno(n->desno);
        }
        return rotiraj_levo(n);
    }
    return n;
}

AvlCvor *novi_list(int32_t kljuc, bool &ok)
{
    auto *novi = static_cast<AvlCvor *>(std::malloc(sizeof(AvlCvor)));
    if (novi == nullptr) {
        ok = false;
        return nullptr;
    }
    *novi = AvlCvor{kljuc, nullptr, nullptr, 0};
    return novi;
}

// ok is cleared when the new node cannot be allocated. The null handed back
// then lands in the link that was null already, so every frame recomputes
// the height it had and nothing rotates: the tree stays exactly as it was.
AvlCvor *ubaci_rec(AvlCvor *n, int32_t kljuc, bool &ok)
{
    if (n == nullptr) {
        return novi_list(kljuc, ok);
    }
    AvlCvor *&grana = kljuc > n->kljuc ? n->desno : n->levo;
    grana = ubaci_rec(grana, kljuc, ok);
    azuriraj(n);
    return rebalansiraj(n);
}

// Detaches the node with the smallest key; it is handed back through min,
// not released.
AvlCvor *izvadi_min(AvlCvor *n, AvlCvor *&min)
{
    if (n == nullptr) {
        min = nullptr;
        return nullptr;
    }
    if (n->levo == nullptr) {
        min = n;
        return n->desno;
    }
    n->levo = izvadi_min(n->levo, min);
    azuriraj(n);
    return rebalansiraj(n);
}

// Removes n itself. A node with two children keeps its record and takes the
// key of its in-order successor, which is unlinked and released instead.
AvlCvor *izbaci_cvor(AvlCvor *n)
{
    if (n->levo == nullptr) {
        AvlCvor *desno = n->desno;
        std::free(n);
        return desno;
    }
    if (n->desno == nullptr) {
        AvlCvor *levo = n->levo;
        std::free(n);
        return levo;
    }
    AvlCvor *min = nullptr;
    n->desno = izvadi_min(n->desno, min);
    n->kljuc = min->kljuc;
    std::free(min);
    azuriraj(n);
    return rebalansiraj(n);
}

AvlCvor *obrisi_rec(AvlCvor *n, int32_t kljuc, bool &nadjen)
{
    if (n == nullptr) {
        return nullptr;
    }
    if (kljuc == n->kljuc) {
        nadjen = true;
        return izbaci_cvor(n);
    }
    AvlCvor *&grana = kljuc < n->kljuc ? n->levo : n->desno;
    grana = obrisi_rec(grana, kljuc, nadjen);
    azuriraj(n);
    return rebalansiraj(n);
}

void inorder_rec(const AvlCvor *n)
{
    if (n == nullptr) {
        return;
    }
    inorder_rec(n->levo);
    std::printf("%d(h=%d,f=%d)  ", n->kljuc, n->visina, balans(n));
    inorder_rec(n->desno);
}

void ispisi_stablo_rec(const AvlCvor *n, int dubina)
{
    if (n == nullptr) {
        return;
    }
    ispisi_stablo_rec(n->desno, dubina + 1);
    for (int i = 0; i < dubina; ++i) {
        std::fputs("    ", stdout);
    }
    std::printf("%d(h=%d,f=%d)\n", n->kljuc, n->visina, balans(n));
    ispisi_stablo_rec(n->levo, dubina + 1);
}

// Bounds are carried in 64 bits so that the right subtree's lower bound
// kljuc + 1 exists for every 32-bit key.
bool proveri_rec(const AvlCvor *n, bool ima_donju, int64_t donja, bool ima_gornju, int64_t gornja,
                 int32_t &izracunata_visina)
{
    if (n == nullptr) {
        izracunata_visina = -1;
        return true;
    }
    if ((ima_donju && n->kljuc < donja) || (ima_gornju && n->kljuc > gornja)) {
        return false;
    }
    int32_t hl = 0;
    int32_t hr = 0;
    if (!proveri_rec(n->levo, ima_donju, donja, true, n->kljuc, hl) ||
        !proveri_rec(n->desno, true, int64_t{n->kljuc} + 1, ima_gornju, gornja, hr)) {
        return false;
    }
    const int32_t g = veci(hl, hr) + 1;
    if (n->visina != g || hl - hr < -1 || hl - hr > 1) {
        return false;
    }
    izracunata_visina = g;
    return true;
}

} // namespace

extern "C" {

bool avl_ubaci(AvlCvor **koren, int32_t kljuc)
{
    bool ok = true;
    AvlCvor *novi_koren = ubaci_rec(*koren, kljuc, ok);
    if (ok) {
        *koren = novi_koren;
    }
    return ok;
}

bool avl_obrisi(AvlCvor **koren, int32_t kljuc)
{
    bool nadjen = false;
    *koren = obrisi_rec(*koren, kljuc, nadjen);
    return nadjen;
}

AvlCvor *avl_nadji(AvlCvor *koren, int32_t kljuc)
{
    AvlCvor *n = koren;
    while (n != nullptr) {
        if (kljuc < n->kljuc) {
            n = n->levo;
        } else if (kljuc > n->kljuc) {
            n = n->desno;
        } else {
            return n;
        }
    }
    return nullptr;
}

void avl_oslobodi(AvlCvor *koren)
{
    if (koren == nullptr) {
        return;
    }
    avl_oslobodi(koren->levo);
    avl_oslobodi(koren->desno);
    std::free(koren);
}

void avl_ispisi_inorder(const AvlCvor *koren)
{
    inorder_rec(koren);
    std::putchar('\n');
}

void avl_ispisi_stablo(const AvlCvor *koren) { ispisi_stablo_rec(koren, 0); }

bool avl_proveri(const AvlCvor *koren)
{
    int32_t visina_stabla = 0;
    return proveri_rec(koren, false, 0, false, 0, visina_stabla);
}

} // extern "C"
