// The AVL panel. The verdict, both printouts and the last drawing of every
// operation come from the module's own records and output; the steps before
// it come from the model's trace (AvlTrag), whose last tree is checked
// against the module's, node for node and by position. Each operation's
// steps play on the panel's timeline, with the module's source beside them.
// Uses: AvlTrag, Brojevi, Memorija.Pogled (the module), Panel, Dijalog,
// Crtez, Opis, VremenskaLinija, Izvor, AvlDnevnik (the log's list), Tekstovi.
// Offers: the global class `AvlPogled`, built by the page with the view of
// the structures' module, with these hooks for other parts of the page:
//   postaviKljuceve(kljucevi): a fresh tree of these keys, inserted in
//     order at once (one log entry), drawn without animation, not announced;
//   izvedi(op, kljuc, opcije): an operation ('ubaci', 'obrisi', 'nadji',
//     'oslobodi') shown on the timeline; opcije.od opens it paused at that step;
//   naIzbor(f): f(cvor) on a click, Enter or Space on a drawn node (null:
//     the drawing is no longer clickable);
//   tok: the panel's VremenskaLinija.
'use strict';

class AvlPogled {
  static DEMO = [['ubaci', 10], ['ubaci', 20], ['ubaci', 30], ['ubaci', 40], ['ubaci', 50], ['ubaci', 25],
    ['nadji', 25], ['obrisi', 40]];
  // Textbook examples: the keys inserted first and the operation to watch.
  static PRIMERI = [
    ['LL', [30, 20], ['ubaci', 10]], ['RR', [10, 20], ['ubaci', 30]],
    ['LR', [30, 10], ['ubaci', 20]], ['RL', [10, 30], ['ubaci', 20]],
    ['naslednik', [20, 10, 30, 5, 25, 40, 35], ['obrisi', 20]],
    ['brisanjeDva', [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], ['obrisi', 1]],
    ['nadjen', [20, 10, 30, 5, 15, 25, 40], ['nadji', 15]],
    ['promasaj', [20, 10, 30, 5, 15, 25, 40], ['nadji', 27]],
  ];
  static SLUCAJNIH = 7;
  // More rebalancings than this (a list of keys) are counted, not listed.
  static NABROJANIH = 8;
  // Lists of more keys than this are not traced key by key.
  static PRACENIH = 256;
  // At most this many keys in one list, so that one click stays short.
  static NAJVISE_U_LISTI = 100000;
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
    this.prikaz = null;    // the trace on the timeline: {unos, poznata, predvidjanje, ocenjeno, tiho}
    this.izbor = null;     // what a click on a node calls
    this.nacrtano = { stablo: null, oznake: new Map(), fokus: undefined };
    this.dnevnikLista = new AvlDnevnik(this.el('avl-dnevnik'), { ponovi: (i) => this.ponovi(i), nazad: () => this.nazadNaKraj() });
    this.tok = new VremenskaLinija(this.panel, {
      prefiks: 'avl',
      prikazi: (i, { trajanje, tiho }) => this.pokazi(i, trajanje, tiho),
    });
    this.izvor = new Izvor(this.panel, { kod: 'avl-izvor-kod', naslov: 'avl-izvor-naslov' });
    this.napraviPrimere();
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
  // The model's tree ({koren, sledeciId}, nodes {id, kljuc, visina, levo,
  // desno}) with the shape, keys and heights of the module's tree.
  static modelIz(koren) {
    const stablo = AvlTrag.novoStablo();
    const kopija = (c) => (c ? { id: 'm' + stablo.sledeciId++, kljuc: c.kljuc, visina: c.visina, levo: kopija(c.levo), desno: kopija(c.desno) } : null);
    stablo.koren = kopija(koren);
    return stablo;
  }
  // Each drawn node also gets the stacked label the drawing takes when the
  // one-line labels do not fit: the key above its height and balance.
  static slozi(c) {
    if (!c) { return c; }
    c.redovi = [String(c.kljuc), 'h=' + c.visina, 'f=' + c.balans];
    AvlPogled.slozi(c.levo);
    AvlPogled.slozi(c.desno);
    return c;
  }
  ispravno() { return this.m._avl_proveri(this.koreniCvor()) !== 0; }

