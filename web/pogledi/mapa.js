// The hash-map panel. The page keeps a copy of the non-empty chains and
// after each operation reads again only the bucket it changed, or the whole
// table after a growth; each growth is replayed from the chains held before
// the growing insertion and checked against the module's new table.
'use strict';

var MapaPanel = (function () {
  var T = Tekstovi.t;
  var CRTANE_KORPE = 256;  // tables up to this size show every bucket; larger ones their first non-empty buckets
  var BEZ_POTVRDE = 24;    // larger exponents ask first
  var BAJTOVA_PO_KORPI = 20; // a link in the array and a 12-byte head in a 16-byte heap chunk
  var HIP_MIB = 2048;      // the page's module memory can grow to 2 GiB
  var DEMO_KLJUCEVI = 50;

  function indeks(a, b, bitovi, kljuc) { return (Math.imul(a, kljuc) + b) >>> 0 >>> (32 - bitovi); }
  function redom(lanci) { return Array.from(lanci.keys()).sort(function (x, y) { return x - y; }); }

  function element(ime, klasa, tekst, roditelj) {
    var e = document.createElement(ime);
    if (klasa) { e.className = klasa; }
    if (tekst !== undefined) { e.textContent = tekst; }
    if (roditelj) { roditelj.appendChild(e); }
    return e;
  }
  // An arrow from one box of a chain to the next.
  function strelica(roditelj) {
    var svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('class', 'strelica');
    svg.setAttribute('width', '22');
    svg.setAttribute('height', '10');
    svg.setAttribute('aria-hidden', 'true');
    svg.innerHTML = '<line x1="0" y1="5" x2="15" y2="5"/><path d="M15,1 L22,5 L15,9 Z"/>';
    roditelj.appendChild(svg);
  }

  // One bucket's row: its head, an arrow to each entry in chain order, and
  // null at the end; `novi` holds the addresses to mark as just arrived.
  // A screen reader hears instead the bucket and a list of its entries.
  function redKorpe(i, lanac, novi) {
    var red = element('div', 'korpa');
    red.dataset.korpa = i;
    red.setAttribute('role', 'listitem');
    red.podaci = [i, lanac, novi];
    if (lanac.length === 0) {
      element('span', 'za-citac', T('mapa.opis.prazna', i), red);
    } else {
      element('span', 'za-citac', T('mapa.opis.korpa', i, lanac.length), red);
      var opis = element('ol', 'za-citac', undefined, red);
      lanac.forEach(function (c) {
        element('li', '', T('mapa.opis.unos', c.kljuc, c.vrednost) +
          (novi && novi.has(c.adr) ? ', ' + T('mapa.opis.stigao') : ''), opis);
      });
    }
    element('span', 'indeks', String(i), red).setAttribute('aria-hidden', 'true');
    element('span', 'glava', T('mapa.glava'), red).setAttribute('aria-hidden', 'true');
    lanac.forEach(function (c) {
      strelica(red);
      var e = element('span', 'unos' + (novi && novi.has(c.adr) ? ' stigao' : ''), c.kljuc + ': ' + c.vrednost, red);
      e.dataset.kljuc = c.kljuc;
      e.setAttribute('aria-hidden', 'true');
    });
    strelica(red);
    element('span', 'kraj-lanca', 'null', red).setAttribute('aria-hidden', 'true');
    return red;
  }

  // The buckets drawn: all of a small table, else the first non-empty ones.
  function prikazane(lanci, brojKorpi) {
    return brojKorpi <= CRTANE_KORPE ? Array.from({ length: brojKorpi }, function (x, i) { return i; }) :
      redom(lanci).slice(0, CRTANE_KORPE);
  }
  function napomena(kontejner, lanci, brojKorpi) {
    kontejner.napomena = [lanci, brojKorpi];
    var p = kontejner.querySelector('.pomoc');
    p.hidden = brojKorpi <= CRTANE_KORPE;
    p.textContent = p.hidden ? '' : T('mapa.korpe.vise', brojKorpi, lanci.size, Math.min(lanci.size, CRTANE_KORPE),
      Math.max(0, lanci.size - CRTANE_KORPE));
  }

  // The whole table drawn afresh. `lanci` maps bucket index to its entries.
  function tabela(kontejner, lanci, brojKorpi, novi) {
    kontejner.textContent = '';
    element('p', 'pomoc', '', kontejner);
    var lista = element('div', 'lanci', undefined, kontejner);
    lista.setAttribute('role', 'list');
    prikazane(lanci, brojKorpi).forEach(function (i) { lista.appendChild(redKorpe(i, lanci.get(i) || [], novi)); });
    napomena(kontejner, lanci, brojKorpi);
  }

  // Only bucket i's row drawn again, and the rows that enter or leave the
  // buckets drawn; every other row stays as it is.
  function osveziRed(kontejner, lanci, brojKorpi, i, novi) {
    var lista = kontejner.querySelector('.lanci');
    var redovi = new Map(Array.from(lista.children).map(function (e) { return [Number(e.dataset.korpa), e]; }));
    var cilj = prikazane(lanci, brojKorpi);
    var skup = new Set(cilj);
    redovi.forEach(function (e, j) { if (!skup.has(j)) { e.remove(); } });
    var iza = null;
    for (var n = cilj.length - 1; n >= 0; --n) {
      var e = redovi.get(cilj[n]);
      if (!e || cilj[n] === i) {
        var nov = redKorpe(cilj[n], lanci.get(cilj[n]) || [], novi);
        if (e) { lista.replaceChild(nov, e); } else { lista.insertBefore(nov, iza); }
        e = nov;
      }
      iza = e;
    }
    napomena(kontejner, lanci, brojKorpi);
  }

  // A drawn table in the language of the moment: each row made again from
  // what it shows, the rest untouched.
  function prevediTabelu(kontejner) {
    var lista = kontejner.querySelector('.lanci');
    if (!lista) { return; }
    Array.from(lista.children).forEach(function (e) {
      lista.replaceChild(redKorpe.apply(null, e.podaci), e);
    });
    napomena(kontejner, kontejner.napomena[0], kontejner.napomena[1]);
  }

  function Panel(pogled) {
    var p = pogled;
    var m = p.m;
    var mapa = p.novo(p.velicina.mapa);
    var vrednostOut = p.novo(4);
    var lanci = new Map();   // bucket index -> entries, for every non-empty bucket
    var nsPoKorpi = null;    // measured at the last large initialisation
    var demo = null;         // hm_demo's run in progress: {korak, izlaz}
    var animacija = null;
    var nacrtana = null;     // the table the drawing shows, as "korpe:broj_korpi"
    var $ = function (id) { return document.getElementById(id); };
    // Each message shown, as the function that words it, so that a change
    // of language words it again. A click that gives a result announces it
    // once, with the growth it caused.
    var pisano = {};
    var novaPoruka = false;
    function pisi(id, f) {
      pisano[id] = f;
      $(id).textContent = f ? f() : '';
    }
    function poruka(f) {
      novaPoruka = true;
      pisi('mapa-poruka', f);
    }
    function klik(id, posao) {
      $(id).addEventListener('click', function () {
        novaPoruka = false;
        pisi('mapa-greska', null);
        posao();
        if (novaPoruka) {
          $('mapa-najava').textContent = $('mapa-poruka').textContent +
            ($('mapa-rast').textContent ? ' ' + $('mapa-rast').textContent : '');
        }
      });
    }

    function polje(ime) { return p.u32(mapa, 'mapa.' + ime); }
    function korpaKljuca(k) { return indeks(polje('a'), polje('b'), polje('bitovi'), k); }
    function procitajKorpu(i) {
      var lanac = [];
      var glava = m.HEAPU32[(polje('korpe') >> 2) + i];
      for (var c = p.u32(glava, 'hm.sledeci'); c !== 0; c = p.u32(c, 'hm.sledeci')) {
        lanac.push({ adr: c, kljuc: p.i32(c, 'hm.kljuc'), vrednost: p.i32(c, 'hm.vrednost') });
      }
      return lanac;
    }
    function osvezi(i) {
      var lanac = procitajKorpu(i);
      if (lanac.length) { lanci.set(i, lanac); } else { lanci.delete(i); }
    }
    // Every bucket, after a growth: the new table has fewer than three
    // buckets per entry, so this costs what the growth itself did.
    function procitajSve() {
      lanci = new Map();
      var n = polje('korpe') === 0 ? 0 : polje('broj_korpi');
      for (var i = 0; i < n; ++i) {
        if (p.u32(m.HEAPU32[(polje('korpe') >> 2) + i], 'hm.sledeci') !== 0) { osvezi(i); }
      }
    }

    function podaci() {
      if (polje('korpe') === 0) {
        $('mapa-podaci').textContent = T('mapa.podaci.null', polje('stepen'), polje('a'), polje('b'), polje('bitovi'));
        return;
      }
      var n = polje('broj_korpi');
      var e = polje('broj_elemenata');
      $('mapa-podaci').textContent = T('mapa.podaci', n, e, (e / n).toFixed(3), polje('stepen'), polje('a'), polje('b'),
        polje('bitovi'));
    }

    // Shows the table; with `korpa`, only that bucket changed since the
    // table now drawn was drawn.
    function prikazi(novi, korpa) {
      if (animacija) { clearInterval(animacija); animacija = null; nacrtana = null; }
      $('mapa-pre-okvir').hidden = true;
      pisi('mapa-rast', null);
      var n = polje('korpe') === 0 ? 0 : polje('broj_korpi');
      if (korpa !== undefined && nacrtana === polje('korpe') + ':' + n) {
        osveziRed($('mapa-tabela'), lanci, n, korpa, novi);
      } else {
        tabela($('mapa-tabela'), lanci, n, novi);
      }
      nacrtana = polje('korpe') + ':' + n;
      podaci();
    }

    // Every number field, by one rule: a decimal integer within the range,
    // or a message naming the field and the range.
    // `ime` is the key of the field's name.
    function broj(id, najmanji, najveci, ime) {
      var v = Memorija.ceoBroj($(id).value, najmanji, najveci);
      if (v === null) {
        pisi('mapa-greska', function () { return T('mapa.broj.greska', T(ime), najmanji, najveci); });
      }
      return v;
    }
    function kljuc(id, ime) { return broj(id, -2147483648, 2147483647, ime); }

    // Inserts and says what the result means for the map. When the insertion
    // grew the table, the entries arrive in their new chains in the order the
    // module relinks them: old buckets in index order, each chain front to
    // back, each entry to the front of its new chain.
    function ubaci(k, v) {
      var korpe = polje('korpe');
      var korpiPre = polje('broj_korpi');
      var elemenataPre = polje('broj_elemenata');
      var pre = new Map(lanci);
      var kod = m._hm_ubaci(mapa, k, v);
      var rast = korpe !== 0 && polje('broj_korpi') !== korpiPre;
      var tekst;
      if (kod === 0) {
        tekst = polje('broj_elemenata') > elemenataPre ? 'mapa.ubaci.0.dodat' : 'mapa.ubaci.0.zamenjen';
      } else if (korpe === 0) {
        tekst = 'mapa.ubaci.1.null';
      } else if (rast) {
        tekst = 'mapa.ubaci.1.unos.rast';
      } else {
        tekst = elemenataPre / korpiPre > 0.75 ? 'mapa.ubaci.1.rast' : 'mapa.ubaci.1.unos';
      }
      poruka(function () { return T('mapa.poziv', 'hm_ubaci(' + k + ', ' + v + ')', kod, T(tekst)); });
      if (!rast) {
        if (korpe === 0) {
          prikazi();
          return kod;
        }
        var korpa = korpaKljuca(k);
        osvezi(korpa);
        prikazi(kod === 0 ? new Set((lanci.get(korpa) || []).filter(function (c) { return c.kljuc === k; })
          .map(function (c) { return c.adr; })) : null, korpa);
        return kod;
      }
      var a = polje('a'), b = polje('b'), bitovi = polje('bitovi'), n = polje('broj_korpi');
      var redosled = [];
      var predvidjeno = new Map();
      redom(pre).forEach(function (i) {
        pre.get(i).forEach(function (c) {
          var j = indeks(a, b, bitovi, c.kljuc);
          predvidjeno.set(j, [c].concat(predvidjeno.get(j) || []));
          redosled.push({ c: c, j: j });
        });
      });
      procitajSve();
      var korpaNovog = indeks(a, b, bitovi, k);
      var dodat = polje('broj_elemenata') > elemenataPre ? lanci.get(korpaNovog)[0] : null;
      if (dodat) { predvidjeno.set(korpaNovog, [dodat].concat(predvidjeno.get(korpaNovog) || [])); }
      function adrese(l) {
        return JSON.stringify(redom(l).map(function (i) { return [i, l.get(i).map(function (c) { return c.adr; })]; }));
      }
      var slaze = adrese(predvidjeno) === adrese(lanci);
      prikazi();
      $('mapa-pre-okvir').hidden = false;
      tabela($('mapa-pre'), pre, korpiPre);
      pisi('mapa-rast', function () {
        return T('mapa.rast', korpiPre, n, elemenataPre) + ' ' + T(slaze ? 'mapa.rast.provereno' : 'mapa.rast.greska');
      });
      // Arrivals one by one, then the module's table as it is.
      var sada = new Map();
      var korak = 0;
      tabela($('mapa-tabela'), sada, n);
      nacrtana = null;
      animacija = setInterval(function () {
        if (korak < redosled.length) {
          var r = redosled[korak++];
          sada.set(r.j, [r.c].concat(sada.get(r.j) || []));
          tabela($('mapa-tabela'), sada, n, new Set([r.c.adr]));
          return;
        }
        clearInterval(animacija);
        animacija = null;
        tabela($('mapa-tabela'), lanci, n, dodat ? new Set([dodat.adr]) : undefined);
        nacrtana = polje('korpe') + ':' + n;
      }, Math.max(15, Math.min(150, 3000 / Math.max(1, redosled.length))));
      return kod;
    }

    // A valid exponent destroys the old map first, as the header requires;
    // any other goes to the module on the live record, which refuses it.
    function inicijalizuj(w, seme) {
      if (w < 1 || w > 31) {
        var odbijen = m._hm_inicijalizuj(mapa, w);
        prikazi();
        poruka(function () {
          return T('mapa.poziv', 'hm_inicijalizuj(' + w + ')', odbijen, T(odbijen === 1 ? 'mapa.init.opseg' : 'mapa.neslaganje'));
        });
        return odbijen;
      }
      m._hm_unisti(mapa);
      m._most_srand(seme);
      var pocetak = performance.now();
      var kod = m._hm_inicijalizuj(mapa, w);
      var trajanje = performance.now() - pocetak;
      if (kod === 0 && w >= 16) { nsPoKorpi = trajanje * 1e6 / Math.pow(2, w); }
      lanci = new Map();
      prikazi();
      poruka(function () {
        var tekst = kod === 0 ? T('mapa.init.0', Math.pow(2, w)) : T(w >= 30 ? 'mapa.init.1.size_t' : 'mapa.init.1.memorija', w);
        return T('mapa.poziv', 'hm_inicijalizuj(' + w + ')', kod, tekst) + ' ' + T('mapa.seme', seme, trajanje.toFixed(0));
      });
      return kod;
    }
    function procena(w) {
      var mib = BAJTOVA_PO_KORPI * Math.pow(2, w) / 1048576;
      var sekundi = (nsPoKorpi === null ? 100 : nsPoKorpi) * Math.pow(2, w) / 1e9;
      return T('mapa.potvrda', w, Math.pow(2, w), mib.toFixed(0), HIP_MIB, sekundi.toFixed(1),
        T(nsPoKorpi === null ? 'mapa.potvrda.procena' : 'mapa.potvrda.mereno'),
        mib > HIP_MIB ? T(w >= 30 ? 'mapa.potvrda.size_t' : 'mapa.potvrda.vise') : '');
    }

    klik('mapa-init', function () {
      var w = broj('mapa-stepen', 0, 4294967295, 'mapa.polje.stepen');
      var seme = w === null ? null : broj('mapa-seme', 0, 4294967295, 'mapa.polje.seme');
      if (w === null || seme === null) { return; }
      if (w > BEZ_POTVRDE && w <= 31 && !window.confirm(procena(w))) {
        poruka(function () { return T('mapa.init.otkazano'); });
        return;
      }
      demo = null;
      inicijalizuj(w, seme);
    });
    function unisti() {
      m._hm_unisti(mapa);
      lanci = new Map();
      prikazi();
      poruka(function () { return T('mapa.unisti'); });
    }
    klik('mapa-unisti', function () {
      demo = null;
      unisti();
    });
    klik('mapa-ubaci', function () {
      var k = kljuc('mapa-kljuc', 'mapa.polje.kljuc');
      var v = k === null ? null : kljuc('mapa-vrednost', 'mapa.polje.vrednost');
      if (k !== null && v !== null) { ubaci(k, v); }
    });
    function nadji(k) {
      var kod = m._hm_nadji(mapa, k, vrednostOut);
      var nadjena = m.HEAP32[vrednostOut >> 2];
      var bez = polje('korpe') === 0 ? 'mapa.nadji.2.null' : 'mapa.nadji.2';
      poruka(function () {
        return T('mapa.poziv', 'hm_nadji(' + k + ')', kod, kod === 0 ? T('mapa.nadji.0', k, nadjena) : T(bez));
      });
      return kod;
    }
    function obrisi(k) {
      var kod = m._hm_obrisi(mapa, k);
      if (kod === 0) {
        osvezi(korpaKljuca(k));
        prikazi(null, korpaKljuca(k));
      } else {
        prikazi();
      }
      poruka(function () { return T('mapa.poziv', 'hm_obrisi(' + k + ')', kod, T('mapa.obrisi.' + kod)); });
      return kod;
    }
    klik('mapa-nadji', function () {
      var k = kljuc('mapa-kljuc', 'mapa.polje.kljuc');
      if (k !== null) { nadji(k); }
    });
    klik('mapa-obrisi', function () {
      var k = kljuc('mapa-kljuc', 'mapa.polje.kljuc');
      if (k !== null) { obrisi(k); }
    });

    // hm_demo's whole run, one call a click: srand and hm_inicijalizuj with
    // exponent 3, the insertions of 0..49 with their squares, the lookup of
    // 13, its deletion, the second lookup and hm_unisti. Its standard output
    // builds up below as the program prints it.
    var KORACI = 2 + DEMO_KLJUCEVI + 3;
    klik('mapa-demo', function () {
      if (demo === null) {
        var seme = broj('mapa-seme', 0, 4294967295, 'mapa.polje.seme');
        if (seme === null) { return; }
        demo = { korak: 0, izlaz: '' };
        if (inicijalizuj(3, seme) !== 0) {
          demo.izlaz = 'Nema memorije.\n';
          demo.korak = KORACI - 1;
        }
      } else if (demo.korak <= DEMO_KLJUCEVI) {
        ubaci(demo.korak - 1, (demo.korak - 1) * (demo.korak - 1));
      } else if (demo.korak === DEMO_KLJUCEVI + 1) {
        if (nadji(13) === 0) { demo.izlaz += '13 -> ' + m.HEAP32[vrednostOut >> 2] + '\n'; }
      } else if (demo.korak === DEMO_KLJUCEVI + 2) {
        obrisi(13);
      } else if (demo.korak === DEMO_KLJUCEVI + 3) {
        demo.izlaz += '13 postoji posle brisanja? ' + (nadji(13) === 0 ? 'da' : 'ne') + '\n';
      } else {
        unisti();
      }
      var rezultat = pisano['mapa-poruka'];
      var korak = demo.korak + 1;
      poruka(function () { return T('mapa.demo', korak, KORACI, rezultat()); });
      $('mapa-demo-izlaz').textContent = demo.izlaz;
      if (++demo.korak === KORACI) {
        var korakPoruka = pisano['mapa-poruka'];
        var status = demo.izlaz === 'Nema memorije.\n' ? 1 : 0;
        poruka(function () { return korakPoruka() + ' ' + T('mapa.demo.kraj', status); });
        demo = null;
      }
    });

    Tekstovi.naPromenu(function () {
      Object.keys(pisano).forEach(function (id) { if (pisano[id]) { $(id).textContent = pisano[id](); } });
      podaci();
      prevediTabelu($('mapa-tabela'));
      prevediTabelu($('mapa-pre'));
    });

    prikazi();
  }

  return { Panel: Panel };
})();
