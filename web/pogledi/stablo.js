// The search-tree panel: both loaders on the text areas or on a chosen file,
// written into the module's file system under the names the loaders read,
// dodaj_u_stablo, the module's breadth-first line, and the breadth-first walk
// replayed step by step with the queue unit's own operations and marked on
// the drawing.
// Uses: CitanjeUlaza, ObilazakPoSirini, Brojevi, Memorija.Pogled (the
// module), Panel, Dijalog, Crtez, Opis, Tekstovi. Offers: the global class
// `StabloPogled`, built by the page with the view of the structures' module.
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

  // The two loaders, each with its file, its text area and file chooser,
  // and the page's reading of its input.
  const LISTA = {
    ime: 'ulaz.txt', funkcija: 'ucitaj_stablo_iz_datoteke', polje: 'stablo-ulaz', datoteka: 'stablo-datoteka',
    citaj: (tekst) => CitanjeUlaza.listaBrojeva(tekst), vrednosti: (citanje) => citanje.brojeva,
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
      this.obilazak = null;    // the walk in progress
      this.korak = null;       // what its last step did
      this.ispisani = [];      // the drawn nodes it has printed, in order
      this.animacija = null;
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
      na('stablo-korak', () => this.korakPoKorak());
      na('stablo-do-kraja', () => this.doKraja());
      na('stablo-zaustavi', () => this.zaustavi());
      for (const vrsta of [LISTA, NIVOI]) {
        this.el(vrsta.datoteka).addEventListener('change', (e) => this.ucitajDatoteku(vrsta, e.target));
        this.el(vrsta.polje).addEventListener('beforeinput', (e) => this.ogranicPolje(e));
      }
    }

    prevedi() {
      if (this.nacrtano) {
        this.nacrtaj(this.mesta, 0, this.animacija !== null);
      } else {
        this.el('stablo-opis').firstChild.textContent = Tekstovi.t('stablo.opis.sazetak');
      }
    }

    // An action's outcome: its result, or its error, never both; announced.
    ishod(rezultat, greska) {
      this.panel.pisi('stablo-rezultat', rezultat);
      this.panel.pisi('stablo-greska', greska);
      this.panel.pisi('stablo-vreme', null);
      this.panel.najavi(rezultat || greska);
    }

    // ---- The tree shown: drawn up to CRTEZ_DO nodes, else summed up. The
    // breadth-first line of a larger tree is printed in a task of its own;
    // posle() is called once the line is shown.
    prikazi(stara, posle = () => {}) {
      this.zaustaviObilazak();
      const s = this.stablo.sazetak();
      if (s.broj <= CRTEZ_DO) {
        this.nacrtano = { koren: this.stablo.procitaj() };
        this.prikaziCrtez(true);
        this.nacrtaj(stara, 500);
        this.prikaziSirinu();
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

    // The drawing, and beside it the list a screen reader walks instead,
    // each node with its mark. zadrzi: the drawing stays busy after it.
    nacrtaj(stara, trajanje, zadrzi) {
      if (!this.nacrtano) { return; }
      const oznake = this.oznake();
      const koren = this.nacrtano.koren;
      this.mesta = Crtez.nacrtaj(this.svg, koren, { stara, trajanje, oznake, zadrzi, mestoZaOznake: true });
      Opis.stablo(this.el('stablo-opis'), koren, (c) => (oznake.has(c.id) ? oznake.get(c.id).tekst : ''));
    }

    // The walk's marks: printed nodes with their place in the line, queued
    // nodes with their place in the queue, and the node just dequeued.
    oznake() {
      const o = new Map();
      if (!this.obilazak) { return o; }
      const t = Tekstovi.t;
      this.ispisani.forEach((id, i) => o.set(id, { klasa: 'ispisan', tekst: t('stablo.znak.ispisan', i + 1) }));
      this.redObilaska.prvi(Infinity).forEach((id, i) => o.set(id, { klasa: 'u-redu', tekst: t('stablo.znak.red', i + 1) }));
      if (this.korak && this.korak.vrsta === 'dequeue') {
        o.set(this.korak.cvor, { klasa: 'tekuci', tekst: t('stablo.znak.tekuci') });
      }
      return o;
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

    ucitaj(vrsta, izvor) {
      this.zaustaviObilazak();
      const citanje = vrsta.citaj(izvor.tekst);
      const vrednosti = vrsta.vrednosti(citanje);
      this.pocni();
      this.panel.pisi('stablo-greska', null);
      this.panel.pisi('stablo-rezultat', P('stablo.ucitavam', vrsta.ime, vrsta.funkcija));
      const pozovi = () => this.zadatak(() => this.pozovi(vrsta, izvor.sadrzaj, citanje));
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

    pozovi(vrsta, sadrzaj, citanje) {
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
      const rezultat = this.m['_' + vrsta.funkcija](putanja, this.stablo.slot);
      this.m._free(putanja);
      const poziv = { vrsta, citanje, rezultat, pre, posle: this.stablo.koren, trajanje: performance.now() - pocetak };
      this.zadatak(() => this.prikaziUcitano(poziv));
    }

    prikaziUcitano({ vrsta, citanje, rezultat, pre, posle, trajanje }) {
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
      this.ishod(vrsta === LISTA ? [poziv, ' ', P('stablo.sveze')] : poziv, null);
      ishodNapisan = true;
      if (vreme) { this.panel.pisi('stablo-vreme', vreme); }
      this.zavrsi();
    }

    dodaj() {
      if (this.zauzet) { return; }
      const v = Brojevi.kljuc32(this.el('stablo-vrednost').value);
      if (v === null) {
        this.ishod(null, P('stablo.vrednost.greska'));
        return;
      }
      const rezultat = this.m._dodaj_u_stablo(this.stablo.slot, v);
      const s = this.prikazi(this.mesta);
      this.ishod(P('stablo.dodaj', v, rezultat, P(rezultat === 0 ? 'stablo.dodaj.0' : 'stablo.dodaj.1'), stanje(s)), null);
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
    // and dequeue; its line must end as the module's own.
    zaustaviAnimaciju() {
      if (this.animacija) {
        clearTimeout(this.animacija);
        this.animacija = null;
        Crtez.zavrsi(this.svg);
      }
      this.panel.gotovo('obilazak');
      if (document.activeElement === this.el('stablo-zaustavi')) { this.el('stablo-do-kraja').focus(); }
      this.el('stablo-zaustavi').disabled = true;
    }
    zaustaviObilazak() {
      this.zaustaviAnimaciju();
      if (this.obilazak) {
        this.redObilaska.isprazni();
        this.obilazak = null;
      }
      this.korak = null;
      this.ispisani = [];
      this.panel.pisi('stablo-red', null);
      this.panel.pisi('stablo-korak-poruka', null);
    }
    // A new walk when none is going or the last one has ended.
    zapocniObilazak() {
      if (this.obilazak && this.obilazak.gotov) { this.zaustaviObilazak(); }
      if (!this.obilazak) {
        this.redObilaska.inicijalizuj();
        this.obilazak = new ObilazakPoSirini(this.stablo, this.redObilaska, this.ceoRed, RED_DO);
      }
    }
    // One step; false once the walk is over.
    jedanKorak() {
      this.korak = this.obilazak.korak();
      if (this.korak.vrsta === 'dequeue' && this.nacrtano) { this.ispisani.push(this.korak.cvor); }
      return !this.obilazak.gotov;
    }
    // The step's sentence, from what the step did.
    poruka() {
      const k = this.korak;
      if (k.vrsta === 'dequeue') {
        const deca = k.deca.map((d) => this.stablo.vrednost(d)).join(', ');
        return P('stablo.korak.dequeue', this.stablo.vrednost(k.cvor), deca || P('stablo.korak.nista'));
      }
      if (k.vrsta === 'kraj') { return P(this.obilazak.isto ? 'stablo.korak.isto' : 'stablo.korak.razlika'); }
      return P('stablo.korak.' + k.vrsta);
    }
    // The queue and the line so far beside the drawing, and the marks on it;
    // the sentence and the queue's first values are announced, unless tiho
    // (the steps of an animated walk, announced once at its end).
    prikaziKorak(dodatak, tiho) {
      const vrednosti = this.redObilaska.prvi(PRIKAZ_REDA).map((id) => this.stablo.vrednost(id));
      const u = this.redObilaska.duzina;
      const o = this.obilazak;
      const linija = o.duzinaLinije > RED_DO ? o.pocetakLinije.slice(0, RED_DO) + ' ...' : o.pocetakLinije;
      this.panel.pisi('stablo-red', P('stablo.red', u, vrednosti.join(' ') + (u > vrednosti.length ? ' ...' : ''), linija));
      const poruka = this.poruka();
      this.panel.pisi('stablo-korak-poruka', dodatak ? [poruka, ' ', P(dodatak)] : poruka);
      this.nacrtaj(this.mesta, 0, tiho);
      if (tiho) { return; }
      const uRedu = u === 0 ? P('stablo.najava.prazan-red') :
        vrednosti.slice(0, NAJAVA_REDA).join(' ') + (u > NAJAVA_REDA ? ' ...' : '');
      this.panel.najavi(P('stablo.najava.korak', this.panel.tekst('stablo-korak-poruka'), uRedu));
    }

    korakPoKorak() {
      if (this.zauzet) { return; }
      this.zaustaviAnimaciju();
      this.zapocniObilazak();
      this.jedanKorak();
      this.prikaziKorak();
    }

    // Small trees are walked step by step on a timer, the drawing busy
    // meanwhile; larger walks run to the end at once, with the same queue
    // operations, in slices of at most ODSECAK ms so that the page stays
    // live, the panel busy meanwhile. "Zaustavi" stops either.
    doKraja() {
      if (this.zauzet) { return; }
      this.zaustaviAnimaciju();
      this.zapocniObilazak();
      this.el('stablo-zaustavi').disabled = false;
      if (!this.nacrtano || !this.nacrtano.koren || this.mesta.size > ANIMACIJA_DO) {
        this.panel.radi('obilazak');
        this.deoObilaska();
      } else {
        this.animiraj(Math.max(20, Math.min(300, 4000 / this.mesta.size)));
      }
    }
    deoObilaska() {
      const rok = performance.now() + ODSECAK;
      let jos = true;
      while (jos && performance.now() < rok) {
        for (let i = 0; i < 1000 && jos; ++i) { jos = this.jedanKorak(); }
      }
      if (jos) {
        this.panel.pisi('stablo-korak-poruka', P('stablo.korak.tece', this.obilazak.ispisano));
        this.animacija = setTimeout(() => this.deoObilaska(), 0);
        return;
      }
      this.zaustaviAnimaciju();
      this.prikaziKorak();
    }
    animiraj(pauza) {
      const jos = this.jedanKorak();
      this.prikaziKorak(null, jos);
      this.animacija = jos ? setTimeout(() => this.animiraj(pauza), pauza) : null;
      if (!jos) { this.zaustaviAnimaciju(); }
    }
    zaustavi() {
      this.zaustaviAnimaciju();
      this.prikaziKorak('stablo.korak.zaustavljeno');
    }
  }

  return StabloPogled;
})();
