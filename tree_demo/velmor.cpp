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

// ---- The number-list loader's linking.
//
// Plain insertion fixes the tree by the values and their read order alone.
// In order, the values ascend, a later equal value before an earlier one,
// and every node was read before all the nodes below it. So the tree is the
// Cartesian tree of the values in that order, with the read position as the
// priority: the first-read node is the root, and each side of it is built in
// the same way from what lies on that side.
//
//   values read:   4 2 6 2 5              4        read 1st
//                                        / \       (<= left, > right)
//   in order:      2 2 4 5 6            2   6      read 2nd, 3rd
//   read as:       4 2 1 5 3           /   /
//                                     2   5        read 4th, 5th
//
// The loader allocates the nodes as it reads them and records them. At the
// end it sorts the record by value, later reads first among equal values,
// with a radix sort, and links the nodes in one pass over the sorted record,
// holding the right spine built so far on a stack. A list that only ascends
// or only descends (equal values allowed) is linked as it is read and needs
// no record until its order breaks.
//
// Extending a tree already there, each value hangs below the null link that
// its path from the root reaches, and the values reaching one link form one
// such Cartesian tree. The values that reach a link are an interval (lower,
// upper], fixed by the comparisons on its path even in a tree that is not in
// search order, and the intervals of different links are disjoint: in
// sorted order, the values of each link come together.

constexpr int64_t veci(int64_t a, int64_t b) { return a > b ? a : b; }
constexpr int64_t manji(int64_t a, int64_t b) { return a < b ? a : b; }

// A null link of the caller's tree and the interval of the values whose path
// from the root reaches it.
struct Veza {
    CvorStabla **mesto;
    int64_t donja;
    int64_t gornja;

    bool drzi(int64_t v) const { return v > donja && v <= gornja; }
};

// Finds the links in the caller's tree. Each walk starts from the deepest
// kept step of the previous path whose interval holds the value, so values
// that come in order walk a few steps each, however deep the tree. The kept
// steps are the deepest few of the last path and, above them, fewer and
// fewer: at a distance from the bottom between 4 * 2^j and 8 * 2^j, only the
// steps whose depth is a multiple of 2^j. A walk back up a deep path thus
// finds a kept step within a distance in proportion to how far it has come,
// and 4 steps are kept for each doubling of the depth: 7 + 4 * 61 at most,
// for any depth, when the stack is thinned.
class Prst {
public:
    Veza nadji(CvorStabla *&koren, int64_t v)
    {
        while (broj_ > 0 && !put_[broj_ - 1].drzi(v)) {
            --broj_;
        }
        if (broj_ == 0) {
            if (koren == nullptr) {
                return Veza{&koren, kNajmanji - 1, kNajveci};
            }
            zapamti(Korak{koren, kNajmanji - 1, kNajveci, 0});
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
                return Veza{&veza, k.donja, k.gornja};
            }
            k.cvor = veza;
            ++k.dubina;
            zapamti(k);
        }
    }

private:
    struct Korak {
        CvorStabla *cvor;
        int64_t donja;
        int64_t gornja;
        uint64_t dubina;

        bool drzi(int64_t v) const { return v > donja && v <= gornja; }
    };
    static constexpr size_t kMesta = 256;

    void zapamti(const Korak &k)
    {
        if (broj_ == kMesta) {
            proredi(k.dubina);
        }
        put_[broj_++] = k;
    }
    // Drops the steps that the spacing above no longer keeps.
    void proredi(uint64_t dno)
    {
        size_t zadrzano = 0;
        for (size_t i = 0; i < broj_; ++i) {
            uint64_t razmak = 1;
            for (uint64_t daljina = (dno - put_[i].dubina) / 4; daljina > 1; daljina /= 2) {
                razmak *= 2;
            }
            if (put_[i].dubina % razmak == 0) {
                put_[zadrzano++] = put_[i];
            }
        }
        broj_ = zadrzano;
    }

    Korak put_[kMesta];
    size_t broj_ = 0;
};

