// The AVL exercises against the AVL module: seeds from the address and the
// same questions from the same seed, the accepted forms of a rebalancing
// answer in both languages, and each kind graded as the module decides,
// with the step where a wrong answer and the module part.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const AvlTrag = require('../../web/modeli/avl_trag.js');
const Seme = require('../../web/modeli/seme.js');
const VezbeAvl = require('../../web/modeli/vezbe_avl.js');
const Memorija = require('../../web/most/memorija.js');
const { strukture } = require('./modul.js');

test('a seed is read from the address or a field, or refused', () => {
  const adrese = [['#seme=42', 42], ['#seme=0', 0], ['#seme=4294967295', 4294967295], ['#jezik=en&seme=7', 7],
    ['#seme=7&x=1', 7], ['', null], ['#', null], ['#seme=', null], ['#seme=-1', null], ['#seme=4294967296', null],
    ['#seme=12a', null], ['#seme=1.5', null], ['#nesto=3', null], ['#xseme=3', null]];
  for (const [hash, seme] of adrese) { assert.equal(Seme.izAdrese(hash), seme, hash); }
  const polja = [[' 17 ', 17], ['017', 17], ['', null], ['x', null], ['+3', null], ['99999999999', null]];
  for (const [tekst, seme] of polja) { assert.equal(Seme.citaj(tekst), seme, tekst); }
});

test('the same seed gives the same numbers, another seed others, and each question a stream of its own', () => {
  const niz = (seme) => { const g = Seme.generator(seme); return Array.from({ length: 20 }, g); };
  assert.deepEqual(niz(5), niz(5));
  assert.notDeepEqual(niz(5), niz(6));
  assert.ok(niz(5).every((x) => x >= 0 && x < 1));
  const semena = new Set(VezbeAvl.VRSTE.flatMap((vrsta) => [1, 2, 3].map((n) => Seme.izvedi(42, vrsta, n))));
  assert.equal(semena.size, VezbeAvl.VRSTE.length * 3);
  assert.equal(Seme.izvedi(42, 'a', 1), Seme.izvedi(42, 'a', 1));
  const g = Seme.generator(9);
  const razliciti = Seme.razliciti(g, 30, 1, 40);
  assert.equal(new Set(razliciti).size, 30);
  assert.ok(razliciti.every((k) => k >= 1 && k <= 40));
});

// Answers of the rebalancings: each form of either language, and each
// refusal naming the part it could not read.
const OBLICI = [
  // case names, in both languages
  ['RL 20', [['DL', 20]]], ['LR 30', [['LD', 30]]], ['LL 30', [['D', 30]]], ['RR 10', [['L', 10]]],
  // rotation codes: English R and L, Serbian D, L, LD, DL
  ['R 30', [['D', 30]]], ['L 30', [['L', 30]]], ['D 30', [['D', 30]]], ['LD 30', [['LD', 30]]], ['DL 30', [['DL', 30]]],
  // words
  ['right 30', [['D', 30]]], ['left 30', [['L', 30]]], ['left-right 30', [['LD', 30]]], ['right-left 30', [['DL', 30]]],
  ['desno 30', [['D', 30]]], ['levo 30', [['L', 30]]], ['levo-desno 30', [['LD', 30]]], ['desno-levo 30', [['DL', 30]]],
  ['udesno 30', [['D', 30]]], ['ulevo 30', [['L', 30]]],
  // spelling: case, blanks, dashes, a word before the key, no blank at all
  ['rl20', [['DL', 20]]], ['Left Right 30', [['LD', 30]]], ['right\u2013left 5', [['DL', 5]]],
  ['levo-desno kod 30', [['LD', 30]]], ['right at -7', [['D', -7]]], ['D na 4', [['D', 4]]],
  // several, bottom-up
  ['RL 20, LL 30', [['DL', 20], ['D', 30]]], ['ld kod -3; l at 7', [['LD', -3], ['L', 7]]],
  ['R 30, desno-levo 50, RR 60', [['D', 30], ['DL', 50], ['L', 60]]],
  ['nema', []], ['none', []], ['-', []], [' None ', []],
];
const ODBIJENI = [
  ['', 'avl.oblici.prazno', []], ['   ', 'avl.oblici.prazno', []],
  ['X 20', 'avl.oblici.vrsta', ['X', 'X 20']], ['RL 20, up 30', 'avl.oblici.vrsta', ['up', 'up 30']],
  ['rotate right 30', 'avl.oblici.vrsta', ['rotate right', 'rotate right 30']],
  ['L 20 D 30', 'avl.oblici.vrsta', ['L 20 D', 'L 20 D 30']],
  ['D', 'avl.oblici.bezKljuca', ['D']], ['RL 20, LL', 'avl.oblici.bezKljuca', ['LL']],
  ['20', 'avl.oblici.bezVrste', ['', '20']],
  ['D 20,', 'avl.oblici.prazanDeo', ['D 20,']], [', D 20', 'avl.oblici.prazanDeo', [', D 20']],
  ['D 2147483648', 'avl.oblici.kljuc', ['2147483648', 'D 2147483648']],
];