  // ---- Controls.
  napraviPrimere() {
    const izbor = this.el('avl-primer');
    AvlPogled.PRIMERI.forEach(([ime], i) => {
      const opcija = document.createElement('option');
      opcija.value = String(i);
      opcija.setAttribute('data-tekst', 'avl.primer.' + ime);
      izbor.appendChild(opcija);
    });
  }
  prevediKontrole() {
    Tekstovi.prevedi(this.panel.sekcija);
    this.el('avl-predvidjanje').placeholder = Tekstovi.t('avl.predvidjanje.primer');
    this.el('avl-lista').placeholder = Tekstovi.t('avl.lista.primer');
  }

  povezi() {
    const naKlik = (id, f) => this.el(id).addEventListener('click', f);
    [['avl-ubaci', 'ubaci'], ['avl-obrisi', 'obrisi'], ['avl-nadji', 'nadji']].forEach(([id, op]) => {
      naKlik(id, () => this.izPolja(op));
    });
    this.el('avl-kljuc').addEventListener('keydown', (e) => { if (e.key === 'Enter') { this.izPolja('ubaci'); } });
    this.el('avl-predvidjanje').addEventListener('keydown', (e) => { if (e.key === 'Enter') { this.predvidjeno(); } });
    this.el('avl-lista').addEventListener('keydown', (e) => { if (e.key === 'Enter') { this.izListe(); } });
    naKlik('avl-oslobodi', () => this.izvedi('oslobodi', 0, { posle: () => { this.demoKorak = 0; } }));
    naKlik('avl-slucajni', () => this.slucajni());
    naKlik('avl-demo', () => this.sledeciDemo());
    naKlik('avl-ubaci-listu', () => this.izListe());
    naKlik('avl-postavi-primer', () => this.primer(Number(this.el('avl-primer').value)));
    this.el('avl-vezba').addEventListener('change', () => {
      this.el('avl-vezba-polje').hidden = !this.el('avl-vezba').checked;
      this.naCekanju = null;
    });
  }

  // The keys of the list field, in order: blanks or commas between them;
  // the first token that is not a key is named.
  izListe() {
    const tokeni = this.el('avl-lista').value.split(/[\s,;]+/).filter((t) => t !== '');
    const los = tokeni.find((t) => Brojevi.kljuc32(t) === null);
    this.ocistiPoruke();
    if (tokeni.length === 0 || los !== undefined || tokeni.length > AvlPogled.NAJVISE_U_LISTI) {
      this.panel.pisi('avl-greska', tokeni.length === 0 ? Tekstovi.poruka('avl.greska.listaPrazna') :
        los !== undefined ? Tekstovi.poruka('avl.greska.lista', los) :
          Tekstovi.poruka('avl.greska.listaDuga', AvlPogled.NAJVISE_U_LISTI));
      return;
    }
    this.posleBrisanja(() => this.ubaciSve('lista', tokeni.map((t) => Brojevi.kljuc32(t))));
  }

  // A textbook example: its tree at once, then its operation on the timeline.
  primer(i) {
    const [, kljucevi, [op, kljuc]] = AvlPogled.PRIMERI[i];
    this.ocistiPoruke();
    this.posleBrisanja(() => {
      this.ubaciSve('postavi', kljucevi);
      this.el('avl-kljuc').value = String(kljuc);
      this.izvedi(op, kljuc, { potvrdjeno: true });
    });
  }

  // A tree that is already these keys' set-up, last in the log, is kept as
  // it is: showing a question's operation again logs no second set-up.
  postaviKljuceve(kljucevi) {
    this.ocistiPoruke();
    this.naCekanju = null;
    const poslednji = this.pozicija === this.dnevnik.length ? this.dnevnik[this.pozicija - 1] : undefined;
    if (poslednji && poslednji.op === 'postavi' && poslednji.kljuc.join() === kljucevi.join()) {
      this.tok.naKraj({ tiho: true });
      return;
    }
    this.ubaciSve('postavi', kljucevi, true);
  }

