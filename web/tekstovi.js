// Every sentence and label that the page's scripts write, one table per
// language, looked up by key. A text may hold {0}, {1}, ... for its
// arguments. The module's own printouts, its function names and the
// programs' output are never translated: they are shown as the module
// prints them.
'use strict';

var Tekstovi = (function () {
  var tabele = {
    sr: {
      // The page

      // AVL panel
      'avl.koraci': 'Korak po korak',
      'avl.prethodni': 'Prethodni korak operacije',
      'avl.sledeci': 'Sledeci korak operacije',
      'avl.brzina': 'Brzina',
      'avl.brzina.0': 'bez animacije',
      'avl.brzina.1': 'sporo',
      'avl.brzina.2': 'srednje',
      'avl.brzina.3': 'brzo',
      'avl.rebalans.D': 'jednostruka rotacija udesno',
      'avl.rebalans.L': 'jednostruka rotacija ulevo',
      'avl.rebalans.LD': 'dvostruka rotacija levo-desno',
      'avl.rebalans.DL': 'dvostruka rotacija desno-levo',
      'avl.rebalans.kod': '{0} kod {1}',
      'avl.rebalans.nema': 'nema rebalansiranja',
      'avl.rebalans.spisak': 'Rebalansiranja (odozdo nagore): {0}',
      'avl.rezultat.ubacen': 'true: ubacen',
      'avl.rezultat.alokacija': 'false: cvor ne moze da se alocira',
      'avl.rezultat.obrisan': 'true: obrisan',
      'avl.rezultat.nema': 'false: kljuca nema u stablu',
      'avl.rezultat.postoji': 'POSTOJI',
      'avl.rezultat.nePostoji': 'NE POSTOJI',
      'avl.rezultat.oslobodjeno': 'stablo oslobodjeno',
      'avl.provera.ok': 'OK',
      'avl.provera.lose': 'NE VALJA',
      'avl.provera.jednaki': 'Zasto: kljuc {0} stoji desno od jednakog kljuca {0}. Modul stavlja jednak kljuc levo, ' +
        'ali rotacija moze da ga prenese desno od blizanca. Stablo je i dalje uravnotezeno po visini; ' +
        'narusen je samo redosled pretrage po "<".',
      'avl.model.razlika': 'Model algoritma i stablo modula se razlikuju: koraci i nazivi rebalansiranja ne vaze za ovu operaciju.',
      'avl.greska.kljuc': 'Kljuc mora biti ceo dekadni broj od -2147483648 do 2147483647.',
      'avl.greska.predvidjanje': 'Upisi predvidjanje: npr. "DL 20, D 50" ili "nema".',
      'avl.vezba.pitanje': 'Predvidi rebalansiranja za {0}, pa pritisni Enter.',
      'avl.vezba.bezOperacije': 'Prvo izaberi operaciju: Ubaci ili Obrisi.',
      'avl.vezba.tacno': 'Tacno predvidjanje.',
      'avl.vezba.netacno': 'Netacno: predvideo si "{0}", a bilo je "{1}".',
      'avl.dnevnik.ponovi': 'Ponovi polako',
      'avl.dnevnik.nazad': 'Nazad na kraj dnevnika',
      'avl.dnevnik.vezba': ' (vezba: {0})',
      'avl.dnevnik.tacno': 'tacno',
      'avl.dnevnik.netacno': 'netacno',
      'avl.dnevnik.brise': 'Nova operacija posle ponavljanja brise kasnije unose dnevnika ({0}). ' +
        'Ponovi je da potvrdis, ili izaberi "Nazad na kraj dnevnika".',
      'avl.poruka.ponovljeno': 'Ponovljeno polako: {0}',
      'avl.poruka.demo': 'avl_demo, korak {0} od {1}: {2}',
      'avl.izlaz.konacno': 'Provera i ispisi ispod su konacno stanje modula posle cele operacije; crtez pokazuje korak {0} od {1}.',
      'avl.korak.broj': 'Korak {0} od {1}, {2}: {3}',
      'avl.korak.prazno': 'stablo je prazno, pa {0} postaje koren.',
      'avl.korak.put': 'put pretrage za {0}: {1}; {0} ide {2} od {3}, na prazno mesto.',
      'avl.korak.nov': 'novi list {0} (visina 0) je dodat; visine iznad njega se azuriraju na povratku, odozdo nagore.',
      'avl.korak.rebalans': 'cvor {0} (h={1}) ima levo podstablo visine {2} i desno visine {3}, balans {4}; ' +
        'teze je {5} dete {6}, sa balansom {7}: slucaj {8}, {9}.',
      'avl.korak.rotacija.desno': '{0} se penje na mesto cvora {1}, a {1} postaje njegovo desno dete; nove visine: {1} h={2}, {0} h={3}.',
      'avl.korak.rotacija.levo': '{0} se penje na mesto cvora {1}, a {1} postaje njegovo levo dete; nove visine: {1} h={2}, {0} h={3}.',
      'avl.korak.prviDeo': 'To je prvi deo dvostruke rotacije.',
      'avl.korak.nadjen': 'put pretrage za {0}: {1}; cvor sa kljucem {0} se izbacuje.',
      'avl.korak.nijeNadjen': 'put pretrage za {0}: {1}; kljuca nema, stablo ostaje isto.',
      'avl.korak.izbaci.list': 'cvor {0} nema dece: uklanja se i oslobadja.',
      'avl.korak.izbaci.jedno': 'cvor {0} ima samo {1} dete {2}, koje dolazi na njegovo mesto; {0} se oslobadja.',
      'avl.korak.izvadi': 'cvor {0} ima dvoje dece: njegov naslednik {1}, najmanji kljuc desnog podstabla (put {2}), ' +
        'vadi se iz stabla, a na njegovo mesto dolazi {3}. Kljuc se kopira tek kad izvadi_min zavrsi rebalansiranja.',
      'avl.korak.izvadi.dete': 'njegovo desno dete {0}',
      'avl.korak.izvadi.prazno': 'prazno mesto',
      'avl.korak.kopija': 'kljuc naslednika {0} se upisuje u cvor koji je drzao {1}; zapis naslednika se oslobadja.',
      'avl.korak.kraj': 'gotovo. Ovo je stablo modula posle {0}, procitano iz njegovih cvorova; model se slaze sa njim cvor po cvor.',
      'avl.korak.krajRazlika': 'gotovo. Ovo je stablo modula posle {0}; model se NE slaze sa njim.',
      'avl.oznaka.put': 'put',
      'avl.oznaka.nov': 'nov',
      'avl.oznaka.neuravnotezen': 'f={0}',
      'avl.oznaka.teze': 'teze dete',
      'avl.oznaka.pivot': 'pivot',
      'avl.oznaka.cilj': 'gubi kljuc',
      'avl.oznaka.brise': 'brise se',
      'avl.oznaka.zamena': 'zamena',
      'avl.oznaka.kopija': 'novi kljuc',
      'avl.oznaka.nadjen': 'nadjen',
      'avl.oznaka.vanReda': 'van reda',
      'avl.strana.levo': 'levo',
      'avl.strana.desno': 'desno',
      'avl.izvor.naslov': 'Kod modula, avl_demo/avl.cpp; istaknuta je funkcija koraka: {0}',

      // Search tree panel

      // Hash map panel

      // Programs panel

    },
    en: {
      // The page

      // AVL panel
      'avl.koraci': 'Step by step',
      'avl.prethodni': 'Previous step of the operation',
      'avl.sledeci': 'Next step of the operation',
      'avl.brzina': 'Speed',
      'avl.brzina.0': 'no animation',
      'avl.brzina.1': 'slow',
      'avl.brzina.2': 'medium',
      'avl.brzina.3': 'fast',
      'avl.rebalans.D': 'single right rotation',
      'avl.rebalans.L': 'single left rotation',
      'avl.rebalans.LD': 'double left-right rotation',
      'avl.rebalans.DL': 'double right-left rotation',
      'avl.rebalans.kod': '{0} at {1}',
      'avl.rebalans.nema': 'no rebalancing',
      'avl.rebalans.spisak': 'Rebalancings (bottom-up): {0}',
      'avl.rezultat.ubacen': 'true: inserted',
      'avl.rezultat.alokacija': 'false: the node cannot be allocated',
      'avl.rezultat.obrisan': 'true: deleted',
      'avl.rezultat.nema': 'false: the key is not in the tree',
      'avl.rezultat.postoji': 'FOUND',
      'avl.rezultat.nePostoji': 'NOT FOUND',
      'avl.rezultat.oslobodjeno': 'tree released',
      'avl.provera.ok': 'OK',
      'avl.provera.lose': 'INVALID',
      'avl.provera.jednaki': 'Why: key {0} lies to the right of an equal key {0}. The module stores an equal key on the left, ' +
        'but a rotation can move it to the right of its twin. The tree is still height-balanced; ' +
        'only the search order by "<" is broken.',
      'avl.model.razlika': 'The model of the algorithm and the module\'s tree differ: the steps and rebalancings do not hold for this operation.',
      'avl.greska.kljuc': 'The key must be a decimal integer from -2147483648 to 2147483647.',
      'avl.greska.predvidjanje': 'Type a prediction: e.g. "DL 20, D 50" or "none".',
      'avl.vezba.pitanje': 'Predict the rebalancings of {0}, then press Enter.',
      'avl.vezba.bezOperacije': 'Choose an operation first: Insert or Delete.',
      'avl.vezba.tacno': 'Right prediction.',
      'avl.vezba.netacno': 'Wrong: you predicted "{0}", and it was "{1}".',
      'avl.dnevnik.ponovi': 'Replay slowly',
      'avl.dnevnik.nazad': 'Back to the end of the log',
      'avl.dnevnik.vezba': ' (practice: {0})',
      'avl.dnevnik.tacno': 'right',
      'avl.dnevnik.netacno': 'wrong',
      'avl.dnevnik.brise': 'A new operation after a replay drops the later log entries ({0}). ' +
        'Repeat it to confirm, or choose "Back to the end of the log".',
      'avl.poruka.ponovljeno': 'Replayed slowly: {0}',
      'avl.poruka.demo': 'avl_demo, step {0} of {1}: {2}',
      'avl.izlaz.konacno': 'The verdict and printouts below are the module\'s final state after the whole operation; the drawing shows step {0} of {1}.',
      'avl.korak.broj': 'Step {0} of {1}, {2}: {3}',
      'avl.korak.prazno': 'the tree is empty, so {0} becomes the root.',
      'avl.korak.put': 'search path for {0}: {1}; {0} goes {2} of {3}, into an empty place.',
      'avl.korak.nov': 'the new leaf {0} (height 0) is added; the heights above it are updated on the way back up, bottom-up.',
      'avl.korak.rebalans': 'node {0} (h={1}) has a left subtree of height {2} and a right one of height {3}, balance {4}; ' +
        'the heavier one is the {5} child {6}, with balance {7}: case {8}, {9}.',
      'avl.korak.rotacija.desno': '{0} moves up into the place of {1}, and {1} becomes its right child; new heights: {1} h={2}, {0} h={3}.',
      'avl.korak.rotacija.levo': '{0} moves up into the place of {1}, and {1} becomes its left child; new heights: {1} h={2}, {0} h={3}.',
      'avl.korak.prviDeo': 'This is the first half of a double rotation.',
      'avl.korak.nadjen': 'search path for {0}: {1}; the node holding {0} is removed.',
      'avl.korak.nijeNadjen': 'search path for {0}: {1}; the key is absent, the tree stays as it is.',
      'avl.korak.izbaci.list': 'node {0} has no children: it is unlinked and released.',
      'avl.korak.izbaci.jedno': 'node {0} has only a {1} child {2}, which takes its place; {0} is released.',
      'avl.korak.izvadi': 'node {0} has two children: its successor {1}, the smallest key of the right subtree (path {2}), ' +
        'is taken out of the tree, and {3} takes its place. The key is copied only after izvadi_min has rebalanced.',
      'avl.korak.izvadi.dete': 'its right child {0}',
      'avl.korak.izvadi.prazno': 'an empty place',
      'avl.korak.kopija': 'the successor\'s key {0} is written into the node that held {1}; the successor\'s record is released.',
      'avl.korak.kraj': 'done. This is the module\'s tree after {0}, read from its nodes; the model matches it node for node.',
      'avl.korak.krajRazlika': 'done. This is the module\'s tree after {0}; the model does NOT match it.',
      'avl.oznaka.put': 'path',
      'avl.oznaka.nov': 'new',
      'avl.oznaka.neuravnotezen': 'f={0}',
      'avl.oznaka.teze': 'heavy child',
      'avl.oznaka.pivot': 'pivot',
      'avl.oznaka.cilj': 'loses key',
      'avl.oznaka.brise': 'removed',
      'avl.oznaka.zamena': 'replacement',
      'avl.oznaka.kopija': 'new key',
      'avl.oznaka.nadjen': 'found',
      'avl.oznaka.vanReda': 'out of order',
      'avl.strana.levo': 'left',
      'avl.strana.desno': 'right',
      'avl.izvor.naslov': 'The module\'s code, avl_demo/avl.cpp; the step\'s function is highlighted: {0}',

      // Search tree panel

      // Hash map panel

      // Programs panel

    }
  };
  var jezik = 'sr';

  // The text under kljuc in the current language, with {i} replaced by the
  // i-th further argument. A missing text logs a console error and shows its
  // key, so that a gap is seen rather than hidden.
  function t(kljuc) {
    var tekst = tabele[jezik][kljuc];
    if (tekst === undefined) {
      console.error('nema teksta "' + kljuc + '" za jezik ' + jezik);
      return kljuc;
    }
    var argumenti = Array.prototype.slice.call(arguments, 1);
    return tekst.replace(/\{(\d+)\}/g, function (ceo, i) {
      return i < argumenti.length ? String(argumenti[i]) : ceo;
    });
  }

  return {
    t: t,
    tabele: tabele,
    jezik: function () { return jezik; },
    postavi: function (novi) { if (tabele[novi]) { jezik = novi; } }
  };
})();
