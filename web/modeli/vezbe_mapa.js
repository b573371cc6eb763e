// The hash map's exercises: each question drawn from a seeded generator and
// graded by running the module, through an adapter on a map record of its
// own: {inicijalizuj(stepen, seme) -> kod, ubaci(kljuc, vrednost) -> kod,
// zapis() -> the record's fields, lanci() -> its chains}. The model reads no
// module memory itself.
// Uses: TragMape, RastMape, Seme (globals in the page, require in Node).
// Offers: the global `VezbeMape` (also module.exports): korpa, lanac and
// rast, each {ime, napravi(slucajno, modul), oceni(pitanje, odgovor, modul)}:
//   napravi: a question {vrsta, tekst (a message), seme, stepen, kljucevi,
//     operacija: {kljuc, vrednost} or the list `nizom`, ...};
//   oceni: {tacno, ocekivano (a message), korak, trag, ...}: the module's
//     answer, and for a wrong one the trace of the operation that decides and
//     its first step where the answer and the module part; {nerazumljivo}
//     for an answer that cannot be read;
//   citajKljuceve(tekst): the keys of an answer, or null.
// A question's map is rebuilt by `postavi(pitanje, modul)`: srand with its
// seed, hm_inicijalizuj, then its keys inserted in order, each its own value.
'use strict';

