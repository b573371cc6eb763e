// The hash map's traces against the module the page runs: each traced
// operation ends in the module's table, its index is the bucket where the
// module keeps the key, every step's lines are found in korvel.cpp, and the
// steps that change the map name the lines that change it.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const Linije = require('../../web/modeli/linije.js');
const RastMape = require('../../web/modeli/rast_mape.js');
const TragMape = require('../../web/modeli/trag_mape.js');
const Seme = require('../../web/modeli/seme.js');
const { strukture } = require('./modul.js');
const { MapaModula } = require('./mapa_modula.js');

const KOD = fs.readFileSync(path.resolve(__dirname, '..', '..', 'hm_demo', 'korvel.cpp'), 'utf8');
const redovi = KOD.split('\n');

// A table as comparable text: each bucket with its chain of [key, value].
const sadrzaj = (lanci) => RastMape.redomKorpi(lanci).map((i) => [i, lanci.get(i).map((u) => [u.kljuc, u.vrednost])]);
// The bucket where the module keeps the key, or null.
const korpaUModulu = (mapa, kljuc) => {
  for (const [i, lanac] of mapa.lanci()) if (lanac.some((u) => u.kljuc === kljuc)) return i;
  return null;
};

// Every step names lines of korvel.cpp that exist, in the function it names,
// and values as pairs of text.
function proveriIzvor(trag, opis) {
  trag.koraci.forEach((korak, n) => {
    const { datoteka, funkcija, linije, vrednosti } = korak.izvor;
    assert.equal(datoteka, 'korvel.cpp');
    assert.ok(linije.length > 0, `${opis}, step ${n}`);
    for (const linija of linije) assert.notEqual(Linije.nadji(KOD, funkcija, linija), -1, `${opis}, step ${n}: ${funkcija}: ${linija}`);
    for (const par of vrednosti) {
      assert.equal(par.length, 2);
      assert.ok(par.every((x) => typeof x === 'string' && x.length > 0), `${opis}, step ${n}: ${par}`);
    }
  });
}
// The source lines, as written in korvel.cpp, of the steps that change the
// map; and that every step whose table differs from the one before says so.
function linijePromena(trag) {
  let pre = null;
  const menjaju = new Set();
  for (const korak of trag.koraci) {
    if (pre !== null && korak.tabela !== pre) assert.ok(korak.menja, korak.tekst.kljuc);
    pre = korak.tabela;
    if (!korak.menja) continue;
    for (const linija of korak.izvor.linije) menjaju.add(redovi[Linije.nadji(KOD, korak.izvor.funkcija, linija)].trim());
  }
  return menjaju;
}

// The module and the traces side by side: every call is traced from the
// record before it and checked against the module after it.
class Par {
  constructor(m) { this.mapa = new MapaModula(m); }
  inicijalizuj(stepen, seme) {
    const kod = this.mapa.inicijalizuj(stepen, seme);
    const trag = TragMape.inicijalizuj(stepen, this.mapa.zapis(), kod);
    assert.equal(trag.kod, kod);
    assert.equal(trag.tabela.brojKorpi, this.mapa.zapis().korpe === 0 ? 0 : this.mapa.zapis().broj_korpi);
    proveriIzvor(trag, `hm_inicijalizuj(${stepen})`);
    return trag;
  }
  ubaci(kljuc, vrednost) {
    const pre = this.mapa.zapis();
    const trag = TragMape.ubaci(pre, this.mapa.lanci(), kljuc, vrednost, ...this.posle(() => this.mapa.ubaci(kljuc, vrednost)));
    this.proveri(trag, `hm_ubaci(${kljuc}, ${vrednost})`);
    if (trag.kod === 0) assert.equal(trag.korpa, korpaUModulu(this.mapa, kljuc));
    return trag;
  }
  nadji(kljuc) {
    const trag = TragMape.nadji(this.mapa.zapis(), this.mapa.lanci(), kljuc);
    const { kod, vrednost } = this.mapa.nadji(kljuc);
    assert.deepEqual([trag.kod, trag.vrednost], [kod, vrednost], `hm_nadji(${kljuc})`);
    this.proveri(trag, `hm_nadji(${kljuc})`);
    return trag;
  }
  obrisi(kljuc) {
    const pre = this.mapa.zapis();
    const korpa = korpaUModulu(this.mapa, kljuc);
    const trag = TragMape.obrisi(pre, this.mapa.lanci(), kljuc);
    assert.equal(trag.kod, this.mapa.obrisi(kljuc), `hm_obrisi(${kljuc})`);
    this.proveri(trag, `hm_obrisi(${kljuc})`);
    if (korpa !== null) assert.equal(trag.korpa, korpa);
    return trag;
  }
  unisti() {
    const trag = TragMape.unisti(this.mapa.zapis(), this.mapa.lanci());
    this.mapa.unisti();
    this.proveri(trag, 'hm_unisti');
    return trag;
  }
  posle(poziv) {
    const kod = poziv();
    return [this.mapa.zapis(), kod];
  }
  // The trace ends in the module's table, and its last index computation
  // is the bucket it names.
  proveri(trag, opis) {
    proveriIzvor(trag, opis);
    const z = this.mapa.zapis();
    assert.equal(trag.tabela.brojKorpi, z.korpe === 0 ? 0 : z.broj_korpi, opis);
    assert.deepEqual(sadrzaj(trag.tabela.lanci), sadrzaj(this.mapa.lanci()), opis);
    const racuni = trag.koraci.filter((k) => k.racun && k.funkcija === 'indeks');
    if (trag.korpa !== null && trag.korpa !== undefined) assert.equal(racuni[racuni.length - 1].racun.indeks, trag.korpa, opis);
  }
  // Keys from `od` up that the map's present parameters put in bucket j.
  kljuceviKorpe(j, koliko, od = 1) {
    const z = this.mapa.zapis();
    const kljucevi = [];
    for (let k = od; kljucevi.length < koliko; ++k) if (RastMape.korpa(z, k) === j) kljucevi.push(k);
    return kljucevi;
  }
}

