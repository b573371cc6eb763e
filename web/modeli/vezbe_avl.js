// The AVL panel's exercises: each question drawn from a seed, and graded by
// running the AVL module itself on a root of its own. The model's trace
// (AvlTrag) names the step where an answer and the module part; a trace
// whose last tree is not the module's grades nothing.
// Uses: AvlTrag, Seme, CitanjeUlaza (globals in the page, require in Node).
// Offers: the global `VezbeAvl` (also module.exports):
//   VRSTE: the kinds, by the key of their name;
//   napravi(vrsta, slucajno): a task {vrsta, kljucevi, op, kljuc, cvor?}:
//     the keys inserted in order into an empty tree, then avl_<op>(kljuc);
//     cvor: the key asked about;
//   Koren: a root of its own in a module (Memorija.Pogled), to run a task on;
//   resi(zadatak, koren): what the module and the model say of the task;
//   oceni(zadatak, odgovor, koren): {tacno, ocekivano, korak} or {nerazumljivo}.
// Messages are {kljuc, argumenti}, worded by the page (texts avl.vezbe.*).
'use strict';

const VezbeAvl = (() => {
  const trag = typeof AvlTrag !== 'undefined' ? AvlTrag : require('./avl_trag.js');
  const seme = typeof Seme !== 'undefined' ? Seme : require('./seme.js');
  const citanje = typeof CitanjeUlaza !== 'undefined' ? CitanjeUlaza : require('./citanje.js');
  const poruka = (kljuc, ...argumenti) => ({ kljuc, argumenti });

  const VRSTE = ['avl.vezbe.vrsta.neuravnotezen', 'avl.vezbe.vrsta.rebalans', 'avl.vezbe.vrsta.visina',
    'avl.vezbe.vrsta.brisanje', 'avl.vezbe.vrsta.inorder'];

  // ---- A root of its own in the module, so that grading never touches the
  // tree the panel shows.
  class Koren {
    constructor(pogled) {
      this.pogled = pogled;
      this.m = pogled.m;
      this.mesto = pogled.novo(4);
    }
    koren() { return this.pogled.pokazivac(this.mesto); }
    oslobodi() {
      this.m._avl_oslobodi(this.koren());
      this.pogled.postavi(this.mesto, 0);
    }
    // The task's keys, then its operation: the module's tree, its result
    // and its in-order printout.
    izvedi(zadatak) {
      this.oslobodi();
      zadatak.kljucevi.forEach((k) => this.m._avl_ubaci(this.mesto, k));
      const rezultat = this.m[zadatak.op === 'ubaci' ? '_avl_ubaci' : '_avl_obrisi'](this.mesto, zadatak.kljuc) !== 0;
      const stablo = this.pogled.stablo(this.koren(), 'avl');
      const inorder = this.pogled.ispis(() => this.m._most_avl_ispisi_inorder(this.koren())).tekst;
      return { rezultat, stablo, inorder };
    }
  }

  // ---- Trees.
  const cvorovi = (c, svi = []) => {
    if (c) { cvorovi(c.levo, svi); svi.push(c); cvorovi(c.desno, svi); }
    return svi;
  };
  const visina = (c) => (c ? c.visina : -1);
  const balans = (c) => visina(c.levo) - visina(c.desno);
  const znak = (b) => (b > 0 ? '+' + b : String(b));
  const oblik = (c) => (c ? `${c.kljuc}(${oblik(c.levo)},${oblik(c.desno)})` : '-');
  // A tree as ulaz2.txt writes it: breadth-first, "null" for a missing
  // child of a node that exists, the trailing nulls left out.
  const nivoi = (koren) => {
    if (!koren) { return '[null]'; }
    const delovi = [];
    const red = [koren];
    while (red.length) {
      const c = red.shift();
      delovi.push(c ? String(c.kljuc) : 'null');
      if (c) { red.push(c.levo, c.desno); }
    }
    while (delovi[delovi.length - 1] === 'null') { delovi.pop(); }
    return '[' + delovi.join(', ') + ']';
  };

  // ---- Drawing a task. Keys are 1..99, so that a tree's labels stay short.
  const kljuceviStabla = (slucajno, najmanje, najvise) => seme.razliciti(slucajno, seme.ceo(slucajno, najmanje, najvise), 1, 99);
  const model = (kljucevi) => {
    const stablo = trag.novoStablo();
    kljucevi.forEach((k) => trag.ubaci(stablo, k));
    return stablo;
  };
  const tragZadatka = (zadatak) => {
    const stablo = model(zadatak.kljucevi);
    return zadatak.op === 'ubaci' ? trag.ubaci(stablo, zadatak.kljuc) : trag.obrisi(stablo, zadatak.kljuc);
  };
  // An operation on keys drawn, preferring one that rebalances (most
  // questions are about rebalancing), tried on the model.
  const operacija = (slucajno, op, hoceRotaciju) => {
    let zadatak = null;
    for (let pokusaj = 0; pokusaj < 40; ++pokusaj) {
      const kljucevi = kljuceviStabla(slucajno, 5, 10);
      const kljuc = op === 'ubaci' ? seme.ceo(slucajno, 1, 99) : seme.izaberi(slucajno, kljucevi);
      if (op === 'ubaci' && kljucevi.includes(kljuc)) { continue; }
      zadatak = { op, kljucevi, kljuc };
      if (!hoceRotaciju || tragZadatka(zadatak).zapis.length > 0) { return zadatak; }
    }
    return zadatak;
  };

  const napravi = (vrsta, slucajno) => {
    const op = seme.izaberi(slucajno, ['ubaci', 'obrisi']);
    switch (vrsta) {
      case 'avl.vezbe.vrsta.neuravnotezen':
        // One question in five has no unbalanced node at all.
        return { vrsta, ...operacija(slucajno, op, slucajno() >= 0.2) };
      case 'avl.vezbe.vrsta.rebalans':
        return { vrsta, ...operacija(slucajno, op, slucajno() >= 0.15) };
      case 'avl.vezbe.vrsta.visina': {
        const zadatak = operacija(slucajno, op, slucajno() >= 0.3);
        const posle = cvorovi(tragZadatka(zadatak).stablo.koren);
        return { vrsta, ...zadatak, cvor: seme.izaberi(slucajno, posle).kljuc };
      }
      case 'avl.vezbe.vrsta.brisanje':
        return { vrsta, ...operacija(slucajno, 'obrisi', slucajno() >= 0.3) };
      case 'avl.vezbe.vrsta.inorder':
        return { vrsta, ...operacija(slucajno, op, slucajno() >= 0.3) };
      default:
        throw new Error('no such kind of exercise: ' + vrsta);
    }
  };

  // ---- What the module says, with the model's trace when it agrees.
  const resi = (zadatak, koren) => {
    const modul = koren.izvedi(zadatak);
    const t = tragZadatka(zadatak);
    const slaze = trag.isto(modul.stablo, t.stablo.koren);
    if (slaze) { trag.upari(modul.stablo, t.stablo.koren); }
    return { ...modul, trag: t, slaze };
  };

  // ---- Reading answers. Each reader gives {vrednost} or {nerazumljivo}.
  const NEMA = /^(nema|none|-|ni jedan|nijedan|no node|nothing)$/i;
  const citajKljuc = (tekst) => {
    const t = tekst.trim();
    if (NEMA.test(t)) { return { vrednost: null }; }
    const k = /^[+-]?[0-9]+$/.test(t) ? Number(t) : NaN;
    return Number.isSafeInteger(k) ? { vrednost: k } : { nerazumljivo: poruka('avl.vezbe.citanje.kljuc', t) };
  };
  const citajVisinu = (tekst) => {
    const t = tekst.trim();
    const m = /^(?:h\s*=\s*)?([+-]?[0-9]+)\s*[,;\s]\s*(?:f\s*=\s*)?([+-]?[0-9]+)$/i.exec(t);
    return m ? { vrednost: { visina: Number(m[1]), balans: Number(m[2]) } } : { nerazumljivo: poruka('avl.vezbe.citanje.visina', t) };
  };
  // The in-order line as avl_ispisi_inorder prints it, blanks free.
  const CLAN = /^\s*([+-]?[0-9]+)\s*\(\s*h\s*=\s*([+-]?[0-9]+)\s*,\s*f\s*=\s*([+-]?[0-9]+)\s*\)/i;
  const citajInorder = (tekst) => {
    const clanovi = [];
    let ostatak = tekst;
    while (ostatak.trim() !== '') {
      const m = CLAN.exec(ostatak);
      if (!m) {
        const deo = ostatak.trim().split(/\s+/)[0];
        return { nerazumljivo: poruka('avl.vezbe.citanje.inorder', deo, clanovi.length + 1) };
      }
      clanovi.push({ kljuc: Number(m[1]), visina: Number(m[2]), balans: Number(m[3]) });
      ostatak = ostatak.slice(m[0].length);
    }
    return { vrednost: clanovi };
  };
  // A level-order line as the module's loader reads it, into a tree.
  const citajNivoe = (tekst) => {
    const mesta = [];
    const procitano = citanje.linijaNivoa(tekst.split('\n')[0], (v) => mesta.push(v));
    if (procitano.los !== undefined) { return { nerazumljivo: poruka('avl.vezbe.citanje.nivoi.token', procitano.los, procitano.redni) }; }
    if (procitano.cvorova === undefined) { return { nerazumljivo: poruka('avl.vezbe.citanje.nivoi.prazno') }; }
    if (procitano.cvorova === 0) { return { vrednost: null }; }
    const koren = { kljuc: mesta[0], levo: null, desno: null };
    const red = [koren];
    for (let i = 1; i < mesta.length; ++i) {
      const roditelj = red[(i - 1) >> 1];
      if (mesta[i] === null) { continue; }
      const dete = { kljuc: mesta[i], levo: null, desno: null };
      roditelj[i % 2 === 1 ? 'levo' : 'desno'] = dete;
      red.push(dete);
    }
    return { vrednost: koren };
  };

  // ---- Where an answer and the module part, in the trace's steps (the
  // panel's timeline shows the same steps, then the module's last tree).
  const krajnji = (t) => t.koraci.length;
  const korakRebalansa = (t, j) => t.koraci.filter((k) => k.funkcija === 'rebalansiraj')[j];
  const indeks = (t, korak) => (korak ? t.koraci.indexOf(korak) : krajnji(t));
  // The first step from which the node shows its last key, height and
  // balance (the timeline's last step, the module's tree, when no step of
  // the trace does).
  const korakCvora = (t, c) => {
    const konacno = `${c.kljuc}/${c.visina}/${balans(c)}`;
    const stanje = (k) => {
      const x = cvorovi(k.stablo).find((y) => y.id === c.id);
      return x ? `${x.kljuc}/${x.visina}/${x.balans}` : null;
    };
    let i = t.koraci.length;
    while (i > 0 && stanje(t.koraci[i - 1]) === konacno) { --i; }
    return i;
  };
  // The tree answered against each step's: they part right after the last
  // step that has the most keys in the places the answer has them (at once
  // when no step has any).
  const mesta = (koren) => {
    const nadjena = new Set();
    const obidji = (c, put) => {
      if (!c) { return; }
      nadjena.add(`${put}:${c.kljuc}`);
      obidji(c.levo, put + 'L');
      obidji(c.desno, put + 'D');
    };
    obidji(koren, '');
    return nadjena;
  };
  const korakStabla = (t, koren) => {
    const odgovor = mesta(koren);
    let najbolji = 0;
    let najvise = -1;
    t.koraci.forEach((k, i) => {
      const zajedno = [...mesta(k.stablo)].filter((m) => odgovor.has(m)).length;
      if (zajedno >= najvise) { najvise = zajedno; najbolji = i; }
    });
    return najvise === 0 ? 0 : Math.min(najbolji + 1, krajnji(t));
  };

  // As case names, which read the same in both languages.
  const SLUCAJ = { D: 'LL', L: 'RR', LD: 'LR', DL: 'RL' };
  const rebalansi = (zapis) => (zapis.length ? zapis.map((z) => `${SLUCAJ[z.vrsta]} ${z.kljuc}`).join(', ') : poruka('avl.vezbe.nema'));
  const tekstRebalansa = (zapis) => (zapis.length ?
    zapis.flatMap((z, i) => [i ? ', ' : '', poruka('avl.rebalans.kod', poruka('avl.rebalans.' + z.vrsta), z.kljuc)]) :
    poruka('avl.rebalans.nema'));

  const oceni = (zadatak, odgovor, koren) => {
    const r = resi(zadatak, koren);
    if (!r.slaze) { return { nerazumljivo: poruka('avl.vezbe.razlika') }; }
    const t = r.trag;
    switch (zadatak.vrsta) {
      case 'avl.vezbe.vrsta.neuravnotezen': {
        const procitano = citajKljuc(odgovor);
        if (procitano.nerazumljivo) { return procitano; }
        const prvi = t.zapis.length ? t.zapis[0].kljuc : null;
        const tacno = procitano.vrednost === prvi;
        const ocekivano = prvi === null ? poruka('avl.vezbe.ocekivano.nijedan') :
          poruka('avl.vezbe.ocekivano.neuravnotezen', prvi, znak(korakRebalansa(t, 0).podaci.balans));
        return { tacno, ocekivano, korak: tacno ? undefined : indeks(t, korakRebalansa(t, 0)) };
      }
      case 'avl.vezbe.vrsta.rebalans': {
        const procitano = trag.procitajPredvidjanje(odgovor);
        if (procitano.greska) { return { nerazumljivo: procitano.greska }; }
        const zapis = t.zapis.map(({ vrsta, kljuc }) => ({ vrsta, kljuc }));
        const j = zapis.findIndex((z, i) => !procitano.zapis[i] || procitano.zapis[i].vrsta !== z.vrsta || procitano.zapis[i].kljuc !== z.kljuc);
        const tacno = j < 0 && procitano.zapis.length === zapis.length;
        return { tacno, ocekivano: [tekstRebalansa(zapis), ' (', rebalansi(zapis), ')'],
          korak: tacno ? undefined : indeks(t, j < 0 ? null : korakRebalansa(t, j)) };
      }
      case 'avl.vezbe.vrsta.visina': {
        const procitano = citajVisinu(odgovor);
        if (procitano.nerazumljivo) { return procitano; }
        const c = cvorovi(r.stablo).find((x) => x.kljuc === zadatak.cvor);
        const tacno = procitano.vrednost.visina === c.visina && procitano.vrednost.balans === balans(c);
        return { tacno, ocekivano: poruka('avl.vezbe.ocekivano.visina', c.kljuc, c.visina, znak(balans(c))),
          korak: tacno ? undefined : korakCvora(t, c) };
      }
      case 'avl.vezbe.vrsta.brisanje': {
        const procitano = citajNivoe(odgovor);
        if (procitano.nerazumljivo) { return procitano; }
        const tacno = oblik(procitano.vrednost) === oblik(r.stablo);
        return { tacno, ocekivano: poruka('avl.vezbe.ocekivano.nivoi', nivoi(r.stablo)),
          korak: tacno ? undefined : korakStabla(t, procitano.vrednost) };
      }
      case 'avl.vezbe.vrsta.inorder': {
        const procitano = citajInorder(odgovor);
        if (procitano.nerazumljivo) { return procitano; }
        const modulov = citajInorder(r.inorder).vrednost;
        const j = modulov.findIndex((c, i) => {
          const d = procitano.vrednost[i];
          return !d || d.kljuc !== c.kljuc || d.visina !== c.visina || d.balans !== c.balans;
        });
        const tacno = j < 0 && procitano.vrednost.length === modulov.length;
        let korak;
        if (!tacno) {
          const c = j < 0 ? null : cvorovi(r.stablo)[j];
          const kljuceviIsti = procitano.vrednost.map((d) => d.kljuc).join() === modulov.map((d) => d.kljuc).join();
          korak = c && kljuceviIsti ? korakCvora(t, c) : krajnji(t);
        }
        return { tacno, ocekivano: poruka('avl.vezbe.ocekivano.inorder', r.inorder.trim()), korak };
      }
      default:
        throw new Error('no such kind of exercise: ' + zadatak.vrsta);
    }
  };

  return { VRSTE, napravi, Koren, resi, oceni };
})();

if (typeof module !== 'undefined') { module.exports = VezbeAvl; }
