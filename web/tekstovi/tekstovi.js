// The lookup of the page's texts, one table per language, filled by the text
// file of each panel (tekstovi/strana.js, avl.js, ...) through `dodaj`.
// The module's own printouts, its function names and the programs' output
// are never translated: they are shown as the module prints them.
// Uses: Mnozina (placeholders and plural forms), localStorage, the document.
// Offers: the global `Tekstovi`:
//   t(kljuc, ...argumenti): the text in the current language;
//   poruka(kljuc, ...argumenti) and sroci(poruka): a text kept by its key and
//     arguments, worded afresh in the language of the moment;
//   jezik(), postavi(jezik), naPromenu(f), prevedi(koren), dodaj(tabele),
//   tabele and kljuc (the storage key of the learner's choice).
'use strict';

// A property of window (var), as the page's drivers look it up there.
var Tekstovi = (() => {
  const tabele = { sr: {}, en: {} };
  // The learner's choice is remembered under this key; Serbian is the default.
  const KLJUC = 'strukture.jezik';
  let jezik = 'sr';
  const slusaoci = [];
  try {
    const zapamcen = window.localStorage.getItem(KLJUC);
    if (zapamcen && Object.hasOwn(tabele, zapamcen)) { jezik = zapamcen; }
  } catch (e) {
    // Storage refused (private mode, a policy): the page stays in Serbian.
  }
  document.documentElement.lang = jezik;

  // Adds a panel's texts, {sr: {...}, en: {...}}; a key given twice is an
  // error of the page, not a text to overwrite.
  const dodaj = (noveTabele) => {
    Object.entries(noveTabele).forEach(([ime, tekstovi]) => {
      Object.entries(tekstovi).forEach(([kljuc, tekst]) => {
        if (Object.hasOwn(tabele[ime], kljuc)) { throw new Error(`text "${kljuc}" given twice for ${ime}`); }
        tabele[ime][kljuc] = tekst;
      });
    });
  };

  // The text under kljuc in the current language, with its placeholders
  // filled (see Mnozina). A missing text logs a console error and shows its
  // key, so that a gap is seen rather than hidden.
  const t = (kljuc, ...argumenti) => {
    if (!Object.hasOwn(tabele[jezik], kljuc)) {
      console.error(`nema teksta "${kljuc}" za jezik ${jezik}`);
      return kljuc;
    }
    return Mnozina.popuni(jezik, tabele[jezik][kljuc], argumenti);
  };

  // A text kept by its key and arguments, {kljuc, argumenti}, the shape the
  // models use too; an argument may itself be one.
  const poruka = (kljuc, ...argumenti) => ({ kljuc, argumenti });
  const jePoruka = (x) => typeof x === 'object' && typeof x.kljuc === 'string' && Array.isArray(x.argumenti);
  // Words a message now: a poruka, an array (the concatenation of its
  // parts), a function (called), anything else as a string; null is ''.
  const sroci = (x) => {
    if (x === null || x === undefined) { return ''; }
    if (Array.isArray(x)) { return x.map(sroci).join(''); }
    if (jePoruka(x)) { return t(x.kljuc, ...x.argumenti.map(sroci)); }
    if (typeof x === 'function') { return sroci(x()); }
    return String(x);
  };

  // Switches to the language novi ('sr' or 'en'; anything else is ignored),
  // remembers it, sets the page's lang attribute and calls every function
  // given to naPromenu, in the order given, with the new language.
  const postavi = (novi) => {
    if (!Object.hasOwn(tabele, novi) || novi === jezik) { return; }
    jezik = novi;
    document.documentElement.lang = jezik;
    try { window.localStorage.setItem(KLJUC, jezik); } catch (e) { /* not remembered */ }
    slusaoci.forEach((f) => f(jezik));
  };

  // Fills every element under koren that names a text: data-tekst for its
  // content, data-tekst-oznaka for its aria-label.
  const prevedi = (koren) => {
    koren.querySelectorAll('[data-tekst]').forEach((e) => { e.textContent = t(e.getAttribute('data-tekst')); });
    koren.querySelectorAll('[data-tekst-oznaka]').forEach((e) => {
      e.setAttribute('aria-label', t(e.getAttribute('data-tekst-oznaka')));
    });
  };

  return {
    t,
    poruka,
    sroci,
    dodaj,
    tabele,
    kljuc: KLJUC,
    jezik: () => jezik,
    postavi,
    // f(jezik) after each change of language: a panel re-renders its texts.
    naPromenu: (f) => { slusaoci.push(f); },
    prevedi,
  };
})();
