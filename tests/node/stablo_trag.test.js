// The search-tree traces against the module: each trace ends in the tree the
// module built, and every step names lines of the module's own sources that
// exist, the steps that change something naming the lines that do it.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const Linije = require('../../web/modeli/linije.js');
const StabloTrag = require('../../web/modeli/stablo_trag.js');
const ListaTrag = require('../../web/modeli/lista_trag.js');
const ObilazakPoSirini = require('../../web/modeli/obilazak.js');
const CitanjeUlaza = require('../../web/modeli/citanje.js');
const Seme = require('../../web/modeli/seme.js');
const { strukture } = require('./modul.js');
const { StabloModula } = require('./stablo_modula.js');

const koren = path.resolve(__dirname, '..', '..');
const IZVORI = Object.fromEntries(['tree_demo/velmor.cpp', 'tree_demo/lista_brojeva.inc', 'tree_demo/red.cpp']
  .map((d) => [path.basename(d), fs.readFileSync(path.join(koren, d), 'utf8')]));

// The source line each of the step's substrings names, as text; fails on
// one that names none.
function linije(korak) {
  const { datoteka, funkcija, linije: delovi, vrednosti } = korak.izvor;
  const tekst = IZVORI[datoteka];
  assert.ok(tekst, datoteka);
  for (const [ime, vrednost] of vrednosti) {
    assert.ok(ime && typeof vrednost === 'string', `${funkcija}: ${ime}=${vrednost}`);
  }
  return delovi.map((deo) => {
    const j = Linije.nadji(tekst, funkcija, deo);
    assert.notEqual(j, -1, `${datoteka} ${funkcija}: "${deo}" (${korak.vrsta})`);
    return tekst.split('\n')[j].trim();
  });
}

// A tree in level order as ulaz2.txt writes it, trailing nulls dropped, from
// its root and a reader of each node's key and children (-1 for none), the
// nodes numbered from 0.
function nivoi(pocetak, kljuc, levo, desno) {
  const nema = (c) => c === -1;
  if (nema(pocetak)) return [];
  const ispis = [kljuc(pocetak)];
  const red = [pocetak];
  for (let i = 0; i < red.length; ++i) {
    for (const dete of [levo(red[i]), desno(red[i])]) {
      ispis.push(nema(dete) ? null : kljuc(dete));
      if (!nema(dete)) red.push(dete);
    }
  }
  while (ispis[ispis.length - 1] === null) ispis.pop();
  return ispis;
}

const uzmi = (koraci, vrsta) => koraci.filter((k) => k.vrsta === vrsta);

test('an insertion walks down the module\'s tree and attaches where the module does', async (t) => {
  const stablo = new StabloModula(await strukture());
  const SLUCAJEVI = [
    ['3 5 4 2 1, one by one', [3, 5, 4, 2, 1]],
    ['an equal value goes left', [5, 5, 5]],
    ['into a level-order tree that is not in search order', null],
  ];
  for (const [ime, vrednosti] of SLUCAJEVI) {
    await t.test(ime, () => {
      stablo.isprazni();
      const niz = vrednosti || [2];
      if (!vrednosti) stablo.ucitajNivoe('[1, 2, 3, null, 4, 5]');
      for (const v of niz) {
        const pre = stablo.p.stablo(stablo.adresaKorena, 'cvor', (c) => { c.id = c.adresa; });
        assert.equal(stablo.m._dodaj_u_stablo(stablo.koren, v), 0);
        const koraci = StabloTrag.dodaj(pre, v);
        koraci.forEach(linije);
        const kaci = koraci[koraci.length - 1];
        assert.equal(kaci.vrsta, 'kaci');
        assert.deepEqual(linije(kaci), ['*veza = novi;', 'return 0;']);
        for (const k of uzmi(koraci, 'poredi')) {
          assert.match(linije(k)[1], /^veza = vrednost > \(\*veza\)->vrednost/);
        }
        // The module's new node hangs where the trace attached it.
        const posle = stablo.p.stablo(stablo.adresaKorena, 'cvor');
        const put = [];
        let c = posle;
        for (const k of uzmi(koraci, 'poredi')) {
          assert.equal(c.kljuc, stablo.p.i32(k.cvor, 'cvor.vrednost'));
          put.push(c.adresa);
          c = c[k.smer];
        }
        assert.equal(c.kljuc, v);
        assert.equal(c.levo, null);
        assert.equal(kaci.roditelj, put.length ? put[put.length - 1] : null);
      }
    });
  }
  // 3 5 4 2 1: the last insertion compares with 3 and 2 and hangs left of 2.
  const pre = { id: 'a', kljuc: 3, levo: { id: 'b', kljuc: 2, levo: null, desno: null }, desno: null };
  const koraci = StabloTrag.dodaj(pre, 1);
  assert.deepEqual(koraci.map((k) => [k.vrsta, k.smer || null]), [['novi', null], ['poredi', 'levo'], ['poredi', 'levo'], ['kaci', 'levo']]);
  assert.deepEqual(koraci[2].izvor.vrednosti, [['vrednost', '1'], ['(*veza)->vrednost', '2'], ['veza', '&(*veza)->levo']]);
  assert.equal(koraci[3].roditelj, 'b');
  // A path longer than the steps allowed is one step, with the same attach.
  const lanac = { id: 'x', kljuc: 10, levo: pre, desno: null };
  const ukratko = StabloTrag.dodaj(lanac, 1, 0, 2);
  assert.deepEqual(ukratko.map((k) => k.vrsta), ['novi', 'spust', 'kaci']);
  assert.deepEqual([ukratko[1].dubina, ukratko[2].roditelj, ukratko[2].smer], [3, 'b', 'levo']);
  ukratko.forEach(linije);
  const nema = StabloTrag.dodaj(pre, 1, 1);
  assert.deepEqual(linije(nema[nema.length - 1]), ['if (novi == nullptr) {', 'return 1;']);
});

