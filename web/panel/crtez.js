// Top-down SVG drawing of a binary tree, laid out by level and scaled to its
// frame, with nodes gliding from where they were in the previous drawing to
// where they are now.
//
// Layout: left to right in in-order, and only nodes of one level need room
// from each other, so a node takes half a box of width. Then the drawing is
// scaled to the frame's width, down to labels of 9 px; below that a node
// that has a stacked label (c.redovi: its key, then lines such as h= and f=)
// shows it in a narrower, taller box, then the key alone, and a tree still
// too wide scrolls with the node of interest in view. Everything is drawn in
// pixels of the frame, so that the positions of one drawing are the
// starting points of the next.
//
// Uses: the document (SVG), ResizeObserver. Offers: the global `Crtez`:
// nacrtaj(svg, koren, opcije) and zavrsi(svg). The drawing's
// data-animacija is "radi" while it glides and "gotovo" once it rests, and
// data-natpisi tells the labels drawn: "puni", "slozeni" or "kljucevi".
'use strict';

const Crtez = (() => {
  const SVG = 'http://www.w3.org/2000/svg';
  const SLOVO = 7.4;      // width of a label character at 12 px
  const PISMO = 12;       // label size at scale 1
  const VISINA = 26;      // node box height, for one line
  const RED = 12;         // each further line of a stacked label
  const IZMEDJU = 26;     // vertical gap between the boxes of two levels
  const RAZMAK = 6;       // gap between two boxes of one level
  const IVICA = 8;        // margin around the tree
  const VRH = 20;         // margin above it, for the marks of the root
  const NAJMANJE = 0.75;  // smallest scale: labels of 9 px
  const animacije = new WeakMap();
  const poslednje = new WeakMap();

  function element(ime, atributi, roditelj) {
    const e = document.createElementNS(SVG, ime);
    for (const a in atributi) { e.setAttribute(a, atributi[a]); }
    if (roditelj) { roditelj.appendChild(e); }
    return e;
  }

  function kratko(c) { return c.kratko !== undefined ? c.kratko : String(c.oznaka).split('(')[0]; }
  // A stacked label's lines; its width is that of its longest line.
  function slozeno(c) { return c.redovi; }
  const sirinaNatpisa = (tekst) => (Array.isArray(tekst) ? Math.max(...tekst.map((t) => t.length)) : tekst.length);

  // Positions in units of scale 1, for labels chosen by `natpis` and the
  // marks drawn above the boxes, `znak(c)` ('' for none). `cvor` is
  // {id, oznaka, levo, desno}. Each node takes half a box of width in
  // in-order: two nodes of one level always have another node between them
  // in in-order (their nearest common ancestor), so they stand a whole box
  // and a gap apart, while a node and its in-order neighbour, which lie on
  // different levels, may share columns. A box is as wide as the widest
  // mark too (when `znak` gives any), so that the marks of one level stand
  // a gap apart.
  function raspored(koren, natpis, znak) {
    const cvorovi = [];
    let kutija = 30;
    let dubina = 0;
    let redova = 1;
    (function obidji(c, d) {
      if (!c) { return; }
      obidji(c.levo, d + 1);
      cvorovi.push({ c: c, d: d });
      const tekst = natpis(c);
      if (Array.isArray(tekst)) { redova = Math.max(redova, tekst.length); }
      kutija = Math.max(kutija, sirinaNatpisa(tekst) * SLOVO + 10, znak(c).length * SLOVO + 10);
      dubina = Math.max(dubina, d);
      obidji(c.desno, d + 1);
    })(koren, 0);
    const pola = (kutija + RAZMAK) / 2;
    const visinaKutije = VISINA + (redova - 1) * RED;
    const nivo = visinaKutije + IZMEDJU;
    const mesta = new Map();
    cvorovi.forEach((u, i) => {
      mesta.set(u.c.id, { x: IVICA + kutija / 2 + i * pola, y: VRH + visinaKutije / 2 + u.d * nivo, c: u.c });
    });
    const r = { mesta: mesta, sirina: 60, visina: 40, kutija: kutija, visinaKutije: visinaKutije, natpis: natpis };
    if (koren) {
      r.sirina = (cvorovi.length - 1) * pola + kutija + 2 * IVICA;
      r.visina = VRH + visinaKutije + IVICA + dubina * nivo;
    }
    return r;
  }

  // Whether every node of the tree has a stacked label.
  function sviSlozeni(c) { return !c || (Array.isArray(c.redovi) && sviSlozeni(c.levo) && sviSlozeni(c.desno)); }

  // The layout and scale for a frame `dostupno` pixels wide: full labels
  // scaled down to 9 px, then stacked ones, then keys alone, scaled the same
  // way, then scroll.
  function uklopi(koren, dostupno, natpis, znak) {
    const pun = raspored(koren, natpis, znak);
    if (pun.sirina * NAJMANJE <= dostupno) { pun.mera = Math.min(1, dostupno / pun.sirina); return pun; }
    if (koren && sviSlozeni(koren)) {
      const slozen = raspored(koren, slozeno, znak);
      if (slozen.sirina * NAJMANJE <= dostupno) { slozen.mera = Math.min(1, dostupno / slozen.sirina); return slozen; }
    }
    const kljucevi = raspored(koren, kratko, znak);
    kljucevi.mera = Math.max(NAJMANJE, Math.min(1, dostupno / kljucevi.sirina));
    return kljucevi;
  }

  function sirinaOkvira(svg) {
    const okvir = svg.parentNode;
    return okvir && okvir.clientWidth > 0 ? okvir.clientWidth : Math.max(200, window.innerWidth - 64);
  }

  // Draws the tree into svg and returns the positions by node id, in pixels
  // of the drawing. opcije:
  //   stara: the positions returned by a previous drawing (nodes found there
  //     glide from their old place; the others fade in); by default the
  //     positions of this svg's previous drawing;
  //   trajanje: milliseconds of the glide;
  //   kljucPutuje: {od: {x, y}, id, tekst}, a key label moving into node id;
  //   oznake: a map from id to {klasa, tekst}: a class for the node and a
  //     short text drawn beside it;
  //   mestoZaOznake: when true, every box is as wide as the widest mark, so
  //     that the marks of one level never touch;
  //   fokus: the id kept in view when the tree is wider than its frame (the
  //     root by default);
  //   natpis: the label of a node, c.oznaka by default;
  //   zadrzi: when true, the drawing's data-animacija stays "radi" after this
  //     glide, for a caller that plays several drawings in a row and marks
  //     the end itself with zavrsi(svg);
  //   izbor: f(cvor); when given, every node is a button (focusable, named
  //     by its label and mark) that calls f with the drawn node on a click,
  //     Enter or Space, and the drawing is exposed to assistive technology;
  //     without it the drawing is hidden from it (aria-hidden) and inert.
  // A node absent from `stara`, when it is given, has the class "nov".
  // While nodes glide, the drawing holds both their old and new places.
  function nacrtaj(svg, koren, opcije = {}) {
    const pre = poslednje.get(svg);
    const stara = opcije.stara || (pre ? pre.mesta : new Map());
    const natpis = opcije.natpis || ((c) => String(c.oznaka));
    const dostupno = sirinaOkvira(svg);
    const znak = (c) => (opcije.mestoZaOznake && opcije.oznake && opcije.oznake.has(c.id) && opcije.oznake.get(c.id).tekst) || '';
    const r = uklopi(koren, dostupno, natpis, znak);
    const k = r.mera;
    const sirina = Math.max(dostupno, Math.ceil(r.sirina * k));
    const visina = Math.ceil(r.visina * k);
    const pomak = (sirina - r.sirina * k) / 2;
    const mesta = new Map();
    r.mesta.forEach((m, id) => { mesta.set(id, { x: pomak + m.x * k, y: m.y * k, c: m.c }); });
    const kutija = r.kutija * k;
    const visinaKutije = r.visinaKutije * k;
    // The node that had the focus keeps it in the new drawing.
    const fokusiran = svg.contains(document.activeElement) ? document.activeElement.getAttribute('data-id') : null;
    if (opcije.izbor) {
      svg.removeAttribute('aria-hidden');
      svg.setAttribute('role', 'group');
    } else {
      svg.setAttribute('aria-hidden', 'true');
      svg.removeAttribute('role');
    }
    const prethodna = animacije.get(svg);
    if (prethodna) { cancelAnimationFrame(prethodna); }
    while (svg.firstChild) { svg.removeChild(svg.firstChild); }
    const trajanje = opcije.trajanje || 0;
    // The old places of gliding nodes widen the drawing until they arrive.
    let sirinaPuta = sirina;
    let visinaPuta = visina;
    function obuhvati(m) {
      sirinaPuta = Math.max(sirinaPuta, Math.ceil(m.x + kutija / 2 + IVICA));
      visinaPuta = Math.max(visinaPuta, Math.ceil(m.y + visinaKutije / 2 + IVICA));
    }
    if (trajanje > 0) {
      mesta.forEach((m, id) => { if (stara.has(id)) { obuhvati(stara.get(id)); } });
      if (opcije.kljucPutuje) { obuhvati(opcije.kljucPutuje.od); }
    }
    function velicina(s, v) {
      svg.setAttribute('width', s);
      svg.setAttribute('height', v);
      svg.setAttribute('viewBox', '0 0 ' + s + ' ' + v);
    }
    velicina(sirinaPuta, visinaPuta);
    svg.dataset.natpisi = r.natpis === kratko ? 'kljucevi' : r.natpis === slozeno ? 'slozeni' : 'puni';
    svg.dataset.okvir = String(dostupno);
    const ivice = element('g', { 'class': 'ivice' }, svg);
    const cvorovi = element('g', { 'class': 'cvorovi' }, svg);
    const pismo = (PISMO * k).toFixed(2) + 'px';
    const delovi = [];
    mesta.forEach((mesto, id) => {
      const od = stara.get(id) || mesto;
      const nov = !stara.has(id);
      const oznaka = opcije.oznake && opcije.oznake.get(id);
      const g = element('g', { 'class': 'cvor' + (opcije.stara && nov ? ' nov' : '') + (oznaka ? ' ' + oznaka.klasa : ''),
        'data-id': id }, cvorovi);
      element('title', {}, g).textContent = natpis(mesto.c);
      element('rect', { x: -kutija / 2, y: -visinaKutije / 2, width: kutija, height: visinaKutije, rx: 7 * k }, g);
      // One text per line (a stacked label's further lines are
      // "oznaka-dalje"), and a blank between texts, so that the node's text
      // reads as words.
      const tekst = r.natpis(mesto.c);
      const redovi = Array.isArray(tekst) ? tekst : [tekst];
      const vrh = 4.2 - (redovi.length - 1) * RED / 2;
      redovi.forEach((red, j) => {
        if (j) { g.appendChild(document.createTextNode(' ')); }
        const t = element('text', { 'class': j ? 'oznaka-dalje' : 'oznaka', 'text-anchor': 'middle', y: (vrh + j * RED) * k }, g);
        t.style.fontSize = pismo;
        t.textContent = red;
      });
      if (oznaka && oznaka.tekst) {
        g.appendChild(document.createTextNode(' '));
        // A mark that would run past the drawing's right edge ends at its box's right side instead.
        const kraju = mesto.x - kutija / 2 + String(oznaka.tekst).length * SLOVO * 1.05 * k > sirina;
        const o = element('text', { 'class': 'oznaka-koraka', 'text-anchor': kraju ? 'end' : 'start',
          x: kraju ? kutija / 2 : -kutija / 2, y: -visinaKutije / 2 - 3 }, g);
        o.style.fontSize = pismo;
        o.textContent = oznaka.tekst;
      }
      if (opcije.izbor) { izaberiDugmetom(g, mesto.c, redovi.join(' '), natpis(mesto.c), oznaka, opcije.izbor); }
      delovi.push({ g: g, od: od, do: mesto, nov: nov });
      [mesto.c.levo, mesto.c.desno].forEach((dete) => {
        if (!dete) { return; }
        const l = element('line', { 'data-roditelj': id, 'data-dete': dete.id }, ivice);
        delovi.push({ linija: l, roditelj: id, dete: dete.id });
      });
    });
    let putnik = null;
    if (opcije.kljucPutuje && mesta.has(opcije.kljucPutuje.id) && trajanje > 0) {
      putnik = element('text', { 'class': 'putnik', 'text-anchor': 'middle' }, svg);
      putnik.style.fontSize = (14 * k).toFixed(2) + 'px';
      putnik.textContent = opcije.kljucPutuje.tekst;
    }
    svg.dataset.animacija = 'radi';
    const pocetak = performance.now();
    function polozaj(deo, t) {
      return { x: deo.od.x + (deo.do.x - deo.od.x) * t, y: deo.od.y + (deo.do.y - deo.od.y) * t };
    }
    function korak(sada) {
      const t = trajanje > 0 ? Math.min(1, (sada - pocetak) / trajanje) : 1;
      const glatko = t * t * (3 - 2 * t);
      const gde = new Map();
      delovi.forEach((deo) => {
        if (!deo.g) { return; }
        const p = polozaj(deo, glatko);
        gde.set(deo.g.getAttribute('data-id'), p);
        deo.g.setAttribute('transform', 'translate(' + p.x + ',' + p.y + ')');
        deo.g.style.opacity = deo.nov ? String(glatko) : '1';
      });
      delovi.forEach((deo) => {
        if (!deo.linija) { return; }
        const a = gde.get(String(deo.roditelj));
        const b = gde.get(String(deo.dete));
        deo.linija.setAttribute('x1', a.x);
        deo.linija.setAttribute('y1', a.y);
        deo.linija.setAttribute('x2', b.x);
        deo.linija.setAttribute('y2', b.y);
      });
      if (putnik) {
        const cilj = gde.get(String(opcije.kljucPutuje.id));
        const od = opcije.kljucPutuje.od;
        putnik.setAttribute('x', od.x + (cilj.x - od.x) * glatko);
        putnik.setAttribute('y', od.y + (cilj.y - od.y) * glatko - visinaKutije * 0.8 * (1 - glatko) + 4.2 * k);
        putnik.style.opacity = String(1 - glatko * 0.8);
      }
      if (t < 1) {
        animacije.set(svg, requestAnimationFrame(korak));
        return;
      }
      animacije.delete(svg);
      if (putnik) { putnik.remove(); }
      if (sirinaPuta !== sirina || visinaPuta !== visina) { velicina(sirina, visina); }
      if (!opcije.zadrzi) { zavrsi(svg); }
      if (sirinaOkvira(svg) !== dostupno) { preuredi(svg); }
    }
    korak(pocetak);
    if (fokusiran !== null && opcije.izbor) {
      const g = cvorovi.querySelector(`g.cvor[data-id="${CSS.escape(fokusiran)}"]`);
      if (g) { g.focus({ preventScroll: true }); }
    }
    const fokus = opcije.fokus !== undefined && mesta.has(opcije.fokus) ? opcije.fokus : koren ? koren.id : null;
    svg.dataset.fokusX = fokus !== null ? mesta.get(fokus).x : 0;
    prikaziFokus(svg);
    const rezultat = new Map();
    mesta.forEach((m, id) => { rezultat.set(id, { x: m.x, y: m.y }); });
    const zapamceno = {};
    for (const o in opcije) { zapamceno[o] = opcije[o]; }
    zapamceno.trajanje = 0;
    zapamceno.kljucPutuje = null;
    zapamceno.stara = null;
    poslednje.set(svg, { koren: koren, opcije: zapamceno, mesta: rezultat, sirina: dostupno });
    if (posmatrac && svg.parentNode && !posmatrani.has(svg.parentNode)) {
      posmatrani.add(svg.parentNode);
      posmatrac.observe(svg.parentNode);
    }
    return rezultat;
  }

  // A node as a button. Its name starts with what is drawn (the label's
  // lines and the mark), then the whole label when the drawing shortens it,
  // and the mark's longer wording for a screen reader when it has one.
  function izaberiDugmetom(g, c, nacrtano, pun, oznaka, izbor) {
    g.setAttribute('tabindex', '0');
    g.setAttribute('role', 'button');
    let naziv = nacrtano;
    if (oznaka && oznaka.tekst) { naziv += ' ' + oznaka.tekst; }
    if (pun !== nacrtano) { naziv += ', ' + pun; }
    if (oznaka && oznaka.opis && oznaka.opis !== oznaka.tekst) { naziv += ', ' + oznaka.opis; }
    g.setAttribute('aria-label', naziv);
    g.addEventListener('click', () => izbor(c));
    g.addEventListener('keydown', (d) => {
      if (d.key === 'Enter' || d.key === ' ') {
        d.preventDefault();
        izbor(c);
      }
    });
  }

  // Marks the end of a sequence of drawings made with zadrzi.
  function zavrsi(svg) { svg.dataset.animacija = 'gotovo'; }

  // A tree wider than its frame shows the node of interest.
  function prikaziFokus(svg) {
    const okvir = svg.parentNode;
    okvir.scrollLeft = Number(svg.dataset.fokusX) - okvir.clientWidth / 2;
  }
  // A new frame width (the window's, or a scroll bar of the page) lays the
  // drawing out again, at once; a glide in progress does so when it ends.
  function preuredi(svg) {
    const pre = poslednje.get(svg);
    if (!pre || animacije.has(svg)) { return; }
    if (sirinaOkvira(svg) === pre.sirina) {
      prikaziFokus(svg);
      return;
    }
    const stanje = svg.dataset.animacija;
    nacrtaj(svg, pre.koren, pre.opcije);
    svg.dataset.animacija = stanje;
  }
  const posmatrac = typeof ResizeObserver === 'function' ? new ResizeObserver((unosi) => {
    unosi.forEach((u) => {
      const svg = u.target.querySelector('svg[data-fokus-x]');
      if (svg) { preuredi(svg); }
    });
  }) : null;
  const posmatrani = new WeakSet();

  return { nacrtaj: nacrtaj, zavrsi: zavrsi };
})();
