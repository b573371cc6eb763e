/* Force-included into the timing build of velmor.cpp: the number-list loader
 * reports where its reading ends and its linking begins. */
#ifndef FAZE_H
#define FAZE_H

#ifdef __cplusplus
extern "C" {
#endif

void faza_kraj_citanja(void);

#ifdef __cplusplus
}
#endif

#define LISTA_KRAJ_CITANJA() faza_kraj_citanja()

#endif
