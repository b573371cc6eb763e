// Each step of the AVL trace against the module's own source: its lines are
// found in avl_demo/avl.cpp within the function it names, the steps that
// change the tree name the lines that change it, the values beside them are
// the step's own, and a step whose heights are not yet updated says so.
// avl_nadji's trace is checked against the module's lookup.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const AvlTrag = require('../../web/modeli/avl_trag.js');
const Linije = require('../../web/modeli/linije.js');
const Memorija = require('../../web/most/memorija.js');
const { strukture } = require('./modul.js');

const { generator } = require('../../web/modeli/seme.js');

const IZVOR = fs.readFileSync(path.resolve(__dirname, '..', '..', 'avl_demo', 'avl.cpp'), 'utf8');

const cvorovi = (c, svi = []) => {
  if (c) { cvorovi(c.levo, svi); svi.push(c); cvorovi(c.desno, svi); }
  return svi;
};
const visina = (c) => (c ? c.visina : -1);
const poId = (stablo, id) => cvorovi(stablo).find((c) => c.id === id);

const model = (kljucevi) => {
  const stablo = AvlTrag.novoStablo();
  kljucevi.forEach((k) => AvlTrag.ubaci(stablo, k));
  return stablo;
};
const izvedi = (kljucevi, op, kljuc, opcije) => {
  const stablo = model(kljucevi);
  return op === 'nadji' ? AvlTrag.nadji(stablo, kljuc) : AvlTrag[op](stablo, kljuc, opcije);
};

// Every line resolves within its function, and every value's name is
// written in that function's text.
function proveriLinije(korak) {
  const { izvor } = korak;
  assert.ok(izvor, `${korak.funkcija}: a step without source lines`);
  assert.equal(izvor.datoteka, 'avl.cpp');
  const deo = Linije.funkcija(IZVOR, izvor.funkcija);
  assert.ok(deo, `no function ${izvor.funkcija} in avl.cpp`);
  const telo = IZVOR.split('\n').slice(deo.prva, deo.poslednja + 1).join('\n');
  assert.ok(izvor.linije.length > 0, izvor.funkcija);
  for (const linija of izvor.linije) {
    assert.notEqual(Linije.nadji(IZVOR, izvor.funkcija, linija), -1, `${izvor.funkcija}: "${linija}"`);
  }
  for (const [ime, vrednost] of izvor.vrednosti) {
    assert.ok(telo.includes(ime), `${izvor.funkcija}: no variable ${ime}`);
    assert.equal(typeof vrednost, 'string');
  }
}
const vrednost = (korak, ime) => new Map(korak.izvor.vrednosti).get(ime);

// The steps that make a change, each with the lines that make it and the
// values it shows read back from its own tree.
//
// A rotation: the node that goes down (y of rotiraj_desno, x of rotiraj_levo)
// and the one that comes up, the relinking lines between them, and the
// subtree that changes sides.
const rotacija = (dole, gore, strana, druga) => (korak) => {
  assert.deepEqual(korak.izvor.linije.slice(1, 3), [`${dole}->${druga} = ${gore}->${strana};`, `${gore}->${strana} = ${dole};`]);
  assert.ok(korak.izvor.linije.includes(`azuriraj(${dole});`) && korak.izvor.linije.includes(`azuriraj(${gore});`));
  const spusta = poId(korak.stablo, korak.podaci.spusta);
  const penje = poId(korak.stablo, korak.podaci.penje);
  assert.equal(penje[strana], spusta);
  assert.deepEqual([vrednost(korak, dole), vrednost(korak, gore)], [spusta, penje].map((c) => `${c.kljuc} (h=${c.visina})`));
  assert.equal(vrednost(korak, `${dole}->${druga}`), spusta[druga] ? String(spusta[druga].kljuc) : 'nullptr');
};
const PROVERE = {
  rotiraj_desno: rotacija('y', 'x', 'desno', 'levo'),
  rotiraj_levo: rotacija('x', 'y', 'levo', 'desno'),
  azuriraj: (korak) => {
    assert.deepEqual(korak.izvor.linije, ['n->visina = veci(visina(n->levo), visina(n->desno)) + 1;']);
    const n = poId(korak.stablo, korak.podaci.id);
    assert.deepEqual(korak.izvor.vrednosti, [['n', String(n.kljuc)], ['visina(n->levo)', String(visina(n.levo))],
      ['visina(n->desno)', String(visina(n.desno))], ['n->visina', String(n.visina)]]);
    assert.equal(n.visina, Math.max(visina(n.levo), visina(n.desno)) + 1);
  },
  izvadi_min: (korak) => {
    assert.deepEqual(korak.izvor.linije, ['if (n->levo == nullptr) {', 'min = n;', 'return n->desno;']);
    // The successor's node is out of the tree.
    assert.equal(poId(korak.stablo, korak.podaci.min), undefined, `izvadi_min: ${vrednost(korak, 'min')} still linked`);
  },
  izbaci_cvor: (korak) => {
    const n = poId(korak.stablo, korak.fokus);
    if (korak.putuje) {
      assert.ok(korak.izvor.linije.includes('n->kljuc = min->kljuc;') && korak.izvor.linije.includes('std::free(min);'));
      assert.equal(vrednost(korak, 'min'), String(n.kljuc));
    } else {
      assert.ok(korak.izvor.linije.some((l) => l === 'return levo;' || l === 'return desno;'));
    }
  },
  rebalansiraj: (korak) => {
    const n = poId(korak.stablo, korak.podaci.id);
    assert.equal(korak.izvor.linije[0], 'const int32_t b = balans(n);');
    assert.equal(korak.izvor.linije[1], korak.podaci.balans > 0 ? 'if (b > 1) {' : 'if (b < -1) {');
    assert.equal(vrednost(korak, 'n'), String(n.kljuc));
    assert.equal(Number(vrednost(korak, 'b')), korak.podaci.balans);
  },
};

