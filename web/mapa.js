// The hash-map panel: the table read from the module's records, bucket by
// bucket, and each growth replayed from a snapshot taken just before the
// growing insertion, checked against the module's new table.
'use strict';

var MapaPanel = (function () {
  var CRTANE_KORPE = 256; // larger tables are listed by their non-empty buckets
  var DEMO_KLJUCEVI = 50;
  var ZNACENJA = {
    hm_inicijalizuj: { 0: '0: uspeh', 1: '1: stepen nije od 1 do 31, ili nema memorije' },
    hm_ubaci: { 0: '0: kljuc je dodat ili mu je vrednost zamenjena', 1: '1: mapa nije inicijalizovana, ili nema memorije' },
    hm_nadji: { 0: '0: nadjen', 2: '2: kljuca nema (ili mapa nije inicijalizovana)' },
    hm_obrisi: { 0: '0: obrisan', 1: '1: mapa nije inicijalizovana', 2: '2: kljuca nema' }
  };

  function Panel(pogled) {
    var p = pogled;
    var m = p.m;
    var mapa = p.novo(p.velicina.mapa);
    var vrednostOut = p.novo(4);
    var demoKljuc = 0;
    var animacija = null;
    var $ = function (id) { return document.getElementById(id); };

    function polje(ime) { return p.u32(mapa, 'mapa.' + ime); }
    // Every bucket's chain, front to back, as [{adr, kljuc, vrednost}].
    function lanci() {
      var korpe = polje('korpe');
      var sve = [];
      if (korpe === 0) { return sve; }
      var n = polje('broj_korpi');
      for (var i = 0; i < n; ++i) {
        var lanac = [];
        var glava = m.HEAPU32[(korpe >> 2) + i];
        for (var c = p.u32(glava, 'hm.sledeci'); c !== 0; c = p.u32(c, 'hm.sledeci')) {
          lanac.push({ adr: c, kljuc: p.i32(c, 'hm.kljuc'), vrednost: p.i32(c, 'hm.vrednost') });
        }
        sve.push(lanac);
      }
      return sve;
    }
    function indeks(a, b, bitovi, kljuc) { return (Math.imul(a, kljuc) + b) >>> 0 >>> (32 - bitovi); }

    function tabela(kontejner, sve, novi) {
      kontejner.textContent = '';
      var prikazane = sve.length <= CRTANE_KORPE ? sve.map(function (l, i) { return i; }) :
        sve.map(function (l, i) { return l.length ? i : -1; }).filter(function (i) { return i >= 0; }).slice(0, CRTANE_KORPE);
      if (sve.length > CRTANE_KORPE) {
        var napomena = document.createElement('p');
        napomena.className = 'pomoc';
        napomena.textContent = sve.length + ' korpi: prikazane su samo neprazne, najvise ' + CRTANE_KORPE + '.';
        kontejner.appendChild(napomena);
      }
      prikazane.forEach(function (i) {
        var red = document.createElement('div');
        red.className = 'korpa';
        var broj = document.createElement('span');
        broj.className = 'indeks';
        broj.textContent = i;
        red.appendChild(broj);
        var glava = document.createElement('span');
        glava.className = 'glava';
        glava.textContent = 'glava';
        red.appendChild(glava);
        sve[i].forEach(function (c) {
          var e = document.createElement('span');
          e.className = 'unos' + (novi && novi.has(c.adr) ? ' stigao' : '');
          e.textContent = c.kljuc + ': ' + c.vrednost;
          e.dataset.kljuc = c.kljuc;
          red.appendChild(e);
        });
        kontejner.appendChild(red);
      });
    }

    function podaci() {
      if (polje('korpe') === 0) {
        $('mapa-podaci').textContent = 'Mapa nije inicijalizovana (korpe = null).';
        return;
      }
      var n = polje('broj_korpi');
      var e = polje('broj_elemenata');
      $('mapa-podaci').textContent = 'broj_korpi ' + n + ', broj_elemenata ' + e + ', popunjenost ' + (e / n).toFixed(3) +
        ', stepen ' + polje('stepen') + ', a ' + polje('a') + ', b ' + polje('b') + ', bitovi ' + polje('bitovi');
    }

    function prikazi() {
      if (animacija) { clearInterval(animacija); animacija = null; }
      $('mapa-pre-okvir').hidden = true;
      $('mapa-rast').textContent = '';
      tabela($('mapa-tabela'), lanci());
      podaci();
    }

    function broj(id, najmanji, najveci, opis) {
      var v = Memorija.ceoBroj($(id).value, najmanji, najveci);
      if (v === null) { $('mapa-greska').textContent = opis; }
      return v;
    }
    function kljuc(id) { return broj(id, -2147483648, 2147483647, 'Kljuc i vrednost moraju biti celi dekadni brojevi od -2147483648 do 2147483647.'); }
    function rezultat(operacija, kod, dodatak) {
      $('mapa-poruka').textContent = operacija + ' vraca ' + ZNACENJA[operacija][kod] + (dodatak || '');
    }

    // Inserts, and when the insertion grew the table, shows the entries
    // arriving in their new chains in the order the module relinks them: old
    // buckets in index order, each chain front to back, each entry to the
    // front of its new chain.
    function ubaci(k, v) {
      var pre = lanci();
      var korpiPre = polje('broj_korpi');
      var kod = m._hm_ubaci(mapa, k, v);
      rezultat('hm_ubaci', kod, ' (hm_ubaci(' + k + ', ' + v + '))');
      if (kod !== 0 || polje('broj_korpi') === korpiPre) {
        prikazi();
        return kod;
      }
      var a = polje('a'), b = polje('b'), bitovi = polje('bitovi');
      var redosled = [];
      var predvidjeno = [];
      for (var i = 0; i < polje('broj_korpi'); ++i) { predvidjeno.push([]); }
      pre.forEach(function (lanac) {
        lanac.forEach(function (c) {
          var j = indeks(a, b, bitovi, c.kljuc);
          predvidjeno[j].unshift(c);
          redosled.push({ c: c, j: j });
        });
      });
      var posle = lanci();
      var korpaKljuca = indeks(a, b, bitovi, k);
      var novi = posle[korpaKljuca];
      var dodat = novi.length > 0 && novi[0].kljuc === k && !pre.some(function (l) {
        return l.some(function (c) { return c.kljuc === k; });
      });
      if (dodat) { predvidjeno[korpaKljuca].unshift(novi[0]); }
      var slaze = JSON.stringify(predvidjeno.map(function (l) { return l.map(function (c) { return c.adr; }); })) ===
        JSON.stringify(posle.map(function (l) { return l.map(function (c) { return c.adr; }); }));
      prikazi();
      $('mapa-pre-okvir').hidden = false;
      tabela($('mapa-pre'), pre);
      var opis = 'Rast pre ubacivanja: ' + korpiPre + ' -> ' + polje('broj_korpi') + ' korpi, jer je ' + (pre.reduce(function (s, l) {
        return s + l.length;
      }, 0)) + '/' + korpiPre + ' > 0.75; nova a i b. Unosi se premestaju redom starih korpi, svaki na pocetak svog novog lanca. ' +
        (slaze ? 'Provereno: premestanje daje isto sto i nova tabela modula.' : 'GRESKA: nova tabela modula se razlikuje od premestanja.');
      $('mapa-rast').textContent = opis;
      // Arrivals one by one, then the module's table as it is.
      var sada = [];
      for (var s = 0; s < predvidjeno.length; ++s) { sada.push([]); }
      var korak = 0;
      tabela($('mapa-tabela'), sada);
      animacija = setInterval(function () {
        if (korak < redosled.length) {
          sada[redosled[korak].j].unshift(redosled[korak].c);
          tabela($('mapa-tabela'), sada, new Set([redosled[korak].c.adr]));
          ++korak;
          return;
        }
        clearInterval(animacija);
        animacija = null;
        tabela($('mapa-tabela'), posle, dodat ? new Set([novi[0].adr]) : undefined);
      }, Math.max(15, Math.min(150, 3000 / Math.max(1, redosled.length))));
      return kod;
    }

    $('mapa-init').addEventListener('click', function () {
      $('mapa-greska').textContent = '';
      var w = broj('mapa-stepen', 0, 4294967295, 'Stepen mora biti ceo broj od 0 do 4294967295 (modul prihvata 1 do 31).');
      var seme = w === null ? null : broj('mapa-seme', 0, 4294967295, 'Seme mora biti ceo broj od 0 do 4294967295.');
      if (w === null || seme === null) { return; }
      m._hm_unisti(mapa);
      m._most_srand(seme);
      var kod = m._hm_inicijalizuj(mapa, w);
      demoKljuc = 0;
      prikazi();
      rezultat('hm_inicijalizuj', kod, ' (stepen ' + w + ', seme ' + seme + ')');
    });
    $('mapa-unisti').addEventListener('click', function () {
      $('mapa-greska').textContent = '';
      m._hm_unisti(mapa);
      demoKljuc = 0;
      prikazi();
      $('mapa-poruka').textContent = 'hm_unisti: tabela oslobodjena; stepen, a, b i bitovi ostaju.';
    });
    $('mapa-ubaci').addEventListener('click', function () {
      $('mapa-greska').textContent = '';
      var k = kljuc('mapa-kljuc');
      var v = k === null ? null : kljuc('mapa-vrednost');
      if (k !== null && v !== null) { ubaci(k, v); }
    });
    $('mapa-nadji').addEventListener('click', function () {
      $('mapa-greska').textContent = '';
      var k = kljuc('mapa-kljuc');
      if (k === null) { return; }
      var kod = m._hm_nadji(mapa, k, vrednostOut);
      rezultat('hm_nadji', kod, kod === 0 ? ': ' + k + ' -> ' + p.m.HEAP32[vrednostOut >> 2] : ' (kljuc ' + k + ')');
    });
    $('mapa-obrisi').addEventListener('click', function () {
      $('mapa-greska').textContent = '';
      var k = kljuc('mapa-kljuc');
      if (k === null) { return; }
      var kod = m._hm_obrisi(mapa, k);
      prikazi();
      rezultat('hm_obrisi', kod, ' (kljuc ' + k + ')');
    });
    $('mapa-demo').addEventListener('click', function () {
      $('mapa-greska').textContent = '';
      if (demoKljuc === 0 || demoKljuc >= DEMO_KLJUCEVI) {
        m._hm_unisti(mapa);
        m._most_srand(Number($('mapa-seme').value) >>> 0);
        m._hm_inicijalizuj(mapa, 3);
        demoKljuc = 0;
      }
      ubaci(demoKljuc, demoKljuc * demoKljuc);
      $('mapa-poruka').textContent = 'hm_demo, kljuc ' + demoKljuc + ' od 0 do 49: ' + $('mapa-poruka').textContent;
      ++demoKljuc;
    });

    prikazi();
  }

  return { Panel: Panel };
})();