test('the level-order loader\'s trace builds the module\'s tree with its queue', async (t) => {
  const stablo = new StabloModula(await strukture());
  const primer = fs.readFileSync(path.join(koren, 'examples', 'ulaz2.txt'), 'utf8');
  const SLUCAJEVI = ['[1, 2, 3, null, 4, 5]', '[5, 3, 8, 1, 4, null, 9]', '[1, null, null, 7]', '[null]', '[]', '',
    '[1, x]', '[1, 2, 3, null, 4, 7.5]', '[1, 2]\n[x', '+7 -7 \v8', '[1,\0 2]', '[-1, -1, -1, -1, null, null, -1]', primer];
  for (const ulaz of SLUCAJEVI) {
    await t.test(JSON.stringify(ulaz), () => {
      for (const pre of [false, true]) {
        stablo.isprazni();
        if (pre) stablo.ucitajNivoe('[9, 8]');
        const rezultat = stablo.ucitajNivoe(ulaz);
        const trag = StabloTrag.nivoi(ulaz, { pre });
        assert.equal(trag.rezultat, rezultat);
        trag.koraci.forEach(linije);
        const kraj = trag.koraci[trag.koraci.length - 1];
        const n = kraj.cvorova;
        const deca = trag.roditelji.map(() => [-1, -1]);
        trag.roditelji.forEach(([r, strana], i) => { if (r >= 0 && i < n) deca[r][strana === 'levo' ? 0 : 1] = i; });
        const model = nivoi(n ? 0 : -1, (i) => trag.kljucevi[i], (i) => deca[i][0], (i) => deca[i][1]);
        // An empty file leaves the caller's tree; the model then shows none.
        assert.deepEqual(model, ulaz === '' ? [] : stablo.nivoi());
        for (const k of uzmi(trag.koraci, 'dete')) assert.deepEqual(linije(k), ['dete = novi_cvor_stabla(vrednost);']);
        for (const k of uzmi(trag.koraci, 'enqueue')) {
          assert.deepEqual(linije(k), ['const int rezultat = dodaj_na_kraj(red->pocetak, red->kraj, cvor);', '++red->broj_elemenata;']);
        }
        for (const k of uzmi(trag.koraci, 'dequeue')) assert.equal(linije(k)[1], '--red->broj_elemenata;');
        assert.equal(uzmi(trag.koraci, 'obrisi').length, pre && ulaz !== '' ? 1 : 0);
      }
    });
  }
  // [1, 2, 3, null, 4, 5]: the queue holds the nodes made and not yet taken.
  const trag = StabloTrag.nivoi('[1, 2, 3, null, 4, 5]');
  const red = trag.koraci.filter((k) => k.vrsta === 'dequeue' || k.vrsta === 'enqueue')
    .map((k) => k.vrsta + ' ' + trag.kljucevi.slice(k.izvadjeno, k.cvorova).join(','));
  assert.deepEqual(red, ['enqueue 1', 'dequeue ', 'enqueue 2', 'enqueue 2,3', 'dequeue 3', 'enqueue 3,4', 'dequeue 4',
    'enqueue 4,5']);
  assert.equal(trag.koraci[trag.koraci.length - 1].poruka[0], 'stablo.trag.nivoi.bez-tokena');
  assert.deepEqual(uzmi(trag.koraci, 'null').map((k) => [trag.kljucevi[k.roditelj], k.strana]), [[2, 'levo']]);
  // Past the detailed limit the building is one step, with the same tree.
  const dug = '[' + Array.from({ length: 5000 }, (_, i) => i).join(', ') + ']';
  const kratko = StabloTrag.nivoi(dug, { detaljno: 100 });
  assert.deepEqual(kratko.koraci.map((k) => k.vrsta), ['citaj', 'gradnja', 'kraj']);
  assert.equal(kratko.koraci[2].cvorova, 5000);
});

