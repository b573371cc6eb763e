// The AVL panel. The verdict, both printouts and the last drawing of every
// operation come from the module's own records and output. The steps before
// it come from the page's model of the same algorithm, which records a trace
// of each operation: the search path, the node added or removed, each
// unbalanced node and the tree after every single rotation. The model's last
// tree is checked against the module's, node for node and by position.
'use strict';

var AvlPanel = (function () {
  var T = function () { return Tekstovi.t.apply(null, arguments); };
  // A text kept by its key and arguments, worded by R in the language of the
  // moment, so that the traces and the log read again after a change of
  // language. An argument may itself be such a text; an array is the
  // concatenation of its parts.
  function L(kljuc) { return { kljuc: kljuc, argumenti: Array.prototype.slice.call(arguments, 1) }; }
  function R(x) {
    if (x === null || x === undefined) { return ''; }
    if (Array.isArray(x)) { return x.map(R).join(''); }
    if (typeof x === 'object') { return T.apply(null, [x.kljuc].concat(x.argumenti.map(R))); }
    return String(x);
  }
  // A trace's marks with their texts worded now.
  function reci(oznake) {
    var o = new Map();
    oznake.forEach(function (v, id) { o.set(id, { klasa: v.klasa, tekst: R(v.tekst), opis: R(v.opis || v.tekst) }); });
    return o;
  }
  var DEMO = [['ubaci', 10], ['ubaci', 20], ['ubaci', 30], ['ubaci', 40], ['ubaci', 50], ['ubaci', 25],
    ['nadji', 25], ['obrisi', 40]];
  // Milliseconds of the glide and of the pause after it, by speed.
  var BRZINE = [[0, 0], [1100, 1700], [650, 1000], [300, 450]];

  function znak(b) { return b > 0 ? '+' + b : String(b); }

  // ---- The model. A node is {id, k, h, l, r}; a place in the tree is
  // {o, s}, the object and field that hold a subtree, so that a rotation
  // relinks at once and every step can be taken from the whole tree.
  function h(n) { return n ? n.h : -1; }
  function balans(n) { return h(n.l) - h(n.r); }
  function azuriraj(n) { n.h = Math.max(h(n.l), h(n.r)) + 1; }
  function udesno(mesto) {
    var y = mesto.o[mesto.s];
    var x = y.l;
    y.l = x.r; x.r = y; azuriraj(y); azuriraj(x);
    mesto.o[mesto.s] = x;
  }
  function ulevo(mesto) {
    var x = mesto.o[mesto.s];
    var y = x.r;
    x.r = y.l; y.l = x; azuriraj(x); azuriraj(y);
    mesto.o[mesto.s] = y;
  }

  // The tree as the drawing takes it, with the model's heights and balances.
  function snimak(n) {
    if (!n) { return null; }
    return { id: n.id, kljuc: n.k, oznaka: n.k + '(h=' + n.h + ',f=' + balans(n) + ')', kratko: String(n.k),
      levo: snimak(n.l), desno: snimak(n.r) };
  }
  function kljucevi(put) { return put.map(function (n) { return n.k; }).join(' -> '); }

  // tr: {drvo: {koren, sledeci}, koraci, zapis}.
  function korak(tr, funkcija, tekst, oznake, dodatno) {
    var k = { funkcija: funkcija, tekst: tekst, stablo: snimak(tr.drvo.koren), oznake: new Map() };
    (oznake || []).forEach(function (o) { if (o[0]) { k.oznake.set(o[0].id, { klasa: o[1], tekst: o[2], opis: o[3] }); } });
    for (var d in dodatno || {}) { k[d] = dodatno[d]; }
    tr.koraci.push(k);
  }
  function putOznake(put) {
    return put.map(function (n) { return [n, 'put', L('avl.oznaka.put')]; });
  }

  function rebalansiraj(tr, mesto) {
    var n = mesto.o[mesto.s];
    var b = balans(n);
    if (b >= -1 && b <= 1) { return; }
    var levo = b > 1;
    var dete = levo ? n.l : n.r;
    var bd = balans(dete);
    var dvostruka = levo ? bd < 0 : bd > 0;
    var vrsta = levo ? (dvostruka ? 'LD' : 'D') : (dvostruka ? 'DL' : 'L');
    var slucaj = levo ? (dvostruka ? 'LR' : 'LL') : (dvostruka ? 'RL' : 'RR');
    tr.zapis.push({ vrsta: vrsta, kljuc: n.k });
    korak(tr, 'rebalansiraj', L('avl.korak.rebalans', n.k, n.h, h(n.l), h(n.r), znak(b),
      L(levo ? 'avl.strana.levo' : 'avl.strana.desno'), dete.k, znak(bd), slucaj, L('avl.rebalans.' + vrsta)),
    [[n, 'neuravnotezen', L('avl.oznaka.neuravnotezen', znak(b)), L('avl.opis.neuravnotezen', znak(b))], [dete, 'pivot', L('avl.oznaka.teze')]],
    { fokus: n.id });
    if (dvostruka) {
      var unutra = levo ? dete.r : dete.l;
      if (levo) { ulevo({ o: n, s: 'l' }); } else { udesno({ o: n, s: 'r' }); }
      korak(tr, levo ? 'rotiraj_levo' : 'rotiraj_desno',
        [L(levo ? 'avl.korak.rotacija.levo' : 'avl.korak.rotacija.desno', unutra.k, dete.k, dete.h, unutra.h), ' ',
        L('avl.korak.prviDeo')],
        [[n, 'neuravnotezen', L('avl.oznaka.neuravnotezen', znak(b)), L('avl.opis.neuravnotezen', znak(b))], [unutra, 'pivot', L('avl.oznaka.pivot')]],
        { fokus: unutra.id });
    }
    var pivot = levo ? n.l : n.r;
    if (levo) { udesno(mesto); } else { ulevo(mesto); }
    korak(tr, levo ? 'rotiraj_desno' : 'rotiraj_levo',
      L(levo ? 'avl.korak.rotacija.desno' : 'avl.korak.rotacija.levo', pivot.k, n.k, n.h, pivot.h),
      [[pivot, 'pivot', L('avl.oznaka.pivot')]], { fokus: pivot.id });
  }

  function ubaciRec(tr, mesto, k, put) {
    var n = mesto.o[mesto.s];
    if (!n) {
      var roditelj = put[put.length - 1];
      korak(tr, 'ubaci_rec', roditelj ? L('avl.korak.put', k, kljucevi(put),
        L(k > roditelj.k ? 'avl.strana.desno' : 'avl.strana.levo'), roditelj.k) : L('avl.korak.prazno', k), putOznake(put));
      n = { id: 'm' + tr.drvo.sledeci++, k: k, h: 0, l: null, r: null };
      mesto.o[mesto.s] = n;
      korak(tr, 'ubaci_rec', L('avl.korak.nov', k), putOznake(put).concat([[n, 'nov', L('avl.oznaka.nov')]]),
        { fokus: n.id });
      return;
    }
    put.push(n);
    ubaciRec(tr, { o: n, s: k > n.k ? 'r' : 'l' }, k, put);
    azuriraj(n);
    rebalansiraj(tr, mesto);
  }

  // Detaches the smallest node of the subtree at mesto and returns it.
  function izvadiMin(tr, mesto, cilj, put) {
    var n = mesto.o[mesto.s];
    put.push(n);
    if (!n.l) {
      mesto.o[mesto.s] = n.r;
      korak(tr, 'izvadi_min', L('avl.korak.izvadi', cilj.k, n.k, kljucevi(put),
        n.r ? L('avl.korak.izvadi.dete', n.r.k) : L('avl.korak.izvadi.prazno')),
      [[cilj, 'cilj', L('avl.oznaka.cilj')], [n.r, 'zamena', L('avl.oznaka.zamena')]], { fokus: cilj.id });
      return n;
    }
    var min = izvadiMin(tr, { o: n, s: 'l' }, cilj, put);
    azuriraj(n);
    rebalansiraj(tr, mesto);
    return min;
  }

  function izbaciCvor(tr, mesto) {
    var n = mesto.o[mesto.s];
    if (!n.l || !n.r) {
      var dete = n.l || n.r;
      mesto.o[mesto.s] = dete;
      korak(tr, 'izbaci_cvor', dete ? L('avl.korak.izbaci.jedno', n.k, L(n.l ? 'avl.strana.levo' : 'avl.strana.desno'), dete.k) :
        L('avl.korak.izbaci.list', n.k), [[dete, 'zamena', L('avl.oznaka.zamena')]]);
      return;
    }
    var min = izvadiMin(tr, { o: n, s: 'r' }, n, []);
    var stari = n.k;
    n.k = min.k;
    korak(tr, 'izbaci_cvor', L('avl.korak.kopija', min.k, stari), [[n, 'nov', L('avl.oznaka.kopija')]],
      { fokus: n.id, putuje: { odId: min.id, id: n.id, tekst: String(min.k) } });
    azuriraj(n);
    rebalansiraj(tr, mesto);
  }

  function obrisiRec(tr, mesto, k, put) {
    var n = mesto.o[mesto.s];
    if (!n) {
      korak(tr, 'obrisi_rec', L('avl.korak.nijeNadjen', k, put.length ? kljucevi(put) : '-'), putOznake(put));
      return false;
    }
    put.push(n);
    if (k === n.k) {
      korak(tr, 'obrisi_rec', L('avl.korak.nadjen', k, kljucevi(put)),
        putOznake(put.slice(0, -1)).concat([[n, 'cilj', L('avl.oznaka.brise')]]), { fokus: n.id });
      izbaciCvor(tr, mesto);
      return true;
    }
    var nadjen = obrisiRec(tr, { o: n, s: k < n.k ? 'l' : 'r' }, k, put);
    azuriraj(n);
    rebalansiraj(tr, mesto);
    return nadjen;
  }

  // ---- The module's tree, read from its records.
  function procitaj(p, adr) {
    if (adr === 0) { return null; }
    var kljuc = p.i32(adr, 'avl.kljuc');
    var visina = p.i32(adr, 'avl.visina');
    var levo = procitaj(p, p.u32(adr, 'avl.levo'));
    var desno = procitaj(p, p.u32(adr, 'avl.desno'));
    var f = (levo ? levo.visina : -1) - (desno ? desno.visina : -1);
    return { id: 'a' + adr, kljuc: kljuc, visina: visina, f: f, levo: levo, desno: desno, kratko: String(kljuc),
      oznaka: kljuc + '(h=' + visina + ',f=' + f + ')' };
  }
  function isto(cvor, model) {
    if (!cvor || !model) { return !cvor && !model; }
    return cvor.kljuc === model.k && cvor.visina === model.h && isto(cvor.levo, model.l) && isto(cvor.desno, model.r);
  }
  // The module's nodes take the ids of the model's nodes at the same places.
  function upari(cvor, model) {
    if (!cvor) { return; }
    cvor.id = model.id;
    upari(cvor.levo, model.l);
    upari(cvor.desno, model.r);
  }
  // Nodes whose key is not above a key it lies to the right of, or above one it
  // lies to the left of: what the validator rejects (an equal key moved right).
  function vanReda(cvor, donja, gornja, u) {
    if (!cvor) { return u; }
    if ((donja !== null && cvor.kljuc <= donja) || (gornja !== null && cvor.kljuc > gornja)) { u.push(cvor); }
    vanReda(cvor.levo, donja, cvor.kljuc, u);
    vanReda(cvor.desno, cvor.kljuc, gornja, u);
    return u;
  }
  function uravnotezeno(cvor) {
    if (!cvor) { return true; }
    var l = cvor.levo ? cvor.levo.visina : -1;
    var d = cvor.desno ? cvor.desno.visina : -1;
    return cvor.visina === Math.max(l, d) + 1 && Math.abs(l - d) <= 1 && uravnotezeno(cvor.levo) && uravnotezeno(cvor.desno);
  }
  function sadrzi(cvor, k) {
    return !!cvor && (cvor.kljuc === k || sadrzi(cvor.levo, k) || sadrzi(cvor.desno, k));
  }

  function opis(zapis) {
    if (zapis.length === 0) { return T('avl.rebalans.nema'); }
    return zapis.map(function (z) { return T('avl.rebalans.kod', T('avl.rebalans.' + z.vrsta), z.kljuc); }).join(', ');
  }
  // "DL 20, D 50" or "nema" into a list, or null when it cannot be read.
  function procitajPredvidjanje(tekst) {
    var t = tekst.trim();
    if (/^(nema|none|-)?$/i.test(t)) { return t === '' ? null : []; }
    var delovi = t.split(/\s*[,;]\s*/);
    var zapis = [];
    for (var i = 0; i < delovi.length; ++i) {
      var m = /^(LD|DL|D|L)\s*(?:kod\s*|at\s*)?([+-]?[0-9]+)$/i.exec(delovi[i]);
      if (!m || Memorija.kljuc32(m[2]) === null) { return null; }
      zapis.push({ vrsta: m[1].toUpperCase(), kljuc: Memorija.kljuc32(m[2]) });
    }
    return zapis;
  }

  function Panel(pogled) {
    var p = pogled;
    var m = p.m;
    var koren = p.novo(4);
    var drvo = { koren: null, sledeci: 0 };
    var dnevnik = [];
    var pozicija = 0; // operations of the log that the tree reflects
    var demoKorak = 0;
    var potvrda = null; // the operation that was warned about dropping the later log entries
    var naCekanju = null; // an operation waiting for its prediction
    var tok = null; // the trace being shown: {u, i, tajmer, poznata, predvidjanje, ocenjeno, napomena}
    var $ = function (id) { return document.getElementById(id); };
    var svg = $('avl-crtez');
    // Each message shown, as the function that words it, so that a change of
    // language words it again.
    var pisano = {};
    function pisi(id, f) {
      pisano[id] = f;
      $(id).textContent = f ? f() : '';
    }
    // The polite announcement: one for each action or step.
    function najavi(tekst) { $('avl-najava').textContent = tekst; }

    for (var b = 0; b < BRZINE.length; ++b) {
      var opcija = document.createElement('option');
      opcija.value = String(b);
      opcija.setAttribute('data-tekst', 'avl.brzina.' + b);
      $('avl-brzina').appendChild(opcija);
    }
    $('avl-brzina').value = '2';
    function prevediPanel() {
      Tekstovi.prevedi($('panel-avl'));
      $('avl-predvidjanje').placeholder = T('avl.predvidjanje.primer');
    }
    prevediPanel();

    function modulovo() { return procitaj(p, p.pokazivac(koren)); }

    // Applies one operation to the module and the model; returns its log
    // entry, with the steps to show. An entry is never changed afterwards.
    function primeni(op, k) {
      var tr = { drvo: drvo, koraci: [], zapis: [] };
      var unos = { op: op, kljuc: k, zapis: tr.zapis, koraci: tr.koraci };
      var funkcija = 'avl_' + op;
      var istaknuti;
      if (op === 'ubaci') {
        var ok = m._avl_ubaci(koren, k) !== 0;
        unos.rezultat = L(ok ? 'avl.rezultat.ubacen' : 'avl.rezultat.alokacija');
        if (ok) { ubaciRec(tr, { o: drvo, s: 'koren' }, k, []); }
      } else if (op === 'obrisi') {
        var obrisan = m._avl_obrisi(koren, k) !== 0;
        obrisiRec(tr, { o: drvo, s: 'koren' }, k, []);
        unos.rezultat = L(obrisan ? 'avl.rezultat.obrisan' : 'avl.rezultat.nema');
      } else if (op === 'nadji') {
        var adr = m._avl_nadji(p.pokazivac(koren), k) >>> 0;
        unos.rezultat = L(adr !== 0 ? 'avl.rezultat.postoji' : 'avl.rezultat.nePostoji');
        istaknuti = adr !== 0 ? 'a' + adr : null;
      } else {
        m._avl_oslobodi(p.pokazivac(koren));
        p.postavi(koren, 0);
        drvo.koren = null;
        unos.rezultat = L('avl.rezultat.oslobodjeno');
        funkcija = 'avl_oslobodi';
      }
      var stablo = modulovo();
      unos.slaze = isto(stablo, drvo.koren);
      var oznake = new Map();
      if (unos.slaze) { upari(stablo, drvo.koren); }
      if (istaknuti) {
        // The search path of avl_nadji, which stops at the first equal key.
        for (var c = stablo; c && c.kljuc !== k; c = k < c.kljuc ? c.levo : c.desno) {
          oznake.set(c.id, { klasa: 'put', tekst: L('avl.oznaka.put') });
        }
        oznake.set(c.id, { klasa: 'nadjen', tekst: L('avl.oznaka.nadjen') });
        istaknuti = c.id;
      }
      var pogresni = m._avl_proveri(p.pokazivac(koren)) !== 0 ? [] : vanReda(stablo, null, null, []);
      pogresni.forEach(function (x) { oznake.set(x.id, { klasa: 'pogresan', tekst: L('avl.oznaka.vanReda') }); });
      var prethodni = unos.koraci[unos.koraci.length - 1];
      var fokus = istaknuti || (prethodni && prethodni.fokus);
      unos.koraci.push({ funkcija: funkcija, kraj: true, stablo: stablo, oznake: oznake, fokus: fokus,
        tekst: L(unos.slaze ? 'avl.korak.kraj' : 'avl.korak.krajRazlika', tekstOperacije(unos)) });
      return unos;
    }

    function tekstOperacije(u) {
      return u.op === 'oslobodi' ? 'avl_oslobodi' : 'avl_' + u.op + '(' + u.kljuc + ')';
    }
    function tekstUnosa(u) {
      return tekstOperacije(u) + ': ' + R(u.rezultat);
    }

    // The verdict, the printouts and the messages for the module's tree now.
    // poruka: the function that words the message, when not the entry's own.
    function prikaziIzlaz(u, poruka) {
      var stablo = modulovo();
      var ispravno = m._avl_proveri(p.pokazivac(koren)) !== 0;
      pisi('avl-provera', function () { return T(ispravno ? 'avl.provera.ok' : 'avl.provera.lose'); });
      $('avl-provera').className = ispravno ? 'dobro' : 'lose';
      var zasto = null;
      if (!ispravno && uravnotezeno(stablo)) {
        var pogresni = vanReda(stablo, null, null, []);
        if (pogresni.length > 0) { zasto = function () { return T('avl.provera.jednaki', pogresni[0].kljuc); }; }
      }
      pisi('avl-provera-zasto', zasto);
      $('avl-inorder').textContent = p.ispis(function () { m._most_avl_ispisi_inorder(p.pokazivac(koren)); }).tekst;
      $('avl-sideways').textContent = p.ispis(function () { m._most_avl_ispisi_stablo(p.pokazivac(koren)); }).tekst;
      pisi('avl-model', u && !u.slaze ? function () { return T('avl.model.razlika'); } : null);
      pisi('avl-poruka', poruka !== undefined ? poruka : u ? function () { return tekstUnosa(u); } : null);
    }

    // ---- Playing a trace.
    function brzina() { return BRZINE[Number($('avl-brzina').value)]; }
    // tiho: nothing is announced (a step played on the timer, or an
    // operation of an action that shows several).
    function pokazi(i, trajanje, zadrzi, tiho) {
      var koraci = tok.u.koraci;
      var k = koraci[i];
      tok.i = i;
      var putuje;
      if (k.putuje && tok.poznata.has(k.putuje.odId) && trajanje > 0) {
        putuje = { od: tok.poznata.get(k.putuje.odId), id: k.putuje.id, tekst: k.putuje.tekst };
      }
      var mesta = crtaj(k.stablo, { trajanje: trajanje, oznake: k.oznake, fokus: k.fokus,
        kljucPutuje: putuje, zadrzi: zadrzi });
      mesta.forEach(function (v, id) { tok.poznata.set(id, v); });
      pisi('avl-korak', function () { return T('avl.korak.broj', i + 1, koraci.length, k.funkcija, R(k.tekst)); });
      svg.dataset.korak = String(i + 1);
      svg.dataset.funkcija = k.funkcija;
      pisi('avl-izlaz-napomena', i < koraci.length - 1 ? function () { return T('avl.izlaz.konacno', i + 1, koraci.length); } : null);
      $('avl-prethodni').setAttribute('aria-disabled', String(i === 0));
      $('avl-sledeci').setAttribute('aria-disabled', String(i === koraci.length - 1));
      AvlIzvor.istakni(k.funkcija);
      if (i === koraci.length - 1 && !tok.ocenjeno) {
        tok.ocenjeno = true;
        zavrseno(tok);
      }
      if (!tiho) { najaviKorak(); }
    }
    // The drawing, and beside it the list that a screen reader walks instead,
    // each node with its key, height, balance and mark.
    var nacrtano = { stablo: null, oznake: new Map() };
    function crtaj(stablo, opcije) {
      nacrtano = { stablo: stablo, oznake: opcije.oznake || new Map() };
      var recene = reci(nacrtano.oznake);
      var o = {};
      for (var x in opcije) { o[x] = opcije[x]; }
      o.oznake = recene;
      var mesta = Crtez.nacrtaj(svg, stablo, o);
      opisi(recene);
      return mesta;
    }
    function opisi(recene) {
      Opis.stablo($('avl-opis'), nacrtano.stablo, function (c) { return recene.has(c.id) ? recene.get(c.id).opis : ''; });
    }
    // What is said of the step shown: its sentence, and at the end of the
    // operation also the module's result, the rebalancings, the verdict and
    // the practice grade. Unless a whole run is shown at once, this comes
    // once per step; an action that shows several operations says the last.
    function najaviKorak() {
      var delovi = [];
      if (tok.i === 0 || tok.ocenjeno && tok.i === tok.u.koraci.length - 1) { delovi.push($('avl-poruka').textContent); }
      delovi.push($('avl-korak').textContent);
      if (tok.i === tok.u.koraci.length - 1) {
        delovi.push($('avl-rebalans').textContent, $('avl-vezba-ocena').textContent,
          T('avl.najava.provera', $('avl-provera').textContent), $('avl-provera-zasto').textContent);
      }
      najavi(delovi.filter(function (d) { return d; }).join(' '));
    }
    // What is said once an operation has been shown to its end.
    function zavrseno(t) {
      var u = t.u;
      pisi('avl-rebalans', u.op === 'ubaci' || u.op === 'obrisi' ? function () {
        return T('avl.rebalans.spisak', opis(u.zapis));
      } : null);
      if (t.predvidjanje) {
        var tacno = u.vezba === 'tacno';
        var predvidjanje = t.predvidjanje;
        pisi('avl-vezba-ocena', function () {
          return tacno ? T('avl.vezba.tacno') : T('avl.vezba.netacno', opis(predvidjanje), opis(u.zapis));
        });
        $('avl-vezba-ocena').className = 'poruka ' + (tacno ? 'dobro' : 'lose');
      }
      prikaziDnevnik();
    }
    function zaustaviTajmer() {
      if (tok && tok.tajmer) { clearTimeout(tok.tajmer); tok.tajmer = null; }
    }
    // Shows the rest of the current trace at once.
    // A trace cut short by a new action is not announced: the new one is.
    function zavrsiTok() {
      if (!tok) { return; }
      zaustaviTajmer();
      if (tok.i !== tok.u.koraci.length - 1 || svg.dataset.animacija === 'radi') { pokazi(tok.u.koraci.length - 1, 0, false, true); }
    }
    function reprodukuj(u, predvidjanje, brzo, tiho) {
      zavrsiTok();
      tok = { u: u, i: 0, tajmer: null, poznata: new Map(), predvidjanje: predvidjanje, ocenjeno: false };
      var vreme = brzo ? BRZINE[0] : brzina();
      var poslednji = u.koraci.length - 1;
      if (vreme[0] === 0 && !$('avl-koraci').checked) {
        pokazi(poslednji, 0, false, tiho);
        return;
      }
      if ($('avl-koraci').checked) {
        pokazi(0, vreme[0], false, tiho);
        return;
      }
      var ovaj = tok;
      (function dalje(i) {
        pokazi(i, vreme[0], i < poslednji, tiho || i < poslednji);
        if (i < poslednji) { ovaj.tajmer = setTimeout(function () { dalje(i + 1); }, vreme[0] + vreme[1]); }
      })(0);
    }
    function pomeri(smer) {
      if (!tok) { return; }
      var i = tok.i + smer;
      if (i < 0 || i >= tok.u.koraci.length) { return; }
      zaustaviTajmer();
      pokazi(i, brzina()[0] || BRZINE[3][0], false);
    }
    $('avl-sledeci').addEventListener('click', function () { pomeri(1); });
    $('avl-prethodni').addEventListener('click', function () { pomeri(-1); });

    // ---- Operations.
    function ocistiPoruke() {
      ['avl-greska', 'avl-vezba-ocena', 'avl-rebalans', 'avl-korak', 'avl-poruka'].forEach(function (id) { pisi(id, null); });
    }
    // A new operation after a replay drops the later log entries, so the
    // first request only says so; the same request again goes ahead.
    function smeDalje(oznaka) {
      if (pozicija === dnevnik.length) { potvrda = null; return true; }
      if (potvrda === oznaka) { potvrda = null; return true; }
      potvrda = oznaka;
      var brise = dnevnik.length - pozicija;
      pisi('avl-greska', function () { return T('avl.dnevnik.brise', brise); });
      return false;
    }

    // opcije: {bezOcene, brzo, posle, tiho}.
    function izvedi(op, k, opcije) {
      opcije = opcije || {};
      zavrsiTok();
      ocistiPoruke();
      naCekanju = null;
      if (!smeDalje(op + ' ' + k)) { return null; }
      var predvidjanje = null;
      if ($('avl-vezba').checked && !opcije.bezOcene && (op === 'ubaci' || op === 'obrisi')) {
        var polje = $('avl-predvidjanje');
        if (polje.value.trim() === '') {
          naCekanju = { op: op, k: k, opcije: opcije };
          pisi('avl-vezba-ocena', function () { return T('avl.vezba.pitanje', tekstOperacije({ op: op, kljuc: k })); });
          $('avl-vezba-ocena').className = 'poruka';
          najavi($('avl-vezba-ocena').textContent);
          polje.focus();
          return null;
        }
        predvidjanje = procitajPredvidjanje(polje.value);
        if (predvidjanje === null) {
          pisi('avl-greska', function () { return T('avl.greska.predvidjanje'); });
          return null;
        }
        polje.value = '';
      }
      dnevnik.length = pozicija;
      var u = primeni(op, k);
      if (predvidjanje !== null) {
        u.vezba = JSON.stringify(predvidjanje) === JSON.stringify(u.zapis.map(function (z) {
          return { vrsta: z.vrsta, kljuc: z.kljuc };
        })) ? 'tacno' : 'netacno';
      }
      dnevnik.push(u);
      pozicija = dnevnik.length;
      prikaziIzlaz(u);
      if (opcije.posle) { opcije.posle(u); }
      reprodukuj(u, predvidjanje, opcije.brzo, opcije.tiho);
      prikaziDnevnik();
      return u;
    }

    function prikaziDnevnik() {
      var lista = $('avl-dnevnik');
      var fokus = document.activeElement && lista.contains(document.activeElement) ?
        document.activeElement.dataset.indeks : undefined;
      lista.textContent = '';
      dnevnik.forEach(function (u, i) {
        var li = document.createElement('li');
        if (i >= pozicija) { li.className = 'neprimenjeno'; }
        var tekst = document.createElement('span');
        // The entry being shown is listed once it has been shown to its end.
        var u_toku = tok && tok.u === u && !tok.ocenjeno && i === pozicija - 1;
        tekst.textContent = tekstUnosa(u) + (u.op === 'ubaci' || u.op === 'obrisi' ? '; ' + (u_toku ? '...' : opis(u.zapis)) : '') +
          (u.vezba && !u_toku ? T('avl.dnevnik.vezba', T('avl.dnevnik.' + u.vezba)) : '');
        li.appendChild(tekst);
        var dugme = document.createElement('button');
        dugme.textContent = T('avl.dnevnik.ponovi');
        dugme.className = 'malo';
        dugme.dataset.indeks = String(i);
        dugme.addEventListener('click', function () { ponovi(i); });
        li.appendChild(dugme);
        lista.appendChild(li);
      });
      if (pozicija < dnevnik.length) {
        var li = document.createElement('li');
        var nazad = document.createElement('button');
        nazad.textContent = T('avl.dnevnik.nazad');
        nazad.className = 'malo';
        nazad.dataset.indeks = 'kraj';
        nazad.addEventListener('click', function () {
          zavrsiTok();
          ocistiPoruke();
          vratiDo(dnevnik.length);
          najavi(T('avl.najava.provera', $('avl-provera').textContent));
          var poslednje = lista.querySelector('button[data-indeks="' + (dnevnik.length - 1) + '"]');
          if (poslednje) { poslednje.focus(); }
        });
        li.appendChild(nazad);
        lista.appendChild(li);
      }
      if (fokus !== undefined) {
        var isti = lista.querySelector('button[data-indeks="' + fokus + '"]');
        if (isti) { isti.focus(); }
      }
    }

    // Rebuilds the tree from the log up to entry i, then shows entry i again,
    // with its steps worked out afresh on the rebuilt model.
    function ponovi(i) {
      zavrsiTok();
      ocistiPoruke();
      naCekanju = null;
      potvrda = null;
      vratiDo(i);
      var u = primeni(dnevnik[i].op, dnevnik[i].kljuc);
      pozicija = i + 1;
      prikaziIzlaz(u, function () { return T('avl.poruka.ponovljeno', tekstUnosa(u)); });
      var stari = $('avl-brzina').value;
      if (stari !== '0') { $('avl-brzina').value = '1'; }
      reprodukuj(u, null);
      $('avl-brzina').value = stari;
      prikaziDnevnik();
    }
    // The module and the model as after the first n log entries, drawn at once.
    function vratiDo(n) {
      m._avl_oslobodi(p.pokazivac(koren));
      p.postavi(koren, 0);
      drvo = { koren: null, sledeci: 0 };
      for (var j = 0; j < n; ++j) { primeni(dnevnik[j].op, dnevnik[j].kljuc); }
      pozicija = n;
      tok = null;
      var stablo = modulovo();
      if (isto(stablo, drvo.koren)) { upari(stablo, drvo.koren); }
      crtaj(stablo, {});
      svg.dataset.korak = '';
      svg.dataset.funkcija = '';
      prikaziIzlaz(null, null);
      prikaziDnevnik();
    }

    function kljucIzPolja() {
      var k = Memorija.kljuc32($('avl-kljuc').value);
      pisi('avl-greska', k === null ? function () { return T('avl.greska.kljuc'); } : null);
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
      if (e.key === 'Enter') {
        var k = kljucIzPolja();
        if (k !== null) { izvedi('ubaci', k); }
      }
    });
    $('avl-predvidjanje').addEventListener('keydown', function (e) {
      if (e.key !== 'Enter') { return; }
      if (!naCekanju) {
        pisi('avl-greska', function () { return T('avl.vezba.bezOperacije'); });
        return;
      }
      var cekala = naCekanju;
      potvrda = cekala.op + ' ' + cekala.k;
      izvedi(cekala.op, cekala.k, cekala.opcije);
    });
    $('avl-oslobodi').addEventListener('click', function () {
      if (izvedi('oslobodi', 0)) { demoKorak = 0; }
    });
    // Seven new keys, not in the tree yet, inserted without grading; only the
    // last one is shown step by step.
    $('avl-slucajni').addEventListener('click', function () {
      zavrsiTok();
      ocistiPoruke();
      if (!smeDalje('slucajni')) { return; }
      dnevnik.length = pozicija;
      for (var i = 0; i < 7; ++i) {
        var stablo = modulovo();
        var k = 0;
        for (var pokusaj = 0; pokusaj < 1000 && (k === 0 || sadrzi(stablo, k)); ++pokusaj) {
          k = Math.floor(Math.random() * (pokusaj < 500 ? 99 : 9999)) + 1;
        }
        izvedi('ubaci', k, { bezOcene: true, brzo: i < 6, tiho: i < 6 });
      }
    });
    $('avl-demo').addEventListener('click', function () {
      if (demoKorak === 0 || demoKorak > DEMO.length) {
        if (!izvedi('oslobodi', 0, { brzo: true, tiho: true })) { return; }
        demoKorak = 1;
      }
      var korak = DEMO[demoKorak - 1];
      izvedi(korak[0], korak[1], { posle: function (u) {
        var broj = demoKorak;
        pisi('avl-poruka', function () { return T('avl.poruka.demo', broj, DEMO.length, tekstUnosa(u)); });
        ++demoKorak;
      } });
    });
    $('avl-vezba').addEventListener('change', function () {
      $('avl-vezba-polje').hidden = !$('avl-vezba').checked;
      naCekanju = null;
    });
    $('avl-koraci').addEventListener('change', function () {
      if (!$('avl-koraci').checked) { zavrsiTok(); }
    });
    // A change of language words again every label, message, log entry and
    // mark; what a screen reader was told is cleared, not told again.
    Tekstovi.naPromenu(function () {
      prevediPanel();
      Object.keys(pisano).forEach(function (id) { if (pisano[id]) { $(id).textContent = pisano[id](); } });
      var recene = reci(nacrtano.oznake);
      svg.querySelectorAll('g.cvor').forEach(function (g) {
        var o = recene.get(g.getAttribute('data-id'));
        var natpis = g.querySelector('.oznaka-koraka');
        if (o && natpis) { natpis.textContent = o.tekst; }
      });
      opisi(recene);
      prikaziDnevnik();
      najavi('');
    });
    crtaj(null, {});
    prikaziIzlaz(null, null);
  }

  return { Panel: Panel, procitajPredvidjanje: procitajPredvidjanje };
})();
