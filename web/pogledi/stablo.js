// The search-tree panel: both loaders on the text areas or on a chosen file,
// written into the module's file system under the names the loaders read,
// dodaj_u_stablo, the module's breadth-first line, and the breadth-first walk
// replayed with the queue unit's own operations. Every operation's steps
// play on the panel's timeline with the module's source beside them: the
// steps come from the traces (StabloTrag, ListaTrag), whose last tree is
// checked against the module's node for node; the drawing after an
// operation, the results and the printout are the module's own.
// Uses: CitanjeUlaza, ObilazakPoSirini, StabloTrag, ListaTrag, Brojevi,
// Memorija.Pogled (the module), Panel, Dijalog, Crtez, Opis,
// VremenskaLinija, Izvor, Tekstovi. Offers: the global class `StabloPogled`,
// built by the page with the view of the structures' module, with these
// hooks for other parts of the page:
//   postaviKljuceve(kljucevi): a fresh tree of these keys inserted in order
//     by dodaj_u_stablo, drawn at once, with no timeline;
//   izvedi(op, ulaz, opcije): an operation on the timeline: 'dodaj' (ulaz a
//     value), 'nivoi' or 'lista' (ulaz the file's text), 'sirina' (the
//     breadth-first walk of the tree shown); opcije.od opens it at that step,
//     opcije.tiho announces neither its result nor that step;
//   naIzbor(f): f(cvor) on a click, Enter or Space on a drawn node (null:
//     not clickable any more);
//   tok: the panel's VremenskaLinija; radnik(ime): a tree of its own in the
//     module, loaded from the file `ime` (for the exercises' grading).
'use strict';

