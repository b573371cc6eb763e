// Top-down SVG drawing of a binary tree, with nodes gliding from where they
// were in the previous drawing to where they are now.
'use strict';

var Crtez = (function () {
  var SVG = 'http://www.w3.org/2000/svg';
  var NIVO = 64;
  var SLOVO = 7.4;
  var animacije = new WeakMap();

  function element(ime, atributi, roditelj) {
    var e = document.createElementNS(SVG, ime);
    for (var a in atributi) { e.setAttribute(a, atributi[a]); }
    if (roditelj) { roditelj.appendChild(e); }
    return e;
  }

  // Positions by in-order rank and depth. `cvor` is {id, oznaka, levo, desno}.
  function raspored(koren) {
    var cvorovi = [];
    var sirina = 40;
    (function obidji(c, dubina) {
      if (!c) { return; }
      obidji(c.levo, dubina + 1);
      cvorovi.push({ c: c, dubina: dubina });
      sirina = Math.max(sirina, c.oznaka.length * SLOVO + 16);
      obidji(c.desno, dubina + 1);
    })(koren, 0);
    var korak = sirina + 8;
    var mesta = new Map();
    var dubina = 0;
    cvorovi.forEach(function (u, i) {
      mesta.set(u.c.id, { x: korak / 2 + i * korak, y: 24 + u.dubina * NIVO, c: u.c });
      dubina = Math.max(dubina, u.dubina);
    });
    return { mesta: mesta, sirina: Math.max(korak * cvorovi.length, 60), visina: 48 + dubina * NIVO,
      kutija: sirina };
  }

  // Draws the tree into svg and returns the positions by node id. opcije:
  //   stara: the positions returned by the previous drawing (nodes found
  //     there glide from their old place; the others fade in);
  //   trajanje: milliseconds of the glide;
  //   istaknuti, pogresni: sets of ids drawn as found, or as breaking the order;
  //   kljucPutuje: {od: {x, y}, id, tekst}, a key label moving into node id;
  //   oznake: a map from id to {klasa, znak}: a class added to the node and a
  //     short text drawn above it.
  // A node absent from `stara`, when it is given, has the class "nov".
  function nacrtaj(svg, koren, opcije) {
    opcije = opcije || {};
    var stara = opcije.stara || new Map();
    var r = raspored(koren);
    var prethodna = animacije.get(svg);
    if (prethodna) { cancelAnimationFrame(prethodna); }
    while (svg.firstChild) { svg.removeChild(svg.firstChild); }
    svg.setAttribute('width', r.sirina);
    svg.setAttribute('height', r.visina);
    svg.setAttribute('viewBox', '0 0 ' + r.sirina + ' ' + r.visina);
    var ivice = element('g', { 'class': 'ivice' }, svg);
    var cvorovi = element('g', { 'class': 'cvorovi' }, svg);
    var delovi = [];
    r.mesta.forEach(function (mesto, id) {
      var od = stara.get(id) || mesto;
      var nov = !stara.has(id);
      var oznaka = opcije.oznake && opcije.oznake.get(id);
      var g = element('g', { 'class': 'cvor' + (opcije.istaknuti && opcije.istaknuti.has(id) ? ' nadjen' : '') +
        (opcije.pogresni && opcije.pogresni.has(id) ? ' pogresan' : '') + (opcije.stara && nov ? ' nov' : '') +
        (oznaka ? ' ' + oznaka.klasa : ''), 'data-id': id }, cvorovi);
      element('rect', { x: -r.kutija / 2, y: -14, width: r.kutija, height: 28, rx: 8 }, g);
      if (oznaka && oznaka.znak) {
        element('text', { 'class': 'znak', 'text-anchor': 'middle', y: -16 }, g).textContent = oznaka.znak;
      }
      var t = element('text', { 'class': 'oznaka', 'text-anchor': 'middle', y: 5 }, g);
      t.textContent = mesto.c.oznaka;
      delovi.push({ g: g, od: od, do: mesto, nov: nov });
      [mesto.c.levo, mesto.c.desno].forEach(function (dete) {
        if (!dete) { return; }
        var l = element('line', {}, ivice);
        delovi.push({ linija: l, roditelj: id, dete: dete.id });
      });
    });
    var putnik = null;
    if (opcije.kljucPutuje && r.mesta.has(opcije.kljucPutuje.id)) {
      putnik = element('text', { 'class': 'putnik', 'text-anchor': 'middle' }, svg);
      putnik.textContent = opcije.kljucPutuje.tekst;
    }
    var trajanje = opcije.trajanje || 0;
    var pocetak = performance.now();
    function mesto(deo, t) {
      return { x: deo.od.x + (deo.do.x - deo.od.x) * t, y: deo.od.y + (deo.do.y - deo.od.y) * t };
    }
    function korak(sada) {
      var t = trajanje > 0 ? Math.min(1, (sada - pocetak) / trajanje) : 1;
      var glatko = t * t * (3 - 2 * t);
      var gde = new Map();
      delovi.forEach(function (deo) {
        if (!deo.g) { return; }
        var p = mesto(deo, glatko);
        gde.set(deo.g.getAttribute('data-id'), p);
        deo.g.setAttribute('transform', 'translate(' + p.x + ',' + p.y + ')');
        deo.g.style.opacity = deo.nov ? String(glatko) : '1';
      });
      delovi.forEach(function (deo) {
        if (!deo.linija) { return; }
        var a = gde.get(String(deo.roditelj));
        var b = gde.get(String(deo.dete));
        deo.linija.setAttribute('x1', a.x);
        deo.linija.setAttribute('y1', a.y);
        deo.linija.setAttribute('x2', b.x);
        deo.linija.setAttribute('y2', b.y);
      });
      if (putnik) {
        var cilj = gde.get(String(opcije.kljucPutuje.id));
        var od = opcije.kljucPutuje.od;
        putnik.setAttribute('x', od.x + (cilj.x - od.x) * glatko);
        putnik.setAttribute('y', od.y - 20 + (cilj.y - od.y) * glatko);
        putnik.style.opacity = String(1 - glatko * 0.8);
      }
      if (t < 1) {
        animacije.set(svg, requestAnimationFrame(korak));
      } else {
        animacije.delete(svg);
        if (putnik) { putnik.remove(); }
      }
    }
    korak(pocetak);
    svg.dataset.korenX = koren ? r.mesta.get(koren.id).x : 0;
    prikaziKoren(svg);
    var mesta = new Map();
    r.mesta.forEach(function (m, id) { mesta.set(id, { x: m.x, y: m.y }); });
    return mesta;
  }

  // A tree wider than its frame shows its root, also after the window changes.
  function prikaziKoren(svg) {
    var okvir = svg.parentNode;
    okvir.scrollLeft = Number(svg.dataset.korenX) - okvir.clientWidth / 2;
  }
  window.addEventListener('resize', function () {
    document.querySelectorAll('svg[data-koren-x]').forEach(prikaziKoren);
  });

  return { nacrtaj: nacrtaj };
})();
