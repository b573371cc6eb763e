// The AVL panel. The verdict, both printouts and the last drawing of every
// operation come from the module's own records and output; the steps before
// it come from the model's trace (AvlTrag), whose last tree is checked
// against the module's, node for node and by position.
// Uses: AvlTrag, Brojevi, Memorija.Pogled (the module), Panel, Dijalog,
// Crtez, Opis, AvlIzvor, AvlDnevnik (the log's list), Tekstovi.
// Offers: the global class `AvlPogled`, built by the page with the view of
// the structures' module.
'use strict';

class AvlPogled {
  static DEMO = [['ubaci', 10], ['ubaci', 20], ['ubaci', 30], ['ubaci', 40], ['ubaci', 50], ['ubaci', 25],
    ['nadji', 25], ['obrisi', 40]];
  // Milliseconds of the glide and of the pause after it, by speed.
  static BRZINE = [[0, 0], [1100, 1700], [650, 1000], [300, 450]];
  static SLUCAJNIH = 7;
  static brojCvorova(c) { return c ? 1 + AvlPogled.brojCvorova(c.levo) + AvlPogled.brojCvorova(c.desno) : 0; }

  constructor(pogled) {
    this.pogled = pogled;
    this.m = pogled.m;
    this.panel = new Panel('panel-avl', 'avl-najava');
    this.el = (id) => this.panel.el(id);
    this.svg = this.el('avl-crtez');
    this.koren = pogled.novo(4);
    this.model = AvlTrag.novoStablo();
    this.dnevnik = [];
    this.pozicija = 0;     // log entries that the tree reflects
    this.demoKorak = 0;
    this.naCekanju = null; // an operation waiting for its prediction
    this.tok = null;       // the trace shown: {unos, i, tajmer, poznata, predvidjanje, ocenjeno}
    this.nacrtano = { stablo: null, oznake: new Map() };
    this.dnevnikLista = new AvlDnevnik(this.el('avl-dnevnik'), { ponovi: (i) => this.ponovi(i), nazad: () => this.nazadNaKraj() });
    this.napraviBrzine();
    this.povezi();
    this.panel.naPromenuJezika(() => this.prevedi());
    this.prevediKontrole();
    this.crtaj(null, {});
    this.prikaziIzlaz(null, null);
  }

  // ---- Reading the module.
  koreniCvor() { return this.pogled.pokazivac(this.koren); }
  modulovo() {
    return this.pogled.stablo(this.koreniCvor(), 'avl', (c) => {
      c.id = 'a' + c.adresa;
      c.balans = AvlTrag.visina(c.levo) - AvlTrag.visina(c.desno);
      c.oznaka = `${c.kljuc}(h=${c.visina},f=${c.balans})`;
      c.kratko = String(c.kljuc);
    });
  }
  ispravno() { return this.m._avl_proveri(this.koreniCvor()) !== 0; }

  // ---- Controls.
  napraviBrzine() {
    const izbor = this.el('avl-brzina');
    AvlPogled.BRZINE.forEach((_, b) => {
      const opcija = document.createElement('option');
      opcija.value = String(b);
      opcija.setAttribute('data-tekst', 'avl.brzina.' + b);
      izbor.appendChild(opcija);
    });
    // A learner who asks the system for reduced motion starts without animation.
    izbor.value = Panel.smanjenoKretanje() ? '0' : '2';
  }
  prevediKontrole() {
    Tekstovi.prevedi(this.panel.sekcija);
    this.el('avl-predvidjanje').placeholder = Tekstovi.t('avl.predvidjanje.primer');
  }
  brzina() { return AvlPogled.BRZINE[Number(this.el('avl-brzina').value)]; }
  korakPoKorak() { return this.el('avl-koraci').checked; }

  povezi() {
    const naKlik = (id, f) => this.el(id).addEventListener('click', f);
    [['avl-ubaci', 'ubaci'], ['avl-obrisi', 'obrisi'], ['avl-nadji', 'nadji']].forEach(([id, op]) => {
      naKlik(id, () => this.izPolja(op));
    });
    this.el('avl-kljuc').addEventListener('keydown', (e) => { if (e.key === 'Enter') { this.izPolja('ubaci'); } });
    this.el('avl-predvidjanje').addEventListener('keydown', (e) => { if (e.key === 'Enter') { this.predvidjeno(); } });
    naKlik('avl-oslobodi', () => this.izvedi('oslobodi', 0, { posle: () => { this.demoKorak = 0; } }));
    naKlik('avl-slucajni', () => this.slucajni());
    naKlik('avl-demo', () => this.sledeciDemo());
    naKlik('avl-sledeci', () => this.pomeri(1));
    naKlik('avl-prethodni', () => this.pomeri(-1));
    this.el('avl-vezba').addEventListener('change', () => {
      this.el('avl-vezba-polje').hidden = !this.el('avl-vezba').checked;
      this.naCekanju = null;
    });
    this.el('avl-koraci').addEventListener('change', () => { if (!this.korakPoKorak()) { this.zavrsiTok(); } });
  }