// The textbook cases: keys first inserted, the operation, and for each step
// its function, the source's function and the line that does the step.
const UDZBENIK = [
  ['LL on insertion', [30, 20], ['ubaci', 10], [
    ['ubaci_rec', 'grana = ubaci_rec(grana, kljuc, ok);'], ['ubaci_rec', 'return novi_list(kljuc, ok);'],
    ['azuriraj', 'n->visina = veci('], ['azuriraj', 'n->visina = veci('],
    ['rebalansiraj', 'if (b > 1) {'], ['rotiraj_desno', 'x->desno = y;']]],
  ['RR on insertion', [10, 20], ['ubaci', 30], [
    ['ubaci_rec', 'grana = ubaci_rec(grana, kljuc, ok);'], ['ubaci_rec', 'return novi_list(kljuc, ok);'],
    ['azuriraj', 'n->visina = veci('], ['azuriraj', 'n->visina = veci('],
    ['rebalansiraj', 'if (b < -1) {'], ['rotiraj_levo', 'y->levo = x;']]],
  ['LR on insertion', [30, 10], ['ubaci', 20], [
    ['ubaci_rec', 'grana = ubaci_rec(grana, kljuc, ok);'], ['ubaci_rec', 'return novi_list(kljuc, ok);'],
    ['azuriraj', 'n->visina = veci('], ['azuriraj', 'n->visina = veci('],
    ['rebalansiraj', 'if (balans(n->levo) < 0) {'], ['rotiraj_levo', 'y->levo = x;'], ['rotiraj_desno', 'x->desno = y;']]],
  ['RL on insertion', [10, 30], ['ubaci', 20], [
    ['ubaci_rec', 'grana = ubaci_rec(grana, kljuc, ok);'], ['ubaci_rec', 'return novi_list(kljuc, ok);'],
    ['azuriraj', 'n->visina = veci('], ['azuriraj', 'n->visina = veci('],
    ['rebalansiraj', 'if (balans(n->desno) > 0) {'], ['rotiraj_desno', 'x->desno = y;'], ['rotiraj_levo', 'y->levo = x;']]],
  ['into the empty tree', [], ['ubaci', 5], [
    ['ubaci_rec', 'if (n == nullptr) {'], ['ubaci_rec', 'return novi_list(kljuc, ok);']]],
  ['deletion of a leaf, then a rotation', [30, 20, 40, 10], ['obrisi', 40], [
    ['obrisi_rec', 'return izbaci_cvor(n);'], ['izbaci_cvor', 'std::free(n);'],
    ['rebalansiraj', 'if (b > 1) {'], ['rotiraj_desno', 'y->levo = x->desno;']]],
  ['deletion of a node with only a left child', [20, 10, 30, 5], ['obrisi', 10], [
    ['obrisi_rec', 'return izbaci_cvor(n);'], ['izbaci_cvor', 'return levo;'], ['azuriraj', 'n->visina = veci(']]],
  ['two children: the successor taken out by izvadi_min, its key copied', [20, 10, 30, 5, 25, 40, 35], ['obrisi', 20], [
    ['obrisi_rec', 'nadjen = true;'], ['izvadi_min', 'min = n;'],
    ['rebalansiraj', 'if (balans(n->desno) > 0) {'], ['rotiraj_desno', 'x->desno = y;'], ['rotiraj_levo', 'y->levo = x;'],
    ['izbaci_cvor', 'n->kljuc = min->kljuc;'], ['azuriraj', 'n->visina = veci(']]],
  ['an absent key', [20, 10, 30], ['obrisi', 15], [['obrisi_rec', 'return nullptr;']]],
  ['find: a hit', [20, 10, 30, 25], ['nadji', 25], [
    ['avl_nadji', 'n = n->desno;'], ['avl_nadji', 'n = n->levo;'], ['avl_nadji', 'return n;']]],
  ['find: a miss under a leaf', [20, 10, 30, 25], ['nadji', 27], [
    ['avl_nadji', 'n = n->desno;'], ['avl_nadji', 'n = n->levo;'], ['avl_nadji', 'n = n->desno;'], ['avl_nadji', 'return nullptr;']]],
  ['find in the empty tree', [], ['nadji', 1], [['avl_nadji', 'return nullptr;']]],
];