  // One log entry for many keys inserted in order ('postavi' starts from an
  // empty tree, 'lista' adds to the tree), shown at once, never graded;
  // announced unless tiho.
  ubaciSve(op, kljucevi, tiho = false) {
    this.tok.naKraj({ tiho: true });
    this.dnevnik.length = this.pozicija;
    const unos = this.primeni(op, kljucevi);
    this.dnevnik.push(unos);
    this.pozicija = this.dnevnik.length;
    if (op === 'postavi') { this.demoKorak = 0; }
    this.prikaziIzlaz(unos);
    this.reprodukuj(unos, null, true, tiho);
    this.osveziDnevnik();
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
    if (op === 'postavi' || op === 'lista') {
      if (op === 'postavi') { this.oslobodi(); }
      unos.funkcija = 'avl_ubaci';
      // The model traces a short list key by key (each trace copies the
      // tree at every step); after a long one it takes the module's tree.
      const prati = kljuc.length <= AvlPogled.PRACENIH;
      let ubaceno = 0;
      kljuc.forEach((k) => {
        if (this.m._avl_ubaci(this.koren, k) !== 0) {
          ++ubaceno;
          if (prati) { unos.zapis.push(...AvlTrag.ubaci(this.model, k).zapis); }
        }
      });
      if (!prati) {
        unos.nepraceno = true;
        this.model = AvlPogled.modelIz(this.modulovo());
      }
      unos.rezultat = Tekstovi.poruka('avl.rezultat.lista', ubaceno, kljuc.length);
    } else if (op === 'ubaci') {
      const ubacen = this.m._avl_ubaci(this.koren, kljuc) !== 0;
      unos.rezultat = Tekstovi.poruka(ubacen ? 'avl.rezultat.ubacen' : 'avl.rezultat.alokacija');
      if (ubacen) { Object.assign(unos, this.trag(AvlTrag.ubaci(this.model, kljuc, this.opcijeTraga()))); }
    } else if (op === 'obrisi') {
      const obrisan = this.m._avl_obrisi(this.koren, kljuc) !== 0;
      Object.assign(unos, this.trag(AvlTrag.obrisi(this.model, kljuc, this.opcijeTraga())));
      unos.rezultat = Tekstovi.poruka(obrisan ? 'avl.rezultat.obrisan' : 'avl.rezultat.nema');
    } else if (op === 'nadji') {
      trazeno = this.m._avl_nadji(this.koreniCvor(), kljuc) >>> 0;
      unos.rezultat = Tekstovi.poruka(trazeno !== 0 ? 'avl.rezultat.postoji' : 'avl.rezultat.nePostoji');
      if (typeof AvlTrag.nadji === 'function') { unos.koraci = AvlTrag.nadji(this.model, kljuc).koraci; }
    } else {
      this.oslobodi();
      unos.rezultat = Tekstovi.poruka('avl.rezultat.oslobodjeno');
    }
    unos.koraci.push(this.poslednjiKorak(unos, trazeno));
    return unos;
  }
  trag(trag) { return { zapis: trag.zapis, koraci: trag.koraci }; }
  // A step for every height azuriraj changes, when the learner asks for them.
  opcijeTraga() { return { visine: this.el('avl-visine').checked }; }
  oslobodi() {
    this.m._avl_oslobodi(this.koreniCvor());
    this.pogled.postavi(this.koren, 0);
    this.model = AvlTrag.novoStablo();
  }