  izPolja(op) {
    const kljuc = Brojevi.kljuc32(this.el('avl-kljuc').value);
    if (kljuc === null) {
      this.ocistiPoruke();
      this.panel.pisi('avl-greska', Tekstovi.poruka('avl.greska.kljuc'));
      return;
    }
    this.panel.pisi('avl-greska', null);
    this.izvedi(op, kljuc);
  }

  // ---- Applying an operation to the module and the model. Returns its log
  // entry with the steps to show; an entry is never changed afterwards.
  primeni(op, kljuc) {
    const unos = { op, kljuc, zapis: [], koraci: [], funkcija: 'avl_' + op };
    let trazeno = null;
    if (op === 'ubaci') {
      const ubacen = this.m._avl_ubaci(this.koren, kljuc) !== 0;
      unos.rezultat = Tekstovi.poruka(ubacen ? 'avl.rezultat.ubacen' : 'avl.rezultat.alokacija');
      if (ubacen) { Object.assign(unos, this.trag(AvlTrag.ubaci(this.model, kljuc))); }
    } else if (op === 'obrisi') {
      const obrisan = this.m._avl_obrisi(this.koren, kljuc) !== 0;
      Object.assign(unos, this.trag(AvlTrag.obrisi(this.model, kljuc)));
      unos.rezultat = Tekstovi.poruka(obrisan ? 'avl.rezultat.obrisan' : 'avl.rezultat.nema');
    } else if (op === 'nadji') {
      trazeno = this.m._avl_nadji(this.koreniCvor(), kljuc) >>> 0;
      unos.rezultat = Tekstovi.poruka(trazeno !== 0 ? 'avl.rezultat.postoji' : 'avl.rezultat.nePostoji');
    } else {
      this.m._avl_oslobodi(this.koreniCvor());
      this.pogled.postavi(this.koren, 0);
      this.model = AvlTrag.novoStablo();
      unos.rezultat = Tekstovi.poruka('avl.rezultat.oslobodjeno');
    }
    unos.koraci.push(this.poslednjiKorak(unos, trazeno));
    return unos;
  }
  trag(trag) { return { zapis: trag.zapis, koraci: trag.koraci }; }

  // The last step: the module's tree read from its records, with the ids of
  // the model's nodes when the two agree, the search path of avl_nadji
  // (which stops at the first equal key) and the nodes out of order.
  poslednjiKorak(unos, trazeno) {
    const stablo = this.modulovo();
    unos.slaze = AvlTrag.isto(stablo, this.model.koren);
    if (unos.slaze) { AvlTrag.upari(stablo, this.model.koren); }
    const oznake = new Map();
    let fokus = unos.koraci.length ? unos.koraci[unos.koraci.length - 1].fokus : undefined;
    if (trazeno) {
      let c = stablo;
      for (; c.kljuc !== unos.kljuc; c = unos.kljuc < c.kljuc ? c.levo : c.desno) {
        oznake.set(c.id, { klasa: 'put', tekst: Tekstovi.poruka('avl.oznaka.put') });
      }
      oznake.set(c.id, { klasa: 'nadjen', tekst: Tekstovi.poruka('avl.oznaka.nadjen') });
      fokus = c.id;
    }
    if (!this.ispravno()) {
      AvlTrag.vanReda(stablo).forEach((c) => oznake.set(c.id, { klasa: 'pogresan', tekst: Tekstovi.poruka('avl.oznaka.vanReda') }));
    }
    return { funkcija: unos.funkcija, kraj: true, stablo, oznake, fokus,
      tekst: Tekstovi.poruka(unos.slaze ? 'avl.korak.kraj' : 'avl.korak.krajRazlika', this.tekstOperacije(unos)) };
  }

