// Unbalanced search tree, its two file loaders and breadth-first printing.
//
// Every walk is a loop. Release flattens the tree with right rotations as it
// goes and in-order printing threads the tree (Morris traversal), so neither
// needs a stack, and a degenerate tree of any depth is handled in constant
// extra memory.
#include "velmor.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int64_t kNajmanji = INT32_MIN;
constexpr int64_t kNajveci = INT32_MAX;

constexpr bool je_razmak(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool je_cifra(int c) { return c >= '0' && c <= '9'; }

// A decimal number built digit by digit, kept within the 32-bit range of its
// sign.
class Broj32 {
public:
    explicit Broj32(bool negativan) : negativan_(negativan) {}

    // Appends one digit; false once the number has left the range.
    bool dodaj_cifru(int cifra)
    {
        apsolutna_ = apsolutna_ * 10 + (cifra - '0');
        return apsolutna_ <= (negativan_ ? -kNajmanji : kNajveci);
    }
    int32_t vrednost() const { return static_cast<int32_t>(negativan_ ? -apsolutna_ : apsolutna_); }

private:
    bool negativan_;
    int64_t apsolutna_ = 0;
};

enum class Broj { procitan, nema, van_opsega };

// One number the way "%d" reads it: white space skipped, an optional sign,
// decimal digits. The character after the digits stays in the stream. The
// file is private to the loader, so its lock is not taken for every byte.
Broj procitaj_broj(std::FILE *f, int32_t &vrednost)
{
    int c = getc_unlocked(f);
    while (je_razmak(c)) {
        c = getc_unlocked(f);
    }
    const bool negativan = c == '-';
    if (c == '-' || c == '+') {
        c = getc_unlocked(f);
    }
    if (!je_cifra(c)) {
        return Broj::nema;
    }
    Broj32 broj(negativan);
    for (; je_cifra(c); c = getc_unlocked(f)) {
        if (!broj.dodaj_cifru(c)) {
            return Broj::van_opsega;
        }
    }
    ungetc(c, f);
    vrednost = broj.vrednost();
    return Broj::procitan;
}

// A token as strtol would take it in base 10, and nothing after it, within
// the 32-bit range.
bool pretvori(const char *token, int32_t &vrednost)
{
    const char *p = token;
    while (je_razmak(*p)) {
        ++p;
    }
    const bool negativan = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    if (!je_cifra(*p)) {
        return false;
    }
    Broj32 broj(negativan);
    for (; je_cifra(*p); ++p) {
        if (!broj.dodaj_cifru(*p)) {
            return false;
        }
    }
    vrednost = broj.vrednost();
    return *p == '\0';
}

int je_null(const char *token) { return token != nullptr && std::strcmp(token, "null") == 0 ? 1 : 0; }

constexpr bool je_granicnik(char c)
{
    return c == '[' || c == ']' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The next token of a NUL-terminated line, cut off in place, or null at the
// end; `p` moves past it.
char *sledeci_token(char *&p)
{
    while (*p != '\0' && je_granicnik(*p)) {
        ++p;
    }
    if (*p == '\0') {
        return nullptr;
    }
    char *token = p;
    while (*p != '\0' && !je_granicnik(*p)) {
        ++p;
    }
    if (*p != '\0') {
        *p++ = '\0';
    }
    return token;
}

constexpr int64_t veci(int64_t a, int64_t b) { return a > b ? a : b; }
constexpr int64_t manji(int64_t a, int64_t b) { return a < b ? a : b; }

// Where the previous insertion of a number list went: the deepest steps of
// its path, each a node with the interval (donja, gornja] of the values whose
// path from the root passes through that node. A step to the right raises the
// lower bound to the node's value, a step to the left lowers the upper bound
// to it, and neither is ever loosened, so the intervals stay exact in a tree
// that is not in search order, and they nest down the path. A value that lies
// in a kept interval follows the same path down to that node, so its walk
// starts there: sorted and nearly sorted lists insert in a few steps each,
// not the whole chain.
//
// The steps are a stack. The climb pops the steps whose interval does not
// hold the value, and the walk pushes every step it takes, so each step is
// popped at most once for the one time it was pushed. A full stack drops its
// shallower half.
class Prst {
public:
    // Links the node where inserting it from the root would, walking down
    // from the deepest kept step whose interval holds its value.
    void dodaj(CvorStabla *&koren, CvorStabla *novi)
    {
        const int64_t v = novi->vrednost;
        while (broj_ > 0 && !drzi(put_[broj_ - 1], v)) {
            --broj_;
        }
        if (broj_ == 0) {
            if (koren == nullptr) {
                koren = novi;
                zapamti(Korak{novi, kNajmanji - 1, kNajveci});
                return;
            }
            zapamti(Korak{koren, kNajmanji - 1, kNajveci});
        }
        Korak k = put_[broj_ - 1];
        for (;;) {
            const int64_t u = k.cvor->vrednost;
            const bool desno = v > u;
            CvorStabla *&veza = desno ? k.cvor->desno : k.cvor->levo;
            if (desno) {
                k.donja = veci(k.donja, u);
            } else {
                k.gornja = manji(k.gornja, u);
            }
            if (veza == nullptr) {
                veza = novi;
                zapamti(Korak{novi, k.donja, k.gornja});
                return;
            }
            k.cvor = veza;
            zapamti(k);
        }
    }

private:
    struct Korak {
        CvorStabla *cvor;
        int64_t donja;
        int64_t gornja;
    };
    static constexpr size_t kDubina = 64;

    static bool drzi(const Korak &k, int64_t v) { return v > k.donja && v <= k.gornja; }
    void zapamti(const Korak &k)
    {
        if (broj_ == kDubina) {
            for (size_t i = 0; i < kDubina / 2; ++i) {
                put_[i] = put_[i + kDubina / 2];
            }
            broj_ = kDubina / 2;
        }
        put_[broj_++] = k;
    }

    Korak put_[kDubina];
    size_t broj_ = 0;
};

enum class Linija { procitana, sa_nulom, prazna, nema_memorije };

// Reads the first line, line end included, into a malloc'd NUL-terminated
// buffer that grows as needed. Nothing after the line end is taken. An empty
// file and a read error both count as no line, and a line holding a NUL byte
// cannot be split into tokens; nothing stays allocated in those cases.
Linija procitaj_prvu_liniju(std::FILE *f, char *&linija)
{
    size_t kapacitet = 256;
    size_t duzina = 0;
    auto *bafer = static_cast<char *>(std::malloc(kapacitet));
    if (bafer == nullptr) {
        return Linija::nema_memorije;
    }
    for (int c = getc_unlocked(f); c != EOF; c = getc_unlocked(f)) {
        if (duzina + 1 == kapacitet) {
            auto *veci = static_cast<char *>(std::realloc(bafer, kapacitet * 2));
            if (veci == nullptr) {
                std::free(bafer);
                return Linija::nema_memorije;
            }
            bafer = veci;
            kapacitet *= 2;
        }
        bafer[duzina++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    if (duzina == 0 || std::ferror(f) != 0) {
        std::free(bafer);
        return Linija::prazna;
    }
    if (std::memchr(bafer, '\0', duzina) != nullptr) {
        std::free(bafer);
        return Linija::sa_nulom;
    }
    bafer[duzina] = '\0';
    linija = bafer;
    return Linija::procitana;
}

void isprazni(Red &red)
{
    CvorStabla *ignorisan = nullptr;
    while (dequeue(&red, &ignorisan) == 0) {
    }
}

// Attaches the node that a token describes, the root or a child, at `dete`
// and enqueues it, unless the token is "null". Returns 0, 1 when memory runs
// out, 2 for a malformed token.
int dodaj_dete(char *token, CvorStabla *&dete, Red &red)
{
    if (je_null(token)) {
        return 0;
    }
    int32_t vrednost = 0;
    if (!pretvori(token, vrednost)) {
        return 2;
    }
    dete = novi_cvor_stabla(vrednost);
    if (dete == nullptr || enqueue(&red, dete) != 0) {
        return 1;
    }
    return 0;
}

int izgradi_po_nivoima(char *linija, CvorStabla *&koren)
{
    char *p = linija;
    char *token = sledeci_token(p);
    if (token == nullptr) {
        return 2;
    }
    Red red;
    inicijalizuj_red(&red);
    if (const int rezultat = dodaj_dete(token, koren, red); rezultat != 0) {
        return rezultat;
    }
    CvorStabla *roditelj = nullptr;
    while (dequeue(&red, &roditelj) == 0) {
        CvorStabla **const deca[] = {&roditelj->levo, &roditelj->desno};
        for (CvorStabla **dete : deca) {
            token = sledeci_token(p);
            if (token == nullptr) {
                isprazni(red);
                return 0;
            }
            const int rezultat = dodaj_dete(token, *dete, red);
            if (rezultat != 0) {
                isprazni(red);
                return rezultat;
            }
        }
    }
    return 0;
}

} // namespace

extern "C" {

CvorStabla *novi_cvor_stabla(int32_t vrednost)
{
    auto *cvor = static_cast<CvorStabla *>(std::malloc(sizeof(CvorStabla)));
    if (cvor != nullptr) {
        *cvor = CvorStabla{vrednost, nullptr, nullptr};
    }
    return cvor;
}

int dodaj_u_stablo(CvorStabla **koren, int32_t vrednost)
{
    CvorStabla *novi = novi_cvor_stabla(vrednost);
    if (novi == nullptr) {
        return 1;
    }
    CvorStabla **veza = koren;
    while (*veza != nullptr) {
        veza = vrednost > (*veza)->vrednost ? &(*veza)->desno : &(*veza)->levo;
    }
    *veza = novi;
    return 0;
}

CvorStabla *pronadji_cvor(CvorStabla *cvor, int32_t vrednost)
{
    while (cvor != nullptr && cvor->vrednost != vrednost) {
        cvor = vrednost < cvor->vrednost ? cvor->levo : cvor->desno;
    }
    return cvor;
}

// Morris traversal: the rightmost node of each left subtree is pointed back
// at its in-order successor on the way down, and the link is cleared again
// on the second visit:
//
//       n            n           first visit of n: thread p -> n, go left
//      / \          / \          ... l's subtree is printed ...
//     l   r   =>   l   r         back at n through the thread: clear it,
//      \            \            print n, go right
//       p            p
//                     `-> n
void ispisi_stablo(CvorStabla *cvor)
{
    while (cvor != nullptr) {
        if (cvor->levo == nullptr) {
            std::printf("%d\n", cvor->vrednost);
            cvor = cvor->desno;
            continue;
        }
        CvorStabla *prethodnik = cvor->levo;
        while (prethodnik->desno != nullptr && prethodnik->desno != cvor) {
            prethodnik = prethodnik->desno;
        }
        if (prethodnik->desno == nullptr) {
            prethodnik->desno = cvor;
            cvor = cvor->levo;
        } else {
            prethodnik->desno = nullptr;
            std::printf("%d\n", cvor->vrednost);
            cvor = cvor->desno;
        }
    }
}

/*  A node with a left child is rotated right until it has none, then freed:
 *
 *        n            l
 *       / \          / \
 *      l   c   =>   a   n
 *     / \              / \
 *    a   b            b   c
 */
void obrisi_stablo(CvorStabla *cvor)
{
    while (cvor != nullptr) {
        if (cvor->levo != nullptr) {
            CvorStabla *levo = cvor->levo;
            cvor->levo = levo->desno;
            levo->desno = cvor;
            cvor = levo;
        } else {
            CvorStabla *desno = cvor->desno;
            std::free(cvor);
            cvor = desno;
        }
    }
}

int ucitaj_stablo_iz_datoteke(const char *putanja, CvorStabla **koren)
{
    std::FILE *f = std::fopen(putanja, "r");
    if (f == nullptr) {
        return 2;
    }
    Prst prst;
    int rezultat = 0;
    int32_t vrednost = 0;
    for (;;) {
        const Broj broj = procitaj_broj(f, vrednost);
        if (broj != Broj::procitan) {
            rezultat = broj == Broj::van_opsega || std::ferror(f) != 0 ? 2 : 0;
            break;
        }
        CvorStabla *novi = novi_cvor_stabla(vrednost);
        if (novi == nullptr) {
            rezultat = 1;
            break;
        }
        prst.dodaj(*koren, novi);
    }
    std::fclose(f);
    return rezultat;
}

int ispisi_stablo_po_sirini(CvorStabla *koren)
{
    if (koren == nullptr) {
        return 0;
    }
    Red red;
    inicijalizuj_red(&red);
    if (enqueue(&red, koren) != 0) {
        return -1;
    }
    CvorStabla *cvor = nullptr;
    while (dequeue(&red, &cvor) == 0) {
        std::printf("%d ", cvor->vrednost);
        if ((cvor->levo != nullptr && enqueue(&red, cvor->levo) != 0) ||
            (cvor->desno != nullptr && enqueue(&red, cvor->desno) != 0)) {
            isprazni(red);
            return -1;
        }
    }
    return 0;
}

int ucitaj_nesortirano_stablo(const char *putanja, CvorStabla **koren)
{
    std::FILE *f = std::fopen(putanja, "r");
    if (f == nullptr) {
        return 2;
    }
    char *linija = nullptr;
    const Linija procitana = procitaj_prvu_liniju(f, linija);
    std::fclose(f);
    if (procitana == Linija::prazna || procitana == Linija::nema_memorije) {
        return procitana == Linija::nema_memorije ? 1 : 2;
    }
    obrisi_stablo(*koren);
    *koren = nullptr;
    if (procitana == Linija::sa_nulom) {
        return 2;
    }
    const int rezultat = izgradi_po_nivoima(linija, *koren);
    std::free(linija);
    if (rezultat != 0) {
        obrisi_stablo(*koren);
        *koren = nullptr;
    }
    return rezultat;
}

} // extern "C"