const VezbeMape = (() => {
  const trag = typeof TragMape !== 'undefined' ? TragMape : require('./trag_mape.js');
  const rast = typeof RastMape !== 'undefined' ? RastMape : require('./rast_mape.js');
  const { ceo, razliciti } = typeof Seme !== 'undefined' ? Seme : require('./seme.js');
  const poruka = (kljuc, ...argumenti) => ({ kljuc, argumenti });

  // An answer's keys: integers separated by spaces, commas or arrows; a
  // closing null may end a chain; the empty chain is "null" or nothing.
  function citajKljuceve(tekst) {
    const delovi = String(tekst).trim().split(/\s*(?:->|→|,|;|\s)\s*/).filter((d) => d !== '');
    if (delovi.length && delovi[delovi.length - 1].toLowerCase() === 'null') delovi.pop();
    if (!delovi.every((d) => /^-?\d{1,10}$/.test(d))) return null;
    const kljucevi = delovi.map(Number);
    return kljucevi.every((k) => k >= -2147483648 && k <= 2147483647) ? kljucevi : null;
  }
  const jedanKljuc = (tekst) => {
    const k = citajKljuceve(tekst);
    return k && k.length === 1 ? k[0] : null;
  };

  function postavi(pitanje, modul) {
    if (modul.inicijalizuj(pitanje.stepen, pitanje.seme) !== 0) throw new Error('hm_inicijalizuj failed');
    for (const k of pitanje.kljucevi) modul.ubaci(k, k);
  }
  const kljucUModulu = (modul, kljuc) => {
    for (const [i, lanac] of modul.lanci()) if (lanac.some((u) => u.kljuc === kljuc)) return i;
    return null;
  };
  // One insertion on the module, traced from the record before it.
  function traguj(modul, kljuc, vrednost) {
    const pre = modul.zapis();
    const lanci = modul.lanci();
    const kod = modul.ubaci(kljuc, vrednost);
    return trag.ubaci(pre, lanci, kljuc, vrednost, modul.zapis(), kod);
  }
  const seme = (slucajno) => ceo(slucajno, 1, 999999);

  // ---- A key's bucket for given a, b and size.
  const korpa = {
    ime: 'mapa.vezbe.vrsta.korpa',
    napravi(slucajno, modul) {
      const pitanje = { vrsta: 'korpa', seme: seme(slucajno), stepen: ceo(slucajno, 2, 5), kljucevi: [] };
      const kljuc = slucajno() < 0.25 ? -ceo(slucajno, 1, 999) : ceo(slucajno, 0, 9999);
      postavi(pitanje, modul);
      const { a, b } = modul.zapis();
      Object.assign(pitanje, { a, b, operacija: { kljuc, vrednost: 0 } });
      pitanje.tekst = poruka('mapa.vezbe.korpa.pitanje', a, b, 2 ** pitanje.stepen, pitanje.stepen, kljuc);
      return pitanje;
    },
    oceni(pitanje, odgovor, modul) {
      postavi(pitanje, modul);
      const t = traguj(modul, pitanje.operacija.kljuc, 0);
      const j = kljucUModulu(modul, pitanje.operacija.kljuc);
      const dato = jedanKljuc(odgovor);
      if (dato === null) return { nerazumljivo: poruka('mapa.vezbe.nerazumljivo.broj', odgovor) };
      const ocekivano = poruka('mapa.vezbe.korpa.odgovor', j);
      if (dato === j) return { tacno: true, ocekivano, trag: t };
      // Without b the answer parts at the addition, otherwise at the shift.
      const r = trag.racun({ a: pitanje.a, b: pitanje.b, bitovi: pitanje.stepen }, pitanje.operacija.kljuc);
      const dokle = dato === r.proizvod >>> r.pomak ? 'zbir' : 'indeks';
      return { tacno: false, ocekivano, trag: t, korak: t.koraci.findIndex((k) => k.racun && k.racun.dokle === dokle) };
    },
  };

  // ---- A chain's order after a growth, caused by an insertion of a key
  // already present, so that the new table is the relinking alone.
  const lanac = {
    ime: 'mapa.vezbe.vrsta.lanac',
    napravi(slucajno, modul) {
      const pitanje = { vrsta: 'lanac', seme: seme(slucajno), stepen: 3, kljucevi: razliciti(slucajno, 7, 0, 99) };
      const kljuc = pitanje.kljucevi[ceo(slucajno, 0, 6)];
      pitanje.operacija = { kljuc, vrednost: -kljuc };
      postavi(pitanje, modul);
      modul.ubaci(kljuc, -kljuc);
      const { a, b } = modul.zapis();
      // The longest new chain, the first of them.
      const lanci = modul.lanci();
      const j = rast.redomKorpi(lanci).reduce((naj, i) => (lanci.get(i).length > lanci.get(naj).length ? i : naj));
      Object.assign(pitanje, { a, b, korpa: j });
      pitanje.tekst = poruka('mapa.vezbe.lanac.pitanje', kljuc, a, b, j);
      return pitanje;
    },
    oceni(pitanje, odgovor, modul) {
      postavi(pitanje, modul);
      const t = traguj(modul, pitanje.operacija.kljuc, pitanje.operacija.vrednost);
      const lanacModula = (modul.lanci().get(pitanje.korpa) || []).map((u) => u.kljuc);
      const ocekivano = poruka('mapa.vezbe.lanac.odgovor', pitanje.korpa, lanacModula.join(' -> ') || 'null');
      const dato = citajKljuceve(odgovor);
      if (dato === null) return { nerazumljivo: poruka('mapa.vezbe.nerazumljivo.lanac', odgovor) };
      if (dato.join() === lanacModula.join()) return { tacno: true, ocekivano, trag: t };
      // Entries arrive in reverse chain order: the first arrival into the
      // bucket that the answer does not have in its place.
      const dolasci = t.koraci.map((k, n) => [k, n]).filter(([k]) => k.oznake.premesta !== undefined &&
        k.oznake.korpa === pitanje.korpa);
      const obrnut = dato.slice().reverse();
      const m = dolasci.findIndex(([k], n) => obrnut[n] !== k.oznake.premesta);
      const korak = m >= 0 ? dolasci[m][1] : t.koraci.findIndex((k) => k.tekst.kljuc === 'mapa.k.rast.kraj');
      return { tacno: false, ocekivano, trag: t, korak, lanac: lanacModula };
    },
  };

  // ---- The insertion that triggers the next growth, in a list of
  // insertions among which some keys are already in the map.
  const sledeciRast = {
    ime: 'mapa.vezbe.vrsta.rast',
    napravi(slucajno, modul) {
      const stepen = ceo(slucajno, 2, 3);
      const prag = Math.floor(0.75 * 2 ** stepen) + 1;   // entries before the call that grows
      const pocetni = ceo(slucajno, 1, prag - 2);
      const svi = razliciti(slucajno, prag + 1, 0, 99);
      const [kljucevi, novi] = [svi.slice(0, pocetni), svi.slice(pocetni)];
      const ponovljeni = razliciti(slucajno, ceo(slucajno, 1, Math.min(3, pocetni)), 0, pocetni - 1).map((n) => kljucevi[n]);
      const nizom = novi.slice();
      for (const k of ponovljeni) nizom.splice(ceo(slucajno, 0, nizom.length - 1), 0, k);
      const pitanje = { vrsta: 'rast', seme: seme(slucajno), stepen, kljucevi, nizom };
      pitanje.tekst = poruka('mapa.vezbe.rast.pitanje', kljucevi.length, 2 ** stepen, nizom.join(', '));
      return pitanje;
    },
    oceni(pitanje, odgovor, modul) {
      postavi(pitanje, modul);
      const tragovi = [];
      let raste = -1;
      for (const k of pitanje.nizom) {
        const t = traguj(modul, k, k);
        tragovi.push(t);
        if (t.raste) { raste = tragovi.length - 1; break; }
      }
      const kljuc = raste >= 0 ? pitanje.nizom[raste] : null;
      const ocekivano = kljuc === null ? poruka('mapa.vezbe.rast.nijedno') : poruka('mapa.vezbe.rast.odgovor', kljuc,
        raste + 1);
      const dato = jedanKljuc(odgovor);
      if (dato === null) return { nerazumljivo: poruka('mapa.vezbe.nerazumljivo.broj', odgovor) };
      // One timeline of the insertions up to the growth; they part at the
      // growth test of the earlier of the two insertions.
      const pocetak = tragovi.map((_, n) => tragovi.slice(0, n).reduce((zbir, t) => zbir + t.koraci.length, 0));
      const koraci = tragovi.flatMap((t) => t.koraci);
      const spojen = { koraci, kod: 0, tabela: tragovi[tragovi.length - 1].tabela, pocetak };
      if (dato === kljuc) return { tacno: true, ocekivano, trag: spojen };
      const mesto = pitanje.nizom.indexOf(dato);
      const prvo = mesto < 0 ? 0 : Math.min(mesto, raste < 0 ? mesto : raste);
      return { tacno: false, ocekivano, trag: spojen, korak: pocetak[Math.min(prvo, tragovi.length - 1)] };
    },
  };

  return { korpa, lanac, rast: sledeciRast, citajKljuceve, postavi };
})();

if (typeof module !== 'undefined') module.exports = VezbeMape;