test('a rebalancing answer is read in the forms of both languages', () => {
  for (const [tekst, ocekivano] of OBLICI) {
    const zapis = ocekivano.map(([vrsta, kljuc]) => ({ vrsta, kljuc }));
    assert.deepEqual(AvlTrag.procitajPredvidjanje(tekst), { zapis }, tekst);
  }
});

test('a refused answer names the part not understood', () => {
  for (const [tekst, kljuc, argumenti] of ODBIJENI) {
    assert.deepEqual(AvlTrag.procitajPredvidjanje(tekst), { greska: { kljuc, argumenti } }, tekst);
  }
});

test('each form in the table beside the field is read as the meaning it is given', () => {
  const tabela = AvlTrag.tabelaOblika(30);
  for (const [oblik, znacenje] of tabela) {
    const procitano = AvlTrag.procitajPredvidjanje(oblik.split(' / ')[0]);
    assert.ok(procitano.zapis, oblik);
    if (znacenje.kljuc === 'avl.oblici.znacenje') {
      assert.deepEqual(procitano.zapis, [{ vrsta: znacenje.argumenti[0].kljuc.slice('avl.rebalans.'.length), kljuc: 30 }], oblik);
    }
  }
  assert.deepEqual(tabela.filter(([, z]) => z.kljuc === 'avl.oblici.znacenje').map(([o]) => o.split(' ')[0]),
    AvlTrag.OBLICI.map(([o]) => o));
});

// The module on a root of its own, as the page grades on it.
async function koren() {
  const m = await strukture();
  return new VezbeAvl.Koren(new Memorija.Pogled({ m, izlaz: { uzmi: () => m.izlaz() } }));
}
// The module's tree written level by level here, from its records.
const nivoi = (stablo) => {
  const delovi = [];
  for (const red = [stablo]; red.length;) {
    const c = red.shift();
    delovi.push(c ? c.kljuc : 'null');
    if (c) { red.push(c.levo, c.desno); }
  }
  while (delovi[delovi.length - 1] === 'null') { delovi.pop(); }
  return delovi.join(' ');
};
const visina = (c) => (c ? c.visina : -1);
const cvorovi = (c, svi = []) => {
  if (c) { cvorovi(c.levo, svi); svi.push(c); cvorovi(c.desno, svi); }
  return svi;
};

