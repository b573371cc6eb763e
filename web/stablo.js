// The search-tree panel's view: both loaders on the text areas or on a
// chosen file, written into the module's file system under the names the
// loaders read, dodaj_u_stablo, the module's breadth-first line, and the
// breadth-first walk replayed step by step with the queue unit's own
// operations and marked on the drawing.
// Uses Tekstovi, Memorija (the view of the module's records), Crtez, Opis,
// and the models CitanjeUlaza and ObilazakPoSirini. Offers StabloPanel.Panel.
'use strict';

const StabloPanel = (() => {
  const T = Tekstovi.t;
  const CRTEZ_DO = 2000;      // larger trees get a summary instead of a drawing
  const RED_DO = 4000;        // characters of the breadth-first line shown
  const BEZ_POTVRDE = 1000000; // numbers or tokens a text may hold without a confirmation
  const POLJE_DO = 100000;    // characters typed or pasted into a text area; larger texts come from a file
  const ANIMACIJA_DO = 200;   // "Do kraja" animates trees up to this size, and ends larger walks at once
  const PRIKAZ_REDA = 200;    // queued values listed
  const NAJAVA_REDA = 20;     // queued values announced after a step
  const ODSECAK = 100;        // milliseconds of work before the page takes its events again
  const $ = (id) => document.getElementById(id);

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

  // The tree held by the panel's root pointer, read from the module.
  class Stablo {
    constructor(pogled) {
      this.p = pogled;
      this.slot = pogled.novo(4);
    }
    get koren() { return this.p.pokazivac(this.slot); }
    vrednost(adr) { return this.p.i32(adr, 'cvor.vrednost'); }
    levo(adr) { return this.p.u32(adr, 'cvor.levo'); }
    desno(adr) { return this.p.u32(adr, 'cvor.desno'); }
    isprazni() {
      this.p.m._obrisi_stablo(this.koren);
      this.p.postavi(this.slot, 0);
    }

    // Node count, height and the first levels, level by level in a typed
    // queue of addresses, without recursion.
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

    // The tree as Crtez draws it: {id, oznaka, levo, desno}, with a stack.
    procitaj() {
      if (!this.koren) { return null; }
      const cvor = (adr) => (adr ? { id: adr, oznaka: String(this.vrednost(adr)) } : null);
      const koren = cvor(this.koren);
      const stek = [koren];
      while (stek.length > 0) {
        const c = stek.pop();
        c.levo = cvor(this.levo(c.id));
        c.desno = cvor(this.desno(c.id));
        stek.push(...[c.levo, c.desno].filter((d) => d));
      }
      return koren;
    }

    sirina() { return this.p.ispis(() => this.p.m._most_ispisi_stablo_po_sirini(this.koren)); }
  }

  // What the loader's result says about the tree, told apart by the root
  // before and after the call and the page's own reading of the file.
  function opisListe(rezultat, citanje) {
    if (rezultat === 0) {
      return citanje.stoj === null ? T('stablo.lista.0.kraj', citanje.brojeva) :
        T('stablo.lista.0.tekst', citanje.brojeva, citanje.stoj);
    }
    if (rezultat === 1) { return T('stablo.lista.1'); }
    return citanje.van !== undefined ? T('stablo.lista.2.opseg', citanje.van, citanje.brojeva) : T('stablo.lista.2.datoteka');
  }
  function opisNivoa(rezultat, citanje, pre, posle) {
    if (rezultat === 0) {
      if (citanje.tokena === undefined) { return T('stablo.neslaganje'); }
      return posle === 0 ? T('stablo.nivoi.0.null') : T('stablo.nivoi.0');
    }
    if (rezultat === 1) {
      if (posle !== 0) { return posle === pre ? T('stablo.nivoi.1.red') : T('stablo.neslaganje'); }
      return pre !== 0 ? T('stablo.nivoi.1.gradnja') : T('stablo.nivoi.1.prazno');
    }
    // Untouched when the file could not be read at all, else released.
    const netaknuto = T(citanje.prazna ? 'stablo.nivoi.2.prazna' : 'stablo.nivoi.2.datoteka');
    if (posle !== 0) { return posle === pre ? netaknuto : T('stablo.neslaganje'); }
    if (citanje.nul) { return T('stablo.nivoi.2.nul'); }
    if (citanje.bezTokena) { return T('stablo.nivoi.2.bez'); }
    if (citanje.los !== undefined) { return T('stablo.nivoi.2.token', citanje.los, citanje.redni); }
    return pre === 0 ? netaknuto : T('stablo.neslaganje');
  }
  const stanje = (s) => (s.broj === 0 ? T('stablo.prazno') : T('stablo.velicina', s.broj, s.visina));

  // Each message shown, as the function that words it, so that a change of
  // language words it again; and the polite announcement, one for each
  // action or step.
  class Poruke {
    constructor() { this.pisano = new Map(); }
    pisi(id, f) {
      this.pisano.set(id, f);
      $(id).textContent = f ? f() : '';
    }
    // An action's outcome: its result, or its error, never both.
    ishod(rezultat, greska) {
      this.pisi('stablo-rezultat', rezultat);
      this.pisi('stablo-greska', greska);
      this.najavi($(rezultat ? 'stablo-rezultat' : 'stablo-greska').textContent);
    }
    najavi(tekst) { $('stablo-najava').textContent = tekst; }
    preformulisi() {
      this.pisano.forEach((f, id) => { if (f) { $(id).textContent = f(); } });
    }
  }

  class Panel {
    constructor(pogled) {
      this.p = pogled;
      this.m = pogled.m;
      this.stablo = new Stablo(pogled);
      this.redObilaska = new RedModula(pogled);
      this.poruke = new Poruke();
      this.ceoRed = '';        // the module's breadth-first line of the tree shown
      this.mesta = new Map();  // positions of the drawn nodes, by id
      this.nacrtano = null;    // the drawn tree as read, or null when too large
      this.obilazak = null;    // the walk in progress
      this.ispisani = [];      // the drawn nodes the walk has printed, in order
      this.animacija = null;
      this.poveziDugmad();
      Tekstovi.naPromenu(() => this.preformulisi());
      this.prikazi(new Map());
      // For the browser tests: the module's breadth-first line of the tree
      // shown, and the module itself, whose heap they fill to make calls fail.
      this.modul = this.m;
    }

    red() { return this.ceoRed; }

    poveziDugmad() {
      const na = (id, f) => $(id).addEventListener('click', f);
      na('stablo-ucitaj-listu', () => this.ucitajPolje(LISTA));
      na('stablo-ucitaj-nivoe', () => this.ucitajPolje(NIVOI));
      na('stablo-dodaj', () => this.dodaj());
      na('stablo-kopiraj', () => this.kopiraj());
      na('stablo-korak', () => this.korakPoKorak());
      na('stablo-do-kraja', () => this.doKraja());
      na('stablo-zaustavi', () => this.zaustavi());
      for (const vrsta of [LISTA, NIVOI]) {
        $(vrsta.datoteka).addEventListener('change', (e) => this.ucitajDatoteku(vrsta, e.target));
        $(vrsta.polje).addEventListener('beforeinput', (e) => this.ogranicPolje(e));
      }
    }

    preformulisi() {
      this.poruke.preformulisi();
      if (this.nacrtano) {
        this.nacrtaj(this.mesta, 0);
      } else {
        $('stablo-opis').firstChild.textContent = T('stablo.opis.sazetak');
      }
    }

    // ---- The tree shown: drawn up to CRTEZ_DO nodes, else summed up.
    prikazi(stara) {
      this.zaustaviObilazak();
      const s = this.stablo.sazetak();
      if (s.broj <= CRTEZ_DO) {
        this.nacrtano = { koren: this.stablo.procitaj() };
        this.prikaziCrtez(true);
        this.nacrtaj(stara, 500);
      } else {
        this.nacrtano = null;
        this.mesta = new Map();
        this.prikaziCrtez(false);
        const nivoi = s.prvi.map((n, i) => '  ' + i + ': ' + n).join('\n');
        this.poruke.pisi('stablo-sazetak', () => T('stablo.sazetak', s.broj, s.visina, nivoi));
      }
      this.prikaziSirinu();
      return s;
    }

    prikaziCrtez(crta) {
      $('stablo-crtez').hidden = !crta;
      $('stablo-sazetak').hidden = crta;
      if (crta) {
        this.poruke.pisi('stablo-sazetak', null);
        return;
      }
      $('stablo-opis').textContent = '';
      $('stablo-opis').appendChild(document.createElement('li')).textContent = T('stablo.opis.sazetak');
    }

    prikaziSirinu() {
      const ispis = this.stablo.sirina();
      this.ceoRed = ispis.tekst;
      const duzina = this.ceoRed.length;
      $('stablo-sirina').textContent = duzina > RED_DO ? this.ceoRed.slice(0, RED_DO) + ' ...' : this.ceoRed;
      this.poruke.pisi('stablo-duzina', () =>
        (duzina > RED_DO ? T('stablo.duzina.pocetak', duzina) : T('stablo.duzina', duzina)) + ' ' +
        T(ispis.rezultat === 0 ? 'stablo.sirina.0' : 'stablo.sirina.-1'));
      $('stablo-kopiraj').hidden = duzina <= RED_DO;
    }

    // The drawing, and beside it the list a screen reader walks instead,
    // each node with its mark.
    nacrtaj(stara, trajanje) {
      if (!this.nacrtano) { return; }
      const oznake = this.oznake();
      const koren = this.nacrtano.koren;
      this.mesta = Crtez.nacrtaj($('stablo-crtez'), koren, { stara, trajanje, oznake });
      Opis.stablo($('stablo-opis'), koren, (c) => (oznake.has(c.id) ? oznake.get(c.id).tekst : ''));
    }

    // The walk's marks: printed nodes with their place in the line, queued
    // nodes with their place in the queue, and the node just dequeued.
    oznake() {
      const o = new Map();
      if (!this.obilazak) { return o; }
      this.ispisani.forEach((id, i) => o.set(id, { klasa: 'ispisan', tekst: T('stablo.znak.ispisan', i + 1) }));
      this.redObilaska.prvi(Infinity).forEach((id, i) => o.set(id, { klasa: 'u-redu', tekst: T('stablo.znak.red', i + 1) }));
      if (this.tekuci) { o.set(this.tekuci, { klasa: 'tekuci', tekst: T('stablo.znak.tekuci') }); }
      return o;
    }

    // ---- Loading: the page's reading of the input (and the confirmation),
    // the module's call, and the tree read back and drawn, each in a task of
    // its own, so that the page takes its events between them. The panel is
    // busy (aria-busy) until the last one, and its buttons do nothing
    // meanwhile.
    zauzet() { return $('panel-stablo').getAttribute('aria-busy') === 'true'; }
    zauzmi(da) {
      if (da) { $('panel-stablo').setAttribute('aria-busy', 'true'); } else { $('panel-stablo').removeAttribute('aria-busy'); }
    }
    // Runs posao in a task of its own; a throw ends the busy state.
    zadatak(posao) {
      setTimeout(() => {
        try {
          posao();
        } catch (e) {
          this.zauzmi(false);
          throw e;
        }
      }, 0);
    }

    ucitajPolje(vrsta) {
      if (this.zauzet()) { return; }
      const tekst = $(vrsta.polje).value;
      this.ucitaj(vrsta, { tekst, sadrzaj: tekst });
    }

    // A chosen file goes to the loader byte for byte; the page reads it as
    // UTF-8, in which every byte that is not ASCII stays a character that is
    // neither a digit nor a delimiter, as it is for the loaders.
    ucitajDatoteku(vrsta, izbor) {
      const datoteka = izbor.files[0];
      if (!datoteka || this.zauzet()) { return; }
      this.zauzmi(true);
      datoteka.arrayBuffer().then((bafer) => {
        izbor.value = '';
        const sadrzaj = new Uint8Array(bafer);
        this.zauzmi(false);
        this.ucitaj(vrsta, { tekst: new TextDecoder().decode(sadrzaj), sadrzaj, datoteka: datoteka.name });
      }, () => this.zauzmi(false));
    }

    // Typing or pasting stops at POLJE_DO characters: a text area holding a
    // million lines takes gigabytes of the renderer's memory to lay out.
    ogranicPolje(e) {
      const polje = e.target;
      const dodato = e.data !== null && e.data !== undefined ? e.data.length :
        e.dataTransfer ? e.dataTransfer.getData('text/plain').length : 0;
      const duzina = polje.value.length - (polje.selectionEnd - polje.selectionStart) + dodato;
      if (!e.inputType.startsWith('insert') || duzina <= POLJE_DO) { return; }
      e.preventDefault();
      this.poruke.pisi('stablo-greska', () => T('stablo.polje.veliko', duzina, POLJE_DO));
      this.poruke.najavi($('stablo-greska').textContent);
    }

    ucitaj(vrsta, izvor) {
      this.zaustaviObilazak();
      const citanje = vrsta.citaj(izvor.tekst);
      const vrednosti = vrsta.vrednosti(citanje);
      if (vrednosti > BEZ_POTVRDE && !window.confirm(T('stablo.potvrda', vrednosti, BEZ_POTVRDE))) {
        this.poruke.ishod(() => T('stablo.odustato'), null);
        return;
      }
      this.zauzmi(true);
      this.poruke.pisi('stablo-greska', null);
      this.poruke.pisi('stablo-rezultat', () => T('stablo.ucitavam', vrsta.ime, vrsta.funkcija));
      this.zadatak(() => this.pozovi(vrsta, izvor.sadrzaj, citanje));
    }

    pozovi(vrsta, sadrzaj, citanje) {
      const pocetak = performance.now();
      this.m.FS.writeFile(vrsta.ime, sadrzaj);
      const putanja = this.p.niska(vrsta.ime);
      if (putanja === 0) {
        this.poruke.ishod(null, () => T('stablo.bez-putanje'));
        this.zauzmi(false);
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
      const s = this.prikazi(new Map());
      const prikaz = performance.now() - crtanje;
      const opis = vrsta === LISTA ? () => opisListe(rezultat, citanje) : () => opisNivoa(rezultat, citanje, pre, posle);
      this.poruke.ishod(() => T('stablo.poziv', vrsta.ime, vrsta.funkcija, rezultat, opis(), stanje(s)) +
        (vrsta === LISTA ? ' ' + T('stablo.sveze') : ''), null);
      this.poruke.pisi('stablo-vreme', () => T('stablo.vreme', trajanje.toFixed(0), prikaz.toFixed(0)));
      this.zauzmi(false);
    }

    dodaj() {
      if (this.zauzet()) { return; }
      const v = Memorija.kljuc32($('stablo-vrednost').value);
      if (v === null) {
        this.poruke.ishod(null, () => T('stablo.vrednost.greska'));
        return;
      }
      const rezultat = this.m._dodaj_u_stablo(this.stablo.slot, v);
      const s = this.prikazi(this.mesta);
      this.poruke.ishod(() => T('stablo.dodaj', v, rezultat, T(rezultat === 0 ? 'stablo.dodaj.0' : 'stablo.dodaj.1'), stanje(s)), null);
    }

    // The whole line through the copy event's own data: no text field of
    // millions of characters is laid out for the selection.
    kopiraj() {
      const uzmi = (e) => {
        e.clipboardData.setData('text/plain', this.ceoRed);
        e.preventDefault();
      };
      document.addEventListener('copy', uzmi);
      const kopirano = document.execCommand('copy');
      document.removeEventListener('copy', uzmi);
      this.poruke.pisi('stablo-korak-poruka', () => T(kopirano ? 'stablo.kopirano' : 'stablo.nije-kopirano'));
      this.poruke.najavi($('stablo-korak-poruka').textContent);
    }

    // ---- The breadth-first walk, replayed with inicijalizuj_red, enqueue
    // and dequeue; its line must end as the module's own.
    zaustaviAnimaciju() {
      if (this.animacija) {
        clearTimeout(this.animacija);
        this.animacija = null;
      }
      if (document.activeElement === $('stablo-zaustavi')) { $('stablo-do-kraja').focus(); }
      $('stablo-zaustavi').disabled = true;
    }
    zaustaviObilazak() {
      this.zaustaviAnimaciju();
      if (this.obilazak) {
        this.redObilaska.isprazni();
        this.obilazak = null;
      }
      this.ispisani = [];
      this.tekuci = 0;
      this.poruke.pisi('stablo-red', null);
      this.poruke.pisi('stablo-korak-poruka', null);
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
      const korak = this.obilazak.korak();
      this.korak = korak;
      this.tekuci = korak.vrsta === 'dequeue' ? korak.cvor : 0;
      if (korak.vrsta === 'dequeue' && this.nacrtano) { this.ispisani.push(korak.cvor); }
      return korak.vrsta !== 'kraj' && korak.vrsta !== 'enqueue.1';
    }
    // The step's sentence, as a function that words it in the language of
    // the moment from what the step did.
    poruka() {
      const k = this.korak;
      if (k.vrsta === 'dequeue') {
        const tekuci = this.stablo.vrednost(k.cvor);
        const deca = k.deca.map((d) => this.stablo.vrednost(d)).join(', ');
        return () => T('stablo.korak.dequeue', tekuci, deca || T('stablo.korak.nista'));
      }
      const kljuc = k.vrsta === 'kraj' ? (this.obilazak.isto ? 'stablo.korak.isto' : 'stablo.korak.razlika') :
        'stablo.korak.' + k.vrsta;
      return () => T(kljuc);
    }
    // The queue and the line so far beside the drawing, and the marks on it;
    // the sentence and the queue's first values are announced, unless tiho
    // (the steps of an animated walk, announced once at its end).
    prikaziKorak(dodatak, tiho) {
      const vrednosti = this.redObilaska.prvi(PRIKAZ_REDA).map((id) => this.stablo.vrednost(id));
      const u = this.redObilaska.duzina;
      const o = this.obilazak;
      const linija = o.duzinaLinije > RED_DO ? o.pocetakLinije.slice(0, RED_DO) + ' ...' : o.pocetakLinije;
      const red = vrednosti.join(' ') + (u > vrednosti.length ? ' ...' : '');
      this.poruke.pisi('stablo-red', () => T('stablo.red', u, red, linija));
      const f = this.poruka();
      this.poruke.pisi('stablo-korak-poruka', dodatak ? () => f() + ' ' + T(dodatak) : f);
      this.nacrtaj(this.mesta, 0);
      if (tiho) { return; }
      const uRedu = u === 0 ? T('stablo.najava.prazan-red') : vrednosti.slice(0, NAJAVA_REDA).join(' ') + (u > NAJAVA_REDA ? ' ...' : '');
      this.poruke.najavi(T('stablo.najava.korak', $('stablo-korak-poruka').textContent, uRedu));
    }

    korakPoKorak() {
      if (this.zauzet()) { return; }
      this.zaustaviAnimaciju();
      this.zapocniObilazak();
      this.jedanKorak();
      this.prikaziKorak();
    }

    // Small trees are walked step by step on a timer; larger walks run to
    // the end at once, with the same queue operations, in slices of at most
    // ODSECAK ms so that the page stays live. "Zaustavi" stops either.
    doKraja() {
      if (this.zauzet()) { return; }
      this.zaustaviAnimaciju();
      this.zapocniObilazak();
      $('stablo-zaustavi').disabled = false;
      if (!this.nacrtano || !this.nacrtano.koren || this.mesta.size > ANIMACIJA_DO) {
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
        const broj = this.obilazak.ispisano;
        this.poruke.pisi('stablo-korak-poruka', () => T('stablo.korak.tece', broj));
        this.animacija = setTimeout(() => this.deoObilaska(), 0);
        return;
      }
      this.animacija = null;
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

  return { Panel };
})();