// A stretch of the list that only ascends or only descends, linked as it is
// read below one link of the caller's tree. An ascending stretch is a right
// spine of its distinct values, each with the values equal to it in a left
// chain below it; a descending one is a left chain.
class Niz {
public:
    bool prazan() const { return poslednji_ == nullptr; }
    size_t broj() const { return broj_; }

    // Whether inserting v from the root would extend the stretch.
    bool nastavlja(int64_t v) const
    {
        const int64_t u = poslednji_->vrednost;
        return veza_.drzi(v) && (v == u || (v > u ? smer_ >= 0 : smer_ <= 0));
    }
    void pocni(const Veza &veza, CvorStabla *cvor)
    {
        veza_ = veza;
        *veza.mesto = cvor;
        kicma_ = poslednji_ = cvor;
        broj_ = 1;
    }
    void dodaj(CvorStabla *cvor)
    {
        const int32_t v = cvor->vrednost;
        const int32_t u = poslednji_->vrednost;
        if (v > u) {
            kicma_->desno = cvor;
            kicma_ = cvor;
            smer_ = 1;
        } else {
            poslednji_->levo = cvor;
            smer_ = v < u ? -1 : smer_;
        }
        poslednji_ = cvor;
        ++broj_;
    }
    // Hands the nodes to uzmi in read order and takes the stretch off its link.
    template <typename F> void razvezi(F uzmi)
    {
        for (CvorStabla *k = *veza_.mesto; k != nullptr; k = k->desno) {
            for (CvorStabla *c = k; c != nullptr; c = c->levo) {
                uzmi(c);
            }
        }
        *veza_.mesto = nullptr;
    }

private:
    Veza veza_{};
    CvorStabla *kicma_ = nullptr;
    CvorStabla *poslednji_ = nullptr;
    int smer_ = 0;
    size_t broj_ = 0;
};

// A recorded node: its value biased to sort as unsigned, and its read
// position.
struct Unos {
    uint32_t kljuc;
    uint32_t redni;
};

// The loader's record: the nodes in read order, and room to sort them and to
// link them, 24 bytes a node. It grows before each node is allocated, so that
// sorting and linking allocate nothing.
class Zapis {
public:
    Zapis() = default;
    Zapis(const Zapis &) = delete;
    Zapis &operator=(const Zapis &) = delete;
    ~Zapis()
    {
        std::free(cvorovi_);
        std::free(unosi_);
        std::free(pomocni_);
    }

    size_t broj() const { return broj_; }

    // Room for n nodes; false when memory runs out (the record is kept).
    bool obezbedi(size_t n)
    {
        if (n <= kapacitet_) {
            return true;
        }
        if (n > kNajvise) {
            return false;
        }
        size_t novi = kapacitet_ == 0 ? kPocetni : kapacitet_;
        while (novi < n) {
            novi *= 2;
        }
        novi = novi < kNajvise ? novi : kNajvise;
        if (!uvecaj(cvorovi_, novi) || !uvecaj(unosi_, novi) || !uvecaj(pomocni_, novi)) {
            return false;
        }
        kapacitet_ = novi;
        return true;
    }
    void dodaj(CvorStabla *cvor) { cvorovi_[broj_++] = cvor; }

