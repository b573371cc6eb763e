// tree_demo's number-list part with its phases timed: loads "ulaz.txt",
// prints the tree breadth-first to standard output, releases it, then loads
// "ulaz2.txt" as tree_demo does next. Prints on standard error the seconds of
// reading, linking, breadth-first printing (the final flush included) and
// release. The release includes the level-order load that follows it: the
// first larger allocation there (its file's buffer) is where the allocator
// merges the chunks that the release freed.
#include "faze.h"
#include "velmor.h"

#include <chrono>
#include <cstdio>

namespace {

using Sat = std::chrono::steady_clock;

Sat::time_point kraj_citanja;

double sekunde(Sat::time_point od, Sat::time_point do_)
{
    return std::chrono::duration<double>(do_ - od).count();
}

} // namespace

extern "C" void faza_kraj_citanja(void) { kraj_citanja = Sat::now(); }

int main()
{
    CvorStabla *koren = nullptr;
    const Sat::time_point pocetak = Sat::now();
    kraj_citanja = {};
    if (ucitaj_stablo_iz_datoteke("ulaz.txt", &koren) != 0) {
        obrisi_stablo(koren);
        return 1;
    }
    const Sat::time_point ucitano = Sat::now();
    const int ispisano = ispisi_stablo_po_sirini(koren);
    std::putchar('\n');
    std::fflush(stdout);
    const Sat::time_point odstampano = Sat::now();
    obrisi_stablo(koren);
    koren = nullptr;
    const int po_nivoima = ucitaj_nesortirano_stablo("ulaz2.txt", &koren);
    const Sat::time_point oslobodjeno = Sat::now();
    obrisi_stablo(koren);
    if (ispisano != 0 || po_nivoima != 0 || kraj_citanja == Sat::time_point{}) {
        return 1;
    }
    std::fprintf(stderr, "%.3f %.3f %.3f %.3f\n", sekunde(pocetak, kraj_citanja), sekunde(kraj_citanja, ucitano),
                 sekunde(ucitano, odstampano), sekunde(odstampano, oslobodjeno));
    return 0;
}