test('each textbook step names the lines of avl.cpp that do it, with its own values', async (t) => {
  for (const [ime, kljucevi, [op, kljuc], koraci] of UDZBENIK) {
    await t.test(ime, () => {
      const trag = izvedi(kljucevi, op, kljuc, { visine: true });
      assert.deepEqual(trag.koraci.map((k) => k.funkcija), koraci.map(([funkcija]) => funkcija));
      trag.koraci.forEach((korak, i) => {
        proveriLinije(korak);
        assert.equal(korak.izvor.funkcija, korak.funkcija, `step ${i + 1}`);
        assert.ok(korak.izvor.linije.some((l) => l.startsWith(koraci[i][1])), `step ${i + 1}: ${korak.izvor.linije}`);
        if (PROVERE[korak.funkcija]) { PROVERE[korak.funkcija](korak); }
      });
    });
  }
});

test('without height steps the trace keeps its steps, each with its lines, and ends in the same tree', () => {
  for (const [, kljucevi, [op, kljuc]] of UDZBENIK.filter(([, , [op]]) => op !== 'nadji')) {
    const s = izvedi(kljucevi, op, kljuc, { visine: true });
    const bez = izvedi(kljucevi, op, kljuc);
    assert.deepEqual(bez.koraci.map((k) => k.funkcija), s.koraci.map((k) => k.funkcija).filter((f) => f !== 'azuriraj'));
    bez.koraci.forEach(proveriLinije);
    assert.deepEqual(AvlTrag.snimak(bez.stablo.koren), AvlTrag.snimak(s.stablo.koren));
    assert.deepEqual(bez.zapis, s.zapis);
  }
});

// The keys whose stored height is not the real height of their subtree.
const prava = (c) => (c ? Math.max(prava(c.levo), prava(c.desno)) + 1 : -1);
const stare = (stablo) => cvorovi(stablo).filter((c) => c.visina !== prava(c)).map((c) => c.kljuc);

test('a step whose heights above the change are still the old ones says which', () => {
  const slucajevi = [
    // The new leaf 10: 20 and 30 still hold heights 0 and 1.
    [[30, 20], 'ubaci', 10, {}, [[], [20, 30], [], []]],
    [[30, 20], 'ubaci', 10, { visine: true }, [[], [20, 30], [30], [], [], []]],
    // Deleting the leaf 40 leaves every height as it was; only 30's balance changes.
    [[30, 20, 40, 10], 'obrisi', 40, {}, [[], [], [], []]],
    // The rotations below the root lower its subtree: the root keeps its old
    // height, also once it has taken the successor's key 25.
    [[20, 10, 30, 5, 25, 40, 35], 'obrisi', 20, {}, [[], [], [], [], [20], [25]]],
    [[20, 10, 30, 5, 25, 40, 35], 'obrisi', 20, { visine: true }, [[], [], [], [], [20], [25], []]],
  ];
  for (const [kljucevi, op, kljuc, opcije, ocekivano] of slucajevi) {
    const trag = izvedi(kljucevi, op, kljuc, opcije);
    const opis = `${kljucevi} ${op}(${kljuc}) ${JSON.stringify(opcije)}`;
    assert.deepEqual(trag.koraci.map((k) => stare(k.stablo).sort((a, b) => a - b)), ocekivano.map((s) => [...s].sort((a, b) => a - b)), opis);
    trag.koraci.forEach((k) => {
      const s = stare(k.stablo);
      if (s.length === 0) {
        assert.equal(k.staro, undefined, opis);
      } else {
        assert.deepEqual(k.staro, { kljuc: 'avl.staro', argumenti: [s.join(', '), s.length] }, opis);
      }
    });
  }
});

