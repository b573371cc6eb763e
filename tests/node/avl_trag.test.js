// The page's AVL trace model against the AVL module the page runs: the same
// tree node for node after every operation, and each trace checked step by
// step on its own: heights, balances, the case of each rebalancing and the
// rotation it makes.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const AvlTrag = require('../../web/modeli/avl_trag.js');
const Memorija = require('../../web/most/memorija.js');
const { strukture } = require('./modul.js');

// The module's tree and the model's, side by side.
class Par {
  constructor(m) {
    this.m = m;
    this.pogled = new Memorija.Pogled({ m, izlaz: null });
    this.koren = this.pogled.novo(4);
    this.model = AvlTrag.novoStablo();
  }
  modulov() { return this.pogled.stablo(this.pogled.pokazivac(this.koren), 'avl'); }
  ubaci(kljuc) {
    assert.equal(this.m._avl_ubaci(this.koren, kljuc), 1);
    return AvlTrag.ubaci(this.model, kljuc);
  }
  obrisi(kljuc) {
    const obrisan = this.m._avl_obrisi(this.koren, kljuc) !== 0;
    const trag = AvlTrag.obrisi(this.model, kljuc);
    assert.equal(trag.nadjen, obrisan, `avl_obrisi(${kljuc})`);
    return trag;
  }
  oslobodi() {
    this.m._avl_oslobodi(this.pogled.pokazivac(this.koren));
    this.pogled.postavi(this.koren, 0);
    this.model = AvlTrag.novoStablo();
  }
}

// A tree as key(left,right), "-" for an absent child, a leaf as its key.
const oblik = (c) => {
  if (!c) { return '-'; }
  return c.levo || c.desno ? `${c.kljuc}(${oblik(c.levo)},${oblik(c.desno)})` : String(c.kljuc);
};
// Full shape with every height, to compare two trees node for node.
const sVisinama = (c) => (c ? `${c.kljuc}/${c.visina}(${sVisinama(c.levo)},${sVisinama(c.desno)})` : '-');

const visina = (c) => (c ? c.visina : -1);
const cvorovi = (c, svi = []) => {
  if (c) { svi.push(c); cvorovi(c.levo, svi); cvorovi(c.desno, svi); }
  return svi;
};
const nadji = (c, id) => cvorovi(c).find((x) => x.id === id);
// The subtree's heights as recomputed from its leaves, against the stored ones.
const visineTacne = (c) => !c || (visineTacne(c.levo) && visineTacne(c.desno) &&
  c.visina === Math.max(visina(c.levo), visina(c.desno)) + 1);

// Rotations on a drawn snapshot, written here from the algorithm, to check
// each rotation step against the step before it.
const kopija = (c) => (c ? { ...c, levo: kopija(c.levo), desno: kopija(c.desno) } : null);
const rotirano = (koren, id, smer) => {
  const novi = kopija(koren);
  const zameni = (c) => {
    const y = smer === 'desno' ? c.levo : c.desno;
    if (smer === 'desno') { c.levo = y.desno; y.desno = c; } else { c.desno = y.levo; y.levo = c; }
    return y;
  };
  if (novi.id === id) { return zameni(novi); }
  const roditelj = cvorovi(novi).find((c) => (c.levo && c.levo.id === id) || (c.desno && c.desno.id === id));
  if (roditelj.levo && roditelj.levo.id === id) { roditelj.levo = zameni(roditelj.levo); } else { roditelj.desno = zameni(roditelj.desno); }
  return novi;
};
const isteVeze = (a, b) => (!a || !b ? !a && !b : a.id === b.id && isteVeze(a.levo, b.levo) && isteVeze(a.desno, b.desno));

