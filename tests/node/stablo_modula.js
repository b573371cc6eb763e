// The search tree of a structures' module instance, for the model tests:
// its loaders called on text written into the module's file system (as the
// page writes it), its own breadth-first line, its records read through the
// bridge's view, and its queue unit as a queue of the walk model.
'use strict';

const Memorija = require('../../web/most/memorija.js');

// The bridge's view of the instance from modul.js, whose output is m.izlaz().
const pogledNa = (m) => new Memorija.Pogled({ m, izlaz: { uzmi: () => m.izlaz() } });

class StabloModula {
  constructor(m) {
    this.m = m;
    this.p = pogledNa(m);
    this.koren = this.p.novo(4);
  }

  get adresaKorena() { return this.p.pokazivac(this.koren); }

  // Writes the text (a string, written as UTF-8, or bytes) to the file,
  // calls the loader on it, returns its result.
  ucitaj(funkcija, ime, tekst) {
    this.m.FS.writeFile(ime, tekst);
    const putanja = this.p.niska(ime);
    const rezultat = this.m['_' + funkcija](putanja, this.koren);
    this.m._free(putanja);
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
    this.p.postavi(this.koren, 0);
  }

  dodaj(vrednost) { return this.m._dodaj_u_stablo(this.koren, vrednost); }

  // The tree as {id, kljuc, levo, desno}, the ids its nodes' addresses.
  stablo() { return this.p.stablo(this.adresaKorena, 'cvor', (c) => { c.id = c.adresa; }); }

  // The module's breadth-first line and the printer's result.
  sirina() {
    const { tekst, rezultat } = this.p.ispis(() => this.m._most_ispisi_stablo_po_sirini(this.adresaKorena));
    return { linija: tekst, rezultat };
  }

  // The tree in level order, read by the bridge's reader: the root, then
  // both children of every node, null for a missing child, trailing nulls
  // dropped.
  nivoi() {
    const koren = this.p.stablo(this.adresaKorena, 'cvor');
    if (!koren) return [];
    const ispis = [koren.kljuc];
    const red = [koren];
    for (let i = 0; i < red.length; ++i) {
      for (const dete of [red[i].levo, red[i].desno]) {
        ispis.push(dete ? dete.kljuc : null);
        if (dete) red.push(dete);
      }
    }
    while (ispis[ispis.length - 1] === null) ispis.pop();
    return ispis;
  }

  // The tree as the walk model reads it.
  pristup() {
    return {
      koren: this.adresaKorena,
      vrednost: (a) => this.p.i32(a, 'cvor.vrednost'),
      levo: (a) => this.p.u32(a, 'cvor.levo'),
      desno: (a) => this.p.u32(a, 'cvor.desno'),
    };
  }
}

// The module's queue unit behind the walk model's queue operations.
class RedModula {
  constructor(m) {
    this.m = m;
    this.p = pogledNa(m);
    this.red = this.p.novo(this.p.velicina.red);
    this.izlaz = this.p.novo(4);
    m._inicijalizuj_red(this.red);
  }
  enqueue(id) { return this.m._enqueue(this.red, id) === 0; }
  dequeue() { return this.m._dequeue(this.red, this.izlaz) === 0 ? this.p.pokazivac(this.izlaz) : null; }
  get duzina() { return this.p.u64(this.red, 'red.broj_elemenata'); }
  oslobodi() {
    this.m._obrisi_red(this.red);
    this.m._free(this.red);
    this.m._free(this.izlaz);
  }
}

module.exports = { StabloModula, RedModula };
