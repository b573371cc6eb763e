// The hash map of a structures' module instance, for the model tests: the
// module's operations on one map record, and the record and its chains read
// through the bridge's layout table (most_polja), as the page reads them.
'use strict';

// The bridge's layout table: {name: {pomak, velicina}}.
function poljaMosta(m) {
  const mesto = m._malloc(4);
  const adresa = m._most_polja(mesto);
  const broj = m.HEAPU32[mesto >> 2];
  m._free(mesto);
  const redovi = {};
  for (let i = 0; i < broj; ++i) {
    const red = (adresa >> 2) + 3 * i;
    let ime = '';
    for (let c = m.HEAPU32[red]; m.HEAPU8[c] !== 0; ++c) ime += String.fromCharCode(m.HEAPU8[c]);
    redovi[ime] = { pomak: m.HEAPU32[red + 1], velicina: m.HEAPU32[red + 2] };
  }
  return redovi;
}

const POLJA_MAPE = ['korpe', 'broj_korpi', 'broj_elemenata', 'stepen', 'a', 'b', 'bitovi'];

class MapaModula {
  constructor(m) {
    this.m = m;
    this.polja = poljaMosta(m);
    this.mapa = m._malloc(this.polja.mapa.velicina);
    m.HEAPU8.fill(0, this.mapa, this.mapa + this.polja.mapa.velicina);
  }

  u32(adresa, polje) { return this.m.HEAPU32[(adresa + this.polja[polje].pomak) >> 2]; }
  i32(adresa, polje) { return this.m.HEAP32[(adresa + this.polja[polje].pomak) >> 2]; }

  inicijalizuj(stepen, seme) {
    this.m._hm_unisti(this.mapa);
    this.m._most_srand(seme);
    return this.m._hm_inicijalizuj(this.mapa, stepen);
  }
  ubaci(kljuc, vrednost) { return this.m._hm_ubaci(this.mapa, kljuc, vrednost); }
  obrisi(kljuc) { return this.m._hm_obrisi(this.mapa, kljuc); }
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