// Each rebalancing step against its own snapshot: a balance of ±2 at the
// node, the heavy child's balance, the case the algorithm takes (a single
// rotation when the heavy child is balanced), then the rotations themselves.
function proveriTrag(trag) {
  const koraci = trag.koraci;
  const zapis = [];
  for (let i = 0; i < koraci.length; ++i) {
    const korak = koraci[i];
    if (korak.funkcija !== 'rebalansiraj') { continue; }
    const cvor = nadji(korak.stablo, korak.podaci.id);
    const b = visina(cvor.levo) - visina(cvor.desno);
    assert.ok(Math.abs(b) === 2, `balance ${b} at ${cvor.kljuc}`);
    assert.ok(visineTacne(cvor), `heights below ${cvor.kljuc}`);
    assert.equal(cvor.balans, b);
    const dete = b > 0 ? cvor.levo : cvor.desno;
    const bd = visina(dete.levo) - visina(dete.desno);
    assert.equal(korak.podaci.dete, dete.id);
    assert.equal(korak.podaci.balansDeteta, bd);
    const vrsta = b > 0 ? (bd < 0 ? 'LD' : 'D') : (bd > 0 ? 'DL' : 'L');
    assert.equal(korak.podaci.vrsta, vrsta, `case at ${cvor.kljuc}: balance ${b}, heavy child ${bd}`);
    assert.equal(korak.podaci.slucaj, { D: 'LL', L: 'RR', LD: 'LR', DL: 'RL' }[vrsta]);
    zapis.push({ vrsta, kljuc: cvor.kljuc });
    // The rotations that follow, each one step, each from the tree before it.
    const rotacije = { D: [[cvor.id, 'desno']], L: [[cvor.id, 'levo']],
      LD: [[dete.id, 'levo'], [cvor.id, 'desno']], DL: [[dete.id, 'desno'], [cvor.id, 'levo']] }[vrsta];
    let pre = korak.stablo;
    rotacije.forEach(([id, smer], j) => {
      const posle = koraci[i + 1 + j];
      assert.equal(posle.funkcija, smer === 'desno' ? 'rotiraj_desno' : 'rotiraj_levo', `rotation ${j + 1} at ${cvor.kljuc}`);
      assert.ok(isteVeze(posle.stablo, rotirano(pre, id, smer)), `rotation ${j + 1} at ${cvor.kljuc} relinks as ${smer}`);
      assert.equal(posle.podaci.spusta, id);
      assert.ok(visineTacne(nadji(posle.stablo, posle.podaci.penje)), `heights after rotation ${j + 1} at ${cvor.kljuc}`);
      pre = posle.stablo;
    });
  }
  assert.deepEqual(trag.zapis, zapis);
  for (const korak of koraci) {
    assert.ok(cvorovi(korak.stablo).every((c) => c.balans === visina(c.levo) - visina(c.desno)), korak.funkcija);
  }
}

