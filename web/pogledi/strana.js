// The page's header and tabs, and the panels once the structures' module has
// started.
'use strict';

(function () {
  // The header's texts, the tab names and any static label marked with
  // data-tekst, again after each change of language.
  var jezik = document.getElementById('jezik');
  var ucitavanje = document.getElementById('ucitavanje');
  var stanje = ['strana.ucitavanje'];
  function prevediStranu() {
    document.title = Tekstovi.t('strana.naslov');
    Tekstovi.prevedi(document);
    jezik.value = Tekstovi.jezik();
    ucitavanje.textContent = stanje ? Tekstovi.t.apply(null, stanje) : '';
  }
  prevediStranu();
  Tekstovi.naPromenu(prevediStranu);
  jezik.addEventListener('change', function () { Tekstovi.postavi(jezik.value); });

  // The tabs pattern: one tab in the tab order (the selected one); arrows,
  // Home and End select a tab and focus it.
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
      if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) { return; }
      var cilj = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: tabovi.length - 1 }[e.key];
      if (cilj === undefined) { return; }
      e.preventDefault();
      var sledeci = tabovi[(cilj + tabovi.length) % tabovi.length];
      izaberi(sledeci);
      sledeci.focus();
    });
  });
  izaberi(tabovi[0]);

  // Every region that may scroll takes focus, so that it scrolls by keyboard.
  Array.prototype.forEach.call(document.querySelectorAll('pre, .crtez-okvir, .tabela'), function (e) {
    if (!e.hasAttribute('tabindex')) { e.tabIndex = 0; }
  });

  // A failure to start the module or to build a panel is shown in place of
  // the loading message: the handler comes after the then() that builds.
  Memorija.pokreni(StruktureModul).then(function (instanca) {
    var pogled = new Memorija.Pogled(instanca);
    window.strana = {
      avl: new AvlPanel.Panel(pogled),
      stablo: new StabloPanel.Panel(pogled),
      mapa: new MapaPanel.Panel(pogled),
      programi: new ProgramiPanel.Panel()
    };
    stanje = null;
    ucitavanje.textContent = '';
    document.body.dataset.spremno = 'da';
  }).catch(function (greska) {
    console.error(greska);
    stanje = ['strana.neucitano', greska && greska.message || String(greska)];
    ucitavanje.textContent = Tekstovi.t.apply(null, stanje);
  });
})();
