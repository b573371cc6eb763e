// The hash map's operations step by step, as korvel.cpp performs them: the
// bucket index computed in its three parts, the walk along a chain from its
// sentinel head, the insertion, replacement or unlinking, and a growth entry
// by entry in the order the module relinks. Each step names the lines of
// korvel.cpp that do it and the values of that call's variables.
// Uses: RastMape (the global in the page, require in Node).
// Offers: the global `TragMape` (also module.exports):
//   racun(parametri, kljuc): the index computation's intermediate values;
//   inicijalizuj, ubaci, nadji, obrisi, unisti: an operation's trace
//     {koraci, kod, tabela, korpa, ...} from the record before the call, its
//     chains, and where the module drew new hash parameters, the record after;
//   NAJVISE_KORAKA: a growth that relinks more entries than this is one
//     step for them all; so is hm_unisti of more than NAJVISE_LANACA chains.
// A table is {brojKorpi, lanci}: lanci a Map from bucket index to its chain
// (entries {kljuc, vrednost, ...}, front first), as RastMape takes it.
// A step is {funkcija, tekst, tabela, stara, oznake, racun, izvor, menja}:
// the sentence as a message {kljuc, argumenti}; the table drawn; during a
// growth the old table {brojKorpi, lanci, premesteno, oslobodjeno, redosled}
// (the first `premesteno` keys of `redosled` have left it, its buckets below
// `oslobodjeno` are released); marks {korpa, kljuc, stigao, premesta,
// staraKorpa}; the index computation so far; and `menja` on the steps that
// change the map.
'use strict';