test('a search ends where avl_nadji ends: the node found, or the null link under the last node', async () => {
  const m = await strukture();
  const pogled = new Memorija.Pogled({ m, izlaz: null });
  const mesto = pogled.novo(4);
  const kljucevi = [50, 30, 70, 20, 40, 60, 80, 35, 65, 30];
  kljucevi.forEach((k) => m._avl_ubaci(mesto, k));
  const stablo = model(kljucevi);
  const modulov = pogled.stablo(pogled.pokazivac(mesto), 'avl');
  assert.ok(AvlTrag.isto(modulov, stablo.koren));
  AvlTrag.upari(modulov, stablo.koren);
  const poAdresi = new Map(cvorovi(modulov).map((c) => [c.adresa, c]));
  for (let kljuc = 15; kljuc <= 85; ++kljuc) {
    const trag = AvlTrag.nadji(stablo, kljuc);
    const nadjen = m._avl_nadji(pogled.pokazivac(mesto), kljuc) >>> 0;
    assert.equal(trag.nadjen, nadjen !== 0, `avl_nadji(${kljuc})`);
    const poslednji = trag.koraci[trag.koraci.length - 1];
    trag.koraci.forEach(proveriLinije);
    if (nadjen) {
      assert.equal(poslednji.fokus, poAdresi.get(nadjen).id, `avl_nadji(${kljuc})`);
      assert.equal(poslednji.oznake.get(poslednji.fokus).klasa, 'nadjen');
      assert.equal(poslednji.promasaj, undefined);
    } else {
      const iznad = poId(poslednji.stablo, poslednji.promasaj.id);
      assert.equal(iznad[poslednji.promasaj.strana], null, `avl_nadji(${kljuc}): the link is empty`);
      assert.equal(poslednji.promasaj.strana, kljuc < iznad.kljuc ? 'levo' : 'desno');
      assert.deepEqual(poslednji.izvor.linije, ['while (n != nullptr) {', 'return nullptr;']);
    }
    // One step per node compared, each on the path to the end.
    assert.equal(trag.koraci.length, trag.koraci.filter((k) => k.fokus !== undefined).length);
    assert.equal(new Set(trag.koraci.map((k) => k.fokus)).size, trag.koraci.length - (nadjen ? 0 : 1));
  }
});

test('an insertion step marks the null link the new key lands in', () => {
  const trag = izvedi([20, 10, 30], 'ubaci', 25);
  const [put] = trag.koraci;
  const iznad = poId(put.stablo, put.promasaj.id);
  assert.deepEqual([iznad.kljuc, put.promasaj.strana, iznad.levo], [30, 'levo', null]);
  assert.equal(vrednost(put, 'grana'), 'n->levo (nullptr)');
});

test('random insertions and deletions: every step names lines that exist, and the model stays the module', async () => {
  const m = await strukture();
  const pogled = new Memorija.Pogled({ m, izlaz: null });
  const mesto = pogled.novo(4);
  for (let seme = 1; seme <= 20; ++seme) {
    const slucajno = generator(seme);
    m._avl_oslobodi(pogled.pokazivac(mesto));
    pogled.postavi(mesto, 0);
    const stablo = AvlTrag.novoStablo();
    for (let i = 0; i < 200; ++i) {
      const kljuc = Math.floor(slucajno() * 60);
      const op = slucajno() < 0.6 ? 'ubaci' : slucajno() < 0.5 ? 'obrisi' : 'nadji';
      const opis = `seed ${seme}, operation ${i}: ${op}(${kljuc})`;
      const trag = op === 'nadji' ? AvlTrag.nadji(stablo, kljuc) : AvlTrag[op](stablo, kljuc, { visine: true });
      if (op === 'ubaci') { m._avl_ubaci(mesto, kljuc); }
      if (op === 'obrisi') { assert.equal(m._avl_obrisi(mesto, kljuc) !== 0, trag.nadjen, opis); }
      if (op === 'nadji') { assert.equal((m._avl_nadji(pogled.pokazivac(mesto), kljuc) >>> 0) !== 0, trag.nadjen, opis); }
      trag.koraci.forEach((korak) => {
        proveriLinije(korak);
        if (PROVERE[korak.funkcija]) { PROVERE[korak.funkcija](korak); }
      });
      assert.ok(AvlTrag.isto(pogled.stablo(pogled.pokazivac(mesto), 'avl'), stablo.koren), opis);
    }
  }
});
