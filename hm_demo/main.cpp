// hm_demo: fills a hash map with the squares of 0 to 49, reads key 13 back,
// deletes it and confirms that it is gone. Running out of memory, or a failed
// write to standard output, ends it with status 1.
#include "korvel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr uint32_t kPocetniStepen = 3;
constexpr int32_t kBrojKljuceva = 50;
constexpr int32_t kTrazeni = 13;

int nema_memorije(HmMapa &mapa)
{
    std::printf("Nema memorije.\n");
    hm_unisti(&mapa);
    return 1;
}

// True when everything written to standard output has reached it.
bool izlaz_zapisan() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0; }

} // namespace

int main()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    HmMapa mapa{};
    if (hm_inicijalizuj(&mapa, kPocetniStepen) != 0) {
        return nema_memorije(mapa);
    }
    for (int32_t i = 0; i < kBrojKljuceva; ++i) {
        if (hm_ubaci(&mapa, i, i * i) != 0) {
            return nema_memorije(mapa);
        }
    }

    int32_t vrednost = 0;
    if (hm_nadji(&mapa, kTrazeni, &vrednost) == 0) {
        std::printf("%d -> %d\n", kTrazeni, vrednost);
    }
    hm_obrisi(&mapa, kTrazeni);
    std::printf("%d postoji posle brisanja? %s\n", kTrazeni, hm_nadji(&mapa, kTrazeni, &vrednost) == 0 ? "da" : "ne");

    hm_unisti(&mapa);
    return izlaz_zapisan() ? 0 : 1;
}