// Textbook tasks with their answers, right and wrong, and the step (of the
// panel's timeline: the trace's steps, then the module's tree) where each
// wrong one parts from the module.
const ZADACI = [
  ['right-left case on insertion', { op: 'ubaci', kljucevi: [10, 20, 30, 40, 50], kljuc: 25 }, [
    ['avl.vezbe.vrsta.neuravnotezen', '20', true], ['avl.vezbe.vrsta.neuravnotezen', '30', false, 2],
    ['avl.vezbe.vrsta.neuravnotezen', 'none', false, 2],
    ['avl.vezbe.vrsta.rebalans', 'RL 20', true], ['avl.vezbe.vrsta.rebalans', 'desno-levo kod 20', true],
    ['avl.vezbe.vrsta.rebalans', 'LR 20', false, 2], ['avl.vezbe.vrsta.rebalans', 'nema', false, 2],
    ['avl.vezbe.vrsta.rebalans', 'RL 20, RR 30', false, 5],
    ['avl.vezbe.vrsta.inorder', '10(h=0,f=0)  20(h=1,f=0)  25(h=0,f=0)  30(h=2,f=0)  40(h=1,f=-1)  50(h=0,f=0)', true],
    ['avl.vezbe.vrsta.inorder', '10(h=0,f=0) 20(h=1,f=0) 25(h=0,f=0) 30(h=2,f=0) 40(h=1,f=-1) 50(h=0,f=0)', true],
    // 40 holds h=1, f=-1 from the right-left rotation's first half on (step 3).
    ['avl.vezbe.vrsta.inorder', '10(h=0,f=0)  20(h=1,f=0)  25(h=0,f=0)  30(h=2,f=0)  40(h=2,f=-1)  50(h=0,f=0)', false, 3],
    // A node left out: the keys differ, so the timeline opens at the module's tree.
    ['avl.vezbe.vrsta.inorder', '10(h=0,f=0)  20(h=1,f=0)', false, 5],
  ]],
  ['two rebalancings on deletion', { op: 'obrisi', kljucevi: [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], kljuc: 1 }, [
    ['avl.vezbe.vrsta.neuravnotezen', '5', true], ['avl.vezbe.vrsta.neuravnotezen', '11', false, 2],
    ['avl.vezbe.vrsta.rebalans', 'RL 5, RR 11', true], ['avl.vezbe.vrsta.rebalans', 'DL 5, L 11', true],
    ['avl.vezbe.vrsta.rebalans', 'right-left 5, left 11', true],
    ['avl.vezbe.vrsta.rebalans', 'RL 5', false, 5], ['avl.vezbe.vrsta.rebalans', 'RR 5, RR 11', false, 2],
    ['avl.vezbe.vrsta.visina', 'h=3, f=0', true], ['avl.vezbe.vrsta.visina', '3 0', true],
    // 29 takes the root's place in the last rotation (step 6).
    ['avl.vezbe.vrsta.visina', 'h=2, f=0', false, 6],
    ['avl.vezbe.vrsta.brisanje', '[29, 11, 34, 7, 25, 32, 36, 5, 9, null, 28, null, null, null, 39]', true],
    ['avl.vezbe.vrsta.brisanje', '29 11 34 7 25 32 36 5 9 null 28 null null null 39', true],
    // The tree before the last rotation: they part at that rotation.
    ['avl.vezbe.vrsta.brisanje', '[11, 7, 29, 5, 9, 25, 34, null, null, null, null, null, 28, 32, 36, null, null, null, null, null, 39]', false, 6],
  ], 29],
  ['two children: the successor', { op: 'obrisi', kljucevi: [20, 10, 30, 5, 25, 40, 35], kljuc: 20 }, [
    ['avl.vezbe.vrsta.brisanje', '[25, 10, 35, 5, null, 30, 40]', true],
    // The successor's key copied but the rotation below forgotten.
    ['avl.vezbe.vrsta.brisanje', '[25, 10, 30, 5, null, null, 40, null, null, 35]', false, 3],
    // Nothing in common with any step: they part at once.
    ['avl.vezbe.vrsta.brisanje', '[null]', false, 0],
    ['avl.vezbe.vrsta.neuravnotezen', '30', true],
  ]],
];