const TragMape = (() => {
  const rast = typeof RastMape !== 'undefined' ? RastMape : require('./rast_mape.js');
  const poruka = (kljuc, ...argumenti) => ({ kljuc, argumenti });
  const DATOTEKA = 'korvel.cpp';
  const NAJVISE_KORAKA = 1024;
  const NAJVISE_LANACA = 8;
  const izvor = (funkcija, linije, vrednosti = []) =>
    ({ datoteka: DATOTEKA, funkcija, linije, vrednosti: vrednosti.map(([ime, v]) => [ime, String(v)]) });

  // ((a * k) mod 2^32 + b) mod 2^32, shifted right by 32 - bitovi, with the
  // key read as the unsigned number the module hashes.
  const racun = ({ a, b, bitovi }, kljuc) => {
    const k32 = kljuc >>> 0;
    const proizvod = Math.imul(a, k32) >>> 0;
    const zbir = (proizvod + b) >>> 0;
    const pomak = 32 - bitovi;
    return { a, b, bitovi, kljuc, k32, proizvod, zbir, pomak, indeks: zbir >>> pomak };
  };

  const tabela = (brojKorpi, lanci) => ({ brojKorpi, lanci });
  const parametri = (z) => ({ a: z.a, b: z.b, bitovi: z.bitovi });

  // Collects the steps of one operation; the table drawn carries over from
  // the step before unless a step gives its own.
  class Zapis {
    constructor(pocetna) {
      this.koraci = [];
      this.tabela = pocetna;
      this.stara = null;
    }
    dodaj(korak) {
      if (korak.tabela) this.tabela = korak.tabela;
      if (korak.stara !== undefined) this.stara = korak.stara;
      this.koraci.push({ racun: null, oznake: {}, menja: false, ...korak, tabela: this.tabela, stara: this.stara });
    }
  }

  // The three parts of the index, each a step in indeks(); `oznake` marks
  // what the caller is looking at meanwhile.
  function indeksKoraci(zapis, p, kljuc, oznake = {}) {
    const r = racun(p, kljuc);
    const vrednosti = [['a', r.a], ['b', r.b], ['bitovi', r.bitovi], ['kljuc', r.kljuc]];
    const linija = ['return (a * static_cast<uint32_t>(kljuc) + b) >> (32 - bitovi);'];
    const delovi = [
      ['proizvod', poruka('mapa.k.proizvod', r.a, r.k32, r.proizvod, r.kljuc)],
      ['zbir', poruka('mapa.k.zbir', r.proizvod, r.b, r.zbir)],
      ['indeks', poruka('mapa.k.pomak', r.zbir, r.pomak, r.indeks, r.bitovi)],
    ];
    for (const [dokle, tekst] of delovi) {
      zapis.dodaj({ funkcija: 'indeks', tekst, racun: { ...r, dokle }, oznake: { ...oznake, korpa: dokle === 'indeks' ? r.indeks : undefined },
        izvor: izvor('indeks', linija, vrednosti) });
    }
    return r.indeks;
  }

  // The walk from the head's sledeci to the node with the key, one step for
  // each node compared; returns the key's place in the chain, -1 if absent.
  function hodKoraci(zapis, funkcija, lanac, j, kljuc, linije, vrednosti) {
    for (let n = 0; n < lanac.length; ++n) {
      const c = lanac[n];
      const jednak = c.kljuc === kljuc;
      zapis.dodaj({ funkcija, tekst: poruka(jednak ? 'mapa.k.poredi.da' : 'mapa.k.poredi.ne', c.kljuc, kljuc, n + 1),
        oznake: { korpa: j, kljuc: c.kljuc }, izvor: izvor(funkcija, linije(n), vrednosti(n, c)) });
      if (jednak) return n;
    }
    return -1;
  }

  // ---- hm_inicijalizuj: `posle` is the record after the call; `pre` the
  // table a refused exponent leaves as it is.
  function inicijalizuj(stepen, posle, kod, pre = tabela(0, new Map())) {
    const zapis = new Zapis(pre);
    const provera = 'if (stepen < 1 || stepen > kNajveciStepen || m == nullptr)';
    if (stepen < 1 || stepen > 31) {
      zapis.dodaj({ funkcija: 'hm_inicijalizuj', tekst: poruka('mapa.k.init.opseg', stepen),
        izvor: izvor('hm_inicijalizuj', [provera, 'return 1;'], [['stepen', stepen]]) });
      return { koraci: zapis.koraci, kod: 1, tabela: zapis.tabela };
    }
    zapis.dodaj({ funkcija: 'hm_inicijalizuj', tekst: poruka('mapa.k.init.stepen', stepen),
      izvor: izvor('hm_inicijalizuj', [provera, 'm->stepen = stepen;'], [['stepen', stepen]]) });
    zapis.dodaj({ funkcija: 'hm_inicijalizuj', tekst: poruka('mapa.k.init.parametri', posle.a, posle.b, stepen),
      izvor: izvor('hm_inicijalizuj', ['const Parametri p = izvuci_parametre();', 'm->a = p.a;', 'm->b = p.b;',
        'm->bitovi = stepen;'], [['p.a', posle.a], ['p.b', posle.b], ['stepen', stepen]]) });
    const broj = 2 ** stepen;
    const uspeh = kod === 0;
    zapis.dodaj({ funkcija: 'hm_inicijalizuj', menja: true,
      tekst: poruka(uspeh ? 'mapa.k.init.korpe' : 'mapa.k.init.memorija', broj),
      tabela: tabela(uspeh ? broj : 0, new Map()),
      izvor: izvor('hm_inicijalizuj', ['m->broj_elemenata = 0;', 'm->broj_korpi = uint32_t{1} << stepen;',
        'm->korpe = napravi_korpe(stepen);', 'return m->korpe != nullptr ? 0 : 1;'],
      [['stepen', stepen], ['m->broj_korpi', broj]]) });
    return { koraci: zapis.koraci, kod: uspeh ? 0 : 1, tabela: zapis.tabela };
  }

  // ---- growth, as rasti() performs it, into `zapis`; `novi` are the new
  // a, b and bitovi. Returns the new table.
  function rastKoraci(zapis, pre, lanci, novi) {
    const stepen = pre.stepen + 1;
    const brojNovih = 2 ** stepen;
    const premestanja = rast.premestanja(lanci, { ...novi, bitovi: stepen });
    const redosled = premestanja.map((p) => p.unos.kljuc);
    const stara = (premesteno, oslobodjeno) =>
      ({ brojKorpi: pre.broj_korpi, lanci, premesteno, oslobodjeno, redosled });
    zapis.dodaj({ funkcija: 'rasti', menja: true, tekst: poruka('mapa.k.rast.korpe', brojNovih, stepen),
      tabela: tabela(brojNovih, new Map()), stara: stara(0, 0),
      izvor: izvor('rasti', ['HmCvor **nove = napravi_korpe(stepen);'],
        [['m->stepen', pre.stepen], ['stepen', stepen]]) });
    zapis.dodaj({ funkcija: 'rasti', tekst: poruka('mapa.k.rast.parametri', novi.a, novi.b),
      izvor: izvor('rasti', ['const Parametri p = izvuci_parametre();'], [['p.a', novi.a], ['p.b', novi.b]]) });
    const nove = new Map();
    const poJednom = premestanja.length <= NAJVISE_KORAKA;
    const redom = rast.redomKorpi(lanci);
    let n = 0;
    // Each entry a step; the last of its old bucket releases the old head
    // too, and the empty buckets the loop passes are released on the way.
    for (const i of poJednom ? redom : []) {
      const lanac = lanci.get(i);
      lanac.forEach((unos, mesto) => {
        const { korpa: j } = premestanja[n];
        const r = racun({ ...novi, bitovi: stepen }, unos.kljuc);
        const poslednji = mesto === lanac.length - 1;
        rast.premesti(nove, premestanja[n]);
        n += 1;
        zapis.dodaj({ funkcija: 'rasti', menja: true, racun: { ...r, dokle: 'indeks' },
          tekst: poruka(poslednji ? 'mapa.k.rast.premesti.glava' : 'mapa.k.rast.premesti', unos.kljuc, i, j, r.k32,
            r.proizvod, r.zbir, r.pomak),
          tabela: tabela(brojNovih, new Map(nove)), stara: stara(n, poslednji ? i + 1 : i),
          oznake: { korpa: j, premesta: unos.kljuc, staraKorpa: i, stigao: unos.kljuc },
          izvor: izvor('rasti', ['HmCvor *nova_glava_lanca = nove[indeks(p.a, p.b, stepen, c->kljuc)];',
            'c->sledeci = nova_glava_lanca->sledeci;', 'nova_glava_lanca->sledeci = c;',
            ...(poslednji ? ['std::free(stara_glava);', 'm->korpe[i] = nullptr;'] : [])],
          [['i', i], ['c->kljuc', unos.kljuc], ['p.a', novi.a], ['p.b', novi.b], ['stepen', stepen],
            ['indeks(p.a, p.b, stepen, c->kljuc)', j]]) });
      });
    }
    if (!poJednom) {
      zapis.dodaj({ funkcija: 'rasti', menja: true, tekst: poruka('mapa.k.rast.sve', premestanja.length, redom.length),
        tabela: tabela(brojNovih, rast.posleRasta(lanci, { ...novi, bitovi: stepen })),
        stara: stara(premestanja.length, pre.broj_korpi),
        izvor: izvor('rasti', ['c->sledeci = nova_glava_lanca->sledeci;', 'nova_glava_lanca->sledeci = c;',
          'std::free(stara_glava);'], [['m->broj_korpi', pre.broj_korpi]]) });
    }
    zapis.dodaj({ funkcija: 'rasti', menja: true, tekst: poruka('mapa.k.rast.kraj', brojNovih, stepen, novi.a, novi.b),
      stara: stara(premestanja.length, pre.broj_korpi),
      izvor: izvor('rasti', ['std::free(m->korpe);', 'm->korpe = nove;', 'm->broj_korpi = uint32_t{1} << stepen;',
        'm->stepen = stepen;', 'm->bitovi = stepen;'], [['stepen', stepen], ['m->broj_korpi', brojNovih],
        ['p.a', novi.a], ['p.b', novi.b]]) });
    return zapis.tabela;
  }

  // ---- hm_ubaci(k, v): `pre` the record before the call, `lanci` its
  // chains, `posle` the record after it (its a and b are those a growth
  // drew), `kod` the module's result.
  function ubaci(pre, lanci, kljuc, vrednostArg, posle, kod = 0) {
    const vrednost = vrednostArg | 0; // as the int32_t parameter holds it: -0 is 0
    const zapis = new Zapis(tabela(pre.korpe === 0 ? 0 : pre.broj_korpi, lanci));
    if (pre.korpe === 0) {
      zapis.dodaj({ funkcija: 'hm_ubaci', tekst: poruka('mapa.k.null', 'hm_ubaci', 1),
        izvor: izvor('hm_ubaci', ['if (m == nullptr || m->korpe == nullptr)', 'return 1;']) });
      return { koraci: zapis.koraci, kod: 1, tabela: zapis.tabela, korpa: null, raste: false, zamenjen: false };
    }
    const raste = rast.raste(pre);
    const udeo = (pre.broj_elemenata / pre.broj_korpi).toFixed(3);
    zapis.dodaj({ funkcija: 'treba_rasti',
      tekst: poruka(raste ? 'mapa.k.raste.da' : 'mapa.k.raste.ne', pre.broj_elemenata, pre.broj_korpi, udeo),
      izvor: izvor('treba_rasti', ['m->stepen < kNajveciStepen',
        'static_cast<double>(m->broj_elemenata) / static_cast<double>(m->broj_korpi) > kNajvecaPopunjenost'],
      [['m->stepen', pre.stepen], ['m->broj_elemenata', pre.broj_elemenata], ['m->broj_korpi', pre.broj_korpi]]) });
    let p = parametri(pre);
    let sada = lanci;
    if (raste && kod !== 0 && posle.broj_korpi === pre.broj_korpi) {
      zapis.dodaj({ funkcija: 'rasti', tekst: poruka('mapa.k.rast.memorija', 2 * pre.broj_korpi),
        izvor: izvor('rasti', ['HmCvor **nove = napravi_korpe(stepen);', 'return false;'],
          [['stepen', pre.stepen + 1]]) });
      return { koraci: zapis.koraci, kod: 1, tabela: zapis.tabela, korpa: null, raste, zamenjen: false };
    }
    if (raste) {
      sada = rastKoraci(zapis, pre, lanci, posle).lanci;
      p = parametri(posle);
    }
    const j = indeksKoraci(zapis, p, kljuc);
    const lanac = sada.get(j) || [];
    zapis.dodaj({ funkcija: 'hm_ubaci', tekst: poruka('mapa.k.glava', j, lanac.length),
      oznake: { korpa: j }, izvor: izvor('hm_ubaci', ['HmCvor *g = glava(m, kljuc);'], [['kljuc', kljuc]]) });
    const mesto = hodKoraci(zapis, 'hm_ubaci', lanac, j, kljuc,
      (n) => [n === 0 ? 'for (HmCvor *c = g->sledeci;' : 'c = c->sledeci)', 'if (c->kljuc == kljuc)'],
      (n, c) => [['c->kljuc', c.kljuc], ['kljuc', kljuc]]);
    const brojKorpi = zapis.tabela.brojKorpi;
    if (mesto >= 0) {
      const novi = lanac.map((u, n) => (n === mesto ? { ...u, vrednost } : u));
      zapis.dodaj({ funkcija: 'hm_ubaci', menja: true, tekst: poruka('mapa.k.zameni', kljuc, lanac[mesto].vrednost, vrednost),
        tabela: tabela(brojKorpi, new Map(sada).set(j, novi)), oznake: { korpa: j, kljuc },
        izvor: izvor('hm_ubaci', ['c->vrednost = vrednost;', 'return 0;'],
          [['c->kljuc', kljuc], ['c->vrednost', lanac[mesto].vrednost], ['vrednost', vrednost]]) });
      return { koraci: zapis.koraci, kod: 0, tabela: zapis.tabela, korpa: j, raste, zamenjen: true };
    }
    zapis.dodaj({ funkcija: 'hm_ubaci', tekst: poruka('mapa.k.kraj.lanca', j),
      oznake: { korpa: j }, izvor: izvor('hm_ubaci', ['c != nullptr; c = c->sledeci'], [['c', 'nullptr']]) });
    const prvi = lanac.length ? lanac[0].kljuc : null;
    if (kod !== 0) {
      zapis.dodaj({ funkcija: 'hm_ubaci', tekst: poruka('mapa.k.unos.memorija', kljuc),
        izvor: izvor('hm_ubaci', ['auto *novi = static_cast<HmCvor *>(std::malloc(sizeof(HmCvor)));',
          'if (novi == nullptr)'], [['novi', 'nullptr']]) });
      return { koraci: zapis.koraci, kod: 1, tabela: zapis.tabela, korpa: j, raste, zamenjen: false };
    }
    zapis.dodaj({ funkcija: 'hm_ubaci', tekst: poruka(prvi === null ? 'mapa.k.novi.prazan' : 'mapa.k.novi', kljuc, vrednost, prvi),
      oznake: { korpa: j },
      izvor: izvor('hm_ubaci', ['auto *novi = static_cast<HmCvor *>(std::malloc(sizeof(HmCvor)));',
        '*novi = HmCvor{kljuc, vrednost, g->sledeci};'],
      [['kljuc', kljuc], ['vrednost', vrednost], ['g->sledeci', prvi === null ? 'nullptr' : prvi]]) });
    const brojPosle = pre.broj_elemenata + 1;
    zapis.dodaj({ funkcija: 'hm_ubaci', menja: true, tekst: poruka('mapa.k.ulancan', kljuc, j, brojPosle),
      tabela: tabela(brojKorpi, new Map(sada).set(j, [{ kljuc, vrednost }, ...lanac])),
      oznake: { korpa: j, kljuc, stigao: kljuc },
      izvor: izvor('hm_ubaci', ['g->sledeci = novi;', '++m->broj_elemenata;'],
        [['novi->kljuc', kljuc], ['m->broj_elemenata', brojPosle]]) });
    return { koraci: zapis.koraci, kod: 0, tabela: zapis.tabela, korpa: j, raste, zamenjen: false };
  }

  // ---- hm_nadji(k)
  function nadji(pre, lanci, kljuc) {
    const zapis = new Zapis(tabela(pre.korpe === 0 ? 0 : pre.broj_korpi, lanci));
    if (pre.korpe === 0) {
      zapis.dodaj({ funkcija: 'hm_nadji', tekst: poruka('mapa.k.null', 'hm_nadji', 2),
        izvor: izvor('hm_nadji', ['if (m == nullptr || m->korpe == nullptr || vrednost == nullptr)', 'return 2;']) });
      return { koraci: zapis.koraci, kod: 2, tabela: zapis.tabela, korpa: null, vrednost: null };
    }
    const j = indeksKoraci(zapis, parametri(pre), kljuc);
    const lanac = lanci.get(j) || [];
    const mesto = hodKoraci(zapis, 'hm_nadji', lanac, j, kljuc,
      (n) => [n === 0 ? 'for (const HmCvor *c = glava(m, kljuc)->sledeci;' : 'c = c->sledeci)', 'if (c->kljuc == kljuc)'],
      (n, c) => [['c->kljuc', c.kljuc], ['kljuc', kljuc]]);
    if (mesto >= 0) {
      const v = lanac[mesto].vrednost;
      zapis.dodaj({ funkcija: 'hm_nadji', tekst: poruka('mapa.k.nadjen', kljuc, v), oznake: { korpa: j, kljuc },
        izvor: izvor('hm_nadji', ['*vrednost = c->vrednost;', 'return 0;'], [['c->vrednost', v]]) });
      return { koraci: zapis.koraci, kod: 0, tabela: zapis.tabela, korpa: j, vrednost: v };
    }
    zapis.dodaj({ funkcija: 'hm_nadji', tekst: poruka('mapa.k.promasaj', kljuc, j, lanac.length),
      oznake: { korpa: j }, izvor: izvor('hm_nadji', ['c != nullptr; c = c->sledeci'], [['c', 'nullptr']]) });
    return { koraci: zapis.koraci, kod: 2, tabela: zapis.tabela, korpa: j, vrednost: null };
  }

  // ---- hm_obrisi(k)
  function obrisi(pre, lanci, kljuc) {
    const zapis = new Zapis(tabela(pre.korpe === 0 ? 0 : pre.broj_korpi, lanci));
    if (pre.korpe === 0) {
      zapis.dodaj({ funkcija: 'hm_obrisi', tekst: poruka('mapa.k.null', 'hm_obrisi', 1),
        izvor: izvor('hm_obrisi', ['if (m == nullptr || m->korpe == nullptr)', 'return 1;']) });
      return { koraci: zapis.koraci, kod: 1, tabela: zapis.tabela, korpa: null };
    }
    const j = indeksKoraci(zapis, parametri(pre), kljuc);
    const lanac = lanci.get(j) || [];
    const ime = (n) => (n === 0 ? 'glava' : lanac[n - 1].kljuc);
    const prethodnik = (n) => (n === 0 ? poruka('mapa.glava') : lanac[n - 1].kljuc);
    const mesto = hodKoraci(zapis, 'hm_obrisi', lanac, j, kljuc,
      (n) => [n === 0 ? 'for (HmCvor *prethodni = glava(m, kljuc);' : 'prethodni = prethodni->sledeci)',
        'HmCvor *c = prethodni->sledeci;', 'if (c->kljuc == kljuc)'],
      (n, c) => [['prethodni', ime(n)], ['c->kljuc', c.kljuc], ['kljuc', kljuc]]);
    if (mesto < 0) {
      zapis.dodaj({ funkcija: 'hm_obrisi', tekst: poruka('mapa.k.promasaj.obrisi', kljuc, j, lanac.length),
        oznake: { korpa: j }, izvor: izvor('hm_obrisi', ['prethodni->sledeci != nullptr', 'return 2;'],
          [['prethodni', lanac.length ? lanac[lanac.length - 1].kljuc : 'glava'], ['prethodni->sledeci', 'nullptr']]) });
      return { koraci: zapis.koraci, kod: 2, tabela: zapis.tabela, korpa: j };
    }
    const posle = lanac.filter((_, n) => n !== mesto);
    const sledeci = mesto + 1 < lanac.length ? lanac[mesto + 1].kljuc : 'nullptr';
    const lanciPosle = new Map(lanci);
    if (posle.length) lanciPosle.set(j, posle); else lanciPosle.delete(j);
    zapis.dodaj({ funkcija: 'hm_obrisi', menja: true, tekst: poruka('mapa.k.otkacen', kljuc, prethodnik(mesto), sledeci),
      tabela: tabela(zapis.tabela.brojKorpi, lanciPosle), oznake: { korpa: j },
      izvor: izvor('hm_obrisi', ['prethodni->sledeci = c->sledeci;'],
        [['prethodni', ime(mesto)], ['c->kljuc', kljuc], ['c->sledeci', sledeci]]) });
    zapis.dodaj({ funkcija: 'hm_obrisi', menja: true, tekst: poruka('mapa.k.oslobodjen', kljuc, pre.broj_elemenata - 1),
      oznake: { korpa: j }, izvor: izvor('hm_obrisi', ['--m->broj_elemenata;', 'std::free(c);', 'return 0;'],
        [['m->broj_elemenata', pre.broj_elemenata - 1]]) });
    return { koraci: zapis.koraci, kod: 0, tabela: zapis.tabela, korpa: j };
  }

  // ---- hm_unisti: a step for each non-empty chain released (or one for
  // them all above NAJVISE_LANACA), then the array.
  function unisti(pre, lanci) {
    const zapis = new Zapis(tabela(pre.korpe === 0 ? 0 : pre.broj_korpi, lanci));
    if (pre.korpe === 0) {
      zapis.dodaj({ funkcija: 'hm_unisti', tekst: poruka('mapa.k.unisti.null'),
        izvor: izvor('hm_unisti', ['if (m == nullptr || m->korpe == nullptr)', 'return;']) });
      return { koraci: zapis.koraci, tabela: zapis.tabela };
    }
    const redom = rast.redomKorpi(lanci);
    const ostaje = new Map(lanci);
    const linije = ['std::free(c);', 'std::free(m->korpe[i]);', 'm->korpe[i] = nullptr;'];
    if (redom.length > NAJVISE_LANACA) {
      zapis.dodaj({ funkcija: 'hm_unisti', menja: true, tekst: poruka('mapa.k.unisti.sve', redom.length, pre.broj_elemenata),
        tabela: tabela(pre.broj_korpi, new Map()), izvor: izvor('hm_unisti', linije, [['m->broj_korpi', pre.broj_korpi]]) });
    } else {
      for (const i of redom) {
        const n = ostaje.get(i).length;
        ostaje.delete(i);
        zapis.dodaj({ funkcija: 'hm_unisti', menja: true, tekst: poruka('mapa.k.unisti.lanac', i, n),
          tabela: tabela(pre.broj_korpi, new Map(ostaje)), oznake: { korpa: i },
          izvor: izvor('hm_unisti', linije, [['i', i]]) });
      }
    }
    zapis.dodaj({ funkcija: 'hm_unisti', menja: true, tekst: poruka('mapa.k.unisti.kraj', pre.broj_korpi, pre.broj_elemenata),
      tabela: tabela(0, new Map()),
      izvor: izvor('hm_unisti', ['std::free(m->korpe);', 'm->korpe = nullptr;', 'm->broj_korpi = 0;',
        'm->broj_elemenata = 0;'], [['m->broj_korpi', pre.broj_korpi], ['m->broj_elemenata', pre.broj_elemenata]]) });
    return { koraci: zapis.koraci, tabela: zapis.tabela };
  }

  return { racun, inicijalizuj, ubaci, nadji, obrisi, unisti, NAJVISE_KORAKA, NAJVISE_LANACA };
})();

if (typeof module !== 'undefined') module.exports = TragMape;
