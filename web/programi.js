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
    Object.keys(FABRIKE).forEach(function (ime) {
      document.getElementById('program-' + ime).addEventListener('click', function () {
        var $ = function (id) { return document.getElementById(id); };
        $('program-ime').textContent = Tekstovi.t('programi.radi', ime);
        $('program-status').textContent = '';
        $('program-greska').textContent = '';
        // A start that throws is a failed start too.
        Promise.resolve(ime).then(pokreni).then(function (r) {
          $('program-ime').textContent = ime;
          $('program-status').textContent = String(r.status);
          $('program-izlaz').textContent = r.izlaz;
          $('program-greske').textContent = r.greske;
        }, function (greska) {
          $('program-ime').textContent = ime;
          $('program-status').textContent = Tekstovi.t('programi.status.greska');
          $('program-izlaz').textContent = '';
          $('program-greske').textContent = '';
          $('program-greska').textContent = Tekstovi.t('programi.greska', ime, greska && greska.message || String(greska));
        });
      });
    });
  }

  return { Panel: Panel, pokreni: pokreni };
})();
