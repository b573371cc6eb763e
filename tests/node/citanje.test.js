// The page's reading of the search tree's two inputs against the module's
// own loaders: the same result, and the same values in the tree.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const CitanjeUlaza = require('../../web/modeli/citanje.js');
const { strukture } = require('./modul.js');
const { StabloModula } = require('./stablo_modula.js');

const PRETHODNO = '[5, 3, 8]';

// What the module must do, by the page's reading.
function ocekivanoZaListu(citanje) { return citanje.van === undefined ? 0 : 2; }
function ocekivanoZaNivoe(citanje) { return citanje.tokena === undefined ? 2 : 0; }

// The reader's verdict and values beside the module's result and tree.
function uporediListu(stablo, tekst) {
  const vrednosti = [];
  const citanje = CitanjeUlaza.listaBrojeva(tekst, (v) => vrednosti.push(v));
  const rezultat = stablo.ucitajListu(tekst);
  const uStablu = stablo.sirina().linija.split(' ').filter((t) => t !== '').map(Number);
  const poRedu = (a, b) => a - b;
  assert.equal(rezultat, ocekivanoZaListu(citanje), JSON.stringify({ tekst, citanje }));
  assert.deepEqual(uStablu.sort(poRedu), vrednosti.sort(poRedu), JSON.stringify(tekst));
  assert.equal(citanje.brojeva, vrednosti.length);
  return citanje;
}

// A failed load leaves the previous tree only when the file was empty.
function uporediNivoe(stablo, tekst) {
  const vrednosti = [];
  const citanje = CitanjeUlaza.linijaNivoa(tekst, (v) => vrednosti.push(v));
  stablo.ucitajNivoe(PRETHODNO);
  const rezultat = stablo.ucitajNivoe(tekst);
  const opis = JSON.stringify({ tekst, citanje });
  assert.equal(rezultat, ocekivanoZaNivoe(citanje), opis);
  let ostaje = '';
  if (citanje.prazna) ostaje = '5 3 8 ';
  if (rezultat === 0) ostaje = vrednosti.map((v) => v + ' ').join('');
  assert.equal(stablo.sirina().linija, ostaje, opis);
  if (citanje.cvorova !== undefined) assert.equal(citanje.cvorova, vrednosti.length);
  return citanje;
}

const LISTE = [
  ['5 3 8 1 4', { brojeva: 5, stoj: null }],
  ['7 x 9', { brojeva: 1, stoj: 'x' }],
  ['3-4 +x 5', { brojeva: 2, stoj: '+x' }],
  ['1 2147483648 3', { brojeva: 1, van: '2147483648' }],
  ['-2147483648 -2147483649', { brojeva: 1, van: '-2147483649' }],
  ['+2147483647 000000000000000000002147483647', { brojeva: 2, stoj: null }],
  ['1 99999999999999999999999', { brojeva: 1, van: '99999999999999999999999' }],
  ['', { brojeva: 0, stoj: null }],
  [' \t\n\v\f\r', { brojeva: 0, stoj: null }],
  ['1\r\n2\r\n', { brojeva: 2, stoj: null }],
  ['4 5\u00006', { brojeva: 2, stoj: '\u00006' }],
  ['4 \u00e96', { brojeva: 1, stoj: '\u00e96' }],
  ['1 - 2', { brojeva: 1, stoj: '-' }],
  ['12abc', { brojeva: 1, stoj: 'abc' }],
  ['1 ' + 'y'.repeat(30), { brojeva: 1, stoj: 'y'.repeat(20) }],
];

const NIVOI = [
  ['', { prazna: true }],
  ['\n', { bezTokena: true }],
  ['[]', { bezTokena: true }],
  ['[1, x]', { los: 'x', redni: 2 }],
  ['[1, 2, 3, null, 4, 7.5, 2147483648]', { los: '7.5', redni: 6 }],
  ['[1, 2, 2147483648]', { los: '2147483648', redni: 3 }],
  ['[NULL]', { los: 'NULL', redni: 1 }],
  ['[1, null, null, x]', { tokena: 4, cvorova: 1 }],
  ['[1,\u0000 2]', { nul: true }],
  ['[1, 2]\n[x\u0000', { tokena: 2, cvorova: 2 }],
  ['[null, x]', { tokena: 2, cvorova: 0 }],
  ['+7 -7 \v8', { tokena: 3, cvorova: 3 }],
  ['[5, 3, 8, 1, 4, null, 9]', { tokena: 7, cvorova: 6 }],
  ['1 2 3 null 4 5', { tokena: 6, cvorova: 5 }],
  ['[1,2,3]\r\n', { tokena: 3, cvorova: 3 }],
  ['[-2147483648, 2147483647, -2147483649]', { los: '-2147483649', redni: 3 }],
  ['[1, 8\v]', { los: '8\v', redni: 2 }],
  ['[1, \u00e9]', { los: '\u00e9', redni: 2 }],
];

// A small deterministic generator, so that a failure can be run again.
function generator(seme) {
  let s = seme >>> 0;
  return (n) => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s % n;
  };
}

const KOMADI = ['0', '7', '-7', '+7', '42', '2147483647', '2147483648', '-2147483648', '-2147483649',
  '0000000000000000000123', '99999999999999', 'null', 'NULL', 'x', '7.5', '+', '-', '\u00e9', '\u0000',
  ' ', ' ', ', ', ',', '[', ']', '\t', '\r', '\n', '\r\n', '\v', '\f'];

function nasumicanTekst(slucajan) {
  let tekst = '';
  for (let i = slucajan(25); i > 0; --i) tekst += KOMADI[slucajan(KOMADI.length)];
  return tekst;
}

test('the number-list reading', async (t) => {
  const stablo = new StabloModula(await strukture());
  await t.test('tells each case as the loader ends it', () => {
    for (const [tekst, ocekivano] of LISTE) {
      assert.deepEqual(uporediListu(stablo, tekst), ocekivano, JSON.stringify(tekst));
    }
  });
  await t.test('agrees with the loader on random texts', () => {
    const slucajan = generator(2026);
    for (let i = 0; i < 3000; ++i) uporediListu(stablo, nasumicanTekst(slucajan));
  });
});

test('the level-order reading', async (t) => {
  const stablo = new StabloModula(await strukture());
  await t.test('tells each case as the loader ends it', () => {
    for (const [tekst, ocekivano] of NIVOI) {
      assert.deepEqual(uporediNivoe(stablo, tekst), ocekivano, JSON.stringify(tekst));
    }
  });
  await t.test('agrees with the loader on random texts', () => {
    const slucajan = generator(1226);
    for (let i = 0; i < 3000; ++i) {
      const tekst = nasumicanTekst(slucajan);
      uporediNivoe(stablo, slucajan(2) ? tekst : '[1, ' + tekst);
    }
  });
});
