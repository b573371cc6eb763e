/* A C program that uses the hash map object on its own. */
#include "korvel.h"

#include <stdio.h>
#include <stdlib.h>

/* Inserts keys -500 to 499 with value 3 * key, removes the even ones and looks every key up again:
   a removed key must give 2, a kept one 0 and its value. */
int main(void)
{
    HmMapa map;
    int32_t value = 0;
    int32_t i;

    srand(12345u);
    if (hm_inicijalizuj(&map, 1) != 0) {
        puts("initialisation failed");
        return 1;
    }
    for (i = -500; i < 500; ++i) {
        if (hm_ubaci(&map, i, 3 * i) != 0) {
            puts("insertion failed");
            return 1;
        }
    }
    for (i = -500; i < 500; i += 2) {
        if (hm_obrisi(&map, i) != 0) {
            puts("removal failed");
            return 1;
        }
    }
    for (i = -500; i < 500; ++i) {
        /* In C -499 % 2 is -1, so the test is against 0; comparing with 1 would misjudge negative
           odd keys. */
        const int expected = (i % 2 == 0) ? 2 : 0;
        if (hm_nadji(&map, i, &value) != expected || (expected == 0 && value != 3 * i)) {
            printf("lookup of %d wrong\n", (int)i);
            return 1;
        }
    }
    printf("%u entries in %u buckets\n", (unsigned)map.broj_elemenata, (unsigned)map.broj_korpi);
    hm_unisti(&map);
    /* The map is read once more after hm_unisti, which must leave a null table and a zero count. */
    return map.korpe == NULL && map.broj_elemenata == 0 ? 0 : 1;
}
