// The page's text tables as the page loads them: both languages give the
// same keys and arguments, plural forms name only the categories their
// language has, and the Serbian texts are written with their diacritics.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const FOLDER = path.resolve(__dirname, '..', '..', 'web', 'tekstovi');
const PANELI = ['strana', 'avl', 'stablo', 'mapa', 'programi'];

// The tables, each text with the file that gave it, loaded as the page loads
// them: the lookup first, then one file per panel.
function ucitaj() {
  const okruzenje = {
    window: { localStorage: { getItem: () => null, setItem: () => {} } },
    document: { documentElement: {} },
    Mnozina: require('../../web/modeli/mnozina.js'),
    console,
  };
  vm.createContext(okruzenje);
  vm.runInContext(fs.readFileSync(path.join(FOLDER, 'tekstovi.js'), 'utf8') + ';this.Tekstovi = Tekstovi;', okruzenje);
  const izvor = {};
  for (const panel of PANELI) {
    const pre = new Set(Object.keys(okruzenje.Tekstovi.tabele.sr));
    vm.runInContext(fs.readFileSync(path.join(FOLDER, panel + '.js'), 'utf8'), okruzenje);
    Object.keys(okruzenje.Tekstovi.tabele.sr).filter((k) => !pre.has(k)).forEach((k) => { izvor[k] = panel; });
  }
  return { Tekstovi: okruzenje.Tekstovi, izvor };
}
const { Tekstovi, izvor } = ucitaj();
const { sr, en } = Tekstovi.tabele;

const argumenti = (tekst) => [...new Set([...tekst.matchAll(/\{(\d+)[|}]/g)].map((m) => Number(m[1])))].sort();
const izbori = (tekst) => [...tekst.matchAll(/\{(\d+)\|((?:[^{}]|\{\d+\})*)\}/g)]
  .map((m) => m[2].split('|').map((oblik) => oblik.slice(0, oblik.indexOf(':'))));

test('both languages give the same keys, each with the same arguments', () => {
  assert.deepEqual(Object.keys(sr).sort(), Object.keys(en).sort());
  for (const kljuc of Object.keys(sr)) {
    assert.deepEqual(argumenti(sr[kljuc]), argumenti(en[kljuc]), kljuc);
  }
});

test('plural forms name the categories of their language or exact counts, always with other', () => {
  const kategorije = { sr: ['one', 'few', 'other'], en: ['one', 'other'] };
  for (const [jezik, tabela] of Object.entries({ sr, en })) {
    for (const [kljuc, tekst] of Object.entries(tabela)) {
      for (const oblici of izbori(tekst)) {
        assert.ok(oblici.includes('other'), `${jezik} ${kljuc}`);
        assert.deepEqual(oblici.filter((o) => !kategorije[jezik].includes(o) && !/^=\d+$/.test(o)), [],
          `${jezik} ${kljuc}`);
      }
    }
  }
});

