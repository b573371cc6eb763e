// The search-tree exercises: the same seed gives the same questions, the
// module's answer is graded right and others wrong, and a wrong answer
// opens the trace at the step where it parts from the module.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const VezbeStablo = require('../../web/modeli/vezbe_stablo.js');
const StabloTrag = require('../../web/modeli/stablo_trag.js');
const Seme = require('../../web/modeli/seme.js');
const { strukture } = require('./modul.js');
const { StabloModula } = require('./stablo_modula.js');

const [SIRINA, RODITELJ, NIVOI] = VezbeStablo.VRSTE;

// A repeatable sequence in [0, 1), the exercises' own.
const slucajno = Seme.generator;

// A plain tree of its own, for answers worked out apart from the module:
// the level-order line read as the format says, and insertion by the order
// rule (a greater value right, else left).
function izLinije(linija) {
  const tokeni = linija.split(/[[\], ]+/).filter((t) => t !== '');
  if (tokeni.length === 0 || tokeni[0] === 'null') return null;
  const koren = { kljuc: Number(tokeni[0]), levo: null, desno: null };
  const red = [koren];
  let i = 1;
  for (let r = 0; r < red.length && i < tokeni.length; ++r) {
    for (const strana of ['levo', 'desno']) {
      if (i >= tokeni.length) break;
      const t = tokeni[i++];
      if (t !== 'null') red.push(red[r][strana] = { kljuc: Number(t), levo: null, desno: null });
    }
  }
  return koren;
}
function ubaci(koren, kljuc) {
  const novi = { kljuc, levo: null, desno: null };
  if (!koren) return { koren: novi, roditelj: null };
  let c = koren;
  for (;;) {
    const strana = kljuc > c.kljuc ? 'desno' : 'levo';
    if (!c[strana]) { c[strana] = novi; return { koren, roditelj: c }; }
    c = c[strana];
  }
}
function uLiniju(koren) {
  const ispis = [];
  const red = koren ? [koren] : [];
  if (koren) ispis.push(koren.kljuc);
  for (let i = 0; i < red.length; ++i) {
    for (const d of [red[i].levo, red[i].desno]) {
      ispis.push(d ? d.kljuc : null);
      if (d) red.push(d);
    }
  }
  while (ispis[ispis.length - 1] === null) ispis.pop();
  return ispis;
}
const poSirini = (koren) => {
  const red = koren ? [koren] : [];
  for (let i = 0; i < red.length; ++i) [red[i].levo, red[i].desno].filter(Boolean).forEach((d) => red.push(d));
  return red.map((c) => c.kljuc);
};
const izKljuceva = (kljucevi) => kljucevi.reduce((k, v) => ubaci(k, v).koren, null);
const ulaz2 = (niz) => '[' + niz.map((m) => (m === null ? 'null' : m)).join(', ') + ']';

test('a seed gives the same questions, and every kind its own', () => {
  for (const vrsta of VezbeStablo.VRSTE) {
    const a = Array.from({ length: 5 }, ((s) => () => VezbeStablo.napravi(vrsta, s))(slucajno(42)));
    const b = Array.from({ length: 5 }, ((s) => () => VezbeStablo.napravi(vrsta, s))(slucajno(42)));
    const c = Array.from({ length: 5 }, ((s) => () => VezbeStablo.napravi(vrsta, s))(slucajno(43)));
    assert.deepEqual(a, b, vrsta);
    assert.notDeepEqual(a, c, vrsta);
    assert.ok(a.every((p) => p.vrsta === vrsta && p.tekst[0].startsWith('stablo.vezbe.pitanje.')));
  }
});

test('the module\'s answers are right and others wrong, over many seeds', async () => {
  const radnik = new StabloModula(await strukture());
  for (let seme = 1; seme <= 40; ++seme) {
    const s = slucajno(seme);
    const p1 = VezbeStablo.napravi(SIRINA, s);
    const linija = poSirini(izKljuceva(p1.kljucevi));
    assert.equal(VezbeStablo.oceni(p1, linija.join(' '), radnik).tacno, true, `${seme} ${p1.kljucevi}`);
    assert.equal(VezbeStablo.oceni(p1, '[' + linija.join(', ') + ']', radnik).tacno, true);
    const obrnuto = linija.slice().reverse();
    const ocena = VezbeStablo.oceni(p1, obrnuto.join(' '), radnik);
    assert.equal(ocena.tacno, false);
    assert.equal(ocena.korak, obrnuto.findIndex((v, i) => v !== linija[i]) + 1);
    assert.equal(VezbeStablo.oceni(p1, linija.slice(0, -1).join(' '), radnik).korak, linija.length);

    const p2 = VezbeStablo.napravi(RODITELJ, s);
    const { roditelj } = ubaci(izKljuceva(p2.kljucevi), p2.kljuc);
    assert.equal(VezbeStablo.oceni(p2, String(roditelj.kljuc), radnik).tacno, true, `${seme} ${p2.kljucevi} + ${p2.kljuc}`);
    const drugi = p2.kljucevi.find((k) => k !== roditelj.kljuc);
    assert.equal(VezbeStablo.oceni(p2, String(drugi), radnik).tacno, false);

    const p3 = VezbeStablo.napravi(NIVOI, s);
    const ocekivano = uLiniju(ubaci(izLinije(p3.nivoi), p3.kljuc).koren);
    assert.equal(VezbeStablo.oceni(p3, ulaz2(ocekivano), radnik).tacno, true, `${seme} ${p3.nivoi} + ${p3.kljuc}`);
    assert.equal(VezbeStablo.oceni(p3, ulaz2(ocekivano).replace(/, /g, ' '), radnik).tacno, true);
    const bez = VezbeStablo.oceni(p3, p3.nivoi, radnik);
    assert.equal(bez.tacno, false);
    assert.equal(bez.trag, 'dodaj');
  }
});

