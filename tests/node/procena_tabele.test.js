// The estimate shown before a large table is built: its formula, and (as a
// printed measurement, never asserted) how near rates measured on two trial
// tables of 2^21 buckets come to the time larger builds take in the module.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const ProcenaTabele = require('../../web/modeli/procena_tabele.js');
const { strukture } = require('./modul.js');
const { MapaModula } = require('./mapa_modula.js');

const blizu = (a, b, poruka) => assert.ok(Math.abs(a - b) < 1e-9, `${poruka}: ${a} is not ${b}`);

test('the estimate of a large table', async (t) => {
  await t.test('turns a measured time into a rate per bucket', () => {
    assert.equal(ProcenaTabele.brzina(20, 2 ** 20), 19.073486328125);
    assert.equal(ProcenaTabele.brzina(0.5, 2 ** 21), 0.5e6 / 2097152);
  });

  await t.test('takes each bucket at the rate of the memory it lands in', () => {
    const brzine = { nove: 15, ponovljene: 5 };
    const slucajevi = [
      // [exponent, bytes freed before, seconds]
      [26, 0, 15 * 2 ** 26 / 1e9],
      [26, ProcenaTabele.bajtova(25), (5 + 15) * 2 ** 25 / 1e9],
      [25, ProcenaTabele.bajtova(25), 5 * 2 ** 25 / 1e9],
      [25, ProcenaTabele.bajtova(26), 5 * 2 ** 25 / 1e9],
      [25, 30, (5 + 15 * (2 ** 25 - 1)) / 1e9],
      [25, 19, 15 * 2 ** 25 / 1e9],
    ];
    for (const [stepen, slobodno, sekundi] of slucajevi) {
      blizu(ProcenaTabele.sekundi(stepen, brzine, slobodno), sekundi, `2^${stepen} on ${slobodno} bytes freed`);
    }
    blizu(ProcenaTabele.sekundi(26, brzine), 15 * 2 ** 26 / 1e9, 'nothing freed');
  });

  await t.test("counts what a table takes and what hm_unisti frees of a map", () => {
    assert.deepEqual([1, 25, 26].map(ProcenaTabele.bajtova), [40, 671088640, 1342177280]);
    assert.equal(ProcenaTabele.bajtovaMape(8, 7), 8 * 20 + 7 * 16);
  });

  await t.test('takes no time where the module refuses the size at once', async () => {
    const mapa = new MapaModula(await strukture());
    for (const [stepen, trazi] of [[29, true], [30, false], [31, false]]) {
      assert.equal(ProcenaTabele.trazi(stepen), trazi, `2^${stepen}`);
      if (!trazi) {
        assert.equal(ProcenaTabele.sekundi(stepen, { nove: 19, ponovljene: 6 }), 0);
        assert.equal(mapa.inicijalizuj(stepen, 1), 1);
        assert.equal(mapa.zapis().korpe, 0);
      }
    }
  });

  await t.test('prints how near the estimate comes to builds of 2^24 buckets', async () => {
    const mapa = new MapaModula(await strukture());
    const meri = (stepen) => {
      const pocetak = performance.now();
      assert.equal(mapa.inicijalizuj(stepen, 1), 0);
      return ProcenaTabele.brzina(performance.now() - pocetak, 2 ** stepen);
    };
    const nove = meri(21);
    mapa.unisti();
    const brzine = { nove, ponovljene: meri(21) };
    mapa.unisti();
    const slobodno = [0, ProcenaTabele.bajtova(24)];
    for (const [n, pre] of slobodno.entries()) {
      const procena = ProcenaTabele.sekundi(24, brzine, pre);
      const izmereno = (meri(24) * 2 ** 24) / 1e9;
      mapa.unisti();
      t.diagnostic(`2^24 buckets, build ${n + 1}: estimated ${procena.toFixed(3)} s at ${brzine.nove.toFixed(1)} ns ` +
        `a bucket on fresh memory and ${brzine.ponovljene.toFixed(1)} on freed memory, measured ` +
        `${izmereno.toFixed(3)} s (ratio ${(procena / izmereno).toFixed(2)})`);
    }
  });
});
