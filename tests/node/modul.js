// Loads the page's WebAssembly modules in Node, from the folder the web
// preset builds (build-web/web unless STRUKTURE_WEB names another), so that
// the model tests run against the very modules the page runs.
'use strict';

const path = require('node:path');
const fs = require('node:fs');

const folder = process.env.STRUKTURE_WEB ||
  path.resolve(__dirname, '..', '..', 'build-web', 'web');

// The factory of one of the built scripts: 'strukture' (the structures and
// the bridge) or a program ('avl_demo', 'hm_demo', 'tree_demo').
function fabrika(ime) {
  const datoteka = path.join(folder, ime + '.js');
  if (!fs.existsSync(datoteka)) {
    throw new Error(datoteka + ' is missing: build the page first (cmake --workflow --preset web)');
  }
  return require(datoteka);
}

// A fresh instance of the structures' module whose standard output is kept
// byte by byte, as the page keeps it; `izlaz()` returns and clears it.
async function strukture() {
  const bajtovi = [];
  const m = await fabrika('strukture')({
    preRun: [(modul) => modul.FS.init(null, (c) => { if (c !== null) bajtovi.push(c & 0xff); }, () => {})],
  });
  m.izlaz = () => Buffer.from(bajtovi.splice(0)).toString('latin1');
  return m;
}

module.exports = { folder, fabrika, strukture };
