// The breadth-first walk model against the module's breadth-first printing,
// over trees the module built, with the model's queue and with the module's
// own queue unit.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const ObilazakPoSirini = require('../../web/modeli/obilazak.js');
const { strukture } = require('./modul.js');
const { StabloModula, RedModula } = require('./stablo_modula.js');

// Walks to the end; returns the steps' kinds and the printed line.
function prodji(obilazak) {
  const vrste = [];
  let korak;
  do {
    korak = obilazak.korak();
    vrste.push(korak.vrsta);
  } while (korak.vrsta !== 'kraj' && korak.vrsta !== 'enqueue.1');
  return vrste;
}

const STABLA = [
  ['nivoi', '[null]'],
  ['nivoi', '[1]'],
  ['nivoi', '[1, 2, 3, null, 4, 5]'],
  ['nivoi', '[5, 3, 8, 1, 4, null, 9]'],
  ['nivoi', '[1, null, 2, null, 3, null, 4]'],
  ['nivoi', '[-1, -1, -1, -1, null, null, -1]'],
  ['lista', Array.from({ length: 200 }, (_, i) => (i * 7919) % 211).join(' ')],
  ['lista', Array.from({ length: 300 }, (_, i) => 300 - i).join(' ')],
];

test('the walk prints the module\'s breadth-first line', async (t) => {
  const m = await strukture();
  const stablo = new StabloModula(m);
  for (const [vrsta, tekst] of STABLA) {
    await t.test(`${vrsta} ${tekst.slice(0, 30)}`, () => {
      if (vrsta === 'lista') stablo.ucitajListu(tekst);
      else stablo.ucitajNivoe(tekst);
      const { linija } = stablo.sirina();
      const cvorova = linija.split(' ').length - 1;
      for (const red of [new ObilazakPoSirini.RedNiz(), new RedModula(m)]) {
        const obilazak = new ObilazakPoSirini(stablo.pristup(), red, linija, 12);
        const vrste = prodji(obilazak);
        assert.deepEqual(vrste, [cvorova ? 'koren' : 'prazno', ...Array(cvorova).fill('dequeue'), 'kraj']);
        assert.ok(obilazak.isto);
        assert.equal(obilazak.ispisano, cvorova);
        assert.equal(obilazak.pocetakLinije, linija.slice(0, obilazak.pocetakLinije.length));
        assert.ok(obilazak.pocetakLinije.length >= Math.min(12, linija.length));
        assert.equal(red.duzina, 0);
      }
    });
  }
});

test('each dequeue names the node and the children it enqueued', async () => {
  const stablo = new StabloModula(await strukture());
  stablo.ucitajNivoe('[1, 2, 3, null, 4, 5]');
  const pristup = stablo.pristup();
  const obilazak = new ObilazakPoSirini(pristup, new ObilazakPoSirini.RedNiz(), stablo.sirina().linija, 100);
  const koraci = [];
  for (let k = obilazak.korak(); k.vrsta !== 'kraj'; k = obilazak.korak()) {
    koraci.push([k.vrsta, k.cvor && pristup.vrednost(k.cvor), (k.deca || []).map(pristup.vrednost), obilazak.red.duzina]);
  }
  assert.deepEqual(koraci, [['koren', 1, [], 1], ['dequeue', 1, [2, 3], 2], ['dequeue', 2, [4], 2],
    ['dequeue', 3, [5], 2], ['dequeue', 4, [], 1], ['dequeue', 5, [], 0]]);
});

test('a line that differs from the module\'s is told', async () => {
  const stablo = new StabloModula(await strukture());
  stablo.ucitajNivoe('[1, 2, 3]');
  for (const linija of ['1 3 2 ', '1 2 ', '1 2 3 4 ', '']) {
    const obilazak = new ObilazakPoSirini(stablo.pristup(), new ObilazakPoSirini.RedNiz(), linija, 100);
    prodji(obilazak);
    assert.equal(obilazak.isto, false, linija);
  }
});

test('a queue that cannot take a node ends the walk', () => {
  const cvorovi = { 1: [2, 3], 2: [0, 0], 3: [0, 0] };
  const stablo = { koren: 1, vrednost: (a) => a, levo: (a) => cvorovi[a][0], desno: (a) => cvorovi[a][1] };
  for (const primi of [0, 1, 2]) {
    const red = new ObilazakPoSirini.RedNiz();
    let mesta = primi;
    const enqueue = red.enqueue.bind(red);
    red.enqueue = (id) => mesta-- > 0 && enqueue(id);
    const obilazak = new ObilazakPoSirini(stablo, red, '1 2 3 ', 100);
    const vrste = prodji(obilazak);
    assert.equal(vrste.at(-1), 'enqueue.1', String(primi));
    assert.equal(obilazak.isto, false);
    assert.deepEqual(obilazak.korak(), { vrsta: 'kraj' });
  }
});