// The textbook cases: the keys inserted first, the operation, its
// rebalancings bottom-up, and each step as its function and the tree then.
const UDZBENIK = [
  ['LL on insertion', [30, 20], ['ubaci', 10], [['D', 30]], [
    ['ubaci_rec', '30(20,-)'], ['ubaci_rec', '30(20(10,-),-)'], ['rebalansiraj', '30(20(10,-),-)'],
    ['rotiraj_desno', '20(10,30)']]],
  ['RR on insertion', [10, 20], ['ubaci', 30], [['L', 10]], [
    ['ubaci_rec', '10(-,20)'], ['ubaci_rec', '10(-,20(-,30))'], ['rebalansiraj', '10(-,20(-,30))'],
    ['rotiraj_levo', '20(10,30)']]],
  ['LR on insertion', [30, 10], ['ubaci', 20], [['LD', 30]], [
    ['ubaci_rec', '30(10,-)'], ['ubaci_rec', '30(10(-,20),-)'], ['rebalansiraj', '30(10(-,20),-)'],
    ['rotiraj_levo', '30(20(10,-),-)'], ['rotiraj_desno', '20(10,30)']]],
  ['RL on insertion', [10, 30], ['ubaci', 20], [['DL', 10]], [
    ['ubaci_rec', '10(-,30)'], ['ubaci_rec', '10(-,30(20,-))'], ['rebalansiraj', '10(-,30(20,-))'],
    ['rotiraj_desno', '10(-,20(-,30))'], ['rotiraj_levo', '20(10,30)']]],
  ['the Part\'s six insertions, the last a right-left case', [10, 20, 30, 40, 50], ['ubaci', 25], [['DL', 20]], [
    ['ubaci_rec', '20(10,40(30,50))'], ['ubaci_rec', '20(10,40(30(25,-),50))'], ['rebalansiraj', '20(10,40(30(25,-),50))'],
    ['rotiraj_desno', '20(10,30(25,40(-,50)))'], ['rotiraj_levo', '30(20(10,25),40(-,50))']]],
  ['LL on deletion', [30, 20, 40, 10], ['obrisi', 40], [['D', 30]], [
    ['obrisi_rec', '30(20(10,-),40)'], ['izbaci_cvor', '30(20(10,-),-)'], ['rebalansiraj', '30(20(10,-),-)'],
    ['rotiraj_desno', '20(10,30)']]],
  ['RR on deletion', [20, 10, 30, 40], ['obrisi', 10], [['L', 20]], [
    ['obrisi_rec', '20(10,30(-,40))'], ['izbaci_cvor', '20(-,30(-,40))'], ['rebalansiraj', '20(-,30(-,40))'],
    ['rotiraj_levo', '30(20,40)']]],
  ['LR on deletion', [30, 10, 40, 20], ['obrisi', 40], [['LD', 30]], [
    ['obrisi_rec', '30(10(-,20),40)'], ['izbaci_cvor', '30(10(-,20),-)'], ['rebalansiraj', '30(10(-,20),-)'],
    ['rotiraj_levo', '30(20(10,-),-)'], ['rotiraj_desno', '20(10,30)']]],
  ['RL on deletion', [20, 10, 30, 25], ['obrisi', 10], [['DL', 20]], [
    ['obrisi_rec', '20(10,30(25,-))'], ['izbaci_cvor', '20(-,30(25,-))'], ['rebalansiraj', '20(-,30(25,-))'],
    ['rotiraj_desno', '20(-,25(-,30))'], ['rotiraj_levo', '25(20,30)']]],
  ['deletion, balanced right child: one rotation', [20, 10, 30, 25, 35], ['obrisi', 10], [['L', 20]], [
    ['obrisi_rec', '20(10,30(25,35))'], ['izbaci_cvor', '20(-,30(25,35))'], ['rebalansiraj', '20(-,30(25,35))'],
    ['rotiraj_levo', '30(20(-,25),35)']]],
  ['deletion, balanced left child: one rotation', [20, 10, 30, 5, 15], ['obrisi', 30], [['D', 20]], [
    ['obrisi_rec', '20(10(5,15),30)'], ['izbaci_cvor', '20(10(5,15),-)'], ['rebalansiraj', '20(10(5,15),-)'],
    ['rotiraj_desno', '10(5,20(15,-))']]],
  ['a leaf with one child deleted: its child takes its place, no rotation', [10, 20, 30, 40, 50, 25], ['obrisi', 40], [], [
    ['obrisi_rec', '30(20(10,25),40(-,50))'], ['izbaci_cvor', '30(20(10,25),50)']]],
  ['two children: izvadi_min rebalances before the key is copied', [20, 10, 30, 5, 25, 40, 35], ['obrisi', 20],
    [['DL', 30]], [
      ['obrisi_rec', '20(10(5,-),30(25,40(35,-)))'], ['izvadi_min', '20(10(5,-),30(-,40(35,-)))'],
      ['rebalansiraj', '20(10(5,-),30(-,40(35,-)))'], ['rotiraj_desno', '20(10(5,-),30(-,35(-,40)))'],
      ['rotiraj_levo', '20(10(5,-),35(30,40))'], ['izbaci_cvor', '25(10(5,-),35(30,40))']]],
  ['deletion with two rebalancings', [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], ['obrisi', 1],
    [['DL', 5], ['L', 11]], [
      ['obrisi_rec', '11(5(1,9(7,-)),29(25(-,28),34(32,36(-,39))))'],
      ['izbaci_cvor', '11(5(-,9(7,-)),29(25(-,28),34(32,36(-,39))))'],
      ['rebalansiraj', '11(5(-,9(7,-)),29(25(-,28),34(32,36(-,39))))'],
      ['rotiraj_desno', '11(5(-,7(-,9)),29(25(-,28),34(32,36(-,39))))'],
      ['rotiraj_levo', '11(7(5,9),29(25(-,28),34(32,36(-,39))))'],
      ['rebalansiraj', '11(7(5,9),29(25(-,28),34(32,36(-,39))))'],
      ['rotiraj_levo', '29(11(7(5,9),25(-,28)),34(32,36(-,39)))']]],
  ['an absent key: the path only', [20, 10, 30], ['obrisi', 15], [], [['obrisi_rec', '20(10,30)']]],
];

test('the textbook cases: each step, the rebalancings and the module\'s tree', async (t) => {
  const par = new Par(await strukture());
  for (const [ime, kljucevi, [operacija, kljuc], rebalansi, koraci] of UDZBENIK) {
    await t.test(ime, () => {
      par.oslobodi();
      kljucevi.forEach((k) => par.ubaci(k));
      const trag = par[operacija](kljuc);
      assert.deepEqual(trag.koraci.map((k) => [k.funkcija, oblik(k.stablo)]), koraci);
      assert.deepEqual(trag.zapis, rebalansi.map(([vrsta, k]) => ({ vrsta, kljuc: k })));
      proveriTrag(trag);
      assert.equal(sVisinama(par.model.koren), sVisinama(par.modulov()));
    });
  }
});

// A small seeded generator (mulberry32), so that a failure repeats.
const generator = (seme) => () => {
  seme = (seme + 0x6d2b79f5) | 0;
  let t = Math.imul(seme ^ (seme >>> 15), 1 | seme);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};

