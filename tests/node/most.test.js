// The bridge's reader of a tree from the module's memory, the one every
// panel uses: the module's own trees read back node for node, a chain far
// deeper than the call stack, and each node completed after its subtrees.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const Memorija = require('../../web/most/memorija.js');
const { strukture } = require('./modul.js');

async function pogled() {
  const m = await strukture();
  return new Memorija.Pogled({ m, izlaz: null });
}

// A level-order line loaded by the module's own loader: the root's address.
function ucitajNivoe(p, linija) {
  p.m.FS.writeFile('ulaz2.txt', linija);
  const koren = p.novo(4);
  const putanja = p.niska('ulaz2.txt');
  assert.equal(p.m._ucitaj_nesortirano_stablo(putanja, koren), 0);
  p.m._free(putanja);
  return p.pokazivac(koren);
}
const oblik = (c) => (c ? (c.levo || c.desno ? `${c.kljuc}(${oblik(c.levo)},${oblik(c.desno)})` : String(c.kljuc)) : '-');

test('a search tree and an AVL tree are read as the module holds them', async () => {
  const p = await pogled();
  const slucajevi = [
    ['[1, 2, 3, null, 4, 5]', '1(2(-,4),3(5,-))'],
    ['[7]', '7'],
    ['[-2147483648, null, 2147483647]', '-2147483648(-,2147483647)'],
  ];
  for (const [linija, ocekivano] of slucajevi) {
    assert.equal(oblik(p.stablo(ucitajNivoe(p, linija), 'cvor')), ocekivano, linija);
  }
  assert.equal(p.stablo(0, 'cvor'), null);
  const koren = p.novo(4);
  [10, 20, 30, 40, 50, 25].forEach((k) => p.m._avl_ubaci(koren, k));
  const avl = p.stablo(p.pokazivac(koren), 'avl');
  assert.equal(oblik(avl), '30(20(10,25),40(-,50))');
  assert.deepEqual([avl.visina, avl.levo.visina, avl.desno.visina, avl.desno.desno.visina], [2, 1, 1, 0]);
  assert.equal(avl.adresa, p.pokazivac(koren));
});

test('a chain of 200,000 nodes is read whole, each node completed after both its subtrees', async () => {
  const p = await pogled();
  const n = 200000;
  const tokeni = ['0'];
  for (let i = 1; i < n; ++i) { tokeni.push('null', String(i)); }
  const koren = ucitajNivoe(p, '[' + tokeni.join(', ') + ']');
  const redom = [];
  const stablo = p.stablo(koren, 'cvor', (c) => {
    c.velicina = 1 + (c.levo ? c.levo.velicina : 0) + (c.desno ? c.desno.velicina : 0);
    redom.push(c.kljuc);
  });
  assert.equal(stablo.velicina, n);
  assert.equal(redom.length, n);
  assert.equal(redom[0], n - 1);
  assert.equal(redom[n - 1], 0);
  let dubina = 0;
  for (let c = stablo; c; c = c.desno) { assert.equal(c.kljuc, dubina++); assert.equal(c.levo, null); }
  assert.equal(dubina, n);
});

test('a field the page reads that the bridge\'s table lacks, or with another size, stops the view', async () => {
  const m = (await pogled()).m;
  assert.throws(() => new Memorija.Pogled({ m, izlaz: null }, { 'cvor.roditelj': 4 }), /nema polja cvor.roditelj/);
  assert.throws(() => new Memorija.Pogled({ m, izlaz: null }, { 'cvor.vrednost': 8 }), /cvor.vrednost ima 4 bajtova/);
});
