// The page's model of the AVL module's algorithm, which records a trace of
// each operation: the search path, the node added or removed, each
// unbalanced node and the tree after every single rotation. It follows the
// module's recursion step for step (ubaci_rec, obrisi_rec, izvadi_min,
// rebalansiraj), so that its last tree can be checked against the module's,
// node for node.
// Uses: Brojevi (the global in the page, require in Node).
// Offers: the global `AvlTrag` (also module.exports):
//   novoStablo(), ubaci(stablo, kljuc), obrisi(stablo, kljuc): an operation
//     on the model's tree and its trace {koraci, zapis};
//   snimak(cvor): a tree as the drawing takes it;
//   isto, upari: the module's tree read from its records against the model's;
//   vanReda, uravnotezeno: facts about a tree read from the module;
//   procitajPredvidjanje(tekst), citajPredvidjanje(tekst): a learner's
//     answer of the rebalancings, in the forms of either language, and
//     tabelaOblika(kljuc): those forms with their meanings, for the page.
// A step of a trace is {funkcija, tekst, stablo, oznake, fokus, putuje,
// podaci}: the module's function it stands for, its sentence and marks as
// messages {kljuc, argumenti} for the page's texts, the tree at that moment,
// and for a rebalancing or rotation its facts in `podaci`.
'use strict';

