// The search tree of a structures' module instance, for the model tests:
// its loaders called on text written into the module's file system (as the
// page writes it), its own breadth-first line, its records read through the
// bridge's layout table, and its queue unit as a queue of the walk model.
'use strict';

// The bridge's layout table: {name: {pomak, velicina}}.
function polja(m) {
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

class StabloModula {
  constructor(m) {
    this.m = m;
    this.polja = polja(m);
    this.koren = m._malloc(4);
    m.HEAPU32[this.koren >> 2] = 0;
  }

  get adresaKorena() { return this.m.HEAPU32[this.koren >> 2]; }

  // Writes the text (a string, written as UTF-8, or bytes) to the file,
  // calls the loader on it, returns its result.
  ucitaj(funkcija, ime, tekst) {
    const m = this.m;
    m.FS.writeFile(ime, tekst);
    const duzina = m.lengthBytesUTF8(ime) + 1;
    const putanja = m._malloc(duzina);
    m.stringToUTF8(ime, putanja, duzina);
    const rezultat = m['_' + funkcija](putanja, this.koren);
    m._free(putanja);
    return rezultat;
  }

  // A fresh tree from the number list, as the page loads it.
  ucitajListu(tekst) {
    this.isprazni();
    return this.ucitaj('ucitaj_stablo_iz_datoteke', 'ulaz.txt', tekst);
  }

  ucitajNivoe(tekst) { return this.ucitaj('ucitaj_nesortirano_stablo', 'ulaz2.txt', tekst); }

  isprazni() {
    this.m._obrisi_stablo(this.adresaKorena);
    this.m.HEAPU32[this.koren >> 2] = 0;
  }

  // The module's breadth-first line and the printer's result.
  sirina() {
    this.m.izlaz();
    const rezultat = this.m._most_ispisi_stablo_po_sirini(this.adresaKorena);
    return { linija: this.m.izlaz(), rezultat };
  }

  // The tree in level order: the root, then both children of every node,
  // null for a missing child, trailing nulls dropped.
  nivoi() {
    const { koren, vrednost, levo, desno } = this.pristup();
    if (!koren) return [];
    const ispis = [vrednost(koren)];
    const red = [koren];
    for (let i = 0; i < red.length; ++i) {
      for (const dete of [levo(red[i]), desno(red[i])]) {
        ispis.push(dete ? vrednost(dete) : null);
        if (dete) red.push(dete);
      }
    }
    while (ispis[ispis.length - 1] === null) ispis.pop();
    return ispis;
  }

  // The tree as the walk model reads it.
  pristup() {
    const heap = this.m.HEAPU32;
    const [v, l, d] = ['cvor.vrednost', 'cvor.levo', 'cvor.desno'].map((ime) => this.polja[ime].pomak);
    return {
      koren: this.adresaKorena,
      vrednost: (a) => this.m.HEAP32[(a + v) >> 2],
      levo: (a) => heap[(a + l) >> 2],
      desno: (a) => heap[(a + d) >> 2],
    };
  }
}

// The module's queue unit behind the walk model's queue operations.
class RedModula {
  constructor(m) {
    this.m = m;
    this.polja = polja(m);
    this.red = m._malloc(this.polja.red.velicina);
    this.izlaz = m._malloc(4);
    m._inicijalizuj_red(this.red);
  }
  enqueue(id) { return this.m._enqueue(this.red, id) === 0; }
  dequeue() {
    return this.m._dequeue(this.red, this.izlaz) === 0 ? this.m.HEAPU32[this.izlaz >> 2] : null;
  }
  get duzina() { return this.m.HEAPU32[(this.red + this.polja['red.broj_elemenata'].pomak) >> 2]; }
  oslobodi() {
    this.m._obrisi_red(this.red);
    this.m._free(this.red);
    this.m._free(this.izlaz);
  }
}

module.exports = { StabloModula, RedModula };