test('random insertions and deletions with equal keys: the model is the module, node for node', async () => {
  const par = new Par(await strukture());
  let operacija = 0;
  for (let seme = 1; seme <= 40; ++seme) {
    const slucajan = generator(seme);
    par.oslobodi();
    // Few distinct keys, so that equal keys meet and rotations move them.
    const raspon = 5 + Math.floor(slucajan() * 40);
    for (let i = 0; i < 250; ++i, ++operacija) {
      const kljuc = Math.floor(slucajan() * raspon) - 3;
      const ubacuje = slucajan() < 0.6;
      const trag = ubacuje ? par.ubaci(kljuc) : par.obrisi(kljuc);
      const opis = `seed ${seme}, operation ${i}: ${ubacuje ? 'avl_ubaci' : 'avl_obrisi'}(${kljuc})`;
      proveriTrag(trag);
      const modulov = par.modulov();
      assert.equal(sVisinama(par.model.koren), sVisinama(modulov), opis);
      assert.ok(AvlTrag.isto(modulov, par.model.koren), opis);
      assert.ok(AvlTrag.uravnotezeno(modulov), opis);
      // The module's validator fails exactly where an equal key moved right.
      assert.equal(par.m._avl_proveri(par.pogled.pokazivac(par.koren)) !== 0, AvlTrag.vanReda(modulov).length === 0, opis);
    }
  }
  assert.equal(operacija, 10000);
});

test('deleting a node with two children: step 1 names the successor that takes the key and the node that goes', async () => {
  const par = new Par(await strukture());
  const slucajevi = [
    [[20, 10, 30, 5, 25, 40, 35], 20, 25],
    [[10, 20, 30, 40, 50, 25], 30, 40],
    [[10, 20, 30, 40, 50, 25], 20, 25],
    [[50, 40, 60, 55], 50, 55],
  ];
  for (const [kljucevi, kljuc, naslednik] of slucajevi) {
    par.oslobodi();
    kljucevi.forEach((k) => par.ubaci(k));
    const adresaPre = cvorovi(par.modulov()).find((c) => c.kljuc === kljuc).adresa;
    const trag = par.obrisi(kljuc);
    const [prvi] = trag.koraci;
    assert.equal(prvi.funkcija, 'obrisi_rec');
    assert.deepEqual(prvi.tekst, { kljuc: 'avl.korak.nadjen.dvoje', argumenti: [kljuc, prvi.tekst.argumenti[1], naslednik] });
    const nadjen = cvorovi(prvi.stablo).find((c) => c.kljuc === kljuc);
    const odlazi = cvorovi(prvi.stablo).find((c) => c.kljuc === naslednik);
    assert.deepEqual(prvi.oznake.get(nadjen.id), { klasa: 'cilj', tekst: { kljuc: 'avl.oznaka.dobija', argumenti: [naslednik] }, opis: undefined });
    assert.equal(prvi.oznake.get(odlazi.id).tekst.kljuc, 'avl.oznaka.brise');
    // What step 1 says is what happens: the node found keeps its place and
    // takes the successor's key, and the successor's node is gone; in the
    // module as in the model.
    const posle = cvorovi(par.model.koren);
    assert.equal(posle.find((c) => c.id === nadjen.id).kljuc, naslednik);
    assert.equal(posle.find((c) => c.id === odlazi.id), undefined);
    assert.equal(cvorovi(par.modulov()).find((c) => c.adresa === adresaPre).kljuc, naslednik);
  }
});

test('a node with at most one child is marked as the one that goes', async () => {
  const par = new Par(await strukture());
  for (const [kljucevi, kljuc] of [[[10, 20, 30, 40, 50, 25], 40], [[10, 20, 30], 10], [[5], 5]]) {
    par.oslobodi();
    kljucevi.forEach((k) => par.ubaci(k));
    const [prvi] = par.obrisi(kljuc).koraci;
    const nadjen = cvorovi(prvi.stablo).find((c) => c.kljuc === kljuc);
    assert.equal(prvi.tekst.kljuc, 'avl.korak.nadjen');
    assert.equal(prvi.oznake.get(nadjen.id).tekst.kljuc, 'avl.oznaka.brise');
    assert.equal(cvorovi(par.model.koren).find((c) => c.id === nadjen.id), undefined);
  }
});

test('a prediction is read as the panel shows rebalancings, or refused', () => {
  const slucajevi = [
    ['DL 20, D 50', [{ vrsta: 'DL', kljuc: 20 }, { vrsta: 'D', kljuc: 50 }]],
    ['ld kod -3; l at 7', [{ vrsta: 'LD', kljuc: -3 }, { vrsta: 'L', kljuc: 7 }]],
    ['nema', []], ['none', []], ['-', []], ['', null], ['  ', null],
    ['X 20', null], ['D', null], ['D 2147483648', null], ['D 20,', null],
  ];
  for (const [tekst, ocekivano] of slucajevi) {
    const procitano = AvlTrag.procitajPredvidjanje(tekst);
    if (ocekivano === null) {
      assert.ok(procitano.greska, tekst);
    } else {
      assert.deepEqual(procitano, { zapis: ocekivano }, tekst);
    }
  }
});