    // Links every recorded node below the links of the caller's tree that
    // their values reach.
    void povezi(CvorStabla *&koren, Prst &prst)
    {
        for (size_t i = 0; i < broj_; ++i) {
            unosi_[i] = Unos{static_cast<uint32_t>(cvorovi_[i]->vrednost) ^ 0x80000000u, static_cast<uint32_t>(i)};
        }
        const Unos *sortirani = sortiraj();
        auto *stek = reinterpret_cast<uint32_t *>(sortirani == unosi_ ? pomocni_ : unosi_);
        Veza veza{nullptr, 0, -1};
        size_t vrh = 0;
        for (size_t i = 0; i < broj_; ++i) {
            const uint32_t redni = sortirani[i].redni;
            CvorStabla *const cvor = cvorovi_[redni];
            if (!veza.drzi(cvor->vrednost)) {
                if (vrh > 0) {
                    *veza.mesto = cvorovi_[stek[0]];
                }
                vrh = 0;
                veza = prst.nadji(koren, cvor->vrednost);
            }
            CvorStabla *levo = nullptr;
            while (vrh > 0 && stek[vrh - 1] > redni) {
                levo = cvorovi_[stek[--vrh]];
            }
            cvor->levo = levo;
            cvor->desno = nullptr;
            if (vrh > 0) {
                cvorovi_[stek[vrh - 1]]->desno = cvor;
            }
            stek[vrh++] = redni;
        }
        if (vrh > 0) {
            *veza.mesto = cvorovi_[stek[0]];
        }
    }

private:
    static constexpr size_t kPocetni = 64;
    // Read positions are 32-bit, and no array's size in bytes may wrap.
    static constexpr size_t kNajvise = SIZE_MAX / sizeof(Unos) < UINT32_MAX ? SIZE_MAX / sizeof(Unos) : UINT32_MAX;

    template <typename T> static bool uvecaj(T *&niz, size_t n)
    {
        auto *veci_niz = static_cast<T *>(std::realloc(niz, n * sizeof(T)));
        if (veci_niz == nullptr) {
            return false;
        }
        niz = veci_niz;
        return true;
    }

    // Least significant byte first, a byte a pass. The first pass takes the
    // entries from last to first and every later one keeps their order, so
    // equal keys end up with the later read first. A later pass is skipped
    // where every key has the same byte. Returns the array that holds the
    // result.
    const Unos *sortiraj()
    {
        static_assert(sizeof(Unos) == 2 * sizeof(uint32_t), "the stack reuses the sort's arrays");
        size_t brojaci[4][256] = {};
        for (size_t i = 0; i < broj_; ++i) {
            for (unsigned b = 0; b < 4; ++b) {
                ++brojaci[b][(unosi_[i].kljuc >> (8 * b)) & 0xffu];
            }
        }
        Unos *iz = unosi_;
        Unos *u = pomocni_;
        for (unsigned b = 0; b < 4 && broj_ > 0; ++b) {
            size_t *const brojac = brojaci[b];
            const unsigned pomak = 8 * b;
            if (b > 0 && brojac[(iz[0].kljuc >> pomak) & 0xffu] == broj_) {
                continue;
            }
            for (size_t d = 0, pocetak = 0; d < 256; ++d) {
                const size_t ovih = brojac[d];
                brojac[d] = pocetak;
                pocetak += ovih;
            }
            if (b == 0) {
                for (size_t i = broj_; i-- > 0;) {
                    u[brojac[iz[i].kljuc & 0xffu]++] = iz[i];
                }
            } else {
                for (size_t i = 0; i < broj_; ++i) {
                    u[brojac[(iz[i].kljuc >> pomak) & 0xffu]++] = iz[i];
                }
            }
            Unos *const bio = iz;
            iz = u;
            u = bio;
        }
        return iz;
    }

    CvorStabla **cvorovi_ = nullptr;
    Unos *unosi_ = nullptr;
    Unos *pomocni_ = nullptr;
    size_t broj_ = 0;
    size_t kapacitet_ = 0;
};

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