  // The last step: the module's tree read from its records, with the ids of
  // the model's nodes when the two agree, the search path of avl_nadji
  // (which stops at the first equal key, or ends where the key would hang)
  // and the nodes out of order; beside it, the line of the public operation
  // that returns, with its result.
  poslednjiKorak(unos, trazeno) {
    const stablo = AvlPogled.slozi(this.modulovo());
    unos.slaze = AvlTrag.isto(stablo, this.model.koren);
    if (unos.slaze) { AvlTrag.upari(stablo, this.model.koren); }
    const oznake = new Map();
    let fokus = unos.koraci.length ? unos.koraci[unos.koraci.length - 1].fokus : undefined;
    if (unos.op === 'nadji') {
      let c = stablo;
      let poslednji = null;
      for (; c && c.kljuc !== unos.kljuc; c = unos.kljuc < c.kljuc ? c.levo : c.desno) {
        oznake.set(c.id, { klasa: 'put', tekst: Tekstovi.poruka('avl.oznaka.put') });
        poslednji = c;
      }
      if (trazeno) {
        oznake.set(c.id, { klasa: 'nadjen', tekst: Tekstovi.poruka('avl.oznaka.nadjen') });
        fokus = c.id;
      } else if (poslednji) {
        const strana = Tekstovi.poruka(unos.kljuc < poslednji.kljuc ? 'avl.strana.levo' : 'avl.strana.desno');
        oznake.set(poslednji.id, { klasa: 'promasaj', tekst: Tekstovi.poruka('avl.oznaka.promasaj', strana),
          opis: Tekstovi.poruka('avl.opis.promasaj', unos.kljuc, strana) });
        fokus = poslednji.id;
      }
    }
    if (!this.ispravno()) {
      AvlTrag.vanReda(stablo).forEach((c) => oznake.set(c.id, { klasa: 'pogresan', tekst: Tekstovi.poruka('avl.oznaka.vanReda') }));
    }
    return { funkcija: unos.funkcija, kraj: true, stablo, oznake, fokus, izvor: this.izvorKraja(unos, trazeno),
      tekst: Tekstovi.poruka(unos.slaze ? 'avl.korak.kraj' : 'avl.korak.krajRazlika', this.tekstOperacije(unos)) };
  }
  izvorKraja(unos, trazeno) {
    const izvor = { datoteka: 'avl.cpp', funkcija: unos.funkcija };
    const kljuc = ['kljuc', String(unos.kljuc)];
    if (unos.op === 'ubaci') {
      return { ...izvor, linije: ['return ok;'], vrednosti: [kljuc, ['ok', String(unos.rezultat.kljuc === 'avl.rezultat.ubacen')]] };
    }
    if (unos.op === 'obrisi') {
      return { ...izvor, linije: ['return nadjen;'], vrednosti: [kljuc, ['nadjen', String(unos.rezultat.kljuc === 'avl.rezultat.obrisan')]] };
    }
    if (unos.op === 'nadji') {
      return { ...izvor, linije: [trazeno ? 'return n;' : 'return nullptr;'],
        vrednosti: [kljuc, trazeno ? ['n->kljuc', String(unos.kljuc)] : ['n', 'nullptr']] };
    }
    return izvor;
  }

  tekstOperacije(unos) {
    if (unos.op === 'oslobodi') { return 'avl_oslobodi'; }
    if (unos.op === 'postavi' || unos.op === 'lista') {
      const prikazani = unos.kljuc.slice(0, 12).join(' ') + (unos.kljuc.length > 12 ? ' ...' : '');
      return Tekstovi.t(unos.op === 'postavi' ? 'avl.operacija.postavi' : 'avl.operacija.lista', unos.kljuc.length, prikazani);
    }
    return `avl_${unos.op}(${unos.kljuc})`;
  }
  menja(unos) { return unos.op !== 'nadji' && unos.op !== 'oslobodi'; }
  tekstUnosa(unos) { return () => this.tekstOperacije(unos) + ': ' + Tekstovi.sroci(unos.rezultat); }
  rebalansiranja(zapis, nepraceno) {
    if (nepraceno) { return Tekstovi.poruka('avl.rebalans.nepraceno', AvlPogled.PRACENIH); }
    if (zapis.length === 0) { return Tekstovi.poruka('avl.rebalans.nema'); }
    if (zapis.length > AvlPogled.NABROJANIH) {
      const koliko = (vrsta) => zapis.filter((z) => z.vrsta === vrsta).length;
      return Tekstovi.poruka('avl.rebalans.ukupno', zapis.length, koliko('D'), koliko('L'), koliko('LD'), koliko('DL'));
    }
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
    this.nacrtano = { stablo, oznake: opcije.oznake || new Map(), fokus: opcije.fokus };
    const recene = this.reciOznake(this.nacrtano.oznake);
    const izbor = this.izbor ? { izbor: this.izbor } : {};
    // A tree of more than 31 nodes takes the whole width, the code below it.
    this.el('avl-scena').classList.toggle('scena-siroka', AvlPogled.brojCvorova(stablo) > 31);
    const mesta = Crtez.nacrtaj(this.svg, AvlPogled.slozi(stablo), { ...opcije, ...izbor, oznake: recene });
    this.opisi(recene);
    return mesta;
  }
  naIzbor(f) {
    this.izbor = f;
    this.crtaj(this.nacrtano.stablo, { oznake: this.nacrtano.oznake, fokus: this.nacrtano.fokus });
  }
  opisi(recene) {
    Opis.stablo(this.el('avl-opis'), this.nacrtano.stablo, (c) => (recene.has(c.id) ? recene.get(c.id).opis : ''));
  }

