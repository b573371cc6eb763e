// The shared table of input cases (tests/data/input_cases.txt; its format is
// at its top) as [{vrsta, ime, ulaz, kod, ocekivano}], ulaz the file's bytes.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const DATOTEKA = path.resolve(__dirname, '..', 'data', 'input_cases.txt');
const SLUCAJ = /^(list|level) +(\w+) +"([^"]*)" +(\d+) +(\[.*\])$/;
const ZAMENE = { '\\': 0x5c, n: 0x0a, r: 0x0d, t: 0x09, v: 0x0b, f: 0x0c };

function bajtovi(zapis) {
  const izlaz = [];
  for (let i = 0; i < zapis.length; ++i) {
    if (zapis[i] !== '\\') {
      izlaz.push(zapis.charCodeAt(i));
    } else if (zapis[i + 1] === 'x') {
      izlaz.push(parseInt(zapis.slice(i + 2, i + 4), 16));
      i += 3;
    } else {
      izlaz.push(ZAMENE[zapis[++i]]);
    }
  }
  return Uint8Array.from(izlaz);
}

function ocekivano(zapis) {
  const unutra = zapis.slice(1, -1).trim();
  return unutra === '' ? [] : unutra.split(', ').map((t) => (t === 'null' ? null : Number(t)));
}

function slucajevi() {
  return fs.readFileSync(DATOTEKA, 'latin1').split('\n')
    .filter((l) => l.trim() !== '' && !l.startsWith('#'))
    .map((l) => {
      const m = SLUCAJ.exec(l);
      if (!m) throw new Error(`${DATOTEKA}: not a case: ${l}`);
      return { vrsta: m[1], ime: m[2], ulaz: bajtovi(m[3]), kod: Number(m[4]), ocekivano: ocekivano(m[5]) };
    });
}

module.exports = { slucajevi };