test('textbook tasks are graded as the module decides, and a wrong answer names the step where they part', async (t) => {
  const k = await koren();
  for (const [ime, zadatak, odgovori, cvor] of ZADACI) {
    await t.test(ime, () => {
      for (const [vrsta, odgovor, tacno, korak] of odgovori) {
        const ocena = VezbeAvl.oceni({ ...zadatak, vrsta, cvor }, odgovor, k);
        assert.equal(ocena.tacno, tacno, `${vrsta}: ${odgovor}`);
        assert.equal(ocena.korak, korak, `${vrsta}: ${odgovor}`);
      }
    });
  }
});

test('answers that cannot be read are not graded, and say what was not understood', async () => {
  const k = await koren();
  const zadatak = { op: 'ubaci', kljucevi: [10, 20, 30, 40, 50], kljuc: 25, cvor: 30 };
  const slucajevi = [
    ['avl.vezbe.vrsta.neuravnotezen', 'dvadeset', 'avl.vezbe.citanje.kljuc', ['dvadeset']],
    ['avl.vezbe.vrsta.rebalans', 'RL 20, up 30', 'avl.oblici.vrsta', ['up', 'up 30']],
    ['avl.vezbe.vrsta.visina', 'h=2', 'avl.vezbe.citanje.visina', ['h=2']],
    ['avl.vezbe.vrsta.inorder', '10(h=0,f=0) 20 30', 'avl.vezbe.citanje.inorder', ['20', 2]],
    ['avl.vezbe.vrsta.brisanje', '[30, 20, x]', 'avl.vezbe.citanje.nivoi.token', ['x', 3]],
    ['avl.vezbe.vrsta.brisanje', '[ , ]', 'avl.vezbe.citanje.nivoi.prazno', []],
  ];
  for (const [vrsta, odgovor, kljuc, argumenti] of slucajevi) {
    assert.deepEqual(VezbeAvl.oceni({ ...zadatak, vrsta }, odgovor, k), { nerazumljivo: { kljuc, argumenti } }, odgovor);
  }
});

test('seeded tasks: the same seed the same task, and the module\'s own answer graded right, another wrong', async () => {
  const k = await koren();
  for (const vrsta of VezbeAvl.VRSTE) {
    for (let n = 1; n <= 25; ++n) {
      const seme = Seme.izvedi(1234, vrsta, n);
      const zadatak = VezbeAvl.napravi(vrsta, Seme.generator(seme));
      assert.deepEqual(VezbeAvl.napravi(vrsta, Seme.generator(seme)), zadatak);
      assert.equal(new Set(zadatak.kljucevi).size, zadatak.kljucevi.length);
      const opis = JSON.stringify(zadatak);
      // The module's answer, read from its records and its printout here.
      const modul = k.izvedi(zadatak);
      const { zapis } = VezbeAvl.resi(zadatak, k).trag;
      const c = cvorovi(modul.stablo).find((x) => x.kljuc === zadatak.cvor);
      const desno = {
        'avl.vezbe.vrsta.neuravnotezen': zapis.length ? String(zapis[0].kljuc) : 'nema',
        'avl.vezbe.vrsta.rebalans': zapis.length ? zapis.map((z) => `${z.vrsta} ${z.kljuc}`).join(', ') : 'none',
        'avl.vezbe.vrsta.visina': c && `h=${c.visina}, f=${visina(c.levo) - visina(c.desno)}`,
        'avl.vezbe.vrsta.brisanje': nivoi(modul.stablo),
        'avl.vezbe.vrsta.inorder': modul.inorder,
      }[vrsta];
      assert.ok(desno !== undefined, opis);
      const dobra = VezbeAvl.oceni(zadatak, desno, k);
      assert.deepEqual([dobra.tacno, dobra.korak], [true, undefined], opis);
      const pogresno = {
        'avl.vezbe.vrsta.neuravnotezen': zapis.length ? 'nema' : String(zadatak.kljucevi[0]),
        'avl.vezbe.vrsta.rebalans': zapis.length ? 'none' : `RR ${zadatak.kljucevi[0]}`,
        'avl.vezbe.vrsta.visina': c && `h=${c.visina + 1}, f=0`,
        'avl.vezbe.vrsta.brisanje': nivoi(modul.stablo).replace(/[0-9]+$/, (kljuc) => String(Number(kljuc) + 100)),
        'avl.vezbe.vrsta.inorder': modul.inorder.replace(/h=(\d+)/, (_, h) => `h=${Number(h) + 1}`),
      }[vrsta];
      const ocena = VezbeAvl.oceni(zadatak, pogresno, k);
      assert.equal(ocena.tacno, false, `${opis}: ${pogresno}`);
      const koraka = VezbeAvl.resi(zadatak, k).trag.koraci.length;
      assert.ok(Number.isInteger(ocena.korak) && ocena.korak >= 0 && ocena.korak <= koraka, `${opis}: step ${ocena.korak}`);
    }
  }
});