// The numbers a text holds as the loader reads them, and how reading ends.
function procitaj(tekst) {
  const vrednosti = [];
  const c = CitanjeUlaza.listaBrojeva(tekst, (v) => vrednosti.push(v));
  const kraj = c.van !== undefined ? { rezultat: 2, razlog: 'opseg', van: c.van } :
    { rezultat: 0, razlog: c.stoj === null ? 'kraj' : 'tekst', stoj: c.stoj };
  return { vrednosti, kraj };
}

// A repeatable sequence in [0, 1), the exercises' own.
const slucajno = Seme.generator;

test('the number-list trace links the module\'s tree pass by pass', async (t) => {
  const stablo = new StabloModula(await strukture());
  const s = slucajno(7);
  const SLUCAJEVI = [
    ['5 3 8 1 4', '5 3 8 1 4'], ['3 5 4 2 1', '3 5 4 2 1'], ['ascending', '1 2 3 4 5 6'], ['descending', '9 7 7 5 1'],
    ['equal values', '4 4 2 4 2 6 4'], ['ascending with equals', '1 1 2 2 3'], ['7 x 9', '7 x 9'],
    ['out of range', '1 5 3 2147483648 3'], ['empty', ''],
    ['negative and wide', '-5 2147483647 -2147483648 0 65536 -65536 16777216 300'],
    ['random 200', Array.from({ length: 200 }, () => Math.floor(s() * 1000) - 500).join(' ')],
  ];
  for (const [ime, tekst] of SLUCAJEVI) {
    await t.test(ime, () => {
      const rezultat = stablo.ucitajListu(tekst);
      const { vrednosti, kraj } = procitaj(tekst);
      assert.equal(kraj.rezultat, rezultat);
      const { koraci, potanko } = ListaTrag.trag(vrednosti, kraj);
      assert.ok(potanko);
      koraci.forEach(linije);
      const { stablo: posle } = koraci[koraci.length - 1];
      const model = nivoi(posle.koren, (i) => vrednosti[i], (i) => posle.levo[i], (i) => posle.desno[i]);
      assert.deepEqual(model, stablo.nivoi());
      for (const k of uzmi(koraci, 'povezi')) {
        assert.ok(linije(k).includes('cvor->levo = levo;'));
        assert.equal(k.kicma[k.kicma.length - 1], k.cvor);
      }
      const prekid = ListaTrag.prekid(vrednosti);
      assert.equal(uzmi(koraci, 'deo').length, Math.max(prekid - 1, 0));
      assert.equal(uzmi(koraci, 'razvezi').length, prekid < vrednosti.length ? 1 : 0);
      const prolazi = uzmi(koraci, 'prolaz');
      assert.equal(prolazi.length, prekid < vrednosti.length ? 4 : 0);
      // The sort's last pass leaves the record ascending, the later read
      // first among equal values.
      if (prolazi.length) {
        const poredak = prolazi[3].zapis;
        for (let i = 1; i < poredak.length; ++i) {
          const [a, b] = [poredak[i - 1], poredak[i]];
          assert.ok(vrednosti[a] < vrednosti[b] || (vrednosti[a] === vrednosti[b] && a > b), `${a} ${b}`);
        }
      }
    });
  }
  // 5 3 8 1 4: the stretch 5 3, broken by 8; only the low byte differs.
  const { vrednosti, kraj } = procitaj('5 3 8 1 4');
  const { koraci } = ListaTrag.trag(vrednosti, kraj);
  assert.deepEqual(koraci.map((k) => k.vrsta), ['otvori', 'pocni', 'deo', 'razvezi', 'zapis', 'zapis', 'zapis', 'kraj.citanja',
    'unosi', 'prolaz', 'prolaz', 'prolaz', 'prolaz', 'povezi', 'povezi', 'povezi', 'povezi', 'povezi', 'gotovo']);
  assert.deepEqual(uzmi(koraci, 'prolaz').map((k) => k.poruka[0]), ['stablo.trag.lista.prolaz',
    'stablo.trag.lista.preskok', 'stablo.trag.lista.preskok', 'stablo.trag.lista.preskok']);
  assert.deepEqual(linije(koraci[2]), ['poslednji_->levo = cvor;']);
});