  tekstOperacije(unos) { return unos.op === 'oslobodi' ? 'avl_oslobodi' : `avl_${unos.op}(${unos.kljuc})`; }
  tekstUnosa(unos) { return () => this.tekstOperacije(unos) + ': ' + Tekstovi.sroci(unos.rezultat); }
  rebalansiranja(zapis) {
    if (zapis.length === 0) { return Tekstovi.poruka('avl.rebalans.nema'); }
    return zapis.flatMap((z, i) => [i ? ', ' : '', Tekstovi.poruka('avl.rebalans.kod', Tekstovi.poruka('avl.rebalans.' + z.vrsta), z.kljuc)]);
  }

  // The verdict, the printouts and the message for the module's tree now.
  // poruka: the message, when not the entry's own.
  prikaziIzlaz(unos, poruka) {
    const ispravno = this.ispravno();
    this.panel.pisi('avl-provera', Tekstovi.poruka(ispravno ? 'avl.provera.ok' : 'avl.provera.lose'), ispravno ? 'dobro' : 'lose');
    let zasto = null;
    if (!ispravno) {
      const stablo = this.modulovo();
      const van = AvlTrag.uravnotezeno(stablo) ? AvlTrag.vanReda(stablo) : [];
      if (van.length > 0) { zasto = Tekstovi.poruka('avl.provera.jednaki', van[0].kljuc); }
    }
    this.panel.pisi('avl-provera-zasto', zasto);
    this.el('avl-inorder').textContent = this.pogled.ispis(() => this.m._most_avl_ispisi_inorder(this.koreniCvor())).tekst;
    this.el('avl-sideways').textContent = this.pogled.ispis(() => this.m._most_avl_ispisi_stablo(this.koreniCvor())).tekst;
    this.panel.pisi('avl-model', unos && !unos.slaze ? Tekstovi.poruka('avl.model.razlika') : null);
    this.panel.pisi('avl-poruka', poruka !== undefined ? poruka : unos ? this.tekstUnosa(unos) : null);
  }

  // ---- The drawing, and beside it the list that a screen reader walks
  // instead, each node with its key, height, balance and mark.
  reciOznake(oznake) {
    const recene = new Map();
    oznake.forEach((o, id) => recene.set(id, { klasa: o.klasa, tekst: Tekstovi.sroci(o.tekst), opis: Tekstovi.sroci(o.opis || o.tekst) }));
    return recene;
  }
  crtaj(stablo, opcije) {
    this.nacrtano = { stablo, oznake: opcije.oznake || new Map() };
    const recene = this.reciOznake(this.nacrtano.oznake);
    const mesta = Crtez.nacrtaj(this.svg, stablo, { ...opcije, oznake: recene });
    this.opisi(recene);
    return mesta;
  }
  opisi(recene) {
    Opis.stablo(this.el('avl-opis'), this.nacrtano.stablo, (c) => (recene.has(c.id) ? recene.get(c.id).opis : ''));
  }

  // ---- Playing a trace. tiho: nothing is announced (a step played on the
  // timer, or an operation of an action that shows several).
  pokazi(i, trajanje, zadrzi, tiho) {
    const tok = this.tok;
    const koraci = tok.unos.koraci;
    const korak = koraci[i];
    tok.i = i;
    let putuje;
    if (korak.putuje && tok.poznata.has(korak.putuje.odId) && trajanje > 0) {
      putuje = { od: tok.poznata.get(korak.putuje.odId), id: korak.putuje.id, tekst: korak.putuje.tekst };
    }
    const mesta = this.crtaj(korak.stablo, { trajanje, oznake: korak.oznake, fokus: korak.fokus, kljucPutuje: putuje, zadrzi });
    mesta.forEach((v, id) => tok.poznata.set(id, v));
    this.panel.pisi('avl-korak', Tekstovi.poruka('avl.korak.broj', i + 1, koraci.length, korak.funkcija, korak.tekst));
    this.svg.dataset.korak = String(i + 1);
    this.svg.dataset.funkcija = korak.funkcija;
    const poslednji = i === koraci.length - 1;
    this.panel.pisi('avl-izlaz-napomena', poslednji ? null : Tekstovi.poruka('avl.izlaz.konacno', i + 1, koraci.length));
    this.el('avl-prethodni').setAttribute('aria-disabled', String(i === 0));
    this.el('avl-sledeci').setAttribute('aria-disabled', String(poslednji));
    AvlIzvor.istakni(korak.funkcija);
    if (poslednji && !tok.ocenjeno) {
      tok.ocenjeno = true;
      this.zavrseno(tok);
    }
    if (!tiho) { this.najaviKorak(); }
  }

