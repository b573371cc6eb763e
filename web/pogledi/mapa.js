// The hash map panel. Uses Tekstovi, Panel (the panel helper), Dijalog,
// Brojevi (the fields), the bridge's Pogled of the module's records,
// RastMape (the growth order) and ProcenaTabele (the cost of a large
// table). Offers the global MapaPanel with its class Panel, built on a
// Pogled.
//
// The page keeps a copy of the non-empty chains and after each operation
// reads again only the bucket it changed, or the whole table after a
// growth; each growth is replayed from the chains held before the growing
// insertion and checked against the module's new table.
'use strict';

// A property of window (var), as the page's drivers look it up there.
var MapaPanel = (() => {
  const T = Tekstovi.t;
  const CRTANE_KORPE = 256;  // tables up to this size show every bucket; larger ones their first non-empty buckets
  const BEZ_POTVRDE = 24;    // larger exponents ask first
  const MERNI_STEPEN = 21;   // the trial tables (40 MiB) whose building times give an estimate's rates
  const HIP_MIB = 2048;      // the page's module memory can grow to 2 GiB
  const DEMO_KLJUCEVI = 50;
  const DEMO_KORACI = 2 + DEMO_KLJUCEVI + 3;
  const NAJVECI_U32 = 4294967295;

  function element(ime, klasa, tekst, roditelj) {
    const e = document.createElement(ime);
    if (klasa) e.className = klasa;
    if (tekst !== undefined) e.textContent = tekst;
    if (roditelj) roditelj.appendChild(e);
    return e;
  }
  const skriven = (e) => { e.setAttribute('aria-hidden', 'true'); return e; };

  // An arrow from one box of a chain to the next.
  function strelica(roditelj) {
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('class', 'strelica');
    svg.setAttribute('width', '22');
    svg.setAttribute('height', '10');
    svg.innerHTML = '<line x1="0" y1="5" x2="15" y2="5"/><path d="M15,1 L22,5 L15,9 Z"/>';
    roditelj.appendChild(skriven(svg));
  }

  // What a screen reader hears of a bucket instead of its boxes: the bucket
  // and a list of its entries, the one just arrived said so.
  function opisKorpe(korpa, i, lanac, stigao) {
    if (lanac.length === 0) {
      element('span', 'za-citac', T('mapa.opis.prazna', i), korpa);
      return;
    }
    element('span', 'za-citac', T('mapa.opis.korpa', i, lanac.length), korpa);
    const lista = element('ol', 'za-citac', undefined, korpa);
    for (const unos of lanac) {
      const stavka = element('li', '', T('mapa.opis.unos', unos.kljuc, unos.vrednost), lista);
      if (unos.adresa === stigao) {
        stavka.className = 'stigao';
        stavka.textContent += ', ' + T('mapa.opis.stigao');
      }
    }
  }

  // One bucket: its head, an arrow to each entry in chain order, and null
  // at the end; `stigao` is the address of the entry to mark as just arrived.
  function korpaKutije(i, lanac, stigao) {
    const korpa = element('div', 'korpa');
    korpa.dataset.korpa = i;
    korpa.setAttribute('role', 'listitem');
    opisKorpe(korpa, i, lanac, stigao);
    skriven(element('span', 'indeks', String(i), korpa));
    skriven(element('span', 'glava', T('mapa.glava'), korpa));
    for (const unos of lanac) {
      strelica(korpa);
      const kutija = element('span', unos.adresa === stigao ? 'unos stigao' : 'unos', unos.kljuc + ': ' + unos.vrednost,
        korpa);
      kutija.dataset.kljuc = unos.kljuc;
      skriven(kutija);
    }
    strelica(korpa);
    skriven(element('span', 'kraj-lanca', 'null', korpa));
    return korpa;
  }

  // A drawn bucket whose entry `unos` is no longer marked as just arrived.
  function odznaci(korpa, unos) {
    const stavka = korpa.querySelector('li.stigao');
    if (stavka) stavka.textContent = T('mapa.opis.unos', unos.kljuc, unos.vrednost);
    for (const e of korpa.querySelectorAll('.stigao')) e.classList.remove('stigao');
  }

  // One drawn table: all of a small table, else its first non-empty
  // buckets, with a note saying how many are left out. It holds what it
  // shows, so that it can redraw a bucket or word itself again.
  class CrtezTabele {
    constructor(kontejner) {
      this.kontejner = kontejner;
      this.lanci = new Map();
      this.brojKorpi = 0;
      this.stigao = null;   // {adresa, korpa} of the entry marked as just arrived
      this.korpe = new Map();  // bucket index -> its drawn element
    }

    prikazane() {
      return this.brojKorpi <= CRTANE_KORPE ? Array.from({ length: this.brojKorpi }, (_, i) => i)
        : RastMape.redomKorpi(this.lanci).slice(0, CRTANE_KORPE);
    }

    kutije(i) { return korpaKutije(i, this.lanci.get(i) || [], this.stigao && this.stigao.adresa); }

    napomena() {
      const n = this.lanci.size;
      this.beleska.hidden = this.brojKorpi <= CRTANE_KORPE;
      this.beleska.textContent = this.beleska.hidden ? ''
        : T('mapa.korpe.vise', this.brojKorpi, n, Math.min(n, CRTANE_KORPE), Math.max(0, n - CRTANE_KORPE));
    }

    // The whole table drawn afresh.
    nacrtaj(lanci, brojKorpi, stigao = null) {
      Object.assign(this, { lanci, brojKorpi, stigao });
      this.kontejner.textContent = '';
      this.beleska = element('p', 'pomoc', '', this.kontejner);
      this.lista = element('div', 'lanci', undefined, this.kontejner);
      this.lista.setAttribute('role', 'list');
      this.korpe = new Map(this.prikazane().map((i) => [i, this.lista.appendChild(this.kutije(i))]));
      this.napomena();
    }

    // The same table with bucket `promenjena` changed: only that bucket is
    // drawn again, and those that enter or leave the buckets drawn; the
    // entry that arrived before loses its mark.
    osvezi(lanci, promenjena, stigao = null) {
      const ranije = stigao && this.stigao && stigao.adresa === this.stigao.adresa ? null : this.stigao;
      Object.assign(this, { lanci, stigao });
      const cilj = this.prikazane();
      this.ukloni(new Set(cilj));
      let iza = null;
      for (const i of cilj.reverse()) {
        iza = this.korpe.has(i) && i !== promenjena ? this.zadrzi(i, ranije) : this.nacrtajKorpu(i, iza);
      }
      this.napomena();
    }
    // Takes away the buckets drawn that are no longer among those to draw.
    ukloni(ostaju) {
      for (const [i, e] of this.korpe) {
        if (!ostaju.has(i)) {
          e.remove();
          this.korpe.delete(i);
        }
      }
    }
    // Bucket i drawn afresh, in its place or before `iza`.
    nacrtajKorpu(i, iza) {
      const nova = this.kutije(i);
      const stara = this.korpe.get(i);
      if (stara) stara.replaceWith(nova); else this.lista.insertBefore(nova, iza);
      this.korpe.set(i, nova);
      return nova;
    }
    // Bucket i as drawn, without the mark of the entry that arrived before.
    zadrzi(i, ranije) {
      const e = this.korpe.get(i);
      const unos = ranije && ranije.korpa === i && (this.lanci.get(i) || []).find((u) => u.adresa === ranije.adresa);
      if (unos) odznaci(e, unos);
      return e;
    }

    // The table in the language of the moment.
    prevedi() {
      if (this.lista) this.nacrtaj(this.lanci, this.brojKorpi, this.stigao);
    }
  }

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
      this.animacija = null;
      this.rezultat = null;     // the last call's result, as the function that words it
      this.tabela = new CrtezTabele(this.ui.el('mapa-tabela'));
      this.pre = new CrtezTabele(this.ui.el('mapa-pre'));
      this.poveziDugmad();
      this.ui.naPromenuJezika(() => {
        this.podaci();
        this.tabela.prevedi();
        this.pre.prevedi();
      });
      this.prikazi();
      this.stanjeAnimacije(false);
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
    // A click that gives a result announces it once, with the growth it caused.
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
    // The drawings' state, which keeps the panel busy while they move.
    stanjeAnimacije(radi) {
      for (const id of ['mapa-tabela', 'mapa-pre']) this.ui.el(id).dataset.animacija = radi ? 'radi' : 'gotovo';
    }
    zaustaviAnimaciju() {
      if (this.animacija === null) return;
      clearTimeout(this.animacija);
      this.animacija = null;
      this.stanjeAnimacije(false);
    }
    // Shows the module's table; with `korpa`, only that bucket changed
    // since the table now drawn was drawn.
    prikazi(korpa, stigao = null) {
      const prekinuta = this.animacija !== null;
      this.zaustaviAnimaciju();
      this.ui.el('mapa-pre-okvir').hidden = true;
      this.ui.pisi('mapa-rast', null);
      const n = this.zapis.brojKorpi();
      if (korpa !== undefined && !prekinuta && this.tabela.brojKorpi === n) {
        this.tabela.osvezi(this.lanci, korpa, stigao);
      } else {
        this.tabela.nacrtaj(this.lanci, n, stigao);
      }
      this.podaci();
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
    ubaci(k, v) {
      const pre = this.zapis.stanje();
      const kod = this.m._hm_ubaci(this.zapis.adresa, k, v);
      const posle = this.zapis.stanje();
      const tekst = this.znacenjeUbacivanja(kod, pre, posle);
      this.poruka(() => T('mapa.poziv', `hm_ubaci(${k}, ${v})`, kod, T(tekst)));
      if (pre.korpe === 0) {
        this.prikazi();
      } else if (posle.broj_korpi !== pre.broj_korpi) {
        this.rast(pre, posle, k);
      } else {
        const korpa = RastMape.korpa(posle, k);
        this.osveziKorpu(korpa);
        const dodat = posle.broj_elemenata > pre.broj_elemenata ? this.lanci.get(korpa)[0] : null;
        this.prikazi(korpa, dodat && { adresa: dodat.adresa, korpa });
      }
      return kod;
    }

    // A growth: the table before it, then the entries arriving in their new
    // chains in the order the module relinks them, then the module's table,
    // checked against that replay.
    rast(pre, posle, k) {
      const lanciPre = this.lanci;
      this.lanci = this.zapis.sviLanci();
      const korpaNovog = RastMape.korpa(posle, k);
      const dodat = posle.broj_elemenata > pre.broj_elemenata ? this.lanci.get(korpaNovog)[0] : null;
      let predvidjeno = RastMape.posleRasta(lanciPre, posle);
      if (dodat) predvidjeno = RastMape.posleUbacivanja(predvidjeno, posle, dodat).lanci;
      const slaze = adrese(predvidjeno) === adrese(this.lanci);
      this.prikazi();
      this.ui.el('mapa-pre-okvir').hidden = false;
      this.pre.nacrtaj(lanciPre, pre.broj_korpi);
      this.ui.pisi('mapa-rast', () => T('mapa.rast', pre.broj_korpi, posle.broj_korpi, pre.broj_elemenata) + ' ' +
        T(slaze ? 'mapa.rast.provereno' : 'mapa.rast.greska'));
      this.dolasci(RastMape.premestanja(lanciPre, posle), posle.broj_korpi,
        dodat && { adresa: dodat.adresa, korpa: korpaNovog });
    }
    // The relinks one by one, each arrival marked, then the module's table;
    // with reduced motion, the module's table at once.
    dolasci(premestanja, brojKorpi, stigao) {
      const kraj = () => {
        this.animacija = null;
        this.tabela.nacrtaj(this.lanci, brojKorpi, stigao);
        this.stanjeAnimacije(false);
      };
      if (Panel.smanjenoKretanje()) {
        kraj();
        return;
      }
      const sada = new Map();
      const takt = Math.max(15, Math.min(150, 3000 / Math.max(1, premestanja.length)));
      let korak = 0;
      const sledeci = () => {
        if (korak === premestanja.length) {
          kraj();
          return;
        }
        const premestanje = premestanja[korak++];
        RastMape.premesti(sada, premestanje);
        this.tabela.nacrtaj(sada, brojKorpi, { adresa: premestanje.unos.adresa, korpa: premestanje.korpa });
        this.animacija = setTimeout(sledeci, takt);
      };
      this.stanjeAnimacije(true);
      this.tabela.nacrtaj(sada, brojKorpi);
      this.animacija = setTimeout(sledeci, takt);
    }

    // ---- hm_inicijalizuj and hm_unisti
    // A valid exponent destroys the old map first, as the header requires;
    // any other goes to the module on the live record, which refuses it.
    inicijalizuj(w, seme) {
      if (w < 1 || w > 31) return this.odbij(w);
      this.m._hm_unisti(this.zapis.adresa);
      this.m._most_srand(seme);
      const hip = this.m.HEAPU8.length;
      const pocetak = performance.now();
      const kod = this.m._hm_inicijalizuj(this.zapis.adresa, w);
      const trajanje = performance.now() - pocetak;
      if (kod === 0) this.zapamtiBrzinu(w, trajanje, this.m.HEAPU8.length - hip);
      this.lanci = new Map();
      this.prikazi();
      this.poruka(() => {
        const tekst = kod === 0 ? T('mapa.init.0', ProcenaTabele.korpi(w))
          : T(ProcenaTabele.trazi(w) ? 'mapa.init.1.memorija' : 'mapa.init.1.size_t', w, ProcenaTabele.korpi(w));
        return T('mapa.poziv', `hm_inicijalizuj(${w})`, kod, tekst) + ' ' + T('mapa.seme', seme, trajanje.toFixed(0));
      });
      return kod;
    }
    odbij(w) {
      const kod = this.m._hm_inicijalizuj(this.zapis.adresa, w);
      this.prikazi();
      this.poruka(() => T('mapa.poziv', `hm_inicijalizuj(${w})`, kod, T(kod === 1 ? 'mapa.init.opseg' : 'mapa.neslaganje')));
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
      this.m._hm_unisti(this.zapis.adresa);
      this.lanci = new Map();
      this.prikazi();
      this.poruka(() => T('mapa.unisti'));
    }

    // ---- hm_nadji and hm_obrisi
    nadji(k) {
      const kod = this.m._hm_nadji(this.zapis.adresa, k, this.vrednostOut);
      const nadjena = this.m.HEAP32[this.vrednostOut >> 2];
      const bez = this.zapis.polje('korpe') === 0 ? 'mapa.nadji.2.null' : 'mapa.nadji.2';
      this.poruka(() => T('mapa.poziv', `hm_nadji(${k})`, kod, kod === 0 ? T('mapa.nadji.0', k, nadjena) : T(bez)));
      return kod === 0 ? nadjena : null;
    }
    obrisi(k) {
      const kod = this.m._hm_obrisi(this.zapis.adresa, k);
      if (kod === 0) {
        const korpa = RastMape.korpa(this.zapis.stanje(), k);
        this.osveziKorpu(korpa);
        this.prikazi(korpa, this.tabela.stigao);
      } else {
        this.prikazi();
      }
      this.poruka(() => T('mapa.poziv', `hm_obrisi(${k})`, kod, T('mapa.obrisi.' + kod)));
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
    }
  }

  return { Panel: PanelMape };
})();
