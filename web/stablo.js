// The search-tree panel: both loaders on the text areas, written into the
// module's file system under the names the loaders read, breadth-first
// printing, and a step-by-step breadth-first walk replayed with the queue
// unit's own operations.
'use strict';

var StabloPanel = (function () {
  var CRTEZ_DO = 2000;      // larger trees get a summary instead of a drawing
  var RED_DO = 4000;        // characters of the breadth-first line shown
  var LISTA = {
    0: '0: datoteka je procitana; svaki broj pre kraja ili pre prvog teksta koji nije broj je u stablu',
    1: '1: cvor ne moze da se alocira; brojevi pre njega su u stablu',
    2: '2: datoteka ne moze da se otvori ili procita, ili broj nije u 32-bitnom opsegu; brojevi pre njega su u stablu'
  };
  var NIVOI = {
    0: '0: stablo je izgradjeno (prazno za prvi token "null")',
    1: '1: nema memorije; stablo je oslobodjeno',
    2: '2: datoteka nedostaje ili je prazna, ili je prvi red neispravan (NUL bajt, nijedan token, token koji nije "null" ni 32-bitni ceo broj); stablo je oslobodjeno'
  };

  function Panel(pogled) {
    var p = pogled;
    var m = p.m;
    var koren = p.novo(4);
    var red = p.novo(p.velicina.red);
    var izlazniCvor = p.novo(4);
    var korak = null; // the walk in progress: {linija}
    var $ = function (id) { return document.getElementById(id); };

    function vrednost(adr) { return p.i32(adr, 'cvor.vrednost'); }
    function levo(adr) { return p.u32(adr, 'cvor.levo'); }
    function desno(adr) { return p.u32(adr, 'cvor.desno'); }

    // Node count, height and the first levels, walking the records level by
    // level without recursion.
    function sazetak() {
      var nivo = p.pokazivac(koren) ? [p.pokazivac(koren)] : [];
      var broj = 0;
      var visina = -1;
      var prvi = [];
      while (nivo.length > 0) {
        broj += nivo.length;
        ++visina;
        if (prvi.length < 5) { prvi.push(nivo.slice(0, 16).map(vrednost).join(' ') + (nivo.length > 16 ? ' ...' : '')); }
        var sledeci = [];
        for (var i = 0; i < nivo.length; ++i) {
          if (levo(nivo[i])) { sledeci.push(levo(nivo[i])); }
          if (desno(nivo[i])) { sledeci.push(desno(nivo[i])); }
        }
        nivo = sledeci;
      }
      return { broj: broj, visina: visina, prvi: prvi };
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

    function prikazi(stara) {
      zaustaviKorak();
      var s = sazetak();
      var svg = $('stablo-crtez');
      if (s.broj <= CRTEZ_DO) {
        svg.hidden = false;
        $('stablo-sazetak').hidden = true;
        Crtez.nacrtaj(svg, p.pokazivac(koren) ? procitaj(p.pokazivac(koren)) : null, { stara: stara, trajanje: 500 });
      } else {
        svg.hidden = true;
        $('stablo-sazetak').hidden = false;
        $('stablo-sazetak').textContent = 'Stablo je preveliko za crtez.\ncvorova: ' + s.broj + '\nvisina: ' + s.visina +
          '\nprvi nivoi:\n' + s.prvi.map(function (n, i) { return '  ' + i + ': ' + n; }).join('\n');
      }
      var ispis = p.ispis(function () { return m._most_ispisi_stablo_po_sirini(p.pokazivac(koren)); });
      var linija = ispis.tekst;
      $('stablo-sirina').textContent = linija.length > RED_DO ? linija.slice(0, RED_DO) + ' ...' : linija;
      $('stablo-sirina').dataset.ceo = linija;
      $('stablo-duzina').textContent = '(' + linija.length + ' znakova' + (linija.length > RED_DO ? ', prikazan pocetak' : '') +
        (ispis.rezultat !== 0 ? '; rezultat ' + ispis.rezultat + ': celija reda ne moze da se alocira, red nije dovrsen' : '') + ')';
      $('stablo-kopiraj').hidden = linija.length <= RED_DO;
      return s;
    }

    function ucitaj(ime, tekst, funkcija, znacenja) {
      $('stablo-greska').textContent = '';
      var pocetak = performance.now();
      m.FS.writeFile(ime, tekst);
      var putanja = p.niska(ime);
      if (funkcija === '_ucitaj_stablo_iz_datoteke') {
        // A fresh tree, as tree_demo loads it: the loader would extend one.
        m._obrisi_stablo(p.pokazivac(koren));
        p.postavi(koren, 0);
      }
      var rezultat = m[funkcija](putanja, koren);
      m._free(putanja);
      var ucitano = performance.now();
      var s = prikazi(new Map());
      var gotovo = performance.now();
      $('stablo-rezultat').textContent = ime + ': ' + funkcija.slice(1) + ' vraca ' + znacenja[rezultat] +
        ' (' + s.broj + ' cvorova, visina ' + s.visina + ')';
      $('stablo-vreme').textContent = 'ucitavanje ' + (ucitano - pocetak).toFixed(0) + ' ms, ispis i crtez ' +
        (gotovo - ucitano).toFixed(0) + ' ms';
      return rezultat;
    }

    $('stablo-ucitaj-listu').addEventListener('click', function () {
      ucitaj('ulaz.txt', $('stablo-ulaz').value, '_ucitaj_stablo_iz_datoteke', LISTA);
    });
    $('stablo-ucitaj-nivoe').addEventListener('click', function () {
      ucitaj('ulaz2.txt', $('stablo-ulaz2').value, '_ucitaj_nesortirano_stablo', NIVOI);
    });
    $('stablo-dodaj').addEventListener('click', function () {
      var v = Memorija.kljuc32($('stablo-vrednost').value);
      if (v === null) {
        $('stablo-greska').textContent = 'Vrednost mora biti ceo dekadni broj od -2147483648 do 2147483647.';
        return;
      }
      $('stablo-greska').textContent = '';
      var rezultat = m._dodaj_u_stablo(koren, v);
      prikazi(undefined);
      $('stablo-rezultat').textContent = 'dodaj_u_stablo(' + v + ') vraca ' +
        (rezultat === 0 ? '0: ubacen' : '1: cvor ne moze da se alocira; stablo je nepromenjeno');
    });
    $('stablo-kopiraj').addEventListener('click', function () {
      var polje = document.createElement('textarea');
      polje.value = $('stablo-sirina').dataset.ceo;
      document.body.appendChild(polje);
      polje.select();
      document.execCommand('copy');
      polje.remove();
      $('stablo-korak-poruka').textContent = 'Ceo red je kopiran.';
    });

    // The breadth-first walk replayed step by step with inicijalizuj_red,
    // enqueue and dequeue; its line must end as the module's own.
    function zaustaviKorak() {
      if (korak) { m._obrisi_red(red); korak = null; }
      $('stablo-red').textContent = '';
    }
    function sadrzajReda() {
      var vrednosti = [];
      for (var c = p.u32(red, 'red.pocetak'); c !== 0; c = p.u32(c, 'celija.sledeci')) {
        vrednosti.push(vrednost(p.u32(c, 'celija.podatak')));
      }
      return vrednosti;
    }
    function jedanKorak() {
      if (!korak) {
        m._inicijalizuj_red(red);
        korak = { linija: '' };
        if (p.pokazivac(koren) && m._enqueue(red, p.pokazivac(koren)) !== 0) {
          $('stablo-korak-poruka').textContent = 'enqueue vraca 1: nema memorije';
          return false;
        }
        $('stablo-korak-poruka').textContent = p.pokazivac(koren) ? 'Koren je u redu.' : 'Stablo je prazno.';
      } else if (m._dequeue(red, izlazniCvor) === 0) {
        var cvor = p.pokazivac(izlazniCvor);
        korak.linija += vrednost(cvor) + ' ';
        var deca = [levo(cvor), desno(cvor)].filter(function (a) { return a !== 0; });
        for (var i = 0; i < deca.length; ++i) {
          if (m._enqueue(red, deca[i]) !== 0) {
            $('stablo-korak-poruka').textContent = 'enqueue vraca 1: nema memorije';
            return false;
          }
        }
        $('stablo-korak-poruka').textContent = 'dequeue: ' + vrednost(cvor) + '; u red: ' +
          (deca.length ? deca.map(vrednost).join(', ') : 'nista');
      } else {
        var isto = korak.linija === $('stablo-sirina').dataset.ceo;
        $('stablo-korak-poruka').textContent = 'Red je prazan: obilazak je gotov. ' + (isto ?
          'Ponovljeni red je isti kao ispis ispisi_stablo_po_sirini.' : 'GRESKA: ponovljeni red se razlikuje od ispisa modula.');
        korak.gotov = true;
      }
      var u = sadrzajReda();
      $('stablo-red').textContent = 'red (' + u.length + '): ' + u.slice(0, 200).join(' ') + (u.length > 200 ? ' ...' : '') +
        '\nispisano: ' + (korak.linija.length > RED_DO ? korak.linija.slice(0, RED_DO) + ' ...' : korak.linija);
      return !korak.gotov;
    }
    $('stablo-korak').addEventListener('click', function () {
      if (korak && korak.gotov) { zaustaviKorak(); }
      jedanKorak();
    });
    $('stablo-do-kraja').addEventListener('click', function () {
      if (korak && korak.gotov) { zaustaviKorak(); }
      while (jedanKorak()) { /* until the queue is empty */ }
    });

    prikazi(new Map());
  }

  return { Panel: Panel };
})();
