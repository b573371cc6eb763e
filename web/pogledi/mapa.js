// The hash map panel. Uses Tekstovi, Panel (the panel helper), Dijalog,
// Brojevi (the fields), the bridge's Pogled of the module's records,
// RastMape (the growth order), TragMape (the operations' traces), TokMape
// (their timeline), TabelaMape (the drawn tables) and ProcenaTabele (the
// cost of a large table). Offers the global MapaPanel with its class Panel,
// built on a Pogled, with the hooks the exercises use:
//   postaviKljuceve(stepen, seme, parovi): a fresh map (srand with the seed,
//     hm_inicijalizuj) with the [key, value] pairs inserted at once, drawn
//     without a timeline; ubaciListu(parovi): pairs inserted at once;
//   izvediOperaciju(op, kljuc, vrednost, {od}): 'ubaci', 'nadji' or
//     'obrisi' on the timeline, opened paused at step od; tok: the timeline.
//
// Every operation calls the module at once (its result and the record are
// shown at once) and then plays its trace on the timeline; after the last
// step the module's own table is drawn. The page keeps a copy of the
// non-empty chains and after each operation reads again only the bucket it
// changed, or the whole table after a growth; each growth is replayed from
// the chains held before the growing insertion and checked against the
// module's new table.
'use strict';

