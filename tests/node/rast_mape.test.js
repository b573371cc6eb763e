// The growth order model against the module's hm_ubaci: after every
// insertion the module's table, read through the bridge, is the model's
// table, node for node, and the table grew exactly when the model said so.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const RastMape = require('../../web/modeli/rast_mape.js');
const { strukture } = require('./modul.js');
const { MapaModula } = require('./mapa_modula.js');

// A small deterministic generator, so that a failure can be run again.
function generator(seme) {
  let s = seme >>> 0;
  return (n) => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s % n;
  };
}

// A table as comparable text: each bucket with its chain of
// [address, key, value]; an address the table before did not hold is "new".
function opis(lanci, stareAdrese) {
  return RastMape.redomKorpi(lanci).map((i) => [i, lanci.get(i).map(({ adresa, kljuc, vrednost }) =>
    [stareAdrese.has(adresa) ? adresa : 'new', kljuc, vrednost])]);
}

// One hm_ubaci, checked against the model; returns whether it grew.
function ubaciIProveri(mapa, kljuc, vrednost) {
  const pre = mapa.zapis();
  const lanciPre = mapa.lanci();
  const stareAdrese = new Set([...lanciPre.values()].flat().map((unos) => unos.adresa));
  assert.equal(mapa.ubaci(kljuc, vrednost), 0);
  const posle = mapa.zapis();
  const raste = RastMape.raste(pre);
  assert.equal(posle.broj_korpi, raste ? 2 * pre.broj_korpi : pre.broj_korpi, `hm_ubaci(${kljuc})`);
  const osnova = raste ? RastMape.posleRasta(lanciPre, posle) : lanciPre;
  const { lanci, zamenjen } = RastMape.posleUbacivanja(osnova, posle, { kljuc, vrednost });
  assert.equal(posle.broj_elemenata, pre.broj_elemenata + (zamenjen ? 0 : 1));
  assert.deepEqual(opis(mapa.lanci(), stareAdrese), opis(lanci, stareAdrese), `hm_ubaci(${kljuc}, ${vrednost})`);
  return raste;
}

test('the growth order', async (t) => {
  const mapa = new MapaModula(await strukture());

  await t.test('moves old buckets in index order, each chain front to back, each entry to the front', () => {
    const [x, y, z, w] = ['x', 'y', 'z', 'w'].map((ime, n) => ({ ime, kljuc: n, vrednost: n }));
    const uIstu = { a: 0, b: 0, bitovi: 1 };  // every key lands in bucket 0
    const staro = new Map([[1, [z]], [0, [x, y]]]);
    assert.deepEqual(RastMape.premestanja(staro, uIstu).map((p) => p.unos.ime), ['x', 'y', 'z']);
    assert.deepEqual(RastMape.posleRasta(staro, uIstu), new Map([[0, [z, y, x]]]));
    const posle = RastMape.posleUbacivanja(new Map([[0, [z, y, x]]]), uIstu, w);
    assert.deepEqual(posle.lanci.get(0), [w, z, y, x]);
    assert.equal(posle.zamenjen, false);
  });

  await t.test('grows only when the load before the insertion exceeds 0.75, and never past 2^31', () => {
    const slucajevi = [[6, 8, 3, false], [7, 8, 3, true], [3, 2, 1, true], [2, 2, 1, true], [1, 2, 1, false],
      [4294967295, 2147483648, 31, false]];
    for (const [elemenata, korpi, stepen, raste] of slucajevi) {
      assert.equal(RastMape.raste({ broj_elemenata: elemenata, broj_korpi: korpi, stepen }), raste,
        `${elemenata}/${korpi}`);
    }
  });

  await t.test("replays every growth of hm_demo's run", () => {
    for (const seme of [1, 2, 1735133475, 4294967295]) {
      assert.equal(mapa.inicijalizuj(3, seme), 0);
      const rasli = [];
      for (let i = 0; i < 50; ++i) {
        if (ubaciIProveri(mapa, i, i * i)) rasli.push(i);
      }
      assert.deepEqual(rasli, [7, 13, 25, 49], `seed ${seme}`);
      assert.equal(mapa.zapis().broj_korpi, 128);
    }
  });

  await t.test('agrees with hm_ubaci over random runs with equal keys and removals', () => {
    const slucajan = generator(2612);
    for (let run = 0; run < 60; ++run) {
      assert.equal(mapa.inicijalizuj(1 + slucajan(3), slucajan(1000000)), 0);
      const raspon = [8, 64, 4294967296][slucajan(3)];
      let rasta = 0;
      for (let n = 0; n < 150; ++n) {
        const kljuc = (slucajan(raspon) - raspon / 2) | 0;
        if (slucajan(5) === 0) {
          mapa.obrisi(kljuc);
        } else if (ubaciIProveri(mapa, kljuc, slucajan(2001) - 1000)) {
          rasta += 1;
        }
      }
      if (raspon > 64) assert.ok(rasta > 0, `run ${run} grew`);
    }
  });

  mapa.unisti();
});
