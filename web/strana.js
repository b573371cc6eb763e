// Tabs, and the panels once the structures' module has started.
'use strict';

(function () {
  var tabovi = Array.prototype.slice.call(document.querySelectorAll('[role=tab]'));
  function izaberi(tab) {
    tabovi.forEach(function (t) {
      var izabran = t === tab;
      t.setAttribute('aria-selected', String(izabran));
      t.tabIndex = izabran ? 0 : -1;
      document.getElementById(t.getAttribute('aria-controls')).hidden = !izabran;
    });
  }
  tabovi.forEach(function (t, i) {
    t.addEventListener('click', function () { izaberi(t); });
    t.addEventListener('keydown', function (e) {
      var pomak = e.key === 'ArrowRight' ? 1 : e.key === 'ArrowLeft' ? -1 : 0;
      if (pomak) {
        var sledeci = tabovi[(i + pomak + tabovi.length) % tabovi.length];
        izaberi(sledeci);
        sledeci.focus();
      }
    });
  });
  izaberi(tabovi[0]);

  Memorija.pokreni(StruktureModul).then(function (instanca) {
    var pogled = new Memorija.Pogled(instanca);
    window.strana = {
      avl: new AvlPanel.Panel(pogled),
      stablo: new StabloPanel.Panel(pogled),
      mapa: new MapaPanel.Panel(pogled),
      programi: new ProgramiPanel.Panel()
    };
    document.getElementById('ucitavanje').textContent = '';
    document.body.dataset.spremno = 'da';
  }, function (greska) {
    document.getElementById('ucitavanje').textContent = 'Moduli nisu ucitani: ' + greska;
  });
})();