test('a long list is traced pass by pass, as the module takes it', async (t) => {
  const stablo = new StabloModula(await strukture());
  const s = slucajno(11);
  for (const [ime, n, broj] of [['random', 100000, () => Math.floor(s() * 4294967296) - 2147483648],
    ['ascending', 100000, (i) => i], ['small random', 5000, () => Math.floor(s() * 200)]]) {
    await t.test(ime, () => {
      const vrednosti = Int32Array.from({ length: n }, (_, i) => broj(i));
      const kraj = { rezultat: 0, razlog: 'kraj' };
      assert.equal(stablo.ucitajListu(vrednosti.join(' ')), 0);
      const { koraci, potanko } = ListaTrag.trag(vrednosti, kraj);
      assert.equal(potanko, false);
      koraci.forEach(linije);
      const prolazi = uzmi(koraci, 'prolaz');
      if (ime === 'ascending') {
        assert.deepEqual(koraci.map((k) => k.vrsta), ['otvori', 'deo.citanje', 'kraj.citanja', 'gotovo']);
        return;
      }
      assert.equal(prolazi.length, 4);
      // A pass is skipped exactly when every key agrees in that byte.
      for (let b = 1; b < 4; ++b) {
        const isti = vrednosti.every((v) => (((v ^ vrednosti[0]) >>> (8 * b)) & 0xff) === 0);
        assert.equal(prolazi[b].poruka[0], isti ? 'stablo.trag.lista.preskok' : 'stablo.trag.lista.prolaz', String(b));
      }
    });
  }
  // 10^6 random values: the time the trace takes, printed.
  const vrednosti = Int32Array.from({ length: 1000000 }, () => Math.floor(s() * 4294967296) - 2147483648);
  const pocetak = process.hrtime.bigint();
  const { koraci } = ListaTrag.trag(vrednosti, { rezultat: 0, razlog: 'kraj' });
  t.diagnostic(`pass-by-pass trace of 10^6 random values: ${Number(process.hrtime.bigint() - pocetak) / 1e6} ms, ${koraci.length} steps`);
});

test('every step of the breadth-first walk names lines of ispisi_stablo_po_sirini', async () => {
  const stablo = new StabloModula(await strukture());
  for (const ulaz of ['[1, 2, 3, null, 4, 5]', '[null]', '[1, null, 2]']) {
    stablo.ucitajNivoe(ulaz);
    const pristup = stablo.pristup();
    const obilazak = new ObilazakPoSirini(pristup, new ObilazakPoSirini.RedNiz(), stablo.sirina().linija, 100);
    let k;
    do {
      k = obilazak.korak();
      const l = linije({ vrsta: k.vrsta, izvor: StabloTrag.sirina(k, { ...pristup, uRedu: obilazak.red.duzina }) });
      if (k.vrsta === 'dequeue') {
        assert.ok(l.includes('ispis.broj(cvor->vrednost);'));
        assert.equal(l.some((x) => x.includes('enqueue(&red, cvor->levo)')), pristup.levo(k.cvor) !== 0);
        assert.equal(l.some((x) => x.includes('enqueue(&red, cvor->desno)')), pristup.desno(k.cvor) !== 0);
      }
    } while (k.vrsta !== 'kraj');
  }
});
