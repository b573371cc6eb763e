// The hash map's insertion and growth as the module performs them, for the
// page to replay a growth step by step and to check it against the module's
// new table. Uses nothing; offers the global RastMape. No DOM and no module
// memory: a table is a Map from bucket index to its chain (an array of
// entries, front first), an entry any object with `kljuc` and `vrednost`,
// and the hash parameters an object {a, b, bitovi}.
'use strict';

const RastMape = (() => {
  const NAJVECA_POPUNJENOST = 0.75;
  const NAJVECI_STEPEN = 31;

  // The bucket of a key: the top `bitovi` bits of a*k + b in 32 bits.
  const korpa = ({ a, b, bitovi }, kljuc) => ((Math.imul(a, kljuc) + b) >>> 0) >>> (32 - bitovi);

  // Whether hm_ubaci doubles the table before it looks for the key.
  const raste = ({ broj_elemenata: elemenata, broj_korpi: korpi, stepen }) =>
    stepen < NAJVECI_STEPEN && elemenata / korpi > NAJVECA_POPUNJENOST;

  // The bucket indexes of a table in ascending order.
  const redomKorpi = (lanci) => Array.from(lanci.keys()).sort((x, y) => x - y);

  // The relinks of a growth in the order the module performs them: the old
  // buckets by index, each chain front to back; each relink names the entry
  // and its bucket under the new parameters.
  const premestanja = (lanci, noviParametri) =>
    redomKorpi(lanci).flatMap((i) => lanci.get(i).map((unos) => ({ unos, korpa: korpa(noviParametri, unos.kljuc) })));

  // One relink: the entry goes to the front of its new chain (in place).
  function premesti(lanci, { unos, korpa: j }) {
    lanci.set(j, [unos, ...(lanci.get(j) || [])]);
    return lanci;
  }

  // The new table: every relink done in order, so that entries meeting in a
  // bucket end up in the reverse of the order they were moved in.
  const posleRasta = (lanci, noviParametri) =>
    premestanja(lanci, noviParametri).reduce(premesti, new Map());

  // The table after an insertion with no growth left to do: an entry with
  // the key gets the new value (the same entry otherwise, `zamenjen` true),
  // or `novi` goes to the front of the key's chain. The given table stays.
  function posleUbacivanja(lanci, parametri, novi) {
    const j = korpa(parametri, novi.kljuc);
    const lanac = lanci.get(j) || [];
    const mesto = lanac.findIndex((unos) => unos.kljuc === novi.kljuc);
    const zamenjen = mesto >= 0;
    const noviLanac = zamenjen ? lanac.map((unos, n) => (n === mesto ? { ...unos, vrednost: novi.vrednost } : unos))
      : [novi, ...lanac];
    return { lanci: new Map(lanci).set(j, noviLanac), korpa: j, zamenjen };
  }

  return { korpa, raste, redomKorpi, premestanja, premesti, posleRasta, posleUbacivanja };
})();

if (typeof module !== 'undefined') module.exports = RastMape;
