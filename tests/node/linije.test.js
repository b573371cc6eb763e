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

test('a method is found inside its class, by Klasa::metod', () => {
  const tekst = ['class A {', 'public:', '    int x() const { return 1; }', '    void dodaj(int v)', '    {',
    '        v_ = v;', '    }', '};', 'class B {', '    void dodaj(int v)', '    {', '        w_ = v;', '    }', '};'].join('\n');
  assert.deepEqual(Linije.funkcija(tekst, 'A::dodaj'), { prva: 3, poslednja: 6 });
  assert.deepEqual(Linije.funkcija(tekst, 'A::x'), { prva: 2, poslednja: 2 });
  assert.equal(Linije.nadji(tekst, 'B::dodaj', 'v;'), 11);
  assert.equal(Linije.funkcija(tekst, 'A::nema'), null);
  assert.equal(Linije.funkcija(tekst, 'C::dodaj'), null);
  const inc = fs.readFileSync(path.resolve(__dirname, '..', '..', 'tree_demo', 'lista_brojeva.inc'), 'utf8');
  for (const ime of ['Zapis::povezi', 'Zapis::sortiraj', 'Jednosmerni::dodaj', 'Prst::nadji']) {
    const deo = Linije.funkcija(inc, ime);
    assert.ok(deo, ime);
    assert.match(inc.split('\n')[deo.poslednja], /^ {4}}$/, ime);
  }
});
