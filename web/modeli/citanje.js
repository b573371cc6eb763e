// The search-tree panel's reading of its two inputs, the way the module's
// loaders will read them, so that the page can tell what a result means
// before and after the call. Uses nothing; offers the global CitanjeUlaza
// with listaBrojeva (the number-list file) and linijaNivoa (the level-order
// file), and the level-order line's pieces: tokeniNivoa(linija), its tokens,
// and token32(token), a token's value. No DOM, no module memory.
'use strict';

const CitanjeUlaza = (() => {
  const NAJMANJI = -2147483648;
  const NAJVECI = 2147483647;
  const PRIKAZ_STOPA = 20;    // characters of the text that stopped the reading kept for the message
  const GRANICNICI = /[[\], \t\r\n]+/;
  const CEO_TOKEN = /^[ \t\n\v\f\r]*([+-]?)([0-9]+)$/;

  const jeRazmak = (c) => c === 32 || (c >= 9 && c <= 13);
  const jeCifra = (c) => c >= 48 && c <= 57;

  // The value of the decimal digits tekst[od, doKraja) with their sign, or
  // null outside the 32-bit range. Built digit by digit and held at 2^31 + 1
  // once past the range, so that every step stays exact in a double.
  function vrednost(negativan, tekst, od, doKraja) {
    const granica = negativan ? -NAJMANJI : NAJVECI;
    let apsolutna = 0;
    for (let i = od; i < doKraja; ++i) {
      apsolutna = Math.min(apsolutna * 10 + tekst.charCodeAt(i) - 48, -NAJMANJI + 1);
    }
    if (apsolutna > granica) { return null; }
    return negativan ? -apsolutna + 0 : apsolutna;
  }

  // A level-order token as strtol reads it in base 10 (leading white space,
  // an optional sign, digits) with nothing left over, within the 32-bit
  // range: its value, or null.
  function token32(token) {
    const m = CEO_TOKEN.exec(token);
    if (!m) { return null; }
    const cifre = token.length - m[2].length;
    return vrednost(m[1] === '-', token, cifre, token.length);
  }

  // The number list as "%d" reads it, number after number. Returns
  // {brojeva, stoj} with the text that ends the reading (null at the end),
  // or {brojeva, van} with the first number outside the 32-bit range, at
  // which the loader stops with 2. naBroj, when given, sees every value read.
  function listaBrojeva(tekst, naBroj) {
    let brojeva = 0;
    let i = 0;
    for (;;) {
      while (jeRazmak(tekst.charCodeAt(i))) { ++i; }
      const pocetak = i;
      const c = tekst.charCodeAt(i);
      if (c === 43 || c === 45) { ++i; }
      const cifre = i;
      while (jeCifra(tekst.charCodeAt(i))) { ++i; }
      if (i === cifre) {
        const stoj = pocetak >= tekst.length ? null : tekst.slice(pocetak).split(/[ \t\n\v\f\r]/)[0].slice(0, PRIKAZ_STOPA);
        return { brojeva, stoj };
      }
      const v = vrednost(c === 45, tekst, cifre, i);
      if (v === null) { return { brojeva, van: tekst.slice(pocetak, i) }; }
      if (naBroj) { naBroj(v); }
      ++brojeva;
    }
  }

  // The tokens of a level-order line, as the loader splits it.
  const tokeniNivoa = (linija) => linija.split(GRANICNICI).filter((t) => t !== '');

  // The level-order file as the loader reads it: only its first line, split
  // at "[], \t\r\n". Returns {prazna} for an empty file, {nul} for a NUL in
  // the first line, {bezTokena}, {los, redni} for the first malformed token
  // the loader reaches (counted from 1), else {tokena, cvorova}: the loader
  // builds cvorova nodes. naMesto, when given, sees every token the loader
  // takes, in order: a node's value, or null for a missing child.
  function linijaNivoa(tekst, naMesto) {
    if (tekst === '') { return { prazna: true }; }
    const kraj = tekst.indexOf('\n');
    const linija = kraj < 0 ? tekst : tekst.slice(0, kraj);
    if (linija.includes('\0')) { return { nul: true }; }
    const tokeni = tokeniNivoa(linija);
    if (tokeni.length === 0) { return { bezTokena: true }; }
    if (tokeni[0] === 'null') { return { tokena: tokeni.length, cvorova: 0 }; }
    let cvorova = 0;
    // Node j (in the order built, from 0) takes the tokens 2j + 1 and 2j + 2.
    for (let i = 0; i < tokeni.length && (i === 0 || (i - 1) >> 1 < cvorova); ++i) {
      const prazno = i > 0 && tokeni[i] === 'null';
      const v = prazno ? null : token32(tokeni[i]);
      if (!prazno && v === null) { return { los: tokeni[i], redni: i + 1 }; }
      if (naMesto) { naMesto(v); }
      if (!prazno) { ++cvorova; }
    }
    return { tokena: tokeni.length, cvorova };
  }

  return { listaBrojeva, linijaNivoa, tokeniNivoa, token32 };
})();

if (typeof module !== 'undefined') module.exports = CitanjeUlaza;
