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
      'strana.naslov': 'Strukture: AVL stablo, stablo pretrage, hes mapa',
      'strana.ime': 'Strukture',
      'strana.podnaslov': 'AVL stablo, stablo pretrage i hes mapa: na ovoj strani rade isti moduli koje programi linkuju.',
      'strana.jezik': 'Jezik',
      'strana.paneli': 'Paneli',
      'strana.tab.avl': 'AVL stablo',
      'strana.tab.stablo': 'Stablo pretrage',
      'strana.tab.mapa': 'Hes mapa',
      'strana.tab.programi': 'Programi',
      'strana.ucitavanje': 'Ucitavam module...',
      'strana.neucitano': 'Moduli nisu ucitani: {0}',
      'strana.jezik.sr': 'Srpski',
      'strana.jezik.en': 'English',

      // AVL panel

      // Search tree panel

      // Hash map panel

      // Programs panel

    },
    en: {
      // The page
      'strana.naslov': 'Structures: AVL tree, search tree, hash map',
      'strana.ime': 'Structures',
      'strana.podnaslov': 'AVL tree, search tree and hash map: this page runs the same modules that the programs link.',
      'strana.jezik': 'Language',
      'strana.paneli': 'Panels',
      'strana.tab.avl': 'AVL tree',
      'strana.tab.stablo': 'Search tree',
      'strana.tab.mapa': 'Hash map',
      'strana.tab.programi': 'Programs',
      'strana.ucitavanje': 'Loading the modules...',
      'strana.neucitano': 'The modules did not load: {0}',
      'strana.jezik.sr': 'Srpski',
      'strana.jezik.en': 'English',

      // AVL panel

      // Search tree panel

      // Hash map panel

      // Programs panel

    }
  };
  // The learner's choice is remembered under this key; Serbian is the default.
  var KLJUC = 'strukture.jezik';
  var jezik = 'sr';
  var slusaoci = [];
  try {
    var zapamcen = window.localStorage.getItem(KLJUC);
    if (zapamcen && tabele.hasOwnProperty(zapamcen)) { jezik = zapamcen; }
  } catch (e) {
    // Storage refused (private mode, a policy): the page stays in Serbian.
  }
  document.documentElement.lang = jezik;

  // The text under kljuc in the current language, with {i} replaced by the
  // i-th further argument. A missing text logs a console error and shows its
  // key, so that a gap is seen rather than hidden.
  function t(kljuc) {
    var tekst = tabele[jezik].hasOwnProperty(kljuc) ? tabele[jezik][kljuc] : undefined;
    if (tekst === undefined) {
      console.error('nema teksta "' + kljuc + '" za jezik ' + jezik);
      return kljuc;
    }
    var argumenti = Array.prototype.slice.call(arguments, 1);
    return tekst.replace(/\{(\d+)\}/g, function (ceo, i) {
      return i < argumenti.length ? String(argumenti[i]) : ceo;
    });
  }

  // Switches to the language novi ('sr' or 'en'; anything else is ignored),
  // remembers it, sets the page's lang attribute and calls every function
  // given to naPromenu, in the order given, with the new language.
  function postavi(novi) {
    if (!tabele.hasOwnProperty(novi) || novi === jezik) { return; }
    jezik = novi;
    document.documentElement.lang = jezik;
    try { window.localStorage.setItem(KLJUC, jezik); } catch (e) { /* not remembered */ }
    slusaoci.forEach(function (f) { f(jezik); });
  }

  // Fills every element under koren that names a text: data-tekst for its
  // content, data-tekst-oznaka for its aria-label.
  function prevedi(koren) {
    Array.prototype.forEach.call(koren.querySelectorAll('[data-tekst]'), function (e) {
      e.textContent = t(e.getAttribute('data-tekst'));
    });
    Array.prototype.forEach.call(koren.querySelectorAll('[data-tekst-oznaka]'), function (e) {
      e.setAttribute('aria-label', t(e.getAttribute('data-tekst-oznaka')));
    });
  }

  return {
    t: t,
    tabele: tabele,
    kljuc: KLJUC,
    jezik: function () { return jezik; },
    postavi: postavi,
    // f(jezik) after each change of language: a panel re-renders its texts.
    naPromenu: function (f) { slusaoci.push(f); },
    prevedi: prevedi
  };
})();