test('a wrong parent opens the insertion where its path leaves the module\'s', async () => {
  const radnik = new StabloModula(await strukture());
  // 5 3 8 1 4, then 2: compared with 5, 3 and 1, it hangs right of 1.
  const pitanje = { vrsta: RODITELJ, kljucevi: [5, 3, 8, 1, 4], kljuc: 2 };
  const pre = izKljuceva([5, 3, 8, 1, 4]);
  const koraci = StabloTrag.dodaj(pre, 2);
  assert.deepEqual(koraci.map((k) => k.vrsta), ['novi', 'poredi', 'poredi', 'poredi', 'kaci']);
  for (const [odgovor, korak] of [['3', 2], ['4', 2], ['8', 1], ['5', 1], ['99', 4]]) {
    const ocena = VezbeStablo.oceni(pitanje, odgovor, radnik);
    assert.deepEqual([ocena.tacno, ocena.trag, ocena.korak], [false, 'dodaj', korak], odgovor);
    assert.deepEqual(ocena.ocekivano, ['stablo.vezbe.ocekivano.roditelj', 1, 'desno']);
  }
  for (const odgovor of ['x', '1 3', '']) {
    assert.deepEqual(VezbeStablo.oceni(pitanje, odgovor, radnik), { nerazumljivo: ['stablo.vezbe.jedan-broj'] });
  }
  // An equal key goes left: 3 again hangs left of the 3 below 5... and on.
  const jednak = VezbeStablo.oceni({ vrsta: RODITELJ, kljucevi: [5, 3, 8], kljuc: 3 }, '3', radnik);
  assert.deepEqual([jednak.tacno, jednak.ocekivano], [true, ['stablo.vezbe.ocekivano.roditelj', 3, 'levo']]);
});

test('a wrong level-order tree opens the loader or the insertion where it parts', async () => {
  const radnik = new StabloModula(await strukture());
  // ulaz2.txt's tree is not a search tree: 2 goes right of 1, left of 3 and 5.
  const pitanje = { vrsta: NIVOI, nivoi: '[1, 2, 3, null, 4, 5]', kljuc: 2 };
  const dobro = VezbeStablo.oceni(pitanje, '[1, 2, 3, null, 4, 5, null, null, null, 2]', radnik);
  assert.equal(dobro.tacno, true);
  const trag = StabloTrag.nivoi(pitanje.nivoi).koraci;
  const mesto = (n) => trag.map((k, i) => [k, i]).filter(([k]) => k.vrsta === 'dete' || k.vrsta === 'null')[n][1];
  for (const [odgovor, vrsta, korak] of [
    ['[1, 2, 3, 2, 4, 5]', 'dodaj', 1],           // 2 left of 2, as in a search tree: the root sends it right
    ['[1, 2, 3, null, 4, 5, 2]', 'dodaj', 2],     // right of 3: the comparison with 3 sends it left
    ['[1, 2, 3, null, 4, 5, null, null, null, null, 2]', 'dodaj', 3],  // right of 5: 5 sends it left
    ['[1, 2, 3, null, 4, 6, null, null, null, 2]', 'nivoi', mesto(5)],
    ['[7]', 'nivoi', mesto(0)],
  ]) {
    const ocena = VezbeStablo.oceni(pitanje, odgovor, radnik);
    assert.deepEqual([ocena.tacno, ocena.trag, ocena.korak], [false, vrsta, korak], odgovor);
  }
  // A line the loader refuses is not graded; the module's result is named.
  for (const [odgovor, rezultat] of [['[1, x]', 2], ['[]', 2]]) {
    assert.deepEqual(VezbeStablo.oceni(pitanje, odgovor, radnik), { nerazumljivo: ['stablo.vezbe.nije-linija', rezultat] });
  }
});