  // ---- Playing a trace: the timeline shows step i. tiho: nothing is
  // announced (a step played on the timer, or an operation of an action
  // that shows several).
  pokazi(i, trajanje, tiho) {
    const prikaz = this.prikaz;
    const koraci = prikaz.unos.koraci;
    const korak = koraci[i];
    let putuje;
    if (korak.putuje && prikaz.poznata.has(korak.putuje.odId) && trajanje > 0) {
      putuje = { od: prikaz.poznata.get(korak.putuje.odId), id: korak.putuje.id, tekst: korak.putuje.tekst };
    }
    const mesta = this.crtaj(korak.stablo, { trajanje, oznake: this.oznakeKoraka(korak, prikaz.unos), fokus: korak.fokus, kljucPutuje: putuje });
    mesta.forEach((v, id) => prikaz.poznata.set(id, v));
    const staro = korak.staro ? [' ', korak.staro === true ? Tekstovi.poruka('avl.korak.staro') : korak.staro] : [];
    this.panel.pisi('avl-korak', [Tekstovi.poruka('avl.korak.broj', i + 1, koraci.length, korak.funkcija, korak.tekst), ...staro]);
    this.svg.dataset.korak = String(i + 1);
    this.svg.dataset.funkcija = korak.funkcija;
    const poslednji = i === koraci.length - 1;
    this.panel.pisi('avl-izlaz-napomena', poslednji ? null : Tekstovi.poruka('avl.izlaz.konacno', i + 1, koraci.length));
    this.izvor.pokazi(korak.izvor || { datoteka: 'avl.cpp', funkcija: korak.funkcija });
    if (poslednji && !prikaz.ocenjeno) {
      prikaz.ocenjeno = true;
      this.zavrseno(prikaz);
    }
    if (!tiho && !prikaz.tiho) { this.najaviKorak(i); }
  }

  // A step's marks, with the null link where a search that misses ends
  // (promasaj; an insertion's empty place keeps its path mark).
  oznakeKoraka(korak, unos) {
    if (!korak.promasaj || korak.funkcija === 'ubaci_rec') { return korak.oznake; }
    const strana = Tekstovi.poruka('avl.strana.' + korak.promasaj.strana);
    return new Map(korak.oznake).set(korak.promasaj.id, { klasa: 'promasaj', tekst: Tekstovi.poruka('avl.oznaka.promasaj', strana),
      opis: Tekstovi.poruka('avl.opis.promasaj', unos.kljuc, strana) });
  }

  // What is said of the step shown: its sentence, and at the end of the
  // operation also the module's result, the rebalancings, the verdict and
  // the practice grade.
  najaviKorak(i) {
    const { unos, ocenjeno } = this.prikaz;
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
    this.panel.pisi('avl-rebalans', this.menja(unos) ? Tekstovi.poruka('avl.rebalans.spisak', this.rebalansiranja(unos.zapis, unos.nepraceno)) : null);
    if (predvidjanje) {
      const tacno = unos.vezba === 'tacno';
      this.panel.pisi('avl-vezba-ocena', tacno ? Tekstovi.poruka('avl.vezba.tacno') :
        Tekstovi.poruka('avl.vezba.netacno', this.rebalansiranja(predvidjanje), this.rebalansiranja(unos.zapis)),
      'poruka ' + (tacno ? 'dobro' : 'lose'));
    }
    this.osveziDnevnik();
  }

