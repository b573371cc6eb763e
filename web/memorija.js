// The structures' module and a read-only view of its records.
//
// Standard output is taken byte by byte (FS.init), never line by line: a
// line callback would drop the newlines and hold back a line that has none,
// such as the breadth-first line. The bridge flushes after every printer.
'use strict';

var Memorija = (function () {
  // Every field the page reads, by its name in the bridge's table, with the
  // size in bytes its reader takes; null for a record the page allocates
  // whatever its size.
  var POLJA = {
    'avl.kljuc': 4, 'avl.visina': 4, 'avl.levo': 4, 'avl.desno': 4,
    'cvor.vrednost': 4, 'cvor.levo': 4, 'cvor.desno': 4,
    'red': null, 'red.pocetak': 4, 'red.broj_elemenata': 8,
    'celija.podatak': 4, 'celija.sledeci': 4,
    'mapa': null, 'mapa.korpe': 4, 'mapa.broj_korpi': 4, 'mapa.broj_elemenata': 4, 'mapa.stepen': 4,
    'mapa.a': 4, 'mapa.b': 4, 'mapa.bitovi': 4,
    'hm.kljuc': 4, 'hm.vrednost': 4, 'hm.sledeci': 4
  };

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

  // The bridge's layout table as {name: {pomak, velicina}}: rows of a name
  // pointer, an offset and a size, 32 bits each.
  function tabela(m) {
    var mesto = m._malloc(4);
    var adr = m._most_polja(mesto);
    var broj = m.HEAPU32[mesto >> 2];
    m._free(mesto);
    var redovi = {};
    for (var i = 0; i < broj; ++i) {
      var red = (adr >> 2) + 3 * i;
      var ime = '';
      for (var c = m.HEAPU32[red]; m.HEAPU8[c] !== 0; ++c) { ime += String.fromCharCode(m.HEAPU8[c]); }
      redovi[ime] = { pomak: m.HEAPU32[red + 1], velicina: m.HEAPU32[red + 2] };
    }
    return redovi;
  }

  // A view of the module's records. Every field in `polja` (POLJA unless
  // given) must be in the bridge's table with the size its reader takes;
  // otherwise the view is not made and the error names the field.
  function Pogled(instanca, polja) {
    var m = instanca.m;
    this.m = m;
    this.izlaz = instanca.izlaz;
    var redovi = tabela(m);
    polja = polja || POLJA;
    this.pomak = {};
    this.velicina = {};
    for (var ime in polja) {
      var red = redovi[ime];
      if (!red) { throw new Error('most_polja: nema polja ' + ime); }
      if (polja[ime] !== null && red.velicina !== polja[ime]) {
        throw new Error('most_polja: ' + ime + ' ima ' + red.velicina + ' bajtova, citac ocekuje ' + polja[ime]);
      }
      this.pomak[ime] = red.pomak;
      this.velicina[ime] = red.velicina;
    }
  }
  // Reads a 32-bit field of the record at adr; the views are taken afresh
  // each time, since memory growth replaces them.
  Pogled.prototype.i32 = function (adr, polje) { return this.m.HEAP32[(adr + this.pomak[polje]) >> 2]; };
  Pogled.prototype.u32 = function (adr, polje) { return this.m.HEAPU32[(adr + this.pomak[polje]) >> 2]; };
  Pogled.prototype.u64 = function (adr, polje) {
    var i = (adr + this.pomak[polje]) >> 2;
    return this.m.HEAPU32[i] + this.m.HEAPU32[i + 1] * 4294967296;
  };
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
