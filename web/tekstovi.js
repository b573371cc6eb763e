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

      // Search tree panel

      // Hash map panel

      // Programs panel

    },
    en: {
      // The page

      // AVL panel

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