// A property of window (var), as the page's drivers look it up there.
var MapaPanel = (() => {
  const T = Tekstovi.t;
  const BEZ_POTVRDE = 24;    // larger exponents ask first
  const MERNI_STEPEN = 21;   // the trial tables (40 MiB) whose building times give an estimate's rates
  const HIP_MIB = 2048;      // the page's module memory can grow to 2 GiB
  const DEMO_KLJUCEVI = 50;
  const DEMO_KORACI = 2 + DEMO_KLJUCEVI + 3;
  const NAJVECI_U32 = 4294967295;
  const NAJVISE_U_LISTI = 100000;

  // The map record in the module and its chains, read through the bridge.
  class ZapisMape {
    constructor(pogled) {
      this.p = pogled;
      this.m = pogled.m;
      this.adresa = pogled.novo(pogled.velicina.mapa);
    }
    polje(ime) { return this.p.u32(this.adresa, 'mapa.' + ime); }
    // The fields as RastMape takes them.
    stanje() {
      const imena = ['korpe', 'broj_korpi', 'broj_elemenata', 'stepen', 'a', 'b', 'bitovi'];
      return Object.fromEntries(imena.map((ime) => [ime, this.polje(ime)]));
    }
    brojKorpi() { return this.polje('korpe') === 0 ? 0 : this.polje('broj_korpi'); }
    glava(i) { return this.m.HEAPU32[(this.polje('korpe') >> 2) + i]; }
    lanac(i) {
      const lanac = [];
      for (let c = this.p.u32(this.glava(i), 'hm.sledeci'); c !== 0; c = this.p.u32(c, 'hm.sledeci')) {
        lanac.push({ adresa: c, kljuc: this.p.i32(c, 'hm.kljuc'), vrednost: this.p.i32(c, 'hm.vrednost') });
      }
      return lanac;
    }
    // Every non-empty chain. After a growth the table has fewer than three
    // buckets per entry, so this costs what the growth itself did.
    sviLanci() {
      const lanci = new Map();
      for (let i = 0, n = this.brojKorpi(); i < n; ++i) {
        if (this.p.u32(this.glava(i), 'hm.sledeci') !== 0) lanci.set(i, this.lanac(i));
      }
      return lanci;
    }
  }

  // Comparable text of a table: each bucket with its entries' keys and values.
  const sadrzaj = (lanci) =>
    JSON.stringify(RastMape.redomKorpi(lanci).map((i) => [i, lanci.get(i).map((unos) => [unos.kljuc, unos.vrednost])]));
  // Comparable text of a table: each bucket with its nodes' addresses.
  const adrese = (lanci) =>
    JSON.stringify(RastMape.redomKorpi(lanci).map((i) => [i, lanci.get(i).map((unos) => unos.adresa)]));

  class PanelMape {
    constructor(pogled) {
      this.m = pogled.m;
      this.ui = new Panel('panel-mapa', 'mapa-najava');
      this.zapis = new ZapisMape(pogled);
      this.probni = new ZapisMape(pogled);   // a scratch record for measuring the building rate
      this.vrednostOut = pogled.novo(4);
      this.lanci = new Map();   // bucket index -> entries, for every non-empty bucket
      // ns a bucket on memory the heap must grow to: measured by a trial
      // table, and by a table built almost wholly on such memory.
      this.novaMemorija = { proba: null, gradnja: null };
      this.demo = null;         // hm_demo's run in progress: {korak, izlaz}
      this.rezultat = null;     // the last call's result, as the function that words it
      this.bezToka = false;     // operations draw their end at once, with no timeline
      this.tabela = new TabelaMape.CrtezTabele(this.ui.el('mapa-tabela'));
      this.pre = new TabelaMape.CrtezTabele(this.ui.el('mapa-pre'));
      this.tok = new TokMape(this.ui, this.tabela, this.pre);
      this.poveziDugmad();
      this.ui.pisi('mapa-lista-pomoc', Tekstovi.poruka('mapa.pomoc.lista', NAJVISE_U_LISTI));
      this.ui.naPromenuJezika(() => {
        this.podaci();
        this.tabela.prevedi();
        this.pre.prevedi();
      });
      this.ocisti();
      this.nacrtajModul();
      this.stanjeAnimacije();
    }

    // ---- messages, worded again on a change of language
    // A call's result; it replaces the error and the result before it.
    poruka(f) {
      this.rezultat = f;
      this.ui.pisi('mapa-greska', null);
      this.ui.pisi('mapa-poruka', f);
    }
    // A refused field; it replaces the result before it.
    greska(f) {
      this.rezultat = null;
      this.ui.pisi('mapa-poruka', null);
      this.ui.pisi('mapa-greska', f);
    }
    // A click that gives a result announces it once, with the growth it
    // caused; the steps the learner goes to are announced by the timeline.
    klik(id, posao) {
      this.ui.el(id).addEventListener('click', async () => {
        this.rezultat = null;
        await posao();
        if (this.rezultat === null) return;
        const rast = this.ui.tekst('mapa-rast');
        this.ui.najavi(this.ui.tekst('mapa-poruka') + (rast ? ' ' + rast : ''));
      });
    }

    // ---- number fields, each read by one rule
    broj(id, najmanji, najveci, ime) {
      const v = Brojevi.ceoBroj(this.ui.el(id).value, najmanji, najveci);
      if (v === null) this.greska(() => T('mapa.broj.greska', T(ime), najmanji, najveci));
      return v;
    }
    kljuc(id, ime) { return this.broj(id, -2147483648, 2147483647, ime); }
    // Any unsigned 32-bit exponent goes to the module, which takes 1 to 31.
    stepen() {
      const v = Brojevi.ceoBroj(this.ui.el('mapa-stepen').value, 0, NAJVECI_U32);
      if (v === null) this.greska(() => T('mapa.stepen.greska'));
      return v;
    }
    seme() { return this.broj('mapa-seme', 0, NAJVECI_U32, 'mapa.polje.seme'); }

    // ---- the drawing
    podaci() {
      const z = this.zapis.stanje();
      this.ui.el('mapa-podaci').textContent = z.korpe === 0 ? T('mapa.podaci.null', z.stepen, z.a, z.b, z.bitovi)
        : T('mapa.podaci', z.broj_korpi, z.broj_elemenata, (z.broj_elemenata / z.broj_korpi).toFixed(3), z.stepen,
          z.a, z.b, z.bitovi);
    }
    // The drawings never move on their own: the timeline keeps the panel
    // busy while it plays.
    stanjeAnimacije() {
      for (const id of ['mapa-tabela', 'mapa-pre']) this.ui.el(id).dataset.animacija = 'gotovo';
    }
    // A new operation: the last growth's old table and note go.
    ocisti() {
      this.ui.el('mapa-pre-okvir').hidden = true;
      this.ui.pisi('mapa-rast', null);
    }
    // Shows the module's table; with `korpa`, only that bucket changed
    // since the table now drawn was drawn.
    nacrtajModul(korpa, stigao = null) {
      const n = this.zapis.brojKorpi();
      if (korpa !== undefined && this.tabela.brojKorpi === n) {
        this.tabela.osvezi(this.lanci, korpa, stigao);
      } else {
        this.tabela.nacrtaj(this.lanci, n, stigao);
      }
      this.podaci();
    }
    // An operation's trace on the timeline, the module's table drawn after
    // its last step; without a timeline, that table at once. With `od`, the
    // timeline opens paused at that step.
    izvedi(trag, kraj, od = null) {
      this.podaci();
      this.ui.pisi('mapa-model', sadrzaj(trag.tabela.lanci) === sadrzaj(this.lanci) &&
        trag.tabela.brojKorpi === this.zapis.brojKorpi() ? null : Tekstovi.poruka('mapa.trag.greska'));
      if (this.bezToka) {
        this.tok.zavrsi();
        kraj();
        return;
      }
      this.tok.pokreni(trag, { kraj, od });
    }
    osveziKorpu(i) {
      const lanac = this.zapis.lanac(i);
      if (lanac.length) this.lanci.set(i, lanac); else this.lanci.delete(i);
    }

    // ---- hm_ubaci
    // What the result means for the map.
    znacenjeUbacivanja(kod, pre, posle) {
      if (kod === 0) return posle.broj_elemenata > pre.broj_elemenata ? 'mapa.ubaci.0.dodat' : 'mapa.ubaci.0.zamenjen';
      if (pre.korpe === 0) return 'mapa.ubaci.1.null';
      if (posle.broj_korpi !== pre.broj_korpi) return 'mapa.ubaci.1.unos.rast';
      return RastMape.raste(pre) ? 'mapa.ubaci.1.rast' : 'mapa.ubaci.1.unos';
    }
    ubaci(k, v, od = null) {
      const pre = this.zapis.stanje();
      const lanciPre = new Map(this.lanci);
      const kod = this.m._hm_ubaci(this.zapis.adresa, k, v);
      const posle = this.zapis.stanje();
      const tekst = this.znacenjeUbacivanja(kod, pre, posle);
      this.ocisti();
      this.poruka(() => T('mapa.poziv', `hm_ubaci(${k}, ${v})`, kod, T(tekst)));
      let kraj = () => this.nacrtajModul();
      if (pre.korpe !== 0 && posle.broj_korpi !== pre.broj_korpi) {
        kraj = this.rast(pre, posle, k);
      } else if (pre.korpe !== 0) {
        const korpa = RastMape.korpa(posle, k);
        this.osveziKorpu(korpa);
        const dodat = posle.broj_elemenata > pre.broj_elemenata ? this.lanci.get(korpa)[0] : null;
        kraj = () => this.nacrtajModul(korpa, dodat && { adresa: dodat.adresa, korpa });
      }
      this.izvedi(TragMape.ubaci(pre, lanciPre, k, v, posle, kod), kraj, od);
      return kod;
    }

    // A growth: its note, checked by replaying the relinks from the chains
    // before it against the module's new table, which is drawn after the
    // timeline (returned as the function that draws it).
    rast(pre, posle, k) {
      const lanciPre = this.lanci;
      this.lanci = this.zapis.sviLanci();
      const korpaNovog = RastMape.korpa(posle, k);
      const dodat = posle.broj_elemenata > pre.broj_elemenata ? this.lanci.get(korpaNovog)[0] : null;
      let predvidjeno = RastMape.posleRasta(lanciPre, posle);
      if (dodat) predvidjeno = RastMape.posleUbacivanja(predvidjeno, posle, dodat).lanci;
      const slaze = adrese(predvidjeno) === adrese(this.lanci);
      this.ui.pisi('mapa-rast', () => T('mapa.rast', pre.broj_korpi, posle.broj_korpi, pre.broj_elemenata) + ' ' +
        T(slaze ? 'mapa.rast.provereno' : 'mapa.rast.greska'));
      return () => {
        this.ui.el('mapa-pre-okvir').hidden = false;
        if (this.bezToka) this.pre.nacrtaj(lanciPre, pre.broj_korpi);
        this.nacrtajModul(korpaNovog, dodat && { adresa: dodat.adresa, korpa: korpaNovog });
      };
    }

    // ---- hm_inicijalizuj and hm_unisti
    // A valid exponent destroys the old map first, as the header requires;
    // any other goes to the module on the live record, which refuses it.
    inicijalizuj(w, seme) {
      if (w < 1 || w > 31) return this.odbij(w);
      const unisten = TragMape.unisti(this.zapis.stanje(), this.lanci);
      const bilaJe = this.zapis.polje('korpe') !== 0;
      this.m._hm_unisti(this.zapis.adresa);
      this.m._most_srand(seme);
      const hip = this.m.HEAPU8.length;
      const pocetak = performance.now();
      const kod = this.m._hm_inicijalizuj(this.zapis.adresa, w);
      const trajanje = performance.now() - pocetak;
      if (kod === 0) this.zapamtiBrzinu(w, trajanje, this.m.HEAPU8.length - hip);
      this.lanci = new Map();
      this.ocisti();
      this.poruka(() => {
        const tekst = kod === 0 ? T('mapa.init.0', ProcenaTabele.korpi(w))
          : T(ProcenaTabele.trazi(w) ? 'mapa.init.1.memorija' : 'mapa.init.1.size_t', w, ProcenaTabele.korpi(w));
        return T('mapa.poziv', `hm_inicijalizuj(${w})`, kod, tekst) + ' ' + T('mapa.seme', seme, trajanje.toFixed(0));
      });
      const trag = TragMape.inicijalizuj(w, this.zapis.stanje(), kod);
      if (bilaJe) trag.koraci = [...unisten.koraci, ...trag.koraci];
      this.izvedi(trag, () => this.nacrtajModul());
      return kod;
    }
    odbij(w) {
      const pre = this.zapis.stanje();
      const kod = this.m._hm_inicijalizuj(this.zapis.adresa, w);
      this.ocisti();
      this.poruka(() => T('mapa.poziv', `hm_inicijalizuj(${w})`, kod, T(kod === 1 ? 'mapa.init.opseg' : 'mapa.neslaganje')));
      const trag = TragMape.inicijalizuj(w, pre, kod, { brojKorpi: this.zapis.brojKorpi(), lanci: this.lanci });
      this.izvedi(trag, () => this.nacrtajModul());
      return kod;
    }
    // A large table built almost wholly on memory the heap grew to for it
    // gives the rate on such memory.
    zapamtiBrzinu(w, trajanje, porastHipa) {
      if (w > MERNI_STEPEN && porastHipa >= 0.9 * ProcenaTabele.bajtova(w)) {
        this.novaMemorija.gradnja = ProcenaTabele.brzina(trajanje, ProcenaTabele.korpi(w));
      }
    }
    // ns a bucket of a trial table built and destroyed on the scratch
    // record, or null when it found no memory.
    probnaTabela() {
      const pocetak = performance.now();
      const kod = this.m._hm_inicijalizuj(this.probni.adresa, MERNI_STEPEN);
      const trajanje = performance.now() - pocetak;
      this.m._hm_unisti(this.probni.adresa);
      return kod === 0 ? ProcenaTabele.brzina(trajanje, ProcenaTabele.korpi(MERNI_STEPEN)) : null;
    }
    // The building rates now, {nove, ponovljene}, or null: two trial
    // tables, the second on the memory the first freed. The rate on fresh
    // memory is that of the last large table the heap grew for, else of
    // the last trial it grew for.
    brzine() {
      const hip = this.m.HEAPU8.length;
      const prva = this.probnaTabela();
      const porasla = this.m.HEAPU8.length > hip;
      const druga = this.probnaTabela();
      if (prva === null || druga === null) return null;
      if (porasla || this.novaMemorija.proba === null) this.novaMemorija.proba = prva;
      return { nove: this.novaMemorija.gradnja ?? this.novaMemorija.proba, ponovljene: druga };
    }
    // The question before a large table, at the rates measured now; the
    // old map's memory, freed just before the call, is built on again.
    pitanje(w) {
      const mib = ProcenaTabele.bajtova(w) / 1048576;
      const brzine = this.brzine();
      const z = this.zapis.stanje();
      const slobodno = z.korpe === 0 ? 0 : ProcenaTabele.bajtovaMape(z.broj_korpi, z.broj_elemenata);
      return () => {
        const vreme = brzine === null ? T('mapa.potvrda.bez-merenja')
          : T('mapa.potvrda.vreme', ProcenaTabele.sekundi(w, brzine, slobodno).toFixed(1), brzine.nove.toFixed(1),
            brzine.ponovljene.toFixed(1));
        const ishod = !ProcenaTabele.trazi(w) ? T('mapa.potvrda.size_t') : mib > HIP_MIB ? T('mapa.potvrda.vise') : '';
        return T('mapa.potvrda', w, ProcenaTabele.korpi(w), mib.toFixed(0), HIP_MIB, vreme, ishod);
      };
    }
    async pokreniInicijalizaciju() {
      const w = this.stepen();
      const seme = w === null ? null : this.seme();
      if (w === null || seme === null) return;
      if (w > BEZ_POTVRDE && w <= 31 && !(await Dijalog.potvrdi(this.pitanje(w)))) {
        this.poruka(() => T('mapa.init.otkazano'));
        return;
      }
      this.demo = null;
      this.inicijalizuj(w, seme);
    }
    unisti() {
      const trag = TragMape.unisti(this.zapis.stanje(), this.lanci);
      this.m._hm_unisti(this.zapis.adresa);
      this.lanci = new Map();
      this.ocisti();
      this.poruka(() => T('mapa.unisti'));
      this.izvedi(trag, () => this.nacrtajModul());
    }

    // ---- hm_nadji and hm_obrisi
    nadji(k, od = null) {
      const trag = TragMape.nadji(this.zapis.stanje(), this.lanci, k);
      const kod = this.m._hm_nadji(this.zapis.adresa, k, this.vrednostOut);
      const nadjena = this.m.HEAP32[this.vrednostOut >> 2];
      const bez = this.zapis.polje('korpe') === 0 ? 'mapa.nadji.2.null' : 'mapa.nadji.2';
      this.poruka(() => T('mapa.poziv', `hm_nadji(${k})`, kod, kod === 0 ? T('mapa.nadji.0', k, nadjena) : T(bez)));
      this.izvedi(trag, () => this.podaci(), od);
      return kod === 0 ? nadjena : null;
    }
    obrisi(k, od = null) {
      const pre = this.zapis.stanje();
      const trag = TragMape.obrisi(pre, new Map(this.lanci), k);
      const kod = this.m._hm_obrisi(this.zapis.adresa, k);
      let kraj = () => this.podaci();
      if (kod === 0) {
        const korpa = RastMape.korpa(this.zapis.stanje(), k);
        this.osveziKorpu(korpa);
        kraj = () => this.nacrtajModul(korpa, this.tabela.stigao);
      }
      this.ocisti();
      this.poruka(() => T('mapa.poziv', `hm_obrisi(${k})`, kod, T('mapa.obrisi.' + kod)));
      this.izvedi(trag, kraj, od);
    }

    // ---- hm_demo's whole run, one call a click: srand and hm_inicijalizuj
    // with exponent 3, the insertions of 0..49 with their squares, the
    // lookup of 13, its deletion, the second lookup and hm_unisti. Its
    // standard output builds up as the program prints it.
    korakDemoa() {
      const d = this.demo;
      if (d.korak <= DEMO_KLJUCEVI) {
        this.ubaci(d.korak - 1, (d.korak - 1) * (d.korak - 1));
      } else if (d.korak === DEMO_KLJUCEVI + 1) {
        const nadjena = this.nadji(13);
        if (nadjena !== null) d.izlaz += `13 -> ${nadjena}\n`;
      } else if (d.korak === DEMO_KLJUCEVI + 2) {
        this.obrisi(13);
      } else if (d.korak === DEMO_KLJUCEVI + 3) {
        d.izlaz += `13 postoji posle brisanja? ${this.nadji(13) !== null ? 'da' : 'ne'}\n`;
      } else {
        this.unisti();
      }
    }
    demoKlik() {
      if (this.demo === null) {
        const seme = this.seme();
        if (seme === null) return;
        this.demo = { korak: 0, izlaz: '' };
        if (this.inicijalizuj(3, seme) !== 0) {
          this.demo.izlaz = 'Nema memorije.\n';
          this.demo.korak = DEMO_KORACI - 1;
        }
      } else {
        this.korakDemoa();
      }
      const rezultat = this.rezultat;
      const korak = ++this.demo.korak;
      const izlaz = this.demo.izlaz;
      const kraj = korak === DEMO_KORACI;
      const status = izlaz === 'Nema memorije.\n' ? 1 : 0;
      this.poruka(() => T('mapa.demo', korak, DEMO_KORACI, rezultat()) + (kraj ? ' ' + T('mapa.demo.kraj', status) : ''));
      this.ui.el('mapa-demo-izlaz').textContent = izlaz;
      if (kraj) this.demo = null;
    }

    // hm_demo's run up to step n (1 to 55) at once, from the start when n is
    // not ahead of the step reached; the step n itself plays on the timeline.
    demoDo(n) {
      if (this.demo === null || n <= this.demo.korak) {
        this.demo = null;
        this.bezToka = n > 1;
        this.demoKlik();
      }
      while (this.demo !== null && this.demo.korak < n) {
        this.bezToka = this.demo.korak < n - 1;
        this.demoKlik();
      }
      this.bezToka = false;
    }

    // ---- a list of keys, or key=value pairs, inserted in order at once.
    // A key alone gets itself as its value.
    procitajListu(tekst) {
      const delovi = tekst.split(/[\s,;]+/).filter((d) => d !== '');
      if (delovi.length === 0 || delovi.length > NAJVISE_U_LISTI) {
        this.greska(() => T('mapa.lista.duzina', NAJVISE_U_LISTI));
        return null;
      }
      const parovi = [];
      for (const deo of delovi) {
        const [k, v, visak] = deo.split('=');
        const kljuc = Brojevi.kljuc32(k);
        const vrednost = v === undefined ? kljuc : Brojevi.kljuc32(v);
        if (kljuc === null || vrednost === null || visak !== undefined) {
          this.greska(() => T('mapa.lista.greska', deo));
          return null;
        }
        parovi.push([kljuc, vrednost]);
      }
      return parovi;
    }
    ubaciListu(parovi) {
      const pre = this.zapis.stanje();
      if (pre.korpe === 0) {
        this.ubaci(parovi[0][0], parovi[0][1]);
        return;
      }
      let dodato = 0;
      let rasta = 0;
      let neuspelo = 0;
      for (const [k, v] of parovi) {
        const elemenata = this.zapis.polje('broj_elemenata');
        const korpi = this.zapis.polje('broj_korpi');
        if (this.m._hm_ubaci(this.zapis.adresa, k, v) !== 0) neuspelo += 1;
        dodato += this.zapis.polje('broj_elemenata') - elemenata;
        rasta += this.zapis.polje('broj_korpi') !== korpi ? 1 : 0;
      }
      this.lanci = this.zapis.sviLanci();
      this.ocisti();
      this.tok.zavrsi();
      this.tabela.nacrtaj(this.lanci, this.zapis.brojKorpi());
      this.podaci();
      const n = parovi.length;
      const korpi = this.zapis.polje('broj_korpi');
      this.poruka(() => T('mapa.lista.gotovo', n, dodato, n - dodato - neuspelo, rasta, korpi, neuspelo));
    }

    // ---- hooks for the exercises
    // A fresh map (exponent, seed) with the pairs inserted at once.
    postaviKljuceve(stepen, seme, parovi) {
      this.demo = null;
      this.bezToka = true;
      this.inicijalizuj(stepen, seme);
      this.bezToka = false;
      if (parovi.length) this.ubaciListu(parovi);
    }
    // One operation on the timeline, opened at step od.
    izvediOperaciju(op, kljuc, vrednost, { od = 0 } = {}) {
      if (op === 'ubaci') this.ubaci(kljuc, vrednost, od);
      else if (op === 'nadji') this.nadji(kljuc, od);
      else this.obrisi(kljuc, od);
    }

    poveziDugmad() {
      const kljuc = () => this.kljuc('mapa-kljuc', 'mapa.polje.kljuc');
      this.klik('mapa-init', () => this.pokreniInicijalizaciju());
      this.klik('mapa-unisti', () => { this.demo = null; this.unisti(); });
      this.klik('mapa-ubaci', () => {
        const k = kljuc();
        const v = k === null ? null : this.kljuc('mapa-vrednost', 'mapa.polje.vrednost');
        if (v !== null) this.ubaci(k, v);
      });
      this.klik('mapa-nadji', () => { const k = kljuc(); if (k !== null) this.nadji(k); });
      this.klik('mapa-obrisi', () => { const k = kljuc(); if (k !== null) this.obrisi(k); });
      this.klik('mapa-demo', () => this.demoKlik());
      this.klik('mapa-demo-do', () => {
        const n = this.broj('mapa-demo-korak', 1, DEMO_KORACI, 'mapa.polje.demo');
        if (n !== null && (this.demo !== null || this.seme() !== null)) this.demoDo(n);
      });
      this.klik('mapa-ubaci-listu', () => {
        const parovi = this.procitajListu(this.ui.el('mapa-lista').value);
        if (parovi !== null) this.ubaciListu(parovi);
      });
    }
  }

  return { Panel: PanelMape, ZapisMape };
})();
