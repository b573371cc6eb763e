// The page's reading of the search tree's two inputs, against the shared
// table of input cases and against the module's own loaders: the same
// result, and the same values in the tree.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const CitanjeUlaza = require('../../web/modeli/citanje.js');
const { strukture } = require('./modul.js');
const { StabloModula } = require('./stablo_modula.js');
const { slucajevi } = require('./tabela_ulaza.js');

const PRETHODNO = '[5, 3, 8]';
const kodListe = (citanje) => (citanje.van === undefined ? 0 : 2);
const kodNivoa = (citanje) => (citanje.tokena === undefined ? 2 : 0);
const latin1 = (bajtovi) => Buffer.from(bajtovi).toString('latin1');

// The reading of a list: its verdict and the values read, in order.
function procitajListu(tekst) {
  const vrednosti = [];
  return { citanje: CitanjeUlaza.listaBrojeva(tekst, (v) => vrednosti.push(v)), vrednosti };
}

// The reading of a level-order file: its verdict and the tree the loader
// builds, in level order with trailing nulls dropped ([] when it fails).
function procitajNivoe(tekst) {
  const mesta = [];
  const citanje = CitanjeUlaza.linijaNivoa(tekst, (v) => mesta.push(v));
  if (kodNivoa(citanje) !== 0) mesta.length = 0;
  while (mesta.length > 0 && mesta[mesta.length - 1] === null) mesta.pop();
  return { citanje, nivoi: mesta };
}

// What the page shows beyond the table's result: the text that stops the
// reading, the number out of range, the malformed token and its place.
const PORUKE = {
  list: {
    stops_at_text: { brojeva: 1, stoj: 'x' },
    sign_without_digits: { brojeva: 0, stoj: '-' },
    nul_ends_the_numbers: { brojeva: 2, stoj: '\0' },
    stops_at_non_ascii: { brojeva: 1, stoj: '\u00c3\u00a99' },
    above_range: { brojeva: 1, van: '2147483648' },
    below_range: { brojeva: 0, van: '-2147483649' },
    far_above_range: { brojeva: 1, van: '99999999999999999999999' },
    example: { brojeva: 5, stoj: null },
  },
  level: {
    empty_file: { prazna: true },
    no_token: { bezTokena: true },
    empty_first_line: { bezTokena: true },
    nul_inside_the_line: { nul: true },
    malformed_later: { los: 'x', redni: 2 },
    null_is_case_sensitive: { los: 'NULL', redni: 2 },
    child_below_range: { los: '-2147483649', redni: 2 },
    form_feed_after_digits: { los: '2\f', redni: 2 },
    null_root_ignores_rest: { tokena: 3, cvorova: 0 },
    extra_tokens_ignored: { tokena: 8, cvorova: 3 },
  },
};

test('the readings agree with the table of input cases', async (t) => {
  for (const slucaj of slucajevi()) {
    await t.test(`${slucaj.vrsta} ${slucaj.ime}`, () => {
      const tekst = latin1(slucaj.ulaz);
      if (slucaj.vrsta === 'list') {
        const { citanje, vrednosti } = procitajListu(tekst);
        assert.deepEqual([kodListe(citanje), vrednosti], [slucaj.kod, slucaj.ocekivano]);
        assert.equal(citanje.brojeva, vrednosti.length);
      } else {
        const { citanje, nivoi } = procitajNivoe(tekst);
        assert.deepEqual([kodNivoa(citanje), nivoi], [slucaj.kod, slucaj.ocekivano]);
      }
    });
  }
});

test('the readings tell what stopped them', () => {
  const poImenu = new Map(slucajevi().map((s) => [`${s.vrsta} ${s.ime}`, s]));
  for (const [vrsta, poruke] of Object.entries(PORUKE)) {
    for (const [ime, ocekivano] of Object.entries(poruke)) {
      const tekst = latin1(poImenu.get(`${vrsta} ${ime}`).ulaz);
      const citanje = vrsta === 'list' ? CitanjeUlaza.listaBrojeva(tekst) : CitanjeUlaza.linijaNivoa(tekst);
      assert.deepEqual(citanje, ocekivano, `${vrsta} ${ime}`);
    }
  }
});

// The loader on the same bytes: its result, the tree it leaves, and, for the
// level order, the previous tree kept only when the file is empty.
function uporediListu(stablo, ulaz, tekst) {
  const { citanje, vrednosti } = procitajListu(tekst);
  const rezultat = stablo.ucitajListu(ulaz);
  const uStablu = stablo.sirina().linija.split(' ').filter((v) => v !== '').map(Number);
  const poRedu = (a, b) => a - b;
  const opis = JSON.stringify({ tekst, citanje });
  assert.equal(rezultat, kodListe(citanje), opis);
  assert.deepEqual(uStablu.sort(poRedu), vrednosti.sort(poRedu), opis);
}

function uporediNivoe(stablo, ulaz, tekst) {
  const { citanje, nivoi } = procitajNivoe(tekst);
  stablo.ucitajNivoe(PRETHODNO);
  const rezultat = stablo.ucitajNivoe(ulaz);
  const opis = JSON.stringify({ tekst, citanje });
  assert.equal(rezultat, kodNivoa(citanje), opis);
  assert.deepEqual(stablo.nivoi(), citanje.prazna ? [5, 3, 8] : nivoi, opis);
}

// A small deterministic generator, so that a failure can be run again.
function generator(seme) {
  let s = seme >>> 0;
  return (n) => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s % n;
  };
}

const KOMADI = ['0', '7', '-7', '+7', '42', '2147483647', '2147483648', '-2147483648', '-2147483649',
  '0000000000000000000123', '99999999999999', 'null', 'NULL', 'x', '7.5', '+', '-', '\u00e9', '\u00ff',
  '\u0000', ' ', ' ', ', ', ',', '[', ']', '\t', '\r', '\n', '\r\n', '\v', '\f'];

function nasumicanTekst(slucajan) {
  let tekst = '';
  for (let i = slucajan(25); i > 0; --i) tekst += KOMADI[slucajan(KOMADI.length)];
  return tekst;
}

test('the readings agree with the loaders', async (t) => {
  const stablo = new StabloModula(await strukture());
  await t.test('on the table\'s cases', () => {
    for (const { vrsta, ulaz } of slucajevi()) {
      (vrsta === 'list' ? uporediListu : uporediNivoe)(stablo, ulaz, latin1(ulaz));
    }
  });
  await t.test('on random texts, written as the page writes them', () => {
    const slucajan = generator(2026);
    for (let i = 0; i < 3000; ++i) {
      const tekst = nasumicanTekst(slucajan);
      uporediListu(stablo, tekst, tekst);
      const nivoi = slucajan(2) ? tekst : '[1, ' + tekst;
      uporediNivoe(stablo, nivoi, nivoi);
    }
  });
});
