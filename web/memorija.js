// The structures' module and a read-only view of its records.
//
// Standard output is taken byte by byte (FS.init), never line by line: a
// line callback would drop the newlines and hold back a line that has none,
// such as the breadth-first line. The bridge flushes after every printer.
'use strict';

var Memorija = (function () {
  var POLJA = ['avl.kljuc', 'avl.levo', 'avl.desno', 'avl.visina',
    'cvor.vrednost', 'cvor.levo', 'cvor.desno',
    'red.pocetak', 'red.kraj', 'red.broj_elemenata', 'red.velicina',
    'celija.podatak', 'celija.sledeci',
    'mapa.korpe', 'mapa.broj_korpi', 'mapa.broj_elemenata', 'mapa.stepen', 'mapa.a', 'mapa.b', 'mapa.bitovi',
    'mapa.velicina',
    'hm.kljuc', 'hm.vrednost', 'hm.sledeci'];

  // Bytes written to standard output, in a buffer that doubles as needed.
  function Izlaz() {
    this.bajtovi = new Uint8Array(1 << 16);
    this.duzina = 0;
  }
  Izlaz.prototype.dodaj = function (bajt) {
    if (this.duzina === this.bajtovi.length) {
      var veci = new Uint8Array(this.bajtovi.length * 2);
      veci.set(this.bajtovi);
      this.bajtovi = veci;
    }
    this.bajtovi[this.duzina++] = bajt & 0xff;
  };
  Izlaz.prototype.uzmi = function () {
    var tekst = new TextDecoder('latin1').decode(this.bajtovi.subarray(0, this.duzina));
    this.duzina = 0;
    return tekst;
  };

  // Starts a module instance (the structures, or one program) whose standard
  // output and error land in the returned buffers; `pripremi` runs before
  // main would, with the module, to write its input files.
  function pokreni(fabrika, pripremi, dodatno) {
    var izlaz = new Izlaz();
    var greske = new Izlaz();
    var opcije = {
      preRun: [function (m) {
        m.FS.init(null, function (c) { if (c !== null) { izlaz.dodaj(c); } },
          function (c) { if (c !== null) { greske.dodaj(c); } });
        if (pripremi) { pripremi(m); }
      }]
    };
    for (var k in dodatno || {}) { opcije[k] = dodatno[k]; }
    return fabrika(opcije).then(function (m) {
      return { m: m, izlaz: izlaz, greske: greske };
    });
  }

  function Pogled(instanca) {
    var m = instanca.m;
    this.m = m;
    this.izlaz = instanca.izlaz;
    var mesto = m._malloc(4 * POLJA.length);
    var n = m._most_raspored(mesto, POLJA.length);
    this.pomak = {};
    for (var i = 0; i < n; ++i) { this.pomak[POLJA[i]] = m.HEAP32[(mesto >> 2) + i]; }
    m._free(mesto);
  }
  // Reads a 32-bit field of the record at adr; the views are taken afresh
  // each time, since memory growth replaces them.
  Pogled.prototype.i32 = function (adr, polje) { return this.m.HEAP32[(adr + this.pomak[polje]) >> 2]; };
  Pogled.prototype.u32 = function (adr, polje) { return this.m.HEAPU32[(adr + this.pomak[polje]) >> 2]; };
  Pogled.prototype.pokazivac = function (slot) { return this.m.HEAPU32[slot >> 2]; };
  Pogled.prototype.postavi = function (slot, vrednost) { this.m.HEAPU32[slot >> 2] = vrednost; };
  // A zeroed block of the given size, for a root pointer or a record.
  Pogled.prototype.novo = function (bajtova) {
    var adr = this.m._malloc(bajtova);
    this.m.HEAPU8.fill(0, adr, adr + bajtova);
    return adr;
  };
  Pogled.prototype.niska = function (tekst) {
    var duzina = this.m.lengthBytesUTF8(tekst) + 1;
    var adr = this.m._malloc(duzina);
    this.m.stringToUTF8(tekst, adr, duzina);
    return adr;
  };
  // Runs a printer and returns what it wrote to standard output.
  Pogled.prototype.ispis = function (poziv) {
    this.izlaz.uzmi();
    var rezultat = poziv();
    return { tekst: this.izlaz.uzmi(), rezultat: rezultat };
  };

  // A decimal 32-bit integer as the programs take it, or null.
  function ceoBroj(tekst, najmanji, najveci) {
    var t = String(tekst).trim();
    if (!/^[+-]?[0-9]+$/.test(t)) { return null; }
    var v = Number(t);
    return v >= najmanji && v <= najveci ? v + 0 : null;
  }
  function kljuc32(tekst) { return ceoBroj(tekst, -2147483648, 2147483647); }

  return { pokreni: pokreni, Pogled: Pogled, kljuc32: kljuc32, ceoBroj: ceoBroj };
})();