  // What is said of the step shown: its sentence, and at the end of the
  // operation also the module's result, the rebalancings, the verdict and
  // the practice grade.
  najaviKorak() {
    const { unos, i, ocenjeno } = this.tok;
    const poslednji = i === unos.koraci.length - 1;
    const delovi = [];
    if (i === 0 || (ocenjeno && poslednji)) { delovi.push(this.panel.tekst('avl-poruka')); }
    delovi.push(this.panel.tekst('avl-korak'));
    if (poslednji) {
      delovi.push(this.panel.tekst('avl-rebalans'), this.panel.tekst('avl-vezba-ocena'),
        Tekstovi.t('avl.najava.provera', this.panel.tekst('avl-provera')), this.panel.tekst('avl-provera-zasto'));
    }
    this.panel.najavi(delovi.filter((d) => d).join(' '));
  }

  // What is shown once an operation has been shown to its end.
  zavrseno({ unos, predvidjanje }) {
    const menja = unos.op === 'ubaci' || unos.op === 'obrisi';
    this.panel.pisi('avl-rebalans', menja ? Tekstovi.poruka('avl.rebalans.spisak', this.rebalansiranja(unos.zapis)) : null);
    if (predvidjanje) {
      const tacno = unos.vezba === 'tacno';
      this.panel.pisi('avl-vezba-ocena', tacno ? Tekstovi.poruka('avl.vezba.tacno') :
        Tekstovi.poruka('avl.vezba.netacno', this.rebalansiranja(predvidjanje), this.rebalansiranja(unos.zapis)),
      'poruka ' + (tacno ? 'dobro' : 'lose'));
    }
    this.osveziDnevnik();
  }

  zaustaviTajmer() {
    if (this.tok && this.tok.tajmer) {
      clearTimeout(this.tok.tajmer);
      this.tok.tajmer = null;
    }
  }
  // Shows the rest of the current trace at once; a trace cut short by a new
  // action is not announced: the new one is.
  zavrsiTok() {
    if (!this.tok) { return; }
    this.zaustaviTajmer();
    const poslednji = this.tok.unos.koraci.length - 1;
    if (this.tok.i !== poslednji || this.svg.dataset.animacija === 'radi') { this.pokazi(poslednji, 0, false, true); }
  }
  reprodukuj(unos, predvidjanje, brzo, tiho) {
    this.zavrsiTok();
    this.tok = { unos, i: 0, tajmer: null, poznata: new Map(), predvidjanje, ocenjeno: false };
    const [klizanje, pauza] = brzo ? AvlPogled.BRZINE[0] : this.brzina();
    const poslednji = unos.koraci.length - 1;
    if (this.korakPoKorak()) {
      this.pokazi(0, klizanje, false, tiho);
    } else if (klizanje === 0) {
      this.pokazi(poslednji, 0, false, tiho);
    } else {
      const tok = this.tok;
      const dalje = (i) => {
        this.pokazi(i, klizanje, i < poslednji, tiho || i < poslednji);
        if (i < poslednji) { tok.tajmer = setTimeout(() => dalje(i + 1), klizanje + pauza); }
      };
      dalje(0);
    }
  }
  pomeri(smer) {
    if (!this.tok) { return; }
    const i = this.tok.i + smer;
    if (i < 0 || i >= this.tok.unos.koraci.length) { return; }
    this.zaustaviTajmer();
    this.pokazi(i, this.brzina()[0] || AvlPogled.BRZINE[3][0], false);
  }

  // ---- Operations.
  ocistiPoruke() {
    ['avl-greska', 'avl-vezba-ocena', 'avl-rebalans', 'avl-korak', 'avl-poruka'].forEach((id) => this.panel.pisi(id, null));
  }
  // A new operation after a replay drops the later log entries: the page's
  // dialog asks first, and `dalje` runs only once the learner agrees (at
  // once when nothing would be dropped).
  posleBrisanja(dalje) {
    const brise = this.dnevnik.length - this.pozicija;
    if (brise === 0) { dalje(); return; }
    Dijalog.potvrdi(Tekstovi.poruka('avl.dnevnik.brise', brise)).then((da) => {
      if (da) {
        dalje();
      } else {
        this.panel.pisi('avl-poruka', Tekstovi.poruka('avl.dnevnik.zadrzano'));
        this.panel.najavi(this.panel.tekst('avl-poruka'));
      }
    });
  }

