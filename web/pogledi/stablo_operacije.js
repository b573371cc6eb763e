// The search-tree panel's operations as timelines: each turns a trace
// (StabloTrag, ListaTrag, the walk's recording) and the module's trees into
// what step i shows: the tree to draw with its marks, the step's sentence,
// the queue or record beside the drawing, and the source. The trace's last
// tree is matched node for node against the module's; a trace that does not
// end in the module's tree shows the module's tree and says so.
// Uses: StabloTrag, ListaTrag, Tekstovi. Offers: the global
// `StabloOperacije` with dodaj, nivoi, lista and sirina, each returning
// {n, korak(i) -> {koren, crta, oznake, poruka, red, izvor, fokus}} (koren:
// {id, kljuc, oznaka, levo, desno} or null; crta: false when the tree is
// not drawn at that step) and a `slaze` flag (the trace ends in the
// module's tree).
'use strict';

const StabloOperacije = (() => {
  const P = Tekstovi.poruka;
  const PRIKAZ = 200; // values of a queue or record listed beside the drawing

  // A trace's sentence: [key, ...arguments], the sides worded.
  const recenica = ([kljuc, ...argumenti]) => P(kljuc, ...argumenti.map((a) => (a === 'levo' || a === 'desno' ? P('stablo.strana.' + a) : a)));
  const sve = (korak) => (korak.dodatak && korak.dodatak.length ?
    [recenica(korak.poruka), ...korak.dodatak.flatMap((d) => [' ', recenica(d)])] : recenica(korak.poruka));
  // A mark: a short text on the drawing, a longer one for screen readers.
  const znak = (klasa, kljuc, ...argumenti) => ({
    klasa, tekst: Tekstovi.t(kljuc, ...argumenti), opis: Tekstovi.t(kljuc.replace('stablo.znak.', 'stablo.opis.znak.'), ...argumenti),
  });
  const spisak = (vrednosti) => vrednosti.slice(0, PRIKAZ).join(' ') + (vrednosti.length > PRIKAZ ? ' ...' : '');
  const cvor = (id, kljuc) => ({ id, kljuc, oznaka: String(kljuc), levo: null, desno: null });

  // The nodes of a tree in level order.
  const poNivoima = (koren) => {
    const red = koren ? [koren] : [];
    for (let i = 0; i < red.length; ++i) { [red[i].levo, red[i].desno].filter(Boolean).forEach((d) => red.push(d)); }
    return red;
  };

  // Matches a model tree, given by its root and readers, to the module's
  // drawn tree node for node: a map from model node to the module's node,
  // or null when the two differ anywhere.
  function spoji(koren, kljuc, levo, desno, modul) {
    const mapa = new Map();
    const red = [[koren, modul]];
    for (let i = 0; i < red.length; ++i) {
      const [m, c] = red[i];
      if ((m === -1) !== (c === null)) { return null; }
      if (m === -1) { continue; }
      if (kljuc(m) !== c.kljuc) { return null; }
      mapa.set(m, c);
      red.push([levo(m), c.levo], [desno(m), c.desno]);
    }
    return mapa;
  }

  // A tree of the model's links, with the module's nodes' ids and keys.
  function izVeza(koren, levo, desno, mapa) {
    if (koren === -1) { return null; }
    const kopija = (m) => { const c = mapa.get(m); return cvor(c.id, c.kljuc); };
    const vrh = kopija(koren);
    const stek = [[koren, vrh]];
    while (stek.length) {
      const [m, c] = stek.pop();
      for (const [strana, d] of [['levo', levo(m)], ['desno', desno(m)]]) {
        if (d !== -1) {
          c[strana] = kopija(d);
          stek.push([d, c[strana]]);
        }
      }
    }
    return vrh;
  }

  // dodaj_u_stablo: pre and posle are the module's tree before and after
  // as drawn (null when too large to draw: citaj then reads the tree before
  // from the module's memory); vrednost and rezultat the call's.
  function dodaj(pre, posle, vrednost, rezultat, citaj, najvise) {
    const koraci = StabloTrag.dodaj(pre || citaj, vrednost, rezultat, najvise);
    const novi = (() => {
      const stari = new Set(poNivoima(pre).map((c) => c.id));
      const n = poNivoima(posle).find((c) => !stari.has(c.id));
      return n ? n.id : null;
    })();
    return {
      n: koraci.length,
      slaze: true,
      korak(i) {
        const k = koraci[i];
        const oznake = new Map();
        if (pre) {
          k.put.slice(0, k.dubina).forEach((id) => oznake.set(id, znak('u-redu', 'stablo.znak.put')));
          if (k.cvor !== undefined) { oznake.set(k.cvor, znak('tekuci', 'stablo.znak.tekuci.poredi')); }
          if (k.posle && novi !== null) {
            oznake.set(novi, znak('novi', 'stablo.znak.novi'));
            if (k.roditelj !== null) { oznake.set(k.roditelj, znak('tekuci', 'stablo.znak.roditelj')); }
          }
        }
        return { koren: k.posle ? posle : pre, crta: true, oznake, poruka: sve(k), red: null, izvor: k.izvor,
          fokus: k.posle ? novi : k.cvor };
      },
    };
  }

  // The level-order loader on the file's text: prethodno is the tree
  // before the call, posle the module's after it (both as drawn, or null);
  // rezultat the module's result.
  // crtano: the tree after the call is drawn (else no step is drawn).
  function nivoi(tekst, { pre, prethodno, posle, rezultat, detaljno, crtano }) {
    const trag = StabloTrag.nivoi(tekst, { pre, detaljno });
    const deca = trag.kljucevi.map(() => [-1, -1]);
    trag.roditelji.forEach(([r, strana], i) => { if (r >= 0) { deca[r][strana === 'levo' ? 0 : 1] = i; } });
    const kraj = trag.koraci[trag.koraci.length - 1];
    const gotovih = kraj.cvorova;
    const levo = (i) => (deca[i][0] < gotovih ? deca[i][0] : -1);
    const desno = (i) => (deca[i][1] < gotovih ? deca[i][1] : -1);
    const mapa = trag.rezultat === rezultat && crtano ? spoji(gotovih ? 0 : -1, (i) => trag.kljucevi[i], levo, desno, posle) : null;
    const obrisano = trag.koraci.findIndex((k) => k.vrsta === 'obrisi');
    const netaknuto = pre && obrisano < 0;
    const slaze = crtano ? mapa !== null : trag.rezultat === rezultat;
    const nesklad = trag.rezultat !== rezultat ? 'stablo.trag.memorija' : 'stablo.trag.neslaganje';
    return {
      n: trag.koraci.length,
      slaze,
      korak(i) {
        const k = trag.koraci[i];
        const oznake = new Map();
        let koren = posle;
        if (mapa && (netaknuto || i < obrisano)) {
          koren = prethodno;
        } else if (!crtano) {
          koren = null;
        } else if (mapa) {
          const n = k.cvorova;
          koren = izVeza(n ? 0 : -1, (j) => (deca[j][0] < n ? deca[j][0] : -1), (j) => (deca[j][1] < n ? deca[j][1] : -1), mapa);
          for (let j = k.izvadjeno; j < n; ++j) { oznake.set(mapa.get(j).id, znak('u-redu', 'stablo.znak.red', j - k.izvadjeno + 1)); }
          if (k.roditelj >= 0 && k.roditelj < n && k.vrsta !== 'kraj') { oznake.set(mapa.get(k.roditelj).id, znak('tekuci', 'stablo.znak.roditelj')); }
          if (k.vrsta === 'dete' && n > 0) { oznake.set(mapa.get(n - 1).id, znak('novi', 'stablo.znak.novi')); }
        }
        const uRedu = trag.kljucevi.slice(k.izvadjeno, k.cvorova);
        const poruka = slaze ? sve(k) : [sve(k), ' ', P(nesklad)];
        return { koren, crta: true, oznake, poruka, red: mapa ? P('stablo.red.nivoi', uRedu.length, spisak(uRedu)) : null,
          izvor: k.izvor };
      },
    };
  }

  // The number-list loader: vrednosti as read, kraj how reading ended,
  // posle the module's tree (as drawn, or null when too large).
  function lista(vrednosti, kraj, posle, rezultat, detaljno, crtano) {
    const { koraci, potanko } = ListaTrag.trag(vrednosti, kraj, { detaljno });
    const poslednji = koraci[koraci.length - 1];
    let mapa = null;
    if (potanko && crtano && kraj.rezultat === rezultat) {
      const s = poslednji.stablo;
      mapa = spoji(s.koren, (i) => vrednosti[i], (i) => s.levo[i], (i) => s.desno[i], posle);
    }
    const slaze = potanko && crtano ? mapa !== null : kraj.rezultat === rezultat;
    const nesklad = kraj.rezultat !== rezultat ? 'stablo.trag.memorija' : 'stablo.trag.neslaganje';
    return {
      n: koraci.length,
      slaze,
      korak(i) {
        const k = koraci[i];
        const oznake = new Map();
        const redovi = [];
        let koren = posle;
        let crta = true;
        if (mapa) {
          const s = k.stablo;
          const vrh = s.koren !== -1 ? s.koren : k.vrsta === 'povezi' ? k.vrh : -1;
          koren = izVeza(vrh, (j) => s.levo[j], (j) => s.desno[j], mapa);
          if (k.kicma) { k.kicma.forEach((j, r) => oznake.set(mapa.get(j).id, znak('u-redu', 'stablo.znak.kicma', r + 1))); }
          if (k.cvor !== undefined && (k.vrsta !== 'zapis')) { oznake.set(mapa.get(k.cvor).id, znak('novi', 'stablo.znak.novi')); }
          if (k.zapis) { redovi.push(P('stablo.trag.zapis', spisak(k.zapis.map((j) => vrednosti[j])))); }
          if (k.kicma) { redovi.push('\n', P('stablo.trag.kicma', spisak(k.kicma.map((j) => vrednosti[j])))); }
        } else if (!potanko && k.crtez !== 'konacno') {
          koren = null;
          crta = k.crtez === 'prazno';
        }
        let poruka = sve(k);
        if (!slaze) { poruka = [poruka, ' ', P(nesklad)]; }
        if (!crta) { poruka = [poruka, ' ', P('stablo.trag.nije-nacrtano')]; }
        return { koren, crta, oznake, poruka, red: redovi.length ? redovi : null, izvor: k.izvor, fokus: k.cvor !== undefined && mapa ? mapa.get(k.cvor).id : undefined };
      },
    };
  }

  // The breadth-first walk as recorded (StabloPogled's Snimak): step 0
  // enqueues the root, step i prints the i-th node, the last ends the walk
  // (or the one a queue cell could not be had for). stablo reads the
  // module's nodes; crta: the tree is drawn, and marked; linija: characters
  // of the line so far shown.
  function sirina(snimak, stablo, crta, linija) {
    const { poredak, uRedu, kraj } = snimak;
    const n = snimak.koraka;
    return {
      n,
      slaze: true,
      korak(i) {
        const oznake = new Map();
        const dequeue = i >= 1 && i < n - 1;
        const vrsta = i === 0 ? snimak.prvi : dequeue ? 'dequeue' : kraj.vrsta;
        const ispisano = i === 0 ? 0 : dequeue ? i : poredak.length;
        const red = [];
        for (let j = ispisano; j < Math.min(ispisano + Math.min(uRedu[i], PRIKAZ), poredak.length); ++j) { red.push(poredak[j]); }
        if (crta) {
          for (let j = 0; j < ispisano; ++j) { oznake.set(poredak[j], znak('ispisan', 'stablo.znak.ispisan', j + 1)); }
          red.forEach((id, j) => oznake.set(id, znak('u-redu', 'stablo.znak.red', j + 1)));
          if (dequeue) { oznake.set(poredak[i - 1], znak('tekuci', 'stablo.znak.tekuci')); }
        }
        const cvor = dequeue ? poredak[i - 1] : i === 0 ? stablo.koren : 0;
        const deca = dequeue ? [stablo.levo(cvor), stablo.desno(cvor)].filter((d) => d) : [];
        let poruka;
        if (vrsta === 'dequeue') {
          poruka = deca.length ? P('stablo.korak.dequeue', stablo.vrednost(cvor), deca.map((d) => stablo.vrednost(d)).join(', ')) :
            P('stablo.korak.dequeue.list', stablo.vrednost(cvor));
        } else if (vrsta === 'kraj') {
          poruka = P(snimak.isto ? 'stablo.korak.isto' : 'stablo.korak.razlika');
        } else {
          poruka = P('stablo.korak.' + vrsta);
        }
        let pocetak = '';
        for (let j = 0; j < ispisano && pocetak.length <= linija; ++j) { pocetak += stablo.vrednost(poredak[j]) + ' '; }
        if (pocetak.length > linija) { pocetak = pocetak.slice(0, linija) + ' ...'; }
        const vrednosti = red.map((id) => stablo.vrednost(id));
        return {
          koren: undefined, crta, oznake, poruka, vrsta, uRedu: uRedu[i], vrednosti,
          red: P('stablo.red', uRedu[i], vrednosti.join(' ') + (uRedu[i] > vrednosti.length ? ' ...' : ''), pocetak),
          izvor: StabloTrag.sirina({ vrsta, cvor, deca }, {
            vrednost: (a) => stablo.vrednost(a), levo: (a) => stablo.levo(a), desno: (a) => stablo.desno(a), uRedu: uRedu[i],
          }),
          fokus: cvor || undefined,
        };
      },
    };
  }

  return { dodaj, nivoi, lista, sirina, poNivoima };
})();
