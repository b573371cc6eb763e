// Lines of the modules' sources are found by what they say.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const Linije = require('../../web/modeli/linije.js');

const IZVOR = [
  '// Comment above.',
  '// Second line.',
  'int broj(int a);',
  'int broj(int a)',
  '{',
  '    if (a > 0) {',
  '        return a;',
  '    }',
  '    return -a;',
  '}',
  'constexpr int kratka(int a) { return a; }',
  'int dugacak_broj(int a)',
  '{',
  '    return a;',
  '}',
].join('\n');

test('a definition is found by its name, not by a declaration or a longer name', () => {
  assert.deepEqual(Linije.funkcija(IZVOR, 'broj'), { prva: 3, poslednja: 9 });
  assert.deepEqual(Linije.funkcija(IZVOR, 'kratka'), { prva: 10, poslednja: 10 });
  assert.deepEqual(Linije.funkcija(IZVOR, 'dugacak_broj'), { prva: 11, poslednja: 14 });
  assert.equal(Linije.funkcija(IZVOR, 'nema'), null);
  assert.equal(Linije.komentar(IZVOR, 'broj'), 3);
  assert.equal(Linije.komentar('// x\nint f()\n{\n}', 'f'), 0);
});

test('a line is the first of its definition that holds the text', () => {
  const slucajevi = [['broj', 'return', 6], ['broj', 'return -a', 8], ['broj', 'a > 0', 5],
    ['dugacak_broj', 'return', 13], ['broj', 'nema toga', -1], ['nema', 'return', -1]];
  for (const [ime, sadrzaj, ocekivano] of slucajevi) {
    assert.equal(Linije.nadji(IZVOR, ime, sadrzaj), ocekivano, `${ime} / ${sadrzaj}`);
  }
});

test('every public operation of the modules is found in its own file', () => {
  const koren = path.resolve(__dirname, '..', '..');
  const slucajevi = [['avl_demo/avl.cpp', ['avl_ubaci', 'avl_obrisi', 'avl_nadji', 'rebalansiraj', 'ubaci_rec']],
    ['tree_demo/velmor.cpp', ['dodaj_u_stablo', 'ispisi_stablo_po_sirini', 'ucitaj_nesortirano_stablo']],
    ['tree_demo/red.cpp', ['enqueue', 'dequeue']],
    ['hm_demo/korvel.cpp', ['hm_ubaci', 'hm_nadji', 'hm_obrisi']]];
  for (const [datoteka, imena] of slucajevi) {
    const tekst = fs.readFileSync(path.join(koren, datoteka), 'utf8');
    for (const ime of imena) {
      const deo = Linije.funkcija(tekst, ime);
      assert.ok(deo, `${datoteka}: ${ime}`);
      assert.match(tekst.split('\n')[deo.poslednja], /}\s*$/, `${datoteka}: ${ime}`);
    }
  }
});