// Every message the exercises and the forms give names a text of both languages.
test('the messages of the exercises and of the forms have their texts in both languages', async () => {
  const fs = require('node:fs');
  const path = require('node:path');
  const tekstovi = ['avl.js', 'strana.js'].map((f) => fs.readFileSync(path.resolve(__dirname, '..', '..', 'web', 'tekstovi', f), 'utf8')).join('\n');
  const kljucevi = new Set();
  const skupi = (x) => {
    if (Array.isArray(x)) { x.forEach(skupi); } else if (x && typeof x === 'object' && typeof x.kljuc === 'string' && x.argumenti) {
      kljucevi.add(x.kljuc);
      x.argumenti.forEach(skupi);
    }
  };
  ODBIJENI.forEach(([tekst]) => skupi(AvlTrag.procitajPredvidjanje(tekst).greska));
  AvlTrag.tabelaOblika().forEach(([, znacenje]) => skupi(znacenje));
  const k = await koren();
  for (const [, zadatak, odgovori, cvor] of ZADACI) {
    odgovori.forEach(([vrsta, odgovor]) => skupi(Object.values(VezbeAvl.oceni({ ...zadatak, vrsta, cvor }, odgovor, k))));
    for (const vrsta of VezbeAvl.VRSTE) {
      ['x', '', '[1, y]', 'nema'].forEach((odgovor) => skupi(Object.values(VezbeAvl.oceni({ ...zadatak, vrsta, cvor }, odgovor, k))));
    }
    const trag = VezbeAvl.resi({ ...zadatak, vrsta: VezbeAvl.VRSTE[0] }, k).trag;
    trag.koraci.forEach((korak) => { skupi(korak.tekst); skupi(korak.staro); korak.oznake.forEach((o) => skupi([o.tekst, o.opis])); });
  }
  skupi(Object.values(VezbeAvl.oceni({ op: 'ubaci', kljucevi: [20, 10, 30], kljuc: 5, vrsta: VezbeAvl.VRSTE[0] }, '5', k)));
  const stablo = AvlTrag.novoStablo();
  [20, 10, 30].forEach((x) => AvlTrag.ubaci(stablo, x));
  [10, 15, 35].forEach((x) => AvlTrag.nadji(stablo, x).koraci.forEach((korak) => skupi(korak.tekst)));
  AvlTrag.ubaci(stablo, 5, { visine: true }).koraci.forEach((korak) => { skupi(korak.tekst); skupi(korak.staro); });
  // The walk reached the refusals, the search's ends, the old heights and the height steps.
  for (const kljuc of [...ODBIJENI.map(([, k]) => k), 'avl.korak.nadji.nema', 'avl.korak.nadji.nadjen', 'avl.staro', 'avl.korak.visina',
    'avl.vezbe.citanje.nivoi.token', 'avl.vezbe.ocekivano.nijedan', 'avl.oblici.znacenje']) {
    assert.ok(kljucevi.has(kljuc), kljuc);
  }
  for (const kljuc of kljucevi) {
    const puta = tekstovi.split(`'${kljuc}':`).length - 1;
    assert.equal(puta, 2, `${kljuc}: ${puta} texts`);
  }
});
