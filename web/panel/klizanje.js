// A printout that holds more than its box shows says so: a visible note
// right under it ("scrolls sideways", "scrolls down"), kept up to date as
// its text or its width changes, and worded again after a change of language.
// Uses: Tekstovi (strana.klizi.*), ResizeObserver, MutationObserver.
// Offers: the global `Klizanje`: prati(element), for any element that scrolls.
'use strict';

const Klizanje = (() => {
  const napomene = new Map(); // element -> its note

  const osvezi = (element) => {
    const sirina = element.scrollWidth > element.clientWidth + 1;
    const visina = element.scrollHeight > element.clientHeight + 1;
    const napomena = napomene.get(element);
    const kljuc = sirina && visina ? 'strana.klizi.oba' : sirina ? 'strana.klizi.sirina' : visina ? 'strana.klizi.visina' : null;
    napomena.hidden = kljuc === null;
    napomena.dataset.kljuc = kljuc || '';
    napomena.textContent = kljuc ? Tekstovi.t(kljuc) : '';
  };

  const velicina = typeof ResizeObserver === 'function' ? new ResizeObserver((unosi) => unosi.forEach((u) => osvezi(u.target))) : null;
  const sadrzaj = new MutationObserver((promene) => {
    new Set(promene.map((p) => p.target.nodeType === 1 ? p.target.closest('[data-klizi]') : p.target.parentNode.closest('[data-klizi]')))
      .forEach((e) => { if (e) { osvezi(e); } });
  });

  const prati = (element) => {
    if (napomene.has(element)) { return; }
    const napomena = document.createElement('span');
    napomena.className = 'klizi-napomena';
    napomena.hidden = true;
    element.after(napomena);
    napomene.set(element, napomena);
    element.dataset.klizi = '';
    if (velicina) { velicina.observe(element); }
    sadrzaj.observe(element, { childList: true, characterData: true, subtree: true });
    osvezi(element);
  };

  Tekstovi.naPromenu(() => napomene.forEach((_, e) => osvezi(e)));
  return { prati };
})();
