// The page's header and tabs, and the panels once the structures' module
// has started.
// Uses: Tekstovi, Memorija, Klizanje, the panels' views (AvlPogled, AvlVezbe,
// StabloPogled, StabloVezbe, MapaPanel, MapaVezbe, ProgramiPogled). Offers: window.strana, the panels built, and
// document.body's data-spremno="da" once they are.
'use strict';

(() => {
  const jezik = document.getElementById('jezik');
  const ucitavanje = document.getElementById('ucitavanje');
  // The loading message while the module starts, or what went wrong.
  let stanje = Tekstovi.poruka('strana.ucitavanje');

  // The header's texts, the tab names and any static label marked with
  // data-tekst, again after each change of language.
  const prevediStranu = () => {
    document.title = Tekstovi.t('strana.naslov');
    Tekstovi.prevedi(document);
    jezik.value = Tekstovi.jezik();
    ucitavanje.textContent = Tekstovi.sroci(stanje);
  };
  prevediStranu();
  Tekstovi.naPromenu(prevediStranu);
  jezik.addEventListener('change', () => Tekstovi.postavi(jezik.value));

  // The tabs pattern: one tab in the tab order (the selected one); arrows,
  // Home and End select a tab and focus it.
  const tabovi = [...document.querySelectorAll('[role=tab]')];
  const izaberi = (tab) => {
    tabovi.forEach((t) => {
      const izabran = t === tab;
      t.setAttribute('aria-selected', String(izabran));
      t.tabIndex = izabran ? 0 : -1;
      document.getElementById(t.getAttribute('aria-controls')).hidden = !izabran;
    });
  };
  tabovi.forEach((tab, i) => {
    tab.addEventListener('click', () => izaberi(tab));
    tab.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) { return; }
      const cilj = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: tabovi.length - 1 }[e.key];
      if (cilj === undefined) { return; }
      e.preventDefault();
      const sledeci = tabovi[(cilj + tabovi.length) % tabovi.length];
      izaberi(sledeci);
      sledeci.focus();
    });
  });
  izaberi(tabovi[0]);

  // Every region that may scroll takes focus, so that it scrolls by keyboard,
  // and every printout that scrolls says so.
  document.querySelectorAll('pre, .crtez-okvir, .tabela').forEach((e) => {
    if (!e.hasAttribute('tabindex')) { e.tabIndex = 0; }
  });
  document.querySelectorAll('pre').forEach((e) => Klizanje.prati(e));

  // A failure to start the module or to build a panel is shown in place of
  // the loading message: the handler comes after the then() that builds.
  // The hash map's exercises grade on an instance of their own: seeding its
  // rand leaves the panel's sequence of a and b as the learner's seed set it.
  Promise.all([Memorija.pokreni(StruktureModul), Memorija.pokreni(StruktureModul)]).then(([instanca, zaVezbeMape]) => {
    const pogled = new Memorija.Pogled(instanca);
    const avl = new AvlPogled(pogled);
    const stablo = new StabloPogled(pogled);
    const mapa = new MapaPanel.Panel(pogled);
    window.strana = {
      avl,
      avlVezbe: new AvlVezbe(avl),
      stablo,
      stabloVezbe: new StabloVezbe(stablo),
      mapa,
      mapaVezbe: new MapaVezbe(mapa, new Memorija.Pogled(zaVezbeMape)),
      programi: new ProgramiPogled(),
    };
    stanje = null;
    ucitavanje.textContent = '';
    document.body.dataset.spremno = 'da';
  }).catch((greska) => {
    console.error(greska);
    stanje = Tekstovi.poruka('strana.neucitano', (greska && greska.message) || String(greska));
    ucitavanje.textContent = Tekstovi.sroci(stanje);
  });
})();