test('the index computation is the module\'s, in 32 unsigned bits', () => {
  const slucajevi = [
    // a, b, bitovi, key: a*k mod 2^32, + b mod 2^32, index
    [3, 5, 3, 7, 21, 26, 0],
    [2654435769, 12345, 3, 1, 2654435769, 2654448114, 4],
    [2654435769, 4000000000, 4, 3, 3668340011, 3373372715, 12],
    [1, 0, 1, -1, 4294967295, 4294967295, 1],
    [4294967295, 1, 31, 2, 4294967294, 4294967295, 2147483647],
  ];
  for (const [a, b, bitovi, kljuc, proizvod, zbir, indeks] of slucajevi) {
    const r = TragMape.racun({ a, b, bitovi }, kljuc);
    assert.deepEqual([r.proizvod, r.zbir, r.pomak, r.indeks], [proizvod, zbir, 32 - bitovi, indeks], `${a}*${kljuc}+${b}`);
    assert.equal(r.indeks, RastMape.korpa({ a, b, bitovi }, kljuc));
  }
});

test('textbook cases, each against the module', async (t) => {
  const par = new Par(await strukture());
  const koraciFunkcije = (trag, funkcija) => trag.koraci.filter((k) => k.funkcija === funkcija);

  await t.test('an insertion into an empty bucket links the new node after the head', () => {
    par.inicijalizuj(3, 1);
    const trag = par.ubaci(10, 100);
    assert.deepEqual(koraciFunkcije(trag, 'indeks').map((k) => k.racun.dokle), ['proizvod', 'zbir', 'indeks']);
    assert.equal(trag.koraci.filter((k) => k.tekst.kljuc.startsWith('mapa.k.poredi')).length, 0);
    assert.deepEqual([...linijePromena(trag)], ['g->sledeci = novi;', '++m->broj_elemenata;']);
    const novi = trag.koraci.find((k) => k.tekst.kljuc === 'mapa.k.novi.prazan');
    assert.deepEqual(novi.izvor.vrednosti, [['kljuc', '10'], ['vrednost', '100'], ['g->sledeci', 'nullptr']]);
  });

  await t.test('a collision puts the new key in front of the chain, after walking it', () => {
    par.inicijalizuj(3, 2);
    const [x, y, z] = par.kljuceviKorpe(5, 3);
    par.ubaci(x, 1);
    par.ubaci(y, 2);
    const trag = par.ubaci(z, 3);
    assert.deepEqual(trag.koraci.filter((k) => k.oznake.kljuc !== undefined && !k.menja).map((k) => k.oznake.kljuc), [y, x]);
    assert.deepEqual(sadrzaj(trag.tabela.lanci), [[5, [[z, 3], [y, 2], [x, 1]]]]);
    assert.deepEqual([...linijePromena(trag)], ['g->sledeci = novi;', '++m->broj_elemenata;']);
  });

  await t.test('an existing key gets the new value, and the count stays', () => {
    const [x, y] = par.kljuceviKorpe(5, 2);
    const trag = par.ubaci(y, 20);
    assert.equal(trag.zamenjen, true);
    assert.deepEqual([...linijePromena(trag)], ['c->vrednost = vrednost;', 'return 0;']);
    assert.equal(par.mapa.zapis().broj_elemenata, 3);
    assert.deepEqual(sadrzaj(trag.tabela.lanci)[0][1].map(([k, v]) => [k === x, v]), [[false, 3], [false, 20], [true, 1]]);
  });

  await t.test('a deletion from the middle of a chain links its predecessor to its successor', () => {
    const [x, y, z] = par.kljuceviKorpe(5, 3);
    const trag = par.obrisi(y);
    const otkacen = trag.koraci.find((k) => k.tekst.kljuc === 'mapa.k.otkacen');
    assert.deepEqual(otkacen.izvor.vrednosti, [['prethodni', String(z)], ['c->kljuc', String(y)], ['c->sledeci', String(x)]]);
    assert.deepEqual([...linijePromena(trag)], ['prethodni->sledeci = c->sledeci;', '--m->broj_elemenata;', 'std::free(c);',
      'return 0;']);
    assert.deepEqual(sadrzaj(trag.tabela.lanci), [[5, [[z, 3], [x, 1]]]]);
  });

  await t.test('a miss walks the whole chain and changes nothing; its bucket is where the key would go', () => {
    const [x, , z, w] = par.kljuceviKorpe(5, 4);
    const trag = par.nadji(w);
    assert.equal(trag.kod, 2);
    assert.deepEqual(trag.koraci.filter((k) => k.oznake.kljuc !== undefined).map((k) => k.oznake.kljuc), [z, x]);
    assert.deepEqual([...linijePromena(trag)], []);
    par.ubaci(w, 4);
    assert.equal(korpaUModulu(par.mapa, w), trag.korpa);
    assert.equal(par.obrisi(w + 1000000).kod, 2);
    assert.equal(par.nadji(z).vrednost, 3);
  });

  await t.test('a growth relinks entry by entry, old buckets in order, each to the front of its new chain', () => {
    par.inicijalizuj(3, 7);
    for (let k = 0; k < 7; ++k) par.ubaci(k, k * k);
    const lanciPre = par.mapa.lanci();
    const trag = par.ubaci(7, 49);
    assert.equal(trag.raste, true);
    const premestanja = trag.koraci.filter((k) => k.oznake.premesta !== undefined);
    const redom = RastMape.redomKorpi(lanciPre).flatMap((i) => lanciPre.get(i).map((u) => [u.kljuc, i]));
    assert.deepEqual(premestanja.map((k) => [k.oznake.premesta, k.oznake.staraKorpa]), redom);
    // The moving entry is marked in both tables: it has left the old one and
    // stands at the front of its new chain, in the bucket the module keeps it.
    for (const k of premestanja) {
      const { stara, tabela, oznake } = k;
      assert.equal(stara.redosled[stara.premesteno - 1], oznake.premesta);
      assert.equal(stara.lanci.get(oznake.staraKorpa).some((u) => u.kljuc === oznake.premesta), true);
      assert.equal(tabela.lanci.get(oznake.korpa)[0].kljuc, oznake.premesta);
      assert.equal(korpaUModulu(par.mapa, oznake.premesta), oznake.korpa);
      assert.equal(k.racun.indeks, oznake.korpa);
      assert.equal(tabela.brojKorpi, 16);
      assert.equal(stara.brojKorpi, 8);
    }
    // The last entry of each old bucket releases its head; the table ends released.
    const oslobadjaju = premestanja.filter((k) => k.izvor.linije.includes('std::free(stara_glava);'));
    assert.deepEqual(oslobadjaju.map((k) => k.oznake.staraKorpa), RastMape.redomKorpi(lanciPre));
    assert.deepEqual(oslobadjaju.map((k) => k.stara.oslobodjeno), RastMape.redomKorpi(lanciPre).map((i) => i + 1));
    const krajRasta = trag.koraci.find((k) => k.tekst.kljuc === 'mapa.k.rast.kraj');
    assert.deepEqual([krajRasta.stara.premesteno, krajRasta.stara.oslobodjeno], [7, 8]);
    assert.deepEqual([...linijePromena(trag)].sort(), ['std::free(stara_glava);', 'm->korpe[i] = nullptr;',
      'HmCvor **nove = napravi_korpe(stepen);', 'HmCvor *nova_glava_lanca = nove[indeks(p.a, p.b, stepen, c->kljuc)];',
      'c->sledeci = nova_glava_lanca->sledeci;', 'nova_glava_lanca->sledeci = c;', 'std::free(m->korpe);',
      'm->korpe = nove;', 'm->broj_korpi = uint32_t{1} << stepen;', 'm->stepen = stepen;', 'm->bitovi = stepen;',
      'g->sledeci = novi;', '++m->broj_elemenata;'].sort());
    // The index of the key itself is computed with the new parameters.
    const z = par.mapa.zapis();
    const poslednji = trag.koraci.filter((k) => k.funkcija === 'indeks').pop();
    assert.deepEqual([poslednji.racun.a, poslednji.racun.b, poslednji.racun.bitovi], [z.a, z.b, 4]);
    assert.equal(trag.koraci[0].funkcija, 'treba_rasti');
    assert.deepEqual(trag.koraci[0].izvor.vrednosti, [['m->stepen', '3'], ['m->broj_elemenata', '7'], ['m->broj_korpi', '8']]);
  });

  await t.test('exactly 0.75 does not grow', () => {
    par.inicijalizuj(3, 3);
    for (let k = 0; k < 6; ++k) par.ubaci(k, k);
    const trag = par.ubaci(6, 6);
    assert.equal(trag.raste, false);
    assert.equal(trag.koraci[0].tekst.kljuc, 'mapa.k.raste.ne');
  });

  await t.test('initialisation, refused exponents and destruction', () => {
    const trag = par.inicijalizuj(2, 9);
    assert.deepEqual([...linijePromena(trag)], ['m->broj_elemenata = 0;', 'm->broj_korpi = uint32_t{1} << stepen;',
      'm->korpe = napravi_korpe(stepen);', 'return m->korpe != nullptr ? 0 : 1;']);
    for (const stepen of [0, 32]) {
      const pre = { brojKorpi: 4, lanci: par.mapa.lanci() };
      const odbijen = TragMape.inicijalizuj(stepen, par.mapa.zapis(), par.mapa.m._hm_inicijalizuj(par.mapa.mapa, stepen), pre);
      assert.equal(odbijen.kod, 1);
      assert.equal(odbijen.tabela, pre);
      proveriIzvor(odbijen, `hm_inicijalizuj(${stepen})`);
    }
    for (const k of [1, 2, 3]) par.ubaci(k, k);
    const neprazne = RastMape.redomKorpi(par.mapa.lanci());
    const unisten = par.unisti();
    assert.deepEqual(unisten.koraci.filter((k) => k.tekst.kljuc === 'mapa.k.unisti.lanac').map((k) => k.oznake.korpa), neprazne);
    assert.deepEqual([...linijePromena(unisten)], ['std::free(c);', 'std::free(m->korpe[i]);', 'm->korpe[i] = nullptr;',
      'std::free(m->korpe);', 'm->korpe = nullptr;', 'm->broj_korpi = 0;', 'm->broj_elemenata = 0;']);
    for (const [trag, kod] of [[par.ubaci(1, 1), 1], [par.nadji(1), 2], [par.obrisi(1), 1]]) {
      assert.equal(trag.kod, kod);
      assert.equal(trag.koraci.length, 1);
    }
    assert.equal(par.unisti().koraci.length, 1);
    // Many chains are released in one step.
    par.inicijalizuj(6, 4);
    for (let k = 0; k < 40; ++k) par.ubaci(k, k);
    const mnogo = par.unisti();
    assert.deepEqual(mnogo.koraci.map((k) => k.tekst.kljuc), ['mapa.k.unisti.sve', 'mapa.k.unisti.kraj']);
  });
});

test("hm_demo's run and random runs: every trace ends in the module's table", async () => {
  const par = new Par(await strukture());
  for (const seme of [1, 1735133475]) {
    par.inicijalizuj(3, seme);
    const rasli = [];
    for (let i = 0; i < 50; ++i) if (par.ubaci(i, i * i).raste) rasli.push(i);
    assert.deepEqual(rasli, [7, 13, 25, 49]);
    assert.equal(par.nadji(13).vrednost, 169);
    assert.equal(par.obrisi(13).kod, 0);
    assert.equal(par.nadji(13).kod, 2);
    par.unisti();
  }
  const g = Seme.generator(2612);
  const slucajan = (n) => Seme.ceo(g, 0, n - 1);
  for (let run = 0; run < 20; ++run) {
    par.inicijalizuj(1 + slucajan(3), slucajan(100000));
    for (let n = 0; n < 80; ++n) {
      const kljuc = (slucajan(4294967296) - 2147483648) | 0;
      const mali = slucajan(40) - 20;
      const k = slucajan(2) ? kljuc : mali;
      [() => par.ubaci(k, n), () => par.ubaci(mali, -n), () => par.nadji(mali), () => par.obrisi(mali)][slucajan(4)]();
    }
    par.unisti();
  }
});