// Numbers printed as "%d " would print them, gathered into a buffer that
// goes to standard output whenever it fills and when the printer is done.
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
// one another.
class Okno {
public:
    // Tops the window up from the queue; false when both are empty.
    bool dopuni(Red &red)
    {
        CvorStabla *cvor = nullptr;
        while (broj_ < kMesta && dequeue(&red, &cvor) == 0) {
            __builtin_prefetch(cvor);
            __builtin_prefetch(reinterpret_cast<const char *>(cvor) + sizeof(CvorStabla) - 1);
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
// bitmap's order.
class Razvrstavanje {
public:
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
    // Below this many nodes the whole tree stays in the caches.
    static constexpr size_t kVelikoStablo = 1 << 16;

    static uintptr_t oblast_od(const CvorStabla *cvor) { return reinterpret_cast<uintptr_t>(cvor) / kOblast; }

    // Frees the nodes of the list that lie in the first node's region, in
    // ascending address order, and returns the rest of the list.
    CvorStabla *oslobodi_oblast(CvorStabla *lista)
    {
        const uintptr_t oblast = oblast_od(lista);
        const uintptr_t pocetak = oblast * kOblast;
        if (broj_ >= kVelikoStablo) {
            for (uintptr_t a = pocetak; a < pocetak + kOblast; a += kLinija) {
                __builtin_prefetch(reinterpret_cast<const void *>(a));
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

/*  Takes every node of a subtree, one after the other: a node with a left
 *  child is rotated right until it has none, then taken:
 *
 *        n            l
 *       / \          / \
 *      l   c   =>   a   n
 *     / \              / \
 *    a   b            b   c
 */
void uzmi_redom(CvorStabla *cvor, Razvrstavanje &cvorovi)
{
    while (cvor != nullptr) {
        if (cvor->levo != nullptr) {
            CvorStabla *levo = cvor->levo;
            cvor->levo = levo->desno;
            levo->desno = cvor;
            cvor = levo;
        } else {
            CvorStabla *desno = cvor->desno;
            cvorovi.uzmi(cvor);
            cvor = desno;
        }
    }
}

// Takes every node of a tree, several subtrees at once. The subtrees still
// to take wait on a small stack; the next kOkno of them are fetched from
// memory while the oldest is taken, so that their cache misses overlap. A
// subtree that finds the stack full is taken by uzmi_redom on the spot.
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
            uzmi_redom(podstablo, cvorovi);
            return;
        }
        stek[vrh++] = podstablo;
    };
    cekaj(koren);
    for (;;) {
        while (u_oknu < kOkno && vrh > 0) {
            CvorStabla *const cvor = stek[--vrh];
            __builtin_prefetch(cvor);
            __builtin_prefetch(reinterpret_cast<const char *>(cvor) + sizeof(CvorStabla) - 1);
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
    Razvrstavanje cvorovi;
    uzmi_sve(cvor, cvorovi);
    cvorovi.oslobodi();
}

int ucitaj_stablo_iz_datoteke(const char *putanja, CvorStabla **koren)
{
    std::FILE *f = std::fopen(putanja, "r");
    if (f == nullptr) {
        return 2;
    }
    Prst prst;
    Niz niz;
    Zapis zapis;
    bool zapisuje = false;
    int rezultat = 0;
    int32_t vrednost = 0;
    for (;;) {
        const Broj broj = procitaj_broj(f, vrednost);
        if (broj != Broj::procitan) {
            rezultat = broj == Broj::van_opsega || std::ferror(f) != 0 ? 2 : 0;
            break;
        }
        if (!zapisuje && !niz.prazan() && !niz.nastavlja(vrednost)) {
            if (!zapis.obezbedi(niz.broj() + 1)) {
                rezultat = 1;
                break;
            }
            niz.razvezi([&zapis](CvorStabla *c) { zapis.dodaj(c); });
            zapisuje = true;
        }
        if (zapisuje && !zapis.obezbedi(zapis.broj() + 1)) {
            rezultat = 1;
            break;
        }
        CvorStabla *novi = novi_cvor_stabla(vrednost);
        if (novi == nullptr) {
            rezultat = 1;
            break;
        }
        if (zapisuje) {
            zapis.dodaj(novi);
        } else if (niz.prazan()) {
            niz.pocni(prst.nadji(*koren, vrednost), novi);
        } else {
            niz.dodaj(novi);
        }
    }
    std::fclose(f);
    if (zapisuje) {
        zapis.povezi(*koren, prst);
    }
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
