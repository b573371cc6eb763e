// The search-tree panel's exercises: questions drawn from a seeded random
// source, and their grading, which runs the real module through a worker
// and, for a wrong answer, finds the first step of the operation's trace
// where the answer and the module part.
// Uses: StabloTrag, Seme. Offers: the global `VezbeStablo` (also module.exports):
//   VRSTE: the kinds, by text key;
//   napravi(vrsta, slucajno) -> pitanje {vrsta, tekst: [key, ...args],
//     kljucevi?: keys inserted in order into an empty tree, nivoi?: a
//     level-order line loaded, kljuc?: the key inserted};
//   oceni(pitanje, odgovor, radnik) -> {tacno, ocekivano: [key, ...args],
//     trag?: 'sirina' | 'dodaj' | 'nivoi', korak?}, or {nerazumljivo:
//     [key, ...args]} for an answer that cannot be read (not graded).
// The worker holds a tree of its own in the module: isprazni(), dodaj(v),
// ucitajNivoe(tekst) (the loader's result), sirina() ({linija}), nivoi()
// (the tree in level order, trailing nulls dropped, as an array) and
// stablo() (the tree as {id, kljuc, levo, desno}).
'use strict';

const VezbeStablo = ((StabloTrag, { ceo, razliciti }) => {
  const VRSTE = ['stablo.vezbe.vrsta.sirina', 'stablo.vezbe.vrsta.roditelj', 'stablo.vezbe.vrsta.nivoi'];

  // n distinct keys from 1 to 99, in the order drawn.
  const kljucevi = (slucajno, n) => razliciti(slucajno, n, 1, 99);

  // A level-order line of n nodes of random shape and keys, as ulaz2.txt
  // writes it: each node's two children, null for a missing one, up to the
  // last node.
  function nivoi(slucajno, n) {
    const kljuc = kljucevi(slucajno, n);
    const mesta = [kljuc[0]];
    let slobodna = 2;
    let napravljeno = 1;
    while (napravljeno < n) {
      if (slobodna > n - napravljeno && slucajno() < 0.35) {
        mesta.push(null);
        --slobodna;
        continue;
      }
      mesta.push(kljuc[napravljeno++]);
      ++slobodna;
    }
    return '[' + mesta.map((m) => (m === null ? 'null' : String(m))).join(', ') + ']';
  }

  function napravi(vrsta, slucajno) {
    if (vrsta === VRSTE[0]) {
      const k = kljucevi(slucajno, ceo(slucajno, 6, 9));
      return { vrsta, kljucevi: k, tekst: ['stablo.vezbe.pitanje.sirina', k.join(' ')] };
    }
    if (vrsta === VRSTE[1]) {
      const k = kljucevi(slucajno, ceo(slucajno, 6, 10));
      // Now and then a key the tree holds already: it goes left.
      const kljuc = slucajno() < 0.2 ? k[ceo(slucajno, 0, k.length - 1)] : kljucevi(slucajno, k.length + 1).find((x) => !k.includes(x));
      return { vrsta, kljucevi: k, kljuc, tekst: ['stablo.vezbe.pitanje.roditelj', kljuc, k.join(' ')] };
    }
    const linija = nivoi(slucajno, ceo(slucajno, 4, 7));
    const kljuc = ceo(slucajno, 1, 99);
    return { vrsta, nivoi: linija, kljuc, tekst: ['stablo.vezbe.pitanje.nivoi', linija, kljuc] };
  }

  // The numbers of an answer, split at white space and commas (brackets
  // allowed around them), or null when a token is not an integer.
  const brojevi = (odgovor) => {
    const tokeni = odgovor.replace(/[[\]]/g, ' ').split(/[\s,]+/).filter((t) => t !== '');
    return tokeni.every((t) => /^[+-]?[0-9]+$/.test(t)) ? tokeni.map((t) => String(Number(t))) : null;
  };

  // The question's tree in the worker, as the panel shows it.
  function postavi(pitanje, radnik) {
    radnik.isprazni();
    if (pitanje.nivoi !== undefined) { radnik.ucitajNivoe(pitanje.nivoi); }
    (pitanje.kljucevi || []).forEach((k) => radnik.dodaj(k));
  }

  function oceniSirinu(pitanje, odgovor, radnik) {
    postavi(pitanje, radnik);
    const ocekivano = radnik.sirina().linija.trim().split(' ').filter((t) => t !== '');
    const ocena = { ocekivano: ['stablo.vezbe.ocekivano.sirina', ocekivano.join(' ')], trag: 'sirina' };
    const dato = brojevi(odgovor);
    if (dato === null) { return { nerazumljivo: ['stablo.vezbe.nije-broj'] }; }
    let i = 0;
    while (i < ocekivano.length && dato[i] === ocekivano[i]) { ++i; }
    if (i === ocekivano.length && dato.length === ocekivano.length) { return { ...ocena, tacno: true }; }
    // Step 0 enqueues the root; step i prints the i-th node of the line.
    return { ...ocena, tacno: false, korak: Math.min(i, ocekivano.length - 1) + 1 };
  }

  // The node with the key on its search path from koren, with that path;
  // else the first node holding it in level order, with its path.
  function putDo(koren, kljuc) {
    const put = [];
    for (let c = koren; c; c = kljuc > c.kljuc ? c.desno : c.levo) {
      put.push(c);
      if (c.kljuc === kljuc) { return put; }
    }
    const red = koren ? [[koren]] : [];
    for (let i = 0; i < red.length; ++i) {
      const p = red[i];
      const c = p[p.length - 1];
      if (c.kljuc === kljuc) { return p; }
      [c.levo, c.desno].filter(Boolean).forEach((d) => red.push(p.concat([d])));
    }
    return null;
  }

  // The step of dodaj_u_stablo's trace (novi, one comparison per node of
  // the path, kaci) where an answered parent and the module part.
  function korakRoditelja(koraci, pre, dato) {
    const put = koraci.filter((k) => k.vrsta === 'poredi').map((k) => k.cvor);
    const doDatog = dato === null ? null : putDo(pre, dato);
    if (!doDatog) { return koraci.length - 1; }
    let j = 0;
    while (j < put.length && j < doDatog.length && put[j] === doDatog[j].id) { ++j; }
    // The comparison at the last node both paths share sends the key on.
    return Math.max(j, 1);
  }

  function oceniRoditelja(pitanje, odgovor, radnik) {
    postavi(pitanje, radnik);
    const pre = radnik.stablo();
    radnik.dodaj(pitanje.kljuc);
    const posle = radnik.stablo();
    // The module's parent: the node above the one node the tree did not have.
    const stare = new Set();
    (function skupi(c) { if (c) { stare.add(c.id); skupi(c.levo); skupi(c.desno); } })(pre);
    let roditelj = null;
    (function nadji(c) {
      if (!c) { return; }
      for (const d of [c.levo, c.desno]) { if (d && !stare.has(d.id)) { roditelj = c; } }
      nadji(c.levo);
      nadji(c.desno);
    })(posle);
    const koraci = StabloTrag.dodaj(pre, pitanje.kljuc);
    const ocena = { ocekivano: ['stablo.vezbe.ocekivano.roditelj', roditelj.kljuc,
      roditelj.levo && !stare.has(roditelj.levo.id) ? 'levo' : 'desno'], trag: 'dodaj' };
    const dato = brojevi(odgovor);
    if (dato === null || dato.length !== 1) { return { nerazumljivo: ['stablo.vezbe.jedan-broj'] }; }
    if (Number(dato[0]) === roditelj.kljuc) { return { ...ocena, tacno: true }; }
    return { ...ocena, tacno: false, korak: korakRoditelja(koraci, pre, Number(dato[0])) };
  }

  const ulaz2 = (niz) => '[' + niz.map((m) => (m === null ? 'null' : String(m))).join(', ') + ']';

  // The nodes of a tree in level order.
  const poNivoima = (koren) => {
    const red = koren ? [koren] : [];
    for (let i = 0; i < red.length; ++i) { [red[i].levo, red[i].desno].filter(Boolean).forEach((d) => red.push(d)); }
    return red;
  };

  // Where an answered tree first parts from the module's, walking both in
  // level order: {mesto: the line's token for that place (the root is
  // token 0, the children of the j-th node of the line the tokens 2j + 1
  // and 2j + 2)} or {dodato: the answer's parent of the inserted key, or
  // null} where the place is the inserted node's.
  function razlaz(ocekivano, dato, novi, redni, kljuc) {
    const roditeljKljuca = (() => {
      const nadjen = poNivoima(dato).find((c) => [c.levo, c.desno].some((d) => d && d.kljuc === kljuc && !d.levo && !d.desno));
      return nadjen ? nadjen.kljuc : null;
    })();
    if (!ocekivano || !dato || ocekivano.kljuc !== dato.kljuc) { return { mesto: 0 }; }
    const red = [[ocekivano, dato]];
    for (let i = 0; i < red.length; ++i) {
      const [e, a] = red[i];
      for (const [s, strana] of [[0, 'levo'], [1, 'desno']]) {
        const ed = e[strana];
        const ad = a[strana];
        if (!ed && !ad) { continue; }
        const mesto = e.id === novi ? null : 2 * redni.get(e.id) + 1 + s;
        if (ed && ed.id === novi) {
          if (ad && ad.kljuc === ed.kljuc) { red.push([ed, ad]); continue; }
          return { dodato: roditeljKljuca };
        }
        if (!ed || !ad || ed.kljuc !== ad.kljuc) {
          return mesto === null ? { dodato: roditeljKljuca } : { mesto, dodato: ad && ad.kljuc === kljuc ? e.kljuc : undefined };
        }
        red.push([ed, ad]);
      }
    }
    return { mesto: 0 };
  }

  function oceniNivoe(pitanje, odgovor, radnik) {
    postavi(pitanje, radnik);
    const pre = radnik.stablo();
    radnik.dodaj(pitanje.kljuc);
    const posle = radnik.stablo();
    const ocekivano = radnik.nivoi();
    const ocena = { ocekivano: ['stablo.vezbe.ocekivano.nivoi', ulaz2(ocekivano)] };
    const redni = new Map(poNivoima(pre).map((c, i) => [c.id, i]));
    const novi = poNivoima(posle).find((c) => !redni.has(c.id)).id;
    radnik.isprazni();
    const rezultat = radnik.ucitajNivoe(odgovor);
    if (rezultat !== 0) { return { nerazumljivo: ['stablo.vezbe.nije-linija', rezultat] }; }
    const dato = radnik.nivoi();
    if (dato.length === ocekivano.length && dato.every((m, i) => m === ocekivano[i])) { return { ...ocena, tacno: true }; }
    const gde = razlaz(posle, radnik.stablo(), novi, redni, pitanje.kljuc);
    const trag = StabloTrag.nivoi(pitanje.nivoi);
    const mesta = trag.koraci.map((k, i) => [k, i]).filter(([k]) => k.vrsta === 'dete' || k.vrsta === 'null');
    if (gde.mesto !== undefined && gde.mesto < mesta.length && gde.dodato === undefined) {
      return { ...ocena, tacno: false, trag: 'nivoi', korak: mesta[gde.mesto][1] };
    }
    const koraci = StabloTrag.dodaj(pre, pitanje.kljuc);
    return { ...ocena, tacno: false, trag: 'dodaj', korak: korakRoditelja(koraci, pre, gde.dodato === undefined ? null : gde.dodato) };
  }

  function oceni(pitanje, odgovor, radnik) {
    if (pitanje.vrsta === VRSTE[0]) { return oceniSirinu(pitanje, odgovor, radnik); }
    if (pitanje.vrsta === VRSTE[1]) { return oceniRoditelja(pitanje, odgovor, radnik); }
    return oceniNivoe(pitanje, odgovor, radnik);
  }

  return { VRSTE, napravi, oceni, nivoi, postavi };
})(typeof StabloTrag !== 'undefined' ? StabloTrag : require('./stablo_trag.js'),
  typeof Seme !== 'undefined' ? Seme : require('./seme.js'));

if (typeof module !== 'undefined') module.exports = VezbeStablo;
