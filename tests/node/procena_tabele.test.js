// The estimate shown before a large table is built: its formula, and (as a
// printed measurement, never asserted) how near a rate measured at 2^21
// buckets comes to the time a larger build takes in the module.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const ProcenaTabele = require('../../web/modeli/procena_tabele.js');
const { strukture } = require('./modul.js');
const { MapaModula } = require('./mapa_modula.js');

test('the estimate of a large table', async (t) => {
  await t.test('scales the measured rate by the bucket count', () => {
    const slucajevi = [
      // [measured ms, buckets measured, exponent, ns per bucket, seconds]
      [20, 2 ** 20, 26, 19.073486328125, 1.28],
      [1.3e3, 2 ** 26, 26, 19.371509552001953, 1.3],
      [5, 2 ** 20, 25, 4.76837158203125, 0.16],
      [20, 2 ** 20, 29, 19.073486328125, 10.24],
    ];
    for (const [ms, korpi, stepen, ns, sekundi] of slucajevi) {
      const brzina = ProcenaTabele.brzina(ms, korpi);
      assert.equal(brzina, ns);
      assert.ok(Math.abs(ProcenaTabele.sekundi(stepen, brzina) - sekundi) < 1e-9, `${ms} ms, 2^${stepen}`);
    }
  });

  await t.test('takes no time where the module refuses the size at once', async () => {
    const mapa = new MapaModula(await strukture());
    for (const [stepen, trazi] of [[29, true], [30, false], [31, false]]) {
      assert.equal(ProcenaTabele.trazi(stepen), trazi, `2^${stepen}`);
      if (!trazi) {
        assert.equal(ProcenaTabele.sekundi(stepen, 19), 0);
        assert.equal(mapa.inicijalizuj(stepen, 1), 1);
        assert.equal(mapa.zapis().korpe, 0);
      }
    }
  });

  await t.test('counts 20 bytes a bucket', () => {
    assert.deepEqual([1, 25, 26].map(ProcenaTabele.bajtova), [40, 671088640, 1342177280]);
  });

  await t.test('prints how near the estimate comes to a build of 2^24 buckets', async () => {
    const mapa = new MapaModula(await strukture());
    const meri = (stepen) => {
      const pocetak = performance.now();
      assert.equal(mapa.inicijalizuj(stepen, 1), 0);
      const ms = performance.now() - pocetak;
      mapa.unisti();
      return ms;
    };
    const brzina = ProcenaTabele.brzina(meri(21), 2 ** 21);
    const procena = ProcenaTabele.sekundi(24, brzina);
    const izmereno = meri(24) / 1e3;
    t.diagnostic(`2^24 buckets: estimated ${procena.toFixed(3)} s at ${brzina.toFixed(1)} ns a bucket, ` +
      `measured ${izmereno.toFixed(3)} s (ratio ${(procena / izmereno).toFixed(2)})`);
  });
});
