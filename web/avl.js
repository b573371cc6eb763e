// The AVL panel. The drawing, the verdict and both printouts come from the
// module's own records and output. The page names the rebalancings by
// tracing each operation on its own model of the same algorithm, and checks
// after every operation that the model's tree is the module's, node for node.
'use strict';

var AvlPanel = (function () {
  var DEMO = [['ubaci', 10], ['ubaci', 20], ['ubaci', 30], ['ubaci', 40], ['ubaci', 50], ['ubaci', 25],
    ['nadji', 25], ['obrisi', 40]];
  var NAZIVI = { D: 'jednostruka rotacija udesno', L: 'jednostruka rotacija ulevo',
    LD: 'dvostruka rotacija levo-desno', DL: 'dvostruka rotacija desno-levo' };

  // ---- The model: insertion, deletion and rebalancing as the unit does
  // them, recording each rebalancing bottom-up as {vrsta, kljuc}.
  function h(n) { return n ? n.h : -1; }
  function azuriraj(n) { n.h = Math.max(h(n.l), h(n.r)) + 1; }
  function udesno(y) { var x = y.l; y.l = x.r; x.r = y; azuriraj(y); azuriraj(x); return x; }
  function ulevo(x) { var y = x.r; x.r = y.l; y.l = x; azuriraj(x); azuriraj(y); return y; }
  function rebalansiraj(n, zapis) {
    var b = h(n.l) - h(n.r);
    if (b > 1) {
      if (h(n.l.l) < h(n.l.r)) {
        zapis.push({ vrsta: 'LD', kljuc: n.k });
        n.l = ulevo(n.l);
      } else {
        zapis.push({ vrsta: 'D', kljuc: n.k });
      }
      return udesno(n);
    }
    if (b < -1) {
      if (h(n.r.l) > h(n.r.r)) {
        zapis.push({ vrsta: 'DL', kljuc: n.k });
        n.r = udesno(n.r);
      } else {
        zapis.push({ vrsta: 'L', kljuc: n.k });
      }
      return ulevo(n);
    }
    return n;
  }
  function ubaci(n, k, zapis) {
    if (!n) { return { k: k, h: 0, l: null, r: null }; }
    if (k > n.k) { n.r = ubaci(n.r, k, zapis); } else { n.l = ubaci(n.l, k, zapis); }
    azuriraj(n);
    return rebalansiraj(n, zapis);
  }
  function izvadiMin(n, min) {
    if (!n.l) { min.k = n.k; return n.r; }
    n.l = izvadiMin(n.l, min);
    azuriraj(n);
    return rebalansiraj(n, min.zapis);
  }
  function obrisi(n, k, zapis, nadjen) {
    if (!n) { return null; }
    if (k < n.k) {
      n.l = obrisi(n.l, k, zapis, nadjen);
    } else if (k > n.k) {
      n.r = obrisi(n.r, k, zapis, nadjen);
    } else {
      nadjen.da = true;
      if (!n.l) { return n.r; }
      if (!n.r) { return n.l; }
      var min = { zapis: zapis };
      n.r = izvadiMin(n.r, min);
      n.k = min.k;
    }
    azuriraj(n);
    return rebalansiraj(n, zapis);
  }
  function kopija(n) { return n ? { k: n.k, h: n.h, l: kopija(n.l), r: kopija(n.r) } : null; }

  // ---- The module's tree, read from its records.
  function procitaj(p, adr) {
    if (adr === 0) { return null; }
    var kljuc = p.i32(adr, 'avl.kljuc');
    var visina = p.i32(adr, 'avl.visina');
    var levo = procitaj(p, p.u32(adr, 'avl.levo'));
    var desno = procitaj(p, p.u32(adr, 'avl.desno'));
    var f = (levo ? levo.visina : -1) - (desno ? desno.visina : -1);
    return { id: adr, kljuc: kljuc, visina: visina, levo: levo, desno: desno,
      oznaka: kljuc + '(h=' + visina + ',f=' + f + ')' };
  }
  function isto(cvor, model) {
    if (!cvor || !model) { return !cvor && !model; }
    return cvor.kljuc === model.k && cvor.visina === model.h && isto(cvor.levo, model.l) && isto(cvor.desno, model.r);
  }
  function svi(cvor, u) {
    if (cvor) { u.set(cvor.id, cvor); svi(cvor.levo, u); svi(cvor.desno, u); }
    return u;
  }
  // Nodes whose key is not above a key it lies to the right of, or above one it
  // lies to the left of: what the validator rejects (an equal key moved right).
  function vanReda(cvor, donja, gornja, u) {
    if (!cvor) { return u; }
    if ((donja !== null && cvor.kljuc <= donja) || (gornja !== null && cvor.kljuc > gornja)) { u.add(cvor.id); }
    vanReda(cvor.levo, donja, cvor.kljuc, u);
    vanReda(cvor.desno, cvor.kljuc, gornja, u);
    return u;
  }

  function opis(zapis) {
    if (zapis.length === 0) { return 'nema rebalansiranja'; }
    return zapis.map(function (z) { return NAZIVI[z.vrsta] + ' kod ' + z.kljuc; }).join(', ');
  }
  // "DL 20, D 50" or "nema" into a list, or null when it cannot be read.
  function procitajPredvidjanje(tekst) {
    var t = tekst.trim();
    if (/^(nema|-)?$/i.test(t)) { return t === '' ? null : []; }
    var delovi = t.split(/\s*[,;]\s*/);
    var zapis = [];
    for (var i = 0; i < delovi.length; ++i) {
      var m = /^(LD|DL|D|L)\s*(?:kod\s*)?([+-]?[0-9]+)$/i.exec(delovi[i]);
      if (!m || Memorija.kljuc32(m[2]) === null) { return null; }
      zapis.push({ vrsta: m[1].toUpperCase(), kljuc: Memorija.kljuc32(m[2]) });
    }
    return zapis;
  }

  function Panel(pogled) {
    var p = pogled;
    var m = p.m;
    var koren = p.novo(4);
    var model = null;
    var mesta = new Map();
    var dnevnik = [];
    var pozicija = 0; // operations of the log that the tree reflects
    var demoKorak = 0;
    var $ = function (id) { return document.getElementById(id); };

    function prikazi(opcije) {
      opcije = opcije || {};
      var stablo = procitaj(p, p.pokazivac(koren));
      var ispravno = m._avl_proveri(p.pokazivac(koren)) !== 0;
      var pogresni = ispravno ? new Set() : vanReda(stablo, null, null, new Set());
      mesta = Crtez.nacrtaj($('avl-crtez'), stablo, {
        stara: opcije.stara || mesta, trajanje: opcije.trajanje, istaknuti: opcije.istaknuti,
        pogresni: pogresni, kljucPutuje: opcije.kljucPutuje });
      $('avl-provera').textContent = ispravno ? 'OK' : 'NE VALJA';
      $('avl-provera').className = ispravno ? 'dobro' : 'lose';
      $('avl-inorder').textContent = p.ispis(function () { m._most_avl_ispisi_inorder(p.pokazivac(koren)); }).tekst;
      $('avl-sideways').textContent = p.ispis(function () { m._most_avl_ispisi_stablo(p.pokazivac(koren)); }).tekst;
      var razlika = !isto(stablo, model);
      $('avl-model').textContent = razlika ?
        'Model algoritma i stablo modula se razlikuju: nazivi rebalansiranja ne vaze za ovaj korak.' : '';
      return stablo;
    }

    // Applies one operation to the module and the model; returns its entry.
    function primeni(op, k) {
      var zapis = [];
      var pre = svi(procitaj(p, p.pokazivac(koren)), new Map());
      var unos = { op: op, kljuc: k, zapis: zapis };
      if (op === 'ubaci') {
        var ok = m._avl_ubaci(koren, k) !== 0;
        unos.rezultat = ok ? 'true: ubacen' : 'false: cvor ne moze da se alocira';
        if (ok) { model = ubaci(model, k, zapis); }
      } else if (op === 'obrisi') {
        var nadjen = { da: false };
        var obrisan = m._avl_obrisi(koren, k) !== 0;
        model = obrisi(model, k, zapis, nadjen);
        unos.rezultat = obrisan ? 'true: obrisan' : 'false: kljuca nema u stablu';
        var posle = svi(procitaj(p, p.pokazivac(koren)), new Map());
        // A node with two children keeps its record and takes its successor's
        // key: that key travels from the successor's old place.
        posle.forEach(function (c, id) {
          var bio = pre.get(id);
          if (bio && bio.kljuc !== c.kljuc) {
            pre.forEach(function (s, sid) {
              if (!posle.has(sid) && s.kljuc === c.kljuc && mesta.has(sid)) {
                unos.kljucPutuje = { od: mesta.get(sid), id: id, tekst: String(c.kljuc) };
              }
            });
          }
        });
      } else if (op === 'nadji') {
        var adr = m._avl_nadji(p.pokazivac(koren), k) >>> 0;
        unos.rezultat = adr !== 0 ? 'POSTOJI' : 'NE POSTOJI';
        unos.nadjen = adr;
      } else {
        m._avl_oslobodi(p.pokazivac(koren));
        p.postavi(koren, 0);
        model = null;
        unos.rezultat = 'stablo oslobodjeno';
      }
      return unos;
    }

    function tekstOperacije(u) {
      return u.op === 'oslobodi' ? 'avl_oslobodi' : 'avl_' + u.op + '(' + u.kljuc + ')';
    }

    function izvedi(op, k, trajanje) {
      var predvidjanje = null;
      if ($('avl-vezba').checked && (op === 'ubaci' || op === 'obrisi')) {
        predvidjanje = procitajPredvidjanje($('avl-predvidjanje').value);
        if (predvidjanje === null) {
          $('avl-greska').textContent = 'Upisi predvidjanje: npr. "DL 20, D 50" ili "nema".';
          return null;
        }
      }
      dnevnik.length = pozicija;
      var stara = mesta;
      var u = primeni(op, k);
      dnevnik.push(u);
      pozicija = dnevnik.length;
      prikazi({ stara: stara, trajanje: trajanje === undefined ? 700 : trajanje,
        istaknuti: u.nadjen ? new Set([u.nadjen]) : undefined, kljucPutuje: u.kljucPutuje });
      $('avl-poruka').textContent = tekstOperacije(u) + ': ' + u.rezultat;
      $('avl-rebalans').textContent = op === 'ubaci' || op === 'obrisi' ? 'Rebalansiranja (odozdo nagore): ' + opis(u.zapis) : '';
      if (predvidjanje !== null) {
        var tacno = JSON.stringify(predvidjanje) === JSON.stringify(u.zapis.map(function (z) {
          return { vrsta: z.vrsta, kljuc: z.kljuc };
        }));
        u.vezba = tacno ? 'tacno' : 'netacno';
        $('avl-vezba-ocena').textContent = tacno ? 'Tacno predvidjanje.' :
          'Netacno: predvideo si "' + opis(predvidjanje) + '", a bilo je "' + opis(u.zapis) + '".';
        $('avl-vezba-ocena').className = 'poruka ' + (tacno ? 'dobro' : 'lose');
      } else {
        $('avl-vezba-ocena').textContent = '';
      }
      prikaziDnevnik();
      return u;
    }

    function prikaziDnevnik() {
      var lista = $('avl-dnevnik');
      lista.textContent = '';
      dnevnik.forEach(function (u, i) {
        var li = document.createElement('li');
        if (i >= pozicija) { li.className = 'neprimenjeno'; }
        var tekst = document.createElement('span');
        tekst.textContent = tekstOperacije(u) + ': ' + u.rezultat +
          (u.op === 'ubaci' || u.op === 'obrisi' ? '; ' + opis(u.zapis) : '') + (u.vezba ? ' (vezba: ' + u.vezba + ')' : '');
        li.appendChild(tekst);
        var dugme = document.createElement('button');
        dugme.textContent = 'Ponovi polako';
        dugme.className = 'malo';
        dugme.addEventListener('click', function () { ponovi(i); });
        li.appendChild(dugme);
        lista.appendChild(li);
      });
      if (pozicija < dnevnik.length) {
        var li = document.createElement('li');
        var nazad = document.createElement('button');
        nazad.textContent = 'Nazad na kraj dnevnika';
        nazad.className = 'malo';
        nazad.addEventListener('click', function () { vratiDo(dnevnik.length); });
        li.appendChild(nazad);
        lista.appendChild(li);
      }
    }

    // Rebuilds the tree from the log up to entry i, then shows entry i slowly.
    function ponovi(i) {
      vratiDo(i);
      var u = dnevnik[i];
      var stara = mesta;
      primeni(u.op, u.kljuc);
      pozicija = i + 1;
      prikazi({ stara: stara, trajanje: 2200, istaknuti: u.nadjen ? new Set([u.nadjen]) : undefined,
        kljucPutuje: u.kljucPutuje });
      $('avl-poruka').textContent = 'Ponovljeno polako: ' + tekstOperacije(u) + ': ' + u.rezultat;
      $('avl-rebalans').textContent = u.op === 'ubaci' || u.op === 'obrisi' ? 'Rebalansiranja (odozdo nagore): ' + opis(u.zapis) : '';
      prikaziDnevnik();
    }
    function vratiDo(n) {
      m._avl_oslobodi(p.pokazivac(koren));
      p.postavi(koren, 0);
      model = null;
      for (var j = 0; j < n; ++j) {
        var u = dnevnik[j];
        var ponovljen = primeni(u.op, u.kljuc);
        u.zapis = ponovljen.zapis;
        u.kljucPutuje = ponovljen.kljucPutuje;
        u.nadjen = ponovljen.nadjen;
      }
      pozicija = n;
      mesta = new Map();
      prikazi();
      prikaziDnevnik();
    }

    function kljucIzPolja() {
      var k = Memorija.kljuc32($('avl-kljuc').value);
      $('avl-greska').textContent = k === null ?
        'Kljuc mora biti ceo dekadni broj od -2147483648 do 2147483647.' : '';
      return k;
    }
    function dugme(id, op) {
      $(id).addEventListener('click', function () {
        var k = kljucIzPolja();
        if (k !== null) { izvedi(op, k); }
      });
    }
    dugme('avl-ubaci', 'ubaci');
    dugme('avl-obrisi', 'obrisi');
    dugme('avl-nadji', 'nadji');
    $('avl-kljuc').addEventListener('keydown', function (e) {
      if (e.key === 'Enter') { $('avl-ubaci').click(); }
    });
    $('avl-oslobodi').addEventListener('click', function () {
      $('avl-greska').textContent = '';
      izvedi('oslobodi', 0);
      demoKorak = 0;
    });
    $('avl-slucajni').addEventListener('click', function () {
      $('avl-greska').textContent = '';
      for (var i = 0; i < 7; ++i) {
        izvedi('ubaci', Math.floor(Math.random() * 99) + 1, i === 6 ? 700 : 0);
      }
    });
    $('avl-demo').addEventListener('click', function () {
      $('avl-greska').textContent = '';
      if (demoKorak === 0 || demoKorak > DEMO.length) {
        izvedi('oslobodi', 0, 0);
        demoKorak = 1;
      }
      var korak = DEMO[demoKorak - 1];
      var u = izvedi(korak[0], korak[1]);
      if (u) {
        $('avl-poruka').textContent = 'avl_demo, korak ' + demoKorak + ' od ' + DEMO.length + ': ' +
          $('avl-poruka').textContent;
        ++demoKorak;
      }
    });
    $('avl-vezba').addEventListener('change', function () {
      $('avl-vezba-polje').hidden = !$('avl-vezba').checked;
    });
    prikazi();
  }

  return { Panel: Panel, procitajPredvidjanje: procitajPredvidjanje };
})();
