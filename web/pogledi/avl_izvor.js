// The AVL module's own source, embedded at build time in IZVORI, shown
// beside the panel's steps with the function that a step names highlighted.
// Functions are found by name, so an edit of the module does not break it.
// Uses: IZVORI (izvori.js, made by the build), Tekstovi.
// Offers: the global `AvlIzvor`: granice(tekst, ime), istakni(ime).
'use strict';

const AvlIzvor = (() => {
  // The lines of the definition of ime, with the comment block right above
  // it: {od, do} as character offsets, or null when there is none. A
  // definition starts at the margin, names ime followed by "(", and is not a
  // declaration; it ends with its own line or with the first "}" at the margin.
  const granice = (tekst, ime) => {
    const linije = tekst.split('\n');
    const pocetak = [];
    linije.reduce((n, linija) => { pocetak.push(n); return n + linija.length + 1; }, 0);
    const glava = new RegExp('^[A-Za-z_][^;(]*\\b' + ime + '\\(');
    for (let j = 0; j < linije.length; ++j) {
      if (!glava.test(linije[j]) || /;\s*$/.test(linije[j])) { continue; }
      let kraj = j;
      if (!/\}\s*$/.test(linije[j])) {
        while (kraj < linije.length && linije[kraj] !== '}') { ++kraj; }
        if (kraj === linije.length) { return null; }
      }
      let prvi = j;
      while (prvi > 0 && /^(\/\/|\/\*| \*)/.test(linije[prvi - 1])) { --prvi; }
      return { od: pocetak[prvi], do: pocetak[kraj] + linije[kraj].length };
    }
    return null;
  };

  const kod = document.getElementById('avl-izvor-kod');
  const naslov = document.getElementById('avl-izvor-naslov');
  let istaknuta;
  const napisiNaslov = () => { naslov.textContent = Tekstovi.t('avl.izvor.naslov', kod.dataset.funkcija || '-'); };

  // Shows the source with ime's definition marked and scrolled into view;
  // an unknown name marks nothing.
  const istakni = (ime) => {
    if (ime === istaknuta) { return; }
    istaknuta = ime;
    const deo = ime ? granice(IZVORI['avl.cpp'], ime) : null;
    kod.textContent = '';
    kod.dataset.funkcija = deo ? ime : '';
    napisiNaslov();
    if (!deo) {
      kod.textContent = IZVORI['avl.cpp'];
      return;
    }
    kod.appendChild(document.createTextNode(IZVORI['avl.cpp'].slice(0, deo.od)));
    const oznaka = document.createElement('mark');
    oznaka.textContent = IZVORI['avl.cpp'].slice(deo.od, deo.do);
    kod.appendChild(oznaka);
    kod.appendChild(document.createTextNode(IZVORI['avl.cpp'].slice(deo.do)));
    kod.scrollTop = oznaka.offsetTop - 8;
  };

  Tekstovi.naPromenu(napisiNaslov);
  istakni(null);
  return { granice, istakni };
})();
