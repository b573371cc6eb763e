// Unbalanced search tree, its two file loaders and breadth-first printing.
// The number-list loader is in lista_brojeva.inc, included below.
//
// Every walk is a loop. In-order printing threads the tree (Morris
// traversal) and release keeps at most 256 subtrees on a stack of its own,
// taking any more with right rotations, so a degenerate tree of any depth is
// handled in constant extra memory.
//
// Timings below are of 10^7 random values on one core, from
// bench/tree_demo_times.sh's phase by phase build, medians of 5 runs on a
// shared machine.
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

enum class Linija { procitana, sa_nulom, prazna, nema_memorije };

// Reads the first line, line end included, into a malloc'd NUL-terminated
// buffer that grows as needed. Nothing after the line end is taken. An empty
// file and a read error both count as no line. A NUL byte ends the reading
// at once, since such a line cannot be split into tokens, so a stream of
// them is never buffered. Nothing stays allocated in those cases.
Linija procitaj_prvu_liniju(std::FILE *f, char *&linija)
{
    size_t kapacitet = 256;
    size_t duzina = 0;
    auto *bafer = static_cast<char *>(std::malloc(kapacitet));
    if (bafer == nullptr) {
        return Linija::nema_memorije;
    }
    for (int c = getc_unlocked(f); c != EOF; c = getc_unlocked(f)) {
        if (c == '\0') {
            std::free(bafer);
            return Linija::sa_nulom;
        }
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

// Asks for both ends of the node, which may straddle two cache lines.
void dohvati(const CvorStabla *cvor)
{
    __builtin_prefetch(cvor);
    __builtin_prefetch(reinterpret_cast<const char *>(cvor) + sizeof(CvorStabla) - 1);
}

// Numbers printed as "%d " would print them, gathered into a buffer that
// goes to standard output whenever it fills and when the printer is done.
// Breadth-first printing took 2.7 s with a printf per number, 2.1 s so.
class Ispis {
public:
    Ispis() = default;
    Ispis(const Ispis &) = delete;
    Ispis &operator=(const Ispis &) = delete;
    ~Ispis() { posalji(); }

    void broj(int32_t vrednost)
    {
        if (kVelicina - duzina_ < kNajduzi) {
            posalji();
        }
        char cifre[kNajduzi];
        char *prva = cifre + kNajduzi;
        *--prva = ' ';
        uint32_t apsolutna = vrednost < 0 ? 0u - static_cast<uint32_t>(vrednost) : static_cast<uint32_t>(vrednost);
        do {
            *--prva = static_cast<char>('0' + apsolutna % 10);
            apsolutna /= 10;
        } while (apsolutna != 0);
        if (vrednost < 0) {
            *--prva = '-';
        }
        const size_t duzina = static_cast<size_t>(cifre + kNajduzi - prva);
        std::memcpy(bafer_ + duzina_, prva, duzina);
        duzina_ += duzina;
    }

private:
    static constexpr size_t kVelicina = 4096;
    static constexpr size_t kNajduzi = sizeof "-2147483648 " - 1;

    void posalji()
    {
        std::fwrite(bafer_, 1, duzina_, stdout);
        duzina_ = 0;
    }

    char bafer_[kVelicina];
    size_t duzina_ = 0;
};

// The next few nodes of a breadth-first walk, dequeued ahead of the one that
// is printed and fetched from memory meanwhile: in a large tree each node is
// a cache miss, and the misses of the window overlap instead of following
// one another. Breadth-first printing took 5.1 s without the window, 2.1 s
// with it; 8 or 32 places instead of 16 made no difference beyond the noise.
class Okno {
public:
    // Tops the window up from the queue; false when both are empty.
    bool dopuni(Red &red)
    {
        CvorStabla *cvor = nullptr;
        while (broj_ < kMesta && dequeue(&red, &cvor) == 0) {
            dohvati(cvor);
            cvorovi_[(prvi_ + broj_++) % kMesta] = cvor;
        }
        return broj_ > 0;
    }
    // The oldest node of the window.
    const CvorStabla *uzmi()
    {
        const CvorStabla *cvor = cvorovi_[prvi_];
        prvi_ = (prvi_ + 1) % kMesta;
        --broj_;
        return cvor;
    }

private:
    static constexpr size_t kMesta = 16;
    CvorStabla *cvorovi_[kMesta];
    size_t prvi_ = 0;
    size_t broj_ = 0;
};

// The nodes of a tree being released, gathered by where they lie in memory
// so that they can be freed in ascending address order. Freed in the order
// of a walk, the nodes of a large tree land on the allocator's free list in
// random order, and the allocator later walks that list and merges each
// chunk with its neighbours, a cache miss or more per node.
//
// Memory is cut into regions of kBitova possible node addresses. A node
// taken is pushed on the list of its region's basket, linked through levo;
// regions kKorpi apart share a basket. Each basket is then freed a region at
// a time: its nodes are marked in a bitmap of the region and freed in the
// bitmap's order. Release, with the merging it leaves to the next larger
// allocation, took 3.9 s freed in the walk's order, 0.55 s so.
class Razvrstavanje {
public:
    // Takes a node whose links the caller has read; levo is overwritten.
    void uzmi(CvorStabla *cvor)
    {
        const uintptr_t oblast = oblast_od(cvor);
        CvorStabla *&glava = korpe_[oblast % kKorpi];
        cvor->levo = glava;
        glava = cvor;
        najniza_ = oblast < najniza_ ? oblast : najniza_;
        ++broj_;
    }

    // Frees every node taken, basket by basket from the lowest region on.
    void oslobodi()
    {
        if (broj_ == 0) {
            return;
        }
        for (size_t i = 0; i < kKorpi; ++i) {
            CvorStabla *lista = korpe_[(najniza_ + i) % kKorpi];
            while (lista != nullptr) {
                lista = oslobodi_oblast(lista);
            }
        }
    }

private:
    static constexpr size_t kKorpi = 1024;
    static constexpr size_t kBitova = 65536;
    static constexpr uintptr_t kKorak = alignof(CvorStabla);
    static constexpr uintptr_t kOblast = kBitova * kKorak;
    static constexpr size_t kLinija = 64;
    // Below this many nodes the whole tree stays in the caches, and fetching
    // a region's memory ahead would only cost.
    static constexpr size_t kVelikoStablo = 1 << 16;

    static uintptr_t oblast_od(const CvorStabla *cvor) { return reinterpret_cast<uintptr_t>(cvor) / kOblast; }

    // Frees the nodes of the list that lie in the first node's region, in
    // ascending address order, and returns the rest of the list. The region
    // is fetched from memory before its list is walked (release took 1.08 s
    // without, 0.51 s so), and freeing in the bitmap's order rather than the
    // list's took it from 0.84 s to 0.51 s.
    CvorStabla *oslobodi_oblast(CvorStabla *lista)
    {
        const uintptr_t oblast = oblast_od(lista);
        const uintptr_t pocetak = oblast * kOblast;
        if (broj_ >= kVelikoStablo) {
            for (uintptr_t linija = 0; linija < kOblast / kLinija; ++linija) {
                __builtin_prefetch(reinterpret_cast<const void *>(pocetak + linija * kLinija));
            }
        }
        CvorStabla *ostali = nullptr;
        while (lista != nullptr) {
            CvorStabla *const sledeci = lista->levo;
            if (oblast_od(lista) == oblast) {
                const size_t mesto = (reinterpret_cast<uintptr_t>(lista) - pocetak) / kKorak;
                bitovi_[mesto / 64] |= uint64_t{1} << (mesto % 64);
            } else {
                lista->levo = ostali;
                ostali = lista;
            }
            lista = sledeci;
        }
        for (size_t rec = 0; rec < kBitova / 64; ++rec) {
            for (uint64_t b = bitovi_[rec]; b != 0; b &= b - 1) {
                const size_t mesto = rec * 64 + static_cast<size_t>(__builtin_ctzll(b));
                std::free(reinterpret_cast<void *>(pocetak + mesto * kKorak));
            }
            bitovi_[rec] = 0;
        }
        return ostali;
    }

    CvorStabla *korpe_[kKorpi] = {};
    uint64_t bitovi_[kBitova / 64] = {};
    uintptr_t najniza_ = UINTPTR_MAX;
    size_t broj_ = 0;
};

/*  Takes the nodes of a subtree one after the other, at most `najvise` of
 *  them, and returns what is left of it: a node with a left child is
 *  rotated right until it has none, then taken:
 *
 *        n            l
 *       / \          / \
 *      l   c   =>   a   n
 *     / \              / \
 *    a   b            b   c
 */
void oslobodi_cvor(CvorStabla *cvor) { std::free(cvor); }

template <typename Uzmi>
CvorStabla *uzmi_redom(CvorStabla *cvor, Uzmi uzmi, size_t najvise = SIZE_MAX)
{
    for (size_t uzeto = 0; cvor != nullptr && uzeto < najvise;) {
        if (cvor->levo != nullptr) {
            CvorStabla *levo = cvor->levo;
            cvor->levo = levo->desno;
            levo->desno = cvor;
            cvor = levo;
        } else {
            CvorStabla *desno = cvor->desno;
            uzmi(cvor);
            ++uzeto;
            cvor = desno;
        }
    }
    return cvor;
}

// Takes every node of a tree, several subtrees at once. The subtrees still
// to take wait on a small stack; the next kOkno of them are fetched from
// memory while the oldest is taken, so that their cache misses overlap. A
// subtree that finds the stack full is taken by uzmi_redom on the spot.
// Release took 2.1 s with uzmi_redom alone, 0.55 s so.
void uzmi_sve(CvorStabla *koren, Razvrstavanje &cvorovi)
{
    constexpr size_t kOkno = 16;
    constexpr size_t kStek = 256;
    CvorStabla *stek[kStek];
    CvorStabla *okno[kOkno];
    size_t vrh = 0;
    size_t prvi = 0;
    size_t u_oknu = 0;
    auto cekaj = [&](CvorStabla *podstablo) {
        if (podstablo == nullptr) {
            return;
        }
        if (vrh == kStek) {
            uzmi_redom(podstablo, [&cvorovi](CvorStabla *c) { cvorovi.uzmi(c); });
            return;
        }
        stek[vrh++] = podstablo;
    };
    cekaj(koren);
    for (;;) {
        while (u_oknu < kOkno && vrh > 0) {
            CvorStabla *const cvor = stek[--vrh];
            dohvati(cvor);
            okno[(prvi + u_oknu++) % kOkno] = cvor;
        }
        if (u_oknu == 0) {
            return;
        }
        CvorStabla *const cvor = okno[prvi];
        prvi = (prvi + 1) % kOkno;
        --u_oknu;
        CvorStabla *const levo = cvor->levo;
        CvorStabla *const desno = cvor->desno;
        cvorovi.uzmi(cvor);
        cekaj(desno);
        cekaj(levo);
    }
}

} // namespace

#include "lista_brojeva.inc"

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

// The first kUMestu nodes are freed as they are taken; the rest, if any, are
// all taken (uzmi_sve), then freed in ascending address order
// (Razvrstavanje). A tree that the caches hold gains nothing from the
// sorting: releasing random trees of 10^4 nodes took 237 us freed as taken
// against 262 us sorted, of 3*10^4 nodes 954 against 903 us, of 10^5 nodes
// 8975 against 2898 us, and a one-node tree 0.04 against 2.1 us.
void obrisi_stablo(CvorStabla *cvor)
{
    constexpr size_t kUMestu = size_t{1} << 14;
    cvor = uzmi_redom(cvor, oslobodi_cvor, kUMestu);
    if (cvor == nullptr) {
        return;
    }
    Razvrstavanje cvorovi;
    uzmi_sve(cvor, cvorovi);
    cvorovi.oslobodi();
}

int ucitaj_stablo_iz_datoteke(const char *putanja, CvorStabla **koren)
{
    return ucitaj_listu(putanja, *koren);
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
    Ispis ispis;
    Okno okno;
    while (okno.dopuni(red)) {
        const CvorStabla *cvor = okno.uzmi();
        ispis.broj(cvor->vrednost);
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
