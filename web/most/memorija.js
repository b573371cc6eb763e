// The bridge to the modules compiled to WebAssembly: starting an instance
// whose standard output the page keeps, and a read-only view of the
// structures' records with every field read by its name in the bridge's
// layout table (most_polja), so that no offset is written in the page.
// Standard output is taken byte by byte (FS.init), never line by line: a
// line callback would drop the newlines and hold back a line that has none,
// such as the breadth-first line. The bridge flushes after every printer.
// Uses: the module factories (StruktureModul, program_*); loads in Node too,
// where the model tests read the module's trees through it.
// Offers: the global `Memorija`:
//   pokreni(fabrika, pripremi, dodatno): an instance {m, izlaz, greske};
//   Pogled: the view of the records, with `stablo`, the page's one reader of
//     a tree from the module's memory.
'use strict';

const Memorija = (() => {
  // Every field the page reads, by its name in the bridge's table, with the
  // size in bytes its reader takes; null for a record the page allocates
  // whatever its size.
  const POLJA = {
    'avl.kljuc': 4, 'avl.visina': 4, 'avl.levo': 4, 'avl.desno': 4,
    'cvor.vrednost': 4, 'cvor.levo': 4, 'cvor.desno': 4,
    'red': null, 'red.pocetak': 4, 'red.broj_elemenata': 8,
    'celija.podatak': 4, 'celija.sledeci': 4,
    'mapa': null, 'mapa.korpe': 4, 'mapa.broj_korpi': 4, 'mapa.broj_elemenata': 4, 'mapa.stepen': 4,
    'mapa.a': 4, 'mapa.b': 4, 'mapa.bitovi': 4,
    'hm.kljuc': 4, 'hm.vrednost': 4, 'hm.sledeci': 4,
  };

  // The two kinds of tree the page reads: the field holding the key and the
  // two child links of each record, and any further 32-bit fields.
  const STABLA = {
    avl: { kljuc: 'avl.kljuc', levo: 'avl.levo', desno: 'avl.desno', dodatna: { visina: 'avl.visina' } },
    cvor: { kljuc: 'cvor.vrednost', levo: 'cvor.levo', desno: 'cvor.desno', dodatna: {} },
  };

  // Bytes written to standard output, in a buffer that doubles as needed.
  class Izlaz {
    constructor() {
      this.bajtovi = new Uint8Array(1 << 16);
      this.duzina = 0;
    }
    dodaj(bajt) {
      if (this.duzina === this.bajtovi.length) {
        const veci = new Uint8Array(this.bajtovi.length * 2);
        veci.set(this.bajtovi);
        this.bajtovi = veci;
      }
      this.bajtovi[this.duzina++] = bajt & 0xff;
    }
    uzmi() {
      const tekst = new TextDecoder('latin1').decode(this.bajtovi.subarray(0, this.duzina));
      this.duzina = 0;
      return tekst;
    }
  }

  // Starts a module instance (the structures, or one program) whose standard
  // output and error land in the returned buffers; `pripremi` runs before
  // main would, with the module, to write its input files.
  const pokreni = (fabrika, pripremi, dodatno = {}) => {
    const izlaz = new Izlaz();
    const greske = new Izlaz();
    const opcije = {
      ...dodatno,
      preRun: [(m) => {
        m.FS.init(null, (c) => { if (c !== null) { izlaz.dodaj(c); } },
          (c) => { if (c !== null) { greske.dodaj(c); } });
        if (pripremi) { pripremi(m); }
      }],
    };
    return fabrika(opcije).then((m) => ({ m, izlaz, greske }));
  };

  // The bridge's layout table as {name: {pomak, velicina}}: rows of a name
  // pointer, an offset and a size, 32 bits each.
  const tabela = (m) => {
    const mesto = m._malloc(4);
    const adresa = m._most_polja(mesto);
    const broj = m.HEAPU32[mesto >> 2];
    m._free(mesto);
    const redovi = {};
    for (let i = 0; i < broj; ++i) {
      const red = (adresa >> 2) + 3 * i;
      let ime = '';
      for (let c = m.HEAPU32[red]; m.HEAPU8[c] !== 0; ++c) { ime += String.fromCharCode(m.HEAPU8[c]); }
      redovi[ime] = { pomak: m.HEAPU32[red + 1], velicina: m.HEAPU32[red + 2] };
    }
    return redovi;
  };

  // A view of the module's records. Every field in `polja` (POLJA unless
  // given) must be in the bridge's table with the size its reader takes;
  // otherwise the view is not made and the error names the field.
  class Pogled {
    constructor(instanca, polja = POLJA) {
      this.m = instanca.m;
      this.izlaz = instanca.izlaz;
      const redovi = tabela(this.m);
      this.pomak = {};
      this.velicina = {};
      Object.entries(polja).forEach(([ime, velicina]) => {
        const red = redovi[ime];
        if (!red) { throw new Error('most_polja: nema polja ' + ime); }
        if (velicina !== null && red.velicina !== velicina) {
          throw new Error(`most_polja: ${ime} ima ${red.velicina} bajtova, citac ocekuje ${velicina}`);
        }
        this.pomak[ime] = red.pomak;
        this.velicina[ime] = red.velicina;
      });
    }
    // A 32-bit field of the record at adresa; the heap's views are taken
    // afresh each time, since memory growth replaces them.
    i32(adresa, polje) { return this.m.HEAP32[(adresa + this.pomak[polje]) >> 2]; }
    u32(adresa, polje) { return this.m.HEAPU32[(adresa + this.pomak[polje]) >> 2]; }
    u64(adresa, polje) {
      const i = (adresa + this.pomak[polje]) >> 2;
      return this.m.HEAPU32[i] + this.m.HEAPU32[i + 1] * 4294967296;
    }
    pokazivac(mesto) { return this.m.HEAPU32[mesto >> 2]; }
    postavi(mesto, vrednost) { this.m.HEAPU32[mesto >> 2] = vrednost; }
    // A zeroed block of the given size, for a root pointer or a record.
    novo(bajtova) {
      const adresa = this.m._malloc(bajtova);
      this.m.HEAPU8.fill(0, adresa, adresa + bajtova);
      return adresa;
    }
    niska(tekst) {
      const duzina = this.m.lengthBytesUTF8(tekst) + 1;
      const adresa = this.m._malloc(duzina);
      this.m.stringToUTF8(tekst, adresa, duzina);
      return adresa;
    }
    // Runs a printer and returns what it wrote to standard output.
    ispis(poziv) {
      this.izlaz.uzmi();
      const rezultat = poziv();
      return { tekst: this.izlaz.uzmi(), rezultat };
    }
    // The tree whose root record is at adresa (0 for the empty tree, which
    // gives null), of the kind 'avl' or 'cvor': a node {adresa, kljuc, levo,
    // desno} per record, with the kind's further fields (an AVL node's
    // visina). Each node is given to `dopuni`, when given, once both its
    // subtrees are read, to add what the caller draws. Walks with a stack,
    // so a chain of a million nodes does not deepen the call stack.
    stablo(adresa, vrsta, dopuni) {
      if (adresa === 0) { return null; }
      const opis = STABLA[vrsta];
      const procitaj = (a) => {
        const cvor = { adresa: a, kljuc: this.i32(a, opis.kljuc), levo: null, desno: null };
        Object.entries(opis.dodatna).forEach(([ime, polje]) => { cvor[ime] = this.i32(a, polje); });
        return cvor;
      };
      const koren = procitaj(adresa);
      const stek = [{ cvor: koren, procitan: false }];
      while (stek.length > 0) {
        const vrh = stek[stek.length - 1];
        if (vrh.procitan) {
          stek.pop();
          if (dopuni) { dopuni(vrh.cvor); }
          continue;
        }
        vrh.procitan = true;
        ['levo', 'desno'].forEach((strana) => {
          const dete = this.u32(vrh.cvor.adresa, opis[strana]);
          if (dete !== 0) {
            vrh.cvor[strana] = procitaj(dete);
            stek.push({ cvor: vrh.cvor[strana], procitan: false });
          }
        });
      }
      return koren;
    }
  }

  return { pokreni, Pogled };
})();

if (typeof module !== 'undefined') module.exports = Memorija;
