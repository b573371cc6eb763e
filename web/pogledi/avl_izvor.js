// The AVL module's own source, embedded at build time as AVL_IZVOR, shown
// beside the panel's steps with the function that a step names highlighted.
// Functions are found by name, so an edit of the module does not break it.
// Uses: AVL_IZVOR (avl_izvor_tekst.js, made by the build), Tekstovi.
// Offers: the global `AvlIzvor`: granice(tekst, ime), istakni(ime).
'use strict';

var AvlIzvor = (function () {
  // The lines of the definition of ime, with the comment block right above
  // it: {od, do} as character offsets, or null when there is none. A
  // definition starts at the margin, names ime followed by "(", and is not a
  // declaration; it ends with its own line or with the first "}" at the margin.
  function granice(tekst, ime) {
    var linije = tekst.split('\n');
    var pocetak = [];
    for (var i = 0, n = 0; i < linije.length; ++i) { pocetak.push(n); n += linije[i].length + 1; }
    var glava = new RegExp('^[A-Za-z_][^;(]*\\b' + ime + '\\(');
    for (var j = 0; j < linije.length; ++j) {
      if (!glava.test(linije[j]) || /;\s*$/.test(linije[j])) { continue; }
      var kraj = j;
      if (!/\}\s*$/.test(linije[j])) {
        while (kraj < linije.length && linije[kraj] !== '}') { ++kraj; }
        if (kraj === linije.length) { return null; }
      }
      var prvi = j;
      while (prvi > 0 && /^(\/\/|\/\*| \*)/.test(linije[prvi - 1])) { --prvi; }
      return { od: pocetak[prvi], do: pocetak[kraj] + linije[kraj].length };
    }
    return null;
  }

  var kod = document.getElementById('avl-izvor-kod');
  var istaknuta;

  // Shows the source with ime's definition marked and scrolled into view;
  // an unknown name marks nothing.
  function istakni(ime) {
    if (ime === istaknuta) { return; }
    istaknuta = ime;
    var g = ime ? granice(AVL_IZVOR, ime) : null;
    kod.textContent = '';
    kod.dataset.funkcija = g ? ime : '';
    document.getElementById('avl-izvor-naslov').textContent = Tekstovi.t('avl.izvor.naslov', g ? ime : '-');
    if (!g) { kod.textContent = AVL_IZVOR; return; }
    kod.appendChild(document.createTextNode(AVL_IZVOR.slice(0, g.od)));
    var oznaka = document.createElement('mark');
    oznaka.textContent = AVL_IZVOR.slice(g.od, g.do);
    kod.appendChild(oznaka);
    kod.appendChild(document.createTextNode(AVL_IZVOR.slice(g.do)));
    kod.scrollTop = oznaka.offsetTop - 8;
  }
  Tekstovi.naPromenu(function () {
    document.getElementById('avl-izvor-naslov').textContent = Tekstovi.t('avl.izvor.naslov', kod.dataset.funkcija || '-');
  });
  istakni(null);
  return { granice: granice, istakni: istakni };
})();
