// The program tab: each program's own driver in a fresh module instance, so
// nothing written to its file system survives from one run to the next.
// Uses: Memorija.pokreni, the program factories (program_avl_demo, ...),
// Panel, Tekstovi, the search tree panel's text areas (tree_demo's input).
// Offers: the global class `ProgramiPogled`, built by the page.
'use strict';

class ProgramiPogled {
  static FABRIKE = { avl_demo: 'program_avl_demo', tree_demo: 'program_tree_demo', hm_demo: 'program_hm_demo' };

  constructor() {
    this.panel = new Panel('panel-programi', 'program-najava');
    Object.keys(ProgramiPogled.FABRIKE).forEach((ime) => {
      this.panel.el('program-' + ime).addEventListener('click', () => this.pokreni(ime));
    });
  }

  // Runs the program and resolves to {izlaz, greske, status}; the status is
  // what the process would report, 0 to 255 (main's -1 is 255).
  static izvrsi(ime) {
    let status = null;
    const ulaz = (id) => document.getElementById(id).value;
    const pripremi = ime !== 'tree_demo' ? null : (m) => {
      m.FS.writeFile('ulaz.txt', ulaz('stablo-ulaz'));
      m.FS.writeFile('ulaz2.txt', ulaz('stablo-ulaz2'));
    };
    const kraj = (kod) => { status = kod & 255; };
    return Memorija.pokreni(window[ProgramiPogled.FABRIKE[ime]], pripremi, { onExit: kraj, quit: kraj }).then((instanca) => {
      try {
        const vraceno = instanca.m.callMain([]);
        if (status === null && typeof vraceno === 'number') { status = vraceno & 255; }
      } catch (e) {
        if (status === null) { throw e; }
      }
      return { izlaz: instanca.izlaz.uzmi(), greske: instanca.greske.uzmi(), status };
    });
  }

  // A run replaces the last one's name, status, output and error; a start
  // that throws is a failed start too, told by the alert, and a run that
  // ends by the polite status.
  pokreni(ime) {
    const { panel } = this;
    const posao = {};
    panel.radi(posao);
    panel.pisi('program-ime', Tekstovi.poruka('programi.radi', ime));
    panel.pisi('program-status', null);
    panel.pisi('program-greska', null);
    Promise.resolve(ime).then(ProgramiPogled.izvrsi).then((rezultat) => {
      this.prikazi(ime, rezultat.status, rezultat.izlaz, rezultat.greske);
      panel.najavi(Tekstovi.poruka('programi.najava', ime, rezultat.status));
    }, (greska) => {
      this.prikazi(ime, Tekstovi.poruka('programi.status.greska'), '', '');
      panel.najavi(null);
      panel.pisi('program-greska', Tekstovi.poruka('programi.greska', ime, (greska && greska.message) || String(greska)));
    }).finally(() => panel.gotovo(posao));
  }
  prikazi(ime, status, izlaz, greske) {
    this.panel.pisi('program-ime', ime);
    this.panel.pisi('program-status', typeof status === 'number' ? String(status) : status);
    this.panel.el('program-izlaz').textContent = izlaz;
    this.panel.el('program-greske').textContent = greske;
  }
}
