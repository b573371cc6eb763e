// The program tab: each program's own driver in a fresh module instance, so
// nothing written to its file system survives from one run to the next.
'use strict';

var ProgramiPanel = (function () {
  var FABRIKE = { avl_demo: 'program_avl_demo', tree_demo: 'program_tree_demo', hm_demo: 'program_hm_demo' };

  // Runs the program and resolves to {izlaz, greske, status}; the status is
  // what the process would report, 0 to 255 (main's -1 is 255).
  function pokreni(ime) {
    var status = null;
    var pripremi = ime !== 'tree_demo' ? null : function (m) {
      m.FS.writeFile('ulaz.txt', document.getElementById('stablo-ulaz').value);
      m.FS.writeFile('ulaz2.txt', document.getElementById('stablo-ulaz2').value);
    };
    return Memorija.pokreni(window[FABRIKE[ime]], pripremi, {
      onExit: function (kod) { status = kod & 255; },
      quit: function (kod) { status = kod & 255; }
    }).then(function (instanca) {
      try {
        var vraceno = instanca.m.callMain([]);
        if (status === null && typeof vraceno === 'number') { status = vraceno & 255; }
      } catch (e) {
        if (status === null) { throw e; }
      }
      return { izlaz: instanca.izlaz.uzmi(), greske: instanca.greske.uzmi(), status: status };
    });
  }

  function Panel() {
    var $ = function (id) { return document.getElementById(id); };
    // The status line and the error, as functions that word them, so that a
    // change of language words them again.
    var pisano = {};
    function pisi(id, f) {
      pisano[id] = f;
      $(id).textContent = f ? f() : '';
    }
    Tekstovi.naPromenu(function () {
      Object.keys(pisano).forEach(function (id) { if (pisano[id]) { $(id).textContent = pisano[id](); } });
    });
    Object.keys(FABRIKE).forEach(function (ime) {
      $('program-' + ime).addEventListener('click', function () {
        pisi('program-ime', function () { return Tekstovi.t('programi.radi', ime); });
        pisi('program-status', null);
        pisi('program-greska', null);
        // A start that throws is a failed start too; it is told by the
        // alert, a run that ends by the polite status.
        Promise.resolve(ime).then(pokreni).then(function (r) {
          pisi('program-ime', function () { return ime; });
          pisi('program-status', function () { return String(r.status); });
          $('program-izlaz').textContent = r.izlaz;
          $('program-greske').textContent = r.greske;
          $('program-najava').textContent = Tekstovi.t('programi.najava', ime, r.status);
        }, function (greska) {
          var poruka = greska && greska.message || String(greska);
          pisi('program-ime', function () { return ime; });
          pisi('program-status', function () { return Tekstovi.t('programi.status.greska'); });
          $('program-izlaz').textContent = '';
          $('program-greske').textContent = '';
          $('program-najava').textContent = '';
          pisi('program-greska', function () { return Tekstovi.t('programi.greska', ime, poruka); });
        });
      });
    });
  }

  return { Panel: Panel, pokreni: pokreni };
})();
