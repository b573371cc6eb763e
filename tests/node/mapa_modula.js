// The hash map of a structures' module instance, for the model tests: the
// module's operations on one map record, and the record and its chains read
// through the bridge's view (fields by name from most_polja), as the page
// reads them.
'use strict';

const Memorija = require('../../web/most/memorija.js');

const POLJA_MAPE = ['korpe', 'broj_korpi', 'broj_elemenata', 'stepen', 'a', 'b', 'bitovi'];

class MapaModula {
  constructor(m) {
    this.m = m;
    this.pogled = new Memorija.Pogled({ m });
    this.mapa = this.pogled.novo(this.pogled.velicina.mapa);
  }

  u32(adresa, polje) { return this.pogled.u32(adresa, polje); }
  i32(adresa, polje) { return this.pogled.i32(adresa, polje); }

  inicijalizuj(stepen, seme) {
    this.m._hm_unisti(this.mapa);
    this.m._most_srand(seme);
    return this.m._hm_inicijalizuj(this.mapa, stepen);
  }
  ubaci(kljuc, vrednost) { return this.m._hm_ubaci(this.mapa, kljuc, vrednost); }
  obrisi(kljuc) { return this.m._hm_obrisi(this.mapa, kljuc); }
  // hm_nadji's result and the value it stored (null when it stored none).
  nadji(kljuc) {
    const izlaz = this.pogled.novo(4);
    this.m.HEAP32[izlaz >> 2] = -1;
    const kod = this.m._hm_nadji(this.mapa, kljuc, izlaz);
    const vrednost = kod === 0 ? this.m.HEAP32[izlaz >> 2] : null;
    this.m._free(izlaz);
    return { kod, vrednost };
  }
  unisti() { this.m._hm_unisti(this.mapa); }

  // The record's fields by name; a, b and bitovi are the hash parameters.
  zapis() {
    return Object.fromEntries(POLJA_MAPE.map((ime) => [ime, this.u32(this.mapa, 'mapa.' + ime)]));
  }

  // Every non-empty chain, front first, each entry with its node's address.
  lanci() {
    const { korpe, broj_korpi: brojKorpi } = this.zapis();
    const lanci = new Map();
    for (let i = 0; korpe !== 0 && i < brojKorpi; ++i) {
      const lanac = [];
      const glava = this.m.HEAPU32[(korpe >> 2) + i];
      for (let c = this.u32(glava, 'hm.sledeci'); c !== 0; c = this.u32(c, 'hm.sledeci')) {
        lanac.push({ adresa: c, kljuc: this.i32(c, 'hm.kljuc'), vrednost: this.i32(c, 'hm.vrednost') });
      }
      if (lanac.length) lanci.set(i, lanac);
    }
    return lanci;
  }
}

module.exports = { MapaModula };
