// Traces of the search-tree module's operations, step by step as velmor.cpp
// and red.cpp do them: dodaj_u_stablo's walk down and its attach, the
// level-order loader with its queue, and the source of each step of the
// breadth-first walk. Each step names the lines that do it (found by their
// content, see Linije) and the values of that call's variables, named as
// the source names them.
// Uses: CitanjeUlaza (the global in the page, require in Node), for the
// level-order line's tokens and their values. Offers: the global
// `StabloTrag` (also module.exports):
//   dodaj(koren, vrednost, rezultat): the insertion's steps;
//   nivoi(tekst, opcije): the level-order loader's steps;
//   sirina(korak, stanje): the source of one step of the breadth-first walk.
// Trees are read as {id, kljuc, levo, desno}; no DOM, no module memory.
'use strict';

const StabloTrag = (() => {
  const { tokeniNivoa, token32: broj32 } = typeof CitanjeUlaza !== 'undefined' ? CitanjeUlaza : require('./citanje.js');
  const VELMOR = 'velmor.cpp';
  const RED = 'red.cpp';
  const izvor = (datoteka, funkcija, linije, vrednosti) => ({ datoteka, funkcija, linije, vrednosti });
  const tekst = (v) => (v === null || v === undefined ? 'nullptr' : String(v));

  // dodaj_u_stablo(koren, vrednost): the node made first, then one step per
  // node the loop compares with, then the attach. Steps: {vrsta: 'novi' |
  // 'nema' | 'poredi' | 'spust' | 'kaci', cvor (the compared node), put
  // (the ids of the whole path, shared) and dubina (how many of them are
  // walked), smer ('levo' | 'desno'), roditelj (null for a new root), posle
  // (the tree has the node), poruka: [key, ...arguments], izvor}. rezultat
  // is the module's: 1 ends the trace at the failed allocation. A path of
  // more than `najvise` nodes is one step ('spust').
  function dodaj(koren, vrednost, rezultat = 0, najvise = Infinity) {
    const f = 'dodaj_u_stablo';
    const v = String(vrednost);
    const koraci = [{
      vrsta: 'novi', put: [], dubina: 0, posle: false, poruka: ['stablo.trag.novi', v],
      izvor: izvor(VELMOR, f, ['CvorStabla *novi = novi_cvor_stabla(vrednost);'], [['vrednost', v]]),
    }];
    if (rezultat !== 0) {
      koraci.push({
        vrsta: 'nema', put: [], dubina: 0, posle: false, poruka: ['stablo.trag.nema', v],
        izvor: izvor(VELMOR, f, ['if (novi == nullptr) {', 'return 1;'], [['novi', 'nullptr']]),
      });
      return koraci;
    }
    const put = [];
    const kljucevi = [];
    for (let c = koren; c; c = vrednost > c.kljuc ? c.desno : c.levo) {
      put.push(c.id);
      kljucevi.push(c.kljuc);
    }
    const smerKod = (u) => (vrednost > u ? 'desno' : 'levo');
    const poslednji = kljucevi[kljucevi.length - 1];
    if (put.length > najvise) {
      koraci.push({
        vrsta: 'spust', put, dubina: put.length, posle: false, poruka: ['stablo.trag.spust', v, put.length],
        izvor: izvor(VELMOR, f, ['while (*veza != nullptr)', 'veza = vrednost > (*veza)->vrednost ?'],
          [['vrednost', v], ['(*veza)->vrednost', String(poslednji)], ['veza', `&(*veza)->${smerKod(poslednji)}`]]),
      });
    } else {
      put.forEach((id, j) => {
        const u = kljucevi[j];
        koraci.push({
          vrsta: 'poredi', cvor: id, put, dubina: j + 1, smer: smerKod(u), posle: false,
          poruka: [vrednost > u ? 'stablo.trag.desno' : 'stablo.trag.levo', v, String(u)],
          izvor: izvor(VELMOR, f, ['while (*veza != nullptr)', 'veza = vrednost > (*veza)->vrednost ?'],
            [['vrednost', v], ['(*veza)->vrednost', String(u)], ['veza', `&(*veza)->${smerKod(u)}`]]),
        });
      });
    }
    const roditelj = put.length ? put[put.length - 1] : null;
    const smer = put.length ? smerKod(poslednji) : null;
    koraci.push({
      vrsta: 'kaci', put, dubina: put.length, roditelj, smer, posle: true,
      poruka: roditelj !== null ? ['stablo.trag.kaci', v, String(poslednji), smer] : ['stablo.trag.koren', v],
      izvor: izvor(VELMOR, f, ['*veza = novi;', 'return 0;'],
        [['vrednost', v], ['veza', roditelj !== null ? `&${poslednji}->${smer}` : '&koren'], ['*veza', v]]),
    });
    return koraci;
  }

  // ucitaj_nesortirano_stablo on the file's text. opcije: {pre: whether the
  // caller's root held a tree, detaljno: the most tokens traced one by one
  // (above it the building is one step)}. Nodes are numbered in the order
  // they are made, which is also the order they enter and leave the queue,
  // so a step's tree is the nodes below `cvorova` and its queue the nodes
  // from `izvadjeno` to `cvorova`. Returns {koraci, roditelji: [[parent,
  // side]] per node (the root's is [-1, null]), kljucevi, rezultat} with
  // steps {vrsta, cvorova, izvadjeno, roditelj, token, poruka, izvor}.
  function nivoi(ulaz, { pre = false, detaljno = Infinity } = {}) {
    const kljucevi = [];
    const roditelji = [];
    const koraci = [];
    let izvadjeno = 0;
    let roditelj = -1;
    const korak = (vrsta, poruka, iz, dodatno = {}) => {
      koraci.push({ vrsta, cvorova: kljucevi.length, izvadjeno, roditelj, poruka, izvor: iz, ...dodatno });
    };
    const UCITAJ = 'ucitaj_nesortirano_stablo';
    const GRADI = 'izgradi_po_nivoima';
    // The end: any node still queued leaves the queue with it.
    const kraj = (rezultat, poruka, iz) => {
      korak('kraj', poruka, iz, { rezultat, izvadjeno: kljucevi.length });
      return { koraci, roditelji, kljucevi, rezultat };
    };
    korak('citaj', ['stablo.trag.nivoi.citaj'],
      izvor(VELMOR, UCITAJ, ['std::fopen(putanja, "r")', 'procitaj_prvu_liniju(f, linija)'], [['putanja', '"ulaz2.txt"']]));
    if (ulaz === '') {
      return kraj(2, ['stablo.trag.nivoi.prazna'], izvor(VELMOR, UCITAJ, ['return procitana == Linija::nema_memorije'], []));
    }
    const prekid = ulaz.indexOf('\n');
    const linija = prekid < 0 ? ulaz : ulaz.slice(0, prekid);
    if (pre) {
      korak('obrisi', ['stablo.trag.nivoi.obrisi'], izvor(VELMOR, UCITAJ, ['obrisi_stablo(*koren);', '*koren = nullptr;'], []));
    }
    if (linija.includes('\0')) {
      return kraj(2, ['stablo.trag.nivoi.nul'], izvor(VELMOR, UCITAJ, ['if (procitana == Linija::sa_nulom)'], []));
    }
    const tokeni = tokeniNivoa(linija);
    // A malformed token: dodaj_dete answers 2, and the loader releases the
    // partial tree.
    const los = (t) => {
      korak('los', ['stablo.trag.nivoi.los', t],
        izvor(VELMOR, 'dodaj_dete', ['if (!pretvori(token, vrednost))', 'return 2;'], [['token', `"${t}"`]]));
      koraci.push({ ...koraci[koraci.length - 1], vrsta: 'kraj', rezultat: 2, cvorova: 0, izvadjeno: 0, roditelj: -1,
        poruka: ['stablo.trag.nivoi.oslobodi'], izvor: izvor(VELMOR, UCITAJ, ['if (rezultat != 0) {'], [['rezultat', '2']]) });
      return { koraci, roditelji, kljucevi, rezultat: 2, los: true };
    };
    if (tokeni.length === 0) {
      return kraj(2, ['stablo.trag.nivoi.bez'],
        izvor(VELMOR, GRADI, ['char *token = sledeci_token(p);', 'if (token == nullptr)'], [['token', 'nullptr']]));
    }
    const [prvi] = tokeni;
    if (prvi === 'null') {
      return kraj(0, ['stablo.trag.nivoi.null'],
        izvor(VELMOR, 'dodaj_dete', ['if (je_null(token))', 'return 0;'], [['token', '"null"']]));
    }
    if (broj32(prvi) === null) { return los(prvi); }
    // Past `detaljno` tokens every node is still made, and only the end told.
    const potanko = tokeni.length <= detaljno;
    const napravi = (vrednost, r, strana, t) => {
      kljucevi.push(vrednost);
      roditelji.push([r, strana]);
      if (!potanko) { return; }
      const dete = r < 0 ? 'koren' : `&roditelj->${strana}`;
      korak('dete', r < 0 ? ['stablo.trag.nivoi.koren', String(vrednost)] :
        ['stablo.trag.nivoi.dete', String(vrednost), String(kljucevi[r]), strana],
      izvor(VELMOR, 'dodaj_dete', ['dete = novi_cvor_stabla(vrednost);'],
        [['token', `"${t}"`], ['vrednost', String(vrednost)], ['dete', dete]]), { token: t, strana });
      korak('enqueue', ['stablo.trag.nivoi.enqueue', String(vrednost)],
        izvor(RED, 'enqueue', ['dodaj_na_kraj(red->pocetak, red->kraj, cvor)', '++red->broj_elemenata;'],
          [['cvor', String(vrednost)], ['red->broj_elemenata', String(kljucevi.length - izvadjeno)]]));
    };
    if (potanko) {
      korak('red', ['stablo.trag.nivoi.red'], izvor(VELMOR, GRADI, ['char *token = sledeci_token(p);', 'inicijalizuj_red(&red);'],
        [['token', `"${prvi}"`]]));
    }
    napravi(broj32(prvi), -1, null, prvi);
    let i = 1;
    for (;;) {
      if (izvadjeno === kljucevi.length) {
        if (!potanko) { korak('gradnja', ['stablo.trag.nivoi.gradnja', kljucevi.length], izvor(VELMOR, GRADI, ['while (dequeue(&red, &roditelj) == 0)'], [])); }
        return kraj(0, ['stablo.trag.nivoi.prazan-red'],
          izvor(VELMOR, GRADI, ['while (dequeue(&red, &roditelj) == 0)'], [['red.broj_elemenata', '0']]));
      }
      roditelj = izvadjeno++;
      if (potanko) {
        korak('dequeue', ['stablo.trag.nivoi.dequeue', String(kljucevi[roditelj])],
          izvor(RED, 'dequeue', ['obrisi_sa_pocetka(red->pocetak, red->kraj, *cvor)', '--red->broj_elemenata;'],
            [['*cvor', String(kljucevi[roditelj])], ['red->broj_elemenata', String(kljucevi.length - izvadjeno)]]));
      }
      for (const strana of ['levo', 'desno']) {
        if (i === tokeni.length) {
          if (!potanko) { korak('gradnja', ['stablo.trag.nivoi.gradnja', kljucevi.length], izvor(VELMOR, GRADI, [' token = sledeci_token(p);'], [])); }
          return kraj(0, ['stablo.trag.nivoi.bez-tokena'],
            izvor(VELMOR, GRADI, [' token = sledeci_token(p);', 'isprazni(red);'], [['token', 'nullptr']]));
        }
        const t = tokeni[i++];
        if (t === 'null') {
          if (potanko) {
            korak('null', ['stablo.trag.nivoi.prazno-dete', String(kljucevi[roditelj]), strana],
              izvor(VELMOR, 'dodaj_dete', ['if (je_null(token))', 'return 0;'], [['token', '"null"'], ['dete', `&roditelj->${strana}`]]),
              { token: t, strana });
          }
          continue;
        }
        const vrednost = broj32(t);
        if (vrednost === null) { return los(t); }
        napravi(vrednost, roditelj, strana, t);
      }
    }
  }

  // The source of a step of the breadth-first walk as ObilazakPoSirini
  // gives it ({vrsta, cvor, deca}), with stanje: {vrednost(id), levo(id),
  // desno(id), uRedu: the nodes queued after the step}. The module keeps up
  // to 16 dequeued nodes in a window (Okno) ahead of the one it prints; the
  // walk's queue is the window and the module's queue one after the other.
  function sirina(korak, stanje) {
    const f = 'ispisi_stablo_po_sirini';
    const ime = (id) => (id ? String(stanje.vrednost(id)) : 'nullptr');
    switch (korak.vrsta) {
      case 'prazno':
        return izvor(VELMOR, f, ['if (koren == nullptr)', 'return 0;'], [['koren', 'nullptr']]);
      case 'koren':
        return izvor(VELMOR, f, ['inicijalizuj_red(&red);', 'if (enqueue(&red, koren) != 0)'], [['koren', ime(korak.cvor)]]);
      case 'dequeue': {
        const linije = ['while (okno.dopuni(red))', 'const CvorStabla *cvor = okno.uzmi();', 'ispis.broj(cvor->vrednost);'];
        if (stanje.levo(korak.cvor)) { linije.push('enqueue(&red, cvor->levo)'); }
        if (stanje.desno(korak.cvor)) { linije.push('enqueue(&red, cvor->desno)'); }
        return izvor(VELMOR, f, linije, [['cvor->vrednost', ime(korak.cvor)], ['cvor->levo', ime(stanje.levo(korak.cvor))],
          ['cvor->desno', ime(stanje.desno(korak.cvor))], ['red.broj_elemenata + okno', String(stanje.uRedu)]]);
      }
      case 'enqueue.1':
        return izvor(VELMOR, f, ['enqueue(&red, cvor->levo)', 'isprazni(red);', 'return -1;'], []);
      default:
        return izvor(VELMOR, f, ['while (okno.dopuni(red))'], [['red.broj_elemenata', '0']]);
    }
  }

  return { dodaj, nivoi, sirina, tekst };
})();

if (typeof module !== 'undefined') module.exports = StabloTrag;