  // opcije: {bezOcene, brzo, posle, tiho, potvrdjeno}.
  izvedi(op, kljuc, opcije = {}) {
    this.zavrsiTok();
    this.ocistiPoruke();
    this.naCekanju = null;
    const dalje = () => this.izvediPotvrdjeno(op, kljuc, opcije);
    if (opcije.potvrdjeno) { dalje(); } else { this.posleBrisanja(dalje); }
  }
  izvediPotvrdjeno(op, kljuc, opcije) {
    let predvidjanje = null;
    if (this.el('avl-vezba').checked && !opcije.bezOcene && (op === 'ubaci' || op === 'obrisi')) {
      predvidjanje = this.predvidjanje(op, kljuc, opcije);
      if (predvidjanje === null) { return; }
    }
    this.dnevnik.length = this.pozicija;
    const unos = this.primeni(op, kljuc);
    if (predvidjanje !== null) {
      const jednako = JSON.stringify(predvidjanje) === JSON.stringify(unos.zapis.map(({ vrsta, kljuc: k }) => ({ vrsta, kljuc: k })));
      unos.vezba = jednako ? 'tacno' : 'netacno';
    }
    this.dnevnik.push(unos);
    this.pozicija = this.dnevnik.length;
    this.prikaziIzlaz(unos);
    if (opcije.posle) { opcije.posle(unos); }
    this.reprodukuj(unos, predvidjanje, opcije.brzo, opcije.tiho);
    this.osveziDnevnik();
  }

  // The learner's prediction of the rebalancings, read from its field; null
  // when there is none yet (the operation waits for it) or it cannot be read.
  predvidjanje(op, kljuc, opcije) {
    const polje = this.el('avl-predvidjanje');
    if (polje.value.trim() === '') {
      this.naCekanju = { op, kljuc, opcije: { ...opcije, potvrdjeno: true } };
      this.panel.pisi('avl-vezba-ocena', Tekstovi.poruka('avl.vezba.pitanje', this.tekstOperacije({ op, kljuc })), 'poruka');
      this.panel.najavi(this.panel.tekst('avl-vezba-ocena'));
      polje.focus();
      return null;
    }
    const procitano = AvlTrag.citajPredvidjanje(polje.value);
    if (procitano === null) {
      this.panel.pisi('avl-greska', Tekstovi.poruka('avl.greska.predvidjanje'));
      return null;
    }
    polje.value = '';
    return procitano;
  }
  predvidjeno() {
    if (!this.naCekanju) {
      this.panel.pisi('avl-greska', Tekstovi.poruka('avl.vezba.bezOperacije'));
      return;
    }
    const { op, kljuc, opcije } = this.naCekanju;
    this.izvedi(op, kljuc, opcije);
  }

  // New keys, not in the tree yet, inserted without grading; only the last
  // one is shown step by step, and the ones before it touch neither the
  // drawing nor the printouts, so that the click stays short at any size.
  slucajni() {
    this.zavrsiTok();
    this.ocistiPoruke();
    this.posleBrisanja(() => {
      this.dnevnik.length = this.pozicija;
      const kljucevi = new Set();
      (function skupi(c) { if (c) { kljucevi.add(c.kljuc); skupi(c.levo); skupi(c.desno); } })(this.model.koren);
      for (let i = 0; i < AvlPogled.SLUCAJNIH; ++i) {
        let kljuc = 0;
        for (let pokusaj = 0; pokusaj < 1000 && (kljuc === 0 || kljucevi.has(kljuc)); ++pokusaj) {
          kljuc = Math.floor(Math.random() * (pokusaj < 500 ? 99 : 9999)) + 1;
        }
        kljucevi.add(kljuc);
        if (i < AvlPogled.SLUCAJNIH - 1) {
          this.dnevnik.push(this.primeni('ubaci', kljuc));
          this.pozicija = this.dnevnik.length;
        } else {
          this.izvedi('ubaci', kljuc, { bezOcene: true, potvrdjeno: true, posle: (unos) => {
            this.panel.pisi('avl-poruka', Tekstovi.poruka('avl.poruka.slucajni', AvlPogled.SLUCAJNIH, AvlPogled.brojCvorova(this.model.koren),
              this.tekstUnosa(unos)));
          } });
        }
      }
    });
  }

