// Finds lines of a module's source by what they say, not by their numbers,
// so that an edit of the module moves no highlight.
// Uses: nothing. Offers: the global `Linije` (also module.exports):
//   funkcija(tekst, ime): {prva, poslednja}, the 0-based lines of ime's
//     definition (from its header to its closing brace), or null; ime
//     'Klasa::metod' names a method defined inside the class or struct;
//   nadji(tekst, ime, sadrzaj): the first line of that definition holding
//     sadrzaj, or -1.
'use strict';

const Linije = (() => {
  const deli = (tekst) => tekst.split('\n');
  const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

  // A definition starts at the margin, names ime followed by "(", and is not
  // a declaration; it ends on its own line or at the first "}" at the margin.
  const uLinijama = (linije, ime) => {
    const glava = new RegExp('^[A-Za-z_][^;(]*\\b' + escape(ime) + '\\(');
    for (let j = 0; j < linije.length; ++j) {
      if (!glava.test(linije[j]) || /;\s*$/.test(linije[j])) { continue; }
      if (/\}\s*$/.test(linije[j])) { return { prva: j, poslednja: j }; }
      let kraj = j;
      while (kraj < linije.length && linije[kraj] !== '}') { ++kraj; }
      return kraj === linije.length ? null : { prva: j, poslednja: kraj };
    }
    return null;
  };

  // A method: the class or struct at the margin, then, inside it, the first
  // indented definition of the name, ending on its own line or at the
  // closing brace at the definition's indent.
  const metod = (linije, klasa, ime) => {
    const pocetak = linije.findIndex((l) => new RegExp('^(class|struct) ' + escape(klasa) + '\\b[^;]*$').test(l));
    if (pocetak < 0) { return null; }
    const glava = new RegExp('^(\\s+)[A-Za-z_][^;(]*\\b' + escape(ime) + '\\(');
    for (let j = pocetak + 1; j < linije.length && linije[j] !== '};'; ++j) {
      const m = glava.exec(linije[j]);
      if (!m || /;\s*$/.test(linije[j])) { continue; }
      if (/\}\s*$/.test(linije[j])) { return { prva: j, poslednja: j }; }
      let kraj = j;
      while (kraj < linije.length && linije[kraj] !== m[1] + '}') { ++kraj; }
      return kraj === linije.length ? null : { prva: j, poslednja: kraj };
    }
    return null;
  };
  const deo = (linije, ime) => {
    const i = ime.indexOf('::');
    return i < 0 ? uLinijama(linije, ime) : metod(linije, ime.slice(0, i), ime.slice(i + 2));
  };

  const funkcija = (tekst, ime) => deo(deli(tekst), ime);

  const nadji = (tekst, ime, sadrzaj) => {
    const linije = deli(tekst);
    const d = deo(linije, ime);
    if (!d) { return -1; }
    for (let j = d.prva; j <= d.poslednja; ++j) {
      if (linije[j].includes(sadrzaj)) { return j; }
    }
    return -1;
  };

  return { funkcija, nadji };
})();

if (typeof module !== 'undefined') { module.exports = Linije; }
