// The one helper every panel is built on: its elements by id, messages that
// replace the one before and are worded again after a change of language,
// one polite announcement per action, and the panel's busy state.
// Uses: Tekstovi, the document. Offers: the global class `Panel`:
//   new Panel(idSekcije, idNajave): the panel's <section> and its polite
//     status element (role=status);
//   el(id), pisi(id, poruka, klasa), najavi(poruka), naPromenuJezika(f),
//   radi(posao) and gotovo(posao), and Panel.smanjenoKretanje().
// Busy state: while any work started with radi() is not gotovo(), or any
// drawing in the section has data-animacija="radi", the section has
// aria-busy="true"; otherwise the attribute is absent.
'use strict';

class Panel {
  constructor(idSekcije, idNajave) {
    this.sekcija = this.el(idSekcije);
    this.idNajave = idNajave;
    this.napisano = new Map();
    this.poslovi = new Set();
    this.slusaoci = [];
    new MutationObserver(() => this.osveziZauzetost())
      .observe(this.sekcija, { attributes: true, subtree: true, attributeFilter: ['data-animacija'] });
    Tekstovi.naPromenu(() => this.prevedi());
  }

  // The element with this id; a missing one is an error of the page.
  el(id) {
    const element = document.getElementById(id);
    if (!element) { throw new Error(`nema elementa #${id}`); }
    return element;
  }

  // Writes a message into the element, in place of whatever it held: a
  // Tekstovi.poruka, a string, an array of parts or a function that words
  // it; null empties it. `klasa`, when given, becomes its class.
  pisi(id, poruka, klasa) {
    const element = this.el(id);
    if (poruka === null || poruka === undefined) { this.napisano.delete(id); } else { this.napisano.set(id, poruka); }
    element.textContent = Tekstovi.sroci(poruka);
    if (klasa !== undefined) { element.className = klasa; }
  }
  tekst(id) { return this.el(id).textContent; }

  // The one polite announcement of an action or step; it is not worded
  // again after a change of language, only cleared.
  najavi(poruka) { this.el(this.idNajave).textContent = Tekstovi.sroci(poruka); }

  // f() after the panel's messages are worded in a new language.
  naPromenuJezika(f) { this.slusaoci.push(f); }
  prevedi() {
    this.napisano.forEach((poruka, id) => { this.el(id).textContent = Tekstovi.sroci(poruka); });
    this.najavi(null);
    this.slusaoci.forEach((f) => f());
  }

  // Work that keeps the panel busy until it is done (a name or an object).
  radi(posao) { this.poslovi.add(posao); this.osveziZauzetost(); }
  gotovo(posao) { this.poslovi.delete(posao); this.osveziZauzetost(); }
  zauzet() { return this.poslovi.size > 0 || this.sekcija.querySelector('[data-animacija="radi"]') !== null; }
  osveziZauzetost() {
    if (this.zauzet()) { this.sekcija.setAttribute('aria-busy', 'true'); } else { this.sekcija.removeAttribute('aria-busy'); }
  }

  // Whether the learner's system asks for reduced motion.
  static smanjenoKretanje() {
    return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  }
}