const StabloPogled = (() => {
  const P = Tekstovi.poruka;
  const CRTEZ_DO = 2000;       // larger trees get a summary instead of a drawing
  const RED_DO = 4000;         // characters of the breadth-first line shown
  const BEZ_POTVRDE = 1000000; // numbers or tokens a text may hold without a confirmation
  const POLJE_DO = 100000;     // characters typed or pasted into a text area; larger texts come from a file
  const ANIMACIJA_DO = 200;    // "Do kraja" animates trees up to this size, and ends larger walks at once
  const PRIKAZ_REDA = 200;     // queued values listed
  const NAJAVA_REDA = 20;      // queued values announced after a step
  const ODSECAK = 100;         // milliseconds of work before the page takes its events again
  const DETALJNO_DO = 200;     // values or tokens a load traces one by one; larger loads pass by pass
  const PUT_DO = 2000;         // comparisons an insertion traces one by one

  // The two loaders, each with its file, its text area and file chooser,
  // and the page's reading of its input.
  const LISTA = {
    ime: 'ulaz.txt', funkcija: 'ucitaj_stablo_iz_datoteke', polje: 'stablo-ulaz', datoteka: 'stablo-datoteka',
    citaj: (tekst) => {
      const vrednosti = [];
      return { ...CitanjeUlaza.listaBrojeva(tekst, (v) => vrednosti.push(v)), vrednosti };
    },
    vrednosti: (citanje) => citanje.brojeva,
  };
  const NIVOI = {
    ime: 'ulaz2.txt', funkcija: 'ucitaj_nesortirano_stablo', polje: 'stablo-ulaz2', datoteka: 'stablo-datoteka2',
    citaj: (tekst) => CitanjeUlaza.linijaNivoa(tekst), vrednosti: (citanje) => citanje.tokena || 0,
  };

  // The module's queue unit behind the walk model's queue operations.
  class RedModula {
    constructor(pogled) {
      this.p = pogled;
      this.red = pogled.novo(pogled.velicina.red);
      this.izlaz = pogled.novo(4);
    }
    inicijalizuj() { this.p.m._inicijalizuj_red(this.red); }
    enqueue(id) { return this.p.m._enqueue(this.red, id) === 0; }
    dequeue() { return this.p.m._dequeue(this.red, this.izlaz) === 0 ? this.p.pokazivac(this.izlaz) : null; }
    get duzina() { return this.p.u64(this.red, 'red.broj_elemenata'); }
    // The first queued node ids, head first, at most `najvise`.
    prvi(najvise) {
      const ids = [];
      for (let c = this.p.u32(this.red, 'red.pocetak'); c !== 0 && ids.length < najvise; c = this.p.u32(c, 'celija.sledeci')) {
        ids.push(this.p.u32(c, 'celija.podatak'));
      }
      return ids;
    }
    isprazni() { this.p.m._obrisi_red(this.red); }
  }

  // The tree held by the panel's root pointer, in the module's memory.
  class Stablo {
    constructor(pogled) {
      this.p = pogled;
      this.slot = pogled.novo(4);
    }
    get koren() { return this.p.pokazivac(this.slot); }
    vrednost(adresa) { return this.p.i32(adresa, 'cvor.vrednost'); }
    levo(adresa) { return this.p.u32(adresa, 'cvor.levo'); }
    desno(adresa) { return this.p.u32(adresa, 'cvor.desno'); }
    isprazni() {
      this.p.m._obrisi_stablo(this.koren);
      this.p.postavi(this.slot, 0);
    }
    // The tree as Crtez draws it, through the bridge's reader.
    procitaj() {
      return this.p.stablo(this.koren, 'cvor', (c) => {
        c.id = c.adresa;
        c.oznaka = String(c.kljuc);
      });
    }
    sirina() { return this.p.ispis(() => this.p.m._most_ispisi_stablo_po_sirini(this.koren)); }

    // A node read from the module's memory as it is asked for, as the
    // traces read a tree: {id, kljuc, levo, desno}.
    cvor(adresa) {
      if (adresa === 0) { return null; }
      const stablo = this;
      return {
        id: adresa, kljuc: this.vrednost(adresa),
        get levo() { return stablo.cvor(stablo.levo(adresa)); },
        get desno() { return stablo.cvor(stablo.desno(adresa)); },
      };
    }

    // The first node, in level order, that the order rule does not hold
    // for: {vrednost, predak, strana} (the ancestor and the side of its
    // subtree the value is in), or null for a search tree. A value greater
    // than an ancestor belongs right of it, any other left.
    poredak() {
      const koren = this.koren;
      if (!koren) { return null; }
      let red = [{ a: koren, donja: null, gornja: null }];
      while (red.length) {
        const sledeci = [];
        for (const { a, donja, gornja } of red) {
          const v = this.vrednost(a);
          if (donja && v <= donja.v) { return { vrednost: v, predak: donja.v, strana: 'desno' }; }
          if (gornja && v > gornja.v) { return { vrednost: v, predak: gornja.v, strana: 'levo' }; }
          const l = this.levo(a);
          const d = this.desno(a);
          if (l) { sledeci.push({ a: l, donja, gornja: { v } }); }
          if (d) { sledeci.push({ a: d, donja: { v }, gornja }); }
        }
        red = sledeci;
      }
      return null;
    }
    // Where dodaj_u_stablo would hang v: {vrednost, strana} of the parent, or
    // null for a new root.
    mestoZa(v) {
      let roditelj = null;
      for (let a = this.koren; a;) {
        const strana = v > this.vrednost(a) ? 'desno' : 'levo';
        roditelj = { vrednost: this.vrednost(a), strana };
        a = strana === 'desno' ? this.desno(a) : this.levo(a);
      }
      return roditelj;
    }

    // Node count, height and the first levels, level by level in a typed
    // queue of addresses: no object per node, for trees of millions.
    sazetak() {
      const heap = this.p.m.HEAPU32;
      const l = this.p.pomak['cvor.levo'] >> 2;
      const d = this.p.pomak['cvor.desno'] >> 2;
      let red = new Uint32Array(1024);
      let kraj = 0;
      if (this.koren) { red[kraj++] = this.koren; }
      let visina = -1;
      const prvi = [];
      for (let pocetak = 0; pocetak < kraj;) {
        const nivoKraj = kraj;
        ++visina;
        if (prvi.length < 5) {
          const nivo = Array.from(red.subarray(pocetak, Math.min(nivoKraj, pocetak + 16)), (a) => this.vrednost(a));
          prvi.push(nivo.join(' ') + (nivoKraj - pocetak > 16 ? ' ...' : ''));
        }
        for (; pocetak < nivoKraj; ++pocetak) {
          if (kraj + 2 > red.length) {
            const veci = new Uint32Array(red.length * 2);
            veci.set(red);
            red = veci;
          }
          const a = red[pocetak] >> 2;
          if (heap[a + l]) { red[kraj++] = heap[a + l]; }
          if (heap[a + d]) { red[kraj++] = heap[a + d]; }
        }
      }
      return { broj: kraj, visina, prvi };
    }
  }

  // A tree of its own in the module, for grading: loaded from a file of its
  // own, read as the traces read trees.
  class Radnik extends Stablo {
    constructor(pogled, ime) {
      super(pogled);
      this.ime = ime;
    }
    dodaj(v) { return this.p.m._dodaj_u_stablo(this.slot, v); }
    ucitajNivoe(tekst) {
      this.p.m.FS.writeFile(this.ime, tekst);
      const putanja = this.p.niska(this.ime);
      const rezultat = this.p.m._ucitaj_nesortirano_stablo(putanja, this.slot);
      this.p.m._free(putanja);
      return rezultat;
    }
    stablo() { return this.p.stablo(this.koren, 'cvor', (c) => { c.id = c.adresa; }); }
    sirina() { return { linija: super.sirina().tekst }; }
    nivoi() {
      const koren = this.stablo();
      if (!koren) { return []; }
      const ispis = [koren.kljuc];
      const red = [koren];
      for (let i = 0; i < red.length; ++i) {
        for (const dete of [red[i].levo, red[i].desno]) {
          ispis.push(dete ? dete.kljuc : null);
          if (dete) { red.push(dete); }
        }
      }
      while (ispis[ispis.length - 1] === null) { ispis.pop(); }
      return ispis;
    }
  }

  // What the loader's result says about the tree, told apart by the root
  // before and after the call and the page's own reading of the file.
  function opisListe(rezultat, citanje) {
    if (rezultat === 0) {
      return citanje.stoj === null ? P('stablo.lista.0.kraj', citanje.brojeva) :
        P('stablo.lista.0.tekst', citanje.brojeva, citanje.stoj);
    }
    if (rezultat === 1) { return P('stablo.lista.1'); }
    return citanje.van !== undefined ? P('stablo.lista.2.opseg', citanje.van, citanje.brojeva) : P('stablo.lista.2.datoteka');
  }
  function opisNivoa(rezultat, citanje, pre, posle) {
    if (rezultat === 0) {
      if (citanje.tokena === undefined) { return P('stablo.neslaganje'); }
      return posle === 0 ? P('stablo.nivoi.0.null') : P('stablo.nivoi.0');
    }
    if (rezultat === 1) {
      if (posle !== 0) { return posle === pre ? P('stablo.nivoi.1.red') : P('stablo.neslaganje'); }
      return pre !== 0 ? P('stablo.nivoi.1.gradnja') : P('stablo.nivoi.1.prazno');
    }
    // Untouched when the file could not be read at all, else released.
    const netaknuto = P(citanje.prazna ? 'stablo.nivoi.2.prazna' : 'stablo.nivoi.2.datoteka');
    if (posle !== 0) { return posle === pre ? netaknuto : P('stablo.neslaganje'); }
    if (citanje.nul) { return P('stablo.nivoi.2.nul'); }
    if (citanje.bezTokena) { return P('stablo.nivoi.2.bez'); }
    if (citanje.los !== undefined) { return P('stablo.nivoi.2.token', citanje.los, citanje.redni); }
    return pre === 0 ? netaknuto : P('stablo.neslaganje');
  }
  const stanje = (s) => (s.broj === 0 ? P('stablo.prazno') : P('stablo.velicina', s.broj, s.visina));

  // The walk recorded with the module's queue unit: the nodes in the order
  // dequeued, the queue's length after each step, and how it ended.
  class Snimak {
    constructor(obilazak, red) {
      this.obilazak = obilazak;
      this.red = red;
      this.poredak = new Uint32Array(1024);
      this.uRedu = [];
      this.broj = 0;
      this.prvi = null;
      this.kraj = null;
    }
    // At most koraka steps more; true once the walk has ended.
    snimi(koraka) {
      for (let j = 0; j < koraka && !this.kraj; ++j) {
        const k = this.obilazak.korak();
        if (this.prvi === null) {
          this.prvi = k.vrsta;
          if (k.vrsta === 'enqueue.1') { this.kraj = k; }
        } else if (k.vrsta === 'dequeue') {
          if (this.broj === this.poredak.length) {
            const veci = new Uint32Array(this.poredak.length * 2);
            veci.set(this.poredak);
            this.poredak = veci;
          }
          this.poredak[this.broj++] = k.cvor;
        } else {
          this.kraj = k;
        }
        this.uRedu.push(this.red.duzina);
      }
      if (!this.kraj) { return false; }
      this.poredak = this.poredak.subarray(0, this.broj);
      this.isto = this.obilazak.isto;
      this.koraka = this.uRedu.length;
      this.red.isprazni();
      return true;
    }
  }

  // The timeline of the panel, with the pause button beside it enabled only
  // while it plays.
  class Tok extends VremenskaLinija {
    osvezi() {
      super.osvezi();
      const zaustavi = this.panel.el('stablo-zaustavi');
      if (document.activeElement === zaustavi && !this.svira) { this.panel.el('stablo-do-kraja').focus(); }
      zaustavi.disabled = !this.svira;
    }
  }

  class StabloPogled {
    constructor(pogled) {
      this.p = pogled;
      this.m = pogled.m;
      this.panel = new Panel('panel-stablo', 'stablo-najava');
      this.el = (id) => this.panel.el(id);
      this.svg = this.el('stablo-crtez');
      this.stablo = new Stablo(pogled);
      this.redObilaska = new RedModula(pogled);
      this.poslovi = new Set(); // a load asked for or running, a large tree's printing: the buttons wait
      this.ceoRed = '';        // the module's breadth-first line of the tree shown
      this.mesta = new Map();  // positions of the drawn nodes, by id
      this.nacrtano = null;    // the drawn tree as read, or null when too large
      this.op = null;          // the operation on the timeline: {vrsta, n, korak(i)}
      this.snimanje = null;    // a walk being recorded in slices
      this.izbor = null;
      this.izvor = new Izvor(this.panel, { kod: 'stablo-izvor-kod', naslov: 'stablo-izvor-naslov' });
      this.tok = new Tok(this.panel, {
        prefiks: 'stablo', ids: { sledeci: 'stablo-korak' },
        prikazi: (i, opcije) => this.prikaziKorak(i, opcije),
      });
      this.povezi();
      this.panel.naPromenuJezika(() => this.prevedi());
      this.prikazi(new Map());
      // For the browser tests: the module, whose heap they fill to make calls fail.
      this.modul = this.m;
    }

    // The module's breadth-first line of the tree shown, for the browser tests.
    red() { return this.ceoRed; }

    povezi() {
      const na = (id, f) => this.el(id).addEventListener('click', f);
      na('stablo-ucitaj-listu', () => this.ucitajPolje(LISTA));
      na('stablo-ucitaj-nivoe', () => this.ucitajPolje(NIVOI));
      na('stablo-dodaj', () => this.dodaj());
      na('stablo-kopiraj', () => this.kopiraj());
      na('stablo-do-kraja', () => this.doKraja());
      na('stablo-zaustavi', () => {
        this.tok.pauziraj();
        Crtez.zavrsi(this.svg);
        this.panel.pisi('stablo-korak-poruka', [this.el('stablo-korak-poruka').textContent, ' ', P('stablo.korak.zaustavljeno')]);
      });
      // Next at the end of an operation, or with none, starts the
      // breadth-first walk of the tree shown; so does play with none.
      const novObilazak = (svira) => (e) => {
        const naKraju = !this.op || this.tok.i >= this.tok.n - 1;
        if (svira ? this.op !== null : !naKraju) { return; }
        e.stopImmediatePropagation();
        this.obidji(svira ? 'pusti' : 0);
      };
      this.el('stablo-korak').addEventListener('click', novObilazak(false), true);
      this.el('stablo-pusti').addEventListener('click', novObilazak(true), true);
      this.el('stablo-vrednost').addEventListener('input', () => this.napomena());
      for (const vrsta of [LISTA, NIVOI]) {
        this.el(vrsta.datoteka).addEventListener('change', (e) => this.ucitajDatoteku(vrsta, e.target));
        this.el(vrsta.polje).addEventListener('beforeinput', (e) => this.ogranicPolje(e));
      }
    }

    prevedi() {
      if (this.op && this.tok.n > 0) {
        this.prikaziKorak(this.tok.i, { trajanje: 0, tiho: true });
      } else if (this.nacrtano) {
        this.nacrtaj(this.nacrtano.koren, new Map(), this.mesta, 0);
      } else {
        this.el('stablo-opis').firstChild.textContent = Tekstovi.t('stablo.opis.sazetak');
      }
    }

    // An action's outcome: its result, or its error, never both; announced
    // unless tiho.
    ishod(rezultat, greska, tiho = false) {
      this.panel.pisi('stablo-rezultat', rezultat);
      this.panel.pisi('stablo-greska', greska);
      this.panel.pisi('stablo-vreme', null);
      if (!tiho) { this.panel.najavi(rezultat || greska); }
    }

    // ---- The tree shown: drawn up to CRTEZ_DO nodes, else summed up. The
    // breadth-first line of a larger tree is printed in a task of its own;
    // posle() is called once the line is shown. The timeline of the last
    // operation ends.
    prikazi(stara, posle = () => {}) {
      this.zavrsiOperaciju();
      this.mestaPre = stara;
      const s = this.stablo.sazetak();
      // A tree of more than 31 nodes takes the scene's whole width, the code below.
      this.el('stablo-scena').classList.toggle('scena-siroka', s.broj > 31);
      if (s.broj <= CRTEZ_DO) {
        this.nacrtano = { koren: this.stablo.procitaj() };
        this.prikaziCrtez(true);
        this.nacrtaj(this.nacrtano.koren, new Map(), stara, 500);
        this.prikaziSirinu();
        this.napomena();
        posle();
        return s;
      }
      this.nacrtano = null;
      this.mesta = new Map();
      this.prikaziCrtez(false);
      const nivoi = s.prvi.map((n, i) => '  ' + i + ': ' + n).join('\n');
      this.panel.pisi('stablo-sazetak', P('stablo.sazetak', s.broj, s.visina, nivoi));
      this.pocni('ispis');
      this.zadatak(() => {
        this.prikaziSirinu();
        this.napomena();
        posle();
        this.zavrsi('ispis');
      });
      return s;
    }

    prikaziCrtez(crta) {
      this.svg.hidden = !crta;
      this.el('stablo-sazetak').hidden = crta;
      if (crta) {
        this.panel.pisi('stablo-sazetak', null);
        return;
      }
      const opis = this.el('stablo-opis');
      opis.textContent = '';
      opis.appendChild(document.createElement('li')).textContent = Tekstovi.t('stablo.opis.sazetak');
    }

    prikaziSirinu() {
      const ispis = this.stablo.sirina();
      this.ceoRed = ispis.tekst;
      const duzina = this.ceoRed.length;
      this.el('stablo-sirina').textContent = duzina > RED_DO ? this.ceoRed.slice(0, RED_DO) + ' ...' : this.ceoRed;
      this.panel.pisi('stablo-duzina', [P(duzina > RED_DO ? 'stablo.duzina.pocetak' : 'stablo.duzina', duzina), ' ',
        P(ispis.rezultat === 0 ? 'stablo.sirina.0' : 'stablo.sirina.-1')]);
      this.el('stablo-kopiraj').hidden = duzina <= RED_DO;
    }

    // A tree that the order rule does not hold in is said to be so, with
    // where dodaj_u_stablo would now put the value in the field.
    napomena() {
      const gde = this.stablo.poredak();
      if (!gde) {
        this.panel.pisi('stablo-napomena', null);
        return;
      }
      const deo = [P('stablo.napomena.' + gde.strana, gde.vrednost, gde.predak)];
      const v = Brojevi.kljuc32(this.el('stablo-vrednost').value);
      if (v !== null) {
        const mesto = this.stablo.mestoZa(v);
        deo.push(' ', mesto ? P('stablo.napomena.dodaj', v, mesto.vrednost, P('stablo.strana.' + mesto.strana)) :
          P('stablo.napomena.koren', v));
      }
      this.panel.pisi('stablo-napomena', deo, 'napomena');
    }

    // The drawing, and beside it the list a screen reader walks instead,
    // each node with its mark.
    // Nodes can be picked (naIzbor) in a drawing without marks: a mark's
    // text would stand apart from the node's name.
    nacrtaj(koren, oznake, stara, trajanje, fokus) {
      const izbor = this.izbor && oznake.size === 0 ? { izbor: this.izbor } : {};
      this.mesta = Crtez.nacrtaj(this.svg, koren, { stara, trajanje, oznake, fokus, mestoZaOznake: true, ...izbor });
      Opis.stablo(this.el('stablo-opis'), koren, (c) => (oznake.has(c.id) ? oznake.get(c.id).opis : ''));
    }

    // ---- The timeline: the operation shown, step i drawn with its marks,
    // its sentence, the queue or record beside the drawing and the module's
    // source; one polite announcement per step unless tiho.
    // tiho: the first step shown is not announced (the action's result is).
    otvori(op, od, tiho = false) {
      this.op = op;
      this.prvi = true;
      this.tihoPrvi = tiho;
      const n = op.n;
      const pocetak = od !== undefined ? od : this.tok.korakPoKorak() ? 0 : n - 1;
      this.preskoci = pocetak !== n - 1;
      this.tok.postavi(n, { odmah: true });
      this.preskoci = false;
      if (pocetak !== n - 1) { this.tok.idi(pocetak, { trajanje: 0 }); }
    }
    zavrsiOperaciju() {
      this.zaustaviSnimanje();
      this.op = null;
      this.tok.postavi(0);
      this.izvor.pokazi(null);
      this.panel.pisi('stablo-red', null);
      this.panel.pisi('stablo-korak-poruka', null);
      this.panel.pisi('stablo-izlaz-napomena', null);
    }
    prikaziKorak(i, { trajanje, tiho }) {
      if (this.preskoci || !this.op) { return; }
      const k = this.op.korak(i);
      const koren = k.koren === undefined ? this.nacrtano && this.nacrtano.koren : k.koren;
      if (this.nacrtano && k.crta) {
        // The operation's first drawing glides from the tree drawn before.
        this.nacrtaj(koren, k.oznake, this.prvi ? this.mestaPre : this.mesta, this.prvi ? 500 : trajanje, k.fokus);
      } else if (this.nacrtano) {
        this.nacrtaj(null, new Map(), this.mesta, 0);
      }
      this.prvi = false;
      const najavi = !tiho && !this.tihoPrvi;
      this.tihoPrvi = false;
      this.panel.pisi('stablo-red', k.red);
      this.panel.pisi('stablo-korak-poruka', k.poruka);
      this.panel.pisi('stablo-izlaz-napomena', i < this.op.n - 1 ? Tekstovi.poruka('stablo.izlaz.konacno', i + 1, this.op.n) : null);
      this.izvor.pokazi(k.izvor);
      if (!najavi) { return; }
      let najava = k.poruka;
      if (k.vrsta) {
        const uRedu = k.uRedu === 0 ? P('stablo.najava.prazan-red') :
          k.vrednosti.slice(0, NAJAVA_REDA).join(' ') + (k.uRedu > NAJAVA_REDA ? ' ...' : '');
        najava = P('stablo.najava.korak', this.panel.tekst('stablo-korak-poruka'), uRedu);
      }
      this.panel.najavi(najava);
    }

    // ---- Loading: the page's reading of the input (and the confirmation),
    // the module's call, and the tree read back and drawn, each in a task of
    // its own, so that the page takes its events between them. The panel is
    // busy until the last one, and its buttons do nothing meanwhile.
    pocni(posao = 'ucitavanje') {
      this.poslovi.add(posao);
      this.panel.radi(posao);
    }
    zavrsi(posao = 'ucitavanje') {
      this.poslovi.delete(posao);
      this.panel.gotovo(posao);
    }
    get zauzet() { return this.poslovi.size > 0; }
    // Runs posao in a task of its own; a throw ends the busy state.
    zadatak(posao) {
      setTimeout(() => {
        try {
          posao();
        } catch (e) {
          this.poslovi.forEach((p) => this.zavrsi(p));
          throw e;
        }
      }, 0);
    }

    ucitajPolje(vrsta) {
      if (this.zauzet) { return; }
      const tekst = this.el(vrsta.polje).value;
      this.ucitaj(vrsta, { tekst, sadrzaj: tekst });
    }

    // A chosen file goes to the loader byte for byte; the page reads it as
    // UTF-8, in which every byte that is not ASCII stays a character that is
    // neither a digit nor a delimiter, as it is for the loaders.
    ucitajDatoteku(vrsta, izbor) {
      const datoteka = izbor.files[0];
      if (!datoteka || this.zauzet) { return; }
      this.pocni();
      datoteka.arrayBuffer().then((bafer) => {
        izbor.value = '';
        const sadrzaj = new Uint8Array(bafer);
        this.zavrsi();
        this.ucitaj(vrsta, { tekst: new TextDecoder().decode(sadrzaj), sadrzaj });
      }, () => this.zavrsi());
    }

    // Typing or pasting stops at POLJE_DO characters: a text area of a
    // million lines takes gigabytes of the renderer's memory to lay out.
    ogranicPolje(e) {
      const polje = e.target;
      const umetnuto = e.data ?? (e.dataTransfer ? e.dataTransfer.getData('text/plain') : '');
      const duzina = polje.value.length - (polje.selectionEnd - polje.selectionStart) + umetnuto.length;
      if (!e.inputType.startsWith('insert') || duzina <= POLJE_DO) { return; }
      e.preventDefault();
      this.ishod(null, P('stablo.polje.veliko', duzina, POLJE_DO));
    }

    // opcije: {od: the step the timeline opens at, posle: called once the
    // load is shown}.
    ucitaj(vrsta, izvor, opcije = {}) {
      this.zavrsiOperaciju();
      const citanje = vrsta.citaj(izvor.tekst);
      const vrednosti = vrsta.vrednosti(citanje);
      this.pocni();
      this.panel.pisi('stablo-greska', null);
      this.panel.pisi('stablo-rezultat', P('stablo.ucitavam', vrsta.ime, vrsta.funkcija));
      const pozovi = () => this.zadatak(() => this.pozovi(vrsta, izvor, citanje, opcije));
      if (vrednosti <= BEZ_POTVRDE) {
        pozovi();
        return;
      }
      Dijalog.potvrdi(P('stablo.potvrda', vrednosti, BEZ_POTVRDE)).then((da) => {
        if (da) {
          pozovi();
        } else {
          this.zavrsi();
          this.ishod(P('stablo.odustato'), null);
        }
      });
    }

    pozovi(vrsta, { tekst, sadrzaj }, citanje, opcije) {
      const pocetak = performance.now();
      this.m.FS.writeFile(vrsta.ime, sadrzaj);
      const putanja = this.p.niska(vrsta.ime);
      if (putanja === 0) {
        this.ishod(null, P('stablo.bez-putanje'));
        this.zavrsi();
        return;
      }
      // A fresh tree, as tree_demo loads it: the loader would extend one.
      if (vrsta === LISTA) { this.stablo.isprazni(); }
      const pre = this.stablo.koren;
      const prethodno = this.nacrtano && pre !== 0 ? this.nacrtano.koren : null;
      const rezultat = this.m['_' + vrsta.funkcija](putanja, this.stablo.slot);
      this.m._free(putanja);
      const poziv = { vrsta, tekst, citanje, rezultat, pre, prethodno, posle: this.stablo.koren, opcije,
        trajanje: performance.now() - pocetak };
      this.zadatak(() => this.prikaziUcitano(poziv));
    }

    prikaziUcitano({ vrsta, tekst, citanje, rezultat, pre, prethodno, posle, trajanje, opcije }) {
      const crtanje = performance.now();
      // The drawing and the line, from the drawing's start to the line shown;
      // the timing goes beside this load's result, which may come first.
      let vreme = null;
      let ishodNapisan = false;
      const s = this.prikazi(new Map(), () => {
        vreme = P('stablo.vreme', trajanje.toFixed(0), (performance.now() - crtanje).toFixed(0));
        if (ishodNapisan) { this.panel.pisi('stablo-vreme', vreme); }
      });
      const opis = vrsta === LISTA ? opisListe(rezultat, citanje) : opisNivoa(rezultat, citanje, pre, posle);
      const poziv = P('stablo.poziv', vrsta.ime, vrsta.funkcija, rezultat, opis, stanje(s));
      this.ishod(vrsta === LISTA ? [poziv, ' ', P('stablo.sveze')] : poziv, null, opcije.tiho);
      ishodNapisan = true;
      if (vreme) { this.panel.pisi('stablo-vreme', vreme); }
      const koren = this.nacrtano ? this.nacrtano.koren : null;
      this.otvori(vrsta === LISTA ?
        { vrsta: 'lista', ...StabloOperacije.lista(citanje.vrednosti, krajListe(rezultat, citanje), koren, rezultat, DETALJNO_DO,
          this.nacrtano !== null) } :
        { vrsta: 'nivoi', ...StabloOperacije.nivoi(tekst, { pre: pre !== 0, prethodno, posle: koren, rezultat, detaljno: DETALJNO_DO,
          crtano: this.nacrtano !== null }) },
      opcije.od, true);
      this.zavrsi();
      if (opcije.posle) { opcije.posle(); }
    }

    dodaj(vrednost, od, tiho = false) {
      if (this.zauzet) { return; }
      const v = vrednost !== undefined ? vrednost : Brojevi.kljuc32(this.el('stablo-vrednost').value);
      if (v === null) {
        this.ishod(null, P('stablo.vrednost.greska'));
        return;
      }
      const pre = this.nacrtano ? this.nacrtano.koren : null;
      const citaj = pre ? null : this.stablo.cvor(this.stablo.koren);
      // Said before the call: the tree it went into was not a search tree.
      const gde = this.stablo.poredak();
      const rezultat = this.m._dodaj_u_stablo(this.stablo.slot, v);
      const s = this.prikazi(this.mesta);
      const poruka = P('stablo.dodaj', v, rezultat, P(rezultat === 0 ? 'stablo.dodaj.0' : 'stablo.dodaj.1'), stanje(s));
      this.ishod(gde ? [poruka, ' ', P('stablo.napomena.' + gde.strana, gde.vrednost, gde.predak)] : poruka, null, tiho);
      const posle = this.nacrtano ? this.nacrtano.koren : null;
      this.otvori({ vrsta: 'dodaj', ...StabloOperacije.dodaj(pre, posle, v, rezultat, citaj, PUT_DO) }, od, true);
    }

    // The whole line through the copy event's own data: no text field of
    // millions of characters is laid out for a selection.
    kopiraj() {
      const uzmi = (e) => {
        e.clipboardData.setData('text/plain', this.ceoRed);
        e.preventDefault();
      };
      document.addEventListener('copy', uzmi);
      const kopirano = document.execCommand('copy');
      document.removeEventListener('copy', uzmi);
      this.panel.pisi('stablo-korak-poruka', P(kopirano ? 'stablo.kopirano' : 'stablo.nije-kopirano'));
      this.panel.najavi(this.panel.tekst('stablo-korak-poruka'));
    }

    // ---- The breadth-first walk, replayed with inicijalizuj_red, enqueue
    // and dequeue and recorded; its line must end as the module's own. A
    // drawn tree is recorded at once, a larger one in slices of at most
    // ODSECAK ms, the panel busy meanwhile. Then its timeline opens at step
    // `od` ('pusti' plays it from the start, 'kraj' shows its end), that
    // step not announced when tiho.
    obidji(od, tiho = false) {
      if (this.zauzet) { return; }
      this.zavrsiOperaciju();
      this.redObilaska.inicijalizuj();
      const obilazak = new ObilazakPoSirini(this.stablo, this.redObilaska, this.ceoRed, RED_DO);
      const snimak = new Snimak(obilazak, this.redObilaska);
      const otvori = () => {
        this.snimanje = null;
        const op = { vrsta: 'sirina', ...StabloOperacije.sirina(snimak, this.stablo, this.nacrtano !== null, RED_DO) };
        if (od === 'pusti') {
          this.otvori(op, 0);
          this.tok.pusti(0);
        } else {
          this.otvori(op, od === 'kraj' ? op.n - 1 : od, tiho);
        }
      };
      if (this.nacrtano) {
        snimak.snimi(Infinity);
        otvori();
        return;
      }
      this.pocni('obilazak');
      const deo = () => {
        const rok = performance.now() + ODSECAK;
        let gotov = false;
        while (!gotov && performance.now() < rok) { gotov = snimak.snimi(1000); }
        if (!gotov) {
          this.panel.pisi('stablo-korak-poruka', P('stablo.korak.tece', snimak.broj));
          this.snimanje = setTimeout(deo, 0);
          return;
        }
        this.zavrsi('obilazak');
        otvori();
      };
      this.snimanje = setTimeout(deo, 0);
    }
    zaustaviSnimanje() {
      if (this.snimanje !== null) {
        clearTimeout(this.snimanje);
        this.snimanje = null;
        this.redObilaska.isprazni();
        this.zavrsi('obilazak');
      }
    }

    // To the end: of the operation shown, or of a new walk once it has ended.
    doKraja() {
      if (this.zauzet) { return; }
      if (this.op && this.tok.i < this.tok.n - 1) {
        this.tok.naKraj();
        return;
      }
      this.obidji('kraj');
    }

    // ---- Hooks for the exercises.
    postaviKljuceve(kljucevi) {
      this.stablo.isprazni();
      kljucevi.forEach((k) => this.m._dodaj_u_stablo(this.stablo.slot, k));
      this.prikazi(new Map());
      this.ishod(null, null);
    }
    izvedi(op, ulaz, { od, posle, tiho = false } = {}) {
      if (op === 'dodaj') {
        this.dodaj(ulaz, od, tiho);
      } else if (op === 'sirina') {
        this.obidji(od === undefined ? 0 : od, tiho);
      } else {
        const vrsta = op === 'lista' ? LISTA : NIVOI;
        this.ucitaj(vrsta, { tekst: ulaz, sadrzaj: ulaz }, { od, posle, tiho });
      }
    }
    naIzbor(f) {
      this.izbor = f;
      this.prevedi();
    }
    radnik(ime) { return new Radnik(this.p, ime); }
  }

  // How the number-list loader's reading ended, from the page's reading.
  function krajListe(rezultat, citanje) {
    if (citanje.van !== undefined) { return { rezultat: 2, razlog: 'opseg', van: citanje.van }; }
    return { rezultat: 0, razlog: citanje.stoj === null ? 'kraj' : 'tekst', stoj: citanje.stoj };
  }

  return StabloPogled;
})();