  // Shows the rest of the current trace at once; a trace cut short by a new
  // action is not announced: the new one is.
  zavrsiTok() { if (this.prikaz) { this.tok.naKraj({ tiho: true }); } }
  // A new timeline for the entry: played from its start, shown at once
  // when brzo, or opened paused at step od.
  reprodukuj(unos, predvidjanje, brzo, tiho, od) {
    this.zavrsiTok();
    this.prikaz = { unos, poznata: new Map(), predvidjanje, ocenjeno: false, tiho: Boolean(tiho) };
    this.tok.postavi(unos.koraci.length, { odmah: Boolean(brzo) || od !== undefined });
    if (od !== undefined) { this.tok.idi(od, { trajanje: 0 }); }
    this.prikaz.tiho = false;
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

  // opcije: {bezOcene, brzo, posle, tiho, potvrdjeno, od}.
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
    this.reprodukuj(unos, predvidjanje, opcije.brzo, opcije.tiho, opcije.od);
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
    const procitano = AvlTrag.procitajPredvidjanje(polje.value);
    if (procitano.greska) {
      this.panel.pisi('avl-greska', Tekstovi.poruka('avl.greska.predvidjanje', procitano.greska));
      return null;
    }
    polje.value = '';
    return procitano.zapis;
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
  uToku(unos, i) { return Boolean(this.prikaz && this.prikaz.unos === unos && !this.prikaz.ocenjeno && i === this.pozicija - 1); }
  tekstStavke(unos, i) {
    const uToku = this.uToku(unos, i);
    return this.tekstUnosa(unos)() + (this.menja(unos) ? '; ' + (uToku ? '...' : Tekstovi.sroci(this.rebalansiranja(unos.zapis, unos.nepraceno))) : '') +
      (unos.vezba && !uToku ? Tekstovi.t('avl.dnevnik.vezba', Tekstovi.t('avl.dnevnik.' + unos.vezba)) : '');
  }
  nazadNaKraj() {
    this.zavrsiTok();
    this.ocistiPoruke();
    this.vratiDo(this.dnevnik.length);
    this.panel.najavi(Tekstovi.t('avl.najava.provera', this.panel.tekst('avl-provera')));
    this.dnevnikLista.fokusPoslednji();
  }

  // Rebuilds the tree from the log up to entry i, then shows entry i again
  // on the timeline, with its steps worked out afresh on the rebuilt model.
  ponovi(i) {
    this.zavrsiTok();
    this.ocistiPoruke();
    this.naCekanju = null;
    this.vratiDo(i);
    const unos = this.primeni(this.dnevnik[i].op, this.dnevnik[i].kljuc);
    this.pozicija = i + 1;
    this.prikaziIzlaz(unos, Tekstovi.poruka('avl.poruka.ponovljeno', this.tekstUnosa(unos)));
    this.reprodukuj(unos, null);
    this.osveziDnevnik();
  }
  // The module and the model as after the first n log entries, drawn at once.
  vratiDo(n) {
    this.oslobodi();
    this.dnevnik.slice(0, n).forEach((unos) => this.primeni(unos.op, unos.kljuc));
    this.pozicija = n;
    this.prikaz = null;
    this.tok.postavi(0);
    const stablo = this.modulovo();
    if (AvlTrag.isto(stablo, this.model.koren)) { AvlTrag.upari(stablo, this.model.koren); }
    this.crtaj(stablo, {});
    this.svg.dataset.korak = '';
    this.svg.dataset.funkcija = '';
    this.izvor.pokazi(null);
    this.prikaziIzlaz(null, null);
    this.osveziDnevnik();
  }

  // A change of language words again every label, log entry and mark (the
  // panel helper words its messages); what a screen reader was told is
  // cleared, not told again.
  prevedi() {
    this.prevediKontrole();
    if (this.izbor) { this.naIzbor(this.izbor); } // the nodes' names too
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