test('the texts that count agree with their count in both languages', () => {
  const slucajevi = [
    ['avl.dnevnik.brise', [1], 'sr', '1 kasniji unos'], ['avl.dnevnik.brise', [3], 'sr', '3 kasnija unosa'],
    ['avl.dnevnik.brise', [5], 'sr', '5 kasnijih unosa'], ['avl.dnevnik.brise', [1], 'en', 'the later log entry'],
    ['avl.dnevnik.brise', [2], 'en', 'the 2 later log entries'],
    ['avl.poruka.slucajni', [7, 21], 'sr', '21 čvor.'], ['avl.poruka.slucajni', [7, 23], 'sr', '23 čvora.'],
    ['avl.poruka.slucajni', [7, 1], 'en', '1 node.'], ['avl.poruka.slucajni', [1, 8], 'en', '1 random key is'],
    ['avl.poruka.slucajni', [7, 8], 'en', '7 random keys are'],
    ['mapa.init.0', [2], 'sr', 'od 2 korpe'], ['mapa.init.0', [8], 'sr', 'od 8 korpi'],
    ['mapa.init.0', [32], 'sr', 'od 32 korpe'], ['mapa.init.0', [1], 'en', 'of 1 bucket is'],
    ['mapa.rast', [16, 32, 13], 'sr', '16 -> 32 korpe,'], ['mapa.rast', [64, 128, 49], 'sr', '64 -> 128 korpi,'],
    ['mapa.korpe.vise', [16777216, 257, 256, 1], 'sr', '16777216 korpi, 257 nepraznih: prikazano je prvih 256, još 1 neprazna nije prikazana;'],
    ['mapa.korpe.vise', [16777216, 258, 256, 2], 'en', 'the first 256 are shown, 2 more non-empty ones are not'],
    ['mapa.opis.korpa', [3, 1], 'en', 'a chain of 1 entry:'], ['mapa.opis.korpa', [3, 2], 'en', 'a chain of 2 entries:'],
    ['stablo.lista.0.kraj', [0], 'en', 'the file holds no number'], ['stablo.lista.0.kraj', [0], 'sr', 'u datoteci nema nijednog broja'],
    ['stablo.lista.0.kraj', [3], 'sr', 'u stablu su 3 broja'], ['stablo.lista.0.kraj', [5], 'en', 'all 5 numbers are in the tree'],
    ['stablo.lista.0.tekst', [0, 'abc'], 'en', 'no number comes before it,'],
    ['stablo.lista.0.tekst', [2, 'abc'], 'sr', '2 broja pre njega su u stablu'],
    ['stablo.lista.2.opseg', ['99999999999', 0], 'en', 'no number comes before it'],
    ['mapa.vezbe.korpa.pitanje', [1, 2, 32, 5, 7], 'sr', 'tabela od 32 korpe'],
    ['mapa.vezbe.korpa.pitanje', [1, 2, 16, 4, 7], 'sr', 'tabela od 16 korpi'],
    ['mapa.k.rast.kraj', [64, 6, 1, 2], 'sr', 'od 64 korpe'], ['mapa.k.rast.korpe', [32, 5], 'sr', 'od 32 prazne korpe'],
    ['mapa.vezbe.rast.pitanje', [5, 32, '1 2'], 'sr', 'u 32 korpe.'], ['mapa.lista.gotovo', [4, 3, 1, 0, 32, 0], 'sr', 'sada 32 korpe.'],
    ['avl.staro', ['25', 1], 'sr', 'Visina čvora 25 je još stara: modul je ažurira'],
    ['avl.staro', ['25, 30', 2], 'sr', 'Visine čvorova 25, 30 su još stare: modul ih ažurira'],
    ['avl.staro', ['25', 1], 'en', 'the module updates it only'], ['avl.staro', ['25, 30', 2], 'en', 'the module updates them only'],
  ];
  for (const [kljuc, brojevi, jezik, deo] of slucajevi) {
    Tekstovi.postavi(jezik);
    assert.ok(Tekstovi.t(kljuc, ...brojevi).includes(deo), `${jezik} ${kljuc} ${brojevi}: ${Tekstovi.t(kljuc, ...brojevi)}`);
  }
  Tekstovi.postavi('sr');
});

// Serbian words that always carry č, ć, đ, š or ž, as they read without
// them; the module's function names (with an underscore) are left out.
const BEZ_ZNAKOVA = /\b(cvor\w*|kljuc\w*|sledec\w*|oslobadj\w*|oslobodjen\w*|tez[ei]\w*|hes|zasto|ucit\w*|gresk\w*|greske|zavrs\w*|crtez\w*|vezb\w*|tacn\w*|netacn\w*|bris\w*|nadj\w*|predvidj\w*|slucaj\w*|azurir\w*|moze|vaze|narusen\w*|uravnotez\w*|drza\w*|procit\w*|slaz\w*|cit\w*|sirin\w*|velicin\w*|unist\w*|obrisi|nadji|upisi|jos|vise|sto)\b|\w*dj\w*/gi;
const bezZnakova = (tekst) => (tekst.replace(/\w*_\w*/g, '').match(BEZ_ZNAKOVA) || []);

for (const panel of PANELI) {
  test(`the Serbian texts of ${panel} are written with their diacritics`, () => {
    const nadjeno = Object.entries(sr).filter(([kljuc]) => izvor[kljuc] === panel)
      .map(([kljuc, tekst]) => [kljuc, bezZnakova(tekst)]).filter(([, reci]) => reci.length > 0);
    assert.deepEqual(nadjeno, []);
  });
}
