// The search-tree panel: both loaders on the text areas, written into the
// module's file system under the names the loaders read, breadth-first
// printing, and a step-by-step breadth-first walk replayed with the queue
// unit's own operations and marked on the drawing.
'use strict';

var StabloPanel = (function () {
  var T = Tekstovi.t;
  var CRTEZ_DO = 2000;      // larger trees get a summary instead of a drawing
  var RED_DO = 4000;        // characters of the breadth-first line shown
  var BEZ_POTVRDE = 1000000; // numbers or tokens a text may hold without a confirmation
  var ANIMACIJA_DO = 200;   // "Do kraja" animates trees up to this size, and ends larger walks at once
  var PRIKAZ_REDA = 200;    // queued values listed
  var NAJAVA_REDA = 20;     // queued values announced after a step
  var ODSECAK = 100;        // milliseconds of work before the page takes its events again
  var RAZMAK = /^[ \t\n\v\f\r]*/;
  var GRANICNICI = /[\[\], \t\r\n]+/;

  // A token as the level-order loader takes it: strtol's base-10 reading
  // (leading white space, an optional sign, digits) with nothing left over,
  // within the 32-bit range.
  function ceoToken(token) {
    var m = /^[ \t\n\v\f\r]*[+-]?([0-9]+)$/.exec(token);
    if (!m) { return false; }
    var v = Number(token.replace(RAZMAK, ''));
    return v >= -2147483648 && v <= 2147483647;
  }

  // The level-order file as the loader will read it: {prazna} for an empty
  // file, {nul}, {bezTokena}, {los, redni} for the first malformed token that
  // the loader reaches, else {tokena}. Only the first line counts, and the
  // tokens after the last child the tree can take are never looked at.
  function citajNivoe(tekst) {
    if (tekst === '') { return { prazna: true }; }
    var kraj = tekst.indexOf('\n');
    var linija = kraj < 0 ? tekst : tekst.slice(0, kraj);
    if (linija.indexOf('\0') >= 0) { return { nul: true }; }
    var tokeni = linija.split(GRANICNICI).filter(function (t) { return t !== ''; });
    if (tokeni.length === 0) { return { bezTokena: true }; }
    if (tokeni[0] !== 'null') {
      if (!ceoToken(tokeni[0])) { return { los: tokeni[0], redni: 1 }; }
      // Node j (in the order built) takes the tokens 2j + 1 and 2j + 2.
      for (var i = 1, cvorova = 1; i < tokeni.length && (i - 1) >> 1 < cvorova; ++i) {
        if (tokeni[i] === 'null') { continue; }
        if (!ceoToken(tokeni[i])) { return { los: tokeni[i], redni: i + 1 }; }
        ++cvorova;
      }
    }
    return { tokena: tokeni.length };
  }

  // The number list as "%d" reads it, number after number: {brojeva, stoj}
  // with the text that ends the reading (null at the end of the file), or
  // {brojeva, van} with the first number outside the 32-bit range.
  function citajListu(tekst) {
    var n = tekst.length;
    var brojeva = 0;
    var i = 0;
    for (;;) {
      var c = tekst.charCodeAt(i);
      while (c === 32 || (c >= 9 && c <= 13)) { c = tekst.charCodeAt(++i); }
      var pocetak = i;
      if (c === 43 || c === 45) { c = tekst.charCodeAt(++i); }
      if (!(c >= 48 && c <= 57)) {
        return { brojeva: brojeva, stoj: pocetak >= n ? null : tekst.slice(pocetak).split(/[ \t\n\v\f\r]/)[0].slice(0, 20) };
      }
      var cifre = i;
      while (c >= 48 && c <= 57) { c = tekst.charCodeAt(++i); }
      // Up to ten digits after the leading zeros fit a double exactly enough.
      var v = i - cifre > 12 && /[1-9]/.test(tekst.slice(cifre, i - 12)) ? Infinity : Number(tekst.slice(cifre, i));
      if (v > (tekst.charCodeAt(pocetak) === 45 ? 2147483648 : 2147483647)) {
        return { brojeva: brojeva, van: tekst.slice(pocetak, i) };
      }
      ++brojeva;
    }
  }

  function Panel(pogled) {
    var p = pogled;
    var m = p.m;
    var koren = p.novo(4);
    var red = p.novo(p.velicina.red);
    var izlazniCvor = p.novo(4);
    var ceoRed = '';        // the module's breadth-first line of the tree shown
    var mesta = new Map();  // positions of the drawn nodes, by id
    var stablo = null;      // the drawn tree as read, or null when too large
    var korak = null;       // the walk in progress: {linija, ispisani, tekuci, gotov}
    var animacija = null;
    var $ = function (id) { return document.getElementById(id); };
    // Each message shown, as the function that words it, so that a change
    // of language words it again; and the polite announcement, one for each
    // action or step.
    var pisano = {};
    function pisi(id, f) {
      pisano[id] = f;
      $(id).textContent = f ? f() : '';
    }
    function najavi(tekst) { $('stablo-najava').textContent = tekst; }

    function vrednost(adr) { return p.i32(adr, 'cvor.vrednost'); }
    function levo(adr) { return p.u32(adr, 'cvor.levo'); }
    function desno(adr) { return p.u32(adr, 'cvor.desno'); }

    // Node count, height and the first levels, walking the records level by
    // level without recursion, in a typed queue of addresses.
    function sazetak() {
      var heap = m.HEAPU32;
      var l = p.pomak['cvor.levo'] >> 2;
      var d = p.pomak['cvor.desno'] >> 2;
      var red = new Uint32Array(1024);
      var kraj = 0;
      if (p.pokazivac(koren)) { red[kraj++] = p.pokazivac(koren); }
      var visina = -1;
      var prvi = [];
      for (var pocetak = 0; pocetak < kraj;) {
        var nivoKraj = kraj;
        ++visina;
        if (prvi.length < 5) {
          prvi.push(Array.from(red.subarray(pocetak, Math.min(nivoKraj, pocetak + 16)), vrednost).join(' ') +
            (nivoKraj - pocetak > 16 ? ' ...' : ''));
        }
        for (; pocetak < nivoKraj; ++pocetak) {
          if (kraj + 2 > red.length) {
            var veci = new Uint32Array(red.length * 2);
            veci.set(red);
            red = veci;
          }
          var a = red[pocetak] >> 2;
          if (heap[a + l]) { red[kraj++] = heap[a + l]; }
          if (heap[a + d]) { red[kraj++] = heap[a + d]; }
        }
      }
      return { broj: kraj, visina: visina, prvi: prvi };
    }

    function procitaj(adr) {
      var koreni = { id: adr, oznaka: String(vrednost(adr)) };
      var stek = [koreni];
      while (stek.length > 0) {
        var c = stek.pop();
        ['levo', 'desno'].forEach(function (strana) {
          var a = strana === 'levo' ? levo(c.id) : desno(c.id);
          c[strana] = a ? { id: a, oznaka: String(vrednost(a)) } : null;
          if (c[strana]) { stek.push(c[strana]); }
        });
      }
      return koreni;
    }

    // The walk's marks: printed nodes with their place in the line, queued
    // nodes with their place in the queue, and the node just dequeued.
    function oznake() {
      var o = new Map();
      if (!korak) { return o; }
      korak.ispisani.forEach(function (id, i) { o.set(id, { klasa: 'ispisan', tekst: T('stablo.znak.ispisan', i + 1) }); });
      var i = 0;
      for (var c = p.u32(red, 'red.pocetak'); c !== 0; c = p.u32(c, 'celija.sledeci')) {
        o.set(p.u32(c, 'celija.podatak'), { klasa: 'u-redu', tekst: T('stablo.znak.red', ++i) });
      }
      if (korak.tekuci) { o.set(korak.tekuci, { klasa: 'tekuci', tekst: T('stablo.znak.tekuci') }); }
      return o;
    }

    // The drawing, and beside it the list a screen reader walks instead,
    // each node with its mark.
    function nacrtaj(stara, trajanje) {
      if (!stablo) { return; }
      var o = oznake();
      mesta = Crtez.nacrtaj($('stablo-crtez'), stablo.koren, { stara: stara, trajanje: trajanje, oznake: o });
      Opis.stablo($('stablo-opis'), stablo.koren, function (c) { return o.has(c.id) ? o.get(c.id).tekst : ''; });
    }

    // Reads the tree afresh and shows it; `stara` holds the positions to
    // glide from (an empty map after a load: the tree is new).
    function prikazi(stara) {
      zaustaviKorak();
      var s = sazetak();
      var svg = $('stablo-crtez');
      if (s.broj <= CRTEZ_DO) {
        svg.hidden = false;
        $('stablo-sazetak').hidden = true;
        stablo = { koren: p.pokazivac(koren) ? procitaj(p.pokazivac(koren)) : null };
        nacrtaj(stara, 500);
      } else {
        stablo = null;
        mesta = new Map();
        svg.hidden = true;
        $('stablo-opis').textContent = '';
        $('stablo-opis').appendChild(document.createElement('li')).textContent = T('stablo.opis.sazetak');
        $('stablo-sazetak').hidden = false;
        pisi('stablo-sazetak', function () {
          return T('stablo.sazetak', s.broj, s.visina, s.prvi.map(function (n, i) { return '  ' + i + ': ' + n; }).join('\n'));
        });
      }
      var ispis = p.ispis(function () { return m._most_ispisi_stablo_po_sirini(p.pokazivac(koren)); });
      ceoRed = ispis.tekst;
      $('stablo-sirina').textContent = ceoRed.length > RED_DO ? ceoRed.slice(0, RED_DO) + ' ...' : ceoRed;
      var duzina = ceoRed.length;
      pisi('stablo-duzina', function () {
        return (duzina > RED_DO ? T('stablo.duzina.pocetak', duzina) : T('stablo.duzina', duzina)) + ' ' +
          T(ispis.rezultat === 0 ? 'stablo.sirina.0' : 'stablo.sirina.-1');
      });
      $('stablo-kopiraj').hidden = ceoRed.length <= RED_DO;
      return s;
    }

    function stanje(s) { return s.broj === 0 ? T('stablo.prazno') : T('stablo.velicina', s.broj, s.visina); }

    // What the loader's result says about *koren, told apart by the root
    // before and after the call and the page's own reading of the file.
    function opisListe(rezultat, citanje) {
      if (rezultat === 0) {
        return citanje.stoj === null ? T('stablo.lista.0.kraj', citanje.brojeva) :
          T('stablo.lista.0.tekst', citanje.brojeva, citanje.stoj);
      }
      if (rezultat === 1) { return T('stablo.lista.1'); }
      return citanje.van !== undefined ? T('stablo.lista.2.opseg', citanje.van, citanje.brojeva) : T('stablo.lista.2.datoteka');
    }
    function opisNivoa(rezultat, citanje, pre, posle) {
      if (rezultat === 0) {
        if (citanje.tokena === undefined) { return T('stablo.neslaganje'); }
        return posle === 0 ? T('stablo.nivoi.0.null') : T('stablo.nivoi.0');
      }
      if (rezultat === 1) {
        if (posle !== 0) { return posle === pre ? T('stablo.nivoi.1.red') : T('stablo.neslaganje'); }
        return pre !== 0 ? T('stablo.nivoi.1.gradnja') : T('stablo.nivoi.1.prazno');
      }
      // Untouched when the file could not be read at all, else released.
      var netaknuto = T(citanje.prazna ? 'stablo.nivoi.2.prazna' : 'stablo.nivoi.2.datoteka');
      if (posle !== 0) { return posle === pre ? netaknuto : T('stablo.neslaganje'); }
      if (citanje.nul) { return T('stablo.nivoi.2.nul'); }
      if (citanje.bezTokena) { return T('stablo.nivoi.2.bez'); }
      if (citanje.los !== undefined) { return T('stablo.nivoi.2.token', citanje.los, citanje.redni); }
      return pre === 0 ? netaknuto : T('stablo.neslaganje');
    }

    // A load in three tasks, each of which the page can take its events
    // after: the page's reading of the text (and the confirmation), the
    // module's call, and the tree read back and drawn. The panel is busy
    // (aria-busy) until the last one, and its other buttons do nothing
    // meanwhile.
    function zauzet() { return $('panel-stablo').getAttribute('aria-busy') === 'true'; }
    function ucitaj(ime, funkcija) {
      if (zauzet()) { return; }
      zaustaviKorak();
      pisi('stablo-greska', null);
      var tekst = $(ime === 'ulaz.txt' ? 'stablo-ulaz' : 'stablo-ulaz2').value;
      var citanje = ime === 'ulaz.txt' ? citajListu(tekst) : citajNivoe(tekst);
      var vrednosti = ime === 'ulaz.txt' ? citanje.brojeva : citanje.tokena || 0;
      if (vrednosti > BEZ_POTVRDE && !window.confirm(T('stablo.potvrda', vrednosti, BEZ_POTVRDE))) {
        pisi('stablo-rezultat', function () { return T('stablo.odustato'); });
        najavi($('stablo-rezultat').textContent);
        return;
      }
      $('panel-stablo').setAttribute('aria-busy', 'true');
      pisi('stablo-rezultat', function () { return T('stablo.ucitavam', ime, funkcija); });
      // Each task ends the busy state if it throws, so the panel stays usable.
      function zadatak(posao) {
        setTimeout(function () {
          try {
            posao();
          } catch (e) {
            $('panel-stablo').removeAttribute('aria-busy');
            throw e;
          }
        }, 0);
      }
      zadatak(function () {
        var pocetak = performance.now();
        m.FS.writeFile(ime, tekst);
        tekst = null;
        var putanja = p.niska(ime);
        if (putanja === 0) {
          pisi('stablo-greska', function () { return T('stablo.bez-putanje'); });
          $('panel-stablo').removeAttribute('aria-busy');
          return;
        }
        if (funkcija === 'ucitaj_stablo_iz_datoteke') {
          // A fresh tree, as tree_demo loads it: the loader would extend one.
          m._obrisi_stablo(p.pokazivac(koren));
          p.postavi(koren, 0);
        }
        var pre = p.pokazivac(koren);
        var rezultat = m['_' + funkcija](putanja, koren);
        m._free(putanja);
        var posle = p.pokazivac(koren);
        var ucitano = performance.now();
        zadatak(function () {
          var crtanje = performance.now();
          var s = prikazi(new Map());
          var gotovo = performance.now();
          pisi('stablo-rezultat', function () {
            return T('stablo.poziv', ime, funkcija, rezultat,
              funkcija === 'ucitaj_stablo_iz_datoteke' ? opisListe(rezultat, citanje) : opisNivoa(rezultat, citanje, pre, posle),
              stanje(s)) + (funkcija === 'ucitaj_stablo_iz_datoteke' ? ' ' + T('stablo.sveze') : '');
          });
          pisi('stablo-vreme', function () {
            return T('stablo.vreme', (ucitano - pocetak).toFixed(0), (gotovo - crtanje).toFixed(0));
          });
          $('panel-stablo').removeAttribute('aria-busy');
          najavi($('stablo-rezultat').textContent);
        });
      });
    }

    $('stablo-ucitaj-listu').addEventListener('click', function () { ucitaj('ulaz.txt', 'ucitaj_stablo_iz_datoteke'); });
    $('stablo-ucitaj-nivoe').addEventListener('click', function () { ucitaj('ulaz2.txt', 'ucitaj_nesortirano_stablo'); });
    $('stablo-dodaj').addEventListener('click', function () {
      if (zauzet()) { return; }
      var v = Memorija.kljuc32($('stablo-vrednost').value);
      if (v === null) {
        pisi('stablo-greska', function () { return T('stablo.vrednost.greska'); });
        return;
      }
      pisi('stablo-greska', null);
      var rezultat = m._dodaj_u_stablo(koren, v);
      var s = prikazi(mesta);
      pisi('stablo-rezultat', function () {
        return T('stablo.dodaj', v, rezultat, T(rezultat === 0 ? 'stablo.dodaj.0' : 'stablo.dodaj.1'), stanje(s));
      });
      najavi($('stablo-rezultat').textContent);
    });
    $('stablo-kopiraj').addEventListener('click', function () {
      var polje = document.createElement('textarea');
      polje.value = ceoRed;
      document.body.appendChild(polje);
      polje.select();
      document.execCommand('copy');
      polje.remove();
      $('stablo-kopiraj').focus();
      pisi('stablo-korak-poruka', function () { return T('stablo.kopirano'); });
      najavi($('stablo-korak-poruka').textContent);
    });

    // ---- The breadth-first walk replayed with inicijalizuj_red, enqueue
    // and dequeue; its line must end as the module's own.
    function zaustaviAnimaciju() {
      if (animacija) { clearTimeout(animacija); animacija = null; }
      if (document.activeElement === $('stablo-zaustavi')) { $('stablo-do-kraja').focus(); }
      $('stablo-zaustavi').disabled = true;
    }
    function zaustaviKorak() {
      zaustaviAnimaciju();
      if (korak) { m._obrisi_red(red); korak = null; }
      pisi('stablo-red', null);
      pisi('stablo-korak-poruka', null);
    }
    // One step: the start, one dequeue with its enqueues, or the dequeue that
    // finds the queue empty. False once the walk is over.
    function jedanKorak() {
      if (!korak) {
        m._inicijalizuj_red(red);
        // The line is checked against the module's as it grows, and only its
        // beginning is kept for the page.
        korak = { linija: '', duzina: 0, slaze: true, ispisani: [], broj: 0, tekuci: 0, gotov: false, deca: null };
        if (p.pokazivac(koren) && m._enqueue(red, p.pokazivac(koren)) !== 0) {
          return prekini();
        }
        korak.poruka = p.pokazivac(koren) ? 'stablo.korak.koren' : 'stablo.korak.prazno';
        return true;
      }
      if (m._dequeue(red, izlazniCvor) !== 0) {
        korak.tekuci = 0;
        korak.gotov = true;
        korak.poruka = korak.slaze && korak.duzina === ceoRed.length ? 'stablo.korak.isto' : 'stablo.korak.razlika';
        return false;
      }
      var cvor = p.pokazivac(izlazniCvor);
      var tekst = vrednost(cvor) + ' ';
      korak.slaze = korak.slaze && ceoRed.startsWith(tekst, korak.duzina);
      korak.duzina += tekst.length;
      if (korak.linija.length < RED_DO) { korak.linija += tekst; }
      ++korak.broj;
      if (stablo) { korak.ispisani.push(cvor); }
      korak.tekuci = cvor;
      korak.deca = [];
      var deca = [levo(cvor), desno(cvor)];
      for (var i = 0; i < 2; ++i) {
        if (deca[i] === 0) { continue; }
        if (m._enqueue(red, deca[i]) !== 0) { return prekini(); }
        korak.deca.push(deca[i]);
      }
      korak.poruka = 'stablo.korak.dequeue';
      return true;
    }
    function prekini() {
      korak.gotov = true;
      korak.poruka = 'stablo.korak.enqueue.1';
      return false;
    }
    // The step's sentence, as a function that words it in the language of
    // the moment from what the step did.
    function poruka() {
      var kljuc = korak.poruka;
      if (kljuc !== 'stablo.korak.dequeue') { return function () { return T(kljuc); }; }
      var tekuci = vrednost(korak.tekuci);
      var deca = korak.deca.map(vrednost).join(', ');
      return function () { return T('stablo.korak.dequeue', tekuci, deca || T('stablo.korak.nista')); };
    }
    // The queue and the line so far beside the drawing, and the marks on it;
    // the sentence and the queue's first values are announced, unless tiho
    // (the steps of an animated walk, announced once at its end).
    function prikaziKorak(dodatak, tiho) {
      var vrednosti = [];
      for (var c = p.u32(red, 'red.pocetak'); c !== 0 && vrednosti.length < PRIKAZ_REDA; c = p.u32(c, 'celija.sledeci')) {
        vrednosti.push(vrednost(p.u32(c, 'celija.podatak')));
      }
      var u = p.u64(red, 'red.broj_elemenata');
      var linija = korak.duzina > RED_DO ? korak.linija.slice(0, RED_DO) + ' ...' : korak.linija;
      pisi('stablo-red', function () {
        return T('stablo.red', u, vrednosti.join(' ') + (u > vrednosti.length ? ' ...' : ''), linija);
      });
      var f = poruka();
      pisi('stablo-korak-poruka', dodatak ? function () { return f() + ' ' + T(dodatak); } : f);
      nacrtaj(mesta, 0);
      if (tiho) { return; }
      najavi(T('stablo.najava.korak', $('stablo-korak-poruka').textContent, u === 0 ? T('stablo.najava.prazan-red') :
        vrednosti.slice(0, NAJAVA_REDA).join(' ') + (u > NAJAVA_REDA ? ' ...' : '')));
    }
    $('stablo-korak').addEventListener('click', function () {
      if (zauzet()) { return; }
      zaustaviAnimaciju();
      if (korak && korak.gotov) { zaustaviKorak(); }
      jedanKorak();
      prikaziKorak();
    });
    // Small trees are walked step by step on a timer; larger walks run to
    // the end at once, with the same queue operations, in slices of at most
    // ODSECAK ms so that the page stays live. "Zaustavi" stops either.
    $('stablo-do-kraja').addEventListener('click', function () {
      if (zauzet()) { return; }
      zaustaviAnimaciju();
      if (korak && korak.gotov) { zaustaviKorak(); }
      $('stablo-zaustavi').disabled = false;
      if (!stablo || stablo.koren === null || mesta.size > ANIMACIJA_DO) {
        (function deo() {
          var rok = performance.now() + ODSECAK;
          for (var jos = true; jos && performance.now() < rok;) {
            for (var i = 0; i < 1000 && jos; ++i) { jos = jedanKorak(); }
          }
          if (jos) {
            var broj = korak.broj;
            pisi('stablo-korak-poruka', function () { return T('stablo.korak.tece', broj); });
            animacija = setTimeout(deo, 0);
            return;
          }
          animacija = null;
          zaustaviAnimaciju();
          prikaziKorak();
        })();
        return;
      }
      var pauza = Math.max(20, Math.min(300, 4000 / mesta.size));
      (function dalje() {
        var jos = jedanKorak();
        prikaziKorak(null, jos);
        animacija = jos ? setTimeout(dalje, pauza) : null;
        if (!jos) { zaustaviAnimaciju(); }
      })();
    });
    $('stablo-zaustavi').addEventListener('click', function () {
      zaustaviAnimaciju();
      prikaziKorak('stablo.korak.zaustavljeno');
    });

    Tekstovi.naPromenu(function () {
      Object.keys(pisano).forEach(function (id) { if (pisano[id]) { $(id).textContent = pisano[id](); } });
      if (stablo) {
        nacrtaj(mesta, 0);
      } else {
        $('stablo-opis').firstChild.textContent = T('stablo.opis.sazetak');
      }
    });

    prikazi(new Map());
    // For the browser tests: the module's breadth-first line of the tree
    // shown, and the module itself, whose heap they fill to make calls fail.
    this.red = function () { return ceoRed; };
    this.modul = m;
  }

  return { Panel: Panel, citajNivoe: citajNivoe, citajListu: citajListu };
})();