const AvlTrag = (() => {
  const brojevi = typeof Brojevi !== 'undefined' ? Brojevi : require('./brojevi.js');
  const poruka = (kljuc, ...argumenti) => ({ kljuc, argumenti });

  // ---- The tree. A node is {id, kljuc, visina, levo, desno}; a place in the
  // tree is {drzi, strana}, the object and field that hold a subtree, so that
  // a rotation relinks at once and every step can be taken from the whole tree.
  const visina = (cvor) => (cvor ? cvor.visina : -1);
  const balans = (cvor) => visina(cvor.levo) - visina(cvor.desno);
  const azuriraj = (cvor) => { cvor.visina = Math.max(visina(cvor.levo), visina(cvor.desno)) + 1; };
  const u = (mesto) => mesto.drzi[mesto.strana];
  const znak = (b) => (b > 0 ? '+' + b : String(b));

  // A rotation of the subtree at mesto: 'desno' lifts its left child into
  // its place, 'levo' its right child; the node that goes down is updated
  // first, then the one that comes up.
  const rotiraj = (mesto, smer) => {
    const [penjeSe, spustaSe] = smer === 'desno' ? ['levo', 'desno'] : ['desno', 'levo'];
    const dole = u(mesto);
    const gore = dole[penjeSe];
    dole[penjeSe] = gore[spustaSe];
    gore[spustaSe] = dole;
    azuriraj(dole);
    azuriraj(gore);
    mesto.drzi[mesto.strana] = gore;
  };

  // The tree as the drawing takes it, with the model's heights and balances.
  const snimak = (cvor) => {
    if (!cvor) { return null; }
    return {
      id: cvor.id, kljuc: cvor.kljuc, visina: cvor.visina, balans: balans(cvor),
      oznaka: `${cvor.kljuc}(h=${cvor.visina},f=${balans(cvor)})`, kratko: String(cvor.kljuc),
      levo: snimak(cvor.levo), desno: snimak(cvor.desno),
    };
  };
  const kljuceviPuta = (put) => put.map((cvor) => cvor.kljuc).join(' -> ');

  // One operation's trace: the model's tree, the steps and the rebalancings
  // bottom-up as {vrsta, kljuc}: D right, L left, LD left-right, DL right-left.
  class Trag {
    constructor(stablo) {
      this.stablo = stablo;
      this.koraci = [];
      this.zapis = [];
    }
    // oznake: [node, class, text, text for a screen reader] for each node marked.
    korak(funkcija, tekst, oznake = [], dodatno = {}) {
      const mape = new Map();
      oznake.forEach(([cvor, klasa, natpis, opis]) => {
        if (cvor) { mape.set(cvor.id, { klasa, tekst: natpis, opis }); }
      });
      this.koraci.push({ funkcija, tekst, stablo: snimak(this.stablo.koren), oznake: mape, ...dodatno });
    }
  }
  const oznakePuta = (put) => put.map((cvor) => [cvor, 'put', poruka('avl.oznaka.put')]);

  // rebalansiraj: the node at mesto, whose height is already current.
  const rebalansiraj = (trag, mesto) => {
    const cvor = u(mesto);
    const b = balans(cvor);
    if (b >= -1 && b <= 1) { return; }
    const levoTeze = b > 1;
    const dete = levoTeze ? cvor.levo : cvor.desno;
    const balansDeteta = balans(dete);
    // The single rotation is taken when the heavy child is balanced.
    const dvostruka = levoTeze ? balansDeteta < 0 : balansDeteta > 0;
    const vrsta = levoTeze ? (dvostruka ? 'LD' : 'D') : (dvostruka ? 'DL' : 'L');
    const slucaj = levoTeze ? (dvostruka ? 'LR' : 'LL') : (dvostruka ? 'RL' : 'RR');
    trag.zapis.push({ vrsta, kljuc: cvor.kljuc });
    const neuravnotezen = [cvor, 'neuravnotezen', poruka('avl.oznaka.neuravnotezen', znak(b)),
      poruka('avl.opis.neuravnotezen', znak(b))];
    trag.korak('rebalansiraj', poruka('avl.korak.rebalans', cvor.kljuc, cvor.visina, visina(cvor.levo),
      visina(cvor.desno), znak(b), poruka(levoTeze ? 'avl.strana.levo' : 'avl.strana.desno'), dete.kljuc,
      znak(balansDeteta), slucaj, poruka('avl.rebalans.' + vrsta)),
    [neuravnotezen, [dete, 'pivot', poruka('avl.oznaka.teze')]],
    { fokus: cvor.id, podaci: { id: cvor.id, balans: b, dete: dete.id, balansDeteta, slucaj, vrsta } });
    if (dvostruka) {
      const unutrasnji = levoTeze ? dete.desno : dete.levo;
      rotiraj({ drzi: cvor, strana: levoTeze ? 'levo' : 'desno' }, levoTeze ? 'levo' : 'desno');
      trag.korak(levoTeze ? 'rotiraj_levo' : 'rotiraj_desno',
        [poruka(levoTeze ? 'avl.korak.rotacija.levo' : 'avl.korak.rotacija.desno', unutrasnji.kljuc, dete.kljuc,
          dete.visina, unutrasnji.visina), ' ', poruka('avl.korak.prviDeo')],
        [neuravnotezen, [unutrasnji, 'pivot', poruka('avl.oznaka.pivot')]],
        { fokus: unutrasnji.id, podaci: { spusta: dete.id, penje: unutrasnji.id } });
    }
    const pivot = levoTeze ? cvor.levo : cvor.desno;
    rotiraj(mesto, levoTeze ? 'desno' : 'levo');
    trag.korak(levoTeze ? 'rotiraj_desno' : 'rotiraj_levo',
      poruka(levoTeze ? 'avl.korak.rotacija.desno' : 'avl.korak.rotacija.levo', pivot.kljuc, cvor.kljuc,
        cvor.visina, pivot.visina),
      [[pivot, 'pivot', poruka('avl.oznaka.pivot')]], { fokus: pivot.id, podaci: { spusta: cvor.id, penje: pivot.id } });
  };

  const ubaciRec = (trag, mesto, kljuc, put) => {
    const cvor = u(mesto);
    if (!cvor) {
      const roditelj = put[put.length - 1];
      trag.korak('ubaci_rec', roditelj ? poruka('avl.korak.put', kljuc, kljuceviPuta(put),
        poruka(kljuc > roditelj.kljuc ? 'avl.strana.desno' : 'avl.strana.levo'), roditelj.kljuc) :
        poruka('avl.korak.prazno', kljuc), oznakePuta(put));
      const nov = { id: 'm' + trag.stablo.sledeciId++, kljuc, visina: 0, levo: null, desno: null };
      mesto.drzi[mesto.strana] = nov;
      trag.korak('ubaci_rec', poruka('avl.korak.nov', kljuc), [...oznakePuta(put), [nov, 'nov', poruka('avl.oznaka.nov')]],
        { fokus: nov.id });
      return;
    }
    put.push(cvor);
    ubaciRec(trag, { drzi: cvor, strana: kljuc > cvor.kljuc ? 'desno' : 'levo' }, kljuc, put);
    azuriraj(cvor);
    rebalansiraj(trag, mesto);
  };

  // izvadi_min: detaches the smallest node of the subtree at mesto and returns it.
  const izvadiMin = (trag, mesto, cilj, put) => {
    const cvor = u(mesto);
    put.push(cvor);
    if (!cvor.levo) {
      mesto.drzi[mesto.strana] = cvor.desno;
      trag.korak('izvadi_min', poruka('avl.korak.izvadi', cilj.kljuc, cvor.kljuc, kljuceviPuta(put),
        cvor.desno ? poruka('avl.korak.izvadi.dete', cvor.desno.kljuc) : poruka('avl.korak.izvadi.prazno')),
      [[cilj, 'cilj', poruka('avl.oznaka.cilj')], [cvor.desno, 'zamena', poruka('avl.oznaka.zamena')]], { fokus: cilj.id });
      return cvor;
    }
    const najmanji = izvadiMin(trag, { drzi: cvor, strana: 'levo' }, cilj, put);
    azuriraj(cvor);
    rebalansiraj(trag, mesto);
    return najmanji;
  };

  const izbaciCvor = (trag, mesto) => {
    const cvor = u(mesto);
    if (!cvor.levo || !cvor.desno) {
      const dete = cvor.levo || cvor.desno;
      mesto.drzi[mesto.strana] = dete;
      trag.korak('izbaci_cvor', dete ? poruka('avl.korak.izbaci.jedno', cvor.kljuc,
        poruka(cvor.levo ? 'avl.strana.levo' : 'avl.strana.desno'), dete.kljuc) :
        poruka('avl.korak.izbaci.list', cvor.kljuc), [[dete, 'zamena', poruka('avl.oznaka.zamena')]]);
      return;
    }
    const naslednik = izvadiMin(trag, { drzi: cvor, strana: 'desno' }, cvor, []);
    const stari = cvor.kljuc;
    cvor.kljuc = naslednik.kljuc;
    trag.korak('izbaci_cvor', poruka('avl.korak.kopija', naslednik.kljuc, stari), [[cvor, 'nov', poruka('avl.oznaka.kopija')]],
      { fokus: cvor.id, putuje: { odId: naslednik.id, id: cvor.id, tekst: String(naslednik.kljuc) } });
    azuriraj(cvor);
    rebalansiraj(trag, mesto);
  };

  // The node that takes a two-children node's place in the ordering: the
  // smallest of its right subtree.
  const najmanjiDesno = (cvor) => {
    let najmanji = cvor.desno;
    while (najmanji.levo) { najmanji = najmanji.levo; }
    return najmanji;
  };

  const obrisiRec = (trag, mesto, kljuc, put) => {
    const cvor = u(mesto);
    if (!cvor) {
      trag.korak('obrisi_rec', poruka('avl.korak.nijeNadjen', kljuc, put.length ? kljuceviPuta(put) : '-'), oznakePuta(put));
      return false;
    }
    put.push(cvor);
    if (kljuc === cvor.kljuc) {
      const pre = oznakePuta(put.slice(0, -1));
      if (cvor.levo && cvor.desno) {
        // The node found stays and takes its successor's key; the
        // successor's node is the one that goes.
        const naslednik = najmanjiDesno(cvor);
        trag.korak('obrisi_rec', poruka('avl.korak.nadjen.dvoje', kljuc, kljuceviPuta(put), naslednik.kljuc),
          [...pre, [cvor, 'cilj', poruka('avl.oznaka.dobija', naslednik.kljuc)],
            [naslednik, 'zamena', poruka('avl.oznaka.brise')]], { fokus: cvor.id });
      } else {
        trag.korak('obrisi_rec', poruka('avl.korak.nadjen', kljuc, kljuceviPuta(put)),
          [...pre, [cvor, 'cilj', poruka('avl.oznaka.brise')]], { fokus: cvor.id });
      }
      izbaciCvor(trag, mesto);
      return true;
    }
    const nadjen = obrisiRec(trag, { drzi: cvor, strana: kljuc < cvor.kljuc ? 'levo' : 'desno' }, kljuc, put);
    azuriraj(cvor);
    rebalansiraj(trag, mesto);
    return nadjen;
  };

  const novoStablo = () => ({ koren: null, sledeciId: 0 });
  const koren = (stablo) => ({ drzi: stablo, strana: 'koren' });
  const ubaci = (stablo, kljuc) => {
    const trag = new Trag(stablo);
    ubaciRec(trag, koren(stablo), kljuc, []);
    return trag;
  };
  const obrisi = (stablo, kljuc) => {
    const trag = new Trag(stablo);
    trag.nadjen = obrisiRec(trag, koren(stablo), kljuc, []);
    return trag;
  };

  // ---- The module's tree as read from its records: {kljuc, visina, levo, desno}.
  const isto = (modulov, modelov) => {
    if (!modulov || !modelov) { return !modulov && !modelov; }
    return modulov.kljuc === modelov.kljuc && modulov.visina === modelov.visina &&
      isto(modulov.levo, modelov.levo) && isto(modulov.desno, modelov.desno);
  };
  // The module's nodes take the ids of the model's nodes at the same places.
  const upari = (modulov, modelov) => {
    if (!modulov) { return; }
    modulov.id = modelov.id;
    upari(modulov.levo, modelov.levo);
    upari(modulov.desno, modelov.desno);
  };
  // Nodes whose key is not above a key it lies to the right of, or above one
  // it lies to the left of: what the validator rejects (an equal key moved right).
  const vanReda = (cvor, donja = null, gornja = null, nadjeni = []) => {
    if (!cvor) { return nadjeni; }
    if ((donja !== null && cvor.kljuc <= donja) || (gornja !== null && cvor.kljuc > gornja)) { nadjeni.push(cvor); }
    vanReda(cvor.levo, donja, cvor.kljuc, nadjeni);
    vanReda(cvor.desno, cvor.kljuc, gornja, nadjeni);
    return nadjeni;
  };
  const uravnotezeno = (cvor) => {
    if (!cvor) { return true; }
    const levo = visina(cvor.levo);
    const desno = visina(cvor.desno);
    return cvor.visina === Math.max(levo, desno) + 1 && Math.abs(levo - desno) <= 1 &&
      uravnotezeno(cvor.levo) && uravnotezeno(cvor.desno);
  };
  // ---- A learner's answer of the rebalancings, bottom-up: parts separated
  // by commas, each a form and a node's key ("RL 20", "D 30", "left-right 30",
  // "levo-desno kod 30"), or "nema"/"none" alone. Each form with its kind (D
  // right, L left, LD left-right, DL right-left) and the language it is
  // written in ('' for both).
  const OBLICI = [
    ['LL', 'D', ''], ['RR', 'L', ''], ['LR', 'LD', ''], ['RL', 'DL', ''],
    ['R', 'D', 'en'], ['L', 'L', ''], ['D', 'D', 'sr'], ['LD', 'LD', 'sr'], ['DL', 'DL', 'sr'],
    ['right', 'D', 'en'], ['left', 'L', 'en'], ['left-right', 'LD', 'en'], ['right-left', 'DL', 'en'],
    ['desno', 'D', 'sr'], ['levo', 'L', 'sr'], ['levo-desno', 'LD', 'sr'], ['desno-levo', 'DL', 'sr'],
    ['udesno', 'D', 'sr'], ['ulevo', 'L', 'sr'],
  ];
  const PO_OBLIKU = new Map(OBLICI.map(([oblik, vrsta]) => [oblik.toLowerCase(), vrsta]));
  const VEZNICI = new Set(['kod', 'at', 'na', 'u']);
  const NEMA = /^(nema|none|-)$/i;
  // {zapis: [{vrsta, kljuc}]} or {greska: message} naming the part not read.
  const procitajPredvidjanje = (tekst) => {
    const t = tekst.trim();
    if (t === '') { return { greska: poruka('avl.oblici.prazno') }; }
    if (NEMA.test(t)) { return { zapis: [] }; }
    const zapis = [];
    for (const deo of t.split(/[,;]/).map((d) => d.trim())) {
      if (deo === '') { return { greska: poruka('avl.oblici.prazanDeo', t) }; }
      const m = /^(.*?)([+-]?[0-9]+)$/.exec(deo);
      if (!m) { return { greska: poruka('avl.oblici.bezKljuca', deo) }; }
      const reci = m[1].toLowerCase().replace(/[\u2010-\u2015]/g, '-').split(/[\s-]+/).filter((r) => r !== '');
      if (reci.length > 1 && VEZNICI.has(reci[reci.length - 1])) { reci.pop(); }
      const vrsta = PO_OBLIKU.get(reci.join('-'));
      if (reci.length === 0 || !vrsta) {
        return { greska: poruka(reci.length ? 'avl.oblici.vrsta' : 'avl.oblici.bezVrste', m[1].trim(), deo) };
      }
      const kljuc = brojevi.kljuc32(m[2]);
      if (kljuc === null) { return { greska: poruka('avl.oblici.kljuc', m[2], deo) }; }
      zapis.push({ vrsta, kljuc });
    }
    return { zapis };
  };
  // The same, [{vrsta, kljuc}] or null when it cannot be read.
  const citajPredvidjanje = (tekst) => {
    const procitano = procitajPredvidjanje(tekst);
    return procitano.greska ? null : procitano.zapis;
  };
  // The table of forms beside an answer field: [form, meaning message].
  const tabelaOblika = (kljuc = 30) => [
    ...OBLICI.map(([oblik, vrsta, jezik]) => [`${oblik} ${kljuc}`,
      poruka('avl.oblici.znacenje', poruka('avl.rebalans.' + vrsta), kljuc, poruka('avl.oblici.jezik.' + (jezik || 'oba')))]),
    [`levo-desno kod ${kljuc}`, poruka('avl.oblici.veznik', kljuc)],
    [`RL 20, LL ${kljuc}`, poruka('avl.oblici.vise')],
    ['nema / none', poruka('avl.rebalans.nema')],
  ];

  return {
    novoStablo, ubaci, obrisi, snimak, visina, balans,
    isto, upari, vanReda, uravnotezeno, citajPredvidjanje, procitajPredvidjanje, tabelaOblika, OBLICI,
  };
})();

if (typeof module !== 'undefined') module.exports = AvlTrag;
