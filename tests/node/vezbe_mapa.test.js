// The hash map's exercises against the module: every generated question is
// repeatable from its seed, the module's answer is accepted in each accepted
// form, and a wrong answer is refused with the step where it parts from the
// module.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const RastMape = require('../../web/modeli/rast_mape.js');
const VezbeMape = require('../../web/modeli/vezbe_mapa.js');
const Seme = require('../../web/modeli/seme.js');
const { strukture } = require('./modul.js');
const { MapaModula } = require('./mapa_modula.js');

const SEMENA = Array.from({ length: 40 }, (_, n) => 1 + n * 7919);
const bucketOf = (mapa, kljuc) => [...mapa.lanci()].find(([, lanac]) => lanac.some((u) => u.kljuc === kljuc))[0];

test('answers are read as keys in any of the accepted forms', () => {
  const slucajevi = [
    ['5', [5]], [' 12 7 3 ', [12, 7, 3]], ['12 -> 7 -> 3 -> null', [12, 7, 3]], ['12, 7, 3', [12, 7, 3]],
    ['12→7', [12, 7]], ['-4', [-4]], ['null', []], ['', []], ['x', null], ['1.5', null], ['2147483648', null],
    ['-2147483648', [-2147483648]], ['3 null 4', null],
  ];
  for (const [tekst, kljucevi] of slucajevi) assert.deepEqual(VezbeMape.citajKljuceve(tekst), kljucevi, tekst);
});

test('exercises graded by the module', async (t) => {
  const mapa = new MapaModula(await strukture());
  const nova = (vrsta, seme) => VezbeMape[vrsta].napravi(Seme.generator(seme), mapa);

  await t.test('the same seed gives the same question, other seeds other questions', () => {
    for (const vrsta of ['korpa', 'lanac', 'rast']) {
      const pitanja = SEMENA.map((s) => nova(vrsta, s));
      SEMENA.forEach((s, n) => assert.deepEqual(nova(vrsta, s), pitanja[n], `${vrsta} ${s}`));
      assert.ok(new Set(pitanja.map((p) => JSON.stringify(p))).size > SEMENA.length / 2, vrsta);
    }
  });

  await t.test("a key's bucket: the module's, not one off, nor the sum without b", () => {
    for (const s of SEMENA) {
      const p = nova('korpa', s);
      VezbeMape.postavi(p, mapa);
      assert.deepEqual([mapa.zapis().a, mapa.zapis().b], [p.a, p.b]);
      mapa.ubaci(p.operacija.kljuc, 0);
      const j = bucketOf(mapa, p.operacija.kljuc);
      assert.equal(j, RastMape.korpa({ a: p.a, b: p.b, bitovi: p.stepen }, p.operacija.kljuc));
      assert.equal(VezbeMape.korpa.oceni(p, String(j), mapa).tacno, true);
      assert.equal(VezbeMape.korpa.oceni(p, ` ${j} `, mapa).tacno, true);
      // Without b the answer parts at the addition, any other at the shift.
      const bezB = (Math.imul(p.a, p.operacija.kljuc >>> 0) >>> 0) >>> (32 - p.stepen);
      for (const dato of [(j + 1) % 2 ** p.stepen, bezB].filter((d) => d !== j)) {
        const pogresno = VezbeMape.korpa.oceni(p, String(dato), mapa);
        assert.equal(pogresno.tacno, false);
        assert.deepEqual(pogresno.ocekivano.argumenti, [j]);
        const korak = pogresno.trag.koraci[pogresno.korak];
        assert.deepEqual([korak.racun.dokle, korak.racun.indeks], [dato === bezB ? 'zbir' : 'indeks', j]);
      }
      assert.deepEqual(VezbeMape.korpa.oceni(p, 'abc', mapa).nerazumljivo, { kljuc: 'mapa.vezbe.nerazumljivo.broj', argumenti: ['abc'] });
      assert.deepEqual(Object.keys(VezbeMape.korpa.oceni(p, '1 2', mapa)), ['nerazumljivo']);
    }
  });

  await t.test("a chain after a growth: the module's order, not the order of arrival", () => {
    let obrnutih = 0;
    for (const s of SEMENA) {
      const p = nova('lanac', s);
      VezbeMape.postavi(p, mapa);
      assert.equal(mapa.zapis().broj_elemenata, 7);
      mapa.ubaci(p.operacija.kljuc, p.operacija.vrednost);
      assert.deepEqual([mapa.zapis().broj_korpi, mapa.zapis().a, mapa.zapis().b], [16, p.a, p.b]);
      const lanac = mapa.lanci().get(p.korpa).map((u) => u.kljuc);
      for (const oblik of [lanac.join(' '), lanac.join(' -> ') + ' -> null', lanac.join(', ')]) {
        assert.equal(VezbeMape.lanac.oceni(p, oblik, mapa).tacno, true, oblik);
      }
      if (lanac.length) assert.equal(VezbeMape.lanac.oceni(p, lanac.slice(1).join(' ') || 'null', mapa).tacno, false);
      assert.deepEqual(Object.keys(VezbeMape.lanac.oceni(p, 'a b', mapa)), ['nerazumljivo']);
      if (lanac.length < 2) continue;
      obrnutih += 1;
      const ocena = VezbeMape.lanac.oceni(p, lanac.slice().reverse().join(' '), mapa);
      assert.equal(ocena.tacno, false);
      const korak = ocena.trag.koraci[ocena.korak];
      assert.deepEqual([korak.oznake.premesta, korak.oznake.korpa], [lanac[lanac.length - 1], p.korpa]);
    }
    assert.ok(obrnutih > SEMENA.length / 2, `${obrnutih} chains of two or more`);
  });

  await t.test('the insertion that grows: the module counts every call, also of a key already there', () => {
    let ponovljenRaste = 0;
    for (const s of SEMENA) {
      const p = nova('rast', s);
      VezbeMape.postavi(p, mapa);
      assert.ok(p.nizom.some((k) => p.kljucevi.includes(k)), 'a key already in the map');
      let kljuc = null;
      for (const k of p.nizom) {
        const korpi = mapa.zapis().broj_korpi;
        mapa.ubaci(k, 1);
        if (mapa.zapis().broj_korpi !== korpi) { kljuc = k; break; }
      }
      assert.notEqual(kljuc, null);
      if (p.kljucevi.includes(kljuc)) ponovljenRaste += 1;
      assert.equal(VezbeMape.rast.oceni(p, String(kljuc), mapa).tacno, true);
      const mesto = p.nizom.indexOf(kljuc);
      for (const [drugi, naRastu] of [[p.nizom[mesto - 1], false], [p.nizom[mesto + 1], true]]) {
        if (drugi === undefined) continue;
        const ocena = VezbeMape.rast.oceni(p, String(drugi), mapa);
        assert.equal(ocena.tacno, false);
        const korak = ocena.trag.koraci[ocena.korak];
        assert.deepEqual([korak.funkcija, korak.tekst.kljuc], ['treba_rasti', naRastu ? 'mapa.k.raste.da' : 'mapa.k.raste.ne']);
      }
    }
    assert.ok(ponovljenRaste > 0, 'some growth comes with a key already present');
  });

  mapa.unisti();
});