  // The next operation of avl_demo's run; the first one, or the one after
  // the run's end, starts from an empty tree.
  sledeciDemo() {
    this.zavrsiTok();
    this.ocistiPoruke();
    this.posleBrisanja(() => {
      if (this.demoKorak === 0 || this.demoKorak > AvlPogled.DEMO.length) {
        this.izvedi('oslobodi', 0, { brzo: true, tiho: true, potvrdjeno: true });
        this.demoKorak = 1;
      }
      const [op, kljuc] = AvlPogled.DEMO[this.demoKorak - 1];
      this.izvedi(op, kljuc, { potvrdjeno: true, posle: (unos) => {
        this.panel.pisi('avl-poruka', Tekstovi.poruka('avl.poruka.demo', this.demoKorak, AvlPogled.DEMO.length, this.tekstUnosa(unos)));
        ++this.demoKorak;
      } });
    });
  }

  // ---- The log, each entry with its rebalancings and practice grade.
  osveziDnevnik() {
    this.dnevnikLista.osvezi(this.dnevnik, this.pozicija, (unos, i) => ({
      potpis: [Tekstovi.jezik(), this.uToku(unos, i)].join(),
      tekst: () => this.tekstStavke(unos, i),
      ime: () => Tekstovi.t('avl.dnevnik.ponovi.unos', i + 1, this.tekstOperacije(unos)),
    }));
  }
  // The entry being shown is listed once it has been shown to its end.
  uToku(unos, i) { return Boolean(this.tok && this.tok.unos === unos && !this.tok.ocenjeno && i === this.pozicija - 1); }
  tekstStavke(unos, i) {
    const uToku = this.uToku(unos, i);
    const menja = unos.op === 'ubaci' || unos.op === 'obrisi';
    return this.tekstUnosa(unos)() + (menja ? '; ' + (uToku ? '...' : Tekstovi.sroci(this.rebalansiranja(unos.zapis))) : '') +
      (unos.vezba && !uToku ? Tekstovi.t('avl.dnevnik.vezba', Tekstovi.t('avl.dnevnik.' + unos.vezba)) : '');
  }
  nazadNaKraj() {
    this.zavrsiTok();
    this.ocistiPoruke();
    this.vratiDo(this.dnevnik.length);
    this.panel.najavi(Tekstovi.t('avl.najava.provera', this.panel.tekst('avl-provera')));
    this.dnevnikLista.fokusPoslednji();
  }

  // Rebuilds the tree from the log up to entry i, then shows entry i again,
  // with its steps worked out afresh on the rebuilt model, slowly unless
  // the learner chose no animation.
  ponovi(i) {
    this.zavrsiTok();
    this.ocistiPoruke();
    this.naCekanju = null;
    this.vratiDo(i);
    const unos = this.primeni(this.dnevnik[i].op, this.dnevnik[i].kljuc);
    this.pozicija = i + 1;
    this.prikaziIzlaz(unos, Tekstovi.poruka('avl.poruka.ponovljeno', this.tekstUnosa(unos)));
    const izbor = this.el('avl-brzina');
    const bila = izbor.value;
    if (bila !== '0') { izbor.value = '1'; }
    this.reprodukuj(unos, null);
    izbor.value = bila;
    this.osveziDnevnik();
  }
  // The module and the model as after the first n log entries, drawn at once.
  vratiDo(n) {
    this.m._avl_oslobodi(this.koreniCvor());
    this.pogled.postavi(this.koren, 0);
    this.model = AvlTrag.novoStablo();
    this.dnevnik.slice(0, n).forEach((unos) => this.primeni(unos.op, unos.kljuc));
    this.pozicija = n;
    this.tok = null;
    const stablo = this.modulovo();
    if (AvlTrag.isto(stablo, this.model.koren)) { AvlTrag.upari(stablo, this.model.koren); }
    this.crtaj(stablo, {});
    this.svg.dataset.korak = '';
    this.svg.dataset.funkcija = '';
    this.prikaziIzlaz(null, null);
    this.osveziDnevnik();
  }

  // A change of language words again every label, log entry and mark (the
  // panel helper words its messages); what a screen reader was told is
  // cleared, not told again.
  prevedi() {
    this.prevediKontrole();
    const recene = this.reciOznake(this.nacrtano.oznake);
    this.svg.querySelectorAll('g.cvor').forEach((g) => {
      const oznaka = recene.get(g.getAttribute('data-id'));
      const natpis = g.querySelector('.oznaka-koraka');
      if (oznaka && natpis) { natpis.textContent = oznaka.tekst; }
    });
    this.opisi(recene);
    this.osveziDnevnik();
  }
}
