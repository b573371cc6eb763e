// The page's model of the AVL module's algorithm, which records a trace of
// each operation: the search path, the node added or removed, each
// unbalanced node and the tree after every single rotation. It follows the
// module's recursion step for step (ubaci_rec, obrisi_rec, izvadi_min,
// rebalansiraj) and avl_nadji's loop, so that its last tree can be checked
// against the module's, node for node.
// Uses: Brojevi (the global in the page, require in Node).
// Offers: the global `AvlTrag` (also module.exports):
//   novoStablo(), ubaci(stablo, kljuc, opcije), obrisi(stablo, kljuc, opcije),
//     nadji(stablo, kljuc): an operation on the model's tree and its trace
//     {koraci, zapis, nadjen}; opcije.visine adds a step per height changed;
//   snimak(cvor): a tree as the drawing takes it;
//   isto, upari: the module's tree read from its records against the model's;
//   vanReda, uravnotezeno: facts about a tree read from the module;
//   procitajPredvidjanje(tekst): a learner's answer of the rebalancings,
//     in the forms of either language, and
//     tabelaOblika(kljuc): those forms with their meanings, for the page.
// A step of a trace is {funkcija, tekst, stablo, oznake, izvor, staro, fokus,
// putuje, promasaj, podaci}: the module's function it stands for, its
// sentence and marks as messages {kljuc, argumenti} for the page's texts, the
// tree at that moment, the lines of avl.cpp that do it with the values of
// that call's variables (izvor: {datoteka, funkcija, linije, vrednosti}),
// a message when heights shown are the old ones the module still holds
// (staro), the null link where a search ends (promasaj: {id, strana}), and
// for a rebalancing or rotation its facts in `podaci`.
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

  // The lines of avl.cpp a step stands for, found by what they say, and the
  // values of that call's variables then, named as the source names them.
  const izvor = (funkcija, linije, vrednosti) => ({
    datoteka: 'avl.cpp', funkcija, linije, vrednosti: vrednosti.map(([naziv, v]) => [naziv, String(v)]),
  });
  const ime = (cvor) => (cvor ? String(cvor.kljuc) : 'nullptr');
  // Keys of the nodes whose stored height is not their subtree's real
  // height: the frames above the change have not updated them yet.
  const zastarele = (koren) => {
    const nadjene = [];
    const prava = (cvor) => {
      if (!cvor) { return -1; }
      const levo = prava(cvor.levo);
      const h = Math.max(levo, prava(cvor.desno)) + 1;
      if (h !== cvor.visina) { nadjene.push(cvor.kljuc); }
      return h;
    };
    prava(koren);
    return nadjene;
  };

  // One operation's trace: the model's tree, the steps and the rebalancings
  // bottom-up as {vrsta, kljuc}: D right, L left, LD left-right, DL right-left.
  // visine: a step of its own for every height that azuriraj changes on the
  // way back up (otherwise those show at the next step that has one).
  class Trag {
    constructor(stablo, opcije = {}) {
      this.stablo = stablo;
      this.visine = Boolean(opcije.visine);
      this.koraci = [];
      this.zapis = [];
    }
    // oznake: [node, class, text, text for a screen reader] for each node
    // marked. A step whose tree holds heights not yet updated says so.
    korak(funkcija, tekst, oznake, izvorKoraka, dodatno = {}) {
      const mape = new Map();
      oznake.forEach(([cvor, klasa, natpis, opis]) => {
        if (cvor) { mape.set(cvor.id, { klasa, tekst: natpis, opis }); }
      });
      const stare = zastarele(this.stablo.koren);
      const staro = stare.length ? poruka('avl.staro', stare.join(', '), stare.length) : undefined;
      this.koraci.push({ funkcija, tekst, stablo: snimak(this.stablo.koren), oznake: mape, izvor: izvorKoraka, staro, ...dodatno });
    }
    // azuriraj(n) of a frame on the way back up.
    azuriraj(cvor) {
      const bila = cvor.visina;
      azuriraj(cvor);
      if (!this.visine || cvor.visina === bila) { return; }
      this.korak('azuriraj', poruka('avl.korak.visina', cvor.kljuc, bila, cvor.visina, visina(cvor.levo), visina(cvor.desno)),
        [[cvor, 'nov', poruka('avl.oznaka.visina', cvor.visina)]],
        izvor('azuriraj', ['n->visina = veci(visina(n->levo), visina(n->desno)) + 1;'],
          [['n', cvor.kljuc], ['visina(n->levo)', visina(cvor.levo)], ['visina(n->desno)', visina(cvor.desno)], ['n->visina', cvor.visina]]),
        { fokus: cvor.id, podaci: { id: cvor.id, bila, visina: cvor.visina } });
    }
  }
  const oznakePuta = (put) => put.map((cvor) => [cvor, 'put', poruka('avl.oznaka.put')]);

  // The lines of a rotation and its values after it: rotiraj_desno(y) lifts
  // x = y->levo, rotiraj_levo(x) lifts y = x->desno; a node is shown by its
  // key and the height azuriraj gave it.
  const saVisinom = (cvor) => `${cvor.kljuc} (h=${cvor.visina})`;
  const izvorRotacije = (desno, spusta, penje) => (desno ?
    izvor('rotiraj_desno', ['AvlCvor *x = y->levo;', 'y->levo = x->desno;', 'x->desno = y;', 'azuriraj(y);', 'azuriraj(x);', 'return x;'],
      [['y', saVisinom(spusta)], ['x', saVisinom(penje)], ['y->levo', ime(spusta.levo)]]) :
    izvor('rotiraj_levo', ['AvlCvor *y = x->desno;', 'x->desno = y->levo;', 'y->levo = x;', 'azuriraj(x);', 'azuriraj(y);', 'return y;'],
      [['x', saVisinom(spusta)], ['y', saVisinom(penje)], ['x->desno', ime(spusta.desno)]]));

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
    const grana = levoTeze ? 'n->levo' : 'n->desno';
    trag.korak('rebalansiraj', poruka('avl.korak.rebalans', cvor.kljuc, cvor.visina, visina(cvor.levo),
      visina(cvor.desno), znak(b), poruka(levoTeze ? 'avl.strana.levo' : 'avl.strana.desno'), dete.kljuc,
      znak(balansDeteta), slucaj, poruka('avl.rebalans.' + vrsta)),
    [neuravnotezen, [dete, 'pivot', poruka('avl.oznaka.teze')]],
    izvor('rebalansiraj', ['const int32_t b = balans(n);', levoTeze ? 'if (b > 1) {' : 'if (b < -1) {',
      levoTeze ? 'if (balans(n->levo) < 0) {' : 'if (balans(n->desno) > 0) {'],
    [['n', cvor.kljuc], ['b', znak(b)], [`balans(${grana})`, znak(balansDeteta)]]),
    { fokus: cvor.id, podaci: { id: cvor.id, balans: b, dete: dete.id, balansDeteta, slucaj, vrsta } });
    if (dvostruka) {
      const unutrasnji = levoTeze ? dete.desno : dete.levo;
      rotiraj({ drzi: cvor, strana: levoTeze ? 'levo' : 'desno' }, levoTeze ? 'levo' : 'desno');
      trag.korak(levoTeze ? 'rotiraj_levo' : 'rotiraj_desno',
        [poruka(levoTeze ? 'avl.korak.rotacija.levo' : 'avl.korak.rotacija.desno', unutrasnji.kljuc, dete.kljuc,
          dete.visina, unutrasnji.visina), ' ', poruka('avl.korak.prviDeo')],
        [neuravnotezen, [unutrasnji, 'pivot', poruka('avl.oznaka.pivot')]], izvorRotacije(!levoTeze, dete, unutrasnji),
        { fokus: unutrasnji.id, podaci: { spusta: dete.id, penje: unutrasnji.id } });
    }
    const pivot = levoTeze ? cvor.levo : cvor.desno;
    rotiraj(mesto, levoTeze ? 'desno' : 'levo');
    trag.korak(levoTeze ? 'rotiraj_desno' : 'rotiraj_levo',
      poruka(levoTeze ? 'avl.korak.rotacija.desno' : 'avl.korak.rotacija.levo', pivot.kljuc, cvor.kljuc,
        cvor.visina, pivot.visina),
      [[pivot, 'pivot', poruka('avl.oznaka.pivot')]], izvorRotacije(levoTeze, cvor, pivot),
      { fokus: pivot.id, podaci: { spusta: cvor.id, penje: pivot.id } });
  };

  const ubaciRec = (trag, mesto, kljuc, put) => {
    const cvor = u(mesto);
    if (!cvor) {
      const roditelj = put[put.length - 1];
      const strana = roditelj && kljuc > roditelj.kljuc ? 'desno' : 'levo';
      trag.korak('ubaci_rec', roditelj ? poruka('avl.korak.put', kljuc, kljuceviPuta(put),
        poruka('avl.strana.' + strana), roditelj.kljuc) :
        poruka('avl.korak.prazno', kljuc), oznakePuta(put),
      roditelj ? izvor('ubaci_rec', ['AvlCvor *&grana = kljuc > n->kljuc ? n->desno : n->levo;', 'grana = ubaci_rec(grana, kljuc, ok);'],
        [['n', roditelj.kljuc], ['kljuc', kljuc], ['grana', `n->${strana} (nullptr)`]]) :
        izvor('ubaci_rec', ['if (n == nullptr) {', 'return novi_list(kljuc, ok);'], [['n', 'nullptr'], ['kljuc', kljuc]]),
      { promasaj: roditelj ? { id: roditelj.id, strana } : undefined });
      const nov = { id: 'm' + trag.stablo.sledeciId++, kljuc, visina: 0, levo: null, desno: null };
      mesto.drzi[mesto.strana] = nov;
      trag.korak('ubaci_rec', poruka('avl.korak.nov', kljuc), [...oznakePuta(put), [nov, 'nov', poruka('avl.oznaka.nov')]],
        izvor('ubaci_rec', ['if (n == nullptr) {', 'return novi_list(kljuc, ok);'], [['n', 'nullptr'], ['kljuc', kljuc], ['ok', 'true']]),
        { fokus: nov.id });
      return;
    }
    put.push(cvor);
    ubaciRec(trag, { drzi: cvor, strana: kljuc > cvor.kljuc ? 'desno' : 'levo' }, kljuc, put);
    trag.azuriraj(cvor);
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
      [[cilj, 'cilj', poruka('avl.oznaka.cilj')], [cvor.desno, 'zamena', poruka('avl.oznaka.zamena')]],
      izvor('izvadi_min', ['if (n->levo == nullptr) {', 'min = n;', 'return n->desno;'],
        [['n', cvor.kljuc], ['min', cvor.kljuc], ['n->desno', ime(cvor.desno)]]), { fokus: cilj.id, podaci: { min: cvor.id } });
      return cvor;
    }
    const najmanji = izvadiMin(trag, { drzi: cvor, strana: 'levo' }, cilj, put);
    trag.azuriraj(cvor);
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
        poruka('avl.korak.izbaci.list', cvor.kljuc), [[dete, 'zamena', poruka('avl.oznaka.zamena')]],
      cvor.levo ? izvor('izbaci_cvor', ['if (n->desno == nullptr) {', 'AvlCvor *levo = n->levo;', 'return levo;'],
        [['n', cvor.kljuc], ['levo', ime(dete)]]) :
        izvor('izbaci_cvor', ['if (n->levo == nullptr) {', 'AvlCvor *desno = n->desno;', 'std::free(n);', 'return desno;'],
          [['n', cvor.kljuc], ['desno', ime(dete)]]));
      return;
    }
    const naslednik = izvadiMin(trag, { drzi: cvor, strana: 'desno' }, cvor, []);
    const stari = cvor.kljuc;
    cvor.kljuc = naslednik.kljuc;
    trag.korak('izbaci_cvor', poruka('avl.korak.kopija', naslednik.kljuc, stari), [[cvor, 'nov', poruka('avl.oznaka.kopija')]],
      izvor('izbaci_cvor', ['n->desno = izvadi_min(n->desno, min);', 'n->kljuc = min->kljuc;', 'std::free(min);'],
        [['n', `${stari} -> ${naslednik.kljuc}`], ['min', naslednik.kljuc], ['n->desno', ime(cvor.desno)]]),
      { fokus: cvor.id, putuje: { odId: naslednik.id, id: cvor.id, tekst: String(naslednik.kljuc) } });
    trag.azuriraj(cvor);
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
      const roditelj = put[put.length - 1];
      trag.korak('obrisi_rec', poruka('avl.korak.nijeNadjen', kljuc, put.length ? kljuceviPuta(put) : '-'), oznakePuta(put),
        izvor('obrisi_rec', ['if (n == nullptr) {', 'return nullptr;'], [['n', 'nullptr'], ['kljuc', kljuc], ['nadjen', 'false']]),
        { promasaj: roditelj ? { id: roditelj.id, strana: kljuc < roditelj.kljuc ? 'levo' : 'desno' } : undefined });
      return false;
    }
    put.push(cvor);
    if (kljuc === cvor.kljuc) {
      const pre = oznakePuta(put.slice(0, -1));
      const nadjen = izvor('obrisi_rec', ['if (kljuc == n->kljuc) {', 'nadjen = true;', 'return izbaci_cvor(n);'],
        [['n', cvor.kljuc], ['kljuc', kljuc], ['nadjen', 'true']]);
      if (cvor.levo && cvor.desno) {
        // The node found stays and takes its successor's key; the
        // successor's node is the one that goes.
        const naslednik = najmanjiDesno(cvor);
        trag.korak('obrisi_rec', poruka('avl.korak.nadjen.dvoje', kljuc, kljuceviPuta(put), naslednik.kljuc),
          [...pre, [cvor, 'cilj', poruka('avl.oznaka.dobija', naslednik.kljuc)],
            [naslednik, 'zamena', poruka('avl.oznaka.brise')]], nadjen, { fokus: cvor.id });
      } else {
        trag.korak('obrisi_rec', poruka('avl.korak.nadjen', kljuc, kljuceviPuta(put)),
          [...pre, [cvor, 'cilj', poruka('avl.oznaka.brise')]], nadjen, { fokus: cvor.id });
      }
      izbaciCvor(trag, mesto);
      return true;
    }
    const nadjen = obrisiRec(trag, { drzi: cvor, strana: kljuc < cvor.kljuc ? 'levo' : 'desno' }, kljuc, put);
    trag.azuriraj(cvor);
    rebalansiraj(trag, mesto);
    return nadjen;
  };

  // avl_nadji's loop: a step for each node it compares with, then the node
  // found, or the null link where the search ends (promasaj: the last node
  // and the side of that link; none in the empty tree).
  const nadjiPetlja = (trag, kljuc) => {
    const put = [];
    for (let cvor = trag.stablo.koren; cvor; cvor = kljuc < cvor.kljuc ? cvor.levo : cvor.desno) {
      if (kljuc === cvor.kljuc) {
        trag.korak('avl_nadji', poruka('avl.korak.nadji.nadjen', kljuc, kljuceviPuta([...put, cvor])),
          [...oznakePuta(put), [cvor, 'nadjen', poruka('avl.oznaka.nadjen')]],
          izvor('avl_nadji', ['} else {', 'return n;'], [['n', cvor.kljuc], ['kljuc', kljuc]]), { fokus: cvor.id });
        return true;
      }
      const levo = kljuc < cvor.kljuc;
      const dalje = levo ? cvor.levo : cvor.desno;
      trag.korak('avl_nadji', poruka('avl.korak.nadji.dalje', kljuc, cvor.kljuc, poruka(levo ? 'avl.strana.levo' : 'avl.strana.desno'),
        ime(dalje)),
      [...oznakePuta(put), [cvor, 'put', poruka(levo ? 'avl.oznaka.manje' : 'avl.oznaka.vece')]],
      izvor('avl_nadji', [levo ? 'if (kljuc < n->kljuc) {' : '} else if (kljuc > n->kljuc) {', levo ? 'n = n->levo;' : 'n = n->desno;'],
        [['n', cvor.kljuc], ['kljuc', kljuc], [levo ? 'n->levo' : 'n->desno', ime(dalje)]]), { fokus: cvor.id });
      put.push(cvor);
    }
    const poslednji = put[put.length - 1];
    const strana = poslednji && kljuc < poslednji.kljuc ? 'levo' : 'desno';
    trag.korak('avl_nadji', poslednji ?
      poruka('avl.korak.nadji.nema', kljuc, kljuceviPuta(put), poruka('avl.strana.' + strana), poslednji.kljuc) :
      poruka('avl.korak.nadji.prazno', kljuc), oznakePuta(put),
    izvor('avl_nadji', ['while (n != nullptr) {', 'return nullptr;'], [['n', 'nullptr'], ['kljuc', kljuc]]),
    { promasaj: poslednji ? { id: poslednji.id, strana } : undefined, fokus: poslednji ? poslednji.id : undefined });
    return false;
  };

  const novoStablo = () => ({ koren: null, sledeciId: 0 });
  const koren = (stablo) => ({ drzi: stablo, strana: 'koren' });
  // opcije: {visine} (see Trag).
  const ubaci = (stablo, kljuc, opcije) => {
    const trag = new Trag(stablo, opcije);
    ubaciRec(trag, koren(stablo), kljuc, []);
    return trag;
  };
  const obrisi = (stablo, kljuc, opcije) => {
    const trag = new Trag(stablo, opcije);
    trag.nadjen = obrisiRec(trag, koren(stablo), kljuc, []);
    return trag;
  };
  const nadji = (stablo, kljuc) => {
    const trag = new Trag(stablo);
    trag.nadjen = nadjiPetlja(trag, kljuc);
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
  // The table of forms beside an answer field: [form, meaning message].
  const tabelaOblika = (kljuc = 30) => [
    ...OBLICI.map(([oblik, vrsta, jezik]) => [`${oblik} ${kljuc}`,
      poruka('avl.oblici.znacenje', poruka('avl.rebalans.' + vrsta), kljuc, poruka('avl.oblici.jezik.' + (jezik || 'oba')))]),
    [`levo-desno kod ${kljuc}`, poruka('avl.oblici.veznik', kljuc)],
    [`RL 20, LL ${kljuc}`, poruka('avl.oblici.vise')],
    ['nema / none', poruka('avl.rebalans.nema')],
  ];

  return {
    novoStablo, ubaci, obrisi, nadji, snimak, visina, balans,
    isto, upari, vanReda, uravnotezeno, procitajPredvidjanje, tabelaOblika, OBLICI,
  };
})();

if (typeof module !== 'undefined') module.exports = AvlTrag;
